// The ball's motion: the per-frame step, the speed multiplier, steering toward the touched x, jumps with
// their lengths and arcs, chained jumps, landing, the fall decision with its near-miss rescue, the
// reactions of the tiles rolled on, and the position handed to the tile animations.

#include <algorithm>
#include <cmath>

#include "anim/tile_animator.h"
#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "ball/course_effects.h"
#include "ball/prop_manager.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "runstate/run_state.h"
#include "save/records/props_shield.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_val.h"

namespace {

using S = BallState;
using J = BallJumpState;

constexpr float kNear = 1e-4f;
constexpr float kPowerupSpinDegrees = 7.5f;  // per frame, about the track's vertical
constexpr float kRescueDepth = 0.35f;        // a ball this near its cell's centre is too deep in the gap

bool Approximately(float a, float b) { return std::fabs(a - b) < kNear; }

// The length in rows and arc height of each jump kind (a chain's lengths come from the run's table).
struct JumpKindRow {
  J kind;
  float length;
  float height;
};
constexpr JumpKindRow kJumpKinds[] = {
    {J::Normal, 4.0f, 2.0f},        {J::SmartJump, 2.0f, 1.5f},     {J::TripleJump, 4.0f, 2.0f},
    {J::SuperJump, 8.0f, 2.0f},     {J::SuperJumperFictitious, 6.0f, 2.0f}, {J::ShootBasketball, 8.0f, 2.5f},
    {J::BackJump, 4.0f, 2.0f},      {J::Jump10Tile, 10.0f, 2.0f},   {J::Clown6Tile, 6.0f, 2.5f},
    {J::FLY, 36.0f, 2.0f},
};
const JumpKindRow& KindRow(J kind) {
  // A kind without a row gets the first one, so Normal has to stay at the top of the table.
  for (const JumpKindRow& row : kJumpKinds) {
    if (row.kind == kind) return row;
  }
  return kJumpKinds[0];
}

// The jump kind a tile's code gives (codes without a kind of their own give Normal or a chain's jump).
struct JumpCodeRow {
  TileVal code;
  J kind;
};
constexpr JumpCodeRow kJumpCodes[] = {
    {TileVal::EnemySuperJumper, J::SuperJump},
    {TileVal::EnemyLv37Pan, J::SuperJump},
    {TileVal::EnemySuperJumperFictitious, J::SuperJumperFictitious},
    {TileVal::BeanLv28BouncePlate, J::ShootBasketball},
    {TileVal::BeanLv44ShootBall, J::ShootBasketball},
    {TileVal::BeanJump10Tile, J::Jump10Tile},
    {TileVal::BeanLv34Jump1Tile, J::SmartJump},
    {TileVal::BeanLv42ClownDown, J::Clown6Tile},
    {TileVal::BeanLv48Fly, J::FLY},
};
// The jump tiles that also play the super-jump sound.
constexpr TileVal kSuperJumpSoundCodes[] = {TileVal::EnemyLv37Pan, TileVal::BeanLv28BouncePlate,
                                            TileVal::BeanLv44ShootBall};
// The clown's tile plays no jump sound of its own.
constexpr int kClownCode = static_cast<int>(TileVal::BeanLv42ClownDown);

bool InAir(S s) {
  // SecondFloorJumping, EndingJumping, BackJump and ShootBall do not count as in the air here. The
  // fall checks test SecondFloorJumping separately, so adding it here would also change what
  // TryPickupScore reports to the tile.
  return s == S::Jumping || s == S::StartFlyBall || s == S::FlyBalling || s == S::EndFlyBall ||
         s == S::SecondJumping;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void Spin(const FrameAnim::Frame& frame, float degrees) {
  if (engine::Transform* root = frame.GetRoot()) root->Rotate(engine::Vector3(0.0f, 0.0f, 1.0f), degrees);
}

engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
  const engine::Vector3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= maxStep || length == 0.0f) return to;
  return from + d / length * maxStep;
}

Tile* BoardTile(int row, int column) {
  SmartBoard* board = RunView::Board();
  if (!board || !board->IsValid(row, column)) return nullptr;
  return board->Get(row, column);
}

