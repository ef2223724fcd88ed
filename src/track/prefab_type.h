#pragma once
// The template kinds. Together with a PrefabName a kind makes the key of one pooled template; the pool
// lists write the kind as its decimal value, so the values must never be renumbered.

#include <string_view>

enum class PrefabType : int {
  Ground = 0,
  Jump = 1,
  Pickup = 2,
  Speed = 3,
  Enemy = 4,
  Arrow = 5,
  Particles = 6,
  Save = 7,
  Root = 8,
  Midground = 9,
  General = 10,
  LaserTrigger = 11,
  Bean = 12,
  BackwardQuery = 13,
  Debug = 14,
  Null = 15,
};

namespace prefab_types {
inline constexpr int Count = 16;
// The enumerator's spelling; a value outside 0..15 gives an empty text.
std::string_view Name(PrefabType type);
}  // namespace prefab_types
