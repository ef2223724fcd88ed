#pragma once
// RunBall: what the run controller asks of the run's ball, in one place: its set-up, the frame's move, the
// start of rolling, death and falls, the world's end, speed and steering, and the questions the frame loop
// asks of it. The ball's own motion answers these; where it has none yet the call does nothing and the
// question answers as a ball at rest would.

#include "util/math/int_pair.h"

class Tile;
class Ball;
namespace engine {
class Transform;
}

class RunBall {
 public:
  static void Initialize(Ball* ball, float x, float y, float z);
  static void Update(Ball* ball);
  static void StartRolling(Ball* ball);
  static void Hide(Ball* ball);
  static void JumpOutOfPortal(Ball* ball);
  static void Destroy(Ball* ball, int dangerType);
  static void Fall(Ball* ball);
  static void StartFakingWorldAnimations(Ball* ball);
  static void StartWorldEnd(Ball* ball, int worldEndLength);
  static void SetVelocity(Ball* ball, float velocity);
  static void SetTarget(Ball* ball, float x);
  static void ShowInvincibleEffect(Ball* ball);
  static void ResetStoredPosition();
  // Whether the ball falls off this tile (no tile under it, or one that does not hold it).
  static bool CanFall(Ball* ball, Tile* tile);
  static bool IsTrackable(Ball* ball);
  static bool IsCloneMode(Ball* ball);
  static bool IsSecondFloorJumping(Ball* ball);
  static bool IsJumping(Ball* ball);
  static MathUtils::IntPair CloneTilePosition();
  // The ball's row (the whole rows it has rolled) and its cell.
  static int RowNum();
  static MathUtils::IntPair TilePosition();
};
