#include "app/device/device_quality_checker.h"
#include "ball/archiving_data.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "ball/particle_manager.h"
#include "ball/snow_mode.h"
#include "engine/render/particle_system.h"
#include "runstate/run_state.h"
#include "track/course_services.h"

void Ball::ShowShockWave() {
  // The lowest tier draws no shock wave.
  if (ShockWave && DeviceQualityChecker::QualityIsNotPour()) ShockWave->Play();
}

// ---- What the tile rules ask of the ball's subsystem (track/course_services.h) -------------------------------

namespace course_services {

BallTileHooks* TheBall() { return RunView::TheBall(); }

engine::Transform* BallTransform(BallTileHooks& ball) {
  auto* real = dynamic_cast<Ball*>(&ball);
  return real ? real->GetTransform() : nullptr;
}

void Detonate(PrefabName burst) { ParticleManager::Detonate(burst); }

float ProgressPercent() { return FinishManager::ProgressPercent; }

void RememberReversedSteering(bool reversed) {
  if (reversed) {
    ArchivingInSituData::AddState(EBallState::reverse);
  } else {
    ArchivingInSituData::RemoveState(EBallState::reverse);
  }
}

void ShowShockWave() {
  if (RunView::TheBall()) RunView::TheBall()->ShowShockWave();
}

int RestoreAnimDistance() { return ArchivingInSituData::restoreAnimDistance; }

void EnterSnowMode(BallTileHooks& ball) {
  auto* real = dynamic_cast<Ball*>(&ball);
  if (SnowMode* snow = real ? SnowMode::Of(real) : nullptr) snow->GetSnowMode();
}

}  // namespace course_services