bool ThemeIn(std::initializer_list<int> themes) {
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  return std::find(themes.begin(), themes.end(), theme) != themes.end();
}

}  // namespace

float Ball::JumpLength() const {
  // A chain takes its length from the run's table by position in the chain, so the 4 rows listed
  // for TripleJump in kJumpKinds are not used here; its arc height still is.
  if (mJumpState == J::TripleJump) {
    const auto& table = RunView::SuccessiveJumpDistance();
    const int i = std::clamp(successiveJumpIndex, 0, static_cast<int>(table.size()) - 1);
    return static_cast<float>(table[static_cast<size_t>(i)]);
  }
  return KindRow(mJumpState).length;
}

float Ball::JumpArcHeight() const { return KindRow(mJumpState).height; }

// ---- The per-frame step ----

void Ball::UpdateBall() {
  // The order matters: steering sets the velocity, the coefficient scales this frame's step, and
  // the state then decides where that step leads.
  const BallRunServices& run = BallRunServices::Current();
  if (run.GameOver()) {
    // z grows downward, so after the game is over the ball goes on falling until it is more than
    // 24 deep. A depth of 24.3 is raised to 30, and later frames then stop at the first test.
    if (fallDepth > 25.0f) return;
    if (fallDepth > 24.0f) {
      fallDepth = 30.0f;
      return;
    }
  } else {
    // Cleared during play, so a depth left from an earlier fall cannot stop the ball in the next
    // run.
    fallDepth = 0.0f;
  }
  UpdateVelocity();

  const float x = Position.x;
  // Sideways speed shrinks with the distance left, so the ball would creep toward its target
  // without quite arriving; the margin ends the move.
  if (currentHorizMove == HorizMoveDir::MoveRight && x > currentTargetXPos - StopMargin) {
    StopMovingLeftRight();
  } else if (currentHorizMove == HorizMoveDir::MoveLeft && x < currentTargetXPos + StopMargin) {
    StopMovingLeftRight();
  } else if (currentHorizMove != HorizMoveDir::Straight) {
    CalculateDestinationDistanceFactor();
  }

  if (m_isDead) UpdateDeath();
  if (isJumperAnimtorStart) JumerAnimtorUpdate();

  engine::Vector3 v = MoveVector * run.InGameSmoothDeltaTime();
  v = ChangeBallSpeed(v);
  // Gets the position the ball is heading for, before the state step has had a chance to change
  // it.
  updateGift(Position + v);

  if (state == S::Waiting || state == S::SecondFloorWaiting) {
    // A waiting ball can still be steered: x moves while y and z stay. This path bypasses
    // UpdateBallState, so it makes the look, rotation and tile animation calls itself.
    const engine::Vector3 p(Position.x + v.x, Position.y, Position.z);
    if (m_ballBase) m_ballBase->OnRollingWating();
    SetPositionTo(p);
    if (m_ballBase) {
      m_ballBase->OnRollingUpdate(Position, state, currentTile.Get());
      m_ballBase->OnBallRotationUpdate(Position, engine::Vector3(v.x, 0.0f, 0.0f));
    }
    m_SnowMode.Update(state);
    AnimateWorldMethon(p);
  } else {
    UpdateBallState(Position, v);
  }

  // The collapsing force lasts 11 rows; a row skipped by a fast ball still ends it.
  const int row = RowNum();
  // -1 means that no end row is set. Enabled on row 40, the force ends on the first frame at row
  // 51 or beyond. Both fields are cleared together, since a flag left on would start another count
  // on the next frame.
  if (breakEnable && breakNum == -1) {
    breakNum = row + 11;
  } else if (breakNum != -1 && row >= breakNum) {
    breakNum = -1;
    breakEnable = false;
    if (RunView::TheBall()) RunView::TheBall()->HideCollapsingForce();
  }
}

