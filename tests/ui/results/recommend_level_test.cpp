// The daily recommended level: its colour records, the choice between a never-played world and the rotation
// through the started and unplayed worlds, when the pop-up may show, and the plays its card counts, on a
// fresh preference store, the shipped tables and a manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/core/date_time_tool.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/level/game_tools.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/persistant.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "support/fake_home_shell.h"
#include "support/process_reset.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/recommend_level_data_module.h"

namespace {

using Key = EncodeConfig::Key;

// Returns the registered tower module, or registers a new one. The reference outlives the local
// pointer only because the registry keeps its share, and the module's state carries over from one
// test to the next.
ClimbingTowerDataModule& Tower() {
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  if (auto* tower = modules.GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule)) return *tower;
  auto tower = std::make_shared<ClimbingTowerDataModule>();
  modules.RegisterDataModule(tower);
  return *tower;
}

// Swaps the preference store, the package folder and the clock for its own and keeps the old ones,
// so that TearDown can put the process back as it was.
class RecommendLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    PlayerPrefences::m_Is_Enable = true;
    // The records remember what they have read. Without these two restarts they would answer from
    // the store that was just replaced.
    Persistant::SimulateRestart();
    ProgressManager::SimulateRestart();
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    // Forgotten after the folder has changed, so that the tables are loaded again from the new
    // place; TearDown does the same for the way back.
    ProcessReset::Forget<LocalModelManager>();
    m_clock = std::make_shared<engine::ManualClock>();
    m_previousClock = engine::Clock::Install(m_clock);
    // This noon is the "today" against which the pop-up test's stored times are measured.
    m_clock->SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(*DateTimeTool::Make(2026, 5, 4, 12, 0, 0)));
    testing_support::FakeHomeShell::Restore();
    RecommendLevelDataModule::canEnter = false;
    m_world = GameManager::Record().worldNumStored;
  }
  void TearDown() override {
    GameManager::Record().worldNumStored = m_world;
    RecommendLevelDataModule::canEnter = false;
    testing_support::FakeHomeShell::Restore();
    engine::Clock::Install(m_previousClock);
    ProcessReset::Forget<LocalModelManager>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    // The old store has to be back before the restarts that follow, or the records could read the
    // test's values again.
    engine::SetPrefs(std::move(m_prefs));
    Persistant::SimulateRestart();
    ProgressManager::SimulateRestart();
  }
  // A new install: an empty store and records that forget what they read.
  static void FreshInstall() {
    // The store returned here is the test's own and is dropped; the original stays in m_prefs for
    // TearDown.
    engine::SetPrefs(engine::MakeMemoryPrefStore());
    Persistant::SimulateRestart();
    ProgressManager::SimulateRestart();
  }
  // Worlds 1 to 45 (the carousel's) with their content here and this progress; the rest finished.
  static void Worlds(const std::map<int, int>& progress, const std::set<int>& notHere = {}) {
    // Content goes by the level number, results by a zero-based index. A world missing from the
    // progress map counts as finished at 100, so a case lists only the worlds it cares about.
    for (int level = 1; level <= 45; ++level) {
      GameTools::SetIsPerfectForLevelNumber(level, notHere.contains(level) ? 0 : 1);
      const auto it = progress.find(level);
      ProgressManager::RestoreResult(level - 1, it == progress.end() ? 100 : it->second, 0, 0);
    }
  }
  // The "-" marks a key that was never written, which differs from a stored "0".
  static std::string Plain(Key key) { return EncodeConfig::GetConfigUnecode(key, "-"); }
  static void Store(Key key, const std::string& value) { EncodeConfig::SetConfigUnecode(key, value); }

 private:
  std::filesystem::path m_package;
  std::unique_ptr<engine::PrefStore> m_prefs;
  std::shared_ptr<engine::ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
  // Optional like the record it saves, so an unset world number is put back as unset.
  std::optional<int> m_world;
};

