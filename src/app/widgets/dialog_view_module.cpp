/*
 * Adds the no and close buttons to the shared binding and keeps a static open flag in step with
 * OnOpen and OnClose. The setters work on the handles bound in OnCreate and skip a label or button
 * that was not found.
 */
#include "app/widgets/dialog_view_module.h"

#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"

std::string DialogViewModule::GetName() const { return ViewsName::DialogViewModule; }

engine::GameObject* DialogViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  // Without a pool BindTree receives null and returns before it calls this lambda, so the handles
  // stay empty.
  return BindTree(pool ? pool->m_Dialog.Get() : nullptr, [this](const ScreenWidgets& widgets) {
    m_noButton = widgets.Find("noButton");
    m_noLabel = widgets.Find<engine::UILabel>("noLabel");
    m_close = widgets.Find("All_close");
    ViewTools::subscribeButtonEvent(m_noButton.Get(), [this] {
      // Looked up at the click, so a new callback needs no new subscription; with none set the
      // button just closes the dialog.
      if (m_noCallback) m_noCallback();
      CloseSelf();
    });
    ViewTools::subscribeButtonEvent(m_close.Get(), [this] { close(m_close.Get()); });
  });
}

void DialogViewModule::OnOpen() { isDialogShow = true; }
void DialogViewModule::OnClose() { isDialogShow = false; }

void DialogViewModule::SetNoText(const std::string& text) {
  if (m_noLabel) m_noLabel->SetText(text);
}
void DialogViewModule::SetShowClose(bool show) { ViewTools::SetActive(m_close.Get(), show); }

void DialogViewModule::ChangeStyle(bool isBig) {
  // Both buttons share this y and mirror each other in x: the big style puts yes at (200, -220)
  // and no at (-200, -220), the small one at (200, -80) and (-200, -80).
  const float y = isBig ? kBigButtonY : kSmallButtonY;
  if (m_yesButton) m_yesButton->GetTransform()->SetLocalPosition({kButtonX, y, 0});
  if (m_noButton) m_noButton->GetTransform()->SetLocalPosition({-kButtonX, y, 0});
  if (m_message) m_message->SetHeight(isBig ? kBigMessageHeight : kSmallMessageHeight);
  if (m_bg) m_bg->SetHeight(isBig ? kBigBackgroundHeight : kSmallBackgroundHeight);
}

void DialogViewModule::close(engine::GameObject*) { CloseSelf(); }
