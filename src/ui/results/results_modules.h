#pragma once
// The results side's data modules and screens that carry no behaviour of their own yet; each screen opens
// as an empty tree.

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "ui/results/run_screens.h"


class ResultWelfareDataModule : public PlainDataModule {
 public:
  ResultWelfareDataModule() : PlainDataModule(DataNames::ResultWelfareDataModule) {}
};

class ResultDataModule : public PlainDataModule {
 public:
  ResultDataModule() : PlainDataModule(DataNames::ResultDataModule) {}
};

class LevelRewardDataModule : public PlainDataModule {
 public:
  LevelRewardDataModule() : PlainDataModule(DataNames::LevelRewardDataModule) {}
};

class ResultWelfareViewModule : public PlainViewModule {
 public:
  ResultWelfareViewModule() : PlainViewModule(ViewsName::ResultWelfareViewModule) {}
};

class ResultLevelViewModule : public PlainViewModule {
 public:
  ResultLevelViewModule() : PlainViewModule(ViewsName::ResultLevelViewModule) {}
};

class RecommendLevelViewModule : public PlainViewModule {
 public:
  RecommendLevelViewModule() : PlainViewModule(ViewsName::RecommendLevelViewModule) {}
};

class LevelRewardViewModule : public PlainViewModule {
 public:
  LevelRewardViewModule() : PlainViewModule(ViewsName::LevelRewardViewModule) {}
};

