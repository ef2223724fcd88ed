#pragma once
// The home side's screens in one include, for the places that register or open them all (the app's
// start, the results' way back home, the tests): the level set and list, the newest-world pop-up, the
// download dialog, the unlocking screens, the tips, language, settings and share screens.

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
