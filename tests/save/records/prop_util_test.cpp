/*
 * Checks how PropUtil seeds, stores, announces and guards the player's props. The fixture's prop
 * table gives each id its storage key, a second key that marks the row as seeded, and a default
 * count. Counters hold a number, while ball skins are either owned or not. Seeding happens on
 * first use after a launch, so tests either prepare the store and call Restart, or seed first and
 * then damage the store. An EventRecorder shows which changes were announced, and a LogCapture
 * which were refused.
 */
#include "save/records/prop_util.h"

#include <gtest/gtest.h>

#include "app/core/date_time_tool.h"
#include "engine/prefs/pref_store.h"
#include "records_fixture.h"
#include "save/encode_config.h"
#include "save/persistant_secured.h"
#include "save/records/lives_manager.h"
#include "save/system_safety.h"
#include "support/log_capture.h"

namespace {

using records_test::EventRecorder;
using records_test::RecordsFixture;

class PropUtilTest : public RecordsFixture {};

TEST_F(PropUtilTest, FirstLaunchSeedsEveryRowFromItsSource) {
  // Balls come from "LVS" (the starting lives when absent), shields from "PROP_SHIELD" (3 when absent),
  // the rest from the table's default, never below 0.
  EXPECT_EQ(PropUtil::Get_Ball(), LivesManager::StartingLives());
  // 15 is the number of starting lives; the table's own default of 10 for balls plays no part in
  // seeding.
  EXPECT_EQ(PropUtil::Get_Ball(), 15);
  EXPECT_EQ(PropUtil::Get_Shield(), 3);
  EXPECT_EQ(PropUtil::Get_Fuhuo(), 2);
  // The table gives super hearts a default of -4, which seeding raises to 0.
  EXPECT_EQ(PropUtil::Super_Heart(), 0);
  EXPECT_EQ(PropUtil::Get_Fragment(), 5);
  // Each row has its own marker, and skins such as 101 get one as well as counters. The fallback
  // of -1 keeps a missing marker from passing as a stored value.
  for (const char* seeded : {"prop_ball_seeded", "prop_shield_seeded", "prop_super_seeded", "prop_ball101_seeded"}) {
    EXPECT_EQ(Store().GetInt(seeded, -1), 1) << seeded;
  }
  // The counts are stored enciphered, never as plain text.
  EXPECT_NE(Store().GetString("prop_fuhuo"), "2");
  EXPECT_EQ(SystemSafety::StringDecryptByDES(Store().GetString("prop_fuhuo")), std::optional<std::string>("2"));
}

// 42 and 7 match neither the table's defaults (10 and 3) nor the values for absent keys (15 and
// 3), so they can only have come from the secured values.
TEST_F(PropUtilTest, SecuredValuesOfAnEarlierVersionBecomeTheFirstCounts) {
  PersistantSecured::IntRanged("LVS", 0, LivesManager::MaximumLives, 15).Set(42);
  PersistantSecured::IntRanged("PROP_SHIELD", 0, PropsShield::MaximumShield, 3).Set(7);
  Restart();
  EXPECT_EQ(PropUtil::Get_Ball(), 42);
  EXPECT_EQ(PropUtil::Get_Shield(), 7);
}

TEST_F(PropUtilTest, SeedingHappensOncePerSaveAndReachesRowsNewToTheTable) {
  ASSERT_TRUE(PropUtil::Set_Diamond(40));
  ASSERT_TRUE(PropUtil::Set_YaoShi(9));
  // Seeding is decided row by row. With its marker gone, the key row goes back to its default, 9
  // becoming 0, while the diamonds keep their 40 because their marker is still there.
  Store().DeleteKey("prop_key_seeded");  // as if keys were new to the table
  Restart();
  EXPECT_EQ(PropUtil::Get_Diamond(), 40);  // kept
  EXPECT_EQ(PropUtil::Get_YaoShi(), 0);    // seeded again at this launch
}

TEST_F(PropUtilTest, UnreadableCountsAnswerTheirFallbacks) {
  // Seeding has to be done before the damage. Otherwise the first getter would seed the rows and
  // fill the deleted counts again, and the fallbacks would never be reached.
  PropUtil::TryInitialize();
  for (const char* key : {"prop_ball", "prop_shield", "prop_key", "prop_diamond"}) Store().DeleteKey(key);
  // Written straight to the store, so this text fails at decoding, whereas the next one deciphers
  // and fails only as a number.
  Store().SetString("prop_fuhuo", "not base64 !");
  ASSERT_TRUE(EncodeConfig::setConfig("prop_frag", "twelve"));  // enciphered, but not a number
  // The fallback for an unreadable ball count is 10, not the 15 that seeding uses; shields fall
  // back to 3 and the other props here to 0.
  EXPECT_EQ(PropUtil::Get_Ball(), 10);
  EXPECT_EQ(PropUtil::Get_Shield(), 3);
  EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
  EXPECT_EQ(PropUtil::Get_Diamond(), 0);
  EXPECT_EQ(PropUtil::Get_Fuhuo(), 0);
  EXPECT_EQ(PropUtil::Get_Fragment(), 0);
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_FUHUO), 0);
}

