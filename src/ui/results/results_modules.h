#pragma once
// The results side's data modules and screens, for the launcher's registration.

#include "app/framework/data_names.h"
#include "app/framework/views_name.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/archive_point_resurrection_view_module.h"
#include "ui/results/level_reward_data_module.h"
#include "ui/results/level_reward_view_module.h"
#include "ui/results/main_view_module.h"
#include "ui/results/recommend_level_view_module.h"
#include "ui/results/result_count_down_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_double_reward_view_module.h"
#include "ui/results/result_level_view_module.h"
#include "ui/results/result_normal_view_module.h"
#include "ui/results/result_welfare_data_module.h"
#include "ui/results/result_welfare_view_module.h"
