#pragma once
// The neighbour danger marks: per animation kind, the cells (relative row and column) that the kind's
// moving parts reach, in the order they are marked, and the danger each gets. A mark with a second-floor
// value gives that value through the second-floor mark when the marking tile is on the second floor, and
// its ground value otherwise. Some kinds mark only when the addition's record was found; the gyroscope's
// first mark depends on its direction.

#include <span>

#include "track/tile_types.h"

class Tile;

namespace danger_marks {

enum class Side : unsigned char { Always, WhenRight, WhenLeft };

struct Mark {
  int row = 0;
  int column = 0;
  tile_types::DangerType ground = tile_types::DangerType::Danger;
  bool hasSecond = false;
  tile_types::SecondDangerType second = tile_types::SecondDangerType::Null;
  Side side = Side::Always;
};

struct KindMarks {
  tile_types::AnimType kind;
  bool onlyWithRecord = false;
  std::span<const Mark> marks;
};

// Every kind that marks, in the table's order; the other kinds mark nothing.
std::span<const KindMarks> Rows();
// The marks of a kind (an empty list for a kind that marks nothing).
const KindMarks& Of(tile_types::AnimType kind);
// Applies the kind's marks around the tile; hasRecord tells whether the addition's record was found.
void Apply(Tile& tile, bool hasRecord);

}  // namespace danger_marks
