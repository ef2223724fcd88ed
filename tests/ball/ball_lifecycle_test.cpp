/*
 * Checks what Ball::Initialize and SetPositionTo leave behind. Much of the state is static on
 * Ball, GameInput and BallTileHooks, so it outlives a single run, and the tests dirty it before
 * initializing again to see what is reset. Each test lays a board with Track first, then places
 * the ball and reads the static position, row and mode fields. The revive type in the game record
 * decides whether a running speed change survives.
 */
#include <gtest/gtest.h>

#include "ball_fixture.h"
#include "track/ball_tile_hooks.h"
#include "track/level_designer.h"

namespace ball_test {
namespace {

TEST_F(BallTest, ANewRunWaitsOnItsStartTileAndASecondFloorStartWaitsUpThere) {
  struct Case {
    float x, y, z;
    S waiting, rolling;
    float height;
  };
  // The first case passes z 0 and comes to rest at -0.5, the second keeps its -6.5 and waits on
  // the second floor. Column and row are the whole parts of x and y: (1.5, 3.25) gives tile 1, row
  // 3 and a RowPercent of 0.25.
  for (const Case& c : {Case{2.5f, 2.0f, 0.0f, S::Waiting, S::Rolling, -0.5f},
                        Case{1.5f, 3.25f, -6.5f, S::SecondFloorWaiting, S::SecondFloorRolling, -6.5f}}) {
    Track(Rows(8, CodeRow{G, G, G, G, G}));
    m_ball->Initialize(c.x, c.y, c.z);
    EXPECT_EQ(m_ball->state, c.waiting);
    EXPECT_EQ(Ball::Position, engine::Vector3(c.x, c.y, c.height));
    EXPECT_EQ(Ball::TileNum(), static_cast<int>(c.x));
    EXPECT_EQ(Ball::RowNum(), static_cast<int>(c.y));
    EXPECT_FLOAT_EQ(Ball::RowPercent, c.y - std::floor(c.y));
    EXPECT_FLOAT_EQ(Ball::Velocity, LevelDesigner::VelocityMin());
    EXPECT_EQ(Ball::MoveVector, engine::Vector3(0.0f, Ball::Velocity, 0.0f));
    EXPECT_FALSE(m_ball->IsDead());
    ASSERT_NE(m_ball->GetBallBase(), nullptr) << "every ball wears a skin";

    // Waiting, only the sideways step moves it.
    m_ball->SetTargetHorizontalWorldXPos(c.x + 1.0f);
    Step();
    EXPECT_FLOAT_EQ(Ball::Position.y, c.y);
    EXPECT_GT(Ball::Position.x, c.x);
    EXPECT_EQ(m_ball->state, c.waiting);

    m_ball->StartRolling();
    EXPECT_EQ(m_ball->state, c.rolling);
    m_ball->StartRolling();
    EXPECT_EQ(m_ball->state, c.rolling) << "starting again changes nothing";
  }
}

TEST_F(BallTest, APositionBeyondTheWorldCountsAsTheFinalRow) {
  Track(Rows(6, CodeRow{G, G, G, G, G}));
  // The cap needs both the finished flag and the final row. With a final row of 10, y 14.6 gives
  // row 10 and distance 10.0, while y 9.5 lies before it and stays row 9, distance 9.5.
  m_board.WorldIsFinished = true;
  m_board.FinalRow = 10;
  m_ball->SetPositionTo(2.5f, 14.6f, -0.5f);
  EXPECT_EQ(Ball::RowNum(), 10);
  EXPECT_FLOAT_EQ(Ball::Distance, 10.0f);
  m_ball->SetPositionTo(2.5f, 9.5f, -0.5f);
  EXPECT_EQ(Ball::RowNum(), 9);
  EXPECT_FLOAT_EQ(Ball::Distance, 9.5f);
}

TEST_F(BallTest, InitializeResetsTheSpeedChangeExceptInAnInPlaceRevive) {
  struct Case {
    EArchivingType revive;
    float multiplier;
    int endRow;
  };
  // The speed change is set to 2.0 with end row 140 before each Initialize. Only the InSitu case
  // keeps both; the other two go back to a multiplier of 1 and an end row of -1, which means no
  // change is running.
  for (const Case& c : {Case{EArchivingType::None, 1.0f, -1}, Case{EArchivingType::ArchivingPoint, 1.0f, -1},
                        Case{EArchivingType::InSitu, 2.0f, 140}}) {
    Track(Rows(8, CodeRow{G, G, G, G, G}));
    m_ball->mBallSpeedcoefficient = 2.0f;
    Ball::coefficientNum = 140;
    GameManager::Record().archivingType = c.revive;
    m_ball->Initialize(2.5f, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, c.multiplier) << static_cast<int>(c.revive);
    EXPECT_EQ(Ball::coefficientNum, c.endRow) << static_cast<int>(c.revive);
  }
}

TEST_F(BallTest, InitializeEndsEveryModeOfTheLastLife) {
  Track(Rows(8, CodeRow{G, G, G, G, G}));
  m_ball->Initialize(2.5f, 2.0f, 0.0f);
  // Each mode gets a value other than its reset value, so a reset left out of Initialize would
  // show below. Destroy comes last to put the ball through a death, which the dead, destroyed,
  // fake position and trackable checks then expect to be undone.
  Ball::breakEnable = true;
  Ball::successiveJumpIndex = 2;
  Ball::IsLv4OHiddenMode = true;
  GameInput::m_IsReverse = true;
  BallTileHooks::GameNotDeath = true;
  m_ball->mJumpState = J::SuperJump;
  m_ball->mRevserBallNumber = 4;
  m_ball->ShowCloneBall();
  m_ball->Destroy(D::Danger);
  m_ball->Initialize(2.5f, 2.0f, 0.0f);
  EXPECT_FALSE(Ball::breakEnable);
  EXPECT_EQ(Ball::breakNum, -1);
  EXPECT_EQ(Ball::successiveJumpIndex, 0);
  EXPECT_FALSE(Ball::IsLv4OHiddenMode);
  EXPECT_FALSE(GameInput::m_IsReverse);
  EXPECT_FALSE(BallTileHooks::GameNotDeath);
  EXPECT_EQ(m_ball->mJumpState, J::Normal);
  EXPECT_EQ(m_ball->mRevserBallNumber, -1);
  EXPECT_FALSE(m_ball->m_IsCloneMode);
  EXPECT_FALSE(m_ball->IsDead());
  EXPECT_FALSE(m_ball->IsDestroyed());
  EXPECT_FALSE(m_ball->animateWithFakeBallPos);
  EXPECT_FALSE(Ball::IsNotTrackable);
}

}  // namespace
}  // namespace ball_test
