/*
 * Covers a dictionary that keeps keys and values in two parallel lists and answers a key with its
 * first match. Tests either start from the fixture's two entries or build their own, and many read
 * the result back as text. Failed reads and writes by key or position answer a default and log,
 * each kind with its own message and level, while AddNew and the removals stay silent.
 */
#include "collections/smart_dict.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/log_capture.h"

using ArrayUtils::SmartDict;
using testing_support::LogCapture;

namespace {

class DictTest : public ::testing::Test {
 protected:
  // {a→1, b→2}
  SmartDict<std::string, int> two{false};
  // The fixture object is built anew for every test, so changes in one test do not reach another.
  void SetUp() override {
    two.Add("a", 1);
    two.Add("b", 2);
  }
};

struct Owner {
  std::string name;
};

}  // namespace

TEST(SmartDictFresh, IsNullWithoutArrays) {
  SmartDict<std::string, int> dict(false);
  EXPECT_EQ(dict.Length(), 0);
  // The last index is the length minus one, hence -1 while nothing is stored.
  EXPECT_EQ(dict.LastIndex(), -1);
  EXPECT_EQ(dict.ToString(", ", "="), "Null");
  EXPECT_TRUE(dict.Keys().data() == nullptr);
  EXPECT_TRUE(dict.Values().data() == nullptr);
}

TEST_F(DictTest, KeyMessagesAreWarningsWithTheirExactText) {
  struct Case {
    const char* name;
    std::function<void(SmartDict<std::string, int>&)> act;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"read missing", [](auto& d) { EXPECT_EQ(d.Item("c"), 0); },
       "SMDT: attempt to get value from a SmartDict using the invalid key: 'c'"},
      {"write missing", [](auto& d) { d.SetItem("c", 5); },
       "SMDT: attempt to set value of '5' for a SmartDict using the invalid key: 'c'.  Returning int value of 0"},
      {"duplicate add", [](auto& d) { EXPECT_EQ(d.Add("a", 2), 0); },
       "SMDT: attempt to add a new value of '0' to a SmartDict using the duplicate key: 'a'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    c.act(two);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, c.message);
    // Key failures come as warnings, position failures further down at the information level.
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(two.ToString(", ", "="), "a=1, b=2");  // nothing changed
  }
}

TEST_F(DictTest, PositionMessagesAreErrorsWithTheRangeOfTheKeys) {
  LogCapture log;
  // Starts as true so that the check proves the call wrote false.
  bool valid = true;
  EXPECT_EQ(two.GetValueByIndex(5, valid), 0);
  EXPECT_FALSE(valid);
  two.SetValueByIndex(-1, 9, valid);
  EXPECT_FALSE(valid);
  EXPECT_EQ(
      log.Texts(),
      (std::vector<std::string>{
          "SMDT: attempt to get value from a SmartDict using the invalid index: 5 (outside of current index range "
          "of 0 to 1)",
          "SMDT: attempt to set value of '0' for a SmartDict using the invalid index: -1 (outside of current "
          "index range of 0 to 1).  Returning int value of 0"}));
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
}

TEST_F(DictTest, ReadAndWriteByKey) {
  EXPECT_EQ(two.Item("b"), 2);
  two["b"] = 7;
  EXPECT_EQ(static_cast<int>(two["b"]), 7);
  EXPECT_EQ(two.Length(), 2);  // writing never adds
}

TEST(SmartDictDuplicates, AllowedDuplicatesReadAndRemoveTheFirstMatch) {
  SmartDict<std::string, int> dict(true);
  dict.Add("a", 1);
  // The duplicate lands at position 1, yet lookups keep stopping at position 0; only after Remove
  // takes that entry does the value 2 show.
  EXPECT_EQ(dict.Add("a", 2), 1);
  EXPECT_EQ(dict.Item("a"), 1);
  EXPECT_EQ(dict.AddNew("a", 3), 0);  // AddNew never stores a second equal key
  dict.Remove("a");
  EXPECT_EQ(dict.ToString(", ", "="), "a=2");
}

TEST_F(DictTest, SilentOperations) {
  LogCapture log;
  EXPECT_EQ(two.AddNew("a", 2), 0);
  two.Remove("zz");
  two.RemoveAt(7);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(two.ToString(", ", "="), "a=1, b=2");
}

TEST_F(DictTest, ReplacingAKeyByPositionCanMakeDuplicates) {
  // Setting a key by position does not look for duplicates, even in a dictionary built without
  // them, so b then answers with the value of position 0.
  EXPECT_TRUE(two.TrySetKeyByIndex(0, "b"));
  EXPECT_EQ(two.ToString(", ", "="), "b=1, b=2");
  EXPECT_EQ(two.Item("b"), 1);
}

TEST_F(DictTest, QueriesAndPositions) {
  int index = 9;
  EXPECT_TRUE(two.ContainsKey("b", index));
  EXPECT_EQ(index, 1);
  // The negated query fills in the index as well, -1 for a missing key.
  EXPECT_TRUE(two.ContainsNotKey("q", index));
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(two.ContainsValue(1));
  EXPECT_EQ(two.IndexOfValue(2), 1);
  EXPECT_EQ(two.IndexOfKey("q"), -1);
  EXPECT_EQ(two.GetKeyByIndex(1), "b");
  EXPECT_EQ(two.Last(), 2);
  // Key and value leave together, so b moves to position 0 still paired with 2.
  two.RemoveAt(0);
  EXPECT_EQ(two.ToString(", ", "="), "b=2");
}

TEST_F(DictTest, ClearKeepsWorkingAndRestartsPositions) {
  two.Clear();
  EXPECT_EQ(two.Length(), 0);
  EXPECT_EQ(two.Add("z", 3), 0);
}

TEST(SmartDictValues, MissingObjectsAnswerNoneAndPrintEmpty) {
  Owner first{"first"};
  SmartDict<int, Owner*> dict(false);
  dict.Add(1, &first);
  dict.Add(2, nullptr);
  LogCapture log;
  // A pointer value defaults to nullptr, so the log line is what marks the key as missing rather
  // than stored with null.
  EXPECT_EQ(dict.Item(3), nullptr);
  EXPECT_EQ(dict.Item(1), &first);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"SMDT: attempt to get value from a SmartDict using the invalid key: '3'"});
}

TEST(SmartDictValues, AdoptedListsAreShared) {
  auto keys = std::make_shared<ArrayUtils::List<int>>(std::vector<int>{1, 2});
  auto values = std::make_shared<ArrayUtils::List<int>>(std::vector<int>{10, 20});
  SmartDict<int, int> dict(keys, values, false);
  // The dictionary works on the caller's lists and not on copies, so its Add also lengthens them.
  dict.Add(3, 30);
  EXPECT_EQ(keys->Length(), 3);
  EXPECT_EQ(dict.Item(2), 20);
}
