// The home side's data: the level catalogue and its lookups, the lock state of every level, and the
// player's counters with the once-a-day reset, on a manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/player_prefences.h"
#include "save/records/level_entries.h"
#include "save/records/progress_manager.h"
#include "support/log_capture.h"
#include "support/process_reset.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/language_data_module.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/player_data_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/shared/recommend_level_data_module.h"

namespace {

using S = UnlockDataModule::eLockState;

// Sets the three fields that the catalogue filter is tested on and leaves the others at
// WorldNode's defaults. hideLanguage is the language number for which the world is left out; with
// -1 none of the languages used here hides it.
SelectView::WorldNode Node(int level, LevelType type, int hideLanguage = -1) {
  SelectView::WorldNode node;
  node.m_levelNumber = level;
  node.m_levelType = static_cast<int>(type);
  node.m_HideLanguage = hideLanguage;
  return node;
}

// Every test here works on process-wide state: the preference store, the package folder, the
// clock, the catalogue and a few static members. SetUp saves what it replaces and TearDown puts it
// back, so the tests do not depend on their order. A test that changes another static must restore
// it itself.
class HomeDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetPrefs hands back the store that was installed before; it is kept so that TearDown can
    // install it again. The new store is in memory and starts without keys, which the
    // fresh-install expectations rely on.
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the shipped tables
    // Forgotten after the folder switch, so that a manager filled under the previous folder is not
    // carried into the test.
    ProcessReset::Forget<LocalModelManager>();
    // The lookup captures this and returns a member of the fixture, so it must be cleared before
    // the fixture is destroyed.
    LanguageManager::SetDataModuleLookup([this]() -> LanguageDataSource* { return &m_language; });
    m_clock = std::make_shared<engine::ManualClock>();
    m_previousClock = engine::Clock::Install(m_clock);
    // The catalogue is a static that a test may replace as a whole; this copy brings it back in
    // TearDown.
    m_worlds = SelectView::m_worlds;
    // The hidden list and canEnter are statics outside the preference store, so swapping the store
    // does not reset them.
    LoginDataModule::hidenLevIds.clear();
    RecommendLevelDataModule::canEnter = false;
  }
  // The lookup is cleared while m_language still exists, and the model manager is forgotten again
  // so that the tables read here do not reach later tests. The preference store comes last, so the
  // steps before it still run on the test's own store.
  void TearDown() override {
    SelectView::m_worlds = m_worlds;
    LoginDataModule::hidenLevIds.clear();
    engine::Clock::Install(m_previousClock);
    LanguageManager::SetDataModuleLookup(nullptr);
    ProcessReset::Forget<LocalModelManager>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    engine::SetPrefs(std::move(m_prefs));
  }
  // Local time of the manual clock (its local offset is 0).
  void SetNow(int year, int month, int day, int hour, int minute, int second) {
    // Make's result is dereferenced unchecked, so the arguments must form a valid date. The cast
    // brings the time to the resolution of the engine's clock, and with a local offset of 0 the
    // same value serves as UTC and as local time.
    m_clock->SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(
        *DateTimeTool::Make(year, month, day, hour, minute, second)));
  }
  // Ticks of the local time, the scale in which reward deadlines are stored: 10,000,000 ticks make
  // one second.
  static int64_t TicksNow() { return Persistant::DateTime::TicksOf(DateTimeTool::NowTime()); }
  // Shared with engine::Clock, which reads the same object, so advancing it here moves the time
  // that the code under test sees.
  std::shared_ptr<engine::ManualClock> m_clock;

 private:
  // Answers the language lookup installed in SetUp, so the chosen language can be read without
  // registering a module.
  LanguageDataModule m_language;
  std::filesystem::path m_package;
  std::unique_ptr<engine::PrefStore> m_prefs;
  std::shared_ptr<engine::Clock> m_previousClock;
  std::vector<SelectView::WorldNode> m_worlds;
};

