/*
 * Checks the ball's motion: the arcs of the jump kinds, chained jumps, falling into gaps, speed
 * changes, steering and the collapsing force. The tests lay a flat board, start the ball with
 * Start, set the mode by hand or through Jump, then step frames and compare the static position
 * and row with the expected end. Lengths are counted in rows from the whole row in which a move
 * began, so the ball's place within that row does not shift the end. Height is measured upward
 * from the rolling z of -0.5 along negative z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "anim/tile_animator.h"
#include "ball_fixture.h"
#include "track/level_designer.h"
#include "support/fake_ball_run.h"

namespace ball_test {
namespace {

Rows Ground(int rows) { return Rows(static_cast<size_t>(rows), CodeRow{G, G, G, G, G}); }

TEST_F(BallTest, EachJumpKindEndsOnItsRowWithItsPeak) {
  struct Case {
    int tileCode;
    float startY;
    J kind;
    float endY;
    float peak;
  };
  // Each end is the start row without its fraction, plus the kind's length, plus 0.25. A normal
  // jump from 10.7 ends at 10 + 4 + 0.25 = 14.25, and a ten-row jump from 30.3 at 30 + 10 + 0.25 =
  // 40.25. The peak is the height above the rolling position.
  const Case cases[] = {
      {G, 10.7f, J::Normal, 14.25f, 2.0f},
      {code(V::BeanLv34Jump1Tile), 5.0f, J::SmartJump, 7.25f, 1.5f},
      {code(V::BeanJump10Tile), 30.3f, J::Jump10Tile, 40.25f, 2.0f},
      {code(V::EnemySuperJumper), 2.2f, J::SuperJump, 10.25f, 2.0f},
      {code(V::EnemySuperJumperFictitious), 2.2f, J::SuperJumperFictitious, 8.25f, 2.0f},
      {code(V::BeanLv28BouncePlate), 2.2f, J::ShootBasketball, 10.25f, 2.5f},
      {code(V::BeanLv42ClownDown), 2.2f, J::Clown6Tile, 8.25f, 2.5f},
      {code(V::BeanLv48Fly), 2.2f, J::FLY, 38.25f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tileCode);
    // The jump's tile lies far ahead, out of the ball's reach: only its code makes the jump.
    Rows rows = Ground(60);
    rows[55][2] = c.tileCode;
    Start(rows, 2.5f, c.startY);
    gameOver = false;
    Tile* tile = At(55, 2);
    ASSERT_NE(tile, nullptr);
    m_ball->Jump(tile, true, false);
    EXPECT_EQ(m_ball->mJumpState, c.kind);
    EXPECT_FLOAT_EQ(m_ball->jumpEndPos, c.endY);
    float peak = 0.0f;
    float peakAt = 0.0f;
    // The height is sampled before the state is tested, so the frame that ends the jump counts
    // too. A z of -2.5 gives -(-2.5 + 0.5) = 2.0. The y at the highest frame is kept to check that
    // the peak lies midway: from 10.7 to 14.25 that is 12.475.
    ASSERT_TRUE(StepUntil([&] {
      if (-(Ball::Position.z + 0.5f) > peak) {
        peak = -(Ball::Position.z + 0.5f);
        peakAt = Ball::Position.y;
      }
      return m_ball->state != S::Jumping;
    }));
    EXPECT_NEAR(peak, c.peak, 0.01f);
    // The arc is taken at the ball's y before the frame's move, so it trails the ball by one frame.
    EXPECT_NEAR(peakAt, (c.startY + c.endY) / 2.0f, 0.21f);
    EXPECT_GT(Ball::Position.y, c.endY) << "the jump ends on the first frame past its end";
    EXPECT_LT(Ball::Position.y, c.endY + 0.21f);
    EXPECT_TRUE(kills.empty());
    EXPECT_FALSE(m_ball->inSuperJump) << "the look of the jump ends with it";
  }
}

TEST_F(BallTest, APortalStartJumpIsANormalJumpWithoutATile) {
  Start(Ground(20), 2.5f, 2.0f);
  // With no tile there is no code to choose a kind from, so the jump falls back to Normal and ends
  // at 2 + 4 + 0.25 = 6.25.
  m_ball->Jump(nullptr, true, false);
  EXPECT_EQ(m_ball->state, S::Jumping);
  EXPECT_EQ(m_ball->mJumpState, J::Normal);
  EXPECT_FLOAT_EQ(m_ball->jumpEndPos, 6.25f);
}

TEST_F(BallTest, AJumpTileAlreadyActivatedIsNotJumpedAgain) {
  Rows rows = Ground(20);
  rows[3][2] = code(V::Jump);
  Start(rows, 2.5f, 3.2f);
  Tile* jump = At(3, 2);
  m_ball->Jump(jump, false, false);
  EXPECT_EQ(m_ball->state, S::Jumping);
  EXPECT_TRUE(jump->IsActivated);
  // State and end are put back by hand so that a second jump, if it were accepted, would change
  // them. The tile's IsActivated flag is left set, and that is what refuses the same call the
  // second time.
  m_ball->state = S::Rolling;
  m_ball->jumpEndPos = 0.0f;
  m_ball->Jump(jump, false, false);
  EXPECT_EQ(m_ball->state, S::Rolling) << "refused: nothing changes";
  EXPECT_FLOAT_EQ(m_ball->jumpEndPos, 0.0f);
}

TEST_F(BallTest, ADangerousJumpTileKillsUnlessAShieldHolds) {
  Rows rows = Ground(20);
  rows[3][2] = code(V::Jump);
  Start(rows, 2.5f, 3.2f);
  Tile* jump = At(3, 2);
  jump->IsDangerous = true;
  // This handler just notes the danger and does nothing to the ball, so the state read afterwards
  // shows what Jump itself did: it stopped before starting the jump.
  testing_support::FakeBallRun::Get().killBall = [this](D danger, bool) { kills.push_back(danger); };
  m_ball->Jump(jump, true, false);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0], D::Danger);
  EXPECT_EQ(m_ball->state, S::Rolling) << "no shield: the jump stops";
}

TEST_F(BallTest, ASuccessiveJumpTileMakesFourJumpsOf4545ThenTheChainResets) {
  Rows rows = Ground(40);
  rows[2][2] = code(V::EnemySuccessiveJump);
  Start(rows, 2.5f, 1.5f);
  std::vector<float> lengths;
  float start = -1.0f;
  S last = m_ball->state;
  // The frame limit keeps a chain that never ends from hanging the test, and the limit of five
  // lengths stops one that runs on too long.
  for (int i = 0; i < 1500 && lengths.size() < 5; ++i) {
    Step();
    // The state can stay Jumping from one jump to the next, so a changed start position is what
    // marks a new jump.
    if (m_ball->state == S::Jumping && (last != S::Jumping || m_ball->jumpStartPos != start)) {
      // A start of -1 means no jump has been seen yet, so the first jump adds no length. Four
      // jumps therefore leave three lengths, and during each jump the list's size is its index in
      // the distance table: 0 in the first, 3 in the fourth.
      if (start >= 0.0f) lengths.push_back(m_ball->jumpStartPos - start);
      start = m_ball->jumpStartPos;
      // Taking the start row and the quarter off the end leaves the jump's length in whole rows,
      // which must match the table's entry for this jump.
      EXPECT_FLOAT_EQ(m_ball->jumpEndPos - std::floor(m_ball->jumpStartPos) - 0.25f,
                      static_cast<float>(RunView::SuccessiveJumpDistance()[lengths.size()]));
      EXPECT_EQ(m_ball->mJumpState, J::TripleJump);
    }
    // Landing straight after a jump means the chain is over. The loop stops here so that the index
    // and flag are read on that very frame.
    if (last == S::Jumping && m_ball->state == S::Landing) break;
    last = m_ball->state;
  }
  ASSERT_EQ(lengths.size(), 3u) << "four jumps: three restarts after the first";
  EXPECT_EQ(Ball::successiveJumpIndex, 0);
  EXPECT_FALSE(m_ball->inSuccessiveJump);
  Step();
  EXPECT_EQ(m_ball->state, S::Rolling) << "after the fourth jump the ball lands";
}

TEST_F(BallTest, TheNearMissRescueTriesTheSideThenTheDiagonalTile) {
  struct Case {
    const char* name;
    float x, y;
    int gapRow, gapColumn;      // the tile removed under the ball
    int alsoRemovedRow, alsoRemovedColumn;  // -1: nothing else removed
    bool saved;
  };
  // The gap is at row 20, column 1, and the ball is near the edge to column 2. At x 1.9 it is 0.1
  // from that edge and can be rescued; at 1.7 it is 0.3 away and falls although the side tile is
  // there. At y 20.8 it is also close to row 21, so the diagonal tile at row 21, column 2 can save
  // it.
  const Case cases[] = {
      {"side tile", 1.9f, 20.5f, 20, 1, -1, -1, true},
      {"diagonal when the side is missing", 1.9f, 20.8f, 20, 1, 20, 2, true},
      {"too deep in the gap", 1.7f, 20.6f, 20, 1, -1, -1, false},
      {"neither side nor diagonal", 1.9f, 20.8f, 20, 1, 20, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows rows = Ground(30);
    rows[static_cast<size_t>(c.gapRow)][static_cast<size_t>(c.gapColumn)] = E;
    if (c.alsoRemovedRow >= 0) rows[static_cast<size_t>(c.alsoRemovedRow)][static_cast<size_t>(c.alsoRemovedColumn)] = E;
    // Only the last case gets here: it loses the diagonal tile as well as the side tile, which
    // leaves nothing to be rescued by.
    if (!c.saved && c.alsoRemovedRow >= 0) rows[21][2] = E;
    Start(rows, c.x, c.y);
    EXPECT_EQ(m_ball->CanFall(nullptr), !c.saved);
  }
}

TEST_F(BallTest, TheSpeedMultiplierEndsAfterItsRowsByTheme) {
  struct Case {
    int theme;
    float multiplier;
    int rowsOn;
  };
  // In theme 1 a faster ball keeps its speed for 40 rows and a slower one for 20. In theme 62 both
  // last 20 rows.
  for (const Case& c : {Case{1, 2.0f, 40}, Case{1, 0.5f, 20}, Case{62, 2.0f, 20}, Case{62, 0.5f, 20}}) {
    SCOPED_TRACE(c.theme);
    if (!PlayTheme(c.theme)) {
      ADD_FAILURE() << "no world starts with theme " << c.theme;
      continue;
    }
    Start(Ground(200), 2.5f, 100.5f);
    m_ball->mBallSpeedcoefficient = c.multiplier;
    // The first call with a changed multiplier also fixes the end row, counted from the current
    // row 100: 140 for 40 rows, 120 for 20.
    const engine::Vector3 v = m_ball->ChangeBallSpeed(engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(v, engine::Vector3(1.0f, 2.0f, 3.0f) * c.multiplier) << "all three components scale";
    EXPECT_EQ(Ball::coefficientNum, 100 + c.rowsOn);
    // For 40 rows this is y 139.5, in row 139, the last row before the end, so the multiplier must
    // still hold.
    m_ball->SetPositionTo(2.5f, 100.5f + static_cast<float>(c.rowsOn) - 1.0f, -0.5f);
    m_ball->ChangeBallSpeed(engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, c.multiplier);
    // For 40 rows this is y 143.5, so the ball is never seen in row 140 itself. The end must be
    // tested as reached or passed, not as an exact match.
    m_ball->SetPositionTo(2.5f, 100.5f + static_cast<float>(c.rowsOn) + 3.0f, -0.5f);
    const engine::Vector3 last = m_ball->ChangeBallSpeed(engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(last.y, c.multiplier) << "the frame that ends it still runs at the changed speed";
    EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, 1.0f) << "a skipped end row still ends it";
    EXPECT_EQ(Ball::coefficientNum, -1);
  }
}

TEST_F(BallTest, SteeringClosesInAtFourPerSecondOfTheGapAndStopsWithinTheMargin) {
  Start(Ground(60), 2.5f, 0.5f);
  m_ball->SetTargetHorizontalWorldXPos(4.5f);
  // The sideways speed is four times the gap: (4.5 - 2.5) * 4 = 8.
  EXPECT_FLOAT_EQ(Ball::MoveVector.x, 8.0f);
  float lastX = Ball::Position.x;
  int frames = 0;
  // The speed shrinks with the gap, so the ball would creep toward the target without end; the
  // margin stops it short, between 4.3 and 4.5. The frame limit ends the loop if it does not stop.
  while (m_ball->currentHorizMove == Ball::HorizMoveDir::MoveRight && frames < 500) {
    Step();
    ++frames;
    EXPECT_GE(Ball::Position.x, lastX);
    lastX = Ball::Position.x;
  }
  EXPECT_GT(Ball::Position.x, 4.3f);
  EXPECT_LT(Ball::Position.x, 4.5f);
  EXPECT_FLOAT_EQ(Ball::MoveVector.x, 0.0f);
  const float stopped = Ball::Position.x;
  Steps(5);
  EXPECT_FLOAT_EQ(Ball::Position.x, stopped);

  m_ball->SetTargetHorizontalWorldXPos(1.0f);
  EXPECT_EQ(m_ball->currentHorizMove, Ball::HorizMoveDir::MoveLeft);
  EXPECT_LT(Ball::MoveVector.x, 0.0f);
  // A target at the ball's own x leaves no gap, so the move to the left is cancelled at once
  // instead of on the next frame.
  m_ball->SetTargetHorizontalWorldXPos(Ball::Position.x);
  EXPECT_EQ(m_ball->currentHorizMove, Ball::HorizMoveDir::Straight);
  EXPECT_FLOAT_EQ(Ball::MoveVector.x, 0.0f);
}

TEST_F(BallTest, TheAnimationsSeeTheBallThenItsFrozenCopyAfterDeath) {
  Start(Ground(60), 2.5f, 0.5f);
  Steps(3);
  EXPECT_EQ(TileAnimator::BallPos, Ball::Position);
  m_ball->Destroy(D::Danger);
  // The position is taken after Destroy, so it is the place of death. From there the animations'
  // copy keeps moving along y while its height stays as it was.
  const engine::Vector3 died = Ball::Position;
  Steps(10);
  EXPECT_GT(TileAnimator::BallPos.y, died.y) << "the tiles go on as if the ball rolled on";
  EXPECT_FLOAT_EQ(TileAnimator::BallPos.z, died.z);
}

TEST_F(BallTest, TheCollapsingForceLastsElevenRows) {
  Start(Ground(60), 2.5f, 0.5f);
  // The flag alone starts the mode; the next frame works out the end row from the current one, 0 +
  // 11 = 11. On reaching row 11 the flag is cleared and the end row goes back to -1.
  Ball::breakEnable = true;
  Step();
  EXPECT_EQ(Ball::breakNum, 11);
  EXPECT_TRUE(StepUntil([] { return !Ball::breakEnable; }));
  EXPECT_EQ(Ball::RowNum(), 11);
  EXPECT_EQ(Ball::breakNum, -1);
}

}  // namespace
}  // namespace ball_test
