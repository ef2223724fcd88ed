// The ball's own motion in the modes the trigger tiles switch it into: the raised bridge, the teleport,
// the bounce-back, the basket pull-in, the flight, the second floor and the hidden column change. Each
// step takes the new position (the position plus this frame's velocity; the pull-in takes the position)
// and answers where to place the ball. The trigger tiles themselves live with the track's tile rules.

#include <algorithm>
#include <cmath>

#include "app/device/device_quality_checker.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "engine/math/rotation.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "track/ball_tile_hooks.h"
#include "track/level_designer.h"

namespace {

using S = BallState;

constexpr float kNear = 1e-4f;
constexpr float kRiseSpeed = 4.0f;        // height per second of the bridge and the bounce-back
constexpr float kShrinkSpeed = 16.0f;     // scale per second of the teleport
constexpr float kPullSpeed = 4.0f;        // units per second of the basket pull-in
constexpr float kFlySpinDegrees = 8.0f;   // per frame
constexpr float kClimbSpinDegrees = 7.5f;  // per frame
constexpr float kFlightRiseRows = 4.0f;
constexpr float kFlightCruiseRows = 27.0f;
constexpr float kFlightDescentRows = 6.0f;
constexpr float kClimbRows = 6.0f;
constexpr float kSecondFloorCameraZ = -6.0f;
// A ball at -6.5 puts the camera at -6, which is the second-floor camera height, and a ball at 0
// puts it at 0.
constexpr float kFallCameraRatio = 12.0f / 13.0f;  // the camera's floor z over the ball's z while dropping

bool Approximately(float a, float b) { return std::fabs(a - b) < kNear; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float MoveTowards(float from, float to, float maxStep) {
  // The last step lands on the target instead of passing it: 0.9 toward 1.0 with a step of 0.25
  // gives 1.0, not 1.15.
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}
engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
  const engine::Vector3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Handing back the target itself lets a caller test for arrival by exact comparison. The
  // zero-length test keeps the division below from running on a vector without length.
  if (length <= maxStep || length == 0.0f) return to;
  return from + d / length * maxStep;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void Spin(const FrameAnim::Frame& frame, float degrees) {
  if (engine::Transform* root = frame.GetRoot()) root->Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), degrees);
}

bool BackJumpIsLong() {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  return theme == 47 || theme == 48 || theme == 49 || theme == 52 || theme == 53;
}

}  // namespace

// The height starts from Position.z, so the vertical part of the velocity is left out while x and
// y keep moving. At 4 units per second a frame of 0.02 s changes the height by 0.08. BrideDown
// takes the last branch and reaches the ground in a single step.
engine::Vector3 Ball::UpdateBridge(engine::Vector3 p) {
  if (state == S::BrideUp) {
    p.z = MoveTowards(Position.z, BridgeHeight, kRiseSpeed * engine::Time::DeltaTime());
    if (Approximately(p.z, BridgeHeight)) state = S::BrideRolling;
  } else if (state == S::BrideRolling) {
    p.z = BridgeHeight;
  } else {
    state = S::Rolling;
    p.z = GroundHeight;
  }
  return p;
}

// Runs in three phases: shrink toward shunyi_up, travel hidden, grow back to full scale. The first
// phase counts down the mTempTime it finds, so that must be set along with TeleportingStart; at
// zero the phase would end on its first frame.
engine::Vector3 Ball::UpdateTeleport(engine::Vector3 p) {
  const float dt = engine::Time::DeltaTime();
  engine::Transform* geo = GeoGroup ? GeoGroup->GetTransform() : nullptr;
  if (state == S::TeleportingStart) {
    mTempTime -= dt;
    if (geo) geo->SetLocalScale(MoveTowards(geo->LocalScale(), shunyi_up, kShrinkSpeed * dt));
    if (mTempTime <= 0.0f) {
      state = S::Teleportinging;
      // Loaded for the closing phase, as the hidden phase does not count it down.
      mTempTime = 0.1f;
      // Applied once, on the frame of the change. The hidden phase returns p as it came, so the
      // offset carries over from frame to frame.
      p.z -= HiddenDrop;
    }
  } else if (state == S::Teleportinging) {
    if (geo && geo->LocalScale() != engine::Vector3(1.0f)) geo->SetLocalScale(engine::Vector3(1.0f));
    // mChangeBallYPostion is the last row the exit may be on: with 30, the ball is still hidden on
    // row 30 and comes back on row 31.
    if (mChangeBallYPostion < static_cast<float>(RowNum())) {
      // The exit was missed: the ball comes back into view where it is and the run kills it there.
      state = S::Rolling;
      p.z = GroundHeight;
      BallRunServices::Current().KillBall(DangerType::BackwardQueryLv26shunyiStart, false);
    }
  } else {
    mTempTime -= dt;
    if (geo) geo->SetLocalScale(MoveTowards(geo->LocalScale(), engine::Vector3(1.0f), kShrinkSpeed * dt));
    if (mTempTime <= 0.0f) {
      // Makes the exit point the steering target, so the ball does not slide back toward the x it
      // was heading for before the teleport.
      currentTargetXPos = Position.x;
      mTempTime = 0.1f;
      if (geo) geo->SetLocalScale(engine::Vector3(1.0f));
      state = S::Rolling;
      p.z = GroundHeight;
    }
  }
  return p;
}

