#pragma once
// What the tile rigs ask of the run's ball: the quality tier its skin was built for, which decides whether
// a tile's high-tier particles stay on. The run installs its side (run/ball_skin_tier_side.h); until then,
// and in a test that installs nothing, the answer is Low (no ball), which keeps those particles off.

#include "app/core/seam.h"
#include "app/device/device_quality_checker.h"

class BallSkinTier : public Seam<BallSkinTier> {
 public:
  virtual ~BallSkinTier() = default;
  virtual DeviceQualityChecker::Quality Quality() const { return DeviceQualityChecker::Quality::Low; }
};
