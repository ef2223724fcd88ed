/*
 * Drives a dialog that downloads one world's content and then enters that world. SetWindowActive
 * is the hub: it shows one of three windows, sets its texts and click handlers, and the handlers
 * lead to the next state. A start takes a new number from m_attempt and passes it to the
 * downloader's callbacks, which are ignored once the number has moved on. The dialog has to be
 * open before a window is set, and the home screen's current key decides which world a click acts
 * on.
 */
#include "ui/home/download_view_module.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/shared/home_shell.h"

namespace {

using W = DownLoadViewModule::WindowState;

// Accepts null, so a widget that the template lacks is skipped.
void Show(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

std::string DownLoadViewModule::GetName() const { return ViewsName::DownLoadViewModule; }

// The view is opened first because SetWindowActive returns early while the dialog is closed or has
// no tree. With startDownload the given window is replaced at once by the progress window, but it
// stays if the home screen has no world node at its key.
void DownLoadViewModule::Open(WindowState state, bool startDownload) {
  Views().OpenView(ViewsName::DownLoadViewModule);
  auto* dialog = Views().GetViewModule<DownLoadViewModule>(ViewsName::DownLoadViewModule);
  if (!dialog) return;
  dialog->SetWindowActive(state);
  if (startDownload) dialog->OnClickLoadButton();
}

void DownLoadViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, this);
}

void DownLoadViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE) || !m_root) return;
  // A payload of another type leaves the window as it is.
  if (const W* state = eventObject.PayloadAs<W>()) SetWindowActive(*state);
}

engine::GameObject* DownLoadViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "DLVM: ERROR: no download dialog template at {0}");
  if (!root) return nullptr;
  m_root = root;
  const auto w = ScreenWidgets::Of(root);
  m_load = w.Find("load");
  m_loadButton = w.Find("loadbutton");
  m_loadButtonLabel = w.Find<engine::UILabel>("loadbuttonLabel");
  m_progress = w.Find("Pausesload");
  m_progressButton = w.Find("Pausesloadbutton");
  m_progressButtonLabel = w.Find<engine::UILabel>("PausesloadbuttonLabel");
  m_progressFill = w.Find<engine::UISprite>("PausesloadSliderTop");
  m_progressLabel = w.Find<engine::UILabel>("PausesloadSliderLabel");
  m_progressTip = w.Find<engine::UILabel>("PausesloadLoadTipLabel");
  m_cancelButton = w.Find("pauseCancelButton");
  m_cancelLabel = w.Find<engine::UILabel>("pauseCancelLabel");
  m_waitButton = w.Find("pauseWaitButton");
  m_waitLabel = w.Find<engine::UILabel>("pauseWaitLabel");
  m_retry = w.Find("Retry");
  m_retryButton = w.Find("RetryButton");
  m_retryLabel = w.Find<engine::UILabel>("RetryLabel");
  m_retryTip = w.Find<engine::UILabel>("RetryTipLabel");
  m_retryLoadTip = w.Find<engine::UILabel>("RetryloadTipLabel");
  m_retryCancelButton = w.Find("RetryCancelButton");
  m_retryCancelLabel = w.Find<engine::UILabel>("RetryCancelLabel");
  m_networkIcon = w.Find("Network_icon");
  m_warningIcon = w.Find("Warrning_icon");
  // The template's own visibility is overridden, so nothing shows until a state is set.
  for (engine::GameObject* window : {m_load.Get(), m_progress.Get(), m_retry.Get()}) Show(window, false);
  m_windowState = W::PERFECT;
  return root;
}

void DownLoadViewModule::OnClose() {
  ++m_attempt;  // whatever the downloader still reports belongs to a closed dialog
  m_windowState = W::PERFECT;
  if (engine::GameObject* root = m_root.Get()) engine::Object::Destroy(root);
  // Emptying the handles makes late calls harmless: HandleEvent, SetWindowActive and IsCurrent
  // check m_root, and SetPausesLoadProgress checks m_progress.
  m_root = m_load = m_loadButton = m_progress = m_progressButton = m_cancelButton = m_waitButton = m_retry =
      m_retryButton = m_retryCancelButton = m_networkIcon = m_warningIcon = nullptr;
  m_loadButtonLabel = m_progressButtonLabel = m_progressLabel = m_progressTip = m_cancelLabel = m_waitLabel =
      m_retryLabel = m_retryTip = m_retryLoadTip = m_retryCancelLabel = nullptr;
  m_progressFill = nullptr;
  ResourcesManager::Unload({kTemplatePath});
}

