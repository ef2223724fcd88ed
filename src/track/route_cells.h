#pragma once
// Reads the track's board into the route planner's cells (route_planner.h): what each built tile is to a
// ball that must not die. A tile that can kill (its own danger, a danger spread onto it, a second-floor
// rule) is a Kill cell named by its danger; a jump tile that throws the ball four rows is a Jump; ground and
// pickups that do not float are Ground; everything that moves, breaks, floats or changes the ball's run is a
// cell the player does not roll on. A laser's coming shot is foreseen, and the column to steer for next is
// planned from the board ahead of the ball.

#include <algorithm>
#include <string>

#include "track/route_planner.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_danger_type.h"
#include "track/tile_val.h"

namespace autoplay {

inline bool ThrowsFourRows(const Tile& tile) {
  // The tiles whose jump is longer or shorter than a plain one (the ball's jump kinds by code).
  switch (tile.TypeVal) {
    case 255: case 425: case 331: case 352: case 514: case 368: case 397: case 488: case 550: return false;
    default: return true;
  }
}

inline Cell CellOf(const Tile* tile, std::string* what) {
  using tile_types::Type;
  if (!tile || tile->IsType(Type::Air) || tile->IsAirbourne || tile->IsFallen || tile->IsHidden) return Cell::Empty;
  if (tile->CanKillBall()) {
    if (what) *what = std::string(danger_types::Name(tile->fakeDangerType.value_or(tile->dangerType)));
    return Cell::Kill;
  }
  if (tile->IsSecondFloor) return Cell::Avoid;
  if (tile->IsType(Type::Jump)) return ThrowsFourRows(*tile) ? Cell::Jump : Cell::Avoid;
  if (!tile->IsType(Type::Ground)) return Cell::Avoid;
  if (tile->IsFragile || tile->IsMobile() || tile->IsSlider || tile->IsSuccessiveJump || tile->IsSuperJump) {
    return Cell::Avoid;
  }
  if (tile->HasPickup && (tile->pickupType == tile_types::PickupType::BigFloater ||
                          tile->pickupType == tile_types::PickupType::StarFloater)) {
    return Cell::Avoid;
  }
  return Cell::Ground;
}

// The board's row (absolute row number) as planner cells.
inline Row RowOf(const SmartBoard& board, int row) {
  Row out;
  for (int c = 0; c < kColumns; ++c) {
    out.cells[static_cast<size_t>(c)] = CellOf(board.Get(row, c), &out.what[static_cast<size_t>(c)]);
  }
  return out;
}

// How far ahead of the ball the way on is planned.
inline constexpr int kPlanRows = 30;

// A laser's shot: laid when the ball is 5 rows before the laser, over the 15 cells of its column that end
// on the laser's own. Of those the ball can only meet the five before the laser; one row more is kept for
// the move out of the column to be over when the shot comes.
inline constexpr int kShotRows = 6;

inline bool Shoots(tile_types::AnimType kind) {
  using A = tile_types::AnimType;
  return kind == A::Laser || kind == A::LaserSlider || kind == A::FloodLaser || kind == A::FloodLaserSlider;
}

// A laser's shot comes when the ball is five rows before it and heats its column there: the planner
// treats those cells as deadly from the moment it sees the laser. `track` holds the board's rows from
// `firstRow` on.
inline void ForeseeShots(const SmartBoard& board, int firstRow, Track& track) {
  const int rows = static_cast<int>(track.rows.size());
  for (int i = 0; i < rows + kShotRows && firstRow + i < board.Length; ++i) {
    for (int c = 0; c < kColumns; ++c) {
      const Tile* tile = board.Get(firstRow + i, c);
      if (!tile || !Shoots(tile->animType) || tile->IsHidden) continue;
      for (int k = std::max(0, i - kShotRows); k < std::min(i, rows); ++k) {
        track.rows[static_cast<size_t>(k)].cells[static_cast<size_t>(c)] = Cell::Kill;
        track.rows[static_cast<size_t>(k)].what[static_cast<size_t>(c)] = "Heat";
      }
    }
  }
}

// The column to steer for from the ball's cell (absolute row, column), or `otherwise` when no way is found.
inline int NextColumn(const SmartBoard& board, int row, int column, int otherwise) {
  Track track;
  int last = row + kPlanRows;
  if (board.WorldIsFinished) last = std::min(last, board.FinalRow);
  last = std::min(last, board.Length - 1);
  for (int r = row; r <= last; ++r) track.rows.push_back(RowOf(board, r));
  ForeseeShots(board, row, track);
  const Plan plan = PlanRun(track, 0, column, last - row);
  return plan.finished && plan.columns.size() > 1 ? plan.columns[1] : otherwise;
}

}  // namespace autoplay
