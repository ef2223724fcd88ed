#pragma once
// The dispatcher's routing table: for each animation kind, the routine that animates it (an AnimRoutine),
// optionally a second routine run right after it in the same frame for the same tile (the sliding kinds
// move sideways first and then run their base routine), and that kind's fixed arguments (an AnimArgs
// record, read by both routines). The kinds are fixed at build time; one row per routed kind, looked up by
// the kind's number in constant time. A kind without a row runs nothing.

#include <array>
#include <span>

#include "track/tile_types.h"

enum class AnimRoutine : unsigned char {
  None = 0,            // nothing runs; the tile stays registered
  GroundRotation,      // a turned tile swings back straight
  MoveJumpTileAfter,   // the ground bobs along the track, away from the ball
  MoveJumpTileBefore,  // the ground bobs along the track, toward the ball
  MoveTile,            // args: amount (rows moved), flag (sideways instead of forward)
  MoveTile2,           // args: direction, amount (start distance); moves the clip model
  MoveTile3,           // args: direction, amount (start distance); moves the addition model
  RotateTile,          // args: angle
  SpinPickupAirBig,
  // Jumps, risers, crushers, hammers, slashers, rollers and sliders
  JumpTile,
  MoveJumpTileLeft,
  MoveJumpTileRight,
  RiseRiser,
  RiseCrusher,
  PoundHammer,
  SpinSlasher,
  SpinSlasherMini,
  RollRoller,
  SlideSlider,
  // Floaters and rising scenery dangers
  FloatFloater,
  RiseTower,
  RiseBuilding,
  RiseTree,
  RisePalmTree,
  RisePyramid,
  RisePillar,
  // Lasers, Tesla coils and spotlights
  FireLaser,
  FireFloodLaser,
  MoveTesla,
  WaveSpotlight,
  // Pickups
  SpinPickup,
  SpinPickup1,
  CollectPickup,
  // Movers, fallers, turbines, radio towers, turrets and switchers
  MoveMover,
  FallFaller,
  SpinTurbine,
  RadioPulse,
  FireTurret,
  MoveSwitcher,
  // The block line drops; args: flag (the eighth, which shows its block again for the second stage)
  BlockDownOneLine,
};

// The arguments a kind passes; each routine reads only its own fields.
struct AnimArgs {
  int amount = 0;
  bool flag = false;
  float x = 0.0f, y = 0.0f, z = 0.0f;  // a direction in the moved object's local axes
  float angle = 0.0f;                  // degrees
};

struct AnimRoute {
  tile_types::AnimType kind = tile_types::AnimType::Null;
  AnimRoutine routine = AnimRoutine::None;
  AnimArgs args{};
  AnimRoutine then = AnimRoutine::None;  // run after routine, same frame, same tile; None for most kinds
};

namespace anim_routes {
// The listed rows, in kind order.
std::span<const AnimRoute> Rows();
// The row of a kind; the empty route for a kind without one or a value outside the enumeration.
const AnimRoute& Of(tile_types::AnimType kind);
}  // namespace anim_routes
