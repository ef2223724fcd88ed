#pragma once
// Who hears the end of a rewarded video, for each ad scene (ADUtils::AD_SENCE): the run's video reward, the
// run's shield offer, or the screen that asked for the video, by its registry name. The ad placement's side
// in the shell's wiring reads this table when a video ends; a new scene or screen is a row here.

#include <array>

#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"

struct AdVideoRoute {
  enum class Receiver {
    None,       // the event alone
    RunReward,  // the run's reward for a video
    Shield,     // the shield offer of the run
    Screen,     // a screen's Ads_Call_Success / Ads_Call_Failure
  };
  Receiver receiver = Receiver::None;
  const char* screen = nullptr;  // the screen's registry name
  int argument = 0;              // the scene number the screen is called with
  bool failure = false;          // the screen also hears a video that was not completed
};

namespace ad_video_routes {

using R = AdVideoRoute::Receiver;

// One row per scene, in scene order.
inline constexpr std::array<AdVideoRoute, ADUtils::kSceneCount> kRoutes = {{
    /* 0 */ {},
    /* 1 */ {R::RunReward},
    /* 2 */ {},
    /* 3 */ {},
    /* 4 */ {R::Shield},
    /* 5 */ {R::Screen, ViewsName::UnlockViewModule, 5, true},
    /* 6 */ {R::Screen, ViewsName::ResultDoubleRewardViewModule, 6, true},
    /* 7 */ {R::Screen, ViewsName::ResultNormalViewModule, 7, true},
    /* 8 */ {R::Screen, ViewsName::ArchivePointResurrectionViewModule, 8, false},
    /* 9 */ {R::Screen, ViewsName::ResultNormalViewModule, 9, true},
    /* 10 */ {},
    /* 11 */ {},
    /* 12 */ {R::RunReward},
    /* 13 */ {R::Screen, ViewsName::ResultNormalViewModule, 13, true},
    /* 14 */ {R::Screen, ViewsName::ResultNormalViewModule, 14, true},
    /* 15 */ {},
    /* 16 */ {R::Screen, ViewsName::StartWelfareViewModule, 16, true},
    /* 17 */ {},
    /* 18 */ {R::RunReward},
    /* 19 */ {R::Screen, ViewsName::ArchivePointResurrectionViewModule, 8, false},
    /* 20 */ {R::RunReward},
    /* 21 */ {},
    /* 22 */ {R::Screen, ViewsName::RoleFragCollectViewModule, 22, false},
    /* 23 */ {R::Screen, ViewsName::LevelInformationFlowViewModule, 23, false},
    /* 24 */ {R::Screen, ViewsName::TicketsUseUpViewModule, 24, false},
    /* 25 */ {R::Screen, ViewsName::ReceiveUnlockLevelFragViewModule, 25, true},
    /* 26 */ {R::Screen, ViewsName::LoginViewModule, 26, false},
    /* 27 */ {},
    /* 28 */ {R::Screen, ViewsName::BuyDiamondViewModule, 28, false},
}};

}  // namespace ad_video_routes

// The route of a scene; the event alone for a scene outside the table.
constexpr AdVideoRoute AdVideoRouteOf(int scene) {
  return scene >= 0 && scene < ADUtils::kSceneCount ? ad_video_routes::kRoutes[static_cast<size_t>(scene)] : AdVideoRoute{};
}
