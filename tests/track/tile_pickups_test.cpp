/*
 * Checks when the ball may take a pickup and that one pickup scores once, whichever call gets to
 * it first. CanPickup weighs tile, pickup kind, floor and the ball's state and height. For a gem
 * that can be taken, TryPickup either starts a collect animation and returns false, leaving
 * ScorePickup to score when it ends, or scores at once and returns true. Content moved from
 * another tile is scored on its source, found through movedOffset. The outcome is read from
 * GameManager::Scores and m_animations.altered.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "support/log_capture.h"

namespace track_test {
namespace {

using T = Tile::Type;
using P = Tile::PickupType;
using A = Tile::AnimType;
using S = Ball::State;

class PickupTest : public BoardTest {};

TEST_F(PickupTest, WhenTheBallCanTakeAPickup) {
  struct Case {
    const char* name;
    T type;
    P pickup;
    bool secondFloor;
    S state;
    // Height grows towards negative z: -0.5 is near the ground and -6.5 is on the second floor.
    float z;
    // Passed to CanPickup separately from state: the accepted second-floor row has both flags
    // false, so there the state decides.
    bool rolling;
    bool jumping;
    bool can;
  };
  // The one-unit limit is inclusive: -1.0 is accepted and -1.2 refused. Air gems are exempt, as
  // the row at -3.0 shows, but the rolling ball cannot take them.
  const Case cases[] = {
      {"gem on ground, rolling", T::Ground, P::Big, false, S::Rolling, -0.5f, true, false, true},
      {"gem on a jump, rolling", T::Jump, P::Big, false, S::Rolling, -0.5f, true, false, true},
      {"gem on air, rolling", T::Air, P::Big, false, S::Rolling, -0.5f, true, false, false},
      {"gem on air, jumping", T::Air, P::Big, false, S::Jumping, -0.9f, false, true, true},
      {"gem on ground, jumping", T::Ground, P::Big, false, S::Jumping, -0.9f, false, true, false},
      {"floating gem on ground, jumping", T::Ground, P::BigFloater, false, S::Jumping, -0.9f, false, true, true},
      {"one unit up", T::Ground, P::Big, false, S::Rolling, -1.0f, true, false, true},
      {"higher than one unit", T::Air, P::Big, false, S::Jumping, -1.2f, false, true, false},
      {"air gem, jumping high", T::Air, P::AirBig, false, S::Jumping, -3.0f, false, true, true},
      {"air gem, rolling", T::Ground, P::AirBig, false, S::Rolling, -0.5f, true, false, false},
      {"second floor, rolling up there", T::Ground, P::Big, true, S::SecondFloorRolling, -6.5f, false, false, true},
      {"second floor, rolling below", T::Ground, P::Big, true, S::Rolling, -0.5f, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tile* t = Configure(c.type, Tile::DangerType::Null, 9, Direction::Top, Tile::Edge::Null, false, c.pickup);
    t->IsSecondFloor = c.secondFloor;
    m_ball->state = c.state;
    // Ball::Position is static and outlives a case, so each row must set its own height.
    Ball::Position.z = c.z;
    EXPECT_EQ(t->CanPickup(c.rolling, c.jumping), c.can);
  }
}

TEST_F(PickupTest, AGemIsScoredOnceByEveryRoad) {
  Tile* gem = Configure(T::Ground, Tile::DangerType::Null, 9, Direction::Top, Tile::Edge::Null, false, P::Big);
  gem->CrownIndex = 4;
  // Parented under the tile first, so that being parked shows up as a change of parent.
  engine::Transform* addition = engine::GameObject::Create("gem", gem->RootTransform)->GetTransform();
  gem->m_AdditionTransform = addition;
  gem->IsAdditionDisplayed = true;

  EXPECT_FALSE(gem->TryPickup(true, false, nullptr)) << "the collect animation scores it later";
  ASSERT_EQ(m_animations.altered.size(), 1u);
  EXPECT_EQ(m_animations.altered[0].second, A::PickupCollect);
  EXPECT_TRUE(GameManager::Scores.empty());

  gem->ScorePickup();  // the collect animation ends
  gem->ScorePickup();  // and a combined registration on the same tile ends too
  // Once scored, TryPickup answers true without scoring again or starting a second animation, so
  // these three calls leave one entry.
  EXPECT_TRUE(gem->TryPickup(true, false, nullptr));
  ASSERT_EQ(GameManager::Scores.size(), 1u);
  EXPECT_EQ(GameManager::Scores[0], (GameManager::Score{P::Big, 4}));
  EXPECT_EQ(m_animations.altered.size(), 1u);
  EXPECT_EQ(addition->Parent(), BufferManager::BufferedGeoParent()) << "the gem is parked in the pools";
  EXPECT_FALSE(gem->IsAdditionDisplayed);

  Tile* crown = Configure(T::Ground, Tile::DangerType::Null, 9, Direction::Top, Tile::Edge::Null, false, P::Star);
  crown->TryPickup(true, false, nullptr);
  EXPECT_EQ(m_animations.altered.back().second, A::StarCollect);
}

TEST_F(PickupTest, JumpsFragileTilesAndOtherKindsScoreAtOnce) {
  testing_support::LogCapture log;
  Tile* onJump = Configure(T::Jump, Tile::DangerType::Null, 9, Direction::Top, Tile::Edge::Null, false, P::Big);
  EXPECT_TRUE(onJump->TryPickup(true, false, nullptr));
  Tile* fragile = Configure(T::Ground, Tile::DangerType::Null, 9, Direction::Top, Tile::Edge::Null, false, P::Big,
                            Tile::GroundType::Fragile0);
  EXPECT_TRUE(fragile->TryPickup(true, false, nullptr));
  Tile* floating =
      Configure(T::Air, Tile::DangerType::Null, 9, Direction::Top, Tile::Edge::Null, false, P::BigFloater);
  EXPECT_TRUE(floating->TryPickup(false, true, nullptr));
  EXPECT_TRUE(log.Contains("TILE: ERROR: Unhandled Pickup case for tile.AnimType of PickupFloater"));
  EXPECT_EQ(GameManager::Scores.size(), 3u);
  EXPECT_TRUE(m_animations.altered.empty());

  // A jump tile would score at once, as onJump did, so the refusal here comes from SetAsFallen.
  Tile* fallen = Configure(T::Jump, Tile::DangerType::Null, 9, Direction::Top, Tile::Edge::Null, false, P::Big);
  fallen->SetAsFallen();
  EXPECT_FALSE(fallen->TryPickup(true, false, nullptr)) << "a fallen tile's pickup is lost";
  EXPECT_EQ(GameManager::Scores.size(), 3u);
}

TEST_F(PickupTest, AMovedGemIsCollectedOnItsSourceTile) {
  const CodeRow g{1, 1, 1, 1, 1};
  Track({g, {1, 1, static_cast<int>(TileVal::PickupJump), 1, 1}, g, g, g});
  Tile* source = At(1, 2);
  Tile* destination = At(3, 2);
  ASSERT_TRUE(source && destination);
  ASSERT_TRUE(source->HasPickup);
  destination->HasPickup = true;  // its own gem is replaced by the moved one
  // Offsets add up: two steps of one row give (0, 2), and row 3 minus 2 leads back to the gem in
  // row 1.
  destination->SetAsMoved(MathUtils::IntPair(0, 1), true);
  destination->SetAsMoved(MathUtils::IntPair(0, 1), true);
  EXPECT_FALSE(destination->HasPickup);
  EXPECT_EQ(destination->movedOffset, MathUtils::IntPair(0, 2));

  EXPECT_TRUE(destination->TryPickup(true, false, nullptr));
  EXPECT_TRUE(source->IsScored);
  ASSERT_EQ(GameManager::Scores.size(), 1u);
  // Asking either tile again reports success without a new score, because IsScored is kept on the
  // source.
  EXPECT_TRUE(source->TryPickup(true, false, nullptr));
  EXPECT_TRUE(destination->TryPickup(true, false, nullptr));
  EXPECT_EQ(GameManager::Scores.size(), 1u);
}

TEST_F(PickupTest, AFakePickupLeadingBackToItsOwnCellIsNotAskedAgain) {
  const CodeRow g{1, 1, 1, 1, 1};
  Track({g, g, g});
  Tile* t = At(1, 2);
  ASSERT_NE(t, nullptr);
  t->HasPickup = false;
  // movedOffset is still zero here, so the source cell worked out for row 1, column 2 is that same
  // tile.
  t->HasFakePickup = true;  // moved content whose offsets add up to nothing
  EXPECT_FALSE(t->TryPickup(true, false, nullptr)) << "answers instead of asking itself without end";
  EXPECT_TRUE(GameManager::Scores.empty());
}

}  // namespace
}  // namespace track_test
