/*
 * Looks up a kind's spelling in a constant table indexed by the kind's value.
 */
#include "track/prefab_type.h"

#include <array>

namespace {
// One entry per value, in value order.
constexpr std::array<std::string_view, prefab_types::Count> kNames = {
    "Ground", "Jump",     "Pickup",  "Speed",        "Enemy", "Arrow",         "Particles", "Save",
    "Root",   "Midground", "General", "LaserTrigger", "Bean",  "BackwardQuery", "Debug",     "Null",
};
}  // namespace

namespace prefab_types {

std::string_view Name(PrefabType type) {
  const int v = static_cast<int>(type);
  // Null, 15, has its own entry and gives "Null"; 16 equals Count and gives the empty view.
  return v >= 0 && v < Count ? kNames[static_cast<size_t>(v)] : std::string_view();
}

}  // namespace prefab_types