engine::Vector3 Ball::UpdateBackJump(engine::Vector3 p, const engine::Vector3& v) {
  // Replaces the forward step already in p with a backward one of the same size.
  p.y = Position.y - v.y;
  p.z = MoveTowards(Position.z, GroundHeight, kRiseSpeed * engine::Time::DeltaTime());
  m_tempBallPos = p;
  mBackTileNumber += v.y;
  // mBackTileNumber adds up the rows travelled backward. At 0.1 rows a frame the short bounce
  // takes about 28 frames and the long one about 80.
  if (mBackTileNumber >= (BackJumpIsLong() ? 8.0f : 2.8f)) {
    mBackTileNumber = 0.0f;
    // UpdateShootBall reads a zero vector as "no target yet", so the working position must not be
    // left behind here.
    m_tempBallPos = engine::Vector3(0.0f);
    state = S::Rolling;
  }
  return p;
}

engine::Vector3 Ball::UpdateShootBall(engine::Vector3 p, const engine::Vector3& v) {
  // Zero means that no basket x has been given, and the ball is held where it is until one is.
  if (Approximately(mChangeBallXPostion, 0.0f)) return Position;
  if (m_tempBallPos == engine::Vector3(0.0f)) {
    // The target is fixed once, half a row ahead at ground height, so it does not move along with
    // the ball on later frames.
    m_tempBallPos = engine::Vector3(mChangeBallXPostion, Position.y + 0.5f, GroundHeight);
  }
  // The ball takes the basket's x at once. The forward velocity is left out; the pull alone
  // carries it along the track.
  const engine::Vector3 from(mChangeBallXPostion, Position.y, Position.z + v.z);
  p = MoveTowards(from, m_tempBallPos, kPullSpeed * engine::Time::DeltaTime());
  if (p.z >= GroundHeight) {
    m_tempBallPos = engine::Vector3(0.0f);
    mChangeBallXPostion = 0.0f;
    // EndJump puts the jump looks away only when this flag is set. The state is still ShootBall at
    // that point, so none of its landing branches run.
    inSuperJump = true;
    EndJump();
    state = S::Rolling;
    // UpdateBallState does not record the depth for ShootBall, so it is recorded here.
    fallDepth = p.z;
  }
  return p;
}

engine::Vector3 Ball::UpdateFlight(engine::Vector3 p, const engine::Vector3& v) {
  const BallRunViewServices& run = BallRunViewServices::Current();
  const BallRunViewServices::FlightPoses poses = run.GetFlightPoses();
  Spin(ballFly, kFlySpinDegrees);
  if (state == S::StartFlyBall) {
    // A distance near zero marks the first frame of the flight, which is why both the rise and the
    // descent clear the counter when they finish.
    if (Approximately(mChangeBallZPostion, 0.0f)) {
      if (DeviceQualityChecker::GetDeviceQuality() == DeviceQualityChecker::Quality::High) {
        run.OpenOrCloseBallFlyTx(false);
      }
      SetActive(BallFlyGroup, true);
      ballFly.Show();
      if (m_ballBase) m_ballBase->OnJumpEnter(currentTile.Get(), true);
    }
    mChangeBallZPostion += v.y;
    // One row into the rise gives 0.25: the camera is a quarter of the way to its flight pose and
    // the ball at a quarter of its flight height.
    const float progress = mChangeBallZPostion / kFlightRiseRows;
    run.BallFlyTxAlpha(progress);
    if (progress >= 1.0f) {
      run.PlaceCamera(poses.cinematicQuaternion, poses.cinematicPosition);
      state = S::FlyBalling;
      mChangeBallZPostion = 0.0f;
      p.z = fly_ball_pos.z + GroundHeight;
    } else {
      run.PlaceCamera(engine::Slerp(poses.normalQuaternion, poses.cinematicQuaternion, progress),
                      poses.cinematicPosition * Clamp01(progress));
      p.z = fly_ball_pos.z * Clamp01(progress) + GroundHeight;
    }
  } else if (state == S::FlyBalling) {
    // Up is toward smaller z. The ball swings between about -2.5 and -2.4, moving a twentieth of
    // its forward step: at 0.2 rows a frame that is 0.01, or some ten frames each way.
    const float bob = std::fabs(v.y / 20.0f);
    if (isFlyRever) {
      p.z = Position.z - bob;
      if (p.z <= -2.5f) isFlyRever = false;
    } else {
      p.z = Position.z + bob;
      if (p.z > -2.4f) isFlyRever = true;
    }
    // mBackTileRow is the row the cruise is counted from: with 100, the descent starts on row 128.
    // Left at 0, it would start as soon as the ball passed row 27.
    if (RowNum() > mBackTileRow + static_cast<int>(kFlightCruiseRows)) {
      state = S::EndFlyBall;
      mBackTileRow = 0;
    }
  } else {
    mChangeBallZPostion += v.y;
    const float progress = mChangeBallZPostion / kFlightDescentRows;
    run.BallFlyTxAlpha(1.0f - progress);
    if (progress >= 1.0f) {
      run.PlaceCamera(poses.normalQuaternion, engine::Vector3(0.0f));
      mChangeBallZPostion = 0.0f;
      run.OpenOrCloseBallFlyTx(true);
      SetActive(BallFlyGroup, false);
      ballFly.Hide();
      state = S::Rolling;
      p.z = GroundHeight;
    } else {
      run.PlaceCamera(engine::Slerp(poses.cinematicQuaternion, poses.normalQuaternion, progress),
                      poses.cinematicPosition * (1.0f - Clamp01(progress)));
      p.z = fly_ball_pos.z * (1.0f - Clamp01(progress)) + GroundHeight;
    }
  }
  return p;
}

