#pragma once
// The part of the ball that the track's play rules read and write: its state and position, the fields the
// trigger tiles set for the ball's own state machine, the hidden-track and collapsing-force modes, the
// sources the tiles play, and the effects they ask of the ball. The ball (ball/ball.h) derives from it; the
// track knows the ball only through it and course_services.h.

#include "track/ball_state.h"
#include "engine/math/types.h"
#include "util/math/int_pair.h"

class Tile;

namespace engine {
class AudioSource;
}

// The kinds of jump the ball is in; the trigger tiles read and set them.
enum class BallJumpState : int {
  Normal = 0,
  SmartJump = 1,
  TripleJump = 2,
  SuperJump = 3,
  SuperJumperFictitious = 4,
  ShootBasketball = 5,
  BackJump = 6,
  Jump10Tile = 7,
  Clown6Tile = 8,
  FLY = 9,
};

class BallTileHooks {
 public:
  using JumpState = BallJumpState;

  // The ball's world position: x across the track, y forward, z the height (decreasing upwards; -0.5 on the
  // ground floor, -6.5 on the second).
  static inline engine::Vector3 Position{2.5f, 0.0f, -0.5f};
  // The hidden-track mode: hidden tiles ahead show six rows in front of the ball.
  static inline bool IsLv4OHiddenMode = false;
  // The cell under the ball: x the column, y the row (both floored).
  static inline MathUtils::IntPair TilePosition;
  // The collapsing-force mode: while it is on, breakable models in the ball's column break as it arrives.
  static inline bool breakEnable = false;
  // The ball cannot die (it is inside a pipe): a pipe's entry sets it, the exit and the ball's own steps
  // clear it. The run controller names it BallTileHooks::GameNotDeath.
  static inline bool GameNotDeath = false;

  BallState state = BallState::Waiting;

  JumpState mJumpState = JumpState::Normal;
  float mBallSpeedcoefficient = 1.0f;  // speed multiplier
  float mChangeBallXPostion = 0.0f;    // targets of scripted moves
  float mChangeBallYPostion = 0.0f;
  engine::Vector3 m_tempBallPos{0.0f, 0.0f, 0.0f};
  float mTempTime = 0.0f;
  bool mPauseBall = false;
  bool mShangPoLeftScaleBall = false;
  bool mShangPoRightScaleBall = false;
  float mBackTileNumber = 0.0f;
  int mBackTileRow = 0;
  bool mIsBackJumping = false;
  int mRevserBallNumber = -1;  // row of the last reverse bean
  bool inSuperJump = false;

  // Sources the trigger tiles play; any may be absent.
  engine::AudioSource* AccelerateSound = nullptr;
  engine::AudioSource* DecelerationSound = nullptr;
  engine::AudioSource* SuccessiveJumperSound = nullptr;
  engine::AudioSource* TeleportingSound = nullptr;

  // The states in which the ball is in the air.
  static bool IsJumpingState(BallState s) {
    return s == BallState::Jumping || s == BallState::StartFlyBall || s == BallState::FlyBalling ||
           s == BallState::EndFlyBall || s == BallState::SecondJumping;
  }

  // ---- Effects the trigger tiles ask of the ball ----
  // Starts a jump from a tile (none: a forced jump, as out of a portal).
  virtual void Jump(Tile* currentTile, bool forceJump, bool smartJump) = 0;
  virtual void EndJump() = 0;
  virtual void ShowCloneBall() = 0;
  virtual void DestroyCloneBall() = 0;
  virtual void ShowCollapsingForce() = 0;
  virtual void ShowGift(bool isShow) = 0;
  virtual void ShowXunYunEffects(bool isShow) = 0;

 protected:
  BallTileHooks() = default;
  virtual ~BallTileHooks() = default;
};
