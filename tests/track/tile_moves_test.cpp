/*
 * Runs moves, falls and jumps on small boards written as grids of tile codes, then checks the
 * tiles' fields and the registrations collected in m_animations. Track builds the board and
 * At(row, column) fetches a cell, with rows counted from 0. Tests set flags such as IsIsolated
 * before they trigger anything. Move fills the destination cells and registers the animation at
 * once, while the airborne state is settled later by FinishMove; FallSection is the closing step
 * of a fall.
 */
#include <gtest/gtest.h>

#include "ball/course_effects.h"
#include "support/log_capture.h"
#include "board_fixture.h"
#include "track/level_constructor.h"
#include "support/process_reset.h"

namespace track_test {
namespace {

using A = Tile::AnimType;
using D = Tile::DangerType;
constexpr int G = 1;
// A cell with this code gets no tile, so At returns null there until a move builds one.
constexpr int E = 0;
constexpr int MF = static_cast<int>(TileVal::MoverForwards);
constexpr int MR = static_cast<int>(TileVal::MoverRight);
constexpr int AF = static_cast<int>(TileVal::MoverAutoForwards);
constexpr int F0 = static_cast<int>(TileVal::GroundFragile0);

class MoveTest : public BoardTest {};

TEST_F(MoveTest, AnIsolatedMoverLeavesAHoleBehindIt) {
  Track({{G, G, G, G, G}, {G, G, G, G, G}, {G, G, MF, G, G}, {G, G, E, G, G}, {G, G, G, G, G}});
  Tile* mover = At(2, 2);
  ASSERT_TRUE(mover && mover->IsMobileTrigger && mover->IsMover);
  mover->IsIsolated = true;
  ASSERT_EQ(At(3, 2), nullptr);
  mover->Move(2.25f);
  Tile* fake = At(3, 2);
  ASSERT_NE(fake, nullptr) << "a fake tile is built in the empty cell ahead";
  EXPECT_TRUE(fake->IsMoved);
  EXPECT_TRUE(fake->IsMoveReplaced);
  EXPECT_EQ(fake->movedOffset, MathUtils::IntPair(0, 1));
  EXPECT_TRUE(mover->IsActivated);
  EXPECT_TRUE(mover->IsMoved);
  ASSERT_EQ(m_animations.added.size(), 1u);
  EXPECT_EQ(m_animations.added[0].kind, A::Mover);
  EXPECT_EQ(m_animations.added[0].index, mover->Index);
  EXPECT_EQ(m_animations.added[0].offset, 2.25f);
  // Move does not yet mark the source cell as a hole; FinishMove does, since nothing moved onto
  // it.
  EXPECT_FALSE(mover->IsAirbourne);
  mover->FinishMove();
  EXPECT_TRUE(mover->IsAirbourne);
}

TEST_F(MoveTest, ASectionMovingIntoItsOwnCells) {
  Track({{G, G, G, G, G}, {E, E, E, E, E}, {E, MR, MR, MR, E}, {E, E, E, E, E}, {G, G, G, G, G}});
  Tile* left = At(2, 1);
  Tile* middle = At(2, 2);
  Tile* right = At(2, 3);
  ASSERT_TRUE(left && middle && right);
  ASSERT_FALSE(left->IsIsolated);
  ASSERT_EQ(LevelConstructor::GetTileSection(left->Index).Length(), 3);
  middle->dangerType = D::Riser;  // tells the members apart
  left->Move(2.0f);
  Tile* beyond = At(2, 4);
  ASSERT_NE(beyond, nullptr) << "the right member moves into the empty cell";
  // The moved danger is kept in fakeDangerType: column 2's Riser appears in column 3, and column
  // 1's own type in column 2.
  EXPECT_EQ(right->fakeDangerType, D::Riser) << "the right cell now carries the middle member";
  EXPECT_EQ(middle->fakeDangerType, left->dangerType) << "the left member moved onto the middle cell";
  EXPECT_FALSE(left->IsMoveReplaced);
  EXPECT_TRUE(middle->IsMoveReplaced);
  left->FinishMove();
  EXPECT_TRUE(left->IsAirbourne) << "nothing moved onto the left cell";
  EXPECT_FALSE(middle->IsAirbourne);
  EXPECT_FALSE(right->IsAirbourne);
  EXPECT_EQ(left->tileSection.Length(), 0);
}

TEST_F(MoveTest, AnAutoMoverChainStartsLaterAlongTheTrack) {
  Track({{G, G, G, G, G}, {G, G, MF, G, G}, {G, G, E, G, G}, {G, G, AF, G, G}, {G, G, E, G, G},
         {G, G, G, G, G}});
  Tile* mover = At(1, 2);
  Tile* automatic = At(3, 2);
  ASSERT_TRUE(mover && automatic && automatic->IsMoverAuto);
  mover->IsIsolated = automatic->IsIsolated = true;
  mover->Move(1.0f);
  ASSERT_EQ(m_animations.added.size(), 2u);
  EXPECT_EQ(m_animations.added[0].index, mover->Index);
  EXPECT_EQ(m_animations.added[1].index, automatic->Index);
  // The chained mover is two rows further on, and its offset is 0.7 above the 1.0 passed to Move.
  EXPECT_FLOAT_EQ(*m_animations.added[1].offset, 1.7f);
  EXPECT_TRUE(automatic->IsActivated);
  EXPECT_NE(At(4, 2), nullptr);

  // A second search finds the automatic mover already moved.
  m_animations.added.clear();
  ArrayUtils::List<MathUtils::IntTrio> found;
  // The trio is segment, row and column, so the search starts from the cell in row 2 that lies
  // between the two movers. Its neighbour in row 3 was already moved, so nothing is stored.
  mover->StoreAdjacents(MathUtils::IntTrio(0, 2, 2), ArrayUtils::List<MathUtils::IntTrio>(), found);
  EXPECT_EQ(found.Length(), 0);
}

TEST_F(MoveTest, DestinationsPastTheSegmentAreSkipped) {
  // The segment has two rows, so the cell ahead of row 1 is row 2, which belongs to the next
  // segment.
  Track({{G, G, G, G, G}, {G, G, G, G, MF}});
  Tile* mover = At(1, 4);
  ASSERT_NE(mover, nullptr);
  Tile* nextSegment = At(2, 4);
  ASSERT_NE(nextSegment, nullptr);
  mover->IsIsolated = true;
  mover->Move(1.0f);
  EXPECT_EQ(m_animations.added.size(), 1u) << "the move is still registered";
  EXPECT_TRUE(mover->IsActivated);
  EXPECT_FALSE(nextSegment->IsMoved) << "the next segment's first row is not this segment's";
  EXPECT_FALSE(nextSegment->fakeDangerType.has_value());
}

TEST_F(MoveTest, AFallenSectionCannotKillAndLosesItsPickups) {
  Track({{G, G, G, G, G}, {G, F0, F0, G, G}, {G, G, G, G, G}});
  Tile* a = At(1, 1);
  Tile* b = At(1, 2);
  ASSERT_TRUE(a && b && a->IsFragile);
  // Both tiles get a danger type first, so the later CanKillBall results are not just due to the
  // lack of one.
  a->dangerType = b->dangerType = D::Riser;
  b->HasPickup = true;
  a->Fragment(0.0f, false);
  ASSERT_EQ(m_animations.added.size(), 1u);
  EXPECT_EQ(m_animations.added[0].kind, A::Faller);
  EXPECT_FLOAT_EQ(*m_animations.added[0].offset, a->RootTransform->Position().y + 0.01f)
      << "a ball behind the tile falls it from just past its own position";
  EXPECT_TRUE(a->IsActivated);
  EXPECT_TRUE(b->IsActivated);
  a->FallSection();
  EXPECT_FALSE(a->CanKillBall());
  EXPECT_FALSE(b->CanKillBall());
  EXPECT_FALSE(b->TryPickup(true, false, nullptr));

  m_animations.added.clear();
  Tile* c = At(2, 0);
  c->IsIsolated = true;
  // The larger distance wins: 5.0 is ahead of this row 2 tile and is registered unchanged, where
  // the 0.0 above was raised to the tile's own y plus 0.01.
  c->Fragment(5.0f, false);
  EXPECT_FLOAT_EQ(*m_animations.added[0].offset, 5.0f) << "a ball already past keeps its position";
}

TEST_F(MoveTest, JumpsSwitchOrBurst) {
  Track({{G, G, static_cast<int>(TileVal::Jump), G, G}, {G, G, G, G, G}});
  Tile* jump = At(0, 2);
  ASSERT_TRUE(jump && jump->IsJump);
  jump->Jump();
  ASSERT_EQ(m_animations.added.size(), 1u);
  EXPECT_EQ(m_animations.added[0].kind, A::Jump);
  // The small package has no burst templates, so the burst asked for is named in the refusal.
  ParticleManager::Initialize(engine::GameObject::Create("Ball")->GetTransform());
  testing_support::LogCapture log;
  jump->IsSuperJump = true;
  jump->Jump();
  EXPECT_EQ(log.Count("attempt to detonate undefined explosion type: Particles_PickupBig at Ball"), 1u);
  // The count stays at 1: a super jump asks for a burst and registers no second Jump animation.
  EXPECT_EQ(m_animations.added.size(), 1u);
  // The particle manager is process-wide and was given this test's ball, so it is dropped before
  // other tests run.
  ProcessReset::Forget<ParticleManager>();
}

}  // namespace
}  // namespace track_test
