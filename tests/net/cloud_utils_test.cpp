// The remote settings the game runs with: the keyed lookups answer the caller's default, and the fixed
// values are the ones the features are tuned for.

#include "bridges/cloud_utils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

TEST(CloudUtilsTest, KeyedLookupsAnswerTheCallersDefault) {
  // Two declared keys, an empty one and an unknown one are treated alike. The two functions get
  // different defaults, so an answer shared between them would show.
  for (const char* key : {CloudUtils::KEY_ARCHIVING_COUNT, CloudUtils::KEY_ARCHIVING_NUM_HEART, "", "no such key"}) {
    EXPECT_EQ(CloudUtils::GameCloudValue(key, "6"), "6") << key;
    EXPECT_EQ(CloudUtils::GameCloudValueCN(key, "1,1,2,1"), "1,1,2,1") << key;
  }
}

TEST(CloudUtilsTest, KeyNamesAreDistinct) {
  std::set<std::string> keys;
  // The set drops duplicates while the counter does not, so one key used by two fields leaves the
  // set one smaller than the count.
  int count = 0;
// TR_CLOUD_KEYS expands this once per entry. Only the key text is used here; the field name and
// the default are ignored.
#define TR_CLOUD_KEY_SEEN(field, key, lookupDefault) \
  keys.insert(key);                                  \
  ++count;
  TR_CLOUD_KEYS(TR_CLOUD_KEY_SEEN)
#undef TR_CLOUD_KEY_SEEN
  EXPECT_EQ(static_cast<int>(keys.size()), count);
  // The literals are compared letter by letter and case by case, so a respelled key fails here.
  EXPECT_STREQ(CloudUtils::KEY_START_WELFARE_PAGE_NUM_DAY, "key_start_welfare_pagh_num_day");
  EXPECT_STREQ(CloudUtils::KEY_SWITCH_PARTNER_SDK, "switch_PARTNER_SDK");
}

TEST(CloudUtilsTest, FixedValuesAreTheOnesTheFeaturesReadTheirRulesFrom) {
  struct Row {
    std::string value, expected;
  };
  const Row rows[] = {
      {CloudUtils::Get_Cloud_For_Result_Random(), "30,10,50,10,80,20"},
      {CloudUtils::Get_Cloud_Hiden_LevelIds(), ""},
      {CloudUtils::Get_Cloud_For_Video_Recommend(), ""},
      {CloudUtils::Get_Cloud_CLOSE_LEVEL_16_LOCK(), "1"},
      {CloudUtils::Get_Cloud_Unlock_Clock_Show(), "1"},
      {CloudUtils::Get_Cloud_Android_BlackList(), "0"},
      {CloudUtils::Get_Cloud_Lottery_Open(), "1"},
      {CloudUtils::Get_Cloud_KEY_PAUSE_NEITUI_DOWNLOAD(), "1"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.value, row.expected);
  EXPECT_EQ(CloudUtils::Get_Cloud_switch_Partner_Sdk(), 0);
  EXPECT_STREQ(CloudUtils::CLOUD_SELECTION_GAME_CN, "game_cloud_setting_cn");
  EXPECT_EQ(CloudUtils::CLOUD_FUNCTION_TYPE_IOS, 5);
}

TEST(CloudUtilsTest, TheLevelRecommendationIsOneLineOfJsonInItsOrder) {
  const std::string text = CloudUtils::Get_Cloud_For_Result_Level_Recommend();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // The order of the members is checked on the raw text, because nlohmann::json sorts an object's
  // keys by default and the parsed value no longer shows it.
  EXPECT_EQ(text.rfind("{\"levelRecommend\": {\"worldNum\":17,\"title\": ", 0), 0u) << text;
  const auto json = nlohmann::json::parse(text);
  EXPECT_EQ(json["levelRecommend"]["worldNum"], 17);
  const std::string icon = json["levelRecommend"]["iconPath"];
  // Only the end of the path is fixed; the folder before it may differ.
  EXPECT_TRUE(icon.ends_with("/icon_level.png")) << icon;
}

}  // namespace
