#include "track/route_planner.h"

#include <algorithm>
#include <cstdlib>

namespace autoplay {

namespace {

const std::string kNothing;

bool Safe(Cell c) { return c == Cell::Ground; }
bool Lands(Cell c) { return c == Cell::Ground || c == Cell::Jump; }
bool Survives(Cell c) { return c != Cell::Kill; }  // a jumping ball over a cell

struct Step {
  int fromRow = -1;
  int fromColumn = -1;
  int moves = 0;  // columns changed on the way here
};

}  // namespace

Cell Track::At(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= kColumns) return Cell::Empty;
  return rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

const std::string& Track::What(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column >= kColumns) return kNothing;
  return rows[static_cast<size_t>(row)].what[static_cast<size_t>(column)];
}

Plan PlanRun(const Track& track, int startRow, int startColumn, int lastRow) {
  Plan plan;
  const int span = lastRow - startRow + 1;
  if (span <= 0 || !Lands(track.At(startRow, startColumn))) {
    plan.stuckRow = startRow;
    plan.blocker = "the start cell is not safe ground";
    return plan;
  }
  // Reachable states (row, column) in play order, each with the step that reaches it with the fewest column
  // changes. Every step goes forward, so taking the rows in order settles each state before it is left.
  std::vector<std::array<Step, kColumns>> from(static_cast<size_t>(span + kJumpRows + 2));
  std::vector<std::array<bool, kColumns>> reached(from.size());
  auto mark = [&](int row, int column, int fromRow, int fromColumn) {
    const size_t i = static_cast<size_t>(row - startRow);
    if (i >= reached.size()) return;
    const int moves = fromRow < 0 ? 0
                                  : from[static_cast<size_t>(fromRow - startRow)][static_cast<size_t>(fromColumn)].moves +
                                        std::abs(column - fromColumn);
    Step& step = from[i][static_cast<size_t>(column)];
    // Among ways of as few column changes, the one that changes earliest: a move made as soon as the danger
    // is seen leaves the most time for it.
    const bool earlier = moves == step.moves && fromColumn == column && step.fromColumn != column;
    if (reached[i][static_cast<size_t>(column)] && step.moves <= moves && !earlier) return;
    reached[i][static_cast<size_t>(column)] = true;
    step = {fromRow, fromColumn, moves};
  };
  mark(startRow, startColumn, -1, -1);
  int furthest = startRow;
  std::optional<std::pair<int, int>> finish;
  for (int row = startRow; row <= lastRow && !finish; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      if (!reached[static_cast<size_t>(row - startRow)][static_cast<size_t>(c)]) continue;
      furthest = std::max(furthest, row);
      if (row == lastRow) {
        const auto& last = from[static_cast<size_t>(row - startRow)];
        if (!finish || last[static_cast<size_t>(c)].moves < last[static_cast<size_t>(finish->second)].moves) {
          finish = {row, c};
        }
        continue;
      }
      const Cell here = track.At(row, c);
      if (here == Cell::Jump) {
        // A jump: fly three rows, steering up to two columns, land on the fourth.
        for (int to = std::max(0, c - 2); to <= std::min(kColumns - 1, c + 2); ++to) {
          bool clear = true;
          for (int r = row; r < row + kJumpRows && clear; ++r) {
            for (int x = std::min(c, to); x <= std::max(c, to); ++x) clear = clear && Survives(track.At(r, x));
          }
          const int land = row + kJumpRows;
          if (clear && (land > lastRow || Lands(track.At(land, to)))) {
            mark(std::min(land, lastRow), to, row, c);
          }
        }
        continue;
      }
      // Straight on.
      if (row + 1 > lastRow || Lands(track.At(row + 1, c))) mark(row + 1, c, row, c);
      // One column over two rows, touching both columns of the row in between.
      for (int to : {c - 1, c + 1}) {
        if (to < 0 || to >= kColumns) continue;
        if (!Safe(track.At(row, to)) || !Safe(track.At(row + 1, c)) || !Safe(track.At(row + 1, to))) continue;
        if (row + 2 > lastRow || Lands(track.At(row + 2, to))) mark(std::min(row + 2, lastRow), to, row, c);
      }
    }
  }
  if (!finish) {
    plan.stuckRow = furthest;
    // What stands in the rows just after the furthest row.
    std::string blocker;
    for (int r = furthest + 1; r <= furthest + kJumpRows + 1 && blocker.empty(); ++r) {
      for (int c = 0; c < kColumns; ++c) {
        if (track.At(r, c) == Cell::Kill && !track.What(r, c).empty()) {
          blocker = track.What(r, c);
          break;
        }
      }
    }
    if (blocker.empty()) blocker = "no safe ground within reach";
    plan.blocker = blocker;
    return plan;
  }
  // Walk back from the finish to the start.
  std::vector<std::pair<int, int>> path;
  for (std::pair<int, int> at = *finish; at.first >= 0;) {
    path.push_back(at);
    const Step s = from[static_cast<size_t>(at.first - startRow)][static_cast<size_t>(at.second)];
    at = {s.fromRow, s.fromColumn};
  }
  std::reverse(path.begin(), path.end());
  plan.columns.assign(static_cast<size_t>(span), startColumn);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const auto [r0, c0] = path[i];
    const auto [r1, c1] = path[i + 1];
    for (int r = r0; r < r1; ++r) plan.columns[static_cast<size_t>(r - startRow)] = r == r0 ? c0 : c1;
  }
  plan.columns.back() = path.back().second;
  plan.finished = true;
  return plan;
}

std::string Picture(const Track& track, int from, int to) {
  std::string text;
  for (int r = to; r >= from; --r) {
    std::string line;
    std::string names;
    for (int c = 0; c < kColumns; ++c) {
      switch (track.At(r, c)) {
        case Cell::Empty: line += '.'; break;
        case Cell::Ground: line += '#'; break;
        case Cell::Jump: line += 'J'; break;
        case Cell::Avoid: line += '~'; break;
        case Cell::Kill:
          line += 'X';
          if (names.find(track.What(r, c)) == std::string::npos) names += " " + track.What(r, c);
          break;
      }
    }
    text += line + "  " + std::to_string(r) + names + "\n";
  }
  return text;
}

std::vector<std::pair<int, int>> Moves(const Plan& plan, int startRow) {
  std::vector<std::pair<int, int>> moves;
  for (size_t i = 0; i < plan.columns.size(); ++i) {
    if (moves.empty() || moves.back().second != plan.columns[i]) {
      moves.emplace_back(startRow + static_cast<int>(i), plan.columns[i]);
    }
  }
  return moves;
}

}  // namespace autoplay
