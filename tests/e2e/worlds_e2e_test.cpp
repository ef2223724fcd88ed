// Every world played from its start on simulated time, with the fixed frame time and the run seed, by the
// touches the automatic player recorded when it finished the world (tests/e2e/traces, written by
// tools/autoplay): each replay finishes its world. A level change that breaks a trace fails here naming the
// world, the row and the danger; the trace is then recorded anew by tools/autoplay. The trial worlds are played
// unlocked, to their finish.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "support/auto_player_game.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/unlock_data_module.h"

namespace {

std::string TraceOf(int world) {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/tests/e2e/traces/World" + std::to_string(world) + ".txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The pools that had to take a copy still standing on the track off it to lend it again: a pool list sized
// too small for the world.
std::string OverlentPools() {
  std::string overlent;
  for (const auto& [name, pool] : BufferManager::geoBuffers().Entries()) {
    if (pool->ReuseTrips() > 0) overlent += fmt::format("{0} ({1} of {2}) ", pool->Name(), pool->ReuseTrips(), pool->Size());
  }
  return overlent;
}

class WorldsEndToEnd : public ::testing::TestWithParam<int> {};

TEST_P(WorldsEndToEnd, TheRecordedTouchesFinishTheWorld) {
  const int world = GetParam();
  const std::string trace = TraceOf(world);
  ASSERT_FALSE(trace.empty()) << "world " << world << " has no recorded trace; tools/autoplay records it";
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  ASSERT_TRUE(game.Loaded());
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) << "the home page never opened";
  ASSERT_EQ(game.PlayFromHome(), "");
  // A trial world stops at its trial end on a fresh store: it is replayed as the player who owns it plays it.
  if (LevelInformationDataModule::Find(world) || UnlockDataModule::freeExperienceLevel.contains(world)) {
    UnlockDataModule::SetLockState(world, UnlockDataModule::eLockState::UNLOCK);
  }
  if (world != 1) {
    ASSERT_EQ(game.SwitchTo(world), "");
  }
  std::vector<std::string> errors;
  const std::string ended = game.Replay(trace, errors);
  EXPECT_TRUE(errors.empty()) << "world " << world << ": " << (errors.empty() ? "" : errors.front());
  EXPECT_TRUE(GameHud::worldJustCompleted) << "world " << world << ", replayed: " << ended;
  EXPECT_EQ(OverlentPools(), "") << "world " << world << ": pools too small for the run";
}

INSTANTIATE_TEST_SUITE_P(Shipped, WorldsEndToEnd, ::testing::Range(1, 54),
                         [](const ::testing::TestParamInfo<int>& param) { return "World" + std::to_string(param.param); });

// The next world asked while a start screen holds the run (the tutorial shown at the start of the fourth game
// of a sitting, or the lives screen): the next world's run is built from its own templates and pools, not
// from those of the world before, and its recorded touches still finish it.
TEST(HeldStartWorldChange, TheNextWorldAskedWhileAStartScreenHoldsTheRunIsBuiltFromItsOwnPools) {
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  ASSERT_TRUE(game.Loaded());
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10));
  ASSERT_EQ(game.PlayFromHome(), "");
  for (const int world : {4, 5}) {
    GameManager::PausedStart = true;
    ASSERT_EQ(game.SwitchTo(world), "");
    EXPECT_EQ(BufferManager::MergedWorld(), world);
    std::string wrong;
    const BufferManager::PoolMap listedPools = BufferManager::GetLevelBufferByLevelOnLoad(world);
    for (const auto& [name, listed] : listedPools.Entries()) {
      const BufferManager::GeoBuffer* pool = BufferManager::geoBuffers().Find(name);
      if (!pool) {
        wrong += fmt::format("{0} missing; ", listed->Name());
      } else if (pool->Size() != listed->Size()) {
        wrong += fmt::format("{0} holds {1}, listed {2}; ", listed->Name(), pool->Size(), listed->Size());
      }
      if (!BufferManager::FindPrefab(listed->Type().prefabType, name)) wrong += fmt::format("{0} has no template; ", listed->Name());
    }
    EXPECT_EQ(wrong, "") << "world " << world;
  }
  std::vector<std::string> errors;
  const std::string ended = game.Replay(TraceOf(5), errors);
  EXPECT_TRUE(GameHud::worldJustCompleted) << "world 5, replayed: " << ended;
  EXPECT_EQ(OverlentPools(), "") << "world 5: pools too small for the run";
}

// A finished run's world reloaded by the shell's end of game, as Play again does: the worlds whose scenery
// pools go with the world leave the scenery beside the track standing on copies the reload destroys.
class WorldReload : public ::testing::TestWithParam<int> {};

TEST_P(WorldReload, AWorldReloadedAfterItsFinishBuildsItsSceneryAfresh) {
  const int world = GetParam();
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  ASSERT_TRUE(game.Loaded());
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10));
  ASSERT_EQ(game.PlayFromHome(), "");
  ASSERT_EQ(game.SwitchTo(world), "");
  std::vector<std::string> errors;
  const std::string ended = game.Replay(TraceOf(world), errors);
  ASSERT_TRUE(GameHud::worldJustCompleted) << "world " << world << ": " << ended;
  for (const int next : {world, world + 1}) {
    ASSERT_EQ(game.SwitchTo(next), "") << "after world " << world;
    game.Steps(30);
    int standing = 0;
    for (const auto& block : MidgroundManager::blocks) {
      EXPECT_EQ(block.HasTransform, static_cast<bool>(block.transform)) << "world " << next;
      standing += block.transform ? 1 : 0;
    }
    EXPECT_GT(standing, 0) << "world " << next << " has no scenery";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, WorldReload, ::testing::Values(19, 20),
                         [](const ::testing::TestParamInfo<int>& param) { return "World" + std::to_string(param.param); });

}  // namespace
