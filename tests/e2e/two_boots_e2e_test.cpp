// The game booted twice in one process, as a test program or a tool that boots per case does: the second
// boot's pools hold live copies and its run builds a track of them, as the first boot's did; a boot after a
// run that died before its end (the interface's touches still off, the run's state still standing) starts
// its own run from the home card, the named parts the pools keep of their copies are only those of the
// copies of this boot, and nothing else of the last boot's run or store is still standing.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "anim/animated_row.h"
#include "anim/tile_animator.h"
#include "render/pools/buffer_manager.h"
#include "support/auto_player_game.h"
#include "engine/ui/ui_camera.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/records/player_profiler.h"
#include "track/smart_board.h"
#include "track/tile_pool.h"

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
    ASSERT_NE(RunView::Board(), nullptr);
    EXPECT_NE(RunView::Board()->Get(3, 2), nullptr) << "boot " << boot << ": no tile where the ball starts";
  }
}

// The copies that a named-parts record stands for and that no pool of this boot holds.
int RecordsOfCopiesGone() {
  std::set<engine::Transform*> held;
  for (const auto& [name, pool] : BufferManager::geoBuffers().Entries()) {
    for (int i = 0; i < pool->Size(); ++i) {
      if (engine::Transform* copy = pool->Slot(i)) held.insert(copy);
    }
  }
  int gone = 0;
  for (const auto& [copy, record] : TilePool::additionDic) gone += held.contains(copy) ? 0 : 1;
  return gone;
}

TEST(TwoBoots, ABootAfterARunThatDiedMidwayStartsItsOwnRunFromTheHomeCard) {
  for (int boot = 1; boot <= 3; ++boot) {
    autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    ASSERT_TRUE(game.Loaded()) << "boot " << boot;
    EXPECT_FALSE(GameManager::isInitialized) << "boot " << boot << ": the last boot's run still counts as built";
    ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) << "boot " << boot;
    EXPECT_TRUE(engine::UICamera::InputEnabled()) << "boot " << boot << ": the home page takes no touches";
    ASSERT_EQ(game.PlayFromHome(), "") << "boot " << boot;
    ASSERT_NE(GameManager::thisScript, nullptr) << "boot " << boot << ": no run of this boot";
    EXPECT_FALSE(GameManager::GameOver) << "boot " << boot;
    EXPECT_EQ(RecordsOfCopiesGone(), 0) << "boot " << boot << ": named parts of copies an earlier boot destroyed";
    // The run starts and dies; the boot ends within the death's delay, its interface's touches still off.
    GameManager::TryStartGame();
    game.Steps(30);
    GameManager::KillBall(GameManager::DangerType::TallTree, false);
    ASSERT_TRUE(GameManager::GameOver) << "boot " << boot;
    game.Steps(2);
  }
  EXPECT_TRUE(TilePool::additionDic.empty()) << "the named parts of the last boot's copies outlive them";
}

// What a launch finds of an earlier launch in the same process: the played and tutorial counts of the last
// launch's store, a start screen still holding its run, its finished world, and the animated rows of its run,
// whose tiles went with its scene (a refused run's leave walked them). Each boot here plays on a
// store of its own, so each starts where the first did.
int AnimatedRows() {
  return static_cast<int>(std::ranges::count_if(TileAnimator::animatedRows, [](const auto& row) { return !row.IsEmpty(); }));
}

TEST(TwoBoots, ABootStartsFromNothingTheLastBootLeft) {
  struct AtHome {
    int games = 0;
    int gamesOfWorldOne = 0;
    int tutorials = 0;
    bool pausedStart = false;
    bool worldJustCompleted = false;
    int animatedRows = 0;
  };
  std::optional<AtHome> first;
  for (int boot = 1; boot <= 3; ++boot) {
    autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    ASSERT_TRUE(game.Loaded()) << "boot " << boot;
    ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) << "boot " << boot;
    const AtHome now{PlayerProfiler::GameNumber(), RunLevelServices::Current().GamesOfWorld(1),
                     PlayerProfiler::TutorialNumber(), GameManager::PausedStart, GameHud::worldJustCompleted,
                     AnimatedRows()};
    if (!first) {
      first = now;
    } else {
      EXPECT_EQ(now.games, first->games) << "boot " << boot << ": the last boot's played count";
      EXPECT_EQ(now.gamesOfWorldOne, first->gamesOfWorldOne) << "boot " << boot << ": the last boot's plays of world 1";
      EXPECT_EQ(now.tutorials, first->tutorials) << "boot " << boot << ": the last boot's tutorial count";
      EXPECT_EQ(now.pausedStart, first->pausedStart) << "boot " << boot << ": the last boot's held start";
      EXPECT_EQ(now.worldJustCompleted, first->worldJustCompleted) << "boot " << boot << ": the last boot's finish";
      EXPECT_EQ(now.animatedRows, first->animatedRows) << "boot " << boot << ": the last boot's animated rows";
    }
    // The boot plays a run, is shown the tutorial and holds its start, and ends with a world finished.
    ASSERT_EQ(game.PlayFromHome(), "") << "boot " << boot;
    GameManager::TryStartGame();
    game.Steps(60);
    EXPECT_GT(AnimatedRows(), 0) << "boot " << boot << ": the run animates no row";
    PlayerProfiler::OnTutorial();
    GameManager::PausedStart = true;
    GameHud::worldJustCompleted = true;
  }
}

}  // namespace
