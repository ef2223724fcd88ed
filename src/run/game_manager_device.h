#pragma once
// The part of the run controller's class-wide state that the device tier reads: the tier's development
// override and the lowest tier's video bar, under the run controller's names. The values live with the
// tier itself, which nearly everything asks, so that it does not depend on the run.

#include <optional>

#include "app/device/device_quality_checker.h"

class GameManagerDevice {
 public:
  // A development override of the device tier; the tier copies it once, at its first use.
  static inline std::optional<DeviceQualityChecker::Quality>& DebugQuality = DeviceQualityChecker::DebugQuality;
  // When true, rewarded videos are barred on the lowest device tier.
  static inline bool& DontShowVideosPoorQualityDevice = DeviceQualityChecker::DontShowVideosPoorQualityDevice;
};
