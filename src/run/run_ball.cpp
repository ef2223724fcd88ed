/*
 * Keeps the ball's transform in step with the static Ball::Position, and answers the run's
 * questions from the static cell and the ball's state. Initialize sets both statics, even without
 * a ball, so it has to run before a new run reads its row or cell. A null ball is accepted
 * throughout.
 */
#include "run/run_ball.h"

#include "ball/ball.h"
#include "engine/scene/transform.h"
#include "track/tile.h"
#include "util/scene/transform_utils.h"

// The ball's motion comes with the ball's own state machine; until it moves itself the run places it,
// shows or hides it, and reads the cell under it.

void RunBall::Initialize(Ball* ball, float x, float y, float z) {
  Ball::Position = engine::Vector3(x, y, z);
  // The casts cut toward zero: x 2.7 and y 5.9 give cell (2, 5), and x -0.5 still gives column 0.
  Ball::TilePosition = MathUtils::IntPair(static_cast<int>(x), static_cast<int>(y));
  if (ball) {
    ball->state = Ball::State::Waiting;
    ball->GetTransform()->SetPosition(Ball::Position);
  }
}

void RunBall::Update(Ball* ball) {
  if (ball) ball->GetTransform()->SetPosition(Ball::Position);
}

void RunBall::StartRolling(Ball*) {}
void RunBall::Hide(Ball* ball) {
  // Only the transform moves; Ball::Position keeps its value, so the next Update puts the ball
  // back in place.
  if (ball) ball->GetTransform()->SetPosition(Ball::Position + engine::Vector3(0.0f, 0.0f, -10000.0f));
}
void RunBall::JumpOutOfPortal(Ball* ball) {
  if (ball) ball->Jump(nullptr, true, false);
}
void RunBall::Destroy(Ball*, int) {}
void RunBall::Fall(Ball*) {}
void RunBall::StartFakingWorldAnimations(Ball*) {}
void RunBall::StartWorldEnd(Ball*, int) {}
void RunBall::SetVelocity(Ball*, float) {}
void RunBall::SetTarget(Ball*, float) {}
void RunBall::ShowInvincibleEffect(Ball*) {}
void RunBall::ResetStoredPosition() {}

bool RunBall::CanFall(Ball*, Tile*) { return false; }
bool RunBall::IsTrackable(Ball* ball) { return ball != nullptr; }
bool RunBall::IsCloneMode(Ball*) { return false; }
bool RunBall::IsSecondFloorJumping(Ball* ball) { return ball && ball->state == Ball::State::SecondFloorJumping; }
bool RunBall::IsJumping(Ball* ball) { return ball && ball->IsJumping(); }
MathUtils::IntPair RunBall::CloneTilePosition() { return MathUtils::IntPair(-1, -1); }
int RunBall::RowNum() { return Ball::TilePosition.y; }
MathUtils::IntPair RunBall::TilePosition() { return Ball::TilePosition; }