// Each case changes one of the three inputs of the filter: the hidden list, the chosen language or
// the flag for the hide-list type. The expected vectors fix the order as well as the content.
TEST_F(HomeDataTest, TheCatalogueShowsMainWorldsInOrderLessHiddenOnes) {
  SelectView::m_worlds = {Node(1, LevelType::LEVEL_MAIN), Node(5, LevelType::LEVEL_MAIN),
                          Node(46, LevelType::LEVEL_REWARD), Node(9, LevelType::LEVEL_MAIN),
                          Node(52, LevelType::LEVEL_HIDE_LIST), Node(12, LevelType::LEVEL_MAIN, 2)};
  // Index 1 is world 5, so 46 becomes its child. It is listed right behind its parent and not on
  // account of its own reward row, and therefore it disappears together with world 5 when "5,9" is
  // hidden.
  SelectView::m_worlds[1].m_childLevNums = std::vector<int>{46};
  struct Case {
    std::string hidden;
    int language;
    bool showHideList;
    std::vector<int> shown;
  };
  // The flag inserts 52 at its catalogue position, between 9 and 12, and not at the end. The entry
  // " 5,09" hides neither 5 nor 9, because the texts " 5" and "09" equal no level number's text.
  const Case cases[] = {
      {"", 0, false, {1, 5, 46, 9, 12}},
      {"", 0, true, {1, 5, 46, 9, 52, 12}},
      {"5,9", 0, false, {1, 12}},
      {" 5,09", 0, false, {1, 5, 46, 9, 12}},  // compared as text: spaces and zeros hide nothing
      {"", 2, false, {1, 5, 46, 9}},           // world 12 is hidden in Chinese (simplified)
      {"46", 0, false, {1, 5, 46, 9, 12}},     // a child is not filtered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hidden + " / " + std::to_string(c.language));
    LoginDataModule::hidenLevIds = c.hidden;
    // The filter compares this stored number with m_HideLanguage: 2 drops world 12, while 0 keeps
    // it.
    PlayerPrefences::SetInt("Chosen Language", c.language);
    EXPECT_EQ(LoginDataModule::GetLevelNumbersByCondition(c.showHideList), c.shown);
  }
}

TEST_F(HomeDataTest, BuiltInLevelsAreMarkedPresentAtEveryConstruction) {
  // Level 3 is built in, so this 0 must be overwritten by the constructor below. If the
  // constructor set only missing marks, the loop would fail at level 3.
  PlayerPrefences::SetInt("IsPerfectForLevel3", 0);
  LoginDataModule login;
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_FALSE(login.m_buildLevels.empty());
  for (int level : login.m_buildLevels) EXPECT_TRUE(login.GetIsPerfectForLevelNumber(level)) << level;
  EXPECT_TRUE(login.IsBuildLevelByLevelNumber(3));
  EXPECT_FALSE(login.IsBuildLevelByLevelNumber(54));
  // A level without a stored mark reads as not present.
  EXPECT_FALSE(login.GetIsPerfectForLevelNumber(999));
  // The argument selects which side is listed: true gives the built-in levels, whose last entry is
  // at most 53, and false gives levels that are not built in.
  const std::vector<int> all = login.GetAllPerfectLevelNumbers(true);
  ASSERT_FALSE(all.empty());
  EXPECT_LE(all.back(), 53);
  for (int level : login.GetAllPerfectLevelNumbers(false)) EXPECT_FALSE(login.IsBuildLevelByLevelNumber(level));
}