void DownLoadViewModule::SetButton(engine::GameObject* button, void (DownLoadViewModule::*handler)()) {
  // Does nothing if the object or its UIButton is missing. SetOnClick is given a single handler,
  // which matters because one button serves several states, such as m_retryButton for both a
  // damaged file and a failed download.
  auto* b = button ? button->GetComponent<engine::UIButton>() : nullptr;
  if (b) b->SetOnClick([this, handler] { (this->*handler)(); });
}

void DownLoadViewModule::SetText(const engine::Handle<engine::UILabel>& label, int textId) {
  if (engine::UILabel* l = label.Get()) l->SetText(Text(textId));
}

void DownLoadViewModule::SetWindowActive(WindowState state) {
  if (!Views().IsOpened(ViewsName::DownLoadViewModule) || !m_root) return;
  // All three windows are hidden first, so moving between states needs no knowledge of the state
  // before.
  for (engine::GameObject* window : {m_load.Get(), m_progress.Get(), m_retry.Get()}) Show(window, false);
  switch (state) {
    case W::LOAD:
      Show(m_load, true);
      SetText(m_loadButtonLabel, 125);
      SetButton(m_loadButton, &DownLoadViewModule::OnClickLoadButton);
      break;
    case W::WAITLOAD:
      Show(m_progress, true);
      SetText(m_progressButtonLabel, 126);
      SetText(m_progressTip, 157);
      break;
    // This state and the confirm state share one window, so each sets the visibility of all three
    // buttons to undo what the other left.
    case W::PAUSESLOAD:
      Show(m_progress, true);
      Show(m_progressButton, true);
      Show(m_cancelButton, false);
      Show(m_waitButton, false);
      SetText(m_progressButtonLabel, 110);
      if (engine::UILabel* tip = m_progressTip.Get()) tip->SetText(Text(TextId::DownloadTip) + "\n" + Text(TextId::DownloadTipSecondLine));
      SetButton(m_progressButton, &DownLoadViewModule::OnClickPausesloadbutton);
      break;
    // Only the buttons and texts change here; the download goes on, and the bar keeps moving
    // because it belongs to the same window.
    case W::PAUSESLOADCONFIRM:
      Show(m_progress, true);
      Show(m_progressButton, false);
      Show(m_cancelButton, true);
      Show(m_waitButton, true);
      SetText(m_cancelLabel, 110);
      SetText(m_waitLabel, 92);
      SetText(m_progressTip, 223);
      SetButton(m_cancelButton, &DownLoadViewModule::OnClickPausesLoadConfirmCancelButton);
      SetButton(m_waitButton, &DownLoadViewModule::OnClickPausesWaitButton);
      break;
    case W::FILEDAMAGE:
    case W::RETRY: {
      // Both states use the retry window and both retry buttons start the download again. A
      // damaged file gets the warning icon with texts 131 and 130, a failed download the network
      // icon with 128 and 129.
      const bool damaged = state == W::FILEDAMAGE;
      Show(m_retry, true);
      Show(m_networkIcon, !damaged);
      Show(m_warningIcon, damaged);
      SetText(m_retryLabel, damaged ? 131 : 128);
      SetText(m_retryTip, damaged ? 130 : 129);
      SetText(m_retryCancelLabel, 110);
      SetText(m_retryLoadTip, 124);
      SetButton(m_retryButton, damaged ? &DownLoadViewModule::OnClickFiledamageButton : &DownLoadViewModule::OnClickRetryButton);
      SetButton(m_retryCancelButton, &DownLoadViewModule::OnClickCancelButton);
      break;
    }
    // PERFECT ends here with all windows hidden, and is still stored as the current state below.
    default:
      break;
  }
  m_windowState = state;
}

// Expects percent on a 0 to 100 scale and does not clamp it. The fill takes a fraction, so 80
// becomes 0.8.
void DownLoadViewModule::SetPausesLoadProgress(float percent) {
  if (!m_progress) return;
  if (engine::UISprite* fill = m_progressFill.Get()) fill->SetFillAmount(percent / 100.0f);
  if (engine::UILabel* label = m_progressLabel.Get()) label->SetText(fmt::format("{0:.2f}%", percent));
}

