#include "bridges/ad_utils.h"

#include <array>
#include <memory>
#include <optional>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "data/language_manager.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "net/advertisements.h"
#include "net/eea_checker.h"
#include "run/game_hud.h"
#include "save/encode_config.h"
#include "save/records/props_shield.h"
#include "ui/home/gdpr_controller.h"

namespace {

ADUtils* s_instance = nullptr;

// Who gets the end of a video of each scene.
enum class Receiver {
  None,        // the event alone
  RunReward,   // the run's reward for a video
  Shield,      // the shield offer of the run
  Screen,      // a screen's Ads_Call_Success / Ads_Call_Failure
};

struct AdRoute {
  Receiver receiver = Receiver::None;
  const char* screen = nullptr;  // the screen's registry name
  int argument = 0;              // the scene number the screen is called with
  bool failure = false;          // the screen also hears a video that was not completed
};

// One row per scene, in scene order.
constexpr std::array<AdRoute, ADUtils::kSceneCount> kRoutes = {{
    /* 0 */ {},
    /* 1 */ {Receiver::RunReward},
    /* 2 */ {},
    /* 3 */ {},
    /* 4 */ {Receiver::Shield},
    /* 5 */ {Receiver::Screen, ViewsName::UnlockViewModule, 5, true},
    /* 6 */ {Receiver::Screen, ViewsName::ResultDoubleRewardViewModule, 6, true},
    /* 7 */ {Receiver::Screen, ViewsName::ResultNormalViewModule, 7, true},
    /* 8 */ {Receiver::Screen, ViewsName::ArchivePointResurrectionViewModule, 8, false},
    /* 9 */ {Receiver::Screen, ViewsName::ResultNormalViewModule, 9, true},
    /* 10 */ {},
    /* 11 */ {},
    /* 12 */ {Receiver::RunReward},
    /* 13 */ {Receiver::Screen, ViewsName::ResultNormalViewModule, 13, true},
    /* 14 */ {Receiver::Screen, ViewsName::ResultNormalViewModule, 14, true},
    /* 15 */ {},
    /* 16 */ {Receiver::Screen, ViewsName::StartWelfareViewModule, 16, true},
    /* 17 */ {},
    /* 18 */ {Receiver::RunReward},
    /* 19 */ {Receiver::Screen, ViewsName::ArchivePointResurrectionViewModule, 8, false},
    /* 20 */ {Receiver::RunReward},
    /* 21 */ {},
    /* 22 */ {Receiver::Screen, ViewsName::RoleFragCollectViewModule, 22, false},
    /* 23 */ {Receiver::Screen, ViewsName::LevelInformationFlowViewModule, 23, false},
    /* 24 */ {Receiver::Screen, ViewsName::TicketsUseUpViewModule, 24, false},
    /* 25 */ {Receiver::Screen, ViewsName::ReceiveUnlockLevelFragViewModule, 25, true},
    /* 26 */ {Receiver::Screen, ViewsName::LoginViewModule, 26, false},
    /* 27 */ {},
    /* 28 */ {Receiver::Screen, ViewsName::BuyDiamondViewModule, 28, false},
}};

// The screen's receiver, or null with a log line when the screen does not take video outcomes yet.
AdVideoReceiver* ReceiverOf(const AdRoute& route, int scene) {
  std::shared_ptr<ViewModule> screen = Singleton<ViewModuleManager>::GetSingleton().GetViewModule(route.screen);
  auto* receiver = dynamic_cast<AdVideoReceiver*>(screen.get());
  if (!receiver) {
    Debuger::LogFormat("ADUtils: {0} takes no video outcome yet (scene {1})", route.screen, scene);
  }
  return receiver;
}

bool IsShieldOffer(int scene) { return scene == 3 || scene == 4 || scene == 7 || scene == 13; }

}  // namespace

ADUtils& ADUtils::Instance() {
  if (s_instance) return *s_instance;
  static ADUtils processWide;
  return processWide;
}

