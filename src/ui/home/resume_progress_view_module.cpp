/*
 * Builds the restore dialog from its template, keeps handles to the named widgets and binds the
 * three buttons to the click methods. Opening and a language change both go through
 * OnLanguageChange, which refills the four labels. Each path that leaves the dialog asks the view
 * manager to close it by name, and OnClose then empties the handles and destroys the tree, so a
 * new opening starts from a fresh build.
 */
#include "ui/home/resume_progress_view_module.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"
#include "ui/home/progress_backup.h"

std::string ResumeProgressViewModule::GetName() const { return ViewsName::ResumeProgressViewModule; }

void ResumeProgressViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void ResumeProgressViewModule::HandleEvent(const EventObject& eventObject) {
  // Nothing in this class unsubscribes at closing, so m_isOpen filters out a language change that
  // arrives while the dialog is closed and its label handles are empty.
  if (eventObject.Type() == LocalMessageType::CC_REFRESH_LANGUAGE && m_isOpen) OnLanguageChange();
}

engine::GameObject* ResumeProgressViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "RSPV: ERROR: no restore dialog template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto widgets = ScreenWidgets::Of(root);
  mTilteLabel = widgets.Find<engine::UILabel>("Title");
  mMessageLabel = widgets.Find<engine::UILabel>("Message");
  mResumeLabel = widgets.Find<engine::UILabel>("ResumeProgressLabel");
  mFeedBackLabel = widgets.Find<engine::UILabel>("FeedbackLabel");
  mResumeButton = widgets.Find("ResumeProgress");
  mFeedbackButton = widgets.Find("Feedback");
  mClose = widgets.Find("All_close");
  // An empty handle skips its binding, so a template without one of these buttons still opens.
  if (engine::GameObject* b = mResumeButton.Get()) ViewTools::subscribeButtonEvent(b, [this, b] { ResumeProgress(b); });
  if (engine::GameObject* b = mFeedbackButton.Get()) ViewTools::subscribeButtonEvent(b, [this, b] { Feedback(b); });
  if (engine::GameObject* b = mClose.Get()) ViewTools::subscribeButtonEvent(b, [this, b] { Close(b); });
  return root;
}

void ResumeProgressViewModule::OnOpen() {
  m_isOpen = true;
  OnLanguageChange();
}

void ResumeProgressViewModule::OnLanguageChange() {
  LanguageManager::SetUILabelText(166, mTilteLabel);
  LanguageManager::SetUILabelText(167, mMessageLabel);
  LanguageManager::SetUILabelText(174, mResumeLabel);
  LanguageManager::SetUILabelText(117, mFeedBackLabel);
}

void ResumeProgressViewModule::ResumeProgress(engine::GameObject*) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // Checked before CloseView, so the early return leaves the dialog in place for another try.
  if (!ADUtils::HasInternet()) {
    auto& texts = Singleton<LanguageManager>::GetSingleton();
    ViewTools::ShowYesDialog(texts.GetInfoByID(46), texts.GetInfoByID(58), nullptr, false);
    return;
  }
  views.CloseView(ViewsName::ResumeProgressViewModule);
  // The busy indicator opens before Restore starts; a result dialog that closes it therefore finds
  // it already there, however soon the answer comes.
  views.OpenView(ViewsName::ProcessViewModule);
  ProgressBackup::Current().Restore();
}

std::string ResumeProgressViewModule::FeedbackUrl() {
  return ProgressBackup::Current().FeedbackPage();
}

void ResumeProgressViewModule::Feedback(engine::GameObject*) {
  // The dialog closes whatever the bridge call answers, so a failure has to be told by a toast and
  // not inside the dialog.
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ResumeProgressViewModule);
  // A page the desktop could not open is told, as every other link of the game.
  if (!NativeUtils::Instance().Call_bool("openFeedback", {FeedbackUrl()})) {
    ViewTools::ShowToast(Singleton<LanguageManager>::GetSingleton().GetInfoByID(ViewTools::kLinkNotOpenedText), 2.0f);
  }
}

void ResumeProgressViewModule::Close(engine::GameObject*) {
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ResumeProgressViewModule);
}

void ResumeProgressViewModule::OnClose() {
  m_isOpen = false;
  clear();
}

// The widget handles go first and m_gameobject is handed over last, because it is still needed to
// find the tree to destroy.
void ResumeProgressViewModule::clear() {
  mTilteLabel = nullptr;
  mMessageLabel = nullptr;
  mResumeLabel = nullptr;
  mFeedBackLabel = nullptr;
  mResumeButton = nullptr;
  mFeedbackButton = nullptr;
  mClose = nullptr;
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