// The third entry lacks url and type, which ends the reading there; the two complete entries
// before it stay in the list. Two entries share id 7 so that the lookup has to choose between
// them.
TEST_F(HomeDataTest, RecommendationsKeepWhatWasReadBeforeAFault) {
  LoginDataModule::UpdateVideoRecommendList(
      R"({"recommendList": [{"id": 7, "text": "a", "url": "u", "type": 2, "color": {}},)"
      R"({"id": 7, "text": "b", "url": "", "type": 3, "color": {"r": 255, "g": 0, "b": 0, "a": 255}},)"
      R"({"id": 8, "text": "c"}]})");
  ASSERT_EQ(LoginDataModule::videoRecommendList.size(), 2u);
  const VideoRecommendItem* item = nullptr;
  ASSERT_TRUE(LoginDataModule::IfRecommendVideoInfo(7, item));
  EXPECT_EQ(item->text, "a");  // the first of the level
  // The first entry has an empty color object, which counts as no colour, while the second has all
  // four channels and sets the flag.
  EXPECT_FALSE(item->ifSetColor);
  EXPECT_TRUE(LoginDataModule::videoRecommendList[1].ifSetColor);
  // item still points at the entry for level 7 here, so the null check below shows that a failed
  // lookup clears the pointer and does not leave the old one.
  EXPECT_FALSE(LoginDataModule::IfRecommendVideoInfo(8, item));
  EXPECT_EQ(item, nullptr);
  LoginDataModule::UpdateVideoRecommendList();  // the shipped setting is empty
  EXPECT_TRUE(LoginDataModule::videoRecommendList.empty());
}

// The list is remote: a number beyond an int ends the reading as any other fault does, keeping the items before it.
TEST_F(HomeDataTest, RecommendationsRefuseNumbersBeyondAnInt) {
  // 3.0 is accepted as 3 because its value is whole, and 2.3e47 ends the reading. Entry 9 is well
  // formed but comes after the fault, so it is not read and one entry remains.
  LoginDataModule::UpdateVideoRecommendList(
      R"({"recommendList": [{"id": 3.0, "text": "a", "url": "u", "type": 2},)"
      R"({"id": 2.3e47, "text": "b", "url": "", "type": 3},)"
      R"({"id": 9, "text": "c", "url": "", "type": 1}]})");
  ASSERT_EQ(LoginDataModule::videoRecommendList.size(), 1u);
  EXPECT_EQ(LoginDataModule::videoRecommendList[0].id, 3);
  // A bad colour channel drops its own entry too, so the list ends up empty. 4294967296 is 2^32,
  // which would become 0 if it were cut to 32 bits and would then pass for a valid channel; it has
  // to be refused by range.
  for (const char* color : {R"({"r": 4294967296, "g": 0, "b": 0, "a": 0})", R"({"r": -1e300, "g": 0, "b": 0, "a": 0})"}) {
    LoginDataModule::UpdateVideoRecommendList(
        std::string(R"({"recommendList": [{"id": 5, "text": "d", "url": "", "type": 1, "color": )") + color + "}]}");
    EXPECT_TRUE(LoginDataModule::videoRecommendList.empty()) << color;
  }
}

// The keys are carousel positions, not level numbers: level 9 sits at key 2. A level that is not
// found gives key 0, so a real entry must not use 0.
TEST_F(HomeDataTest, CarouselKeysOfLevels) {
  std::vector<SelectView::WorldNode> nodes = {Node(4, LevelType::LEVEL_MAIN), Node(9, LevelType::LEVEL_MAIN)};
  // The map points into nodes, so the vector must not grow or be reassigned while keys is in use.
  const ExtendedView::KeyMap keys = {{1, &nodes[0]}, {2, &nodes[1]}};
  EXPECT_EQ(ExtendedView::GetKeyByLevelNumber(keys, 9), 2);
  EXPECT_EQ(ExtendedView::GetKeyByLevelNumber(keys, 5), 0);
  EXPECT_EQ(ExtendedView::GetWorldNodeByLevelNumber(keys, 4), &nodes[0]);
  // The reward lookup searches child levels. Level 4 is a world of its own and neither node has
  // children, so nothing is found.
  EXPECT_EQ(ExtendedView::GetWorldNodeByRewardLevelNumber(nodes, 4), nullptr);
  EXPECT_EQ(ExtendedView::GetLevelNumbers(nodes), (std::vector<int>{4, 9}));
}

