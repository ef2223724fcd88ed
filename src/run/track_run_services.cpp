#include "run/track_run_services.h"

#include "engine/scene/transform.h"
#include "run/camera_control.h"
#include "run/game_input.h"
#include "run/game_manager.h"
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
    CameraControl::SwitchCameraState(static_cast<CameraControl::CameraState>(state));
  }
  void PlaceCameraAtFloor(float z) const override {
    CameraControl::SecondFloorPos.z = z;
    if (CameraControl::MainCamera) CameraControl::MainCamera->SetLocalPosition(CameraControl::SecondFloorPos);
  }
  engine::Transform* CameraGroup() const override { return CameraControl::mainCamGroup; }
  bool IsReverse() const override { return GameInput::m_IsReverse; }
  void SetReverse(bool reversed) const override { GameInput::m_IsReverse = reversed; }
  void SetInitiativeChangeX(bool on) const override { GameInput::mInitiativeChangeX = on; }
};

}  // namespace

const TrackRunServices& RunSideForTrack() {
  static const RunForTrack run;
  return run;
}
