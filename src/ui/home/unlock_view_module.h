#pragma once
// UnlockViewModule ("UnlockViewModule"): the dialog that offers ways to unlock one locked level, opened by
// UnlockDataModule on CC_OPEN_UNLOCK_VIEW (level entry sends it for LOCK, VIDEO_BUY and VIDEO_TOKENS). Its
// tree is the view pool's unlock panel (m_UnlockView), kept for the whole process.
//
// Every layout offers a rewarded video (ad scene 5) that opens the level for 600 seconds. While no video is
// ready, a 10-second preparing countdown runs (with network), then a 120-second unlock clock whose end has the
// video's effect; without network the clock starts at once. The second offer depends on the lock state: keys
// (the row's `key` column), 180 diamonds for VIDEO_BUY (goods 2004; the level shown is the one unlocked), or
// the level's token goods for VIDEO_TOKENS (the level set unlocks the level on the purchase event).
//
// A video is granted once per accepted click, even when its end is reported after the screen closed: the
// screen closes, waits 0.5 s, opens the level's video window and starts it.

#include <optional>
#include <string>

#include "app/core/date_time_tool.h"
#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"

class UnlockDataModule;

class UnlockViewModule : public ViewModule, public AdVideoReceiver {
 public:
  static constexpr const char* kPanel = "UI/Screens/Unlock";
  static constexpr int kDiamondPrice = 180;
  static constexpr int kDiamondGoods = 2004;
  static constexpr float kVideoClickGuardSeconds = 5.0f;
  static constexpr float kAdsRecheckSeconds = 5.0f;
  static constexpr float kRewardDelaySeconds = 0.5f;

  // Balls a reward unlock granted for a level, shown once by the run overlay at that level's next run.
  int mRewardBallLevel = -1;
  int mRewardBallCount = 0;

  std::string GetName() const override;
  // CC_REFRESH_LANGUAGE re-applies the texts.
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void OnClickVideo();
  void OnClickUnlcok();
  void OnClickClose();
  void OnClickBuy();
  void OnClickTokensBuy();
  void PaySuccess(int goods);
  void PayLevelFailed(int goods);
  void PaySuccessTokens(int goods);
  void PayFailedTokens(int goods);
  void OnPlayNowCall();

  // Ad scene 5: a completed video closes the screen and, 0.5 s later, grants the video window.
  void Ads_Call_Success(int scene) override;
  void Ads_Call_Failure() override {}

  void refreshAdsButton();
  void refreshClock();
  // The clock ran out / the video was watched: the level's 600-second window opens and the level starts.
  void UnlockLevel();
  void UnlockLevelReward();

  // The token goods of a level, or -1 for a level outside the token table.
  static int TokenGoods(int level);

  int Level() const;
  int CountDownTime() const { return mCountDownTime; }
  int CountDownTimeClock() const { return mCountDownTimeClock; }
  bool IsOpen() const { return mIsOpen; }
  bool IsShowVideo() const { return mIsShowVideo; }
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  static engine::Routine UpdatePrepare(UnlockViewModule* view);
  static engine::Routine UpdateLockTime(UnlockViewModule* view);
  static engine::Routine RefreshAds(UnlockViewModule* view);
  static engine::Routine CompleteReward(UnlockViewModule* view);
  engine::GameObject* PooledRoot();
  void ShowClock();

  UnlockDataModule* mData = nullptr;
  int mCountDownTime = 10;
  int mCountDownTimeClock = 120;
  bool mIsOpen = false;
  bool mIsShowVideo = false;
  bool mIsClickVideo = false;
  // A video click whose reward has not been granted yet: one grant per accepted click.
  bool mRewardPending = false;
  std::optional<DateTime> mClickDataTime;  // none before the first accepted click
  ScreenWidgets m_w;
};
