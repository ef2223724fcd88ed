/*
 * Maps an animation kind to the rig that binds its tile, and tells which rigs need the tile's
 * addition. The short list of exceptions, kRows, is spread at compile time into kTable, a dense
 * array with one slot per kind, so Of is a bounds check and one array read. Rows hands out the
 * same list, so both views come from one source. Searches works on the rig that Of returns, not on
 * the kind. Everything here is constant, so the functions can be called in any order.
 */
#include "anim/tile_rigs.h"

#include <array>

namespace {

using A = tile_types::AnimType;
using R = TileRig;

// A kind left out of this list silently becomes Default, so the None and Unexpected rows matter:
// dropping the Jump row would give Jump the record rig instead of Unexpected. Several kinds may
// share a rig, as Tower and TowerSlider do. If a kind were listed twice, the later row would win.
constexpr TileRigRow kRows[] = {
    {A::SuperJumper, R::SuperJumper},
    {A::Jump, R::Unexpected},
    {A::MoveJumpLeft, R::None},
    {A::MoveJumpRight, R::None},
    {A::Riser, R::RiserTree},
    {A::RiserSlider, R::RiserTree},
    {A::Crusher, R::Crusher},
    {A::CrusherFaller, R::Unexpected},
    {A::BinaryHammer, R::HammerSpotlight},
    {A::BinarySlasher, R::Slasher},
    {A::BinarySlasherMini, R::Slasher},
    {A::Roller, R::Roller},
    {A::Wyrm, R::Wyrm},
    {A::Floater, R::Floater},
    {A::Tower, R::Tower},
    {A::TowerSlider, R::Tower},
    {A::Building, R::Building},
    {A::BuildingSlider, R::Building},
    {A::Tesla, R::Tesla},
    {A::TeslaSlider, R::Tesla},
    {A::Tree, R::RiserTree},
    {A::TreeSlider, R::RiserTree},
    {A::PalmTree, R::PalmTree},
    {A::PalmTreeSlider, R::PalmTree},
    {A::Pyramid, R::Pyramid},
    {A::PyramidSlider, R::Pyramid},
    {A::Pillar, R::Pillar},
    {A::PillarSlider, R::Pillar},
    {A::Laser, R::Laser},
    {A::LaserSlider, R::Laser},
    {A::FloodLaser, R::FloodLaser},
    {A::FloodLaserSlider, R::FloodLaser},
    {A::Spotlight, R::HammerSpotlight},
    {A::SpotlightSlider, R::HammerSpotlight},
    {A::Pickup, R::Pickup},
    {A::PickupFloater, R::Pickup},
    {A::PickupSlider, R::Pickup},
    {A::PickupCollect, R::Unexpected},
    {A::Star, R::Pickup},
    {A::StarFloater, R::Pickup},
    {A::StarSlider, R::Pickup},
    {A::StarCollect, R::Unexpected},
    {A::Slider, R::Unexpected},
    {A::Speeder, R::Unexpected},
    {A::Save, R::Unexpected},
    {A::Mover, R::Unexpected},
    {A::Faller, R::Unexpected},
    {A::Turbine, R::Turbine},
    {A::TurbineSlider, R::Turbine},
    {A::RadioTower, R::RadioTower},
    {A::Turret, R::Turret},
    {A::Switcher, R::Switcher},
    {A::BlockDownOneLine01, R::LineDrop},
    {A::BlockDownOneLine02, R::LineDrop},
    {A::BlockDownOneLine03, R::LineDrop},
    {A::BlockDownOneLine04, R::LineDrop},
    {A::BlockDownOneLine05, R::LineDrop},
    {A::BlockDownOneLine06, R::LineDrop},
    {A::BlockDownOneLine07, R::LineDrop},
    {A::BlockDownOneLine08, R::LineDrop},
    {A::OneBlockInToOffD, R::OneBlock},
    {A::OneBlockInToOff, R::OneBlock},
    {A::OneBlockOffToInD, R::OneBlock},
    {A::ShintoRise, R::Shinto},
    {A::ShintoFall, R::Shinto},
    {A::EnemyLaser, R::EnemyLaser},
    {A::EnemyRedLaserH, R::LaserH},
    {A::EnemyGreenLaserH, R::LaserH},
    {A::EnemyFloaterAirFallGround, R::FallGround},
    {A::EnemyRotateFourBlock, R::RotateFourBlock},
    {A::EnemyLv9TakeBack, R::TakeBack},
    {A::EnemeyLaserBlock, R::TurnMinus90X},
    {A::EnemyRetroSnaker01, R::RetroSnaker01},
    {A::EnemyRetroSnaker02, R::RetroSnaker02},
    {A::EnemySnakerWallRight, R::SnakerLifted},
    {A::EnemySnakerWallLeft, R::SnakerLifted},
    {A::EnemySnakerFrontMove, R::SnakerLifted},
    {A::EnemySnakerCoiled01, R::SnakerLifted},
    {A::EnemySnakerLeftMove, R::SnakerFlat},
    {A::EnemySnakerRightMove, R::SnakerFlat},
    {A::EnemyVerticalCannon, R::VerticalCannon},
    {A::RoadUp, R::RoadUp},
    {A::Rotation, R::None},
    {A::LeaningGeneralCube3, R::Pillar},
    {A::EnemyBatSwarm, R::Swarm},
    {A::Fireworks, R::Swarm},
    {A::ChristmasManRoller, R::Roller},
    {A::EnemyPanda, R::Panda},
    {A::EnemyExtendTile, R::ExtendTile},
    {A::EnemyDestroyUp, R::LineDrop},
    {A::EnemyDestroyMove, R::LineDrop},
    {A::BigBean, R::Turn90X180Y},
    {A::EnemyCubeTurn, R::Unexpected},
    {A::EnemyLv20FlyCube, R::Unexpected},
    {A::TurnTileCenter, R::TurnTile},
    {A::TurnTileLeft1, R::TurnTile},
    {A::TurnTileLeft2, R::TurnTile},
    {A::TurnTileRight1, R::TurnTile},
    {A::TurnTileRight2, R::TurnTile},
    {A::EnemyLv25Gyroscope, R::Gyroscope},
    {A::EnemyLv26FirePlace, R::FirePlace},
    {A::EnemyLv34Snow, R::Turn180Z},
    {A::BackwardQueryLv26shangpoLeft, R::Turn180Y},
    {A::BackwardQueryLv26shangpoRight, R::Turn180Y180Z},
    {A::BackwardQueryLv26shunyiStart, R::Shunyi},
    {A::BackwardQueryLv26shunyiEnd, R::Shunyi},
    {A::EnemyLv28NetDie, R::TurnNetDie},
    {A::BeanLv28BouncePlate, R::Turn180Y},
    {A::BeanLv28Net, R::Unexpected},
    {A::BeanJump10Tile, R::JumpTile10},
    {A::BeanBack6Tile, R::BackTile6},
    {A::BeanLv32StartReverse, R::Turn180Z},
    {A::BeanLv32EndReverse, R::Turn180Z},
    {A::EnemyLv32VerticalLever, R::VerticalLever},
    {A::BeanLv32Button, R::Unexpected},
    {A::EnemyLv32HorizontalLever, R::Turn90X180Y},
    {A::GroundTileLeft, R::None},
    {A::GroundTileRight, R::None},
    {A::BeanLv34FatherChristmaShow, R::Unexpected},
    {A::BeanLv34FatherChristmaHide, R::Unexpected},
    {A::GroundTileBefore, R::Unexpected},
    {A::GroundTileAfter, R::Unexpected},
    {A::EnemyLv37GunLun, R::Unexpected},
    {A::BeanLv40ShowButton, R::Turn90X180Y},
    {A::BeanLv40HideButton, R::Unexpected},
    {A::BeanLv42ClownDown, R::ClownDown},
    {A::EnemyLv42Door, R::Door42},
    {A::EnemyLv42Circle, R::RecordAnim},
    {A::EnemyLv44_RightBottom, R::RecordAltAnim},
    {A::EnemyLv44_LeftBottom, R::RecordAltAnim},
    {A::EnemyLv44_RightTop, R::RecordAltAnim},
    {A::EnemyLv44_LeftTop, R::RecordAltAnim},
    {A::BeanLv44ShootBall, R::Turn90X180Y},
    {A::PickupAirBig, R::PickupAirBig},
    {A::ParticlesLv44Lihua, R::Lihua},
    {A::BeanDouableJumpTile, R::RecordOnly},
    {A::Bean_603_Level50_PipeIn, R::ParticlePipe},
    {A::Enemy_645_Level52_YanjinrenLeft, R::Yanjinren},
    {A::Enemy_647_Level52_lazhu, R::ParticlePipe},
};

// Kinds 0 to 465; Null (466) and values outside are unexpected.
constexpr int kBound = anim_types::Count - 1;

// Expands the rows into one slot per kind, indexed by the kind's numeric value. The size kBound
// leaves out the last value, Null, so the highest slot is 465.
struct Table {
  std::array<TileRig, kBound> byKind{};
  constexpr Table() {
    // Fill first, then let the rows overwrite; in the reverse order every row would be lost.
    // Default is also the enum's first value, but the explicit fill keeps the result right if the
    // enum is reordered.
    for (TileRig& r : byKind) r = R::Default;
    for (const TileRigRow& row : kRows) byKind[static_cast<size_t>(row.kind)] = row.rig;
  }
};
// Being constexpr, the table is ready before any run-time initialiser can call Of. It also makes
// the compiler reject a row whose kind falls outside the array, such as one for Null.
constexpr Table kTable{};

}  // namespace

// The span points at static storage, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const TileRigRow> tile_rigs::Rows() { return kRows; }

TileRig tile_rigs::Of(tile_types::AnimType kind) {
  const int k = static_cast<int>(kind);
  // Checked as a signed int before the cast to an index, since -1 would turn into a huge size_t.
  // Kind 465 passes and reads the last slot; 466 and -1 give Unexpected, not Default.
  if (k < 0 || k >= kBound) return R::Unexpected;
  return kTable.byKind[static_cast<size_t>(k)];
}

// For example, Star maps to Pickup and gives true, while EnemyLv34Snow maps to Turn180Z and gives
// false.
bool tile_rigs::Searches(TileRig rig) {
  switch (rig) {
    case R::None:
    case R::Unexpected:
    case R::SuperJumper:
    case R::TurnMinus90X:
    case R::Turn90X180Y:
    case R::Turn180Z:
    case R::Turn180Y:
    case R::Turn180Y180Z:
    case R::TurnNetDie:
    case R::VerticalLever: return false;
    // Default lands here because it reads the record. So do Gyroscope, FirePlace, JumpTile10 and
    // BackTile6, although the enum groups them with turning rigs that return false. A newly added
    // rig also counts as true until it is listed above.
    default: return true;
  }
}
