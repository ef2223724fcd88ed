// The level set's model: the set states advancing strictly in set order on a manual clock, the diamond
// purchases, the last entered place and the guarded reading of what the store holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/home/home_tabs_fixture.h"
#include "app/core/singleton.h"
#include "save/encode_config.h"
#include "save/records/diamond_manager.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/level_set_data_module.h"
#include "ui/home/unlock_data_module.h"

namespace {

using home_tabs_test::Data;
using St = LevelSetDataModule::ELevelInSetState;
using Key = EncodeConfig::Key;
using Lock = UnlockDataModule::eLockState;

// The order here is the order of the set, and other numbers follow from it: goods ids count these
// places from 1 (31 is goods 3, 12 is goods 4), while the stored last place counts from 0 (12 is
// place 3).
constexpr int kSetLevels[] = {53, 52, 31, 12, 11, 30};

// The fixture's own `set` and the module fetched by name are two objects over one store. Tests
// that call methods directly use `set`, and tests that send events over the bus read the module
// fetched by name.
class LevelSetModelTest : public home_tabs_test::HomeTabsTest {
 protected:
  void SetUp() override {
    HomeTabsTest::SetUp();
    unlock = Data<UnlockDataModule>(DataNames::UnlockDataModule);
  }
  // Level numbers count from 1 and RestoreResult takes an index one lower, so level 53 is passed
  // as 52.
  static void Reach(int level, int percent) { ProgressManager::RestoreResult(level - 1, percent, 0, 0); }
  // Keeps the order of kSetLevels, so an expected vector is compared place by place: its fourth
  // entry is level 12.
  std::vector<St> States() const {
    std::vector<St> states;
    for (int level : kSetLevels) states.push_back(set.GetSetState(level));
    return states;
  }
  bool Unlocked(int level) const { return unlock->GetLockState(level) == Lock::UNLOCK; }
  // The fallback text shows up when a key was never written, which lets a test assert that nothing
  // was stored at all.
  static std::string Stored(Key key) { return EncodeConfig::GetConfigUnecode(key, "<none>"); }

  LevelSetDataModule set;
  UnlockDataModule* unlock = nullptr;
};

TEST_F(LevelSetModelTest, AFreshInstallOpensTheFirstLevelAndPricesTheWholeSet) {
  // Each waiting level shows its own condition from the start, even though only 52's can be met
  // next.
  EXPECT_EQ(States(), (std::vector<St>{St::Enable, St::Pre_Level_Percent30, St::Time_1min, St::Pre_Level_Percent20,
                                      St::Time_1min, St::Pre_Level_Percent10}));
  // Asserted rather than expected because the next line dereferences the pointer, and these
  // lookups return null when no level fits.
  ASSERT_NE(set.LatestLevelMessageInCondition(), nullptr);
  EXPECT_EQ(set.LatestLevelMessageInCondition()->level, 52);
  EXPECT_EQ(set.FirstCanEnable(), nullptr);
  EXPECT_EQ(set.LatestUnlock()->level, 53);
  EXPECT_EQ(set.LatestUnfinished()->level, 53);
  EXPECT_FALSE(set.UnlockAll());
  // Lock and set state are separate records: 53 is already Enable here and still counts as not
  // unlocked, so its price belongs to the sum below.
  EXPECT_EQ(set.GetUnlockLevelNum(), 0);
  int sum = 0;
  // Goods 1 to 6 are the single levels. Goods 7 is the whole set and stays out, or the sum would
  // count everything twice.
  for (int goods = 1; goods <= 6; ++goods) sum += LevelSetDataModule::PriceOf(goods);
  EXPECT_GT(sum, 0);
  EXPECT_EQ(set.UnlockAllNeedNum(), sum);
  UnlockDataModule::SetLockState(31, Lock::UNLOCK);
  EXPECT_EQ(set.UnlockAllNeedNum(), sum - LevelSetDataModule::PriceOf(3));
  EXPECT_EQ(set.GetUnlockLevelNum(), 1);
  for (int level : kSetLevels) EXPECT_TRUE(LevelSetDataModule::IsHalloweenLevel(level)) << level;
  for (int level : {1, 29, 54}) EXPECT_FALSE(LevelSetDataModule::IsHalloweenLevel(level)) << level;
  EXPECT_EQ(set.GetState(1), static_cast<int>(St::Can_Enable));  // outside the set
}

// 53 at 30 % lets 52 through and starts 31's minute in the same pass; the minute runs on local time.
TEST_F(LevelSetModelTest, ConditionsAreMetStrictlyInSetOrder) {
  // One per cent below 52's threshold of 30, so neither 52 opens nor 31's minute begins.
  Reach(53, 29);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(52), St::Pre_Level_Percent30);
  EXPECT_EQ(Stored(Key::KEY_LATEST_TIME_UNLOCK_LEVEL), "<none>");

