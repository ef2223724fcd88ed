/*
 * Checks that settings go into the key-value store under their catalogue names, either enciphered
 * through setConfig and getConfig or as plain text through SetConfigUnecode and GetConfigUnecode.
 * Both pairs share one store, so the tests write through EncodeConfig and then look at the raw
 * text through Store(). Reads take a default, which comes back when nothing usable is stored.
 */
#include "save/encode_config.h"

#include <gtest/gtest.h>

#include <set>

#include "save/system_safety.h"
#include "save_fixture.h"
#include "support/log_capture.h"

namespace {

using save_test::SaveFixture;
using EncodeConfigTest = SaveFixture;
using Key = EncodeConfig::Key;

TEST_F(EncodeConfigTest, CatalogueHasOneRowPerValueWithItsNumber) {
  std::set<std::string_view> names;
  // Starting at -1 lets the first row be number 0. Each later number must be strictly greater,
  // which rules out duplicates but allows gaps.
  int previous = -1;
  for (const auto& row : EncodeConfig::AllKeys()) {
    EXPECT_GT(static_cast<int>(row.key), previous);
    previous = static_cast<int>(row.key);
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(EncodeConfig::KeyName(row.key), row.name);
  }
  // Repeated names would shrink the set, so this size equals the row count only because each
  // insert above succeeded.
  EXPECT_EQ(names.size(), static_cast<size_t>(EncodeConfig::kKeyCount));
  // Numbers other parts of the game rely on.
  struct Fixed {
    Key key;
    int number;
    const char* name;
  };
  const Fixed fixed[] = {
      {Key::KEY_UNLOCK_REWARD_TIME_Level_, 6, "KEY_UNLOCK_REWARD_TIME_Level_"},
      {Key::KEY_USER_NET_ID, 8, "KEY_USER_NET_ID"},
      {Key::KEY_Show_Level_List, 24, "KEY_Show_Level_List"},
      {Key::key_show_shield_ad_count, 28, "key_show_shield_ad_count"},
      {Key::Key_Continuity_Pass_Level_, 33, "Key_Continuity_Pass_Level_"},
      {Key::KEY_LAST_INTERSTITIAL_SHOW_TIME, 120, "KEY_LAST_INTERSTITIAL_SHOW_TIME"},
      {Key::KEY_DIAMOND_BUY, 138, "KEY_DIAMOND_BUY"},
  };
  for (const Fixed& f : fixed) {
    EXPECT_EQ(static_cast<int>(f.key), f.number);
    EXPECT_EQ(EncodeConfig::KeyName(f.key), f.name);
  }
  // A level or index number is appended directly to the name, with no separator.
  EXPECT_EQ(EncodeConfig::KeyName(Key::KEY_REWARD_GUIDE, 12), "KEY_REWARD_GUIDE12");
  EXPECT_EQ(EncodeConfig::KeyName(static_cast<Key>(500)), "");
}

TEST_F(EncodeConfigTest, EncipheredValuesRoundTripAndAreStoredAsCipherText) {
  EXPECT_TRUE(EncodeConfig::setConfig(Key::KEY_USER_NET_ID, "user-42"));
  EXPECT_EQ(EncodeConfig::getConfig(Key::KEY_USER_NET_ID, ""), "user-42");
  const std::string stored = Store().GetString("KEY_USER_NET_ID");
  EXPECT_NE(stored, "user-42");
  // Deciphering the raw text with the default settings gives back the input, so the stored text is
  // a real encipherment and not merely different.
  EXPECT_EQ(SystemSafety::StringDecryptByDES(stored), std::optional<std::string>("user-42"));
  // Read through the plain operation, an enciphered key gives its Base64 text.
  EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_USER_NET_ID", ""), stored);
}

TEST_F(EncodeConfigTest, AbsentOrUndecipherableValuesGiveTheDefault) {
  EXPECT_EQ(EncodeConfig::getConfig("Key_Continuity_Pass_Level_1", "0,0,0"), "0,0,0");
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_DIAMOND_CONSUME, "0"), "0");
  testing_support::LogCapture log;
  struct Case {
    const char* stored;
  };
  // Each text fails at its own stage: the first has a space, which Base64 does not use, the second
  // is long enough for one 8-byte DES block, and the third is too short for one.
  for (Case c : {Case{"plain text"}, Case{"AAAAAAAAAAA="}, Case{"QUJD"}}) {
    Store().SetString("KEY_BALL_TAG", c.stored);
    EXPECT_EQ(EncodeConfig::getConfig(Key::KEY_BALL_TAG, "{}"), "{}") << c.stored;
  }
}

TEST_F(EncodeConfigTest, FailedEncipherStoresNothingAndKeepsOldValue) {
  ASSERT_TRUE(EncodeConfig::setConfig("KEY_SHOW_DUN_AD", "1"));
  const std::string stored = Store().GetString("KEY_SHOW_DUN_AD");
  // These settings make the encipherment fail. The raw text is compared with the copy taken
  // before, and the normal read still gives "1", not the default "0".
  EXPECT_FALSE(EncodeConfig::setConfig("KEY_SHOW_DUN_AD", "0", CipherSettings{"bad", "bad"}));
  EXPECT_EQ(Store().GetString("KEY_SHOW_DUN_AD"), stored);
  EXPECT_EQ(EncodeConfig::getConfig("KEY_SHOW_DUN_AD", "0"), "1");
  // The same failure on a key with no earlier value must not leave an empty entry behind.
  EXPECT_FALSE(EncodeConfig::setConfig("KEY_NEVER_STORED", "0", CipherSettings{"bad", "bad"}));
  EXPECT_FALSE(Store().HasKey("KEY_NEVER_STORED"));
}

TEST_F(EncodeConfigTest, BypassesTheGate) {
  PlayerPrefences::m_Is_Enable = false;
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "3");
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "0"), "3");
  EXPECT_TRUE(EncodeConfig::setConfig(Key::KEY_LATEST_ACTIVE_DATE, "2026-12-28"));
  EXPECT_EQ(EncodeConfig::getConfig(Key::KEY_LATEST_ACTIVE_DATE, ""), "2026-12-28");
}

}  // namespace