// Scales the whole step, sideways and vertical parts included, while the coefficient differs from
// 1. The end row is fixed on the first such frame: a coefficient of 1.5 on row 100 lasts until row
// 140, or row 120 in themes 62 and 63.
engine::Vector3 Ball::ChangeBallSpeed(engine::Vector3 normalSpeed) {
  if (Approximately(mBallSpeedcoefficient, 1.0f)) return normalSpeed;
  const int row = RowNum();
  // A coefficient changed while an end row is set keeps that row; the count starts afresh only
  // from -1.
  if (coefficientNum == -1) {
    if (mBallSpeedcoefficient > 1.0f) {
      coefficientNum = row + (ThemeIn({62, 63}) ? 20 : 40);
    } else {
      coefficientNum = row + (ThemeIn({47, 48, 49}) ? 10 : 20);
    }
  }
  normalSpeed *= mBallSpeedcoefficient;
  // The frame that reaches the end row is still scaled, and the next one runs at normal speed.
  // After a game over the coefficient is kept.
  if (row >= coefficientNum && !BallRunServices::Current().GameOver()) {
    coefficientNum = -1;
    mBallSpeedcoefficient = 1.0f;
  }
  return normalSpeed;
}

// ---- Steering ----

void Ball::SetTargetHorizontalWorldXPos(float worldPosXTarget) {
  currentTargetXPos = worldPosXTarget;
  if (worldPosXTarget > Position.x) {
    currentHorizMove = HorizMoveDir::MoveRight;
  } else if (worldPosXTarget < Position.x) {
    currentHorizMove = HorizMoveDir::MoveLeft;
  } else {
    StopMovingLeftRight();
    return;
  }
  // Has to follow the choice of direction, because the sign of the speed is taken from
  // currentHorizMove and not from the target.
  CalculateDestinationDistanceFactor();
}

void Ball::StopMovingLeftRight() {
  currentHorizMove = HorizMoveDir::Straight;
  MoveVector.x = 0.0f;
}

// Sets the direction but no target, so the speed still comes from the distance to
// currentTargetXPos. If that target is not to the left, the next UpdateBall stops the move.
// SetMovingRight mirrors this.
void Ball::SetMovingLeft() {
  currentHorizMove = HorizMoveDir::MoveLeft;
  CalculateDestinationDistanceFactor();
}

void Ball::SetMovingRight() {
  currentHorizMove = HorizMoveDir::MoveRight;
  CalculateDestinationDistanceFactor();
}

void Ball::CalculateDestinationDistanceFactor() {
  // The distance has no sign, and the direction supplies it. Half the distance gives half the
  // speed, which makes the ball ease into its target.
  const float d = std::fabs(currentTargetXPos - Position.x);
  switch (currentHorizMove) {
    case HorizMoveDir::MoveLeft:
      MoveVector.x = -d * slideSpeed;
      break;
    case HorizMoveDir::MoveRight:
      MoveVector.x = d * slideSpeed;
      break;
    case HorizMoveDir::Straight:
      MoveVector.x = 0.0f;
      break;
  }
}

// ---- Jumps ----

void Ball::ApplyJumpLook(int tileCode, bool fromTile) {
  // Depends on mJumpState, so Jump has to settle the kind before calling this. The inSuperJump and
  // inSuccessiveJump flags set here tell EndJump what to put away.
  const bool plainLook = mJumpState == J::Normal || mJumpState == J::BackJump;
  const bool wings = mJumpState == J::SuperJump || mJumpState == J::SuperJumperFictitious ||
                     mJumpState == J::Jump10Tile || mJumpState == J::Clown6Tile || mJumpState == J::FLY;
  if (wings) {
    SetActive(SuperJumpPowerupGroup, true);
    ballPowerupSuperJump.Show();
    ballPowerupShootBallJump.Hide();
    inSuperJump = true;
  } else if (mJumpState == J::ShootBasketball) {
    SetActive(SuperJumpPowerupGroup, false);
    ballPowerupShootBallJump.Show();
    inSuperJump = true;
  } else if (mJumpState == J::SmartJump) {
    SetActive(SuperJumpPowerupGroup, false);
  } else if (mJumpState == J::TripleJump) {
    if (ballSuccessiveJump.IsHidden) ballSuccessiveJump.Show();
    isJumperAnimtorStart = true;
    // Sends the stretch animation back to its start, so each jump of a chain plays it from full
    // scale.
    jumper_state = JumperAnimtorState::NULL_;
    inSuccessiveJump = true;
    PlaySound(SuccessiveJumperSound);
  } else if (plainLook) {
    ballPowerupShootBallJump.Hide();
    SetActive(SuperJumpPowerupGroup, false);
  }
  if (fromTile) {
    for (TileVal code : kSuperJumpSoundCodes) {
      if (static_cast<int>(code) == tileCode) PlaySound(SuperJumpSound);
    }
  }
}

