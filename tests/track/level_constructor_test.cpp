// Segment construction: row order, ground templates from the neighbours, groups and the segment passes.

#include "track/level_constructor.h"

#include <gtest/gtest.h>

#include <vector>

#include "level_text.h"
#include "support/log_capture.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using DT = Tile::DangerType;
using ST = Tile::DangerSpreadType;

// Builds small segments and inspects the resulting tile grid, or runs the danger pass alone on
// tiles laid by hand. Build pushes rows through the loader as map text and then calls
// CreateSegment, so codes are parsed before tiles are made. The spread tests skip the loader: they
// size LevelConstructor::currentSegment, fill it through Place, set segmentHasDangerSpreaders and
// call TrySpreadDangers. Both paths work on static state of the loader and the constructor, which
// is why TearDown empties the buckets and the grid. Row 0 is the first row played, so a tile's Top
// neighbour lies in the next higher row.
class ConstructionTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    LevelDesigner::InitWorldRhythms();
  }
  void TearDown() override {
    LevelLoader::Clear();
    LevelConstructor::currentSegment = TileGrid();
    TrackTest::TearDown();
  }

  // Builds one segment from rows in play order; row 0 gets the start marker in column 0.
  LevelConstructor::SegmentData Build(Rows rows, int segmentNumber = 1) {
    // The parser stores 181 as 0 and 182 as 1, so the marker opens the segment and the cell still
    // reads back as the test wrote it. Another code in this cell stays as it is and the row
    // carries no marker. Rows is taken by value, so the caller's table is not changed.
    rows[0][0] = rows[0][0] == 0 ? 181 : rows[0][0] == 1 ? 182 : rows[0][0];
    LevelLoader::StoreBucketText(SegmentType::Level, MapText({rows}));
    // The text must be stored before it is loaded, and it is loaded for the current world, so a
    // test that needs a certain world calls Play before Build.
    LevelLoader::LoadBucketByType(SegmentType::Level, GameManager::WorldNum());
    // Restarts the choice of segments, so a second Build in the same test begins afresh and not
    // where the previous one stopped.
    LevelLoader::Reset();
    // The segment starts at position 10, so three rows end at 13 and the tile in row 2 has its
    // middle at 12.5.
    return LevelConstructor::CreateSegment(segmentNumber, 10.0f);
  }

  // An empty grid of tiles to run a pass on.
  Tile* Place(int row, int column, Tile* tile) {
    // The trio is segment number, row and column; tiles placed by hand use segment 0. The grid
    // must already be large enough for the cell.
    tile->Index = MathUtils::IntTrio(0, row, column);
    LevelConstructor::currentSegment.At(row, column) = tile;
    return tile;
  }
};

// The rows go in as they are played, and the loader and constructor must give them back in that
// order although the file holds them the other way up. Each checked tile stands in a different
// row, so a reversed grid would fail at once.
TEST_F(ConstructionTest, FileRowsAreReversedIntoPlayOrderAtTheirTrackPositions) {
  const auto data = Build({{1, 1, 1, 1, 1}, {0, 81, 0, 0, 0}, {0, 0, 0, 0, 2}}, 3);
  EXPECT_EQ(data.Number, 3);
  EXPECT_EQ(data.TilesHigh, 3);
  EXPECT_EQ(data.TilesWide, 5);
  EXPECT_FLOAT_EQ(data.EndPosition, 13.0f);
  ASSERT_NE(data.Segment.At(1, 1), nullptr);
  EXPECT_EQ(data.Segment.At(1, 1)->TypeVal, 81);
  EXPECT_EQ(data.Segment.At(1, 0), nullptr) << "an empty cell holds no tile";
  Tile* jump = data.Segment.At(2, 4);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->Index, MathUtils::IntTrio(3, 2, 4));
  // A tile is centred in its cell: column 4 gives x 4.5, and row 2 of a segment starting at 10
  // gives y 12.5.
  EXPECT_FLOAT_EQ(jump->position.x, 4.5f);
  EXPECT_FLOAT_EQ(jump->position.y, 12.5f);
  EXPECT_EQ(jump->PrefabID, PrefabID(PrefabType::Jump, PrefabName::Normal));
  // Creating a segment also publishes its number and row count to SegmentTracker, a side effect
  // that data does not show.
  EXPECT_EQ(SegmentTracker::LatestSegmentID.Number, 3);
  EXPECT_EQ(SegmentTracker::LatestSegmentID.TotalRows, 3);
}

