#pragma once
// The home side's screens that carry no behaviour of their own yet: each opens as an empty tree.

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "ui/home/dialog_all_screen_tips_view_module.h"
#include "ui/home/select_language_view_module.h"
#include "ui/home/setting_view_module.h"
#include "ui/home/share_view_module.h"

class UnlockViewModule : public PlainViewModule {
 public:
  // Balls a reward unlock granted for a level, shown once by the run overlay at that level's next run.
  int mRewardBallLevel = -1;
  int mRewardBallCount = 0;
  UnlockViewModule() : PlainViewModule(ViewsName::UnlockViewModule) {}
};

class RewardLevelGuideViewModule : public PlainViewModule {
 public:
  RewardLevelGuideViewModule() : PlainViewModule(ViewsName::RewardLevelGuideViewModule) {}
};

class LevelListViewModule : public PlainViewModule {
 public:
  LevelListViewModule() : PlainViewModule(ViewsName::LevelListViewModule) {}
};

class DownLoadViewModule : public PlainViewModule {
 public:
  DownLoadViewModule() : PlainViewModule(ViewsName::DownLoadViewModule) {}
};

class LocalZindleViewModule : public PlainViewModule {
 public:
  LocalZindleViewModule() : PlainViewModule(ViewsName::LocalZindleViewModule) {}
};

class LevelInformationFlowViewModule : public PlainViewModule {
 public:
  LevelInformationFlowViewModule() : PlainViewModule(ViewsName::LevelInformationFlowViewModule) {}
};

class TicketsUseUpViewModule : public PlainViewModule {
 public:
  TicketsUseUpViewModule() : PlainViewModule(ViewsName::TicketsUseUpViewModule) {}
};

class ReceiveUnlockLevelViewModule : public PlainViewModule {
 public:
  ReceiveUnlockLevelViewModule() : PlainViewModule(ViewsName::ReceiveUnlockLevelFragViewModule) {}
};


class ExperienceRuleViewModule : public PlainViewModule {
 public:
  ExperienceRuleViewModule() : PlainViewModule(ViewsName::ExperienceRuleViewModule) {}
};

class AccumulateUnlockViewModule : public PlainViewModule {
 public:
  AccumulateUnlockViewModule() : PlainViewModule(ViewsName::AccumulateUnlockViewModule) {}
};

class LevelSetViewModule : public PlainViewModule {
 public:
  LevelSetViewModule() : PlainViewModule(ViewsName::LevelSetViewModule) {}
};

class GetRoleDialogViewModule : public PlainViewModule {
 public:
  GetRoleDialogViewModule() : PlainViewModule(ViewsName::GetRoleDialogViewModule) {}
};
