#include "app/widgets/dialog_yes_view_module.h"

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/ui/ui_label.h"

std::string DialogYesViewModule::GetName() const { return ViewsName::DialogYesViewModule; }

engine::GameObject* DialogYesViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  engine::GameObject* root = pool ? pool->m_dialogYes.Get() : nullptr;
  if (!root) return nullptr;
  if (m_root.Get() == root) return root;
  m_root = root;
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  m_message = ViewTools::FindComponent<engine::UILabel>(widgets, "getfreeleabel");
  m_yesButton = ViewTools::FindObject(widgets, "yesButton");
  m_yesLabel = ViewTools::FindComponent<engine::UILabel>(widgets, "yesLabel");
  m_bg = ViewTools::FindComponent<engine::UIWidget>(widgets, "bg");
  ViewTools::subscribeButtonEvent(m_yesButton.Get(), [this] {
    if (m_yesCallback) m_yesCallback();
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::DialogYesViewModule);
  });
  return root;
}

void DialogYesViewModule::OnOpen() {
  if (!s_homeScreenOpen) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::DialogYesViewModule);
  }
}

void DialogYesViewModule::SetMessage(const std::string& text) {
  if (m_message) m_message->SetText(text);
}
void DialogYesViewModule::SetYesText(const std::string& text) {
  if (m_yesLabel) m_yesLabel->SetText(text);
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
    if (m_bg) m_bg->SetHeight(290);
    if (m_message) {
      m_message->SetHeight(145);
      m_message->SetPivot(engine::UIPivot::Center);
      m_message->GetTransform()->SetLocalPosition({0, 57, 0});
    }
    if (m_yesButton) m_yesButton->GetTransform()->SetLocalPosition({0, -67, 0});
  }
}
