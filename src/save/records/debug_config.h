#pragma once
// DebugConfig: the developer switches. IsRelease decides whether the debug panel can be reached and whether
// the record override (DebugDeath100) applies; it is true from start-up, so in the shipped game the panel
// stays hidden and every switch keeps its default (off). Two switches persist as integer entries of the
// preference store (kDisableNeituiKey, kDisableAdNetworkKey); the others live in memory.

#include <string>
#include <string_view>

class DebugConfig {
 public:
  static inline bool IsRelease = true;
  static constexpr const char* kDisableNeituiKey = "debug_disable_neitui";
  static constexpr const char* kDisableAdNetworkKey = "debug_disable_ad_network";

  static bool DebugLog() { return debugLog; }
  // Also switches the logging gate.
  static void DebugLog(bool on);
  static bool NotDeath() { return notDeath; }
  // Also sets the run controller's no-death flag.
  static void NotDeath(bool on);
  static bool LevelUnlock() { return levelUnlock; }
  static void LevelUnlock(bool on) { levelUnlock = on; }
  static bool DebugDeath100() { return debugDeath100; }
  static void DebugDeath100(bool on) { debugDeath100 = on; }
  static bool DisableInterstitial() { return disableInterstitial; }
  static void DisableInterstitial(bool on) { disableInterstitial = on; }
  static bool DisableNeitui();
  static void DisableNeitui(bool on);
  static bool DisableAdNetwork();
  static void DisableAdNetwork(bool on);
  static inline bool RoleDebug = false;

  // Whether runs record the debug result (100 %, 100 diamonds, 3 crowns): only off the release switch.
  static bool RecordsDebugDeath100() { return !IsRelease && debugDeath100; }

  // Grants `num` of prop `key` through the native bridge ("-1|key|num"); nothing when either is empty.
  static void ApplyProps(std::string_view key, std::string_view num);

 private:
  static inline bool debugLog = false;
  static inline bool notDeath = false;
  static inline bool levelUnlock = false;
  static inline bool debugDeath100 = false;
  static inline bool disableInterstitial = false;
};

// The debug panel, built from the UI template kTemplatePath by the home screen's debug button while
// IsRelease is false. The template binds its toggles and inputs to the fields below; the two buttons call
// OnClose and OnApply.
class DebugView {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/DebugConfig";
  static constexpr float kDefaultTimeScale = 1.25f;  // the speed an empty speed field applies

  // Toggles, shown from the switches when the panel starts.
  bool DebugLog = false;
  bool NotDeath = false;
  bool LevelUnlock = false;
  bool DebugDeath100 = false;
  bool DisableInterstitial = false;
  bool DisableNeitui = false;
  bool DisableAdNetwork = false;
  bool AddProp = false;
  bool ChangeRole = false;
  // Text inputs: integers (prop id, count) and a decimal number (the time scale); empty at the start.
  std::string ID;
  std::string Num;
  std::string DebugSpeed;

  // The panel's set-up: every toggle shows its switch and the inputs are empty.
  void Start();
  // Stores the toggles into the switches, grants props, and sets the time scale.
  void OnApply();
  // Forgets the panel and releases its template.
  void OnClose();
  bool IsOpen() const { return m_open; }

 private:
  bool m_open = false;
};
