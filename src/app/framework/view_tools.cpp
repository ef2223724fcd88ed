/*
 * Carries the screens' shared helpers: making and destroying template trees, null-tolerant button
 * and activation calls, and the one place where the common dialogs and the toast are filled. The
 * dialog and toast helpers share one path: find the registered screen as its own type, open it
 * through ViewModuleManager, then write texts and callbacks into it. No state is kept here; what a
 * caller passes lives in the screen until the next call replaces it. A screen that is not
 * registered makes its helper return without effect.
 */
#include "app/framework/view_tools.h"

#include <optional>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/widgets/dialog_view_module.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "app/widgets/toast_view_module.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/platform/url_opener.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"

std::unordered_map<std::string, engine::GameObject*> ViewTools::CollectAllGameObjects(engine::GameObject* root) {
  return engine::CollectObjectsByName(root);
}

// A null object is skipped, so the result of a failed name lookup can be passed straight in.
void ViewTools::subscribeButtonEvent(engine::GameObject* object, Callback callback) {
  if (object) engine::UITools::AddClick(object, std::move(callback));
}

void ViewTools::SetActive(engine::GameObject* object, bool active) {
  if (object) engine::UITools::SetActive(object, active);
}

engine::GameObject* ViewTools::InstantiateTemplate(std::string_view templatePath,
                                                   fmt::format_string<std::string_view> missing) {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(templatePath);
  if (!tmpl) {
    // The wording is checked against one text argument where the caller writes it; here it is only
    // a variable, so it is formatted at run time.
    Debuger::LogError(fmt::vformat(fmt::string_view(missing), fmt::make_format_args(templatePath)));
    return nullptr;
  }
  // Registration comes before Instantiate, because the tree is built from components the registry
  // has to know by then.
  engine::RegisterUIComponents();
  return engine::Instantiate(*tmpl);
}

void ViewTools::DestroyTemplateTree(engine::Handle<engine::GameObject>& root,
                                    std::initializer_list<std::string_view> templatePaths) {
  // The tree goes before its templates, and the sweep for unused assets comes last, since it drops
  // only what nothing holds any more. With no tree left, the templates are still unloaded.
  if (engine::GameObject* tree = root.Get()) engine::Object::Destroy(tree);
  root = nullptr;
  ResourcesManager::Unload(templatePaths);
  ResourcesManager::UnloadUnusedAssets();
}

namespace {

// Opens the two-button dialog and fills it in the helpers' order: close button, message, texts, yes-button
// background, the style when one is given (else the dialog keeps its last one), then both callbacks.
void OpenYesOrNoDialog(const std::string& message, const std::string& yesText, const std::string& noText,
                       ViewTools::Callback yes, ViewTools::Callback no, bool showClose, bool yesBtnBg,
                       std::optional<bool> big) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto* dialog = views.GetViewModule<DialogViewModule>(ViewsName::DialogViewModule);
  if (!dialog) return;
  // Opening comes before the setters because OpenView runs OnOpen: the values written below then
  // have the last word over anything OnOpen sets. A second request while the dialog is open
  // overwrites the first one's texts and callbacks.
  views.OpenView(ViewsName::DialogViewModule);
  dialog->SetShowClose(showClose);
  dialog->SetMessage(message);
  dialog->SetYesText(yesText);
  dialog->SetNoText(noText);
  dialog->SetYesBtnBg(yesBtnBg);
  if (big) dialog->ChangeStyle(*big);
  dialog->m_yesCallback = std::move(yes);
  dialog->m_noCallback = std::move(no);
}

}  // namespace

void ViewTools::ShowYesOrNoDialog(const std::string& message, const std::string& yesText, const std::string& noText,
                                  Callback yes, Callback no, bool showClose, bool big) {
  OpenYesOrNoDialog(message, yesText, noText, std::move(yes), std::move(no), showClose, true, big);
}

void ViewTools::ShowYesOrNoDialogNoBtnBg(const std::string& message, const std::string& yesText,
                                         const std::string& noText, Callback yes, Callback no, bool showClose) {
  // Passing std::nullopt is not the same as passing false: false would call ChangeStyle(false),
  // while nullopt skips the call.
  OpenYesOrNoDialog(message, yesText, noText, std::move(yes), std::move(no), showClose, false, std::nullopt);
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

bool ViewTools::OpenLink(const std::string& url) {
  // The toast appears only on failure and stays for 2 seconds; callers that need to react
  // themselves can use the returned false.
  if (engine::OpenUrl(url)) return true;
  ShowToast(Singleton<LanguageManager>::GetSingleton().GetInfoByID(kLinkNotOpenedText), 2.0f);
  return false;
}

void ViewTools::ShowToast(const std::string& text, float seconds) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto* toast = views.GetViewModule<ToastViewModule>(ViewsName::ToastViewModule);
  if (!toast) return;
  // Text and time are set after opening, in the same order as for the dialogs, so a toast
  // requested during another one takes over the same screen with its own text and seconds.
  views.OpenView(ViewsName::ToastViewModule);
  toast->SetContent(text);
  toast->SetTime(seconds);
}
