// The dispatcher: the hidden and missing tests, then the kind's routine with its arguments.
#include <fmt/format.h>

#include "anim/anim_routes.h"
#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "run/game_manager.h"
#include "track/smart_board.h"
#include "track/tile.h"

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
  const AnimArgs& a = route.args;
  switch (route.routine) {
    case AnimRoutine::None: break;
    case AnimRoutine::GroundRotation: GroundRotation(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileAfter: MoveJumpTileAfter(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileBefore: MoveJumpTileBefore(animRowNum, animTileNum); break;
    case AnimRoutine::MoveTile: MoveTile(a.amount, animRowNum, animTileNum, a.flag); break;
    case AnimRoutine::MoveTile2: MoveTile2(a.x, a.y, a.z, animRowNum, animTileNum, a.amount); break;
    case AnimRoutine::MoveTile3: MoveTile3(a.x, a.y, a.z, animRowNum, animTileNum, a.amount); break;
    case AnimRoutine::RotateTile: RotateTile(animRowNum, animTileNum, a.angle); break;
    case AnimRoutine::SpinPickupAirBig: SpinPickupAirBig(animRowNum, animTileNum); break;
  }
}
