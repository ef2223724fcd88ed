/*
 * Connects the game to the ad network: Initialize settles the application key, installs the
 * handlers and starts the units, Update drives both the network and the retry countdown, and the
 * handlers turn network events into member state. Two file-level pointers track wrappers by
 * address: one remembers the wrapper found in a scene, the other the wrapper whose handlers are
 * installed. The destructor clears whichever of them names the dying object, so neither outlives
 * it. Consent is kept in the player preferences, so it can be set before or after initialising.
 */
#include "net/advertisements.h"

#include <nlohmann/json.hpp>

#include "app/core/constants.h"
#include "app/core/debuger.h"
#include "engine/crypto/base64.h"
#include "engine/platform/ad_network.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "save/player_prefences.h"

namespace {

Advertisements* s_found = nullptr;
// The wrapper whose handlers the ad network holds: its handlers capture it, so they leave with it.
const Advertisements* s_listening = nullptr;

// Base64 text read as UTF-8; empty when it is empty or not Base64.
std::string DecodeKey(const std::string& text) {
  // An empty text is the normal case of a key that is not set, so it returns before the decoder
  // and logs no error.
  if (text.empty()) return {};
  auto bytes = engine::Base64::Decode(text);
  if (!bytes) {
    Debuger::LogError("ADS: ERROR: the application key is not Base64; it is not used");
    return {};
  }
  return std::string(bytes->begin(), bytes->end());
}

// The ad settings of the package; an empty object when they are missing.
nlohmann::json Settings() {
  auto& resources = engine::Resources::Instance();
  // Existence is checked first, so a package without the settings never attempts the load. The
  // empty object returned then makes SettingsFrom keep its defaults.
  auto asset = resources.Exists(Advertisements::kSettingsPath)
                   ? resources.Load<engine::DataAsset>(Advertisements::kSettingsPath)
                   : nullptr;
  if (asset && asset->Data().is_object()) return asset->Data();
  return nlohmann::json::object();
}

}  // namespace

Advertisements::Advertisements() = default;

Advertisements::~Advertisements() {
  if (s_found == this) s_found = nullptr;
  // When another wrapper has called Listen since, the installed handlers are that wrapper's and
  // must stay.
  if (s_listening == this) {
    engine::AdNetwork::SetListener({});
    s_listening = nullptr;
  }
}

Advertisements& Advertisements::Instance() {
  if (s_found) return *s_found;
  if (engine::Scene* scene = engine::Scene::Active()) {
    if (auto* inScene = scene->FindObjectOfType<Advertisements>(true)) return *(s_found = inScene);
  }
  // This fallback is not stored in s_found, so each later call searches the active scene again and
  // a wrapper that appears there takes over.
  static Advertisements processWide;
  return processWide;
}

void Advertisements::Properties(engine::PropertyIO& io) {
  io.Field("constants", constants);
  io.Field("debug", debug);
  io.Field("maxRetryCount", maxRetryCount);
}

Advertisements::AdSettings Advertisements::SettingsFrom(const nlohmann::json& settings) {
  AdSettings read{"", engine::AdNetwork::kDefaultReadySeconds, engine::AdNetwork::kDefaultVideoSeconds};
  if (!settings.is_object()) return read;
  if (auto it = settings.find("defaultAppKey"); it != settings.end()) {
    if (it->is_string()) {
      read.defaultAppKey = it->get<std::string>();
    } else {
      Debuger::LogError("ADS: ERROR: the ad setting \"defaultAppKey\" is not a text; no default key is used");
    }
  }
  auto seconds = [&settings](const char* name, double& out) {
    auto it = settings.find(name);
    if (it == settings.end()) return;
    // The negated comparison also turns away a NaN, which would pass a plain "less than 0" test.
    // Both ends are allowed: 3600 is taken, while 3601 or -1 is logged and leaves the default in
    // place.
    if (!it->is_number() || !(it->get<double>() >= 0.0) || it->get<double>() > 3600.0) {
      Debuger::LogErrorFormat("ADS: ERROR: the ad setting \"{0}\" wants seconds from 0 to 3600; keeping {1}", name, out);
      return;
    }
    out = it->get<double>();
  };
  seconds("readySeconds", read.readySeconds);
  seconds("videoSeconds", read.videoSeconds);
  return read;
}

