/*
 * Lets the ball act on the run through two interfaces: one reaches the run controller's deaths,
 * flags, clock and score, the other the camera, input, flight overlay and HUD. The adapters hold
 * no state of their own; their const methods read and change statics of the run's classes, so the
 * effects are seen by whatever else uses those. The two functions at the end hand out one instance
 * of each adapter.
 */
#include "run/ball_run_services.h"

#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "run/camera_control.h"
#include "run/game_display.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "run/music_player.h"

namespace {

// The run controller's death, fall and world-end handling, its clock and flags, and the course events'
// score and finish, as the ball asks for them.
class RunForBall final : public BallRunServices {
 public:
  void KillBall(DangerType danger, bool isClone) const override { GameManager::KillBall(danger, isClone); }
  void FallToDeath(bool isClone) const override { GameManager::FallToDeath(isClone); }
  void OnWorldEnd() const override { GameManager::OnWorldEnd(); }
  void SetCloneCurrentTile(Tile* tile) const override { GameManager::cloneCurrentTile = tile; }

  float InGameSmoothDeltaTime() const override { return GameManager::SmoothedFrameTime(); }
  bool GameOver() const override { return GameManager::GameOver; }
  bool PortalStart() const override { return GameManager::PortalStart; }
  bool GameStarted() const override { return RunView::GameStarted(); }
  bool IsClimbing() const override { return RunLevelServices::Current().IsClimbing(); }
  float MusicTime() const override { return MusicPlayer::GetCurrentTime(); }

  void HandleProp(const std::string& name, PropState state) const override { GameManager::HandleProp(name, state); }
  void SetGUIShowText(int selector) const override { GameManager::sGUIShowText = selector; }
  void ApplyScoreForBig() const override { GameManager::ApplyScoreFor(GameManager::PickupType::Big, 0); }
  void StartEndingWorld() const override { GameManager::StartEndingWorld(); }
  int GemsThisGame() const override { return GameManager::GemsThisGame; }
  int CrownsThisGame() const override { return GameManager::CrownsThisGame; }
};

// The run camera, the touch input, the flight overlay and the HUD, as the ball asks for them.
class RunViewForBall final : public BallRunViewServices {
 public:
  void ShakeCamera(float force, bool postEffect) const override { CameraControl::ShakeCamera(force, postEffect); }
  void StartCentering() const override { CameraControl::StartCentering(); }
  // The cast goes by number, so the ball's CameraState and CameraControl's must give the same
  // states the same values. A state inserted in only one of them would still compile and select a
  // different one.
  void SwitchCameraState(CameraState state) const override {
    CameraControl::SwitchCameraState(static_cast<CameraControl::CameraState>(state));
  }
  FlightPoses GetFlightPoses() const override {
    // The order has to match the fields of FlightPoses: the first two are both rotations, so
    // swapping them would still compile.
    return FlightPoses{CameraControl::normalQuaternion, CameraControl::cinematicQuaternion,
                       CameraControl::cinematicPosition};
  }
  // Rotation and position are relative to the camera's parent. Without a camera the call does
  // nothing.
  void PlaceCamera(const engine::Quaternion& rotation, const engine::Vector3& position) const override {
    if (engine::Transform* cam = CameraControl::MainCamera) {
      cam->SetLocalRotation(rotation);
      cam->SetLocalPosition(position);
    }
  }
  void PlaceCameraAtFloor(float z) const override {
    // Stored even when there is no camera to move. The camera keeps its own x and y: (1, 2, -6)
    // with z = -9 becomes (1, 2, -9).
    CameraControl::SecondFloorPos.z = z;
    if (engine::Transform* cam = CameraControl::MainCamera) {
      const engine::Vector3 p = cam->LocalPosition();
      cam->SetLocalPosition(engine::Vector3(p.x, p.y, z));
    }
  }
  // Without a camera the answer is 0, which a caller cannot tell from a camera standing at z = 0.
  float CameraLocalZ() const override {
    return CameraControl::MainCamera ? CameraControl::MainCamera->LocalPosition().z : 0.0f;
  }

  void SetReverse(bool on) const override { GameInput::m_IsReverse = on; }
  bool IsReverse() const override { return GameInput::m_IsReverse; }
  void SetInitiativeChangeX(bool on) const override { GameInput::mInitiativeChangeX = on; }

  void OpenOrCloseBallFlyTx(bool closing) const override { GameDisplay::OpenOrCloseBallFlyTx(closing); }
  void BallFlyTxAlpha(float alpha) const override { GameDisplay::BallFlyTxAlpha(alpha); }
  void DisplayProgress(int percentage, float percent) const override { GameHud::DisplayProgress(percentage, percent); }
  void ResetFlyingIcons() const override {
    for (int i = 0; i < 3; ++i) {
      // Using find adds no entry for a missing key, as operator[] would; the Get below covers an
      // icon that no longer exists.
      auto it = GameHud::MoveIcons.find(i);
      if (it != GameHud::MoveIcons.end()) {
        if (engine::GameObject* icon = it->second.Get()) icon->SetActive(false);
      }
    }
  }
  // The ball is looked up at each call, so a replaced ball is picked up and a missing one makes
  // this do nothing.
  void ShowInvincible(float time) const override {
    if (Ball* b = RunView::TheBall()) b->ShowInvincibleBreathe(time);
  }
  void HideInvincible() const override {
    if (Ball* b = RunView::TheBall()) b->ShowInvincibleEffect(false);
  }
};

}  // namespace

// The instance is built on the first call and lasts until the program ends, so a caller may keep
// the reference.
const BallRunServices& RunSideForBall() {
  static const RunForBall run;
  return run;
}

const BallRunViewServices& RunViewSideForBall() {
  static const RunViewForBall view;
  return view;
}