LoginViewModule* DownLoadViewModule::HomeWithWorld() {
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  if (!home) return nullptr;
  // Uses find rather than indexing, so looking up a key without a world adds no empty node to the
  // home screen's map. Callers may index the map with the current key once this returns non-null.
  auto it = home->m_worldNodes.find(home->m_currentKey);
  return it != home->m_worldNodes.end() && it->second ? home : nullptr;
}

// For example, a start makes m_attempt 1 and a cancel makes it 2; a report still carrying 1 then
// fails the comparison and is dropped.
bool DownLoadViewModule::IsCurrent(int attempt) const {
  return attempt == m_attempt && m_root && Views().IsOpened(ViewsName::DownLoadViewModule);
}

void DownLoadViewModule::OnClickLoadButton() {
  LoginViewModule* home = HomeWithWorld();
  if (!home) return;
  // The level is read once and captured by value, so the callbacks keep the clicked world even if
  // the current key changes.
  const int level = home->m_worldNodes[home->m_currentKey]->m_levelNumber;
  Debuger::Log("OnClickLoadButton");
  Debuger::LogFormat("OnClickLoadButton ---> {0},{1}", home->m_currentKey, level);
  // The window and the attempt number are set before the download call, so a report arriving
  // during that call is accepted and its window is not overwritten afterwards.
  SetWindowActive(W::PAUSESLOAD);
  const int attempt = ++m_attempt;
  // Without a content downloader nothing comes.
  HomeShell::Current().DownLoad(
      level, [this, attempt, level] { OnDownloadSuccess(attempt, level); },
      [this, attempt](const std::string&) { OnDownloadFailure(attempt); },
      [this, attempt](float percent) { OnDownloadProgress(attempt, percent); });
}

void DownLoadViewModule::OnDownloadProgress(int attempt, float percent) {
  if (IsCurrent(attempt)) SetPausesLoadProgress(percent);
}

// Replaces whichever window is showing, including the confirm window. The attempt number stays
// until a retry, cancel or close raises it.
void DownLoadViewModule::OnDownloadFailure(int attempt) {
  if (IsCurrent(attempt)) SetWindowActive(W::RETRY);
}

void DownLoadViewModule::OnDownloadSuccess(int attempt, int level) {
  if (!IsCurrent(attempt)) return;
  // The content is marked present before anything else, so the early return below loses only the
  // redraw and the entry into the world, not the record of the download.
  if (auto* login = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(DataNames::LoginDataModule)) {
    login->SetIsPerfectForLevelNumber(level, true);
  }
  SetPausesLoadProgress(100.0f);
  Debuger::Log("下载完成 ---->");
  Views().CloseView(ViewsName::DownLoadViewModule);
  // The home screen is looked up afresh after the close. The redraw and the entry use its current
  // key, while the mark above used the level of the download.
  LoginViewModule* home = HomeWithWorld();
  if (!home) return;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                                                       MoveInfo(home->m_currentKey, false, 0.3f, false));
  if (home->m_selectView) home->m_selectView->OnLevel(false);
}

// Asks for confirmation without touching m_attempt, so reports of the running download still
// count.
void DownLoadViewModule::OnClickPausesloadbutton() {
  if (!HomeWithWorld()) return;
  SetWindowActive(W::PAUSESLOADCONFIRM);
  Debuger::Log("OnClickPausesloadbutton");
}

// Returns to the progress window of the same attempt; no new download is started.
void DownLoadViewModule::OnClickPausesWaitButton() {
  if (!HomeWithWorld()) return;
  SetWindowActive(W::PAUSESLOAD);
}

void DownLoadViewModule::OnClickCancelButton() {
  LoginViewModule* home = HomeWithWorld();
  if (!home) return;
  const int level = home->GetCurrentLevelNumber();
  // Raised before the downloader is told to stop, so a failure reported by the cancelled download
  // cannot bring up the retry window. OnClose raises it again, which does no harm because only
  // equality is tested.
  ++m_attempt;
  HomeShell::Current().UnDownLoadLevel(level);
  Views().CloseView(ViewsName::DownLoadViewModule);
}