// The shipped unlock table: world 2 opens at 80 % of world 1, 9 and 46 with tickets, 11 with tokens, 49 by
// accumulated entries, 50 by video; world 1 has no row.
TEST_F(HomeDataTest, LockStatesFollowTheirSourcesInOrder) {
  // The name of a level's unlock row is also the preference key of its lock state, so the tests
  // can write and inspect the stored number directly.
  const std::string stored2 = UnlockDataModule::GetPropItem(2)->name;
  const std::string stored11 = UnlockDataModule::GetPropItem(11)->name;
  UnlockDataModule unlock;
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int level;
    S state;
  };
  // Stored numbers count only where they stand for a state: 2 unlocks level 11, while 7 is passed
  // over and the row's type answers VIDEO_TOKENS. For level 2, a progress of 80 exactly meets its
  // 80 % threshold.
  const Case cases[] = {
      {"no row", [] {}, 1, S::UNLOCK},
      {"progress short", [] {}, 2, S::UNFIFISH_lEVEL_LOCK},
      {"progress met, no deadline", [] { ProgressManager::RestoreResult(0, 80, 0, 0); }, 2, S::REWARD_TEMPORARY_UNLOCK},
      {"tickets", [] {}, 47, S::TICKETS},
      {"tokens", [] {}, 11, S::VIDEO_TOKENS},
      {"stored unlock", [&] { engine::Prefs().SetInt(stored11, 2); }, 11, S::UNLOCK},
      {"lottery value 7 leaves it to the type", [&] { engine::Prefs().SetInt(stored11, 7); }, 11, S::VIDEO_TOKENS},
      {"trial world", [] {}, 46, S::TICKETS},
      {"accumulated", [] {}, 49, S::ACCUMULATE_BUY},
      {"video", [] {}, 50, S::VIDEO_BUY},
      {"level-set free entry", [] { EncodeConfig::SetConfigUnecode("KEY_LEVEL_SET_FREE_ENTER_50", "1"); }, 50,
       S::FREE_PLAY_ONCE},
      {"recommended while it may be entered",
       [] {
         // Level 1 has no row and is otherwise UNLOCK, so the free entry can come only from the
         // recommendation. It needs both the stored level number and canEnter; the last case
         // clears canEnter alone and gets UNLOCK again.
         EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "1");
         RecommendLevelDataModule::canEnter = true;
       },
       1, S::FREE_PLAY_ONCE},
      {"recommended after its entry", [] { RecommendLevelDataModule::canEnter = false; }, 1, S::UNLOCK},
  };
  for (const Case& c : cases) {
    c.arrange();
    // One module instance serves all cases, so a state remembered from an earlier call would show
    // up as a wrong answer here.
    EXPECT_EQ(unlock.GetLockState(c.level), c.state) << c.what;
  }
  // Level 2 was asked while its progress was short and again once it was met. Neither answer may
  // leave a stored state, or a later gain in progress would meet a written lock.
  EXPECT_FALSE(engine::Prefs().HasKey(stored2)) << "only a lapsed window or deadline writes the lock";
}