ADUtils::~ADUtils() {
  if (s_instance == this) s_instance = nullptr;
}

void ADUtils::OnEnable() {
  if (s_instance == this) return;
  if (s_instance) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  s_instance = this;
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_INTERSTITIAL_SHOW_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
}

bool ADUtils::adCanShow(AD_SENCE, AD_TYPE adType) {
  switch (adType) {
    case AD_TYPE::TYPE_AD_VIDEO: return Advertisements::Instance().IsRewardVideoAvailable();
    case AD_TYPE::TYPE_AD_IMAGE: return Advertisements::Instance().IsInterstitialAvailable();
  }
  return false;
}

bool ADUtils::HasInternet() { return engine::Device::Reachability() != engine::NetworkReachability::NotReachable; }

void ADUtils::showAd(AD_SENCE scene, AD_TYPE adType) {
  if (adType == AD_TYPE::TYPE_AD_IMAGE) return;
  const int number = static_cast<int>(scene);
  if (IsShieldOffer(number)) Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_SHOW_NORMAL_DUN_AD);
  m_RewardType = scene;
  if (adType != AD_TYPE::TYPE_AD_VIDEO) return;
  if (HasInternet()) {
    Advertisements::Instance().ShowRewardedVideo(&ADUtils::RewardedVideoCallBack);
  } else {
    auto& texts = Singleton<LanguageManager>::GetSingleton();
    ViewTools::ShowYesDialog(texts.GetInfoByID(72), texts.GetInfoByID(58), nullptr, false);
  }
}

void ADUtils::RewardedVideoCallBack(bool completed) {
  const int scene = static_cast<int>(m_RewardType);
  const AdRoute route = scene >= 0 && scene < kSceneCount ? kRoutes[static_cast<size_t>(scene)] : AdRoute{};
  auto& bus = Singleton<EventSystem>::GetSingleton();
  if (completed) {
    switch (route.receiver) {
      case Receiver::None: break;
      case Receiver::RunReward: GameHud::RewardForVideo(true); break;
      case Receiver::Shield: PropsShield::ShieldVideoCallback(true); break;
      case Receiver::Screen:
        if (AdVideoReceiver* receiver = ReceiverOf(route, scene)) receiver->Ads_Call_Success(route.argument);
        break;
    }
    bus.DispatchEvent(LocalMessageType::CC_AD_VIDEO_SUCCESS, scene);
    return;
  }
  if (route.receiver == Receiver::Screen && route.failure) {
    if (AdVideoReceiver* receiver = ReceiverOf(route, scene)) receiver->Ads_Call_Failure();
  }
  bus.DispatchEvent(LocalMessageType::CC_AD_VIDEO_FAIL, scene);
}

void ADUtils::InitializeAds() {
  if (s_decision != Decision::None) return;
  Advertisements& ads = Advertisements::Instance();
  if (ads.UserConsentWasSet()) {
    s_decision = Decision::Made;
    isGDPR = false;
    ads.Initialize();
    return;
  }
  if (!HasInternet()) {
    // Nothing is stored, so the question comes at the next online start.
    s_decision = Decision::Made;
    isGDPR = false;
    ads.Initialize();
    engine::AdNetwork::SetConsent(false);
    return;
  }
  s_decision = Decision::Waiting;
  EEAChecker::Ask();
  PollConsentDecision();
}

void ADUtils::PollConsentDecision() {
  if (s_decision != Decision::Waiting || !EEAChecker::isApplicable) return;
  s_decision = Decision::Made;
  if (!*EEAChecker::isApplicable) {
    isGDPR = false;
    Advertisements& ads = Advertisements::Instance();
    ads.SetUserConsent(true);
    ads.Initialize();
    return;
  }
  isGDPR = true;
  // Over the loading screen the loading controller opens the pop-up when loading ends; once that screen
  // has closed, the pop-up opens over the home screen now.
  if (!Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LoadingViewModule)) GDPRController::Open();
}
