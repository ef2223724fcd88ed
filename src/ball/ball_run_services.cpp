/*
 * Gives the default answers that need the engine's clock, the run's board or the view manager, for
 * use while no other side is installed.
 */
#include "ball/ball_run_services.h"

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/ball.h"
#include "engine/time/time.h"
#include "runstate/run_state.h"
#include "track/smart_board.h"
#include "track/tile.h"

float BallRunServices::InGameSmoothDeltaTime() const { return engine::Time::SmoothDeltaTime(); }

bool BallRunServices::DefaultTileIsSolid(int rowIndex, int tileIndex) {
  const SmartBoard* board = RunView::Board();
  if (!board || !board->IsValid(rowIndex, tileIndex)) return false;
  const Tile* tile = board->Get(rowIndex, tileIndex);
  if (!tile) return false;
  // With no ball, or with the ball in another state, a second-floor tile holds nothing up, even
  // when it is neither airborne nor fallen.
  if (tile->IsSecondFloor &&
      !(RunView::TheBall() && RunView::TheBall()->state == BallState::SecondFloorRolling)) {
    return false;
  }
  return tile->IsNotAirbourne() && tile->IsNotFallen();
}

void BallScreenServices::OpenLotteryH5(int showType) const {
  Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule);
}
