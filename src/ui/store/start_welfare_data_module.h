#pragma once
// When the start welfare page opens ("StartWelfareDataModule"). The page is due at the initialisation of
// the fifth run of a launch (the ninth for a new player) and then every 10 runs after an opening; it opens
// at most 3 times a day and once a launch (the launch limits are remote settings), with at most one shield
// video a day and a launch, and not on a day on which a shield video was watched elsewhere (that flag also
// blocks the first launch of the next active day). A due page that cannot open only for lack of network
// or a ready video, or because the role page or the tower is in the way, is postponed by one run.
//
// The day counts live in save keys (KEY_START_WELFARE_PAGE_DATE/COUNT, KEY_START_WELFARE_DUN_DATE/COUNT,
// KEY_LATEST_ACTIVE_DATE and KEY_SHOW_DUN_AD); the launch counts start again at every launch.

#include <string>

#include "app/framework/data_names.h"
#include "app/framework/module.h"

class StartWelfareDataModule : public DataModule {
 public:
  int mEnterLevelNum = 1;
  int mShowNum = 5;
  bool mIsShowedAdInLatest = false;
  int mShowDunAdNumMaxPerDay = 1;
  int mShowDunAdNumMaxPerLaunch = 1;
  int mShowPageNumMaxPerDay = 3;
  int mShowPageNumMaxPerLaunch = 1;
  int mShowDunAdInOneLaunch = 0;
  int mShowPageInOneLaunch = 0;

  StartWelfareDataModule();

  std::string GetName() const override { return DataNames::StartWelfareDataModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  int ShowDunAdInOneLaunch() const { return mShowDunAdInOneLaunch; }
  void ShowDunAdInOneLaunch(int count) { mShowDunAdInOneLaunch = count; }
  int ShowPageInOneLaunch() const { return mShowPageInOneLaunch; }
  void ShowPageInOneLaunch(int count) { mShowPageInOneLaunch = count; }

  // Whether the page opens at this run's initialisation.
  bool CanShowView();
  // The same without the network, video, role-page and tower tests: whether a due page is postponed.
  bool CanAddShowNum();
  void AddShowNum(int num) { mShowNum += num; }
  bool IsEqualsShowNum() const { return mEnterLevelNum == mShowNum; }
  // A normal shield video was watched on the latest active day or today.
  bool IsShowedNormalDunAd() const;
  // The day and launch limits of shield videos and of page openings; a new day starts its count at 0.
  bool CanShowDunAd();
  bool CanShowWelfarePage();
  void AddLocalShowDunNum();
  void AddLocalShowPageNum();

  static std::string Today();

 private:
  // Start-up: carries the previous active day's shield-video flag into this launch.
  void OnGameStartInit();
};
