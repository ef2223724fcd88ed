#pragma once
// The kill rule groups: every danger type belongs to one group, and the group decides how the tile under
// the ball judges a hit (by the ball's jumping state, by distances to parts of the tile, by the tile's code
// and by the second-floor rules). The table lives in tile_kill_group.cpp, one row per danger type.

#include <span>

#include "track/tile_types.h"

enum class KillGroup : int {
  Ground = 1,                     // kills a rolling ball
  Always = 2,                     // kills jumping or not
  SecondFloorUnlessJumping = 3,   // on the second floor: kills unless jumping; else as Ground
  SecondFloorRoll = 4,            // on the second floor: kills always; else as Always
  Tall = 5,                       // kills a rolling ball, a jumping one only close to its geometry
  Pillar = 6,                     // decided by the tile's code
  Air = 7,                        // kills a jumping ball
  Breakable = 8,                  // kills a rolling ball unless it has the break power
  Plain = 9,                      // kills a rolling ball within the tile's hit margins
  SecondFloorJump = 10,           // on the second floor: kills a jumping ball; else as Air
  Floater = 11,                   // kills a jumping ball close to its geometry
  Crusher = 12,                   // kills a rolling ball, and only as Crusher
  Bridge = 13,                    // kills a ball off the bridge
  BreakableTwoFloors = 14,        // on the second floor: kills unless jumping; else as Breakable
  AirFloaterThatLands = 15,       // never kills; lands or falls
  GoneWhenReached = 16,           // never kills; falls away
  Harmless = 17,                  // never kills
  OpenableWall = 18,              // kills jumping or not, until opened
  Roller = 19,                    // kills a rolling ball close to its moving part
  RollingFigure = 20,             // kills a rolling ball close to its moving part, which must exist
  OpenableDoor = 21,              // kills a rolling ball, until opened
  NotAnEnemy = 22,                // not a hazard: logged, never kills by itself
};

struct KillGroupRow {
  tile_types::DangerType danger;
  KillGroup group;
};

namespace kill_groups {
// One row per danger type, in value order.
std::span<const KillGroupRow> Table();
// The group of a danger type; NotAnEnemy for a value outside the enumeration.
KillGroup Of(tile_types::DangerType danger);
}  // namespace kill_groups