engine::Vector3 Ball::UpdateSecondFloor(engine::Vector3 p, const engine::Vector3& v) {
  const BallRunViewServices& run = BallRunViewServices::Current();
  if (state == S::SecondFloorJumping) {
    // Zero progress marks the first frame of the climb. The starting height is kept because the
    // arc below is measured from it.
    if (Approximately(mSecondJumpProcess, 0.0f)) {
      if (m_ballBase) m_ballBase->OnJumpEnter(currentTile.Get(), true);
      inSuperJump = false;
      mSecondJumpVector3 = engine::Vector3(0.0f, 0.0f, Position.z);
    }
    mChangeBallZPostion += v.y;
    const float d = mChangeBallZPostion;
    const float progress = d / kClimbRows;
    mSecondJumpProcess = progress;
    Spin(ballPowerupSuperJump, kClimbSpinDegrees);
    if (progress < 1.0f) {
      run.PlaceCameraAtFloor(progress * SecondHeight);
      const float z0 = mSecondJumpVector3.z;
      const float h = SecondHeight - z0;
      // The climb is fast at first and levels off at the top: z0 at d = 0, three quarters of the
      // height at d = 3, and exactly SecondHeight at d = 6.
      p.z = z0 + h - (h / (kClimbRows * kClimbRows)) * (d - kClimbRows) * (d - kClimbRows);
    } else {
      mChangeBallZPostion = 0.0f;
      state = S::SecondFloorRolling;
      run.PlaceCameraAtFloor(kSecondFloorCameraZ);
      mSecondJumpProcess = 0.0f;
      mSecondJumpVector3 = engine::Vector3(0.0f);
      SetActive(SuperJumpPowerupGroup, false);
      ballPowerupShootBallJump.Hide();
      p.z = SecondHeight;
    }
  } else if (state == S::SecondFloorRolling) {
    p.z = SecondHeight;
  } else {
    // Drops two units for each row rolled forward, so the steepness of the fall does not depend on
    // the ball's speed.
    p.z = Position.z + 2.0f * v.y;
    if (p.z < GroundHeight) {
      run.PlaceCameraAtFloor(p.z * kFallCameraRatio);
    } else {
      state = S::Rolling;
      p.z = GroundHeight;
      run.PlaceCameraAtFloor(0.0f);
    }
  }
  return p;
}

engine::Vector3 Ball::UpdateColumnChange(engine::Vector3 p, const engine::Vector3& v) {
  const BallRunViewServices& run = BallRunViewServices::Current();
  mChangeBallYPostion += v.y;
  const bool toSecondFloor = state == S::ChangeSecondXPos;
  // m_tempBallPos holds the change itself, x in columns and y in rows. From column 1 with x = 2
  // and y = 4, two rows in gives t = 0.5 and an x of 2.5, where the added 0.5 is the middle of the
  // cell.
  if (m_tempBallPos.y >= mChangeBallYPostion) {
    // A change of no length counts as complete, which also avoids dividing by zero.
    const float t = m_tempBallPos.y > 0.0f ? Clamp01(mChangeBallYPostion / m_tempBallPos.y) : 1.0f;
    p.x = mChangeBallXPostion + m_tempBallPos.x * t + 0.5f;
    p.z = -HiddenDrop;
    // The camera moves only if it is not yet at the height of the target floor, so a change that
    // stays on one floor leaves it alone.
    const float cameraZ = run.CameraLocalZ();
    if (!toSecondFloor && !Approximately(cameraZ, 0.0f)) run.PlaceCameraAtFloor((1.0f - t) * kSecondFloorCameraZ);
    if (toSecondFloor && !Approximately(cameraZ, kSecondFloorCameraZ)) run.PlaceCameraAtFloor(t * kSecondFloorCameraZ);
  } else if (!toSecondFloor) {
    // The state is not changed here, so this branch repeats on every frame until something else
    // changes it.
    run.PlaceCameraAtFloor(0.0f);
    BallTileHooks::GameNotDeath = false;
    p.z = GroundHeight;
  } else {
    run.PlaceCameraAtFloor(kSecondFloorCameraZ);
    BallTileHooks::GameNotDeath = false;
  }
  return p;
}
