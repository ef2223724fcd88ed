#pragma once
// The dispatcher's routing table: for each animation kind, the routine that animates it (an AnimRoutine),
// optionally a second routine run right after it in the same frame for the same tile (the sliding kinds
// move sideways first and then run their base routine), and that kind's fixed arguments (an AnimArgs
// record, read by both routines). The kinds are fixed at build time; one row per routed kind, looked up by
// the kind's number in constant time. A kind without a row runs nothing.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "track/tile_types.h"

enum class AnimRoutine : unsigned char {
  None = 0,            // nothing runs; the tile stays registered
  // Clip models; args: dis1 (far limit), dis2 (near limit of the show window), dis3 (start), dis4 (reset),
  // clip, sound and the reset kind, as each routine reads them
  AnimatorPlay,
  AnimatorPlay2,
  AnimatorPlayShakeCamerastatic,
  AnimatorPlayCreatReset,
  AnimatorDestroy,     // args: dis1 (start; dis1InWorld20 in world 20), clip
  AnimatorPanda,
  AnimatorPendulum,    // args: flag (left)
  AnimatorStakes,      // args: flag (left)
  AnimatorExtendTile,  // args: dis1 (start; dis1InWorld20 in world 20)
  NoAnimation,         // args: dis1 (show max), dis2 (show min), dis4 (reset)
  NotPlayAnimation,    // args: dis1 (show max), dis2 (show min), dis4 (reset)
  AnimatorPlayParticle,
  AnimatorPlayParticle2,  // args: dis1, dis4, clip
  SpinGyroscope,
  // Clip-trigger enemies
  EnemySkeleton,  // args: dis1 (show max), dis2 (show min), dis3 (play), dis4 (reset)
  EnemyRotateFourBlock,
  EnemyRetroSnaker01,
  EnemyRetroSnaker02,
  EnemySnakerWallRight,
  EnemySnakerFrontMove,
  EnemySnakerCoiled01,
  EnemySnakerLeftMove,
  EnemyVerticalCannon,
  EnemyJumpLtoR,
  EnemyJumpRtoL,
  JumpFromL2,
  JumpFromR2,
  LeaningRiser,
  EnemyMiracle,
  LeaningTower,
  CollapseTower,
  EnemyTower,
  EnemyTombstone,
  EnemyGhost,
  EnemyGhostL,
  EnemyGhostR,
  FallHammerL,
  FallHammerR,
  EnemyUFO,
  // Blocks, gates, the falling floater and the road lift
  OneBlockInToOff,
  OneBlockOffToInD,
  RiseShinto,
  FallShinto,
  GroundFallFaller,
  RoadUp,
  // Lasers and swarms
  EnemyLaser,
  EnemyLaserH,
  EnemyBatSwarm,  // args: dis3 (release), dis4 (reset)
  // Pieces of single worlds
  EnemyLv9TakeBack,
  ChristmasRollerAnim,
  MoveLv42Monocycle,  // args: flag (toward the left), amount (local units travelled)
  DownLv42Clown,
  PlayLv42DoorAnimation,
  AnimationLv44_Net,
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
  float dis1 = 0.0f, dis2 = 0.0f, dis3 = 0.0f, dis4 = 0.0f;  // rows between the tile's row and the ball
  std::string_view clip{};             // a clip name; empty plays nothing
  bool sound = false;                  // the tile's sound with the start
  tile_types::AnimType resetKind = tile_types::AnimType::TeslaSlider;  // which reset a clip model gets
  std::optional<float> dis1InWorld20;  // dis1 when the world being played is 20, read at every call
};

struct AnimRoute {
  tile_types::AnimType kind = tile_types::AnimType::Null;
  AnimRoutine routine = AnimRoutine::None;
  AnimArgs args{};
  AnimRoutine then = AnimRoutine::None;  // run after routine, same frame, same tile; None for most kinds
};

namespace anim_routes {
// The listed rows.
std::span<const AnimRoute> Rows();
// The row of a kind; the empty route for a kind without one or a value outside the enumeration.
const AnimRoute& Of(tile_types::AnimType kind);
}  // namespace anim_routes
