#pragma once
// The device's quality tier, decided once and asked by everything that scales its effects to the device
// (ball, materials, post-effects, pools, tile animations, frame rate, ad policy).
//
// The decision, at each query:
//   1. a tier decided earlier is answered while the player has no stored choice;
//   2. otherwise a development override (DebugQuality, copied at first use) is cached and
//      answered;
//   3. otherwise the player's stored choice is answered, read afresh each time (never cached);
//   4. otherwise High is cached when the device has more than androidHighQualityMemoryMinimum megabytes,
//      else Pour. Low is never detected: it comes only from the player's choice or the override.
// A stored value that is no tier is logged and counts as no choice.

#include <optional>

class DeviceQualityChecker {
 public:
  enum class Quality : int { Pour = 0, Low = 1, High = 2 };

  static constexpr bool debugsEnabled = false;
  static constexpr bool debugQualityCheck = false;
  static constexpr float padScreenWidthMinimum = 3.0f;  // inches: a shorter screen side above this is a tablet
  // Megabytes of system memory above which a device is High; the remote settings may change it.
  static inline int androidHighQualityMemoryMinimum = 1024;
  // A development override of the tier; the tier copies it once, at its first use. The run controller
  // names it DeviceQualityChecker::DebugQuality.
  static inline std::optional<Quality> DebugQuality;
  // When true, rewarded videos are barred on the lowest tier (DeviceQualityChecker::DontShowVideosPoorQualityDevice).
  static inline bool DontShowVideosPoorQualityDevice = false;

  static Quality GetDeviceQuality();
  static int GetDeviceQualityAsInt() { return static_cast<int>(GetDeviceQuality()); }

  static bool QualityIsPour() { return GetDeviceQuality() == Quality::Pour; }
  static bool QualityIsLow() { return GetDeviceQuality() == Quality::Low; }
  static bool QualityIsHigh() { return GetDeviceQuality() == Quality::High; }
  static bool QualityIsNotPour() { return !QualityIsPour(); }
  static bool QualityIsNotLow() { return !QualityIsLow(); }
  static bool QualityIsNotHigh() { return !QualityIsHigh(); }

  // False only when rewarded videos are barred on the lowest tier (DontShowVideosPoorQualityDevice) and this
  // device is on it.
  static bool CanShowVideoAdsOnDevice();

  // The screen's shorter side in inches; -1 and false when the screen's density is unknown.
  static bool CanGetPhysicalScreenWidth(float& physicalWidth);
  // The same, with the shorter side in pixels as well.
  static bool CanGetPhysicalScreenWidth(float& physicalWidth, float& pixelWidth);

  // The tablet answer, decided at the first call and kept: a shorter screen side above
  // padScreenWidthMinimum inches when alsoCheckScreenSize and the density is known, otherwise false.
  static bool IsPad(bool alsoCheckScreenSize = true);

  static void TryDebugAndroidDeviceStats() {}

  // The tier of an integer, nothing for a number outside the enumeration.
  static std::optional<Quality> QualityFromInt(int value);

  // Forgets the decided tier, the tablet answer and the copied override (a fresh start; tests).
  static void ResetCache();

 private:
  static void CopyOverrideOnce();

  static inline bool s_overrideCopied = false;
  static inline std::optional<Quality> debugQuality;
  static inline std::optional<Quality> quality;
  static inline std::optional<bool> isPad;
};
