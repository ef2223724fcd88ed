#pragma once
// AnimType: the animation kinds the animation engine dispatches on; Null means the tile binds no animation rig. Listed once in track/tile_anim_type_list.h.
// Its values match other enumerations only by spelling, never by number.

#include <string_view>

namespace tile_types {

enum class AnimType : int {
#define TILE_ANIM_TYPE(name, value) name = value,
#include "track/tile_anim_type_list.h"
#undef TILE_ANIM_TYPE
};

}  // namespace tile_types

namespace anim_types {
inline constexpr int Count = 467;
// The enumerator's spelling; a value outside 0..466 gives an empty text.
std::string_view Name(tile_types::AnimType value);
// The value spelled exactly `name`; false when none is.
bool FromName(std::string_view name, tile_types::AnimType* out);
}  // namespace anim_types