// Builds a 3 by 5 patch per case and looks at the tile in its middle. Row 2 is the tile's top side
// and row 0 its bottom side, so a 0 at row 2, column 3 is the missing top right corner.
TEST_F(ConstructionTest, GroundTemplatesFollowTheJoinedNeighbours) {
  struct Case {
    const char* name;
    Rows rows;  // the tile under test is at row 1, column 2
    PrefabName name_;
    float rotations;
  };
  const CodeRow full{1, 1, 1, 1, 1};
  // Rotations count quarter turns: TileX1 has its gap at the top right with 0 and at the opposite
  // corner with 2. Corners next to an open side are ignored, as in "alone", where all four
  // diagonal cells are filled and the tile is still TileO.
  const Case cases[] = {
      {"surrounded", {full, full, full}, PrefabName::TileX, 0},
      {"top right missing", {full, full, {1, 1, 1, 0, 1}}, PrefabName::TileX1, 0},
      {"bottom left missing", {{1, 0, 1, 1, 1}, full, full}, PrefabName::TileX1, 2},
      {"two corners on one side", {full, full, {1, 0, 1, 0, 1}}, PrefabName::TileX2a, 3},
      {"diagonal corners", {{1, 1, 1, 0, 1}, full, {1, 0, 1, 1, 1}}, PrefabName::TileX2b, 1},
      {"three corners", {{1, 0, 1, 0, 1}, full, {1, 0, 1, 1, 1}}, PrefabName::TileX3, 0},
      {"four corners", {{1, 0, 1, 0, 1}, full, {1, 0, 1, 0, 1}}, PrefabName::TileX4, 0},
      {"top open", {full, full, {1, 1, 0, 1, 1}}, PrefabName::TileT, 0},
      {"top open, bottom right missing", {{1, 1, 1, 0, 1}, full, {1, 1, 0, 1, 1}}, PrefabName::TileT1a, 0},
      {"top open, bottom left missing", {{1, 0, 1, 1, 1}, full, {1, 1, 0, 1, 1}}, PrefabName::TileT1b, 0},
      {"right open, both left corners missing", {{1, 0, 1, 1, 1}, {1, 1, 1, 0, 1}, {1, 0, 1, 1, 1}}, PrefabName::TileT2, 1},
      {"top and right open", {full, {1, 1, 1, 0, 1}, {1, 1, 0, 1, 1}}, PrefabName::TileL, 0},
      {"bottom and left open", {{1, 1, 0, 1, 1}, {1, 0, 1, 1, 1}, full}, PrefabName::TileL, 2},
      {"left and right open", {full, {1, 0, 1, 0, 1}, full}, PrefabName::TileI, 1},
      {"top and bottom open", {{1, 1, 0, 1, 1}, full, {1, 1, 0, 1, 1}}, PrefabName::TileI, 0},
      {"only the bottom joined", {full, {1, 0, 1, 0, 1}, {1, 1, 0, 1, 1}}, PrefabName::TileD, 2},
      {"alone", {{1, 1, 0, 1, 1}, {1, 0, 1, 0, 1}, {1, 1, 0, 1, 1}}, PrefabName::TileO, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = Build(c.rows);
    const Tile* tile = data.Segment.At(1, 2);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->PrefabID, PrefabID(PrefabType::Ground, c.name_));
    EXPECT_FLOAT_EQ(tile->geoRotations(), c.rotations);
    EXPECT_EQ(tile->MaterialName, MaterialName::General);
    // Diagonal neighbours do not save a tile from being isolated; of these cases only the one with
    // four open sides sets the flag.
    EXPECT_EQ(tile->IsIsolated, c.name_ == PrefabName::TileO);
  }
}

