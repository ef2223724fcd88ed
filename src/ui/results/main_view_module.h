#pragma once
// MainViewModule ("MainViewModule"): the 2D overlay over a run. Its tree is the view pool's fixed overlay
// root (m_mainView, "UI/Screens/RunOverlay"), kept for the whole process.
//
// Before the first touch it offers the return button, the shield button with the shield count, the
// ball-switch panel with the way to the role gallery, the record button and a toast; from the first touch
// the interface camera is off and only the run's 3D HUD shows. A pause (the HUD's button, the app going to
// the background, the back key: CC_VIEWMODULE_GAMEPAUSE with true) turns the camera on and shows the dimmed
// background, home, continue and the pause text; continue starts the HUD's resume countdown
// (GameHud::Resume), whose seconds the countdown label shows until UNPAUSE_GAME hides it all again.
// The home button takes touches only 0.1 s after each pause request, so the touch that paused cannot press it.
//
// Timed routines, each on its own slot and stopping it when done: the plus-balls notice (slot 14), the
// toast's 3 s (slot 16) and the home button's delay (slot 3).

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "ball/ball_manager.h"
#include "engine/routines/routine.h"

class MainViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "UI/Screens/RunOverlay";
  static constexpr int kShieldCountCap = 1000;
  static constexpr int kPanelFolded = 110;
  static constexpr int kPanelExpanded = 550;
  static constexpr int kTrialsShown = 3;
  static constexpr float kHomeColliderDelay = 0.1f;
  static constexpr float kToastSeconds = 3.0f;
  static constexpr int kRewardUnlockHours = 6;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // Shows or hides the shield button, the ball-switch panel and the return button together; a revived run
  // offers none of them.
  void ShowShield(bool isShow);
  // The ball icon takes the role sprite of that ball type.
  void ChangeCurrentBallSprite(int ballType);
  void Pause();
  void ContinueButtonClick();

  // The buttons.
  void OnClickShield();
  void OnClickRecord();
  void OnClickHome();
  void OnClickReturn();
  void OnClickRole();
  void OnClickBall(BallManager::BallType type);

  // The count label's text for a shield count: the number, or "999+" from 1000 on.
  static std::string ShieldCountText(int count);

  // The routines (public so that the run can start the notice for its own reasons).
  static engine::Routine PlayAddBallAnim(MainViewModule* view, int scene);
  static engine::Routine WaitCancelToast(MainViewModule* view);
  static engine::Routine WaitOpenHomeCollider(MainViewModule* view, bool pause);
  void StopAddBallAnim();

  bool mIsOpenChangeBall = false;

  // What the player sees, for tests and tools.
  const ScreenWidgets& Widgets() const { return m_w; }
  bool PausePanelShown() const;
  const std::string& CountdownText() const { return m_countdown; }

 private:
  void RefreshShieldCount();
  void ShowToast();
  void ToggleBallPanel();
  void RefreshTrialMarks();
  void FreeShieldOffer();
  void PlaceShieldIconOverBall();

  ScreenWidgets m_w;
  std::string m_countdown;
};
