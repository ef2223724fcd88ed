#pragma once
// ResultDoubleRewardViewModule ("ResultDoubleRewardViewModule"): the result of a level finished for the
// first time. Its tree comes from "Prefab/UI/ResultDoubleRewardUI" at each opening and is destroyed at each
// closing; opening it stores "Pass_Level" + level = 1, so later finishes get the normal result screen.
//
// It shows the run's crowns (with their sounds when sound is on), per cent against the best before the run
// and diamonds, and rolls a prize of one or two shields plus a key. The player takes it, or doubles it with
// a rewarded video (ad scene 6: the first grant at the click, the second when the video completes), or gives
// the doubling up after a question. The prize is granted at most once per grant step (mIsAddProp) and
// doubled at most once per opening (mIsAdsAddPrize). When the prize has flown into the counters the game
// may ask once per install for a rating, then moves on: to the next level when its content is present and
// its lock state lets it be entered, else to the home screen's level selection (or the level set when the
// run came from there).

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"
#include "ui/home/unlock_data_module.h"

class ResultDataModule;

class ResultDoubleRewardViewModule : public ViewModule, public AdVideoReceiver {
 public:
  enum class eRewardType : int { Shield = 0, Ball = 1 };

  static constexpr const char* kTemplate = "Prefab/UI/ResultDoubleRewardUI";
  static constexpr int kShieldProp = 3;
  static constexpr int kBallProp = 1;
  static constexpr float kCrownSoundGap = 0.4f;
  static constexpr float kRevealGap = 0.2f;
  static constexpr float kRefreshDelay = 1.5f;
  static constexpr float kSlideOut = 1000.0f;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // While open: CC_PROP_REFRESH hides the balls line, CC_RECEIVE_GIFT the collection entry outside the
  // event, CC_ENTER_SPECITAL_LEVEL grants the prize without the fly-in.
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // Grants the rolled prize once per grant step; with the fly-in when asked.
  void AddProp(bool isNeedAnim);
  void Ads_Call_Success(int scene) override;
  void Ads_Call_Failure() override;
  // The title counters: balls " X ∞", shields and keys " X " and their counts.
  void RefreshMyProp();
  void MoveToNextLevel();
  // Whether a next level in that lock state may be entered from here (with today's level entries).
  static bool NextLevelAllowed(UnlockDataModule::eLockState state, int levelsEnteredToday);
  void JumpToSelectView(int nextLevelNumber);
  void JumpToNextLevel(int nextLevelNumber);
  void JumpToLevelSetView();

  // The buttons.
  void OnClickTake();
  void OnClickDouble();
  void OnClickQuit();
  void OnClickFrag();

  // The routines of slot 4.
  static engine::Routine PlayCrownSound(ResultDoubleRewardViewModule* view, int times);
  static engine::Routine BeginShowIconTween(ResultDoubleRewardViewModule* view);
  static engine::Routine BeginRefreshProp(ResultDoubleRewardViewModule* view);

  // The store's rating page; the desktop has none and only logs the address.
  static void TryRateGame(bool open);

  ResultDataModule* mData = nullptr;
  std::string mRandomProp;
  bool mIsAddProp = false;
  bool mIsAdsAddPrize = false;

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  bool IsOpen() const;
  void ShowCrowns();
  void ShowPrize();
  void ShowProgress();
  void ShowCollectionEntry();
  void ShowButtons();
  void PlayAddPropTweenAnim(eRewardType type);
  void OnFlyInFinished();
  void AskForRating();
  void ResetTitleIcons();

  ScreenWidgets m_w;
};