void Ball::Jump(Tile* tile, bool forceJump, bool /*smartJump*/) {
  // A ball falling from the second floor or changing columns out of sight ignores jump tiles.
  if (state == S::SecondFloorFallDown || state == S::ChangeXPos || state == S::ChangeSecondXPos) return;
  // The check also marks the tile as activated, so a tile launches the ball once. A forced jump
  // skips both the check and the marking. Without a tile the check passes.
  if (!forceJump && AlreadyActivated(tile)) return;
  if (tile && tile->TypeVal != kClownCode) tile->PlayNewSound(AudioName::Jump);
  if (tile && tile->IsDangerous) {
    BallRunServices::Current().KillBall(DangerType::Danger, false);
    const PropManager& props = Singleton<PropManager>::GetSingleton();
    const bool shielded = PropsShield::IsUseingShield() || props.IsUsing("PropPassiveShield") ||
                          props.IsUsing("PropSnowManShield");
    // The kill is requested either way; only a ball with one of these shields goes on to jump.
    if (!shielded) return;
  }
  if (tile) {
    J kind = (tile->IsSuccessiveJump || inSuccessiveJump) ? J::TripleJump : J::Normal;
    // Read after the chain test, so a tile code listed in the table wins over TripleJump.
    for (const JumpCodeRow& row : kJumpCodes) {
      if (static_cast<int>(row.code) == tile->TypeVal) kind = row.kind;
    }
    mJumpState = kind;
    // Must come before ApplyJumpLook, which sets inSuccessiveJump; the tile that starts a chain
    // would otherwise miss its own Jump call.
    if (tile->IsJump && !inSuccessiveJump) tile->Jump();
  }
  // Without a tile, the jump keeps the kind that mJumpState already had.
  ApplyJumpLook(tile ? tile->TypeVal : 0, tile != nullptr);
  const float length = JumpLength();
  jumpStartPos = Position.y;
  // Taking off the fraction makes the landing independent of where on the tile the ball took off.
  // From 10.6, a Normal jump ends at 10.6 - 0.6 + 4 + 0.25 = 14.25, a quarter of the way into row
  // 14.
  jumpEndPos = jumpStartPos - std::fmod(Position.y, 1.0f) + length + 0.25f;
  jumpMidPos = (jumpStartPos + jumpEndPos) * 0.5f;
  state = tile && tile->IsSecondFloor ? S::SecondJumping : S::Jumping;
  // Called after ApplyJumpLook, so that inSuperJump already describes this jump.
  if (m_ballBase) m_ballBase->OnJumpEnter(tile, inSuperJump);
  m_SnowMode.jump(mJumpState);
}

float Ball::GetJumpParabola() const {
  const float h = JumpArcHeight();
  const float l = jumpEndPos - jumpStartPos;
  if (l <= 0.0f) return 0.0f;
  const float d = Position.y - jumpStartPos - l * 0.5f;
  // Zero at both ends and h in the middle. For a jump from 10.25 to 14.25 with h = 2, a ball at
  // 11.25 has d = -1 and a height of 2 - 0.5 = 1.5.
  return h - (4.0f * h / (l * l)) * d * d;
}

float Ball::CalculateJumpHeight() {
  // Asking for the height also ends the jump. Position is still the one from before this frame's
  // step, and EndJump may start the next jump from it; the height for this frame is then 0.
  if (Position.y > jumpEndPos) {
    EndJump();
    return 0.0f;
  }
  if (inSuperJump) {
    Spin(ballPowerupSuperJump, kPowerupSpinDegrees);
    Spin(ballPowerupShootBallJump, kPowerupSpinDegrees);
  }
  if (inSuccessiveJump) Spin(ballSuccessiveJump, kPowerupSpinDegrees);
  // Negative because up is toward smaller z.
  return -GetJumpParabola();
}

