// The neighbour danger marks: at the board's edges, past the segment's end, on the second floor and for
// the kinds that mark only with their addition's record.
#include "anim/danger_marks.h"

#include <gtest/gtest.h>

#include <set>

#include "anim_fixture.h"
#include "support/log_capture.h"

namespace anim_test {
namespace {

using D = Tile::DangerType;
using S = Tile::SecondDangerType;

// Puts a tile of a chosen kind and direction on the board, lets danger_marks::Apply mark its
// neighbours, and reads the whole board back relative to that tile. Marks stay in the cells, so
// the board is calmed before each test and again between cases that share it. The table test at
// the end needs no board: it compares the rows of the table with the lookup by kind.
class MarksTest : public AnimTest {
 protected:
  Tile* Marker(A kind, int row, int column, Direction dir = Direction::Null) {
    Tile* t = Cell(row, column);
    t->animType = kind;
    t->direction = dir;
    return t;
  }
  // The cells (relative to row, column) now dangerous, with their danger.
  std::vector<std::tuple<int, int, D>> Dangerous(int row, int column) {
    std::vector<std::tuple<int, int, D>> out;
    // Walks row by row and then by column. The expected lists are compared as vectors and must be
    // written in that order, for example (-1, 0) before (0, -1).
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < 5; ++c) {
        // The null check is needed because one test takes a cell off the board.
        if (Cell(r, c) && Cell(r, c)->IsDangerous) out.emplace_back(r - row, c - column, Cell(r, c)->dangerType);
      }
    }
    return out;
  }
  void SetUp() override {
    AnimTest::SetUp();
    // Runs after the base set-up, so each test begins with calm cells whatever that set-up left in
    // them.
    Calm();
  }
  // No cell dangerous, no second-floor danger, nobody on the second floor.
  void Calm() {
    // Follows each cell pointer without a check, so it needs a full board and must run before a
    // test removes a cell.
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < 5; ++c) {
        Cell(r, c)->IsDangerous = false;
        Cell(r, c)->secondDangerType.reset();
        Cell(r, c)->IsSecondFloor = false;
      }
    }
  }
};

TEST_F(MarksTest, ADoorMarksOnlyTheSidesOnTheBoard) {
  using Cells = std::vector<std::tuple<int, int, D>>;
  // In column 0 the left neighbour would be column -1, so only (0, 1) remains; in column 4 it is
  // the right one that drops out.
  danger_marks::Apply(*Marker(A::EnemyLv26Door, 5, 0), false);
  EXPECT_EQ(Dangerous(5, 0), (Cells{{0, 1, D::Danger}}));
  Calm();
  danger_marks::Apply(*Marker(A::EnemyLv26Door, 5, 4), false);
  EXPECT_EQ(Dangerous(5, 4), (Cells{{0, -1, D::Danger}}));
  Calm();
  danger_marks::Apply(*Marker(A::EnemyLv30MoveBeforeTile, 1, 2), false);
  EXPECT_TRUE(Dangerous(1, 2).empty()) << "before the segment's first row";
}

TEST_F(MarksTest, MarksPastTheSegmentsEndAreRefusedByTheBoard) {
  testing_support::LogCapture log;
  // From the last row, all of this kind's marks fall on rows the board does not have. Each of the
  // five is refused with its own log line, and none lands elsewhere.
  danger_marks::Apply(*Marker(A::EnemyLv25Spring, kRows - 1, 2), false);
  EXPECT_TRUE(Dangerous(kRows - 1, 2).empty());
  EXPECT_EQ(log.Count("SMBD: error trying to get tile"), 5u);
}

TEST_F(MarksTest, SomeKindsMarkTheirOwnCell) {
  const struct {
    A kind;
    D danger;
  } cases[] = {{A::EnemyLv26FirePlace, D::Danger}, {A::EnemyLv25Sound3, D::Danger}, {A::EnemyLv28HatPlayer, D::FloaterAir},
               {A::Enemy_612_Level50_star, D::EnemyLv32LightLeft}};
  for (const auto& c : cases) {
    Calm();
    Tile* t = Marker(c.kind, 5, 2);
    danger_marks::Apply(*t, false);
    EXPECT_TRUE(t->IsDangerous) << anim_types::Name(c.kind);
    EXPECT_EQ(t->dangerType, c.danger) << anim_types::Name(c.kind);
  }
}

