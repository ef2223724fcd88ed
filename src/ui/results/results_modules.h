#pragma once
// The results side's data modules and screens that carry no behaviour of their own yet; each screen opens
// as an empty tree.

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"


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

class ArchivePointResurrectionDataModule : public PlainDataModule {
 public:
  ArchivePointResurrectionDataModule() : PlainDataModule(DataNames::ArchivePointResurrectionDataModule) {}
};

class InSituResurrectionDataModule : public PlainDataModule {
 public:
  InSituResurrectionDataModule() : PlainDataModule(DataNames::InSituResurrectionDataModule) {}
};

class MainViewModule : public PlainViewModule {
 public:
  MainViewModule() : PlainViewModule(ViewsName::MainViewModule) {}
};

class ResultWelfareViewModule : public PlainViewModule {
 public:
  ResultWelfareViewModule() : PlainViewModule(ViewsName::ResultWelfareViewModule) {}
};

class ResultNormalViewModule : public PlainViewModule {
 public:
  ResultNormalViewModule() : PlainViewModule(ViewsName::ResultNormalViewModule) {}
};

class ResultDoubleRewardViewModule : public PlainViewModule {
 public:
  ResultDoubleRewardViewModule() : PlainViewModule(ViewsName::ResultDoubleRewardViewModule) {}
};

class ResultCountDownViewModule : public PlainViewModule {
 public:
  ResultCountDownViewModule() : PlainViewModule(ViewsName::ResultCountDownViewModule) {}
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

class ArchivePointResurrectionViewModule : public PlainViewModule {
 public:
  ArchivePointResurrectionViewModule() : PlainViewModule(ViewsName::ArchivePointResurrectionViewModule) {}
};

class InSituResurrectionViewModule : public PlainViewModule {
 public:
  InSituResurrectionViewModule() : PlainViewModule(ViewsName::InSituResurrectionViewModule) {}
};
