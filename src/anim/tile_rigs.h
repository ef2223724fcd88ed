#pragma once
// The rig of each animation kind: which parts of a displayed tile's addition the binding finds and how it
// poses them before the routines take over. One row per kind; the kinds without a row of their own take
// the addition's ready record (Default). Older kinds search the addition by name at every binding; the
// record kinds read the record the pools filled once per addition copy.

#include <span>

#include "track/tile_types.h"

enum class TileRig : unsigned char {
  Default,  // the record: m_tilePool, addition turned to zero, the record's clip player
  // Searched by name
  None,        // nothing; straight to the common tail
  Unexpected,  // logs the unexpected kind, then the common tail
  SuperJumper,
  RiserTree,
  Crusher,
  HammerSpotlight,
  Slasher,
  Roller,
  Wyrm,
  Floater,
  Tower,
  Building,
  Tesla,
  PalmTree,
  Pyramid,
  Pillar,
  Laser,
  FloodLaser,
  Pickup,
  PickupAirBig,
  Turbine,
  RadioTower,
  Turret,
  Switcher,
  LineDrop,
  OneBlock,
  Shinto,
  // Taking the record
  EnemyLaser,
  LaserH,
  FallGround,
  RotateFourBlock,
  VerticalCannon,
  TakeBack,
  RetroSnaker01,
  RetroSnaker02,
  SnakerLifted,
  SnakerFlat,
  RoadUp,
  Swarm,
  Panda,
  ExtendTile,
  TurnTile,
  Shunyi,
  ClownDown,
  Door42,
  RecordAnim,
  RecordAltAnim,
  Lihua,
  RecordOnly,
  ParticlePipe,
  Yanjinren,
  // Turning or trimming the addition
  TurnMinus90X,
  Turn90X180Y,
  Gyroscope,
  FirePlace,
  Turn180Z,
  Turn180Y,
  Turn180Y180Z,
  TurnNetDie,
  JumpTile10,
  BackTile6,
  VerticalLever,
};

struct TileRigRow {
  tile_types::AnimType kind;
  TileRig rig;
};

namespace tile_rigs {
// The rows that are not Default, in kind order.
std::span<const TileRigRow> Rows();
// The rig of a kind; Unexpected outside 0 to 465.
TileRig Of(tile_types::AnimType kind);
// Whether a rig searches the addition or reads its record (a tile without an addition is then logged).
bool Searches(TileRig rig);
}  // namespace tile_rigs
