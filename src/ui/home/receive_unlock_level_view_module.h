#pragma once
// ReceiveUnlockLevelViewModule ("ReceiveUnlockLevelFragViewModule"): after a run that passed fragment walls,
// the receipt of its level fragments (ReceiveUnlockFragDataModule::fragNum), for the first trial level still
// locked. Continuing credits them and opens that level's trial screen, which counts up to the new total; the
// rewarded video (ad scene 25) credits them first and doubles them once it has been watched, also when that
// is reported after this screen closed. A failed video leaves the plain count credited and goes on to the
// trial screen. Its tree comes from "Prefab/UI/ReceiveUnlockLevelFragUI" at each opening and is destroyed at
// each closing.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"

class ReceiveUnlockFragDataModule;

class ReceiveUnlockLevelViewModule : public ViewModule, public AdVideoReceiver {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/ReceiveUnlockLevelFragUI";
  static constexpr float kButtonWaitSeconds = 5.0f;
  static constexpr float kCloseWaitSeconds = 2.6f;
  static constexpr int kStatlyScene = 12;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickContinue();
  void OnClickVideo();
  void Ads_Call_Success(int scene) override;
  void Ads_Call_Failure() override;

  int mFragNum = 0;
  // The trial level the fragments are shown for; kept when no trial level is locked.
  int source = 0;
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  static engine::Routine WaitForRefeshBtn(ReceiveUnlockLevelViewModule* view);
  static engine::Routine CloseView(ReceiveUnlockLevelViewModule* view);
  void SetEnabled(const std::string& name, bool enabled) const;
  // Closes this screen and opens the trial screen, which counts the added fragments up.
  void GoToTrialScreen(int added);
  void CreditRunFragments();

  ReceiveUnlockFragDataModule* mData = nullptr;
  bool mRewardPending = false;
  ScreenWidgets m_w;
};
