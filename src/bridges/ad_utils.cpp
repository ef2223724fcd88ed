/*
 * Passes video requests and their outcomes between the screens and AdGame, and settles the consent
 * question at start-up. The request's scene and the consent state are static, so they are the same
 * whichever instance answers. s_decision goes from None to Made directly, or through Waiting while
 * the region answer is out and PollConsentDecision looks for it.
 */
#include "bridges/ad_utils.h"

#include <optional>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "bridges/ad_game.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/scene/game_object.h"

namespace {

ADUtils* s_instance = nullptr;

bool IsShieldOffer(int scene) { return scene == 3 || scene == 4 || scene == 7 || scene == 13; }

const AdGame& Game() { return AdGame::Current(); }

}  // namespace

ADUtils& ADUtils::Instance() {
  if (s_instance) return *s_instance;
  // This fallback is not put in s_instance, so a component enabled later can still become the
  // instance.
  static ADUtils processWide;
  return processWide;
}

ADUtils::~ADUtils() {
  if (s_instance == this) s_instance = nullptr;
}

void ADUtils::OnEnable() {
  // Enabling the instance again must neither destroy its object nor stamp the clock a second time.
  if (s_instance == this) return;
  if (s_instance) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  s_instance = this;
  Game().StampInterstitialClock();
}

bool ADUtils::adCanShow(AD_SENCE, AD_TYPE adType) {
  switch (adType) {
    case AD_TYPE::TYPE_AD_VIDEO: return Game().RewardVideoReady();
    case AD_TYPE::TYPE_AD_IMAGE: return Game().InterstitialReady();
  }
  return false;
}

bool ADUtils::HasInternet() { return engine::Device::Reachability() != engine::NetworkReachability::NotReachable; }

void ADUtils::showAd(AD_SENCE scene, AD_TYPE adType) {
  if (adType == AD_TYPE::TYPE_AD_IMAGE) return;
  const int number = static_cast<int>(scene);
  if (IsShieldOffer(number)) Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_SHOW_NORMAL_DUN_AD);
  // Set before the video starts, because the callback brings only the completion flag and reads
  // the scene from here.
  m_RewardType = scene;
  if (adType != AD_TYPE::TYPE_AD_VIDEO) return;
  if (HasInternet()) {
    Game().PlayRewardVideo(&ADUtils::RewardedVideoCallBack);
  } else {
    Game().ShowOffline();
  }
}

void ADUtils::RewardedVideoCallBack(bool completed) {
  // Copied first, so the event carries the same scene even if VideoEnded leads to another showAd.
  const int scene = static_cast<int>(m_RewardType);
  Game().VideoEnded(scene, completed);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(
      completed ? LocalMessageType::CC_AD_VIDEO_SUCCESS : LocalMessageType::CC_AD_VIDEO_FAIL, scene);
}

void ADUtils::InitializeAds() {
  // Without the game's side nothing is decided: the decision waits for the side to be installed.
  if (s_decision != Decision::None || !AdGame::IsInstalled()) return;
  const AdGame& ads = Game();
  if (ads.ConsentStored()) {
    s_decision = Decision::Made;
    isGDPR = false;
    ads.Start();
    return;
  }
  if (!HasInternet()) {
    // Nothing is stored, so the question comes at the next online start.
    s_decision = Decision::Made;
    isGDPR = false;
    ads.Start();
    engine::AdNetwork::SetConsent(false);
    return;
  }
  s_decision = Decision::Waiting;
  ads.AskRegion();
  // An answer that is already there is settled in this call; otherwise Update asks again each
  // frame.
  PollConsentDecision();
}

void ADUtils::PollConsentDecision() {
  if (s_decision != Decision::Waiting) return;
  const AdGame& ads = Game();
  const std::optional<bool> applies = ads.ConsentApplies();
  // An empty answer keeps the decision Waiting, while an answer of false goes on to store consent
  // and start.
  if (!applies) return;
  s_decision = Decision::Made;
  if (!*applies) {
    isGDPR = false;
    ads.StoreConsent(true);
    ads.Start();
    return;
  }
  isGDPR = true;
  // Start is not called on this path; AnswerConsent does it once the player has chosen.
  ads.AskConsent();
}

void ADUtils::AnswerConsent(bool accept) {
  // Stored first, so a network started here gets it with its start; one already started gets it at once.
  const AdGame& ads = Game();
  ads.StoreConsent(accept);
  if (!ads.Started()) ads.Start();
  isGDPR = false;
}
