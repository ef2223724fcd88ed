#pragma once
// DangerType: the kinds of hazard a tile carries; Danger, Heat and SecondHeat are the marks the danger spreading and the animation rigs give to cells next to a hazard, and Null means no danger. Listed once in track/tile_danger_type_list.h.
// Its values match other enumerations only by spelling, never by number.

#include <string_view>

namespace tile_types {

enum class DangerType : int {
#define TILE_DANGER_TYPE(name, value) name = value,
#include "track/tile_danger_type_list.h"
#undef TILE_DANGER_TYPE
};

}  // namespace tile_types

namespace danger_types {
inline constexpr int Count = 452;
// The enumerator's spelling; a value outside 0..451 gives an empty text.
std::string_view Name(tile_types::DangerType value);
// The value spelled exactly `name`; false when none is.
bool FromName(std::string_view name, tile_types::DangerType* out);
}  // namespace danger_types
