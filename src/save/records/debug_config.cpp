/*
 * Carries out the switches that need more than a field assignment and moves values between them
 * and the debug panel. Start copies the switches into the panel's toggles, and OnApply copies the
 * toggles back, then grants props and sets the time scale. Edits made in between reach the
 * switches only through OnApply; OnClose drops them.
 */
#include "save/records/debug_config.h"

#include <cmath>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/time.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"
#include "save/type_utils.h"

void DebugConfig::DebugLog(bool on) {
  debugLog = on;
  Debuger::EnableLog = on;
}

// The change is announced on each call, even when the value stays the same.
void DebugConfig::NotDeath(bool on) {
  notDeath = on;
  record_events::Announce(RecordEvent::NotDeathChanged, on);
}

// Both persistent switches use the store directly instead of the gate, so they keep their values
// while m_Is_Enable is off.
bool DebugConfig::DisableNeitui() { return engine::Prefs().GetInt(kDisableNeituiKey, 0) != 0; }
void DebugConfig::DisableNeitui(bool on) {
  engine::Prefs().SetInt(kDisableNeituiKey, on ? 1 : 0);
  PlayerPrefences::Save();
}

bool DebugConfig::DisableAdNetwork() { return engine::Prefs().GetInt(kDisableAdNetworkKey, 0) != 0; }
void DebugConfig::DisableAdNetwork(bool on) {
  engine::Prefs().SetInt(kDisableAdNetworkKey, on ? 1 : 0);
  PlayerPrefences::Save();
}

void DebugConfig::ApplyProps(std::string_view key, std::string_view num) {
  if (key.empty() || num.empty()) return;
  RecordDeviceServices::Current().SendPrize("-1|" + std::string(key) + "|" + std::string(num));
}

void DebugView::Start() {
  DebugLog = DebugConfig::DebugLog();
  NotDeath = DebugConfig::NotDeath();
  LevelUnlock = DebugConfig::LevelUnlock();
  DebugDeath100 = DebugConfig::DebugDeath100();
  DisableInterstitial = DebugConfig::DisableInterstitial();
  DisableNeitui = DebugConfig::DisableNeitui();
  DisableAdNetwork = DebugConfig::DisableAdNetwork();
  // Adding props is an action with no switch behind it, so the toggle starts off.
  AddProp = false;
  ChangeRole = DebugConfig::RoleDebug;
  ID.clear();
  Num.clear();
  DebugSpeed.clear();
  m_open = true;
}

void DebugView::OnApply() {
  DebugConfig::DebugLog(DebugLog);
  DebugConfig::NotDeath(NotDeath);
  DebugConfig::LevelUnlock(LevelUnlock);
  DebugConfig::DebugDeath100(DebugDeath100);
  DebugConfig::DisableInterstitial(DisableInterstitial);
  DebugConfig::DisableNeitui(DisableNeitui);
  DebugConfig::DisableAdNetwork(DisableAdNetwork);
  DebugConfig::RoleDebug = ChangeRole;
  if (AddProp) {
    // The batch lasts until this block closes, covering the grants for all rows. AddProp is not
    // cleared afterwards, so applying again grants another 1000 of each.
    const PlayerPrefences::Batch together;
    for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetAllElements()) {
      PropUtil::addProp(row->id, 1000);
    }
  }
  DebugConfig::ApplyProps(ID, Num);
  // Each apply sets the time scale: "2" gives 2, "0" is accepted, and an empty field returns it to
  // 1.25. Text that does not parse, a negative number or an infinity also gives 1.25, with a log
  // line.
  float scale = kDefaultTimeScale;
  if (!DebugSpeed.empty()) {
    const std::optional<float> parsed = TypeUtils::TryConvert<std::string, float>(DebugSpeed);
    if (parsed && std::isfinite(*parsed) && *parsed >= 0.0f) {
      scale = *parsed;
    } else {
      Debuger::LogFormat("DebugView: the speed \"{0}\" is not a number; using {1:f}", DebugSpeed, scale);
    }
  }
  engine::Time::SetTimeScale(scale);
}

void DebugView::OnClose() {
  m_open = false;
  RecordDeviceServices::Current().UnloadResource(kTemplatePath);
}