// The lock states, the last entered levels and the entered marks live in the engine's store itself: the
// preference gate switched off neither hides nor drops them.
TEST_F(HomeDataTest, KeysKeptOutsideThePreferenceGate) {
  UnlockDataModule unlock;
  struct Case {
    const char* what;
    std::function<void()> write;
    std::function<bool()> readsBack;
  };
  const Case cases[] = {
      {"lock state", [] { UnlockDataModule::SetLockState(11, S::UNLOCK); },
       [&] { return unlock.GetLockState(11) == S::UNLOCK; }},
      {"last entered level",
       [] {
         // Two entries are needed: the second call moves 3 into the slot before last and puts 7 in
         // its place.
         SelectView::Last_Come_In_Level(3);
         SelectView::Last_Come_In_Level(7);
       },
       [] { return SelectView::Last_Come_In_Level() == 7 && SelectView::Last_Last_Come_In_Level() == 3; }},
      {"entered mark", [] { LevelEntries::MarkEntered(12); }, [] { return LevelEntries::HasEntered(12); }},
  };
  for (const Case& c : cases) {
    PlayerPrefences::m_Is_Enable = false;
    c.write();
    // The result is kept and the gate switched on before anything is expected, so the static gate
    // is on again whatever the checks find.
    const bool offReads = c.readsBack();
    PlayerPrefences::m_Is_Enable = true;
    EXPECT_TRUE(offReads) << c.what << " while the gate is off";
    EXPECT_TRUE(c.readsBack()) << c.what << " once the gate is on again";
  }
}

// The window runs from the stored stamp and includes its end: 600.0 seconds later the level is
// still open, and at 600.5 it has lapsed. The read that notices this returns LOCK and stores it.
TEST_F(HomeDataTest, AVideoWindowLastsSixHundredSecondsThenLocksOnce) {
  UnlockDataModule unlock;
  const std::string key = UnlockDataModule::GetPropItem(50)->name;
  UnlockDataModule::SetLockState(50, S::VIDEO_TEMPORARY_UNLOCK);
  EncodeConfig::SetConfigUnecode("KEY_UNLOCK_TIME_Level_50",
                                 std::to_string(Persistant::DateTime::TicksOf(DateTimeTool::NowGreenTime())));
  m_clock->Advance(600.0);
  EXPECT_EQ(unlock.GetLockState(50), S::VIDEO_TEMPORARY_UNLOCK);
  m_clock->Advance(0.5);
  EXPECT_EQ(unlock.GetLockState(50), S::LOCK);
  // 1 is the stored form of LOCK. It does not decide later reads, so the next one falls through to
  // the row's type and gives VIDEO_BUY; LOCK is returned once per lapsed window.
  EXPECT_EQ(engine::Prefs().GetInt(key, 0), 1);
  EXPECT_EQ(unlock.GetLockState(50), S::VIDEO_BUY);  // now the row's type decides
  // A stamp that is no number reads as 0: long ago.
  UnlockDataModule::SetLockState(50, S::VIDEO_TEMPORARY_UNLOCK);
  // The temporary state has been set again just before, so the unreadable stamp alone makes the
  // window lapse.
  EncodeConfig::SetConfigUnecode("KEY_UNLOCK_TIME_Level_50", "soon");
  EXPECT_EQ(unlock.GetLockState(50), S::LOCK);
}

// Unlike the video window, this one stores its end and not its start, and the end is excluded:
// exactly 10 seconds later the level is locked. The passed deadline stays stored, so later reads
// give LOCK as well and do not fall back to the progress rule.
TEST_F(HomeDataTest, APassedRewardDeadlineLocksAndStaysLocked) {
  UnlockDataModule unlock;
  ProgressManager::RestoreResult(0, 100, 0, 0);
  // 10 * 10,000,000 ticks is ten seconds from now. The stamp must be in local ticks, as TicksNow
  // gives them.
  EncodeConfig::SetConfigUnecode("KEY_UNLOCK_REWARD_TIME_Level_2", std::to_string(TicksNow() + 10 * 10'000'000LL));
  EXPECT_EQ(unlock.GetLockState(2), S::REWARD_TEMPORARY_UNLOCK);
  m_clock->Advance(10.0);
  EXPECT_EQ(unlock.GetLockState(2), S::LOCK);
  EXPECT_EQ(unlock.GetLockState(2), S::LOCK);
  // A stored UNLOCK is stronger than the passed deadline, which is still in the configuration.
  UnlockDataModule::SetLockState(2, S::UNLOCK);
  EXPECT_EQ(unlock.GetLockState(2), S::UNLOCK);
}

