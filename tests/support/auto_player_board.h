#pragma once
// Reads the track's board into the automatic player's cells (auto_player.h): what each built tile is to a
// ball that must not die. A tile that can kill (its own danger, a danger spread onto it, a second-floor
// rule) is a Kill cell named by its danger; a jump tile that throws the ball four rows is a Jump; ground and
// pickups that do not float are Ground; everything that moves, breaks, floats or changes the ball's run is a
// cell the player does not roll on.

#include <string>

#include "support/auto_player.h"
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

}  // namespace autoplay
