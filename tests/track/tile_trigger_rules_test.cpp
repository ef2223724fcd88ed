/*
 * Checks what bean and trigger tiles do when they take effect, first for the table that maps bean
 * codes to effects and then on small boards with a ball. The TriggerTest cases lay out rows of
 * tile codes, place the ball and call EatBean, QueryEnd or HidenMatchTriggerLaser directly.
 * Results are read from the ball's state, the tiles' flags and static records such as
 * GameManager::Kills and CameraControl::Shakes. That static state outlives a single test, so tests
 * and TearDown have to put it back.
 */
#include "track/ball_tile_hooks.h"
#include "track/tile_trigger_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "ball/course_effects.h"
#include "board_fixture.h"
#include "engine/render/animation.h"
#include "run/camera_control.h"
#include "run/game_input.h"
#include "run/track_run_services.h"
#include "track/track_run_services.h"

namespace track_test {
namespace {

using V = TileVal;
using S = Ball::State;
using J = Ball::JumpState;
using D = Tile::DangerType;
constexpr int G = 1;
constexpr int code(V v) { return static_cast<int>(v); }

TEST(BeanEffectTableTest, EveryBeanCodeHasExactlyOneRow) {
  std::set<int> seen;
  for (const BeanEffectRow& row : bean_effects::Table()) {
    SCOPED_TRACE(code(row.code));
    EXPECT_TRUE(seen.insert(code(row.code)).second) << "a code has one row";
    EXPECT_NE(row.effect, nullptr);
    // Compares addresses, so Find has to return the very row that Table lists and not an equal
    // copy.
    EXPECT_EQ(bean_effects::Find(code(row.code)), &row);
  }
  EXPECT_EQ(seen.size(), 40u);
  EXPECT_EQ(bean_effects::Find(code(V::EnemySmallBean)), nullptr) << "the small bean has no effect";
}

class TriggerTest : public BoardTest {
 protected:
  // The tiles reach the run camera and the steering through the run's own entries.
  void SetUp() override {
    BoardTest::SetUp();
    TrackRunServices::Install(&RunSideForTrack());
  }
  void TearDown() override {
    TrackRunServices::Reset();
    // Steering flags, shakes and the state list are static and would carry over into the next
    // test.
    GameInput::m_IsReverse = GameInput::mInitiativeChangeX = false;
    CameraControl::Shakes.clear();
    CameraControl::SecondFloorPos = engine::Vector3(0.0f, 0.0f, 0.0f);
    ArchivingInSituData::stateList.clear();
    BoardTest::TearDown();
  }
  // A bean of this code at row 1, column 2 of a ground board, and the ball on it.
  Tile* Bean(V bean, Rows extra = {}) {
    Rows rows = {{G, G, G, G, G}, {G, G, code(bean), G, G}, {G, G, G, G, G}};
    // Extra rows follow the three above, so the first of them is row 3. The ball then goes to the
    // centre of row 1, column 2, which is (2.5, 1.5), and the recorded row number is set to match.
    for (const CodeRow& r : extra) rows.push_back(r);
    Track(rows);
    Tile* t = At(1, 2);
    EXPECT_NE(t, nullptr);
    Ball::Position = engine::Vector3(2.5f, 1.5f, -0.5f);
    GameManager::Record().ballRowNum = 1;
    return t;
  }
};

TEST_F(TriggerTest, ALaserTriggerSwitchesOffItsColourWithinReachAndSegment) {
  const int R = code(V::EnemyRedLaserH);
  const int Gr = code(V::EnemyGreenLaserV);
  // The trigger at row 10, column 2; red lasers everywhere in columns 1 to 3 but one green one.
  Rows rows(16, CodeRow{G, G, G, G, G});
  for (int r = 8; r < 16; ++r) rows[static_cast<size_t>(r)] = {G, R, R, R, G};
  rows[10] = {G, R, code(V::TriggerRedLaser), R, G};
  rows[12][1] = Gr;
  Track(rows);
  Tile* trigger = At(10, 2);
  ASSERT_NE(trigger, nullptr);
  trigger->HidenMatchTriggerLaser();
  EXPECT_TRUE(trigger->isTrigger);
  const auto off = [&](int r, int c) { return At(r, c)->dangerType == D::Null; };
  for (int r = 9; r <= 13; ++r) {
    for (int c = 1; c <= 3; ++c) {
      // Leaves out the trigger's own tile and the green laser, which is checked below.
      if ((r == 10 && c == 2) || (r == 12 && c == 1)) continue;
      EXPECT_TRUE(off(r, c)) << r << "," << c;
    }
  }
  // Row 14 is four rows past the trigger in row 10. Column 2 is exactly 4 tiles away and goes off,
  // while column 1 is about 4.12 away, the root of 16 + 1, and stays on. Behind the trigger the
  // reach is shorter: row 9 goes off but row 8 does not.
  EXPECT_TRUE(off(14, 2));
  EXPECT_FALSE(off(14, 1));
  EXPECT_FALSE(off(8, 2));
  EXPECT_FALSE(off(12, 1)) << "a green laser stays on";
  EXPECT_FALSE(off(15, 2));
}

TEST_F(TriggerTest, ALaserTriggerAtTheSegmentEndReachesNothingBeyondIt) {
  Rows rows(4, CodeRow{G, G, G, G, G});
  rows[3] = {G, G, code(V::TriggerRedLaser), G, G};
  Track(rows, code(V::EnemyRedLaserH));
  Tile* trigger = At(3, 2);
  trigger->HidenMatchTriggerLaser();
  EXPECT_TRUE(trigger->isTrigger);
  // Row 4, column 3 is one row and one column from the trigger. The previous test switches off a
  // laser at that same offset, so here it is the segment boundary that keeps it on.
  for (int r = 4; r < 8; ++r) {
    ASSERT_EQ(At(r, 3)->TypeVal, code(V::EnemyRedLaserH));
    EXPECT_NE(At(r, 3)->dangerType, D::Null) << "the End segment's row " << r;
  }
}

TEST_F(TriggerTest, BeansThatWaitForACondition) {
  Tile* plate = Bean(V::BeanLv28BouncePlate);
  m_ball->state = S::Jumping;
  EXPECT_FALSE(plate->EatBean()) << "tried again while the ball is in the air";
  EXPECT_FALSE(plate->isEat);
  m_ball->state = S::Rolling;
  EXPECT_TRUE(plate->EatBean());
  EXPECT_EQ(m_ball->mJumpState, J::ShootBasketball);
  ASSERT_EQ(CameraControl::Shakes.size(), 1u);
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, 0.25f);
  EXPECT_FALSE(CameraControl::Shakes[0].postEffect);

