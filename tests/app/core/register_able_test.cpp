/*
 * Covers a keyed registry that lists its keys in the order they were registered. Replacing a value
 * keeps the key's place, while removing a key and registering it again moves it to the end.
 * Lookups of absent keys and the stability of stored addresses are checked as well.
 */
#include "app/core/register_able.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

TEST(RegisterAbleTest, KeysComeInRegistrationOrderNotHashOrder) {
  // Enough keys that a hash order would almost surely differ from this one.
  RegisterAble<std::string, int> registry;
  Names expected;
  for (int i = 40; i > 0; --i) {
    // 101 is prime and does not divide 7919, so the 40 keys are all different and come in
    // scattered order: View24 for 40, then View84 for 39.
    std::string key = "View" + std::to_string(i * 7919 % 101);
    registry.Register(key, i);
    expected.push_back(key);
  }
  EXPECT_EQ(registry.GetAllKeys(), expected);
}

TEST(RegisterAbleTest, ReplacingKeepsTheSecondValueInTheFirstPlace) {
  RegisterAble<std::string, int> registry;
  registry.Register("MenuState", 1);
  registry.Register("GameState", 2);
  registry.Register("MenuState", 3);
  EXPECT_EQ(registry.GetByKey("MenuState"), 3);
  EXPECT_EQ(registry.GetAllKeys(), (Names{"MenuState", "GameState"}));
  EXPECT_EQ(registry.Count(), 2);
}

TEST(RegisterAbleTest, UnregisterRemovesOnlyThatKeyAndLaterKeysKeepTheirOrder) {
  RegisterAble<std::string, int> registry;
  for (const char* k : {"a", "b", "c", "d"}) registry.Register(k, 1);
  registry.UnRegister("b");
  registry.UnRegister("missing");
  registry.Register("b", 2);
  EXPECT_EQ(registry.GetAllKeys(), (Names{"a", "c", "d", "b"}));
}

TEST(RegisterAbleTest, AbsentKeyGivesTheEmptyValue) {
  RegisterAble<std::string, std::shared_ptr<int>> registry;
  registry.Register("x", std::make_shared<int>(5));
  // GetByKey answers with a default-built value, here a null shared_ptr, while Find answers with a
  // null pointer to the value.
  EXPECT_EQ(registry.GetByKey("y"), nullptr);
  EXPECT_EQ(registry.Find("y"), nullptr);
  ASSERT_NE(registry.GetByKey("x"), nullptr);
  EXPECT_EQ(*registry.GetByKey("x"), 5);
}

TEST(RegisterAbleTest, StoredValuesStayPutWhileOtherKeysComeAndGo) {
  RegisterAble<int, std::vector<int>> registry;
  registry.Register(0, {1, 2, 3});
  // This pointer must outlive 999 further registrations and 500 removals.
  std::vector<int>* first = registry.Find(0);
  for (int i = 1; i < 1000; ++i) registry.Register(i, {i});
  for (int i = 1; i < 1000; i += 2) registry.UnRegister(i);
  EXPECT_EQ(registry.Find(0), first);
  EXPECT_EQ(*first, (std::vector<int>{1, 2, 3}));
}

}  // namespace
