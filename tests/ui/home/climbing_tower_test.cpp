// The climbing tower's state: its floors from the reward table, the runs it records, its automatic showing
// over the days after the promotion, the floor hints and the stored texts it reads guarded, on a fresh
// preference store and a manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/date_time_tool.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "support/fake_home_shell.h"
#include "support/process_reset.h"
#include "ui/shared/climbing_tower_data_module.h"

namespace {

using Key = EncodeConfig::Key;
using Phase = ClimbingTowerDataModule::EPhase;

// Checks the tower's data module alone, without its page, against an in-memory preference store,
// the shipped tables and a clock that moves only through SetNow. The module's progress lives in
// the preferences, so a test can write a state with Store or the module's static setters and read
// the result through the module or with Plain. Where the page would play a reward, the tests store
// the Play phase themselves. The store, package folder and clock are process-wide, so SetUp keeps
// the previous ones and TearDown puts them back.
class ClimbingTowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetPrefs hands back the store it replaces; it is held here and moved back in TearDown.
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the shipped tables
    // Tables already read from another folder are dropped, so the module's next look reads the
    // shipped ones.
    ProcessReset::Forget<LocalModelManager>();
    m_clock = std::make_shared<engine::ManualClock>();
    m_previousClock = engine::Clock::Install(m_clock);
    testing_support::FakeHomeShell::Restore();
    ClimbingTowerDataModule::IsClimbing = false;
    SetNow(2026, 3, 10, 9, 0, 0);
  }
  void TearDown() override {
    ClimbingTowerDataModule::IsClimbing = false;
    testing_support::FakeHomeShell::Restore();
    engine::Clock::Install(m_previousClock);
    ProcessReset::Forget<LocalModelManager>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    engine::SetPrefs(std::move(m_prefs));
  }
  // Make's result is dereferenced directly, so pass only real calendar dates and times. The cast
  // fits it to the clock's own time unit.
  void SetNow(int year, int month, int day, int hour, int minute, int second) {
    m_clock->SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(
        *DateTimeTool::Make(year, month, day, hour, minute, second)));
  }
  static std::string Plain(Key key, std::string_view fallback = "") { return EncodeConfig::GetConfigUnecode(key, fallback); }
  // The per-floor form falls back to "-", which tells a key that was never written from a stored
  // "0" or "1".
  static std::string Plain(Key key, int floor) { return EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(key, floor), "-"); }
  static void Store(Key key, const std::string& value) { EncodeConfig::SetConfigUnecode(key, value); }

  std::shared_ptr<engine::ManualClock> m_clock;

 private:
  std::filesystem::path m_package;
  std::unique_ptr<engine::PrefStore> m_prefs;
  std::shared_ptr<engine::Clock> m_previousClock;
};

TEST_F(ClimbingTowerTest, SixFloorsOfTwoRewardRowsEachAndFiveHealthOnANewInstall) {
  ClimbingTowerDataModule tower;
  ASSERT_EQ(tower.mRewardDic.size(), 6u);
  int previous = 0;
  for (const auto& [floor, data] : tower.mRewardDic) {
    EXPECT_EQ(data.rewards.size(), 2u) << "floor " << floor;
    EXPECT_GT(data.level, previous) << "floor " << floor << " plays a later world than the one below";
    previous = data.level;
  }
  EXPECT_EQ(tower.mRewardDic.at(1).level, 3);
  EXPECT_EQ(tower.handPos.size(), 6u);
  EXPECT_EQ(PropUtil::health(), 5);
  EXPECT_EQ(Plain(Key::KEY_INIT_HEALTH), "1");
  // Health is given once per install, not at every start.
  PropUtil::health(2);
  // Constructing the module is what gives the first health. The second one finds KEY_INIT_HEALTH
  // set to "1" and leaves the 2 alone.
  ClimbingTowerDataModule again;
  EXPECT_EQ(PropUtil::health(), 2);
  // The current floor's level and rows, and nothing for a floor the table lacks.
  EXPECT_EQ(tower.Level(), 3);
  EXPECT_EQ(tower.Rewards().size(), 2u);
  // Floor 7 is one above the top and marks the finished tower; the table has no row for it.
  tower.CurrentLevelIndex(7);
  EXPECT_TRUE(tower.IsOver());
  EXPECT_EQ(tower.Level(), 0);
  EXPECT_TRUE(tower.Rewards().empty());
}