TEST_F(HomeDataTest, AnUnreadableRewardDeadlineIsLoggedAndReadAsNone) {
  UnlockDataModule unlock;
  ProgressManager::RestoreResult(0, 100, 0, 0);
  // The state without any deadline, taken as the reference. Progress is complete, so a text
  // wrongly read as a passed deadline would give a different state.
  const S none = unlock.GetLockState(2);
  // "12abc" and "1e9" begin with digits, so a parser that stops at the first other character would
  // accept 12 or 1. The whole text has to be a tick count.
  for (const char* stored : {"soon", "12abc", "1e9"}) {
    EncodeConfig::SetConfigUnecode("KEY_UNLOCK_REWARD_TIME_Level_2", stored);
    // A new capture for each value, so that the message of an earlier value cannot satisfy the
    // check.
    testing_support::LogCapture log;
    EXPECT_EQ(unlock.GetLockState(2), none) << stored;
    EXPECT_TRUE(log.Contains("is not a tick count; 0 is used")) << stored;
  }
}

// A refreshed prop reaches the module through the event bus, so SubscribeEvents must run before
// the first dispatch. The module then looks for the level that belongs to the prop and stores its
// unlock.
TEST_F(HomeDataTest, GoodsUnlockOnlyTheirLevel) {
  UnlockDataModule unlock;
  unlock.SubscribeEvents(Singleton<EventSystem>::GetSingleton());
  // The shipped trial levels, then the first two made to share one prop: only the first in the table's order
  // opens.
  LevelInformationDataModule::LoadTable();
  // A reference to the live static table, so the change of propId below is what the event handler
  // sees.
  auto& trials = LevelInformationDataModule::levelExperienceDic;
  // The test uses the first two entries, so a shorter table must stop it here.
  ASSERT_GE(trials.size(), 2u);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH, trials[1].second.propId);
  EXPECT_EQ(unlock.GetLockState(trials[1].first), S::UNLOCK);
  EXPECT_EQ(unlock.GetLockState(trials[0].first), S::TICKETS);
  trials[1].second.propId = trials[0].second.propId;
  // Takes back the unlock from the first dispatch; otherwise the last check on this level could
  // not tell whether the shared prop had opened it. A stored LOCK leaves the answer to the row,
  // hence TICKETS.
  UnlockDataModule::SetLockState(trials[1].first, S::LOCK);
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH, trials[0].second.propId);
  EXPECT_EQ(unlock.GetLockState(trials[0].first), S::UNLOCK);
  EXPECT_EQ(unlock.GetLockState(trials[1].first), S::TICKETS);
  // Reads the table again, which drops the shared propId from the static data before the remaining
  // dispatches and later tests.
  LevelInformationDataModule::LoadTable();
  // Prop 2004 belongs to level 50, which is opened through its unlock row and not through the
  // trial table.
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH, 2004);
  EXPECT_EQ(unlock.GetLockState(50), S::UNLOCK);
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH);  // no prop: nothing
}

