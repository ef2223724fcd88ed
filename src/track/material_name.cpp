/*
 * Spells a material value by using it as the index into a constant table, so a new enumerator
 * needs its entry at the same position and a raised Count.
 */
#include "track/material_name.h"

#include <array>

namespace {
// One entry per value, in value order.
constexpr std::array<std::string_view, material_names::Count> kNames = {
    "General",   "Fragile",  "FragileActive", "Mover",       "MoverAuto",     "Enemy",         "Ball",
    "BallQuad",  "BallTrail", "BallInner",    "Pickup",      "Laser",         "LaserSafe",     "Portal",
    "Particle",  "Finish",   "Midground",     "Background",  "HudForeground", "HudBackground", "InGameHud",
    "MenuOverlay", "NextWorldReveal", "Props", "DisplayDefaultBall",
};
}  // namespace

namespace material_names {

std::string_view Name(MaterialName name) {
  const int v = static_cast<int>(name);
  // The lower bound matters because the cast to size_t would turn -1 into a huge index.
  return v >= 0 && v < Count ? kNames[static_cast<size_t>(v)] : std::string_view();
}

}  // namespace material_names
