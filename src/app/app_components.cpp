#include "app/app_components.h"

#include "app/core/constants.h"
#include "app/framework/update_delegate.h"
#include "app/framework/view_pool.h"
#include "app/launcher/game_launger.h"
#include "app/level/scene_switcher.h"
#include "app/menu/loading_bar.h"
#include "app/run_connection.h"
#include "app/widgets/helpers.h"
#include "app/widgets/icon_mover.h"
#include "app/widgets/kpl_panel.h"
#include "app/widgets/popup_motion.h"
#include "app/widgets/tween_time.h"
#include "app/widgets/ui_result_recommend_grid.h"
#include "ball/collection_text_animator.h"
#include "ball/firework.h"
#include "ball/in_game_achieve.h"
#include "ball/particle_manager.h"
#include "ball/portal_anim.h"
// The device bridges of the boot scene, the consent pop-ups and the native-ad card.
#include "bridges/ad_utils.h"
#include "bridges/analytics_helper.h"
#include "bridges/native_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "engine/render/render_components.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/ui_template.h"
#include "net/advertisements.h"
#include "net/local_notification.h"
#include "net/native_ad.h"
#include "net/statly_utils.h"
#include "net/xml_parsing.h"
#include "render/effects/camera_effects.h"
#include "render/effects/render_queue_modifier.h"
#include "render/look/material_manager.h"
#include "run/clock_utils.h"
#include "run/game_manager.h"
#include "ui/home/data_controller.h"
#include "ui/home/gdpr_controller.h"
#include "ui/home/level_list_item.h"
#include "ui/home/local_zindle_play_shake_mono.h"
#include "ui/home/logo_view.h"
#include "ui/home/world_node_script.h"

namespace {
template <class T>
void RegisterOnce(engine::ComponentRegistry& registry, const char* name) {
  if (!registry.Find(name)) registry.Register<T>(name);
}
}  // namespace

void RegisterAppComponents() {
  auto& r = engine::ComponentRegistry::Instance();
  RegisterOnce<GameLaunger>(r, "GameLaunger");
  RegisterOnce<Constants>(r, "Constants");
  RegisterOnce<LocalNotification>(r, "LocalNotification");
  RegisterOnce<XMLParsing>(r, "XMLParsing");
  RegisterOnce<ADUtils>(r, "ADUtils");
  RegisterOnce<WorldNodeScript>(r, "WorldNodeScript");
  RegisterOnce<DisplayGrid>(r, "DisplayGrid");
  RegisterOnce<LevelLogoGridItem>(r, "LevelLogoGridItem");
  RegisterOnce<Advertisements>(r, "Advertisements");
  // The device bridges of the boot scene, the consent pop-ups and the native-ad card's parts.
  RegisterOnce<NativeUtils>(r, "NativeUtils");
  RegisterOnce<OrbixSDKScript::Receiver>(r, "OrbixSDKScript");
  RegisterOnce<AnalyticsHelper>(r, "AnalyticsHelper");
  RegisterOnce<StatlyUtils>(r, "StatlyUtils");
  RegisterOnce<NotificationScript>(r, "NotificationScript");
  RegisterOnce<NotificationManager>(r, "NotificationManager");
  RegisterOnce<GDPRController>(r, "GDPRController");
  RegisterOnce<PrivacyPopUpController>(r, "PrivacyPopUpController");
  RegisterOnce<LoadNativeAssets>(r, "LoadNativeAssets");
  RegisterOnce<NativeAdMono>(r, "NativeAdMono");
  RegisterOnce<ViewPool>(r, "ViewPool");
  RegisterOnce<SceneSwitcher>(r, "SceneSwitcher");
  RegisterOnce<UpdateDelegate>(r, "UpdateDelegate");
  RegisterOnce<LoadingBar>(r, "LoadingBar");
  RegisterOnce<KPLPanel>(r, "KPLPanel");
  RegisterOnce<PopupMotion>(r, "PopupMotion");
  RegisterOnce<TweenTime>(r, "TweenTime");
  RegisterOnce<IconMover>(r, "IconMover");
  RegisterOnce<UIResultRecommendGrid>(r, "UIResultRecommendGrid");
  RegisterOnce<Helpers>(r, "Helpers");
  // The world look's manager and the run camera's effects.
  RegisterOnce<MaterialManager>(r, "MaterialManager");
  RegisterOnce<ColorMonitor>(r, "ColorMonitor");
  RegisterOnce<GreenMonitor>(r, "GreenMonitor");
  RegisterOnce<ScanLines>(r, "ScanLines");
  RegisterOnce<ColorOffset>(r, "ColorOffset");
  RegisterOnce<ImageOverlay>(r, "ImageOverlay");
  RegisterOnce<RenderQueueModifier>(r, "RenderQueueModifier");
  // The course events' parts of the burst, pickup-text, HUD and portal templates.
  RegisterOnce<Firework>(r, "Firework");
  RegisterOnce<ParticleRecycler>(r, "ParticleRecycler");
  RegisterOnce<CollectionTextAnimator>(r, "CollectionTextAnimator");
  RegisterOnce<InGameAchieve>(r, "InGameAchieve");
  RegisterOnce<PortalAnim>(r, "PortalAnim");
  RegisterOnce<PortalAnimator>(r, "PortalAnimator");
  // The run controller on the run set's "GameManager" and the out-of-balls screen's clock.
  RegisterOnce<GameManager>(r, "GameManager");
  RegisterOnce<ClockUtils>(r, "ClockUtils");
  // The home screen's promoted-games rotator and the shake of the level set's play button.
  RegisterOnce<DataController>(r, "DataController");
  RegisterOnce<LocalZindlePlayShakeMono>(r, "LocalZindlePlayShakeMono");
  RegisterOnce<LevelListItem>(r, "LevelListItem");
  // The bridges among these components ask the game above them from their first enabling.
  ConnectBridgesAndServices();
}

void RegisterGameComponents() {
  engine::RegisterRenderComponents();
  engine::RegisterRenderFrameSystems();
  engine::RegisterUIComponents();
  RegisterAppComponents();
}
