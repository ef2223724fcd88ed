#pragma once
// A segment's grid of tiles in play order: row 0 is its first row in the direction of travel, columns run
// left to right. A cell holds a tile or nothing; the tiles belong to the geometry pools' root objects.

#include <vector>

class Tile;

struct TileGrid {
  int Rows = 0;
  int Columns = 0;
  std::vector<Tile*> Cells;

  TileGrid() = default;
  TileGrid(int rows, int columns)
      : Rows(rows), Columns(columns), Cells(static_cast<size_t>(rows) * static_cast<size_t>(columns), nullptr) {}

  bool IsValidIndex(int row, int column) const { return row >= 0 && row < Rows && column >= 0 && column < Columns; }
  // The cell's tile; the index must be valid.
  Tile*& At(int row, int column) { return Cells[static_cast<size_t>(row * Columns + column)]; }
  Tile* At(int row, int column) const { return Cells[static_cast<size_t>(row * Columns + column)]; }
  // The cell's tile, or null outside the grid.
  Tile* Get(int row, int column) const { return IsValidIndex(row, column) ? At(row, column) : nullptr; }
};