void Advertisements::Initialize() {
  // Set even when no key is found below, which is why SetUserConsent tests the key as well as this
  // flag.
  initialized = true;
  const AdSettings settings = SettingsFrom(Settings());
  m_appKey = DecodeKey(constants.Get() ? constants.Get()->RewardID : std::string());
  // DecodeKey gives an empty text for a bad key too, so a RewardID that is not Base64 also falls
  // back to the default key.
  if (m_appKey.empty()) m_appKey = DecodeKey(settings.defaultAppKey);
  if (m_appKey.empty()) {
    Debuger::LogWarning("ADS: no application key: the ads are not initialised");
    return;
  }
  engine::AdNetwork::SetDesktopTiming(settings.readySeconds, settings.videoSeconds);
  // The handlers go in before the first Init and load, so a load failure reported during those
  // calls already finds its handler.
  Listen();
  engine::AdNetwork::Init(m_appKey, engine::AdNetwork::Unit::Banner);
  engine::AdNetwork::Init(m_appKey, engine::AdNetwork::Unit::Interstitial);
  engine::AdNetwork::LoadInterstitial();
  engine::AdNetwork::Init(m_appKey, engine::AdNetwork::Unit::RewardedVideo);
  if (UserConsentWasSet()) engine::AdNetwork::SetConsent(PlayerPrefences::GetInt(kConsentKey, 0) != 2);
}

void Advertisements::Listen() {
  engine::AdNetwork::Listener l;
  // Reads `debug` when an event arrives, not when the handlers are installed, so switching it
  // later takes effect at once.
  auto log = [this](const std::string& text) {
    if (debug) Debuger::Log(text);
  };
  l.videoRewarded = [this, log](const std::string& placement) {
    rewardedWatched = true;
    log(" RewardedVideoAdRewardedEvent " + placement);
  };
  l.videoClosed = [this] {
    // The callback and its result are moved to locals and the members reset before the call. A
    // callback may therefore request the next video: its new callback and cleared flag are not
    // wiped when this handler returns.
    CompleteMethod complete = std::move(m_complete);
    const bool watched = rewardedWatched;
    m_complete = nullptr;
    rewardedWatched = false;
    if (complete) complete(watched);
  };
  l.videoShowFailed = [log](const std::string& error) { log(" RewardedVideoAdShowFailedEvent " + error); };
  l.interstitialLoadFailed = [this, log](const std::string& error) {
    log(" InterstitialAdLoadFailedEvent " + error);
    // Only arms the countdown; Update does the loading. With maxRetryCount at 3, the first three
    // failures each set 30 seconds, and the fourth leaves m_retryIn at -1, so no further load is
    // due.
    if (m_retries < maxRetryCount) {
      ++m_retries;
      m_retryIn = kInterstitialRetrySeconds;
    }
  };
  engine::AdNetwork::SetListener(std::move(l));
  s_listening = this;
}

bool Advertisements::UserConsentWasSet() const { return PlayerPrefences::HasKey(kConsentKey); }

void Advertisements::SetUserConsent(bool accept) {
  PlayerPrefences::SetInt(kConsentKey, accept ? 1 : 2);
  // Before initialisation the choice is only stored, and Initialize passes it on later.
  if (initialized && !m_appKey.empty()) engine::AdNetwork::SetConsent(PlayerPrefences::GetInt(kConsentKey, 0) != 2);
}

bool Advertisements::IsInterstitialAvailable() const { return engine::AdNetwork::IsInterstitialReady(); }

bool Advertisements::IsRewardVideoAvailable() const { return engine::AdNetwork::IsRewardedVideoAvailable(); }

void Advertisements::ShowRewardedVideo(CompleteMethod completeMethod) {
  // Without a ready video the request is dropped: its callback is not called, and one already
  // pending stays as it was.
  if (!IsRewardVideoAvailable()) return;
  m_complete = std::move(completeMethod);
  rewardedWatched = false;
  engine::AdNetwork::ShowRewardedVideo(kRewardedVideoUnit);
}

void Advertisements::Update() {
  if (m_retryIn >= 0.0f) {
    m_retryIn -= engine::Time::DeltaTime();
    if (m_retryIn <= 0.0f) {
      // Back to "none due" before the load, because a failure reported from inside
      // LoadInterstitial sets the countdown to 30 again, and resetting it afterwards would lose
      // that retry.
      m_retryIn = -1.0f;
      engine::AdNetwork::LoadInterstitial();
    }
  }
  engine::AdNetwork::Update();
}

void Advertisements::OnApplicationPause(bool paused) { engine::AdNetwork::OnApplicationPause(paused); }