// Two steps work together: RefreshTime compares the stored login stamp with today and sets
// m_isSameDay, and RefreshPerDayLocalData resets the daily counters. The reset keeps its own
// account of the day, so it can run several times after a single day check without clearing what
// was used.
TEST_F(HomeDataTest, TheDailyResetRunsOncePerDay) {
  SetNow(2024, 5, 1, 23, 59, 0);
  PlayerDataModule player;
  // Before the first check the flag says same day; only RefreshTime turns it to a new day.
  EXPECT_TRUE(player.m_isSameDay);
  player.RefreshTime();  // a fresh install: a new day
  EXPECT_FALSE(player.m_isSameDay);
  EXPECT_EQ(PlayerPrefences::GetString("GetLastLoginTime", ""), "2024-05-01 23:59:00");
  player.RefreshPerDayLocalData();
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, ""), "1");

  // A second loading the same day leaves used limits used.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "4");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "0");
  player.RefreshPerDayLocalData();
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, ""), "4");
  EXPECT_FALSE(player.m_isSameDay);  // its readers still see the new day

  // Past midnight the next loading resets again, even before another day check.
  m_clock->Advance(70.0);
  player.RefreshPerDayLocalData();
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, ""), "0");
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, ""), "1");

  // The day check: the same day, a stamp in the future (the clock set back, or a start under a clock that ran
  // ahead), which counts as made now, and an unreadable stamp.
  struct Case {
    const char* stamp;
    bool sameDay;
    const char* stored;  // the stamp after the check
  };
  // The calendar date decides, not the time passed: 2024-05-01 23:59:00 is only eight hours and
  // one minute before this moment and still counts as another day.
  SetNow(2024, 5, 2, 8, 0, 0);
  for (const Case& c : {Case{"2024-05-02 00:00:10", true, "2024-05-02 00:00:10"},
                        Case{"2024-05-03 10:00:00", true, "2024-05-02 08:00:00"},
                        Case{"2099-12-31 23:00:00", true, "2024-05-02 08:00:00"},
                        Case{"2024-05-01 23:59:00", false, "2024-05-02 08:00:00"},
                        Case{"yesterday", false, "2024-05-02 08:00:00"}}) {
    // Overwrites the stamp that the previous case left, so the cases do not depend on each other.
    // A stamp of the same day stays as it is, while the other kinds are replaced by the current
    // time.
    PlayerPrefences::SetString("GetLastLoginTime", c.stamp);
    player.RefreshTime();
    EXPECT_EQ(player.m_isSameDay, c.sameDay) << c.stamp;
    EXPECT_EQ(PlayerPrefences::GetString("GetLastLoginTime", ""), c.stored) << c.stamp;
  }
}

// A start under a clock that ran ahead (2099) followed by starts at the real date: the day after is a new day
// again, with its daily reset, instead of waiting for 2099.
TEST_F(HomeDataTest, AfterALoginStampInTheFutureTheNextDayIsANewDay) {
  SetNow(2099, 6, 1, 12, 0, 0);
  PlayerDataModule player;
  // On the empty store this writes a stamp in 2099, which the next check finds in the future.
  player.RefreshTime();
  SetNow(2026, 1, 1, 9, 0, 0);
  // Replaces the 2099 stamp by 2026-01-01 09:00:00. Without this rewrite the stamp would remain
  // ahead on the following day, which would again be taken as the same day.
  player.RefreshTime();
  EXPECT_TRUE(player.m_isSameDay) << "the day of the future stamp is taken as today";
  // Stands for entries used on the first day; the reset on the second has to bring it to 0.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "4");
  SetNow(2026, 1, 2, 9, 0, 0);
  player.RefreshTime();
  EXPECT_FALSE(player.m_isSameDay);
  player.RefreshPerDayLocalData();
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, ""), "0");
  EXPECT_EQ(PlayerPrefences::GetString("GetLastLoginTime", ""), "2026-01-02 09:00:00");
}

TEST_F(HomeDataTest, CountersOfAFreshInstall) {
  PlayerDataModule player;
  EXPECT_EQ(player.LoginTimes(), 0);
  EXPECT_EQ(player.AppVersion(), "");
  EXPECT_TRUE(player.IsFirstSessionPlay());
  player.SetNumberOfGamesByWorld(12, 3);
  // The key is the fixed prefix followed by the level number, so each world has its own counter.
  EXPECT_EQ(PlayerPrefences::GetInt("NumberOfGamesByWorld12", 0), 3);
  // With a second argument this call stores the mark, despite its name; with the level alone it
  // reads the mark.
  player.GetIsWorldOverByWorld(12, true);
  EXPECT_TRUE(player.GetIsWorldOverByWorld(12));
  player.SetIsBuyOffGamesByWorld(12, true);
  EXPECT_TRUE(player.GetIsBuyOffGamesByWorld(12));
}

}  // namespace
