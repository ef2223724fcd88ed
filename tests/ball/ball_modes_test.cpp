/*
 * Drives a rolling ball onto trigger tiles and checks the mode, state, height and camera that
 * follow. Trigger builds a board with one code at row 3, column 2 and starts the ball in row 2;
 * Reach then steps frames until the ball enters row 3, and the checks read the ball from there.
 * Kills, falls, camera moves and overlay changes are recorded by the fixture, so loops over
 * several cases clear what they count before rolling again. Height runs along negative z: the
 * ground is at -0.5 and the second floor at -6.5.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "ball_fixture.h"
#include "engine/math/rotation.h"
#include "track/ball_tile_hooks.h"

namespace ball_test {
namespace {

Rows Ground(int rows) { return Rows(static_cast<size_t>(rows), CodeRow{G, G, G, G, G}); }

// Trigger must come before Reach, and a change to the ball that a case needs goes between the two,
// since Trigger starts the ball afresh. The extra codes are given as row, column and code.
class BallModesTest : public BallTest {
 protected:
  static constexpr int kTriggerRow = 3;
  // A ground board with the trigger at row 3, column 2 (and any other codes placed), the ball rolling
  // toward it from row 2.
  Tile* Trigger(int triggerCode, std::vector<std::tuple<int, int, int>> others = {}, int rows = 80) {
    // The extra codes are written after the trigger, in list order, so one that names row 3,
    // column 2 would replace the trigger and of two for the same cell the later wins. The default
    // of 80 rows leaves ground beyond the longest trip here, the flight that starts its descent at
    // row 31.
    Rows board = Ground(rows);
    board[kTriggerRow][2] = triggerCode;
    for (const auto& [r, c, v] : others) board[static_cast<size_t>(r)][static_cast<size_t>(c)] = v;
    Start(board, 2.5f, 2.5f);
    return At(kTriggerRow, 2);
  }
  // Rolls onto the trigger's row.
  void Reach() {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // to its own checks. The roll stops on the first frame in row 3 or later, which is when the
    // trigger's effect is read.
    ASSERT_TRUE(StepUntil([] { return Ball::RowNum() >= kTriggerRow; }, 200));
  }
};

// Each trigger code on its fixture board through the tile rules' own handlers, as the run's frame calls
// them: what it leaves on the ball.
TEST_F(BallModesTest, EachTriggerCodeSetsItsMode) {
  struct Case {
    const char* name;
    int code;
    std::function<void()> before;  // on the ball before it reaches the trigger
    std::function<void(Tile&)> after;
  };
  // The checks capture the fixture, not a copy of the ball's state, so each one reads the ball as
  // it is when the loop calls it. An ASSERT inside such a lambda ends just that lambda, which is
  // enough to keep kills[0] from being read on an empty list.
  const auto none = [] {};
  const Case cases[] = {
      {"247 collapsing force", code(V::EnemyBigBean), none,
       [](Tile&) { EXPECT_TRUE(Ball::breakEnable); }},
      {"307 faster", code(V::BeanLv25Accelerate), none,
       [this](Tile&) { EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, 2.0f); }},
      {"308 slower", code(V::BeanLv25Deceleration), none,
       [this](Tile&) { EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, 0.5f); }},
      {"383 slower", code(V::BeanLv30Cobweb), none,
       [this](Tile&) { EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, 0.5f); }},
      {"384 slower", code(V::BeanSimulationDeceleration), none,
       [this](Tile&) { EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, 0.5f); }},
      {"514 faster", code(V::BeanLv44ShootBall), none,
       [this](Tile&) { EXPECT_FLOAT_EQ(m_ball->mBallSpeedcoefficient, 2.0f); }},
      {"312 raised bridge", code(V::BeanLv25BrigdeUp), none,
       [this](Tile&) {
         // The bridge takes several frames to raise the ball, so the state is awaited before the
         // height is read. At -1.5 the ball rolls one unit above the ground height of -0.5.
         EXPECT_TRUE(StepUntil([&] { return m_ball->state == S::BrideRolling; }, 100));
         EXPECT_FLOAT_EQ(Ball::Position.z, -1.5f);
       }},
      {"328 teleport start", code(V::BackwardQueryLv26shunyiStart), none,
       [this](Tile&) {
         // The limit for finding an exit is 3 + 5 + 0.5 = 8.5, the middle of row 8. The missed
         // exit test below sees the kill once the ball is past that row.
         EXPECT_FLOAT_EQ(m_ball->mChangeBallYPostion, static_cast<float>(kTriggerRow) + 5.0f + 0.5f);
         EXPECT_TRUE(StepUntil([&] { return m_ball->state == S::Teleportinging; }, 20));
         EXPECT_LT(Ball::Position.z, -1000.0f) << "out of sight";
       }},
      {"333 outside a teleport kills", code(V::BackwardQueryLv26shunyiEnd), none,
       [this](Tile&) {
         ASSERT_EQ(kills.size(), 1u);
         EXPECT_EQ(kills[0], D::BackwardQueryLv26shunyiEnd);
       }},
      {"335 slope on the ground kills", code(V::BackwardQueryLv26shangpoLeft), none,
       [this](Tile&) {
         ASSERT_EQ(kills.size(), 1u);
         EXPECT_EQ(kills[0], D::BackwardQueryLv26shangpoLeft);
       }},
      {"336 slope above the ground", code(V::BackwardQueryLv26shangpoRight),
       [this]() { m_ball->Jump(nullptr, true, false); },
       [this](Tile&) {
         EXPECT_EQ(m_ball->state, S::ShangPoRight);
         const float z = Ball::Position.z;
         // Three more frames at an unchanged z show that the jump's arc no longer moves the ball
         // once the slope has taken over.
         Steps(3);
         EXPECT_FLOAT_EQ(Ball::Position.z, z) << "no arc of its own";
         EXPECT_TRUE(kills.empty());
       }},
      {"352 bounce plate", code(V::BeanLv28BouncePlate), none,
       [this](Tile&) { EXPECT_EQ(m_ball->mJumpState, J::ShootBasketball); }},
      {"355 net during a super jump bounces back", code(V::BeanLv28Net),
       [this]() {
         // The super jump is set by hand instead of through Jump. Its arc from 2.0 to 10.25 covers
         // row 3, so the ball is still in the jump when it meets the net.
         m_ball->mJumpState = J::SuperJump;
         m_ball->state = S::Jumping;
         m_ball->jumpStartPos = 2.0f;
         m_ball->jumpEndPos = 10.25f;
       },
       [this](Tile&) {
         EXPECT_EQ(m_ball->state, S::BackJump);
         // The y at the net is kept so that the way back can be measured: the ball lands about 2.8
         // units behind it. The margin is there because the landing is only seen at the end of a
         // whole frame.
         const float y = Ball::Position.y;
         EXPECT_TRUE(StepUntil([&] { return m_ball->state == S::Rolling; }, 200));
         EXPECT_NEAR(y - Ball::Position.y, 2.8f, 0.11f);
       }},
      {"364 net on a normal jump kills", code(V::BeanSimulationNet),
       [this]() { m_ball->mJumpState = J::Normal; },
       [this](Tile&) {
         ASSERT_EQ(kills.size(), 1u);
         EXPECT_EQ(kills[0], D::TallTree);
       }},
      {"495 hand during a basket shot does nothing", code(V::BeanLv44_Hand),
       [this]() { m_ball->mJumpState = J::ShootBasketball; },
       [this](Tile&) {
         EXPECT_TRUE(kills.empty());
         EXPECT_EQ(m_ball->state, S::Rolling);
       }},
      {"366 drops the ball", code(V::EnemySimulationDie), none,
       [this](Tile&) {
         EXPECT_EQ(falls, 1);
         EXPECT_EQ(m_ball->state, S::Falling);
       }},
      {"368 ten-row jump", code(V::BeanJump10Tile), none,
       [this](Tile&) {
         EXPECT_EQ(m_ball->mJumpState, J::Jump10Tile);
         // The end is the trigger's row plus ten rows plus a quarter: 3 + 10.25 = 13.25.
         EXPECT_FLOAT_EQ(m_ball->jumpEndPos, static_cast<float>(kTriggerRow) + 10.25f);
       }},
      {"369 bounce plate near the ground", code(V::BeanBack6Tile), none,
       [this](Tile&) {
         EXPECT_EQ(m_ball->state, S::BackJump);
         EXPECT_EQ(m_ball->mJumpState, J::BackJump);
         EXPECT_FALSE(m_ball->inSuperJump) << "its jump was ended";
       }},
      {"386 reverses steering", code(V::BeanLv32StartReverse), none,
       [this](Tile&) {
         EXPECT_TRUE(GameInput::m_IsReverse);
         // The row where the reversal began is stored, here 3. A ball without a reversal holds -1,
         // the value Initialize puts back.
         EXPECT_EQ(m_ball->mRevserBallNumber, kTriggerRow);
       }},
      {"397 a smart jump from rolling on it", code(V::BeanLv34Jump1Tile), none,
       [this](Tile&) { EXPECT_EQ(m_ball->mJumpState, J::SmartJump); }},
      {"413 gift carrier in", code(V::BeanLv34FatherChristmaShow), none,
       [this](Tile&) {
         EXPECT_TRUE(m_ball->mCanShowGift);
         EXPECT_FALSE(m_ball->mIsGetOutGift);
       }},
      {"414 gift carrier out", code(V::BeanLv34FatherChristmaHide), none,
       [this](Tile&) { EXPECT_TRUE(m_ball->mIsGetOutGift); }},
      {"469 hidden track on", code(V::BeanLv40ShowButton), none,
       [](Tile&) { EXPECT_TRUE(Ball::IsLv4OHiddenMode); }},
      {"526 clone mode on", code(V::EnemyLv46door2), none,
       [this](Tile&) { EXPECT_TRUE(m_ball->m_IsCloneMode); }},
      {"545 clone mode off", code(V::EnemyLv46door2MergeBall),
       [this]() { m_ball->ShowCloneBall(); },
       [this](Tile&) { EXPECT_FALSE(m_ball->m_IsCloneMode); }},
      {"550 flight", code(V::BeanLv48Fly), none,
       [this](Tile&) {
         EXPECT_EQ(m_ball->state, S::StartFlyBall);
         EXPECT_EQ(m_ball->mBackTileRow, kTriggerRow);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so the game-over flag, kills and falls of the last case are
    // cleared after the new board is laid. The preparation runs after that and before the roll, or
    // Trigger's restart of the ball could wipe it out.
    Tile* trigger = Trigger(c.code);
    ASSERT_NE(trigger, nullptr);
    gameOver = false;
    kills.clear();
    falls = 0;
    c.before();
    Reach();
    c.after(*trigger);
  }
}

TEST_F(BallModesTest, ABasketPullsInABallNearItsCentreAndDropsOneTooFar) {
  struct Case {
    float x;
    bool pulledIn;
  };
  // The basket's centre is at x 2.5. A ball 0.3 to either side is pulled in, one 0.45 away falls,
  // so the limit lies between the two and is the same on both sides.
  for (const Case& c : {Case{2.8f, true}, Case{2.2f, true}, Case{2.95f, false}, Case{2.05f, false}}) {
    SCOPED_TRACE(c.x);
    Trigger(code(V::BeanLv28BasketballStandsCenter));
    gameOver = false;
    falls = 0;
    // The ball is lifted to z -2.0, which is 1.5 above its rolling height, and kept at y 2.5, so
    // it still has to cross into row 3 to meet the basket.
    m_ball->SetPositionTo(c.x, 2.5f, -2.0f);
    Reach();
    if (!c.pulledIn) {
      // A missed basket counts as exactly one fall, and none of the pull-in checks apply to it.
      EXPECT_EQ(falls, 1);
      continue;
    }
    EXPECT_EQ(m_ball->state, S::ShootBall);
    // The pull ends in plain rolling at the middle of column 2. The x must match exactly because
    // it is snapped, while the height may still be a little off on the frame the state changes.
    EXPECT_TRUE(StepUntil([&] { return m_ball->state == S::Rolling; }, 200));
    EXPECT_FLOAT_EQ(Ball::Position.x, 2.5f) << "snapped into the column";
    EXPECT_NEAR(Ball::Position.z, -0.5f, 0.11f);
    EXPECT_EQ(falls, 0);
  }
}

TEST_F(BallModesTest, AMissedTeleportExitKillsThroughTheRunAndTheBallIsSeenAgain) {
  Trigger(code(V::BackwardQueryLv26shunyiStart));
  Reach();
  ASSERT_TRUE(StepUntil([&] { return !kills.empty(); }, 400));
  EXPECT_EQ(kills[0], D::BackwardQueryLv26shunyiStart);
  // The trigger is in row 3 and the limit in row 8, so the kill comes in row 9, the first row past
  // it.
  EXPECT_EQ(Ball::RowNum(), kTriggerRow + 6) << "the limit is the trigger's row + 5";
  // The teleport keeps the ball below z -1000. One frame after the kill it must be back near the
  // ground.
  Step();
  EXPECT_GT(Ball::Position.z, -1.0f) << "the ball dies in sight";
}

TEST_F(BallModesTest, AReachedTeleportExitBringsTheBallBack) {
  // The exit sits in row 7, one row inside the limit of row 8, and in the ball's own column so
  // that it rolls over it without steering.
  Trigger(code(V::BackwardQueryLv26shunyiStart), {{kTriggerRow + 4, 2, code(V::BackwardQueryLv26shunyiEnd)}});
  // The ball's visible group is supplied here so that its scale can be read at the end: after the
  // teleport it must be back at full size.
  m_ball->GeoGroup = engine::GameObject::Create("GeoGroup", m_ball->GetTransform());
  Reach();
  ASSERT_TRUE(StepUntil([&] { return m_ball->state == S::TeleportingEnd; }, 400));
  EXPECT_TRUE(StepUntil([&] { return m_ball->state == S::Rolling; }, 20));
  EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
  EXPECT_EQ(m_ball->GeoGroup->GetTransform()->LocalScale(), engine::Vector3(1.0f));
  EXPECT_TRUE(kills.empty());
}

TEST_F(BallModesTest, TheFlightRisesCruisesAndDescendsWithTheCameraPoses) {
  Trigger(code(V::BeanLv48Fly));
  Reach();
  // Default-built poses serve as the expected values for the camera, both in the cruise and after
  // the landing.
  const BallRunViewServices::FlightPoses poses;
  ASSERT_EQ(m_ball->state, S::StartFlyBall);
  const float riseStart = Ball::Position.y;
  ASSERT_TRUE(StepUntil([&] { return m_ball->state == S::FlyBalling; }, 400));
  // The rise covers about 4 units along the track and ends at z -2.5, two units above the ground.
  EXPECT_NEAR(Ball::Position.y - riseStart, 4.0f, 0.11f);
  EXPECT_FLOAT_EQ(Ball::Position.z, -2.5f);
  EXPECT_NEAR(engine::Angle(cameraRotation, poses.cinematicQuaternion), 0.0f, 0.01f);
  EXPECT_EQ(cameraPosition, poses.cinematicPosition);
  // The overlay list must not be empty before its first and last entries are read. Its first entry
  // is false for the opening and its last is true for the closing.
  ASSERT_FALSE(overlay.empty());
  EXPECT_FALSE(overlay[0]) << "the overlay opened";
  // The height is checked on each frame of the cruise, the one that changes the state included,
  // because the check runs before the condition. At -2.3 or lower the ball stays at least 1.8
  // above the ground.
  ASSERT_TRUE(StepUntil([&] {
    EXPECT_LE(Ball::Position.z, -2.3f);
    return m_ball->state == S::EndFlyBall;
  }, 1000));
  // The descent starts 28 rows after the trigger, in row 3 + 28 = 31.
  EXPECT_EQ(Ball::RowNum(), kTriggerRow + 28);
  ASSERT_TRUE(StepUntil([&] { return m_ball->state == S::Rolling; }, 400));
  EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
  EXPECT_NEAR(engine::Angle(cameraRotation, poses.normalQuaternion), 0.0f, 0.01f);
  EXPECT_EQ(cameraPosition, engine::Vector3(0.0f));
  EXPECT_TRUE(overlay.back()) << "the overlay closed";
}

TEST_F(BallModesTest, TheSecondFloorClimbAndDrop) {
  // The climb trigger, then the second floor from row 8 to 19, then ground again.
  std::vector<std::tuple<int, int, int>> floor;
  // The second floor covers all five columns, so the ball can neither land beside it nor roll off
  // its side. Its last row is 19, which makes row 20 the first one without a floor.
  for (int r = 8; r < 20; ++r) {
    for (int c = 0; c < 5; ++c) floor.emplace_back(r, c, code(V::SecondGroundTile));
  }
  Trigger(code(V::BeanDouableJumpTile), floor);
  // The ball is put into a jump so that it is in the air when it reaches the climb trigger.
  m_ball->Jump(nullptr, true, false);
  Reach();
  ASSERT_EQ(m_ball->state, S::SecondFloorJumping);
  const float climbStart = Ball::Position.y;
  ASSERT_TRUE(StepUntil([&] { return m_ball->state == S::SecondFloorRolling; }, 400));
  // The climb starts in row 3 and covers about 6 units, so it ends past row 8, where the second
  // floor has already begun. The camera follows by 6, the distance between the two floors, and
  // returns to 0 after the drop.
  EXPECT_NEAR(Ball::Position.y - climbStart, 6.0f, 0.11f);
  EXPECT_FLOAT_EQ(Ball::Position.z, -6.5f);
  EXPECT_FLOAT_EQ(cameraZ, -6.0f);
  ASSERT_TRUE(StepUntil([&] { return m_ball->state == S::SecondFloorFallDown; }, 400));
  EXPECT_EQ(Ball::RowNum(), 20) << "off the second floor's end";
  ASSERT_TRUE(StepUntil([&] { return m_ball->state == S::Rolling; }, 400));
  EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
  EXPECT_FLOAT_EQ(cameraZ, 0.0f);
  EXPECT_FALSE(m_ball->IsDead());
}

TEST_F(BallModesTest, AColumnChangeEndsOnAGroundOrASecondFloorEndTile) {
  struct Case {
    const char* name;
    int endCode;
    int endColumn;
    S during;
    S after;
    float height;
    float camera;
  };
  for (const Case& c : {Case{"to the ground", code(V::Bean_604_Level50_PipeOut), 4, S::ChangeXPos, S::Jumping, -0.5f, 0.0f},
                        Case{"to the second floor", code(V::Second_Bean_627_Level50_PipeOut), 0, S::ChangeSecondXPos,
                             S::SecondJumping, -6.5f, -6.0f}}) {
    SCOPED_TRACE(c.name);
    // The end tile lies six rows after the entry, in row 9, and in a column other than the entry's
    // column 2, so arriving there proves the sideways move.
    std::vector<std::tuple<int, int, int>> others = {{kTriggerRow + 6, c.endColumn, c.endCode}};
    if (c.endCode == code(V::Second_Bean_627_Level50_PipeOut)) {
      // The upper end tile needs a floor to land on after its jump, laid from row 9 to row 32. The
      // end tile's own cell is left out, since a later entry for the same cell would overwrite its
      // code.
      for (int r = kTriggerRow + 6; r < kTriggerRow + 30; ++r) {
        for (int col = 0; col < 5; ++col) {
          if (r != kTriggerRow + 6 || col != c.endColumn) others.emplace_back(r, col, code(V::SecondGroundTile));
        }
      }
    }
    Trigger(code(V::Bean_603_Level50_PipeIn), others);
    gameOver = false;
    Reach();
    ASSERT_EQ(m_ball->state, c.during);
    // The flag is on for the whole change of column and must be off again after the ball has left
    // the end tile, as the last checks of the loop confirm.
    EXPECT_TRUE(BallTileHooks::GameNotDeath);
    Step();
    EXPECT_LT(Ball::Position.z, -1000.0f) << "out of sight on its way";
    ASSERT_TRUE(StepUntil([&] { return m_ball->state != c.during; }, 400));
    EXPECT_EQ(Ball::TileNum(), c.endColumn) << "seen again at the end column";
    EXPECT_EQ(m_ball->state, c.after) << "and it leaves the end tile with a jump";
    Step();
    // Up is negative z, so a height at or below the floor's value means on or above the floor. The
    // second bound allows up to 2.1 above it, just more than the peak of 2.0 that a normal jump
    // has.
    EXPECT_LE(Ball::Position.z, c.height + 1e-3f) << "on or above its floor";
    EXPECT_GT(Ball::Position.z, c.height - 2.1f);
    EXPECT_NEAR(cameraZ, c.camera, 1e-3f);
    EXPECT_FALSE(BallTileHooks::GameNotDeath);
    EXPECT_FALSE(GameInput::mInitiativeChangeX);
    EXPECT_TRUE(kills.empty());
    EXPECT_EQ(falls, 0);
  }
}

}  // namespace
}  // namespace ball_test