  Reach(31, 50);  // 12 waits for 20 % of 31, but 52 and 31 come first
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(12), St::Pre_Level_Percent20);

  Reach(53, 30);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(52), St::Can_Enable);
  EXPECT_EQ(set.GetSetState(31), St::Time_1min);
  EXPECT_EQ(Stored(Key::KEY_LATEST_TIME_UNLOCK_LEVEL), "31");
  EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_UNLOCK_TIME), "2026-03-10 12:00:00");
  EXPECT_EQ(set.GetSetState(12), St::Pre_Level_Percent20);

  // 58 of the 60 seconds have passed. The refresh must leave the stored start alone; if each
  // refresh wrote a new one, the minute would never end.
  AddSeconds(58);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(31), St::Time_1min);
  EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_UNLOCK_TIME), "2026-03-10 12:00:00");

  // Past the minute 31 opens, and 12 (31 has 50 %) follows in the same pass; 11's minute starts now.
  AddSeconds(3);
  // 58 + 3 = 61 seconds since 12:00:00, which is why 11's minute is stamped 12:01:01: it starts at
  // the time of this refresh, not at the moment 31's minute ran out.
  set.RefreshLevelStateInSet();
  EXPECT_EQ(States(), (std::vector<St>{St::Enable, St::Can_Enable, St::Can_Enable, St::Can_Enable, St::Time_1min,
                                      St::Pre_Level_Percent10}));
  EXPECT_EQ(Stored(Key::KEY_LATEST_TIME_UNLOCK_LEVEL), "11");
  EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_UNLOCK_TIME), "2026-03-10 12:01:01");
  // The message lookup passes over levels that can already be opened and stops at the first one
  // still waiting, while FirstCanEnable returns the earliest openable one, 52 before 31 and 12.
  EXPECT_EQ(set.LatestLevelMessageInCondition()->level, 11);
  EXPECT_EQ(set.FirstCanEnable()->level, 52);
}

TEST_F(LevelSetModelTest, TheMinuteRestartsWhenTheClockGoesBackAndEndsWhenItJumpsAhead) {
  Reach(53, 40);
  set.RefreshLevelStateInSet();
  ASSERT_EQ(Stored(Key::KEY_LATEST_TIME_UNLOCK_LEVEL), "31");

  // The start now lies an hour in the future. Kept as it was, it would stretch the one-minute wait
  // to an hour and a minute, so the refresh moves it to the present, 11:00:00.
  AddSeconds(-3600);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(31), St::Time_1min);
  EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_UNLOCK_TIME), "2026-03-10 11:00:00");
  // 59 seconds after the restarted minute, one short of its end.
  AddSeconds(59);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(31), St::Time_1min);

  // A jump of a whole day counts as time passed: anything beyond 60 seconds ends the wait, however
  // large.
  AddSeconds(24 * 3600);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(31), St::Can_Enable);
}

