// The run's class-wide state: what the run controller writes under its names is what the layers below the
// run read, the next world after the current one, and remote tunables that keep their start values when
// the stored text does not parse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/url_opener.h"
#include "engine/prefs/pref_store.h"
#include "net/server_configs.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "runstate/run_state.h"
#include "support/log_capture.h"
#include "support/run_override.h"
#include "track/level_constructor.h"
#include "track/segment_type.h"
#include "track/smart_board.h"

namespace {

// Each case writes one value under the run controller's name and reads it back through the view, then
// puts the start value back.
TEST(RunState, WhatTheRunControllerWritesTheLowerLayersRead) {
  // Stays out of the table because the table's lambdas become plain function pointers and so
  // cannot capture a local.
  SmartBoard board;
  struct Case {
    const char* name;
    void (*write)();
    bool (*readsBack)();
    void (*restore)();
  } cases[] = {
      {"world", [] { GameManager::Record().worldNumStored = 17; },
       [] { return RunView::WorldNum() == 17 && RunView::WorldIndex() == 16; },
       [] { GameManager::Record().worldNumStored.reset(); }},
      {"developer world", [] { GameManager::Record().debugWorldNum = 9; }, [] { return RunView::WorldNum() == 9; },
       [] { GameManager::Record().debugWorldNum.reset(); }},
      {"start offset", [] { GameManager::Record().startOffset = 40; }, [] { return RunView::StartOffset() == 40; },
       [] { GameManager::Record().startOffset = 0; }},
      {"ball row", [] { GameManager::Record().ballRowNum = 123; }, [] { return RunView::BallRowNum() == 123; },
       [] { GameManager::Record().ballRowNum = 0; }},
      {"ball position", [] { GameManager::Record().ballPosition = {1.5f, 20.0f, -0.5f}; },
       [] { return RunView::BallPosition() == engine::Vector3(1.5f, 20.0f, -0.5f); },
       [] { GameManager::Record().ballPosition = {0.0f, 0.0f, 0.0f}; }},
      {"ball cell", [] { GameManager::Record().ballTilePosition = {2, 88, 3}; },
       [] { return RunView::BallTilePosition().y == 88 && RunView::BallTilePosition().z == 3; },
       [] { GameManager::Record().ballTilePosition = {}; }},
      {"run started", [] { GameManager::Record().gameStarted = true; }, [] { return RunView::GameStarted(); },
       [] { GameManager::Record().gameStarted = false; }},
      {"sounds off", [] { GameManager::Record().disableSounds = true; }, [] { return RunView::DisableSounds(); },
       [] { GameManager::Record().disableSounds = false; }},
      {"materials kept", [] { GameManager::Record().disableMaterialSwitching = true; },
       [] { return RunView::DisableMaterialSwitching(); }, [] { GameManager::Record().disableMaterialSwitching = false; }},
      {"ball killed", [] { GameManager::Record().debugBallKilled = true; }, [] { return RunView::DebugBallKilled(); },
       [] { GameManager::Record().debugBallKilled = false; }},
      {"revive kind", [] { GameManager::Record().archivingType = EArchivingType::InSitu; },
       [] { return RunView::ArchivingType() == EArchivingType::InSitu; },
       [] { GameManager::Record().archivingType = EArchivingType::None; }},
      {"jump lengths", [] { GameManager::Record().successiveJumpDistance[2] = 7; },
       [] { return RunView::SuccessiveJumpDistance()[2] == 7; }, [] { GameManager::Record().successiveJumpDistance[2] = 4; }},
      {"segment kind", [] { GameManager::Record().debugSegmentType = SegmentType::End; },
       [] { return RunView::DebugSegmentType() == SegmentType::End; }, [] { GameManager::Record().debugSegmentType.reset(); }},
      {"start row", [] { GameManager::Record().debugStart = 12; }, [] { return RunView::DebugStart() == 12; },
       [] { GameManager::Record().debugStart.reset(); }},
      {"segment index", [] { GameManager::Record().debugSegmentNum = 5; }, [] { return RunView::DebugSegmentNum() == 5; },
       [] { GameManager::Record().debugSegmentNum.reset(); }},
  };
  // Each case runs as check, write, check, restore, check. The restore matters to the next case
  // too: the stored world and the developer world are both read through RunView::WorldNum, so 17
  // has to be gone before 9 is tried.
  for (const Case& c : cases) {
    // The written value must differ from the start value, or the later check would prove nothing:
    // the jump length, for example, is written as 7 and restored to 4. A failure here ends the
    // test before this case writes anything.
    ASSERT_FALSE(c.readsBack()) << c.name << ": the view answers it before it is written";
    c.write();
    EXPECT_TRUE(c.readsBack()) << c.name;
    c.restore();
    EXPECT_FALSE(c.readsBack()) << c.name << ": the start value is not back";
  }
  GameManager::Record().board = &board;
  EXPECT_EQ(RunView::Board(), &board);
  // The record holds a bare pointer to a local, so it must be nulled before this function returns
  // and the board is destroyed.
  GameManager::Record().board = nullptr;
  EXPECT_EQ(RunView::Board(), nullptr);
}

// The wrap covers two situations: 12 is the last playable level and goes to 3, and 5 is not in the
// list at all and also goes to 3 rather than to its nearest neighbour 7.
TEST(RunState, TheNextWorldWrapsToTheFirstPlayableLevel) {
  // A fixed list with gaps shows that the next world is the next entry of the list, not the
  // current number plus one.
  testing_support::RunOverride::Get().playableLevels = [] { return std::vector<int>{3, 7, 12}; };
  struct Case {
    int world;
    int next;
  } cases[] = {{3, 7}, {7, 12}, {12, 3}, {5, 3}};
  for (const Case& c : cases) {
    GameManager::Record().worldNumStored = c.world;
    EXPECT_EQ(GameManager::GetNextWorldNum(), c.next) << c.world;
    // Indexes count from zero and numbers from one, so next world 7 has index 6.
    EXPECT_EQ(GameManager::GetNextWorldIndex(), c.next - 1);
  }
  testing_support::RunOverride::Clear();
  // With nothing stored the world number falls back to 1 and the index to 0, which the next two
  // checks confirm.
  GameManager::Record().worldNumStored.reset();
  EXPECT_EQ(GameManager::WorldNum(), 1);
  EXPECT_EQ(GameManager::WorldIndex(), 0);
}

TEST(RunState, RemoteTunablesThatDoNotParseKeepTheirValues) {
  testing_support::LogCapture log;
  // An empty store in memory keeps the player's real preferences out of the test. The old store is
  // held here and handed back at the end.
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  // Tunables are class-wide and outlive the test, so their values are saved before the refresh can
  // change them.
  const float savedDelay = GameManager::GameOverDelay;
  const int savedLives = GameManager::StartingLives;
  // Install returns the readers that were in place before, which are reinstalled at the end. It
  // has to come before the refresh, which goes through the installed readers.
  const auto* readers = GameManagerTunables::ServerReaders::Install(&ServerConfigs::ReadersForTheRun());
  engine::Prefs().SetString("SC_gameoverdelay", "2.5");
  engine::Prefs().SetString("SC_livesstarting", "abc");
  engine::Prefs().SetString("SC_livespervideo", "99999");  // beyond a 16-bit number
  // Known values are set just before the refresh, so a rejected text can be told from one read as
  // 0. Cutting 99999 down to 16 bits would give 34463 or, signed, -31073, and the check for 10
  // would catch either.
  GameManager::StartingLives = 15;
  GameManager::LivesPerVideo = 10;
  GameManager::RefreshServerParameters();
  EXPECT_FLOAT_EQ(GameManager::GameOverDelay, 2.5f);
  EXPECT_EQ(GameManager::StartingLives, 15);
  EXPECT_EQ(GameManager::LivesPerVideo, 10);
  // No text for this one was put in the store, and it still reads true after the refresh.
  EXPECT_TRUE(GameManager::RateGameEnabled);
  GameManagerTunables::ServerReaders::Install(readers);
  GameManager::GameOverDelay = savedDelay;
  GameManager::StartingLives = savedLives;
  engine::SetPrefs(std::move(previous));
}

// The fade request is a one-shot flag: SetWorldNum with true raises it, and asking for it returns
// it and lowers it in the same call.
TEST(RunState, TheFadeInOfTheNextWorldIsAnsweredOnce) {
  GameManager::SetWorldNum(9, true);
  EXPECT_EQ(GameManager::WorldNum(), 9);
  EXPECT_TRUE(GameManager::QueryAndResetFadeInWorld());
  EXPECT_FALSE(GameManager::QueryAndResetFadeInWorld()) << "the question clears it";
  // The flag is already down at this point, so this shows that passing false does not raise it.
  GameManager::SetWorldNum(4, false);
  EXPECT_FALSE(GameManager::QueryAndResetFadeInWorld());
  // The one-argument form leaves the fade alone.
  GameManager::SetWorldNum(5, true);
  // World 5 raised the flag and nobody has asked yet, so the number moves on to 6 while the
  // request stays pending. The query below also consumes it, leaving nothing for later tests.
  GameManager::SetWorldNum(6);
  EXPECT_EQ(GameManager::WorldNum(), 6);
  EXPECT_TRUE(GameManager::QueryAndResetFadeInWorld());
  GameManager::Record().worldNumStored.reset();
}

// A missing board must give a plain false even for cell 0, 0, so callers may ask before a board
// has been set.
TEST(RunState, WithoutABoardNoCellIsOnTheMapNorHoldsATile) {
  SmartBoard* previous = RunView::Board();
  GameManager::Record().board = nullptr;
  EXPECT_FALSE(GameManager::IsValidMapIndex(0, 0));
  EXPECT_FALSE(GameManager::TileIsNotNull(0, 0));
  GameManager::Record().board = previous;
}

// The walls beside the track that a run's builder noted belong to that run: every way out of it (a
// restart, a checkpoint restart, leaving for the menu) forgets them, so runs do not pile them up.
TEST(RunState, EveryWayOutOfARunForgetsItsWallsBesideTheTrack) {
  struct Case {
    const char* name;
    void (*leave)();
  } cases[] = {
      {"restart", [] { GameManager::Restart(false); }},
      {"checkpoint restart", [] { GameManager::ArchivingRestart(false); }},
      {"exit", [] { GameManager::ExitGame(); }},
  };
  for (const Case& c : cases) {
    // Both positions are added anew for each case, because the way out taken by the previous one
    // is expected to have emptied the list.
    LevelConstructor::mOutTileDanger.Add(engine::Vector3(0.5f, 40.5f, 0.0f));
    LevelConstructor::mOutTileDanger.Add(engine::Vector3(4.5f, 40.5f, 0.0f));
    c.leave();
    EXPECT_EQ(LevelConstructor::mOutTileDanger.Length(), 0) << c.name;
    // A failed expectation does not stop the loop, so the list is emptied by hand to keep one
    // failing case from spoiling the next.
    LevelConstructor::mOutTileDanger.Clear();
  }
  // This flag is class-wide, so it is set to false to keep whatever the three ways out left in it
  // from reaching later tests.
  GameManager::reusingScene = false;
}

// The refusal is tried first, while the list of opened pages is still empty. Comparing the whole
// list after the agreement then proves that exactly one page was opened, with the address the
// override supplied.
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
