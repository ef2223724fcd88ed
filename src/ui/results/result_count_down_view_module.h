#pragma once
// ResultCountDownViewModule ("ResultCountDownViewModule"): out of balls. Its tree is the view pool's fixed
// countdown root (m_ResultCountDownViewModule, "UI/Screens/ResultCountDown"), kept for the whole process;
// the run's HUD drives its recharge clock ("clock") even before the screen was ever opened.
//
// It shows the recharge clock, a rewarded video for balls (ad scene 1) and the way to the menu. While it is
// open over the normal result screen it checks once a second whether the result welfare gift may pop up
// (slot 25). A recharge slides it down and closes it; balls from the video or the welfare gift close it for
// the normal result screen; opened from the result screen's charge button it slides up into place.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "engine/routines/routine.h"

class ClockUtils;
class ResultDataModule;

class ResultCountDownViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "UI/Screens/ResultCountDown";
  static constexpr float kSlide = 1500.0f;
  static constexpr float kSlideSeconds = 0.5f;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The recharge clock of the pooled tree, null when the scene has none.
  ClockUtils* GetClockUtils();

  void OnClickVideo();
  void OnClickMenu();
  static engine::Routine WelfareCheck(ResultCountDownViewModule* view);

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  engine::GameObject* PooledRoot();
  void StopWelfareCheck();
  ResultDataModule* Data() const;

  ScreenWidgets m_w;
};