// A whole run of a set level opens it for good, whether or not its condition was met; nothing ever waits again.
TEST_F(LevelSetModelTest, AFullRunOpensASetLevelForGood) {
  Reach(11, 100);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(11), St::Enable);
  EXPECT_TRUE(Unlocked(11));
  // Opening 11 out of turn does not move the levels before it: 52 still waits for its 30 per cent.
  EXPECT_EQ(set.GetSetState(52), St::Pre_Level_Percent30);

  // Only the lock is written here; the refresh is what carries it over into the set state, and the
  // waiting message then moves on to 31.
  UnlockDataModule::SetLockState(52, Lock::UNLOCK);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(52), St::Enable);
  EXPECT_EQ(set.LatestLevelMessageInCondition()->level, 31);
  // Unfinished goes by progress, not by locks, so 53 without any progress is still the first one.
  EXPECT_EQ(set.LatestUnfinished()->level, 53);
}

TEST_F(LevelSetModelTest, PurchasesOpenTheLevelsTheyPayFor) {
  auto* model = Data<LevelSetDataModule>(DataNames::LevelSetDataModule);
  struct Case {
    const char* what;
    EventObject event;
    std::vector<int> opened;
  };
  const Case cases[] = {
      {"no payload", EventObject(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND), {}},
      {"another goods id", EventObject(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 15), {}},
      {"level 12", EventObject(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 4), {12}},
      {"the whole set", EventObject(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 7), {53, 52, 31, 12, 11, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bus().DispatchEvent(c.event);
    for (int level : kSetLevels) {
      const bool bought = std::find(c.opened.begin(), c.opened.end(), level) != c.opened.end();
      EXPECT_EQ(Unlocked(level), bought) << level;
      // 53 is Enable without any purchase, so its state says nothing about whether it was bought;
      // its lock is checked above instead.
      if (level != 53) {
        EXPECT_EQ(model->GetSetState(level) == St::Enable, bought) << level;
      }
    }
    // Locks and set states last beyond a case, so both are put back. Level 12 left open by the
    // third case would hide a whole-set purchase that missed it.
    for (int level : kSetLevels) UnlockDataModule::SetLockState(level, Lock::VIDEO_TOKENS);
    for (int level : kSetLevels) EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(Key::KEY_LEVEL_IN_SET_STATE_, level), "");
  }
  Bus().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 7));
  EXPECT_TRUE(model->UnlockAll());
  EXPECT_EQ(model->UnlockAllNeedNum(), 0);
  // With no locked level left, the lookup has nothing to return and gives null, so callers have to
  // check it.
  EXPECT_EQ(model->LatestUnlock(), nullptr);
}

// A world bought out with diamonds (unlimited revives in it) sends the purchase event with its level number,
// which is no goods id of the set even where it equals one (worlds 1 to 7): every level of the set keeps its
// lock and set state. The set's own goods, bought the same way, still open theirs.
TEST_F(LevelSetModelTest, AWorldsBuyOutLeavesTheSetAsItWas) {
  auto* model = Data<LevelSetDataModule>(DataNames::LevelSetDataModule);
  auto& diamonds = Singleton<DiamondManager>::GetSingleton();
  for (int level : kSetLevels) UnlockDataModule::SetLockState(level, Lock::VIDEO_TOKENS);
  // Read as goods ids, these numbers would open 53, 12 and the whole set, so a mix-up shows in at
  // least one lock.
  for (const int world : {1, 4, 7}) {
    SCOPED_TRACE(world);
    // Refilled for each world so that an earlier purchase cannot leave too few diamonds for this
    // one.
    PropUtil::Set_Diamond(100000);
    int bought = 0;
    diamonds.BuyLevelWithDiamond(world, [&](int) { ++bought; }, nullptr);
    // Without a completed purchase the checks below would pass for the wrong reason, so the test
    // stops here if the callback did not run exactly once.
    ASSERT_EQ(bought, 1);
    for (int level : kSetLevels) {
      EXPECT_FALSE(Unlocked(level)) << level;
      EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(Key::KEY_LEVEL_IN_SET_STATE_, level), "<none>"),
                "<none>")
          << level;
    }
  }
  PropUtil::Set_Diamond(100000);
  diamonds.BuyGoodsWithDiamond(1, nullptr, nullptr);
  EXPECT_TRUE(Unlocked(53));
  EXPECT_EQ(model->GetSetState(53), St::Enable);
  EXPECT_FALSE(Unlocked(52));
}

