// The run's class-wide state: the next world after the current one, and remote tunables that keep their
// start values when the stored text does not parse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/url_opener.h"
#include "engine/prefs/pref_store.h"
#include "net/server_configs.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "support/log_capture.h"
#include "support/run_override.h"

namespace {

TEST(RunState, TheNextWorldWrapsToTheFirstPlayableLevel) {
  testing_support::RunOverride::Get().playableLevels = [] { return std::vector<int>{3, 7, 12}; };
  struct Case {
    int world;
    int next;
  } cases[] = {{3, 7}, {7, 12}, {12, 3}, {5, 3}};
  for (const Case& c : cases) {
    GameManager::worldNumStored = c.world;
    EXPECT_EQ(GameManager::GetNextWorldNum(), c.next) << c.world;
    EXPECT_EQ(GameManager::GetNextWorldIndex(), c.next - 1);
  }
  testing_support::RunOverride::Clear();
  GameManager::worldNumStored.reset();
  EXPECT_EQ(GameManager::WorldNum(), 1);
  EXPECT_EQ(GameManager::WorldIndex(), 0);
}

TEST(RunState, RemoteTunablesThatDoNotParseKeepTheirValues) {
  testing_support::LogCapture log;
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  const auto savedReaders = GameManager::m_serverReaders;
  const float savedDelay = GameManager::GameOverDelay;
  const int savedLives = GameManager::StartingLives;
  GameManager::m_serverReaders = {.getInt = &ServerConfigs::GetIntFromPreferences,
                                  .getFloat = &ServerConfigs::GetFloatFromPreferences,
                                  .getBool = &ServerConfigs::GetBoolFromPreferences,
                                  .readLater = nullptr};
  engine::Prefs().SetString("SC_gameoverdelay", "2.5");
  engine::Prefs().SetString("SC_livesstarting", "abc");
  engine::Prefs().SetString("SC_livespervideo", "99999");  // beyond a 16-bit number
  GameManager::StartingLives = 15;
  GameManager::LivesPerVideo = 10;
  GameManager::RefreshServerParameters();
  EXPECT_FLOAT_EQ(GameManager::GameOverDelay, 2.5f);
  EXPECT_EQ(GameManager::StartingLives, 15);
  EXPECT_EQ(GameManager::LivesPerVideo, 10);
  EXPECT_TRUE(GameManager::RateGameEnabled);
  GameManager::m_serverReaders = savedReaders;
  GameManager::GameOverDelay = savedDelay;
  GameManager::StartingLives = savedLives;
  engine::SetPrefs(std::move(previous));
}

TEST(RunState, TheFadeInOfTheNextWorldIsAnsweredOnce) {
  GameManager::SetWorldNum(9, true);
  EXPECT_EQ(GameManager::WorldNum(), 9);
  EXPECT_TRUE(GameManager::QueryAndResetFadeInWorld());
  EXPECT_FALSE(GameManager::QueryAndResetFadeInWorld()) << "the question clears it";
  GameManager::SetWorldNum(4, false);
  EXPECT_FALSE(GameManager::QueryAndResetFadeInWorld());
  // The one-argument form leaves the fade alone.
  GameManager::SetWorldNum(5, true);
  GameManager::SetWorldNum(6);
  EXPECT_EQ(GameManager::WorldNum(), 6);
  EXPECT_TRUE(GameManager::QueryAndResetFadeInWorld());
  GameManager::worldNumStored.reset();
}

TEST(RunState, WithoutABoardNoCellIsOnTheMapNorHoldsATile) {
  SmartBoard* previous = GameManager::TileBoard;
  GameManager::TileBoard = nullptr;
  EXPECT_FALSE(GameManager::IsValidMapIndex(0, 0));
  EXPECT_FALSE(GameManager::TileIsNotNull(0, 0));
  GameManager::TileBoard = previous;
}

TEST(RunState, TheRatingPageOpensOnlyWhenThePlayerAgrees) {
  engine::UrlOpener::ClearOpened();
  testing_support::RunOverride::Get().rateGameUrl = [] {
    return std::string("https://store.example/rate?id=tilerunner");
  };
  GameManager::TryRateGame(false);
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  GameManager::TryRateGame(true);
  EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://store.example/rate?id=tilerunner"});
  testing_support::RunOverride::Clear();
  engine::UrlOpener::ClearOpened();
}

}  // namespace
