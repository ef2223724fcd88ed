/*
 * Checks the mapping between message ids and names: every id from 0 up to the count has a
 * distinct, non-empty name, and chosen messages keep their fixed numbers.
 */
#include "app/core/local_message_type.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(LocalMessageTypeTest, EveryIdHasItsOwnName) {
  std::set<std::string_view> names;
  for (int id = 0; id < kLocalMessageTypeCount; ++id) {
    std::string_view name = LocalMessageTypeName(id);
    EXPECT_FALSE(name.empty()) << id;
    // The set refuses a name it already holds, so two ids sharing one name fail here.
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  // Just outside the range on both sides the answer is an empty name; the count itself is one past
  // the last id.
  EXPECT_EQ(LocalMessageTypeName(-1), "");
  EXPECT_EQ(LocalMessageTypeName(kLocalMessageTypeCount), "");
}

TEST(LocalMessageTypeTest, IdsKeepTheirValues) {
  struct Row {
    LocalMessageType type;
    int value;
    const char* name;
  };
  // A message slipped in between 14 and 27 that pushed the later values up would leave the first
  // four rows right and fail from 27 on.
  for (const Row& r : {Row{LocalMessageType::CC_REFRESH_LANGUAGE, 0, "CC_REFRESH_LANGUAGE"},
                       Row{LocalMessageType::CC_REFRESH_GAMETYPE, 2, "CC_REFRESH_GAMETYPE"},
                       Row{LocalMessageType::CC_GAME_ESC, 10, "CC_GAME_ESC"},
                       Row{LocalMessageType::UNPAUSE_GAME, 14, "UNPAUSE_GAME"},
                       Row{LocalMessageType::CC_REFRESH_PROPSDATAMODULE, 27, "CC_REFRESH_PROPSDATAMODULE"},
                       Row{LocalMessageType::CC_GAME_START_INIT, 54, "CC_GAME_START_INIT"},
                       Row{LocalMessageType::CC_ENTER_LEVEL, 79, "CC_ENTER_LEVEL"},
                       Row{LocalMessageType::CC_CLOSE_VIEW, 81, "CC_CLOSE_VIEW"},
                       Row{LocalMessageType::CC_REFRESH_TIME, 85, "CC_REFRESH_TIME"},
                       Row{LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, 87, "CC_REFRESH_PROP_BY_DIAMOND"}}) {
    EXPECT_EQ(static_cast<int>(r.type), r.value);
    EXPECT_EQ(LocalMessageTypeName(r.type), r.name);
  }
}

}  // namespace
