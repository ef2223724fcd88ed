/*
 * Runs the tutorial's closing screen, from its texts to the button that ends the run. OnCreate
 * wires the button and hides it, and the subscribed event later reveals it through HandleEvent.
 * OnOpen and OnClose share m_hiddenPrompt, which remembers the prompt's tree only for the time it
 * is hidden. The click goes through the TutorialRun seam, so this screen needs no direct knowledge
 * of the run.
 */
#include "app/widgets/tutorial_view_module.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/ui/ui_label.h"

std::string TutorialViewModule::GetName() const { return ViewsName::TutorialViewModule; }

void TutorialViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_TUORIAL_BUTTON_SHOW, this);
}

void TutorialViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_TUORIAL_BUTTON_SHOW)) ViewTools::SetActive(m_button.Get(), true);
}

engine::GameObject* TutorialViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  engine::GameObject* root = pool ? pool->m_Turorial.Get() : nullptr;
  if (!root) return nullptr;
  m_root = root;
  const auto widgets = ScreenWidgets::Of(root);
  m_button = widgets.Find("btn_yes");
  // The callback captures this module, so the module has to outlive the button's subscription.
  ViewTools::subscribeButtonEvent(m_button.Get(), [this] { OnButtonClick(m_button.Get()); });
  ViewTools::SetActive(m_button.Get(), false);
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  if (auto* title = widgets.Find<engine::UILabel>("Label_prompt")) title->SetText(texts.GetInfoByID(TextId::TutorialDoneTitle));
  if (auto* info = widgets.Find<engine::UILabel>("Label_info")) info->SetText(texts.GetInfoByID(TextId::TutorialDoneMessage));
  if (auto* yes = widgets.Find<engine::UILabel>("label_yes")) yes->SetText(texts.GetInfoByID(TextId::NoticeOk));
  return root;
}

void TutorialViewModule::OnOpen() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  if (views.IsOpened(ViewsName::MainViewModule)) views.CloseView(ViewsName::MainViewModule);
  // The prompt is only deactivated, not closed, so it stays open for the view manager and can
  // simply be shown again in OnClose.
  if (views.IsOpened(ViewsName::PromptViewModule)) {
    m_hiddenPrompt = views.GetViewGameObject(ViewsName::PromptViewModule);
    ViewTools::SetActive(m_hiddenPrompt.Get(), false);
  }
}

void TutorialViewModule::OnClose() {
  ViewTools::SetActive(m_hiddenPrompt.Get(), true);
  // OnOpen sets the handle only when the prompt is open. Left uncleared, it would make a later
  // OnClose activate a prompt that this screen had not hidden.
  m_hiddenPrompt = nullptr;
}

void TutorialViewModule::OnButtonClick(engine::GameObject*) {
  // The run is told to end before the screen closes, and CloseView follows whatever End did.
  TutorialRun::Current().End();
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::TutorialViewModule);
}