// With a single row, the rows above and below are outside the grid and count as open. Column 2
// therefore joins left and right only (TileI, no turn), and column 0 joins only to its right
// (TileD).
TEST_F(ConstructionTest, ASegmentsEdgeRowsDoNotJoinBeyondItsGrid) {
  const auto data = Build({{1, 1, 1, 1, 1}});
  EXPECT_EQ(data.Segment.At(0, 2)->PrefabID.prefabName, PrefabName::TileI);
  EXPECT_FLOAT_EQ(data.Segment.At(0, 2)->geoRotations(), 0.0f);
  EXPECT_EQ(data.Segment.At(0, 0)->PrefabID.prefabName, PrefabName::TileD) << "column -1 counts as open";
}

TEST_F(ConstructionTest, FragileKindsJoinByTheirRules) {
  struct Case {
    int code;
    bool joinsSameColumn;
  };
  // Fragile0 and Fragile0 join; row-fragile tiles join only along their row, column-fragile ones along
  // their column; checker tiles never join; a fragile tile never joins plain ground.
  for (const Case& c : {Case{3, true}, Case{7, false}, Case{8, true}, Case{6, false}}) {
    SCOPED_TRACE(c.code);
    // The same code is stacked in column 2 of two rows, so this loop tests joining along a column
    // only.
    const auto data = Build({{0, 0, c.code, 0, 0}, {0, 0, c.code, 0, 0}});
    const Tile* lower = data.Segment.At(0, 2);
    const Tile* upper = data.Segment.At(1, 2);
    EXPECT_EQ(LevelConstructor::AreConnected(lower, upper, Direction::Top), c.joinsSameColumn);
    // The material depends on the kind and not on the joins: tiles that refuse to join are Fragile
    // as well.
    EXPECT_EQ(lower->MaterialName, MaterialName::Fragile);
  }
  // Here the two tiles share a row, the fragile one on the left and plain ground on the right.
  const auto mixed = Build({{0, 0, 3, 1, 0}});
  EXPECT_FALSE(LevelConstructor::AreConnected(mixed.Segment.At(0, 2), mixed.Segment.At(0, 3), Direction::Right));
}

// The edge lies between columns 2 and 3, yet the tile at row 2, column 3 still joins diagonally. A
// joined corner therefore does not prove that the side next to it is joined.
TEST_F(ConstructionTest, EdgesBlockSidesButNeverDiagonals) {
  const auto data = Build({{0, 0, 0, 0, 0}, {0, 1, 16, 1, 0}, {0, 0, 0, 1, 0}});  // 16: edged on its right
  const Tile* edged = data.Segment.At(1, 2);
  EXPECT_FALSE(LevelConstructor::AreConnected(edged, data.Segment.At(1, 3), Direction::Right));
  EXPECT_TRUE(LevelConstructor::AreConnected(edged, data.Segment.At(2, 3), Direction::TopRight));
}

// Three tiles of code 170 in row 1 form a group whose parent is the middle one, column 2; the
// outer two store that column as AnimParentTileNum. The plain row 2 keeps the tile in row 3 apart
// from them.
TEST_F(ConstructionTest, TilesNeedingRotationTurnAsAGroupAroundTheMiddleOne) {
  const auto data = Build({{1, 1, 1, 1, 1}, {1, 170, 170, 170, 1}, {1, 1, 1, 1, 1}, {1, 1, 170, 1, 1}});
  for (int c : {1, 3}) {
    const Tile* t = data.Segment.At(1, c);
    EXPECT_TRUE(t->IsAnimChild);
    EXPECT_EQ(t->AnimParentTileNum, 2);
    EXPECT_EQ(t->PrefabID.prefabName, PrefabName::TileLv10);
  }
  EXPECT_TRUE(data.Segment.At(1, 2)->IsAnimParent);
  EXPECT_FALSE(data.Segment.At(1, 2)->IsAnimChild);
  EXPECT_FALSE(data.Segment.At(3, 2)->IsAnimChild) << "a lone tile has no group";
}

