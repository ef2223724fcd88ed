// The automatic player's planner on small hand-drawn tracks: '#' ground, 'J' jump, '.' empty, 'f' a tile it
// does not trust, 'K' a danger (named "K").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "track/route_planner.h"

namespace {

using autoplay::Cell;

// Rows in play order, the first string the first row.
autoplay::Track Draw(const std::vector<std::string>& rows) {
  autoplay::Track track;
  for (const std::string& line : rows) {
    autoplay::Row row;
    for (int c = 0; c < autoplay::kColumns; ++c) {
      const char s = line[static_cast<size_t>(c)];
      row.cells[static_cast<size_t>(c)] = s == '#'   ? Cell::Ground
                                          : s == 'J' ? Cell::Jump
                                          : s == 'f' ? Cell::Avoid
                                          : s == 'K' ? Cell::Kill
                                                     : Cell::Empty;
      if (s == 'K') row.what[static_cast<size_t>(c)].assign(1, 'K');
    }
    track.rows.push_back(row);
  }
  return track;
}

struct Case {
  const char* name;
  std::vector<std::string> rows;
  int startColumn;
  bool finishes;
  int stuckRow;            // when it does not finish
  std::string blocker;     // when it does not finish
};

class PlannerTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlannerTest, FindsAWayOrNamesWhatStopsIt) {
  const Case& c = GetParam();
  const autoplay::Track track = Draw(c.rows);
  const int last = static_cast<int>(c.rows.size()) - 1;
  const autoplay::Plan plan = autoplay::PlanRun(track, 0, c.startColumn, last);
  ASSERT_EQ(plan.finished, c.finishes) << plan.stuckRow << " " << plan.blocker;
  if (!c.finishes) {
    EXPECT_EQ(plan.stuckRow, c.stuckRow);
    EXPECT_EQ(plan.blocker, c.blocker);
    return;
  }
  // The plan never puts the ball on a cell that is not ground or a jump it takes, and moves at most one
  // column a row (two over a jump's flight).
  ASSERT_EQ(static_cast<int>(plan.columns.size()), last + 1);
  for (int r = 0; r <= last; ++r) {
    const int col = plan.columns[static_cast<size_t>(r)];
    const Cell cell = track.At(r, col);
    const bool flying = r >= 1 && [&] {
      for (int j = std::max(0, r - 3); j < r; ++j) {
        if (track.At(j, plan.columns[static_cast<size_t>(j)]) == Cell::Jump) return true;
      }
      return false;
    }();
    if (!flying) {
      EXPECT_TRUE(cell == Cell::Ground || cell == Cell::Jump) << "row " << r << " column " << col;
    }
    EXPECT_NE(cell, Cell::Kill) << "row " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, PlannerTest,
    ::testing::Values(
        Case{"StraightGround", {"#####", "#####", "#####", "#####"}, 2, true, 0, ""},
        // The lane moves one column with two rows to spare: reachable.
        Case{"OneColumnWithRoom", {"#####", "#####", "#####", "##KKK", "#####"}, 2, true, 0, ""},
        // Three columns over with only three rows: each column takes two rows, so the wall stops it.
        Case{"ThreeColumnsTooLate", {"#####", "#####", "#####", "KKK##", "#####"}, 0, false, 2, "K"},
        // The same move with room for it.
        Case{"ThreeColumnsInTime", {"#####", "#####", "#####", "#####", "#####", "#####", "#####", "KKK##", "#####"},
             0, true, 0, ""},
        // A move never starts beside a danger in the same row, nor passes one in the row after: the ball may
        // touch both columns of both rows.
        Case{"NoMoveBesideADanger", {"#K###", "#####", "K####", "#####"}, 0, false, 1, "K"},
        Case{"MoveOnceClearOfIt", {"#K###", "#####", "#####", "K####", "#####"}, 0, true, 0, ""},
        Case{"BlockedBothSides", {"#####", "#K#K#", "#K#K#", "KKKKK", "#####"}, 2, false, 2, "K"},
        // A jump over three empty rows lands on the fourth.
        Case{"JumpOverAGap", {"#####", "JJJJJ", ".....", ".....", ".....", "#####", "#####"}, 2, true, 0, ""},
        // Without a jump the ball falls into the gap.
        Case{"GapWithoutJump", {"#####", "#####", ".....", "#####"}, 2, false, 1, "no safe ground within reach"},
        // A danger beside the flight path does not matter; one under it does (some dangers hit a jumping ball).
        Case{"FlightPastADanger", {"#####", "JJJJJ", "K....", ".....", ".....", "#####"}, 2, true, 0, ""},
        Case{"DangerUnderTheFlight", {"#####", "JJJJJ", "..K..", ".....", ".....", "#####"}, 2, false, 1, "K"},
        // A landing on a danger everywhere within two columns: stopped, and the danger named.
        Case{"NoLanding", {"#####", "##J##", ".....", ".....", ".....", "KKKKK", "#####"}, 2, false, 1, "K"},
        // Tiles the player does not trust are passed beside, never rolled on.
        Case{"PassesBesideFragile", {"#####", "ff#ff", "ff#ff", "#####"}, 2, true, 0, ""},
        Case{"NeverOnFragile", {"#####", "fffff", "#####"}, 2, false, 0, "no safe ground within reach"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(PlannerMoves, ListTheRowsWhereTheColumnChanges) {
  const autoplay::Track track = Draw({"#####", "#####", "#####", "####K", "#####", "#####"});
  const autoplay::Plan plan = autoplay::PlanRun(track, 0, 4, 5);
  ASSERT_TRUE(plan.finished);
  const auto moves = autoplay::Moves(plan, 0);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves.front(), std::make_pair(0, 4));
  EXPECT_EQ(moves.back().second, 3);
  EXPECT_LE(moves.back().first, 2) << "the move starts two rows before the wall at the latest";
  EXPECT_EQ(plan.columns[3], 3) << "in the open column at the wall";
}

}  // namespace
