// The game booted twice in one process, as a test program or a tool that boots per case does: the second
// boot's pools hold live copies and its run builds a track of them, as the first boot's did.

#include <gtest/gtest.h>

#include <string>

#include "render/pools/buffer_manager.h"
#include "support/auto_player_game.h"
#include "track/smart_board.h"

namespace {

// The pools of the current world that are filled but hold a copy that no longer exists.
std::string StalePools() {
  std::string stale;
  for (const auto& [name, pool] : BufferManager::geoBuffers().Entries()) {
    if (!pool->IsFilled()) continue;
    for (int i = 0; i < pool->Size(); ++i) {
      if (!pool->Slot(i)) {
        stale += pool->Name() + " ";
        break;
      }
    }
  }
  return stale;
}

TEST(TwoBoots, TheSecondBootsPoolsLendLiveCopiesToItsRun) {
  for (int boot = 1; boot <= 2; ++boot) {
    autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    ASSERT_TRUE(game.Loaded()) << "boot " << boot;
    ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) << "boot " << boot;
    ASSERT_EQ(game.PlayFromHome(), "") << "boot " << boot;
    EXPECT_EQ(StalePools(), "") << "boot " << boot << ": pools holding destroyed copies";
    ASSERT_NE(GameManager::TileBoard, nullptr);
    EXPECT_NE(GameManager::TileBoard->Get(3, 2), nullptr) << "boot " << boot << ": no tile where the ball starts";
  }
}

}  // namespace