TEST_F(ConstructionTest, SlidersTakeTheLeftMostSliderOfTheirRowAsParent) {
  // Code 27 in column 0 gets no start marker from Build, but rows after the last marker of a file
  // still form a segment.
  const auto data = Build({{27, 27, 1, 27, 1}});
  EXPECT_FALSE(data.Segment.At(0, 0)->IsAnimChild) << "column 0 has no slider parent";
  EXPECT_EQ(data.Segment.At(0, 1)->AnimParentTileNum, 0);
  // The plain tile in column 2 does not split the group: column 3 still points to column 0.
  EXPECT_EQ(data.Segment.At(0, 3)->AnimParentTileNum, 0);
  EXPECT_TRUE(data.Segment.At(0, 0)->IsAnimParent);
  // The limit is the column of the blocking tile itself, 4, and not the last free column before
  // it.
  EXPECT_EQ(data.Segment.At(0, 3)->rightAnimLimit, 4) << "the plain tile to its right blocks it";
}

TEST_F(ConstructionTest, MoversColourTheirWholeSection) {
  // The mover at row 1, column 1 reaches its left, right and upper neighbours. The empty cell in
  // column 3 cuts off column 4, which must stay plain ground.
  const auto data = Build({{0, 0, 0, 0, 0}, {1, 63, 1, 0, 1}, {0, 1, 0, 0, 0}});
  for (auto [r, c] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
    const Tile* t = data.Segment.At(r, c);
    EXPECT_TRUE(t->IsMover) << r << "," << c;
    EXPECT_EQ(t->MaterialName, MaterialName::Mover);
    EXPECT_EQ(t->PrefabID.prefabType, PrefabType::Ground);
  }
  EXPECT_FALSE(data.Segment.At(1, 4)->IsMover) << "not joined to the mover";
}

TEST_F(ConstructionTest, AlternativeGroundDrawsOneTurnPerNonFragileTileAndNoMobileSection) {
  // World and row are set first because they decide whether alternative ground is generated; the
  // assertion stops the test if that condition no longer holds.
  Play(5);
  AtRow(0);
  ASSERT_TRUE(LevelDesigner::GenerateAltGround());
  int draws = 0;
  // Installed after the checks above, so the count begins with Build. The fixed answer makes the
  // result independent of chance.
  Randomizer::SetDrawSource([&draws] {
    ++draws;
    return 0.6f;
  });
  const auto data = Build({{1, 63, 3, 0, 1}});
  EXPECT_EQ(draws, 3) << "ground, mover and plain tile draw; the fragile tile does not";
  EXPECT_EQ(data.Segment.At(0, 0)->PrefabID.prefabName, PrefabName::TileOD);
  EXPECT_EQ(data.Segment.At(0, 2)->MaterialName, MaterialName::Fragile);
  EXPECT_NE(data.Segment.At(0, 2)->PrefabID.prefabName, PrefabName::TileOD);
  // In ordinary ground the mover in column 1 would also turn its joined neighbour into a mover;
  // here the neighbour stays as it is and the mover itself gets the General material.
  EXPECT_FALSE(data.Segment.At(0, 0)->IsMover) << "the section is not extended";
  EXPECT_EQ(data.Segment.At(0, 1)->MaterialName, MaterialName::General);
}

