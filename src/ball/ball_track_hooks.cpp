#include "app/device/device_quality_checker.h"
#include "ball/ball.h"
#include "engine/render/particle_system.h"

void Ball::ShowShockWave() {
  // The lowest tier draws no shock wave.
  if (ShockWave && DeviceQualityChecker::QualityIsNotPour()) ShockWave->Play();
}
