#pragma once
// The route planner: finds a way for the ball through a track of five columns, or says where and by what
// it is stopped. The headless demo's steering and the automatic player of the tests both follow it. It
// plans on what each cell is (the board read ahead, see route_cells.h),
// with the ball's own rules:
//   - the ball rolls forward one row after another and dies on a cell that can kill and falls on a missing
//     one; cells it should not trust (fragile ground, movers, sliders, trigger tiles) it never rolls on;
//   - a jump tile throws it four rows on: it lands on the fourth row after the jump (start row + 4.25), and
//     every cell it flies over must not be able to kill (some dangers hit a jumping ball);
//   - it steers one column per two rows: the ball closes in on its target column at four times the distance a
//     second, so one column takes at most 0.17 s, under two rows at the fastest world's speed. While it
//     changes column it may touch both columns of the row it starts in and of the row after, and all four
//     cells must be safe.
// The plan is a column for every row, with the fewest column changes, each made as early as it can be;
// steering the ball in each row toward the next row's column follows it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

inline constexpr int kColumns = 5;
inline constexpr int kJumpRows = 4;  // a jump from row r lands on row r + 4

enum class Cell : uint8_t {
  Empty,   // no tile, or one the ball falls through
  Ground,  // safe to roll on
  Jump,    // a jump tile: the ball jumps when it rolls onto it
  Avoid,   // a tile the ball could roll on but that moves, breaks or changes the ball's run
  Kill,    // a tile that can kill the ball
};

struct Row {
  std::array<Cell, kColumns> cells{};
  std::array<std::string, kColumns> what{};  // what a cell is, for messages (a danger's name)
};

struct Track {
  std::vector<Row> rows;  // in play order, row 0 = the first row of the world
  Cell At(int row, int column) const;
  const std::string& What(int row, int column) const;
};

struct Plan {
  bool finished = false;
  // The column the ball is in at each row from the start row on (index 0 = the start row); in the rows of a
  // jump's flight the column it steers to.
  std::vector<int> columns;
  // When not finished: the furthest row the ball can reach and what stops it in the rows after it.
  int stuckRow = -1;
  std::string blocker;
};

// Plans from (startRow, startColumn) to lastRow (inclusive). The start cell must be safe.
Plan PlanRun(const Track& track, int startRow, int startColumn, int lastRow);

// The rows from `from` to `to` as text, the last row on the top line as the level files print them:
// '#' ground, 'J' jump, '.' empty, '~' a tile the player avoids, 'X' a danger; each line ends with its row
// number and the dangers named in it.
std::string Picture(const Track& track, int from, int to);

// The plan as the row of each column change: (row, column) pairs, the first one the start.
std::vector<std::pair<int, int>> Moves(const Plan& plan, int startRow);

}  // namespace autoplay
