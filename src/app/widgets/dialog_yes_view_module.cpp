/*
 * Binds the one-button dialog to its pool tree, adding no widgets of its own, and lets it stay
 * open only once the static home screen flag is set. ChangeStyle tests each handle by itself, so a
 * tree that lacks one widget still has the others laid out.
 */
#include "app/widgets/dialog_yes_view_module.h"

#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"

std::string DialogYesViewModule::GetName() const { return ViewsName::DialogYesViewModule; }

engine::GameObject* DialogYesViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  return BindTree(pool ? pool->m_dialogYes.Get() : nullptr, [](const ScreenWidgets&) {});
}

void DialogYesViewModule::OnOpen() {
  // The refusal comes as a close by name during the opening, and the yes callback does not run on
  // this path.
  if (!s_homeScreenOpen) CloseSelf();
}

void DialogYesViewModule::ChangeStyle(bool isBig) {
  if (isBig) {
    if (m_bg) m_bg->SetHeight(750);
    if (m_message) {
      m_message->SetHeight(500);
      m_message->SetPivot(engine::UIPivot::TopLeft);
    }
    if (m_yesButton) m_yesButton->GetTransform()->SetLocalPosition({0, -280, 0});
  } else {
    // The message keeps 20 units clear of the button, so no line of a long message touches it.
    if (m_bg) m_bg->SetHeight(290);
    if (m_message) {
      m_message->SetHeight(130);
      m_message->SetPivot(engine::UIPivot::Center);
      // Set after the pivot, so this position holds whatever the pivot change does to the
      // transform. Centred at y 65 with height 130, the message box spans y 0 to 130.
      m_message->GetTransform()->SetLocalPosition({0, 65, 0});
    }
    if (m_yesButton) m_yesButton->GetTransform()->SetLocalPosition({0, -75, 0});
  }
}
