#include "app/framework/view_tools.h"

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/widgets/dialog_view_module.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "app/widgets/toast_view_module.h"
#include "engine/ui/ui_template.h"

std::unordered_map<std::string, engine::GameObject*> ViewTools::CollectAllGameObjects(engine::GameObject* root) {
  return engine::CollectObjectsByName(root);
}

void ViewTools::subscribeButtonEvent(engine::GameObject* object, Callback callback) {
  if (object) engine::UITools::AddClick(object, std::move(callback));
}

void ViewTools::SetActive(engine::GameObject* object, bool active) {
  if (object) engine::UITools::SetActive(object, active);
}

void ViewTools::ShowYesOrNoDialog(const std::string& message, const std::string& yesText, const std::string& noText,
                                  Callback yes, Callback no, bool showClose, bool big) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto* dialog = views.GetViewModule<DialogViewModule>(ViewsName::DialogViewModule);
  if (!dialog) return;
  views.OpenView(ViewsName::DialogViewModule);
  dialog->SetShowClose(showClose);
  dialog->SetMessage(message);
  dialog->SetYesText(yesText);
  dialog->SetNoText(noText);
  dialog->SetYesBtnBg(true);
  dialog->ChangeStyle(big);
  dialog->m_yesCallback = std::move(yes);
  dialog->m_noCallback = std::move(no);
}

void ViewTools::ShowYesOrNoDialogNoBtnBg(const std::string& message, const std::string& yesText,
                                         const std::string& noText, Callback yes, Callback no, bool showClose) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto* dialog = views.GetViewModule<DialogViewModule>(ViewsName::DialogViewModule);
  if (!dialog) return;
  views.OpenView(ViewsName::DialogViewModule);
  dialog->SetShowClose(showClose);
  dialog->SetMessage(message);
  dialog->SetYesText(yesText);
  dialog->SetNoText(noText);
  dialog->SetYesBtnBg(false);
  dialog->m_yesCallback = std::move(yes);
  dialog->m_noCallback = std::move(no);
}

void ViewTools::ShowYesDialog(const std::string& message, const std::string& yesText, Callback yes, bool big) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto* dialog = views.GetViewModule<DialogYesViewModule>(ViewsName::DialogYesViewModule);
  if (!dialog) return;
  views.OpenView(ViewsName::DialogYesViewModule);
  dialog->SetMessage(message);
  dialog->SetYesText(yesText);
  dialog->ChangeStyle(big);
  dialog->m_yesCallback = std::move(yes);
}

void ViewTools::ShowToast(const std::string& text, float seconds) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto* toast = views.GetViewModule<ToastViewModule>(ViewsName::ToastViewModule);
  if (!toast) return;
  views.OpenView(ViewsName::ToastViewModule);
  toast->SetContent(text);
  toast->SetTime(seconds);
}
