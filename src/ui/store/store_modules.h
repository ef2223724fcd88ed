#pragma once
// The store side's screens and data modules, and the roles', each in its own header, included here for the
// callers that know only this one.

#include <functional>
#include <map>
#include <string>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "ball/ball_manager.h"
#include "ui/shared/buy_diamond_data_module.h"
#include "ui/shared/role_frag_collect_data_module.h"
#include "ui/store/buy_diamond_view_module.h"
#include "ui/store/first_collect_frag_ui.h"
#include "ui/store/frag_popup_view_module.h"
#include "ui/store/present_gift_data_module.h"
#include "ui/store/present_gift_view_module.h"
#include "ui/store/purchase_super_heart_view_module.h"
#include "ui/store/receive_collection_reward_view_module.h"
#include "ui/store/redeem_present_view_module.h"
#include "ui/store/role_frag_collect_view_module.h"
#include "ui/store/shopping_view_module.h"
#include "ui/store/start_welfare_data_module.h"
#include "ui/store/start_welfare_view_module.h"
#include "ui/store/veyland_sale_view_module.h"
