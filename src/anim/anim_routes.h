#pragma once
// The dispatcher's routing table: for each animation kind, the routine that animates it (an AnimRoutine)
// and that kind's fixed arguments (an AnimArgs record). The kinds are fixed at build time; one row per
// routed kind, looked up by the kind's number in constant time. A kind without a row runs nothing.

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
};

namespace anim_routes {
// The listed rows, in kind order.
std::span<const AnimRoute> Rows();
// The row of a kind; the empty route for a kind without one or a value outside the enumeration.
const AnimRoute& Of(tile_types::AnimType kind);
}  // namespace anim_routes
