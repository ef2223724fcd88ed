#pragma once
// RedeemPresentViewModule ("RedeemPresentViewModule"): the pop-up that celebrates something just obtained.
// Opened for a level (unlockLevel set) it shows the celebration picture of the trial level that the trial
// screen shows (its redeemLevelIconPath); otherwise the role in the role gallery's centre with title text 311.
// It ends when the player taps it: it closes, and its callBack runs once. Its tree comes from
// "Prefab/UI/RedeemPresentUI" at each opening and is destroyed at each closing.

#include <functional>
#include <string>

#include "app/framework/module.h"
#include "ui/results/screen_widgets.h"

class RedeemPresentViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/RedeemPresentUI";

  // The pop-up shows a level (else a role); cleared when it closes.
  static inline bool unlockLevel = false;
  // Runs once when the pop-up ends, then is dropped.
  static inline std::function<void()> callBack;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickContinue();

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};
