/*
 * Answers requests from the track, the animations and the tile rigs by forwarding them to the
 * run's static members. Neither object has data of its own: a call reads or writes the state of
 * GameManager, CameraControl, GameInput or RunView at that moment, which is why the methods can be
 * const and still change the run.
 */
#include "run/track_run_services.h"

#include "anim/ball_skin_tier.h"
#include "ball/ball.h"
#include "ball/ball_base.h"
#include "engine/scene/transform.h"
#include "run/ball_skin_tier_side.h"
#include "run/camera_control.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "runstate/run_state.h"
#include "track/track_run_services.h"

namespace {

// The run controller, the run camera and the touch input, as the track and the animations ask for them.
class RunForTrack final : public TrackRunServices {
 public:
  void KillBall(tile_types::DangerType danger, bool isClone) const override { GameManager::KillBall(danger, isClone); }
  void FallToDeath(bool isClone) const override { GameManager::FallToDeath(isClone); }
  void ApplyScoreFor(tile_types::PickupType pickupType, int crownIndex) const override {
    GameManager::ApplyScoreFor(pickupType, crownIndex);
  }
  void SetWorldEnd(int worldEndLength, int worldLength) const override {
    GameManager::SetWorldEnd(worldEndLength, worldLength);
  }
  void ShakeCamera(float force, bool postEffect) const override { CameraControl::ShakeCamera(force, postEffect); }
  void SwitchCameraState(CameraState state) const override {
    // The cast carries the number across, not the name, so the two CameraState enums must give
    // each state the same value.
    CameraControl::SwitchCameraState(static_cast<CameraControl::CameraState>(state));
  }
  void PlaceCameraAtFloor(float z) const override {
    // Only z changes; x and y keep what the shared position holds. The new z is stored even when
    // there is no main camera to move.
    CameraControl::SecondFloorPos.z = z;
    if (CameraControl::MainCamera) CameraControl::MainCamera->SetLocalPosition(CameraControl::SecondFloorPos);
  }
  engine::Transform* CameraGroup() const override { return CameraControl::mainCamGroup; }
  bool IsReverse() const override { return GameInput::m_IsReverse; }
  void SetReverse(bool reversed) const override { GameInput::m_IsReverse = reversed; }
  void SetInitiativeChangeX(bool on) const override { GameInput::mInitiativeChangeX = on; }
};

// The tier the run's ball skin was built for, as the tile rigs ask for it.
class RunBallSkin final : public BallSkinTier {
 public:
  DeviceQualityChecker::Quality Quality() const override {
    const Ball* ball = RunView::TheBall();
    const BallBase* skin = ball ? ball->GetBallBase() : nullptr;
    // Looked up afresh on each call, so the tier follows a change of ball; with no ball or no skin
    // it is Low.
    return skin ? skin->m_quality : DeviceQualityChecker::Quality::Low;
  }
};

}  // namespace

const BallSkinTier& RunSideForBallSkin() {
  // Built on the first call and kept until the program ends, so the reference can be held.
  static const RunBallSkin skin;
  return skin;
}

const TrackRunServices& RunSideForTrack() {
  static const RunForTrack run;
  return run;
}
