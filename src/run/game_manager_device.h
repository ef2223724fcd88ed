#pragma once
// The part of the run controller's class-wide state that the device tier reads. It sits apart from the
// rest of GameManager so that the tier, which nearly everything asks, does not depend on the whole run.

#include <optional>

#include "app/device/device_quality_checker.h"

class GameManagerDevice {
 public:
  // A development override of the device tier; the tier copies it once, at its first use.
  static inline std::optional<DeviceQualityChecker::Quality> DebugQuality;
  // When true, rewarded videos are barred on the lowest device tier.
  static inline bool DontShowVideosPoorQualityDevice = false;
};