TEST_F(ConstructionTest, FourRisersInASquareBecomeOneBigRiser) {
  Play(9);
  AtRow(0);
  ASSERT_TRUE(LevelDesigner::GeneratePyramids());
  // The square is rows 0 and 1 of columns 1 and 2. Column 3 has risers in both rows but no fourth
  // column of risers to pair with, so it is left over.
  const auto data = Build({{1, 21, 21, 21, 1}, {1, 21, 21, 21, 1}, {21, 21, 1, 1, 1}});
  EXPECT_EQ(data.Segment.At(0, 1)->AdditionPrefabID.prefabName, PrefabName::PyramidMid);
  // The lower left tile carries the big riser; the other three stay in the grid as Danger tiles,
  // so the area remains deadly without drawing risers of their own.
  for (auto [r, c] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{1, 2}}) {
    EXPECT_EQ(data.Segment.At(r, c)->dangerType, DT::Danger) << "hidden riser " << r << "," << c;
  }
  EXPECT_EQ(data.Segment.At(0, 3)->dangerType, DT::Riser) << "the right-hand column stays";
  EXPECT_EQ(data.Segment.At(1, 3)->dangerType, DT::Riser);
  EXPECT_EQ(data.Segment.At(2, 0)->dangerType, DT::Riser) << "risers in the last row stay separate";
}

