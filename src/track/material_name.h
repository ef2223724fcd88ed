#pragma once
// The master materials of the world look. Every tile, enemy, pickup, scenery block, the ball and the HUD
// plates draw with one of these shared materials, so recolouring one recolours everything that uses it.

#include <string_view>

enum class MaterialName : int {
  General = 0,
  Fragile = 1,
  FragileActive = 2,
  Mover = 3,
  MoverAuto = 4,
  Enemy = 5,
  Ball = 6,
  BallQuad = 7,
  BallTrail = 8,
  BallInner = 9,
  Pickup = 10,
  Laser = 11,
  LaserSafe = 12,  // named for completeness; no material is ever registered under it
  Portal = 13,
  Particle = 14,
  Finish = 15,
  Midground = 16,
  Background = 17,
  HudForeground = 18,
  HudBackground = 19,
  InGameHud = 20,
  MenuOverlay = 21,
  NextWorldReveal = 22,
  Props = 23,
  DisplayDefaultBall = 24,
};

namespace material_names {
inline constexpr int Count = 25;
// The enumerator's spelling; a value outside 0..24 gives an empty text.
std::string_view Name(MaterialName name);
}  // namespace material_names
