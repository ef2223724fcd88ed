#pragma once
// TileVal: the tile codes of the level files. 665 names at values 0 to 671, listed once in
// track/tile_val_list.h; the values 48, 207 to 210, 334 and 538 carry no name.

#include <string_view>

enum class TileVal : int {
#define TILE_VAL(name, code) name = code,
#include "track/tile_val_list.h"
#undef TILE_VAL
};

namespace tile_vals {
// The highest code of the level files.
inline constexpr int MaxCode = 671;
// Whether `code` is a named value of TileVal; the level loader accepts only those.
bool HasName(int code);
// The name of `code`; an empty text for an unnamed value or one outside 0..671.
std::string_view Name(int code);
}  // namespace tile_vals