TEST_F(RecommendLevelTest, EveryLevelHasItsColoursReadInEitherLetterCase) {
  RecommendLevelDataModule module;
  ASSERT_EQ(module.levelAttributeDic.size(), 53u);
  for (const auto& [level, look] : module.levelAttributeDic) {
    EXPECT_EQ(look.mLanguageId, 10000 + level);
    for (const engine::Color& c : {look.mOutlineColor, look.mMidColor, look.mTitleColor, look.mSubTitleColor}) {
      EXPECT_FLOAT_EQ(c.a, 1.0f) << "level " << level;
    }
    // The last two hex digits are the alpha: "0e00098c" ends in 8c, which is 140. Levels from 46
    // up use the fainter 55.
    EXPECT_NEAR(look.mFrontBgColor.a, level >= 46 ? 55 / 255.0f : 140 / 255.0f, 1e-6f) << "level " << level;
  }
  const auto& two = module.levelAttributeDic.at(2);  // its outline is written in capitals
  EXPECT_NEAR(two.mOutlineColor.r, 0x71 / 255.0f, 1e-6f);
  EXPECT_NEAR(two.mOutlineColor.g, 0x21 / 255.0f, 1e-6f);
  EXPECT_NEAR(two.mOutlineColor.b, 0x72 / 255.0f, 1e-6f);
  // The same outline in small letters must give an equal colour.
  const RecommendLevelDataModule::RecommendLevelAttribute lower("712172ff", "a523c5ff", "ff96d8ff", "f1c2fdff", "0e00098c", 10002);
  EXPECT_EQ(lower.mOutlineColor, two.mOutlineColor);
  // The first text is too short and the second has letters that are no hex digits; both must read
  // as opaque white instead of failing.
  const RecommendLevelDataModule::RecommendLevelAttribute bad("7121", "zz23c5ff", "", "f1c2fdff", "0e00098c", 1);
  EXPECT_EQ(bad.mOutlineColor, (engine::Color{1, 1, 1, 1})) << "a broken colour text reads as white";
  EXPECT_EQ(bad.mMidColor, (engine::Color{1, 1, 1, 1}));
}