void Ball::EndJump() {
  // The old look is put away before the landing is worked out, since a Jump started further down
  // sets its own look and flags.
  if (inSuperJump) {
    SetActive(SuperJumpPowerupGroup, false);
    ballPowerupShootBallJump.Hide();
    inSuperJump = false;
  }
  if (inSuccessiveJump) {
    // Moved on before the next Jump, so that JumpLength reads the following entry. With three
    // entries, the third landing brings the index to 3, which resets it and ends the chain.
    ++successiveJumpIndex;
    if (successiveJumpIndex >= static_cast<int>(RunView::SuccessiveJumpDistance().size())) {
      successiveJumpIndex = 0;
      inSuccessiveJump = false;
      ballSuccessiveJump.Hide();
    }
  }
  Tile* tile = currentTile.Get();
  if (state == S::Jumping) {
    // Coming down at ground level, the ball cannot use a second-floor tile. It goes to Landing,
    // and the next CanFall decides between landing and falling.
    if (!tile || tile->IsSecondFloor) {
      state = S::Landing;
      // While a chain is running the ball jumps again even from a tile that is not a jump tile.
      mJumpState = J::Normal;
    } else if (inSuccessiveJump || tile->IsJump) {
      Jump(tile, false, false);
    } else {
      state = S::Landing;
      mJumpState = J::Normal;
    }
  } else if (state == S::SecondJumping) {
    // Missing the second floor is not a death: the ball drops to the ground floor and goes on from
    // there.
    if (!tile || !tile->IsSecondFloor) {
      state = S::SecondFloorFallDown;
    } else if (tile->IsJump) {
      Jump(tile, false, false);
    } else {
      state = S::SecondFloorRolling;
    }
  } else if (state == S::EndingJumping) {
    state = S::Ending;
    mJumpState = J::Normal;
  }
  // When the landing starts another jump, this call comes after that jump's OnJumpEnter.
  if (m_ballBase) m_ballBase->OnJumpExit(tile);
}

// ---- Falling, landing and the tiles rolled on ----

bool Ball::CanFall(Tile* tile) {
  // Stored even when null, because EndJump and the look updates work from this tile later. A true
  // result means that the ball falls.
  currentTile = tile;
  if (tile) TryPickupScore(tile);
  if (state == S::SecondFloorJumping || state == S::SecondFloorFallDown) return false;
  if (!m_isDestroyed) {
    if (state == S::ChangeSecondXPos) {
      if (tile) RollOnTile(tile);
      return false;
    }
    if (state == S::SecondFloorRolling) {
      const bool solid = tile && tile->IsNotAirbourne() && tile->IsNotFallen();
      // On the second floor a gap starts the drop to the ground floor and is not reported as a
      // fall.
      if (solid && tile->IsSecondFloor) {
        RollOnTile(tile);
      } else {
        state = S::SecondFloorFallDown;
      }
      return false;
    }
    // A ball on the ground floor has nothing to roll on where the tile belongs to the second
    // floor, so it falls without a rescue attempt.
    if (tile && tile->IsSecondFloor && !InAir(state) && state != S::SecondFloorRolling) return true;
  }
  if (!tile || !tile->IsNotAirbourne() || !tile->IsNotFallen()) return !TryPreventFall();
  // Land sets the state to Rolling, so the next line runs in the same call and the tile landed on
  // reacts at once.
  if (state == S::Landing) Land(tile);
  if (state == S::Rolling) RollOnTile(tile);
  return false;
}

// Gives a verdict for a clone without touching currentTile, the ball's state or the tile's rolling
// reactions. There is no near-miss rescue for a clone, so a gap under it is a fall straight away.
bool Ball::CloneCanFall(Tile* cloneTile) {
  if (cloneTile) TryPickupScore(cloneTile);
  if (state == S::SecondFloorJumping || state == S::SecondFloorFallDown) return false;
  if (InAir(state) || isEnding) return false;
  if (!cloneTile || !cloneTile->IsNotAirbourne() || !cloneTile->IsNotFallen()) return true;
  return cloneTile->IsSecondFloor && state != S::SecondFloorRolling && !m_isDestroyed;
}

