#include "run/track_run_services.h"

#include "engine/scene/transform.h"
#include "run/camera_control.h"
#include "run/game_input.h"
#include "track/track_run_services.h"

void InstallTrackRunServices() {
  TrackRunServices& services = TrackRunServices::Current();
  services.shakeCamera = [](float force, bool postEffect) { CameraControl::ShakeCamera(force, postEffect); };
  services.switchCameraState = [](TrackRunServices::CameraState state) {
    CameraControl::SwitchCameraState(static_cast<CameraControl::CameraState>(state));
  };
  services.placeCameraAtFloor = [](float z) {
    CameraControl::SecondFloorPos.z = z;
    if (CameraControl::MainCamera) CameraControl::MainCamera->SetLocalPosition(CameraControl::SecondFloorPos);
  };
  services.cameraGroup = []() -> engine::Transform* { return CameraControl::mainCamGroup; };
  services.isReverse = [] { return GameInput::m_IsReverse; };
  services.setReverse = [](bool reversed) { GameInput::m_IsReverse = reversed; };
  services.setInitiativeChangeX = [](bool on) { GameInput::mInitiativeChangeX = on; };
}
