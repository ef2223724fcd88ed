/*
 * Turns a list of routed animation kinds into an array indexed by the kind's number, built at
 * compile time, so a lookup is a bounds check and one read. Small helpers fill in the arguments
 * that groups of rows share. Nothing here changes at run time, so the span and the references
 * handed out stay valid for the whole run.
 */
#include "anim/anim_routes.h"

namespace {

using A = tile_types::AnimType;
using R = AnimRoutine;

// A false flag means forward travel, so Moves(3) goes three rows ahead rather than sideways.
constexpr AnimArgs Moves(int rows) { return {.amount = rows, .flag = false}; }
// The start distance is fixed at 5 and the row gives just the direction, in the moved model's own
// axes: a left move is x = -1 in the MoveTile2 rows but x = 1 in the MoveTile3 rows.
constexpr AnimArgs Towards(float x, float y, float z) { return {.amount = 5, .x = x, .y = y, .z = z}; }
constexpr AnimArgs Turned(float degrees) { return {.angle = degrees}; }
// A sliding kind: the slide first, then its base routine.
constexpr AnimRoute Sliding(A kind, R base) { return {kind, R::SlideSlider, {}, base}; }
constexpr AnimArgs ShowsBlockAgain() { return {.flag = true}; }

// Order is free, since the table places each row by its kind, but of two rows for one kind the
// later would win. A kind left out here still compiles and then runs nothing. Sliding rows keep
// default arguments: TowerSlider runs SlideSlider, then RiseTower.
constexpr AnimRoute kRows[] = {
    {A::Jump, R::JumpTile},
    {A::MoveJumpLeft, R::MoveJumpTileLeft},
    {A::MoveJumpRight, R::MoveJumpTileRight},
    {A::Riser, R::RiseRiser},
    Sliding(A::RiserSlider, R::RiseRiser),
    {A::Crusher, R::RiseCrusher},
    {A::CrusherFaller, R::RiseCrusher},
    {A::BinaryHammer, R::PoundHammer},
    {A::BinarySlasher, R::SpinSlasher},
    {A::BinarySlasherMini, R::SpinSlasherMini},
    {A::Roller, R::RollRoller},
    {A::Floater, R::FloatFloater},
    {A::Tower, R::RiseTower},
    Sliding(A::TowerSlider, R::RiseTower),
    {A::Building, R::RiseBuilding},
    Sliding(A::BuildingSlider, R::RiseBuilding),
    {A::Tesla, R::MoveTesla},
    Sliding(A::TeslaSlider, R::MoveTesla),
    {A::Tree, R::RiseTree},
    Sliding(A::TreeSlider, R::RiseTree),
    {A::PalmTree, R::RisePalmTree},
    Sliding(A::PalmTreeSlider, R::RisePalmTree),
    {A::Pyramid, R::RisePyramid},
    Sliding(A::PyramidSlider, R::RisePyramid),
    {A::Pillar, R::RisePillar},
    Sliding(A::PillarSlider, R::RisePillar),
    {A::Laser, R::FireLaser},
    Sliding(A::LaserSlider, R::FireLaser),
    {A::FloodLaser, R::FireFloodLaser},
    Sliding(A::FloodLaserSlider, R::FireFloodLaser),
    {A::Spotlight, R::WaveSpotlight},
    Sliding(A::SpotlightSlider, R::WaveSpotlight),
    {A::Pickup, R::SpinPickup},
    Sliding(A::PickupSlider, R::SpinPickup),
    {A::PickupCollect, R::CollectPickup},
    {A::Star, R::SpinPickup1},
    {A::StarFloater, R::SpinPickup1},
    Sliding(A::StarSlider, R::SpinPickup1),
    {A::StarCollect, R::CollectPickup},
    {A::Slider, R::SlideSlider},
    {A::Mover, R::MoveMover},
    {A::Faller, R::FallFaller},
    {A::Turbine, R::SpinTurbine},
    Sliding(A::TurbineSlider, R::SpinTurbine),
    {A::RadioTower, R::RadioPulse},
    {A::Turret, R::FireTurret},
    {A::Switcher, R::MoveSwitcher},
    {A::BlockDownOneLine01, R::BlockDownOneLine},
    {A::BlockDownOneLine02, R::BlockDownOneLine},
    {A::BlockDownOneLine03, R::BlockDownOneLine},
    {A::BlockDownOneLine04, R::BlockDownOneLine},
    {A::BlockDownOneLine05, R::BlockDownOneLine},
    {A::BlockDownOneLine06, R::BlockDownOneLine},
    {A::BlockDownOneLine07, R::BlockDownOneLine},
    {A::BlockDownOneLine08, R::BlockDownOneLine, ShowsBlockAgain()},
    {A::Rotation, R::GroundRotation},
    {A::LeaningGeneralCube3, R::RisePillar},
    {A::GroundTileLeft, R::MoveJumpTileLeft},
    {A::GroundTileRight, R::MoveJumpTileRight},
    {A::EnemyLv37Forward1Tile, R::MoveTile, Moves(1)},
    {A::EnemyLv37Forward2Tile, R::MoveTile, Moves(2)},
    {A::EnemyLv37Forward3Tile, R::MoveTile, Moves(3)},
    {A::EnemyLv37Forward4Tile, R::MoveTile, Moves(4)},
    {A::EnemyLv37Forward5Tile, R::MoveTile, Moves(5)},
    // The names cross over: the "before" ground tile bobs with the "after" routine.
    {A::GroundTileBefore, R::MoveJumpTileAfter},
    {A::GroundTileAfter, R::MoveJumpTileBefore},
    {A::EnemyLv44_RightBottom, R::RotateTile, Turned(-180.0f)},
    {A::EnemyLv44_LeftBottom, R::RotateTile, Turned(180.0f)},
    {A::EnemyLv44_RightTop, R::RotateTile, Turned(-180.0f)},
    {A::EnemyLv44_LeftTop, R::RotateTile, Turned(180.0f)},
    {A::PickupAirBig, R::SpinPickupAirBig},
    {A::EnemyLv46ClubMoveLeft, R::MoveTile2, Towards(-1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46ClubMoveRight, R::MoveTile2, Towards(1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46ClubMoveForword, R::MoveTile2, Towards(0.0f, 0.0f, 1.0f)},
    {A::EnemyLv46ClubMoveBack, R::MoveTile2, Towards(0.0f, 0.0f, -1.0f)},
    {A::EnemyLv46TileMoveLeft, R::MoveTile3, Towards(1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46TileMoveRight, R::MoveTile3, Towards(-1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46TileMoveForword, R::MoveTile3, Towards(0.0f, 1.0f, 0.0f)},
    {A::EnemyLv46TileMoveBack, R::MoveTile3, Towards(0.0f, -1.0f, 0.0f)},
};

struct Table {
  std::array<AnimRoute, anim_types::Count> byKind{};
  constexpr Table() {
    // Each slot first gets its own kind and no routine, so a kind without a row still names
    // itself.
    for (int k = 0; k < anim_types::Count; ++k) byKind[static_cast<size_t>(k)].kind = static_cast<A>(k);
    // A row replaces its whole slot; a kind numbered outside the array would stop the build, as
    // the table is a constant expression.
    for (const AnimRoute& row : kRows) byKind[static_cast<size_t>(row.kind)] = row;
  }
};
constexpr Table kTable{};
constexpr AnimRoute kNone{};

}  // namespace

// A kind without a row is absent here, though Of still answers for it.
std::span<const AnimRoute> anim_routes::Rows() { return kRows; }

const AnimRoute& anim_routes::Of(tile_types::AnimType kind) {
  const int k = static_cast<int>(kind);
  // An enum can hold a number outside its named values after a cast, so both ends are checked
  // before indexing.
  if (k < 0 || k >= anim_types::Count) return kNone;
  return kTable.byKind[static_cast<size_t>(k)];
}
