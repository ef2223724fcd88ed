/*
 * Builds a short message from a template, fades it in and takes it down after a wait. SetTime
 * starts WaitForClose, which plays the fade backwards and has its end call CloseView. OnClose then
 * releases everything OnCreate made, so each later instance starts from fresh handles.
 */
#include "app/widgets/toast_view_module.h"

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"

std::string ToastViewModule::GetName() const { return ViewsName::ToastViewModule; }

engine::GameObject* ToastViewModule::OnCreate() {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kTemplatePath);
  if (!tmpl) {
    Debuger::LogErrorFormat("TOST: ERROR: no toast template at {0}", kTemplatePath);
    return nullptr;
  }
  // Registration precedes Instantiate, which builds the objects that carry the label and tween
  // looked up below.
  engine::RegisterUIComponents();
  engine::GameObject* go = engine::Instantiate(*tmpl);
  if (!go) return nullptr;
  mGo = go;
  const auto widgets = ScreenWidgets::Of(go);
  mLabelContent = widgets.Find<engine::UILabel>("label_content");
  mTA = widgets.Find<engine::TweenAlpha>("sprite_label_bg");
  return go;
}

void ToastViewModule::OnOpen() {
  if (mTA) mTA->PlayForward();
}

void ToastViewModule::SetContent(const std::string& text) {
  if (mLabelContent) mLabelContent->SetText(text);
}

void ToastViewModule::SetTime(float seconds) {
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOAST, WaitForClose(seconds));
}

engine::Routine ToastViewModule::WaitForClose(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  engine::TweenAlpha* fade = mTA.Get();
  // With no tween there is no fade whose end could close the toast, so it is closed here directly.
  if (!fade) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ToastViewModule);
    co_return;
  }
  fade->PlayReverse();
  // The callback is added only now, not in OnOpen, so the end of the fade-in doesn't close the
  // toast. With a time of 2 seconds, the view closes after 2 seconds plus the length of the fade.
  fade->AddOnFinished([] { Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ToastViewModule); }, true);
}

void ToastViewModule::OnClose() {
  // The waits are stopped before the tree is destroyed, so none resumes for a toast that is gone.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_CLOSE_TOAST);
  if (engine::GameObject* go = mGo.Get()) engine::Object::Destroy(go);
  mGo = nullptr;
  mLabelContent = nullptr;
  mTA = nullptr;
  // Pairs with the Load in OnCreate; the instance made from the template is destroyed first.
  ResourcesManager::Unload({kTemplatePath});
}