TEST_F(RecommendLevelTest, ANeverPlayedWorldComesFirstThenTheRotationByRowId) {
  struct Case {
    const char* what;
    std::map<int, int> progress;  // worlds 1..45 not listed are finished
    std::set<int> notHere;        // worlds whose content is not on the device
    // The stored state of the rotation. Mode 1 walks the started worlds and mode 2 the unplayed
    // ones, while 0 means it has not begun; the cursor is the level it chose last.
    int mode, cursor;
    int level;  // chosen; 0 for none
    // Zero here means that the stored value stays as it was.
    int modeAfter, cursorAfter;
  };
  // With worlds 7 and 9 started and the cursor at 7, the next one above is 9, which becomes the
  // cursor; from 9 nothing lies above, so the choice wraps to 7. A never-played world with its
  // content here goes before all this and leaves mode and cursor alone. The unplayed worlds of the
  // rotation are therefore those whose content is not here.
  const Case cases[] = {
      {"a world here never played", {{5, 0}, {7, 40}}, {}, 1, 7, 5, 1, 7},
      {"the first started world", {{7, 40}, {9, 60}}, {}, 0, 0, 7, 1, 7},
      {"the next started world after the cursor", {{7, 40}, {9, 60}}, {}, 1, 7, 9, 1, 9},
      {"past the last started, no unplayed: the first started again", {{7, 40}, {9, 60}}, {}, 1, 9, 7, 1, 7},
      {"past the last started: on to the unplayed", {{7, 40}, {9, 60}, {20, 0}}, {20}, 1, 9, 20, 2, 20},
      {"the next unplayed after the cursor", {{7, 40}, {20, 0}, {30, 0}}, {20, 30}, 2, 20, 30, 2, 30},
      {"past the last unplayed: back to the started", {{7, 40}, {20, 0}, {30, 0}}, {20, 30}, 2, 30, 7, 1, 7},
      {"past the last unplayed, none started: the first unplayed", {{20, 0}, {30, 0}}, {20, 30}, 2, 30, 20, 2, 20},
      {"nothing started: straight to the unplayed", {{20, 0}}, {20}, 0, 0, 20, 2, 20},
      {"a world not here that was played is no candidate", {{20, 35}}, {20}, 0, 0, 0, 0, 0},
      {"everything finished", {}, {}, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // For example, the first case finishes world 9 at 100, and the second could not bring it down
    // to 60 in the same store.
    FreshInstall();  // a best only ever rises
    Worlds(c.progress, c.notHere);
    // These have content and no progress, so they would be chosen as never played if the search
    // went past 45.
    for (int level = 46; level <= 53; ++level) GameTools::SetIsPerfectForLevelNumber(level, 1);  // never offered
    Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL, std::to_string(c.mode));
    Store(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, std::to_string(c.cursor));
    Store(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0");
    RecommendLevelDataModule::canEnter = false;
    // This call makes the choice and stores it, so it has to come before the checks that read the
    // level, the flag, the mode and the cursor.
    EXPECT_EQ(RecommendLevelDataModule::CanRecommendLevel(), c.level != 0) << c.what;
    EXPECT_EQ(RecommendLevelDataModule::CurrentLevel(), c.level) << c.what;
    EXPECT_EQ(RecommendLevelDataModule::canEnter, c.level != 0) << c.what;
    EXPECT_EQ(Plain(Key::KEY_PRIORITY_RECOMMENDED_LEVEL), std::to_string(c.modeAfter == 0 ? c.mode : c.modeAfter)) << c.what;
    EXPECT_EQ(Plain(Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID), std::to_string(c.cursorAfter == 0 ? c.cursor : c.cursorAfter)) << c.what;
  }
}

TEST_F(RecommendLevelTest, ThePopUpWaitsForTheTowerPromotionAndShowsOnceADay) {
  // World 5 is a valid choice throughout, so each refusal below comes from the conditions for
  // showing and not from a lack of levels.
  Worlds({{5, 0}});
  ClimbingTowerDataModule& tower = Tower();
  tower.CurrentLevelIndex(3);
  EXPECT_FALSE(RecommendLevelDataModule::CanShow()) << "while the tower may still open by itself";
  Store(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "0");
  testing_support::FakeHomeShell::Get().isNewUser = [] { return true; };
  EXPECT_FALSE(RecommendLevelDataModule::CanShow()) << "a new player";
  testing_support::FakeHomeShell::Restore();
  EXPECT_TRUE(RecommendLevelDataModule::CanShow());
  // Only CanShow was called, so asking whether the pop-up may show also picks the level.
  EXPECT_EQ(RecommendLevelDataModule::CurrentLevel(), 5);
  Store(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  EXPECT_FALSE(RecommendLevelDataModule::CanShow()) << "already shown today";
  // Once the tower is over, the pop-up waits for the day after the tower's (or the promotion's) last showing.
  Store(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0");
  Store(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2");
  tower.CurrentLevelIndex(7);
  Store(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "2026-05-04 08:00:00");
  EXPECT_FALSE(RecommendLevelDataModule::CanShow()) << "on the promotion's day";
  // The promotion's time still reads today, yet the answer turns to yes: once the tower has a
  // showing of its own, that is the day that counts.
  Store(Key::KEY_SHOW_CLIMB_TOWER_TIME, "2026-05-03 08:00:00");
  EXPECT_TRUE(RecommendLevelDataModule::CanShow()) << "the tower's showing was yesterday";
  // The tower module outlives this test, so its index is set back for whoever uses it next.
  tower.CurrentLevelIndex(1);
}

TEST_F(RecommendLevelTest, TheCardCountsPlaysOfTheRecommendedLevelUpToTen) {
  GameManager::Record().worldNumStored = 12;
  RecommendLevelDataModule::SetRecommendLevel(12);
  // World and recommended level agree, so the missing "shown today" mark is the one thing that
  // stops the count.
  RecommendLevelDataModule::TryAddRecommendLevelNum();
  EXPECT_EQ(Plain(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "-") << "the pop-up was not shown today";
  EXPECT_FALSE(RecommendLevelDataModule::CanShowLevelRecommendItem());
  Store(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  EXPECT_TRUE(RecommendLevelDataModule::CanShowLevelRecommendItem());
  // Twelve plays against a limit of ten: the last two must leave the number alone.
  for (int i = 0; i < 12; ++i) RecommendLevelDataModule::TryAddRecommendLevelNum();
  EXPECT_EQ(Plain(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "10");
  GameManager::Record().worldNumStored = 13;
  // Three is below the limit, so only the difference between world 13 and the recommended 12 can
  // keep it from rising.
  Store(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "3");
  RecommendLevelDataModule::TryAddRecommendLevelNum();
  EXPECT_EQ(Plain(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM), "3") << "a run of another world";
  // The pop-up still counts as shown today; the taken gift alone removes the card.
  Store(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "1");
  EXPECT_FALSE(RecommendLevelDataModule::CanShowLevelRecommendItem()) << "its gift is taken";
}

}  // namespace
