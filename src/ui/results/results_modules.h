#pragma once
// The results side's data modules and screens that carry no behaviour of their own yet; each screen opens
// as an empty tree.

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/archive_point_resurrection_view_module.h"
#include "ui/results/level_reward_view_module.h"
#include "ui/results/main_view_module.h"
#include "ui/results/result_count_down_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/recommend_level_view_module.h"
#include "ui/results/result_double_reward_view_module.h"
#include "ui/results/run_screens.h"


// The after-result ball gift's daily count: shown fewer times today (KEY_SHOW_RESULT_WELFARE_NUM) than its
// daily limit. The gift itself is not offered yet.
class ResultWelfareDataModule : public PlainDataModule {
 public:
  int mShowNumPerDay = 2;
  ResultWelfareDataModule() : PlainDataModule(DataNames::ResultWelfareDataModule) {}
  static bool CanShowByNum();
};

class LevelRewardDataModule : public PlainDataModule {
 public:
  LevelRewardDataModule() : PlainDataModule(DataNames::LevelRewardDataModule) {}
};

class ResultWelfareViewModule : public PlainViewModule {
 public:
  ResultWelfareViewModule() : PlainViewModule(ViewsName::ResultWelfareViewModule) {}
};

// The level-complete transition: on CC_ON_RESULT_REWARD while open it starts the next world and closes,
// taking the shared result background with it when no other result screen is open.
class ResultLevelViewModule : public PlainViewModule {
 public:
  ResultLevelViewModule() : PlainViewModule(ViewsName::ResultLevelViewModule) {}
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  void OnClose() override;
};



