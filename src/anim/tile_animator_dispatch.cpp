// The dispatcher: the hidden and missing tests, then the kind's routine (and the second routine of a
// two-routine kind) with the kind's arguments.
#include <fmt/format.h>

#include "anim/anim_routes.h"
#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "run/game_manager.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

void RunRoutine(AnimRoutine routine, const AnimArgs& a, int animRowNum, int animTileNum) {
  using T = TileAnimator;
  switch (routine) {
    case AnimRoutine::None: break;
    case AnimRoutine::GroundRotation: T::GroundRotation(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileAfter: T::MoveJumpTileAfter(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileBefore: T::MoveJumpTileBefore(animRowNum, animTileNum); break;
    case AnimRoutine::MoveTile: T::MoveTile(a.amount, animRowNum, animTileNum, a.flag); break;
    case AnimRoutine::MoveTile2: T::MoveTile2(a.x, a.y, a.z, animRowNum, animTileNum, a.amount); break;
    case AnimRoutine::MoveTile3: T::MoveTile3(a.x, a.y, a.z, animRowNum, animTileNum, a.amount); break;
    case AnimRoutine::RotateTile: T::RotateTile(animRowNum, animTileNum, a.angle); break;
    case AnimRoutine::SpinPickupAirBig: T::SpinPickupAirBig(animRowNum, animTileNum); break;
    case AnimRoutine::JumpTile: T::JumpTile(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileLeft: T::MoveJumpTileLeft(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileRight: T::MoveJumpTileRight(animRowNum, animTileNum); break;
    case AnimRoutine::RiseRiser: T::RiseRiser(animRowNum, animTileNum); break;
    case AnimRoutine::RiseCrusher: T::RiseCrusher(animRowNum, animTileNum); break;
    case AnimRoutine::PoundHammer: T::PoundHammer(animRowNum, animTileNum); break;
    case AnimRoutine::SpinSlasher: T::SpinSlasher(animRowNum, animTileNum); break;
    case AnimRoutine::SpinSlasherMini: T::SpinSlasherMini(animRowNum, animTileNum); break;
    case AnimRoutine::RollRoller: T::RollRoller(animRowNum, animTileNum); break;
    case AnimRoutine::SlideSlider: T::SlideSlider(animRowNum, animTileNum); break;
    case AnimRoutine::FloatFloater: T::FloatFloater(animRowNum, animTileNum); break;
    case AnimRoutine::RiseTower: T::RiseTower(animRowNum, animTileNum); break;
    case AnimRoutine::RiseBuilding: T::RiseBuilding(animRowNum, animTileNum); break;
    case AnimRoutine::RiseTree: T::RiseTree(animRowNum, animTileNum); break;
    case AnimRoutine::RisePalmTree: T::RisePalmTree(animRowNum, animTileNum); break;
    case AnimRoutine::RisePyramid: T::RisePyramid(animRowNum, animTileNum); break;
    case AnimRoutine::RisePillar: T::RisePillar(animRowNum, animTileNum); break;
    case AnimRoutine::FireLaser: T::FireLaser(animRowNum, animTileNum); break;
    case AnimRoutine::FireFloodLaser: T::FireFloodLaser(animRowNum, animTileNum); break;
    case AnimRoutine::MoveTesla: T::MoveTesla(animRowNum, animTileNum); break;
    case AnimRoutine::WaveSpotlight: T::WaveSpotlight(animRowNum, animTileNum); break;
    case AnimRoutine::SpinPickup: T::SpinPickup(animRowNum, animTileNum); break;
    case AnimRoutine::SpinPickup1: T::SpinPickup1(animRowNum, animTileNum); break;
    case AnimRoutine::CollectPickup: T::CollectPickup(animRowNum, animTileNum); break;
    case AnimRoutine::MoveMover: T::MoveMover(animRowNum, animTileNum); break;
    case AnimRoutine::FallFaller: T::FallFaller(animRowNum, animTileNum); break;
    case AnimRoutine::SpinTurbine: T::SpinTurbine(animRowNum, animTileNum); break;
    case AnimRoutine::RadioPulse: T::RadioPulse(animRowNum, animTileNum); break;
    case AnimRoutine::FireTurret: T::FireTurret(animRowNum, animTileNum); break;
    case AnimRoutine::MoveSwitcher: T::MoveSwitcher(animRowNum, animTileNum); break;
    case AnimRoutine::BlockDownOneLine: T::DropBlockLine(animRowNum, animTileNum, a.flag); break;
  }
}

}  // namespace

void TileAnimator::AnimateTile(int animRowNum, int animTileNum) {
  AnimatedTile* tile = TileOf(animRowNum, animTileNum);
  if (!tile) return;
  const MathUtils::IntTrio index = tile->index;
  SmartBoard* board = GameManager::TileBoard;
  Tile* cell = (board && board->IsNotNull(index)) ? board->Get(index) : nullptr;
  // A hidden tile is left alone, in use or not, and tested again next frame.
  if (cell && cell->IsHidden) return;
  if (!cell || !cell->IsInUse) {
    Debuger::LogWarning(fmt::format("TLAN: Attempt to animate invalid Tile index {0}. Removing tile from animation loop ({1})",
                                    index.ToString(), cell ? fmt::format("InUse: {0}", "False") : std::string("NULL")));
    completedTiles.push_back(animTileNum);
    return;
  }
  const AnimRoute& route = anim_routes::Of(tile->animType);
  RunRoutine(route.routine, route.args, animRowNum, animTileNum);
  if (route.then != AnimRoutine::None) RunRoutine(route.then, route.args, animRowNum, animTileNum);
}