bool Ball::TryPreventFall() {
  if (InAir(state) || state == S::SecondFloorJumping || isEnding) return true;
  float x = Position.x;
  // Turns a small negative x into its place within the cell, counted from the left edge: -0.3
  // becomes 0.7.
  if (x < 0.0f) x = 1.0f - std::fabs(x);
  const float fx = std::fmod(x, 1.0f);
  const float fy = std::fmod(Position.y, 1.0f);
  const float dxc = fx - 0.5f;
  const float dyc = fy - 0.5f;
  // At 0.9 across and 0.6 along the cell, the ball is about 0.41 from the centre, so a rescue is
  // tried: first the next column, then the next column one row on. At 0.7 and 0.6 it is about 0.22
  // away and falls.
  if (std::sqrt(dxc * dxc + dyc * dyc) < kRescueDepth) return false;
  const int dx = fx >= 0.5f ? 1 : -1;
  const int dy = fy >= 0.5f ? 1 : -1;
  const int row = RowNum();
  const int column = TileNum();
  const BallRunServices& run = BallRunServices::Current();
  if (run.TileIsSolid(row, column + dx)) {
    if (Tile* side = BoardTile(row, column + dx)) RollOnTile(side);
    return true;
  }
  if (run.TileIsSolid(row + dy, column + dx)) {
    Tile* diagonal = BoardTile(row + dy, column + dx);
    // A jump tile at the diagonal still holds the ball up but does not launch it.
    if (diagonal && !diagonal->IsJump) RollOnTile(diagonal);
    return true;
  }
  return false;
}

void Ball::RollOnTile(Tile* tile) {
  if (!tile) return;
  // Hidden tiles neither launch the ball nor start moving, while a fragile tile breaks whether
  // hidden or not.
  if (tile->IsJump && !tile->IsHidden) Jump(tile, false, false);
  if (tile->IsFragile) FragmentTiles(tile);
  if (tile->IsMobileTrigger && tile->IsMover && !tile->IsHidden) MoveTiles(tile);
}

void Ball::FragmentTiles(Tile* tile) {
  // The ball rolls on a tile for several frames, so one already activated must not play its sound
  // and break again.
  if (!tile || tile->IsActivated) return;
  tile->PlayNewSound(AudioName::Fragile);
  tile->Fragment(Position.y, false);
}

void Ball::MoveTiles(Tile* tile) {
  if (!tile || tile->IsActivated || tile->IsMoved) return;
  tile->Move(Position.y);
}

// Despite its name this also activates: the first call marks the tile and returns false. The
// board's own tile at that index is preferred to the one passed in.
bool Ball::AlreadyActivated(Tile* tile) {
  if (!tile) return false;
  if (tile->IsActivated) return true;
  Tile* onBoard = RunView::Board() && RunView::Board()->IsValid(tile->Index)
                      ? RunView::Board()->Get(tile->Index)
                      : nullptr;
  (onBoard ? onBoard : tile)->Activate(true);
  return false;
}

void Ball::Land(Tile* tile) {
  // Set before TryPickupScore, which tells the tile whether the ball is rolling.
  state = S::Rolling;
  MoveVector.z = 0.0f;
  SetPositionTo(Position.x, Position.y, GroundHeight);
  TryPickupScore(tile);
}

void Ball::TryPickupScore(Tile* tile) {
  if (!tile) return;
  tile->TryPickup(state == S::Rolling, InAir(state), GetTransform());
}

// ---- The per-state step ----

