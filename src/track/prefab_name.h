#pragma once
// The template names: the keys of the geometry pools, of the template registry and of the template path
// lists, listed once in track/prefab_name_list.h. The pool and path lists write a name as its decimal
// value, so these values are part of those file formats and must never be renumbered.

#include <string_view>

enum class PrefabName : int {
#define PREFAB_NAME(name, value) name = value,
#include "track/prefab_name_list.h"
#undef PREFAB_NAME
};

namespace prefab_names {
// The number of values, Null included.
inline constexpr int Count = 589;
// The enumerator's spelling; a value outside 0..588 gives an empty text.
std::string_view Name(PrefabName name);
// The value spelled exactly `name`; false when no value has that spelling.
bool FromName(std::string_view name, PrefabName* out);
}  // namespace prefab_names