TEST_F(PropUtilTest, SettersStoreAndAnnounceTheirProp) {
  EventRecorder events({LocalMessageType::CC_PROP_REFRESH});
  // One setter, its getter and the id its announcement must carry. The unlimited revive functions
  // use one name for both directions, so the table casts to pick the overload: with an int it
  // stores, without one it reads.
  struct Case {
    bool (*set)(int);
    int (*get)();
    int id;
  };
  const Case cases[] = {
      {&PropUtil::Set_Shield, &PropUtil::Get_Shield, 3},
      {&PropUtil::Set_YaoShi, &PropUtil::Get_YaoShi, 4},
      {&PropUtil::Set_Fuhuo, &PropUtil::Get_Fuhuo, 5},
      {&PropUtil::Set_Diamond, &PropUtil::Get_Diamond, 12},
      {&PropUtil::Set_Fragment, &PropUtil::Get_Fragment, 1000},
      {static_cast<bool (*)(int)>(&PropUtil::Unlimited_Revive), static_cast<int (*)()>(&PropUtil::Unlimited_Revive), 8},
      {static_cast<bool (*)(int)>(&PropUtil::Unlimited_Revive_24h),
       static_cast<int (*)()>(&PropUtil::Unlimited_Revive_24h), 9},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.set(77)) << c.id;
    EXPECT_EQ(c.get(), 77) << c.id;
    // Exactly one refresh per write. The recorder is not cleared between passes, which works
    // because each case has its own id.
    EXPECT_EQ(events.Count(LocalMessageType::CC_PROP_REFRESH, c.id), 1) << c.id;
  }
  // The quiet setters store without an announcement.
  events.seen.clear();
  EXPECT_TRUE(PropUtil::Super_Heart(4));
  EXPECT_EQ(PropUtil::Super_Heart(), 4);
  EXPECT_TRUE(events.seen.empty());
}

// The setters are the first use of PropUtil on an empty store. If seeding ran after such a write,
// it would put the shields back to 3 and take the skin away again.
TEST_F(PropUtilTest, WritesBeforeTheFirstReadAreNotReplacedBySeeding) {
  ASSERT_TRUE(PropUtil::Set_Shield(77));
  ASSERT_TRUE(PropUtil::AddBall(PropUtil::ID_BASKETBALL));
  EXPECT_EQ(PropUtil::Get_Shield(), 77);
  EXPECT_TRUE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
}

// Setting, adding to the 24-hour ball prop and taking a life leave the ball count as it was, and
// none of them sends a refresh event.
TEST_F(PropUtilTest, BallsNeverRunOut) {
  const int before = PropUtil::Get_Ball();
  EventRecorder events({LocalMessageType::CC_PROP_REFRESH});
  EXPECT_FALSE(PropUtil::Set_Ball(0));
  PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 5);
  LivesManager::TakeLife();
  EXPECT_EQ(PropUtil::Get_Ball(), before);
  EXPECT_FALSE(LivesManager::OutOfLives());
  EXPECT_TRUE(events.seen.empty());
}

TEST_F(PropUtilTest, SkinsAreOwnedOnceWhateverTheCount) {
  std::vector<std::pair<std::string, std::string>> analytics;
  records.logEventTwice = [&](const std::string& t, const std::string& q) {
    analytics.emplace_back(t, q);
  };
  // For a skin the count is ownership expressed as a number: 0 or 1, however many are added. Two
  // prizes of 3 still give 1.
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELDBALL), 0);
  EXPECT_FALSE(PropUtil::HasBall(PropUtil::ID_SHIELDBALL));
  PropUtil::addProp(PropUtil::ID_SHIELDBALL, 3);
  PropUtil::addProp(PropUtil::ID_SHIELDBALL, 3);
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELDBALL), 1);
  EXPECT_TRUE(PropUtil::HasBall(PropUtil::ID_SHIELDBALL));
  EXPECT_FALSE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
  // Both grants are reported, the second too, although it changes nothing the player owns. The
  // product id in the text is the skin's id.
  ASSERT_EQ(analytics.size(), 2u);
  EXPECT_EQ(analytics[0].first, "quillmarch_games_checkbuy");
  EXPECT_EQ(analytics[0].second, "scenes=1&action=10&orderid=0&remark=0&productid=101");
  // Any other stored word is not ownership.
  ASSERT_TRUE(EncodeConfig::setConfig("prop_ball102", "ballunlocK"));
  EXPECT_FALSE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
}

