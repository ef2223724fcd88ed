#include "app/widgets/dialog_view_module.h"

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"


std::string DialogViewModule::GetName() const { return ViewsName::DialogViewModule; }

engine::GameObject* DialogViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  engine::GameObject* root = pool ? pool->m_Dialog.Get() : nullptr;
  if (!root) return nullptr;
  if (m_root.Get() == root) return root;
  m_root = root;
  const auto widgets = ViewTools::CollectAllGameObjects(root);
  m_message = ViewTools::FindComponent<engine::UILabel>(widgets, "getfreeleabel");
  m_yesButton = ViewTools::FindObject(widgets, "yesButton");
  m_noButton = ViewTools::FindObject(widgets, "noButton");
  m_yesLabel = ViewTools::FindComponent<engine::UILabel>(widgets, "yesLabel");
  m_noLabel = ViewTools::FindComponent<engine::UILabel>(widgets, "noLabel");
  m_close = ViewTools::FindObject(widgets, "All_close");
  m_bg = ViewTools::FindComponent<engine::UIWidget>(widgets, "bg");
  auto closeDialog = [] { Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::DialogViewModule); };
  ViewTools::subscribeButtonEvent(m_yesButton.Get(), [this, closeDialog] {
    if (m_yesCallback) m_yesCallback();
    closeDialog();
  });
  ViewTools::subscribeButtonEvent(m_noButton.Get(), [this, closeDialog] {
    if (m_noCallback) m_noCallback();
    closeDialog();
  });
  ViewTools::subscribeButtonEvent(m_close.Get(), [this] { close(m_close.Get()); });
  return root;
}

void DialogViewModule::OnOpen() { isDialogShow = true; }
void DialogViewModule::OnClose() { isDialogShow = false; }

void DialogViewModule::SetMessage(const std::string& text) {
  if (m_message) m_message->SetText(text);
}
void DialogViewModule::SetYesText(const std::string& text) {
  if (m_yesLabel) m_yesLabel->SetText(text);
}
void DialogViewModule::SetNoText(const std::string& text) {
  if (m_noLabel) m_noLabel->SetText(text);
}
void DialogViewModule::SetShowClose(bool show) { ViewTools::SetActive(m_close.Get(), show); }

void DialogViewModule::ChangeStyle(bool isBig) {
  const float y = isBig ? kBigButtonY : kSmallButtonY;
  if (m_yesButton) m_yesButton->GetTransform()->SetLocalPosition({160, y, 0});
  if (m_noButton) m_noButton->GetTransform()->SetLocalPosition({-160, y, 0});
  if (m_message) m_message->SetHeight(isBig ? kBigMessageHeight : kSmallMessageHeight);
  if (m_bg) m_bg->SetHeight(isBig ? kBigBackgroundHeight : kSmallBackgroundHeight);
}

void DialogViewModule::close(engine::GameObject*) {
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::DialogViewModule);
}
