#pragma once
// ResultWelfareViewModule ("ResultWelfareViewModule"): the welfare pop-up. Each opening counts towards the
// day's limit at once; a bar fills over 5 s (ResultWelfareCountDown on "Time"), the image ad of scene 17 is
// requested once when 2 s are left, then "x5" and the take button show. Taking grants the balls at once,
// disables the button, flies the ball icon in, plays the count label's group and closes 2.6 s later with
// CC_RESULT_WELFARE. The pop-up has no close button of its own.

#include <functional>
#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

class ResultWelfareDataModule;

// Drives the welfare bar: calls back with the remaining fraction each frame, from 1 down to exactly 0 on
// its last frame, then destroys its object.
class ResultWelfareCountDown : public engine::Component {
 public:
  using ChangeProgress = std::function<void(float)>;
  float mTotalTime = 5.0f;
  float mCurrentTime = 0.0f;
  ChangeProgress changeProgressDelegate;

  void Start() override;
  void Update() override;

 private:
  bool m_done = false;
};

class ResultWelfareViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/ResultWelfare";
  static constexpr float kCloseDelay = 2.6f;
  static constexpr float kAdSecondsLeft = 2.0f;

  ResultWelfareDataModule* mData = nullptr;
  bool mShowedAd = false;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  // The count-down's callback with the remaining fraction.
  void Change(float fraction);
  void OnBtnGetClick();
  void OnAniFinished();
  static engine::Routine WaitForClose(ResultWelfareViewModule* view);

  const ScreenWidgets& Widgets() const { return m_w; }
  ResultWelfareCountDown* CountDown() const;

 private:
  ScreenWidgets m_w;
};
