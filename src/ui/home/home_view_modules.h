#pragma once
// The home tabs' secondary screens in one include: the level set and the level list, the newest-world
// pop-up, the download dialog, the unlocking screens (unlock, trial tickets, fragment receipt, accumulate and
// its rules, the reward-level guide, the level information flow), and the tips, language, settings and share
// screens. The app's start registers them from here, and the results' way back home and the tests open
// them. The home page itself, the leaderboards and their dialogs, and the progress-restore dialog have
// headers of their own.

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "ui/home/level_set_view_module.h"
#include "ui/home/level_list_view_module.h"
#include "ui/home/local_zindle_view_module.h"
#include "ui/home/download_view_module.h"
#include "ui/home/accumulate_unlock_view_module.h"
#include "ui/home/experience_rule_view_module.h"
#include "ui/home/level_information_flow_view_module.h"
#include "ui/home/receive_unlock_level_view_module.h"
#include "ui/home/reward_level_guide_view_module.h"
#include "ui/home/tickets_use_up_view_module.h"
#include "ui/home/unlock_view_module.h"
#include "ui/home/dialog_all_screen_tips_view_module.h"
#include "ui/home/select_language_view_module.h"
#include "ui/home/setting_view_module.h"
#include "ui/home/share_view_module.h"
