#pragma once
// DownLoadViewModule ("DownLoadViewModule"): the dialog that downloads the content of a world that does not
// ship with the app. It always acts on the world at the home screen's current carousel key; every button
// does nothing while that key has no world node. The level-select view and the level set open it and set
// its window at once: LOAD (and start the download), or FILEDAMAGE after a failed content check.
//
// Windows (WindowState, also the payload of CC_REFRESHDOWNLOADVIEW_STATE): LOAD the load window; WAITLOAD and
// PAUSESLOAD the progress window (PAUSESLOAD with its one button, which asks for confirmation); PAUSESLOADCONFIRM
// the progress window with cancel and wait; FILEDAMAGE and RETRY the retry window (warning or network icon).
// PERFECT and anything else hide all three. A button has one click handler at a time: each window's row sets it.
//
// The download goes through the content downloader (HomeShell::DownLoad, the hot-update road's DownLoad):
// progress fills the bar, a failure shows RETRY, a success marks the content present, closes the dialog,
// redraws the carousel and enters the world through the level-select view. Each download is one attempt:
// reports of an attempt that was cancelled, replaced by a retry, or whose dialog has closed change nothing.
// A success that arrives while the confirm window is shown still completes.
//
// Tree: the template "Prefab/UI/DownLoadUI", made when the dialog opens and destroyed (and released from the
// resource cache) when it closes.

#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class LoginViewModule;

class DownLoadViewModule : public ViewModule {
 public:
  enum class WindowState : int {
    PERFECT = 0,
    LOAD = 1,
    WAITLOAD = 2,
    PAUSESLOAD = 3,
    PAUSESLOADCONFIRM = 4,
    FILEDAMAGE = 5,
    RETRY = 6,
  };
  static constexpr const char* kTemplatePath = "Prefab/UI/DownLoadUI";

  // Opens the dialog in a window; with startDownload the download of the world in view starts at once.
  static void Open(WindowState state, bool startDownload = false);

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_REFRESHDOWNLOADVIEW_STATE: shows the window of its payload while the tree exists.
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override {}
  void OnClose() override;

  // Shows the window of a state (see above) and stores it; nothing while the dialog is closed.
  void SetWindowActive(WindowState state);
  WindowState GetWindowState() const { return m_windowState; }
  // The bar's fill (percent / 100) and its label, two decimals and "%": 37.5 shows "37.50%".
  void SetPausesLoadProgress(float percent);

  // Button handlers.
  void OnClickLoadButton();
  void OnClickPausesloadbutton();
  void OnClickPausesWaitButton();
  void OnClickPausesLoadConfirmCancelButton() { OnClickCancelButton(); }
  void OnClickCancelButton();
  void OnClickRetryButton() { OnClickLoadButton(); }
  void OnClickFiledamageButton() { OnClickLoadButton(); }

  engine::GameObject* Root() const { return m_root.Get(); }

 private:
  // The home screen, when its current key has a world node.
  static LoginViewModule* HomeWithWorld();
  void SetButton(engine::GameObject* button, void (DownLoadViewModule::*handler)());
  void SetText(const engine::Handle<engine::UILabel>& label, int textId);
  // Marks the level taken at the click present, though the carousel may have moved since, then redraws the
  // world in view and enters it.
  void OnDownloadSuccess(int attempt, int level);
  void OnDownloadFailure(int attempt);
  void OnDownloadProgress(int attempt, float percent);
  bool IsCurrent(int attempt) const;

  WindowState m_windowState = WindowState::PERFECT;
  int m_attempt = 0;  // the download attempt whose reports count; bumped by every start, cancel and close
  engine::Handle<engine::GameObject> m_root, m_load, m_loadButton, m_progress, m_progressButton, m_cancelButton,
      m_waitButton, m_retry, m_retryButton, m_retryCancelButton, m_networkIcon, m_warningIcon;
  engine::Handle<engine::UILabel> m_loadButtonLabel, m_progressButtonLabel, m_progressLabel, m_progressTip,
      m_cancelLabel, m_waitLabel, m_retryLabel, m_retryTip, m_retryLoadTip, m_retryCancelLabel;
  engine::Handle<engine::UISprite> m_progressFill;
};