// SetPhase turns a progress into a due reward and clears the bits it uses. On floor 2 with bits 3,
// a run of 60 gives Reward_50 and leaves bits 2; once that is played, a run of 100 gives
// Reward_100 and leaves 0. From bits 3 straight to 100 both fall due as Reward_Double. With bits 0
// a finish owes nothing, so the tower goes up a floor at once.
TEST_F(ClimbingTowerTest, RecordingRunsMovesThePhaseTheRewardBitsAndTheFloor) {
  struct Case {
    const char* what;
    int floor;
    int bits;                  // the floor's reward bits before the runs
    std::vector<int> runs;     // the progress of each run, in order
    // Needs one entry for each run, as both lists are read with the same index.
    std::vector<bool> played;  // after each run: the tower page played the due reward (as its gift box does)
    int floorAfter;
    Phase phaseAfter;
    int bitsAfter;  // of the floor the runs started on
    // The best of the floor the tower ends on, so it is 0 after moving up.
    int bestAfter;
    bool mask;
  };
  const Case cases[] = {
      {"a first run that finishes", 1, 3, {100}, {false}, 1, Phase::Reward_Double, 0, 100, true},
      {"half way, its reward, then a finish", 2, 3, {60, 100}, {true, false}, 2, Phase::Reward_100, 0, 100, true},
      {"below half way raises only the best", 1, 3, {45}, {false}, 1, Phase::Play, 3, 45, false},
      {"a best that is not new does nothing", 1, 3, {45, 45, 30}, {false, false, false}, 1, Phase::Play, 3, 45, false},
      {"half way once more after its reward", 3, 2, {70}, {false}, 3, Phase::Play, 2, 70, false},
      {"a finish with both rewards paid goes up a floor", 4, 0, {100}, {false}, 5, Phase::Play, 0, 0, false},
      {"the last floor's finish ends the tower", 6, 0, {100}, {false}, 7, Phase::Play, 0, 0, false},
  };
  for (const auto& c : cases) {
    // The module is new for each row but the preferences are shared, so everything a run depends
    // on is overwritten first. A best left by the row before would make a lower run count as
    // nothing new.
    ClimbingTowerDataModule tower;
    tower.CurrentLevelIndex(c.floor);
    ClimbingTowerDataModule::StorePhase(Phase::Play);
    ClimbingTowerDataModule::StoreMaxProgress(0);
    ClimbingTowerDataModule::StoreRewardBits(c.floor, c.bits);
    Store(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0");
    for (size_t i = 0; i < c.runs.size(); ++i) {
      tower.SetPhase(c.runs[i]);
      if (c.played[i]) ClimbingTowerDataModule::StorePhase(Phase::Play);
    }
    EXPECT_EQ(tower.CurrentLevelIndex(), c.floorAfter) << c.what;
    EXPECT_EQ(tower.CurrentPhase(), c.phaseAfter) << c.what;
    EXPECT_EQ(ClimbingTowerDataModule::RewardBits(c.floor), c.bitsAfter) << c.what;
    EXPECT_EQ(tower.CurrentLevelMaxProgress(), c.bestAfter) << c.what;
    // Asked once per row, because asking uses up the pending fill.
    EXPECT_EQ(tower.PlayMaskAni(), c.mask) << c.what;
    EXPECT_EQ(tower.HasReward(), c.phaseAfter != Phase::Play) << c.what;
  }
}

// The answer changes as soon as the run of 55 is recorded, while its reward is still waiting to be
// played.
TEST_F(ClimbingTowerTest, TheHalfWayRewardDecidesWhetherARunBuildsTowerWalls) {
  ClimbingTowerDataModule tower;
  EXPECT_FALSE(tower.IsRewardReceived());
  tower.SetPhase(55);
  EXPECT_TRUE(tower.IsRewardReceived());
  EXPECT_EQ(tower.CurrentPhase(), Phase::Reward_50);
}

// CanShow counts a showing whenever it answers true, so asking is not free of effects. Days 11 and
// 12 each allow two and refuse the third, and after two such days no later day allows any.
TEST_F(ClimbingTowerTest, ThePageOpensByItselfTwiceADayOnTwoDaysAfterThePromotionsFirstDay) {
  ClimbingTowerDataModule tower;
  EXPECT_FALSE(tower.CanShow()) << "before the promotion was ever shown";
  Store(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "2026-03-10 08:00:00");
  EXPECT_FALSE(tower.CanShow()) << "on the promotion's first day";
  struct Step {
    int day;
    bool expected;
  };
  const Step steps[] = {{11, true}, {11, true}, {11, false}, {12, true}, {12, true}, {12, false}, {13, false}, {20, false}};
  for (const Step& s : steps) {
    SetNow(2026, 3, s.day, 10, 0, 0);
    EXPECT_EQ(tower.CanShow(), s.expected) << "on day " << s.day;
  }
  // The refused calls on days 13 and 20 leave the time of the last real showing in place.
  EXPECT_EQ(Plain(Key::KEY_SHOW_CLIMB_TOWER_TIME), "2026-03-12 10:00:00");
}

TEST_F(ClimbingTowerTest, ThePageNeverOpensByItselfForANewPlayerOrOnceTheTowerIsOver) {
  // The promotion lies nine days back, so the dates would allow a showing and each refusal below
  // comes from the player or the floor.
  Store(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "2026-03-01 08:00:00");
  ClimbingTowerDataModule tower;
  testing_support::FakeHomeShell::Get().isNewUser = [] { return true; };
  EXPECT_FALSE(tower.CanShow());
  testing_support::FakeHomeShell::Restore();
  tower.CurrentLevelIndex(7);
  EXPECT_FALSE(tower.CanShow());
  // Back on a playable floor, the same module on the same day agrees to show.
  tower.CurrentLevelIndex(2);
  EXPECT_TRUE(tower.CanShow());
}

// A floor's hint key reads "1" when armed and "0" once used; a key never written also lets the
// hint show.
TEST_F(ClimbingTowerTest, TheFloorsHintShowsOncePerFloorAndOnlyInATowerRun) {
  ClimbingTowerDataModule tower;
  tower.ShowToast();
  EXPECT_EQ(Plain(Key::KEY_CLIMB_TOWER_TOAST_ONCE, 1), "-") << "outside a tower run the floor keeps its hint";
  ClimbingTowerDataModule::IsClimbing = true;
  tower.ShowToast();
  EXPECT_EQ(Plain(Key::KEY_CLIMB_TOWER_TOAST_ONCE, 1), "0");
  tower.CurrentLevelIndex(2);
  tower.ShowToast();
  EXPECT_EQ(Plain(Key::KEY_CLIMB_TOWER_TOAST_ONCE, 2), "0");
  // A reset re-arms all six hints before it asks for the reset.
  tower.Reset(true);
  // Reset with an argument sets or clears the request; without one it reads it.
  EXPECT_TRUE(tower.Reset());
  for (int floor = 1; floor <= 6; ++floor) EXPECT_EQ(Plain(Key::KEY_CLIMB_TOWER_TOAST_ONCE, floor), "1") << floor;
  tower.Reset(false);
  EXPECT_FALSE(tower.Reset());
}

TEST_F(ClimbingTowerTest, DamagedStoredTextsReadAsTheirDefaults) {
  struct Case {
    Key key;
    const char* stored;
  };
  ClimbingTowerDataModule tower;
  // The first text is no number, while 9 and 0 are numbers outside the accepted 1 to 7. All of
  // them read as floor 1.
  const Case cases[] = {{Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, "three"}, {Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, "9"},
                        {Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, "0"}};
  for (const auto& c : cases) {
    Store(c.key, c.stored);
    EXPECT_EQ(tower.CurrentLevelIndex(), 1) << c.stored;
  }
  for (const char* phase : {"", "5", "0", "x2"}) {
    Store(Key::KEY_CLIMBING_TOWER_CURRENT_STATE, phase);
    EXPECT_EQ(tower.CurrentPhase(), Phase::Play) << phase;
  }
  // The text must be a number as a whole: the leading 50 is not picked out of it.
  Store(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, "50%");
  EXPECT_EQ(tower.CurrentLevelMaxProgress(), 0);
  EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, 1), "??");
  // Unreadable bits fall back to 3, so both rewards count as still owed.
  EXPECT_EQ(ClimbingTowerDataModule::RewardBits(1), 3);
  // Out-of-range floors are not stored.
  tower.CurrentLevelIndex(4);
  // 8 lies above the finished mark 7 and 0 below the first floor, so both calls leave the stored 4
  // as it was.
  tower.CurrentLevelIndex(8);
  tower.CurrentLevelIndex(0);
  EXPECT_EQ(tower.CurrentLevelIndex(), 4);
  // A showing time that is not a time counts as empty: the day's showings start again.
  Store(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "2026-03-01 08:00:00");
  Store(Key::KEY_SHOW_CLIMB_TOWER_TIME, "yesterday");
  Store(Key::KEY_SHOW_CLIMB_TOWER, "2");
  // A count of 2 would use up the day, but with an unreadable time it starts over, and this
  // showing makes it 1.
  EXPECT_TRUE(tower.CanShow());
  EXPECT_EQ(Plain(Key::KEY_SHOW_CLIMB_TOWER), "1");
  Store(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "soon");
  // An unreadable promotion time acts like one that was never stored, which forbids the showing.
  EXPECT_FALSE(tower.CanShow());
}

}  // namespace