TEST_F(LevelSetModelTest, TheLastEnteredPlaceIsKeptOnlyWhileTheSetScreenIsOpen) {
  auto* model = Data<LevelSetDataModule>(DataNames::LevelSetDataModule);
  home_tabs_test::RegisterPlain(ViewsName::LevelSetViewModule);
  EXPECT_EQ(model->LastComeInIndex(), 0);
  Bus().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_COMEONWORLD, 12));
  EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO), "<none>");

  Views().OpenView(ViewsName::LevelSetViewModule);
  Bus().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_COMEONWORLD, 12));
  EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO), "HalloWeen_3");
  EXPECT_EQ(model->LastComeInIndex(), 3);
  Bus().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_COMEONWORLD, 1));  // not in the set
  EXPECT_EQ(model->LastComeInIndex(), 3);
  Views().CloseView(ViewsName::LevelSetViewModule);
  // Level 30 is place 5, so a recording made with the screen closed would change the 3 read below.
  Bus().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_COMEONWORLD, 30));
  EXPECT_EQ(model->LastComeInIndex(), 3);
}

// What the store holds may be old or damaged: each fault reads as the safe value.
TEST_F(LevelSetModelTest, StoredValuesAreReadGuarded) {
  struct StateCase {
    const char* stored;
    St read;
  };
  // The "3" row reads the same as the fallback for 52, its own condition. It is the "0" row that
  // proves a stored value is used, while 9, -1 and plain text all fall back.
  for (const StateCase& c : {StateCase{"3", St::Pre_Level_Percent30}, StateCase{"0", St::Can_Enable},
                             StateCase{"9", St::Pre_Level_Percent30}, StateCase{"-1", St::Pre_Level_Percent30},
                             StateCase{"two", St::Pre_Level_Percent30}}) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(Key::KEY_LEVEL_IN_SET_STATE_, 52), c.stored);
    EXPECT_EQ(set.GetSetState(52), c.read) << c.stored;
  }
  struct IndexCase {
    const char* stored;
    int read;
  };
  // Both the prefix and a place from 0 to 5 are required. "5" alone has no prefix and 6 is one
  // past the last place, so both read as 0.
  for (const IndexCase& c : {IndexCase{"HalloWeen_5", 5}, IndexCase{"HalloWeen_6", 0}, IndexCase{"HalloWeen_-1", 0},
                             IndexCase{"HalloWeen_x", 0}, IndexCase{"5", 0}, IndexCase{"", 0}}) {
    EncodeConfig::SetConfigUnecode(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, c.stored);
    EXPECT_EQ(set.LastComeInIndex(), c.read) << c.stored;
  }
  // An unreadable start of 31's running minute starts it again from now.
  Reach(53, 30);
  // The two keys together describe a minute already running for 31, so the refresh has to deal
  // with the unreadable start rather than begin a first wait.
  EncodeConfig::SetConfigUnecode(Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "31");
  EncodeConfig::SetConfigUnecode(Key::KEY_LEVEL_SET_UNLOCK_TIME, "yesterday");
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(31), St::Time_1min);
  EXPECT_EQ(Stored(Key::KEY_LEVEL_SET_UNLOCK_TIME), "2026-03-10 12:00:00");
  AddSeconds(61);
  set.RefreshLevelStateInSet();
  EXPECT_EQ(set.GetSetState(31), St::Can_Enable);
}

}  // namespace