// Runs the pass once per shape on a full 5 by 5 floor and compares the whole grid, so a tile
// marked outside the expected shape fails just like one that was missed.
TEST_F(ConstructionTest, DangersSpreadInTheirShapes) {
  struct Case {
    const char* name;
    ST kind;
    int length;
    Direction direction;
    int row;
    int column;
    std::vector<std::pair<int, int>> marked;
  };
  // Spreads are cut at the grid's edge: length 3 to the right from column 3 marks column 4 only.
  // The rollers are less obvious: from column 1, Left marks column 2, while Right marks columns 0
  // and 3.
  const Case cases[] = {
      {"one side right from column 3", ST::OneSide, 3, Direction::Right, 2, 3, {{2, 4}}},
      {"one side left", ST::OneSide, 1, Direction::Left, 2, 3, {{2, 2}}},
      {"area of 1", ST::Area, 1, Direction::Null, 2, 2, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
      {"cross of 1", ST::Cross, 1, Direction::Null, 2, 2, {{1, 2}, {2, 1}, {2, 3}, {3, 2}}},
      {"corners of 1", ST::Corners, 1, Direction::Null, 2, 2, {{1, 1}, {1, 3}, {3, 1}, {3, 3}}},
      {"cube6 in row 1", ST::Cube6, 1, Direction::Null, 1, 2, {{1, 1}, {1, 3}}},
      {"cube4 in the last row", ST::Cube4, 1, Direction::Null, 4, 2, {{4, 1}}},
      {"roller left in column 1", ST::Roller, 1, Direction::Left, 2, 1, {{2, 2}}},
      {"roller right", ST::Roller, 1, Direction::Right, 2, 1, {{2, 0}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh grid for each case, since marks left by the previous shape would count as
    // unexpected.
    LevelConstructor::currentSegment = TileGrid(5, 5);
    for (int r = 0; r < 5; ++r) {
      for (int col = 0; col < 5; ++col) Place(r, col, Configure(Tile::Type::Ground));
    }
    Tile* spreader = LevelConstructor::currentSegment.At(c.row, c.column);
    spreader->IsDangerSpreader = true;
    spreader->IsDangerHeatSpreader = true;
    spreader->dangerSpreadType = c.kind;
    spreader->dangerSpreadLength = c.length;
    spreader->direction = c.direction;
    // CreateSegment has not run for these tiles, so the flag is set by hand before the pass.
    LevelConstructor::segmentHasDangerSpreaders = true;
    LevelConstructor::TrySpreadDangers();
    for (int r = 0; r < 5; ++r) {
      for (int col = 0; col < 5; ++col) {
        // The spreader's own cell is left out of the comparison; the table lists only the tiles it
        // affects.
        if (r == c.row && col == c.column) continue;
        const bool expected = std::find(c.marked.begin(), c.marked.end(), std::pair{r, col}) != c.marked.end();
        EXPECT_EQ(LevelConstructor::currentSegment.At(r, col)->IsDangerous, expected) << r << "," << col;
      }
    }
    if (c.kind == ST::OneSide) {
      EXPECT_EQ(LevelConstructor::currentSegment.At(c.marked[0].first, c.marked[0].second)->dangerType, DT::Danger)
          << "one side marks Danger even from a heat spreader";
    }
    // The spreader is a heat spreader, so an area passes on Heat, unlike the one-sided spread
    // above.
    if (c.kind == ST::Area) {
      EXPECT_EQ(LevelConstructor::currentSegment.At(1, 1)->dangerType, DT::Heat);
    }
  }
}

// The scale is the distance in columns from the spreader to the turret: from column 1 to 3 it is
// 2, and from 0 to 4 it is 4 even though column 2 holds no tile. Without a turret it is 100.
TEST_F(ConstructionTest, ABeamStopsAtATurretAndCountsEmptyCells) {
  struct Case {
    Direction direction;
    int column;
    int turret;  // -1: none
    int emptyColumn;
    float scale;
  };
  for (const Case& c : {Case{Direction::Left, 0, -1, -1, 100.0f}, Case{Direction::Right, 1, 3, -1, 2.0f},
                        Case{Direction::Right, 0, 4, 2, 4.0f}, Case{Direction::Right, 0, -1, 2, 100.0f}}) {
    LevelConstructor::currentSegment = TileGrid(1, 5);
    for (int col = 0; col < 5; ++col) {
      if (col != c.emptyColumn) Place(0, col, Configure(Tile::Type::Ground));
    }
    // The tile is dereferenced here, so a case must not put its turret in its empty column.
    if (c.turret >= 0) LevelConstructor::currentSegment.At(0, c.turret)->dangerType = DT::Turret;
    Tile* spreader = LevelConstructor::currentSegment.At(0, c.column);
    spreader->IsDangerSpreader = true;
    spreader->dangerSpreadType = ST::Connected;
    spreader->dangerSpreadLength = 1;
    spreader->direction = c.direction;
    // The neighbour is made dangerous beforehand to show that the walk to the right does not skip
    // such tiles but sets their type to Danger.
    if (c.column + 1 < 5 && c.column + 1 != c.emptyColumn) LevelConstructor::currentSegment.At(0, c.column + 1)->IsDangerous = true;
    LevelConstructor::segmentHasDangerSpreaders = true;
    LevelConstructor::TrySpreadDangers();
    EXPECT_FLOAT_EQ(spreader->turret_laser_z_scale, c.scale);
    if (c.direction == Direction::Right && c.emptyColumn != c.column + 1) {
      EXPECT_EQ(LevelConstructor::currentSegment.At(0, c.column + 1)->dangerType, DT::Danger)
          << "the right walk marks a tile already dangerous";
    }
  }
}

// Two failures are covered: a spread type that has no rule, and a known type whose direction is
// not supported. Both must name the offending value in the log.
TEST_F(ConstructionTest, SpreadKindsWithoutARuleAreLogged) {
  LevelConstructor::currentSegment = TileGrid(1, 5);
  Tile* spreader = Place(0, 2, Configure(Tile::Type::Ground));
  spreader->IsDangerSpreader = true;
  spreader->dangerSpreadType = ST::BothSides;
  spreader->dangerSpreadLength = 1;
  LevelConstructor::segmentHasDangerSpreaders = true;
  testing_support::LogCapture log;
  LevelConstructor::TrySpreadDangers();
  EXPECT_TRUE(log.Contains("which has a spread type of BothSides, which has not yet been set up!"));
  // The same tile is reused with a known type; the flag is not set again, and the pass must still
  // reach the spreader.
  spreader->dangerSpreadType = ST::OneSide;
  spreader->direction = Direction::Top;
  LevelConstructor::TrySpreadDangers();
  EXPECT_TRUE(log.Contains("but in unexpected direction of Top."));
}

}  // namespace
}  // namespace track_test