void Ball::UpdateBallState(engine::Vector3 newBallPos, engine::Vector3 v) {
  // Exploding stops the ball on the spot if there is no m_ballBase or if it asks for that;
  // otherwise the ball goes on moving with its velocity.
  const bool staysWhereItDied = state == S::Exploding && (!m_ballBase || m_ballBase->DeadToNotDrop());
  if (!staysWhereItDied) {
    // The basket pull-in starts from the current position and keeps fallDepth itself. For the
    // other states fallDepth takes the height before the state step changes it, and UpdateBall
    // uses it to stop the fall after a game over.
    if (state != S::ShootBall) {
      newBallPos = Position + v;
      fallDepth = newBallPos.z;
    }
    switch (state) {
      case S::Jumping:
      case S::EndingJumping:
        newBallPos.z = CalculateJumpHeight() + GroundHeight;
        break;
      case S::SecondJumping:
        // The same arc as a ground jump, raised by 6 units to the second floor.
        newBallPos.z = CalculateJumpHeight() + GroundHeight - 6.0f;
        break;
      case S::Ending:
        newBallPos = UpdateEnding(v, newBallPos);
        break;
      case S::BrideUp:
      case S::BrideRolling:
      case S::BrideDown:
        newBallPos = UpdateBridge(newBallPos);
        break;
      case S::TeleportingStart:
      case S::Teleportinging:
      case S::TeleportingEnd:
        newBallPos = UpdateTeleport(newBallPos);
        break;
      case S::BackJump:
        newBallPos = UpdateBackJump(newBallPos, v);
        break;
      case S::ShootBall:
        newBallPos = UpdateShootBall(newBallPos, v);
        break;
      case S::StartFlyBall:
      case S::FlyBalling:
      case S::EndFlyBall:
        newBallPos = UpdateFlight(newBallPos, v);
        break;
      case S::SecondFloorRolling:
      case S::SecondFloorJumping:
      case S::SecondFloorFallDown:
        newBallPos = UpdateSecondFloor(newBallPos, v);
        break;
      case S::ChangeXPos:
      case S::ChangeSecondXPos:
        newBallPos = UpdateColumnChange(newBallPos, v);
        break;
      default:
        break;
    }
  }
  // The ball is placed first, because the calls below read Position.
  SetPositionTo(newBallPos);
  if (m_ballBase) {
    m_ballBase->OnRollingUpdate(Position, state, currentTile.Get());
    m_ballBase->OnBallRotationUpdate(Position, v);
    m_ballBase->UpdateCloneBall(Position, mJumpState, state);
  }
  m_SnowMode.Update(state);
  AnimateWorldMethon(newBallPos);
}

void Ball::AnimateWorldMethon(engine::Vector3 newBallPos) {
  // With the fake position the tile animations advance at their own speed, whatever the real ball
  // does.
  if (animateWithFakeBallPos) {
    fakeBallPos.y += fakeBallSpeed * engine::Time::SmoothDeltaTime();
    AnimateWorld(fakeBallPos);
  } else {
    AnimateWorld(newBallPos);
  }
}

void Ball::AnimateWorld(const engine::Vector3& currentBallPosition) { TileAnimator::BallPos = currentBallPosition; }

void Ball::JumerAnimtorUpdate() {
  engine::Transform* geo = GeoGroup ? GeoGroup->GetTransform() : nullptr;
  const float dt = engine::Time::DeltaTime();
  const auto toward = [geo](const engine::Vector3& target, float speed) {
    // Without a model each phase counts as reached, so the animation still runs through to its end
    // and switches itself off.
    if (!geo) return true;
    const engine::Vector3 next = MoveTowards(geo->LocalScale(), target, speed);
    geo->SetLocalScale(next);
    // Exact comparison works because MoveTowards returns the target itself on its last step.
    return next == target;
  };
  switch (jumper_state) {
    case JumperAnimtorState::NULL_:
    case JumperAnimtorState::DOWNEND:
      if (geo) geo->SetLocalScale(engine::Vector3(1.0f));
      jumper_state = JumperAnimtorState::DOWN;
      break;
    case JumperAnimtorState::DOWN:
      // Goes to v_down at 16 per second, then to v_up and back to full scale at 4 per second, so
      // the first move is the quick one.
      if (toward(v_down, 16.0f * dt)) jumper_state = JumperAnimtorState::UP;
      break;
    case JumperAnimtorState::UP:
      if (toward(v_up, 4.0f * dt)) jumper_state = JumperAnimtorState::UPEND;
      break;
    case JumperAnimtorState::UPEND:
      if (toward(engine::Vector3(1.0f), 4.0f * dt)) {
        isJumperAnimtorStart = false;
        jumper_state = JumperAnimtorState::NULL_;
      }
      break;
  }
}
