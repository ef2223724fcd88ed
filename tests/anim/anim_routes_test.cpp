// The dispatcher's routing table: the rows of the pose routines with their arguments.
#include "anim/anim_routes.h"

#include <gtest/gtest.h>

#include <set>

#include "track/tile_anim_type.h"

namespace {

using A = tile_types::AnimType;
using R = AnimRoutine;

// Compares the two views of the table: Rows, which lists the entries, and Of, which looks up one
// kind. A kind missing from the list must come back with None.
TEST(AnimRoutes, EachListedKindHasOneRowAndEveryOtherRunsNothing) {
  std::set<int> listed;
  for (const AnimRoute& row : anim_routes::Rows()) {
    // The insert reports false for a kind already in the set, which catches a second row for the
    // same kind.
    EXPECT_TRUE(listed.insert(static_cast<int>(row.kind)).second) << "twice: " << anim_types::Name(row.kind);
    EXPECT_NE(row.routine, R::None) << anim_types::Name(row.kind);
  }
  for (int k = 0; k < anim_types::Count; ++k) {
    const auto kind = static_cast<A>(k);
    // Holds for unlisted kinds too: the answer carries the kind asked for, even when there is no
    // row behind it.
    EXPECT_EQ(anim_routes::Of(kind).kind, kind);
    EXPECT_EQ(anim_routes::Of(kind).routine == R::None, listed.count(k) == 0) << anim_types::Name(kind);
  }
  // A number below the first kind must get the empty answer, not an access outside the table.
  EXPECT_EQ(anim_routes::Of(static_cast<A>(-3)).routine, R::None);
}

TEST(AnimRoutes, ThePoseRoutinesTakeTheirKindsArguments) {
  struct Case {
    A kind;
    R routine;
    int amount;
    float x, y, z, angle;
  };
  // Signs and axes differ between routines. Left is x = -1 for MoveTile2 but x = 1 for MoveTile3,
  // and forward is z = 1 in the first but y = 1 in the second. GroundTileBefore and
  // GroundTileAfter are also paired crosswise with their routines.
  const Case cases[] = {
      {A::Rotation, R::GroundRotation, 0, 0, 0, 0, 0},
      {A::GroundTileBefore, R::MoveJumpTileAfter, 0, 0, 0, 0, 0},
      {A::GroundTileAfter, R::MoveJumpTileBefore, 0, 0, 0, 0, 0},
      {A::EnemyLv37Forward1Tile, R::MoveTile, 1, 0, 0, 0, 0},
      {A::EnemyLv37Forward3Tile, R::MoveTile, 3, 0, 0, 0, 0},
      {A::EnemyLv37Forward5Tile, R::MoveTile, 5, 0, 0, 0, 0},
      {A::EnemyLv44_RightBottom, R::RotateTile, 0, 0, 0, 0, -180},
      {A::EnemyLv44_RightTop, R::RotateTile, 0, 0, 0, 0, -180},
      {A::EnemyLv44_LeftBottom, R::RotateTile, 0, 0, 0, 0, 180},
      {A::EnemyLv44_LeftTop, R::RotateTile, 0, 0, 0, 0, 180},
      {A::PickupAirBig, R::SpinPickupAirBig, 0, 0, 0, 0, 0},
      {A::EnemyLv46ClubMoveLeft, R::MoveTile2, 5, -1, 0, 0, 0},
      {A::EnemyLv46ClubMoveRight, R::MoveTile2, 5, 1, 0, 0, 0},
      {A::EnemyLv46ClubMoveForword, R::MoveTile2, 5, 0, 0, 1, 0},
      {A::EnemyLv46ClubMoveBack, R::MoveTile2, 5, 0, 0, -1, 0},
      {A::EnemyLv46TileMoveLeft, R::MoveTile3, 5, 1, 0, 0, 0},
      {A::EnemyLv46TileMoveRight, R::MoveTile3, 5, -1, 0, 0, 0},
      {A::EnemyLv46TileMoveForword, R::MoveTile3, 5, 0, 1, 0, 0},
      {A::EnemyLv46TileMoveBack, R::MoveTile3, 5, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    const AnimRoute& r = anim_routes::Of(c.kind);
    const std::string_view name = anim_types::Name(c.kind);
    EXPECT_EQ(r.routine, c.routine) << name;
    EXPECT_EQ(r.args.amount, c.amount) << name;
    // The cases have no column for the flag because it is false for all of them.
    EXPECT_FALSE(r.args.flag) << name;
    EXPECT_EQ(r.args.x, c.x) << name;
    EXPECT_EQ(r.args.y, c.y) << name;
    EXPECT_EQ(r.args.z, c.z) << name;
    EXPECT_EQ(r.args.angle, c.angle) << name;
  }
}

}  // namespace