TEST_F(MarksTest, OnTheSecondFloorTheStarGivesOnlySecondFloorDangers) {
  Tile* t = Marker(A::Enemy_612_Level50_star, 5, 2);
  t->IsSecondFloor = true;
  // Set by hand to show that Apply neither clears a ground flag nor adds others: at the end (1, 0)
  // must be the only dangerous cell. Its danger type is read from the cell, since the test sets
  // only the flag.
  Cell(6, 2)->IsDangerous = true;  // one flag already set stays set
  danger_marks::Apply(*t, false);
  const std::set<std::pair<int, int>> marked = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 0}};
  // Covers two rows on either side of the tile, so a second-floor mark outside the expected five
  // is caught as well as a missing one.
  for (int r = 3; r <= 7; ++r) {
    for (int c = 0; c < 5; ++c) {
      const bool expected = marked.count({r - 5, c - 2}) > 0;
      EXPECT_EQ(Cell(r, c)->secondDangerType == std::optional<S>(S::RollOnDeath), expected) << r << ", " << c;
    }
  }
  EXPECT_EQ(Dangerous(5, 2), (std::vector<std::tuple<int, int, D>>{{1, 0, Cell(6, 2)->dangerType}}));
}

TEST_F(MarksTest, SecondFloorRowsUseTheGroundValueOnTheGround) {
  Tile* t = Marker(A::Enemy_633_Level52_Guiwawa_Right, 5, 2);
  danger_marks::Apply(*t, false);
  EXPECT_EQ(Dangerous(5, 2), (std::vector<std::tuple<int, int, D>>{{1, -1, D::Danger}}));
  Calm();
  // The same tile is applied again on the other floor. The target stays (1, -1), which is cell (6,
  // 1), but the mark now goes into the second-floor danger and the ground flag stays off.
  t->IsSecondFloor = true;
  danger_marks::Apply(*t, false);
  EXPECT_TRUE(Dangerous(5, 2).empty());
  EXPECT_EQ(Cell(6, 1)->secondDangerType, std::optional<S>(S::NotJumpToDeath));
}

TEST_F(MarksTest, RecordOnlyKindsMarkNothingWithoutTheirRecord) {
  Tile* t = Marker(A::EnemySnakerFrontMove, 10, 2);
  danger_marks::Apply(*t, false);
  EXPECT_TRUE(Dangerous(10, 2).empty());
  danger_marks::Apply(*t, true);
  EXPECT_EQ(Dangerous(10, 2).size(), 4u);
}

TEST_F(MarksTest, TheGyroscopesSideMarkFollowsItsDirection) {
  using Cells = std::vector<std::tuple<int, int, D>>;
  const struct {
    Direction dir;
    Cells cells;
  } cases[] = {{Direction::Top, {{-1, 0, D::Danger}}},
               {Direction::Right, {{-1, 0, D::Danger}, {0, -1, D::Danger}}},
               {Direction::Left, {{-1, 0, D::Danger}, {0, 1, D::Danger}}}};
  for (const auto& c : cases) {
    Calm();
    danger_marks::Apply(*Marker(A::EnemyLv25Gyroscope, 5, 2, c.dir), false);
    EXPECT_EQ(Dangerous(5, 2), c.cells) << Directions::Name(c.dir);
  }
}

TEST_F(MarksTest, HiddenAndEmptyCellsAreSkipped) {
  Cell(5, 3)->IsHidden = true;
  // The door's two side cells are each ruled out in a different way, one hidden and one removed,
  // so no mark may remain and the null cell must not be followed.
  m_board.Set(0, 5, 1, nullptr);
  danger_marks::Apply(*Marker(A::EnemyLv26Door, 5, 2), false);
  EXPECT_TRUE(Dangerous(5, 2).empty());
}

TEST(MarksTable, EachKindHasOneRowAndEveryRowMarks) {
  std::set<int> kinds;
  for (const danger_marks::KindMarks& row : danger_marks::Rows()) {
    // The insert reports false for a kind that is already in the set, which is how a second row
    // for the same kind is found.
    EXPECT_TRUE(kinds.insert(static_cast<int>(row.kind)).second) << "twice: " << anim_types::Name(row.kind);
    EXPECT_FALSE(row.marks.empty()) << anim_types::Name(row.kind);
  }
  for (int k = 0; k < anim_types::Count; ++k) {
    const auto kind = static_cast<A>(k);
    // The lookup must answer for every kind. One without a row still comes back under its own
    // kind, with an empty list of marks.
    EXPECT_EQ(danger_marks::Of(kind).kind, kind);
    EXPECT_EQ(danger_marks::Of(kind).marks.empty(), kinds.count(k) == 0) << anim_types::Name(kind);
  }
  // The coiled snaker's ring: sixteen different cells, each two cells from (+1, 0).
  const auto& ring = danger_marks::Of(A::EnemySnakerCoiled01).marks;
  std::set<std::pair<int, int>> cells;
  for (const danger_marks::Mark& m : ring) {
    cells.insert({m.row, m.column});
    // The larger of the two offsets is 2 on the edge of a 5 by 5 square. That edge has 25 - 9 = 16
    // cells, so sixteen different ones fill the ring without a gap.
    EXPECT_EQ(std::max(std::abs(m.row - 1), std::abs(m.column)), 2);
  }
  EXPECT_EQ(cells.size(), 16u);
}

}  // namespace
}  // namespace anim_test
