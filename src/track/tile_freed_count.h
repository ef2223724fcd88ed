#pragma once
// Tiles freed by Tile::ResetTile since the process began. The tile roots' pool compares it with what it was
// when the pool last found every root in use: unchanged, no root can have become free since.

#include <cstdint>

namespace tile_counts {
inline uint64_t freed = 0;
}  // namespace tile_counts
