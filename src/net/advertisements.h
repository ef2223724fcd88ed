#pragma once
// Advertisements: the game's thin wrapper over the ad network (engine/platform/ad_network.h). It
// initialises the three ad units with the application key, hands over the consent, answers readiness,
// shows a rewarded video with the placement "DefaultRewardedVideo" and turns the network's events into one
// completion callback per request: rewarded sets `rewardedWatched`, closed calls the pending callback with
// it, so a video closed before its reward reports not completed. At most one callback is pending; a new
// request replaces it. A failed interstitial load is retried after 30 seconds of game time, at most
// `maxRetryCount` times. The app's pause and resume go to the network.
//
// The application key is the launcher constants' `RewardID` in Base64; when that is empty, the default of
// the ad settings ("Settings/ads": "defaultAppKey", a 12-character Base64 text, with "readySeconds" and
// "videoSeconds" of the desktop answer). Without a key nothing initialises and no ad is ever ready.
// Template properties: "constants" ({"component": id}), "debug" (bool), "maxRetryCount" (int).

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Constants;

namespace engine {
class PropertyIO;
}

class Advertisements : public engine::Component {
 public:
  using CompleteMethod = std::function<void(bool completed)>;

  static constexpr const char* kSettingsPath = "Settings/ads";
  static constexpr const char* kConsentKey = "UserConsent";
  static constexpr const char* kBannerUnit = "DefaultBanner";
  static constexpr const char* kInterstitialUnit = "DefaultInterstitial";
  static constexpr const char* kRewardedVideoUnit = "DefaultRewardedVideo";
  static constexpr float kInterstitialRetrySeconds = 30.0f;

  // The ad settings; a missing or wrong value is logged and keeps its default (no key, the network's timing).
  struct AdSettings {
    std::string defaultAppKey;  // Base64
    double readySeconds;
    double videoSeconds;
  };
  static AdSettings SettingsFrom(const nlohmann::json& settings);

  // The wrapper in the scene, found on first use and kept; a process-wide one when the scene has none.
  static Advertisements& Instance();
  static inline bool initialized = false;

  engine::Handle<Constants> constants;
  bool debug = false;
  int maxRetryCount = 3;

  Advertisements();
  ~Advertisements() override;

  void Initialize();
  bool UserConsentWasSet() const;
  // Stores 1 (accept) or 2; an initialised network gets the consent at once (given for 0 or 1).
  void SetUserConsent(bool accept);
  bool IsInterstitialAvailable() const;
  bool IsRewardVideoAvailable() const;
  void ShowRewardedVideo(CompleteMethod completeMethod);

  const std::string& ApplicationKey() const { return m_appKey; }
  int InterstitialRetries() const { return m_retries; }
  bool RewardedWatched() const { return rewardedWatched; }
  bool HasPendingCallback() const { return static_cast<bool>(m_complete); }

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void Properties(engine::PropertyIO& io);

 private:
  void Listen();
  std::string m_appKey;
  CompleteMethod m_complete;
  bool rewardedWatched = false;
  int m_retries = 0;
  float m_retryIn = -1.0f;  // game seconds until the next interstitial load; below 0 none is due
};
