// The danger marks a tile's moving parts put on neighbour cells of its own segment.
#include "runstate/run_state.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

// The marked cell: none off the columns, before the segment or on a hidden tile; a row past the segment's
// end is refused (and logged) by the board.
Tile* MarkedCell(const Tile& marker, int row, int column) {
  if (column > 4 || row < 0 || column < 0) return nullptr;
  SmartBoard* board = RunView::Board();
  if (!board) return nullptr;
  Tile* cell = board->Get(marker.SegmentIndex(), row, column);
  return (cell && !cell->IsHidden) ? cell : nullptr;
}

}  // namespace

void Tile::SetAppointTileDanger(int row, int column, DangerType danger) {
  if (Tile* cell = MarkedCell(*this, row, column)) {
    cell->dangerType = danger;
    cell->IsDangerous = true;
  }
}

void Tile::SetAppointSecondTileDanger(int row, int column, SecondDangerType danger) {
  if (Tile* cell = MarkedCell(*this, row, column)) cell->secondDangerType = danger;
}