  Tile* back = Bean(V::BeanBack6Tile);
  // Set after Bean, which puts the ball at -0.5. The tile refuses the ball at -0.7 and accepts it
  // at -0.6.
  Ball::Position.z = -0.7f;
  EXPECT_FALSE(back->EatBean());
  Ball::Position.z = -0.6f;
  EXPECT_TRUE(back->EatBean());
  EXPECT_EQ(m_ball->state, S::BackJump);
  EXPECT_FALSE(m_ball->inSuperJump) << "the bounce ended the jump it set up";

  Tile* small = Bean(V::EnemySmallBean);
  EXPECT_FALSE(small->EatBean()) << "a bean without an effect stays unconsumed";
}

TEST_F(TriggerTest, BasketballStandsCatchTheBallOnlyNearTheCentre) {
  for (const float aside : {0.4f, -0.4f, 0.41f}) {
    SCOPED_TRACE(aside);
    // In column 0, whose centre 0.5 and the distances tried are exact enough in floats.
    Track({{G, G, G, G, G}, {code(V::BeanLv28BasketballStandsCenter), G, G, G, G}, {G, G, G, G, G}});
    Tile* stand = At(1, 0);
    // A caught ball stays in ShootBall and a fall stays in the static list, so both are put back
    // for each distance. The ball stands at x 0.9, 0.1 and 0.91; the first two are caught and the
    // last falls.
    GameManager::Falls.clear();
    m_ball->state = S::Rolling;
    Ball::Position.x = 0.5f + aside;
    EXPECT_TRUE(stand->EatBean());
    const bool caught = aside <= 0.4f && aside >= -0.4f;
    EXPECT_EQ(m_ball->state == S::ShootBall, caught);
    EXPECT_EQ(GameManager::Falls.size(), caught ? 0u : 1u);
  }
}

TEST_F(TriggerTest, PipesFireAtExactlyTheFloorHeight) {
  Tile* entry = Bean(V::Bean_603_Level50_PipeIn, {{G, G, G, G, code(V::Bean_604_Level50_PipeOut)}});
  Ball::Position.z = -0.49f;
  EXPECT_FALSE(entry->EatBean());
  EXPECT_EQ(m_ball->state, S::Rolling);
  Ball::Position.z = -0.5f;
  EXPECT_TRUE(entry->EatBean());
  EXPECT_EQ(m_ball->state, S::ChangeXPos);
  // The exit in row 3, column 4 lies two columns and two rows from the entry in row 1, column 2,
  // which matches the stored values of 2.
  EXPECT_EQ(m_ball->m_tempBallPos, engine::Vector3(2.0f, 2.0f, 0.0f));
  EXPECT_FLOAT_EQ(m_ball->mChangeBallXPostion, 2.0f);
  EXPECT_TRUE(GameInput::mInitiativeChangeX);
  EXPECT_TRUE(BallTileHooks::GameNotDeath);

  Tile* exit = At(3, 4);
  ASSERT_NE(exit, nullptr);
  // Depends on the entry having fired first: the ball is still in ChangeXPos, and the exit returns
  // it to rolling and clears the flags the entry set.
  EXPECT_TRUE(exit->EatBean());
  EXPECT_EQ(m_ball->state, S::Rolling);
  EXPECT_TRUE(exit->IsJump);
  EXPECT_FALSE(GameInput::mInitiativeChangeX);
  EXPECT_FALSE(BallTileHooks::GameNotDeath);

  Tile* lone = Bean(V::Bean_604_Level50_PipeOut);
  m_ball->state = S::Rolling;
  EXPECT_TRUE(lone->EatBean()) << "an exit reached outside a pipe is consumed without effect";
  EXPECT_FALSE(lone->IsJump);
}

TEST_F(TriggerTest, TeleportsAndTheAirKill) {
  Tile* end = Bean(V::BackwardQueryLv26shunyiEnd);
  m_ball->state = S::Rolling;
  end->QueryEnd();
  EXPECT_TRUE(end->isQuery);
  ASSERT_EQ(GameManager::Kills.size(), 1u);
  EXPECT_EQ(GameManager::Kills[0], (GameManager::Kill{D::BackwardQueryLv26shunyiEnd, false}));
  Tile* end2 = Bean(V::BackwardQueryLv26shunyiEnd);
  // The same tile that killed a rolling ball completes the teleport for a ball already in this
  // state.
  m_ball->state = S::Teleportinging;
  end2->QueryEnd();
  EXPECT_EQ(m_ball->state, S::TeleportingEnd);

  struct Case {
    const char* name;
    bool special;
    float x;
    bool jumping;
    bool dies;
  };
  const Case cases[] = {
      {"plain, left of centre", false, 2.4f, true, false},
      {"plain, right of centre", false, 2.6f, true, true},
      {"plain, on the centre", false, 2.5f, true, true},
      {"special, right of centre", true, 2.6f, true, false},
      {"special, left of centre", true, 2.4f, true, true},
      {"special, on the centre", true, 2.5f, true, true},
      {"rolling", false, 2.6f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The left neighbour decides which half is deadly to a jumping ball. A plain tile kills at x
    // 2.5 and above, one beside EnemyLv42Circle at 2.5 and below, so the exact centre kills in
    // both. The bean is consumed whether or not the ball dies.
    const int left = c.special ? code(V::EnemyLv42Circle) : G;
    Track({{G, G, G, G, G}, {G, left, code(V::SimulationAirKillBall), G, G}, {G, G, G, G, G}});
    GameManager::Kills.clear();
    m_ball->state = c.jumping ? S::Jumping : S::Rolling;
    Ball::Position.x = c.x;
    EXPECT_TRUE(At(1, 2)->EatBean());
    EXPECT_EQ(GameManager::Kills.size(), c.dies ? 1u : 0u);
  }
}

TEST_F(TriggerTest, AButtonOpensTheNearestRowOfDoorsAhead) {
  const int W = code(V::EnemyLv28Wall2);
  Tile* button = Bean(V::BeanLv28Button, {{G, W, G, W, G}, {G, G, W, G, G}});
  // Every door gets an animation, so the door in row 4 cannot stay shut merely for lack of one.
  for (const auto& [r, c] : {std::pair{3, 1}, {3, 3}, {4, 2}}) {
    engine::GameObject* rig = engine::GameObject::Create("rig", At(r, c)->RootTransform);
    At(r, c)->newAnimTrasFromAnimation = rig->AddComponent<engine::Animation>();
  }
  m_ball->state = S::Rolling;
  EXPECT_TRUE(button->EatBean());
  EXPECT_TRUE(At(3, 1)->IsShootBall);
  EXPECT_TRUE(At(3, 3)->IsShootBall);
  EXPECT_FALSE(At(4, 2)->IsShootBall) << "only the nearest row opens";
  D used = D::Null;
  EXPECT_FALSE(At(3, 1)->ShouldKillBall(true, Ball::Position, used));
  EXPECT_TRUE(At(4, 2)->ShouldKillBall(true, Ball::Position, used));
}

TEST_F(TriggerTest, AReverseBeanOnTheSameRowLeavesTheSteering) {
  Tile* start = Bean(V::BeanLv32StartReverse);
  EXPECT_TRUE(start->EatBean());
  EXPECT_TRUE(GameInput::m_IsReverse);
  EXPECT_EQ(ArchivingInSituData::stateList, std::vector<EBallState>{EBallState::reverse});
  // Clearing isEat lets the same tile be eaten again. The recorded row is still 1, so the steering
  // stays reversed; from row 2 the same bean flips it back.
  start->isEat = false;
  EXPECT_TRUE(start->EatBean());
  EXPECT_TRUE(GameInput::m_IsReverse) << "same row as the previous reverse bean";
  GameManager::Record().ballRowNum = 2;
  start->isEat = false;
  start->EatBean();
  EXPECT_FALSE(GameInput::m_IsReverse);
}

}  // namespace
}  // namespace track_test
