#pragma once
// The run controller's class-wide run state: the values other subsystems read while a run is set up and played.

#include <optional>

#include "app/device/device_quality_checker.h"

class GameManager {
 public:
  // The run seed: every run initialisation restarts the shared random sequence from it, so a level's
  // generated track is the same on every play.
  static inline int RandomSeed = 35;

  // A development override of the device tier; the tier copies it once, at its first use.
  static inline std::optional<DeviceQualityChecker::Quality> DebugQuality;
  // When true, rewarded videos are barred on the lowest device tier.
  static inline bool DontShowVideosPoorQualityDevice = false;
};