TEST_F(PropUtilTest, PrizesAddToCountersAndKeyGainsAreReported) {
  std::vector<std::string> reports;
  records.reportAttribution = [&](const std::string& name, const std::string& json) {
    reports.push_back(name + " " + json);
  };
  EventRecorder events({LocalMessageType::CC_PROP_REFRESH});
  // A negative amount is allowed as long as the result stays at or above zero: 30 - 10 leaves 20.
  // Both calls announce prop 12, which gives the two events counted below.
  PropUtil::addProp(PropUtil::ID_DIAMOND, 30);
  PropUtil::addProp(PropUtil::ID_DIAMOND, -10);
  EXPECT_EQ(PropUtil::Get_Diamond(), 20);
  PropUtil::addProp(PropUtil::ID_KEY, 2);
  EXPECT_EQ(PropUtil::Get_YaoShi(), 2);
  EXPECT_EQ(events.Count(LocalMessageType::CC_PROP_REFRESH, 12), 2);
  // One report per gain, not per key: adding 2 keys sends one, and the diamonds sent none. Raising
  // the count from 2 to 5 through the setter reports as well.
  ASSERT_EQ(reports.size(), 1u);
  // The JSON is compared as text, so its line breaks and four-space indent are part of what is
  // checked.
  EXPECT_EQ(reports[0], "attr_get_key {\n    \"attr_event_type\": \"get_key\"\n}");
  PropUtil::Set_YaoShi(5);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PropUtilTest, GuardsRefuseUnknownIdsAndCountsBelowZero) {
  testing_support::LogCapture log;
  EventRecorder events({LocalMessageType::CC_PROP_REFRESH});
  ASSERT_TRUE(PropUtil::Set_Diamond(3));
  // Forgets the event of the accepted write, so that the empty list at the end speaks only for the
  // refused calls.
  events.seen.clear();

  EXPECT_FALSE(PropUtil::Set_Diamond(-1));
  // An overdraw is refused whole, not cut down to zero: the count stays 3 and the log names the -2
  // it would have become.
  PropUtil::addProp(PropUtil::ID_DIAMOND, -5);  // 3 - 5 would overdraw
  EXPECT_EQ(PropUtil::Get_Diamond(), 3);
  EXPECT_TRUE(log.Contains("refused to set prop 12 to -2"));

  // Ids without a table row: reads answer 0, writes and prizes are refused, all logged.
  EXPECT_EQ(PropUtil::getPropCount(7), 0);
  EXPECT_EQ(PropUtil::Role_Fragment(), 0);
  EXPECT_FALSE(PropUtil::Role_Fragment(3));
  PropUtil::addProp(4242, 1);
  EXPECT_FALSE(PropUtil::AddBall(150));
  EXPECT_FALSE(PropUtil::HasBall(150));
  EXPECT_TRUE(log.Contains("no prop table row for id 4242"));
  EXPECT_TRUE(log.Contains("no prop table row for id 150"));
  EXPECT_TRUE(events.seen.empty());
  EXPECT_FALSE(Store().HasKey(""));
}

TEST_F(PropUtilTest, HealthZeroSchedulesItsRestoreAnHourAhead) {
  EventRecorder events({LocalMessageType::CC_HEALTH_CHANGE});
  EXPECT_EQ(PropUtil::health(), 0);
  ASSERT_TRUE(PropUtil::health(1));
  EXPECT_FALSE(Store().HasKey("KEY_RESTORE_HEALTH_TIME"));
  EXPECT_EQ(PropUtil::health(), 1);

  // Taken before the write, so the time spent in the call can only make the restore look later,
  // never earlier.
  const DateTime before = DateTimeTool::NowTime();
  ASSERT_TRUE(PropUtil::health(0));
  const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, "");
  const auto restore = DateTimeTool::StringToDateTime(stored, "yyyy-MM-dd HH:mm:ss");
  ASSERT_TRUE(restore.has_value()) << stored;
  const double ahead = std::chrono::duration<double>(*restore - before).count();
  // An hour is 3600 seconds. The stored text holds whole seconds, which can cost up to one, and
  // the rest of the window allows for the time the calls take.
  EXPECT_GT(ahead, 3598.0);
  EXPECT_LT(ahead, 3602.0);
  EXPECT_EQ(events.Count(LocalMessageType::CC_HEALTH_CHANGE), 2);

  testing_support::LogCapture log;
  EXPECT_FALSE(PropUtil::health(-1));
  EXPECT_EQ(PropUtil::health(), 0);
  // Still two, one for each accepted write; the refused -1 changed neither the health nor the
  // events.
  EXPECT_EQ(events.Count(LocalMessageType::CC_HEALTH_CHANGE), 2);
}

}  // namespace
