#pragma once
// ResultDataModule ("ResultDataModule"): what the result screens of a run share. It answers which result
// screen is open, owns the one dark background all of them show (made by the first result screen that
// finds it missing, destroyed when the last one closes), remembers the level's best before the current
// run, rolls the first-pass prize, holds the layout constants of the result layouts and the rating flag.
//
// The two generators are seeded from the clock when the module is made.

#include <cstdint>
#include <random>
#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

class LoginDataModule;
class PresentGiftDataModule;
class RoleFragCollectDataModule;

class ResultDataModule : public DataModule {
 public:
  static constexpr const char* kBackgroundTemplate = "Prefab/UI/ResultBackground";
  static constexpr const char* kRateGameKey = "PPHRG_RateGame";

  ResultDataModule();
  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_LAST_MAX_SCORE: sent just before a run's progress is stored, so this is the best before the run.
  void HandleEvent(const EventObject& eventObject) override;

  // Any of the four result screens is open.
  static bool IsOpenResult();
  // "Pass_Level" + the current level holds exactly 1.
  static bool IsPassedLevel();
  // The current level counts more than 2 crowns.
  static bool ShowCrown();
  // The first-pass prize, "3,1" or "3,2" (prop type, count), by the fifth number of the result odds.
  std::string GetRandomPropID();
  // The same rule on an odds text and a roll in 1..99.
  static std::string PrizeFor(const std::string& odds, int roll);
  static bool HasRatedGame();
  static void FlagHasRatedGame();
  static bool CanShowMystic();
  static bool CanShowNativeAd() { return false; }
  static LoginDataModule* GetLoginDataModule();
  static PresentGiftDataModule* GetPresentGiftData();
  static RoleFragCollectDataModule* GetRoleFragCollectData();

  // The shared background: made under the UI root when missing; destroyed once no result screen is open.
  engine::GameObject* EnsureBackground();
  void ReleaseBackgroundIfUnused();
  engine::GameObject* Background() const { return bg.Get(); }

  std::mt19937 mRandom;
  std::mt19937 mMysticRandom;
  engine::Handle<engine::GameObject> bg;
  int mLastMaxScore = 0;
  int mOpenTimes = 0;
  bool mCanShowResultWelfare = true;
  bool mIsInResultWelfareCoroutine = false;
  bool mIsRecommendScrollActive = false;
  std::string mRecommendAppJson, mRecommendAppTitle, mRecommendAppSubTitle, mRecommendAppIconPath,
      mRecommendLevelTitle, mRecommendLevelSubTitle, mRecommendLevelIconPath;

  // Layout constants of the result layouts (local widget coordinates and heights).
  const float mPosYDiamondWithoutCrown = -87;
  const float mPosYDiamondWithCrown = -75;
  const float mPosYLabelPercentWithoutCrown = 45;
  const int mHeightLabelPercentWithoutCrown = 140;
  // With crowns the percent line stands higher than without, under the crowns and clear of the gems' row.
  const float mPosYLabelPercentWithCrown = 20;
  const int mHeightLabelPercentWithCrown = 120;
  const float mPosYProgress = 235;
  const float mPosYProgressWithCrown = 175;
  const float mPosYProgressWithRecommend = 300;
  const float mPosYProgressWithCrownAndRecommend = 255;
  const float mPosYCrownWithoutRecommend = 390;
  const float mPosYCrownWithRecommend = 460;
  const float mPosYBottomBtnWithoutRecommend = -370;
  const float mPosYBottomBtnWithRecommend = -525;
  const std::string mRecommendLevelNewClosePath = "Icon/red_box_close";
  const std::string mRecommendLevelNewOpenPath = "Icon/red_box_open";
  const std::string mRecommendReceiveRoleFragPath = "Icon/frag";
  const std::string mRecommendClimbTower = "Icon/climb_tower";

 private:
  void SeedGenerators(uint32_t seed);
  // Tests reseed the generators through TestSeeds (tests/support/test_seeds.h).
  friend struct TestSeeds;
};
