/*
 * Answers the tile rules' questions about the ball by passing them to the run's current ball, its
 * snow mode, the bursts, the progress and the states kept for a revive. The adapter holds no data
 * and looks the ball up on each call, so it follows a change of ball by itself.
 */
#include "ball/ball_sides.h"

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

namespace {

class BallForCourse final : public CourseServices {
 public:
  BallTileHooks* TheBall() const override { return RunView::TheBall(); }
  engine::Transform* BallTransform(BallTileHooks& ball) const override {
    // The rules hold the ball by its hooks interface. Hooks that are not a Ball give null here, so
    // a caller must be ready for no transform.
    auto* real = dynamic_cast<Ball*>(&ball);
    return real ? real->GetTransform() : nullptr;
  }
  void EnterSnowMode(BallTileHooks& ball) const override {
    auto* real = dynamic_cast<Ball*>(&ball);
    if (SnowMode* snow = real ? SnowMode::Of(real) : nullptr) snow->GetSnowMode();
  }
  void ShowShockWave() const override {
    if (RunView::TheBall()) RunView::TheBall()->ShowShockWave();
  }
  void Detonate(PrefabName burst) const override { ParticleManager::Detonate(burst); }

  float ProgressPercent() const override { return FinishManager::ProgressPercent; }
  void RememberReversedSteering(bool reversed) const override {
    if (reversed) {
      ArchivingInSituData::AddState(EBallState::reverse);
    } else {
      ArchivingInSituData::RemoveState(EBallState::reverse);
    }
  }
  int RestoreAnimDistance() const override { return ArchivingInSituData::restoreAnimDistance; }
};

}  // namespace

const CourseServices& BallSideForCourse() {
  // Built on the first call, so the order in which the files' statics are built does not matter.
  static const BallForCourse ball;
  return ball;
}
