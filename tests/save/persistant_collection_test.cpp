/*
 * Checks how lists, dictionaries and running averages are laid out in the preference store and
 * read back from it. A list keeps its length under its key and its elements under "key[i]"; a
 * dictionary is two such lists with the suffixes Keys and Values, and a running value is a Sum and
 * a Count entry. Tests write or delete entries directly through Store() to imitate older or
 * damaged data, and call SimulateRestart to make the next read come from the store instead of
 * memory. Collections load on first use, so the order of direct store writes and first reads
 * matters.
 */
#include "save/persistant_collection.h"

#include <gtest/gtest.h>

#include <limits>

#include "save_fixture.h"
#include "support/log_capture.h"

namespace {

using save_test::SaveFixture;
using IntList = PersistantCollection::IntList;
using IntDict = PersistantCollection::IntDict;
using RunningValue = PersistantCollection::RunningValue;

class PersistantCollectionTest : public SaveFixture {
 protected:
  // Writes the list layout by hand, so a test can begin with data the collection did not write
  // itself: {4, 4, 4} under "Full" becomes Full = 3 and Full[0] to Full[2] = 4.
  void StoreList(const std::string& key, const std::vector<int>& values) {
    Store().SetInt(key, static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) Store().SetInt(key + "[" + std::to_string(i) + "]", values[i]);
  }
  std::vector<int> StoredList(const std::string& key) {
    std::vector<int> out;
    // A missing count reads as -1 and gives an empty vector, so an absent list and one stored with
    // count 0 look the same here.
    const int n = Store().GetInt(key, -1);
    // The -999 makes a missing element visible as a wrong value in the comparison instead of
    // silently shortening the result.
    for (int i = 0; i < n; ++i) out.push_back(Store().GetInt(key + "[" + std::to_string(i) + "]", -999));
    return out;
  }
};

TEST_F(PersistantCollectionTest, BoundedListKeepsTheLatestAndStoresExactlyThoseKeys) {
  IntList times("PlayTimes", "PlayTimes", "Stats", 10);
  // Twelve adds into ten places push out 1 and 2, the oldest.
  for (int v = 1; v <= 12; ++v) times.Add(v);
  const std::vector<int> expected = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(times.Get(), expected);
  EXPECT_EQ(Store().GetInt("PlayTimes"), 10);
  EXPECT_EQ(StoredList("PlayTimes"), expected);
  // The remaining elements move down to index 0, so the stored list can be read without knowing
  // where it starts.
  EXPECT_EQ(Store().GetInt("PlayTimes[0]"), 3);
  EXPECT_EQ(Store().GetInt("PlayTimes[9]"), 12);
  EXPECT_FALSE(Store().HasKey("PlayTimes[10]"));
  EXPECT_FALSE(Store().HasKey("PlayTimes[11]"));

  Persistant::SimulateRestart();
  // The shorter constructor names the same key, so it must find what the longer one stored.
  IntList again("PlayTimes", 10);
  EXPECT_EQ(again.Get(), expected);
}

TEST_F(PersistantCollectionTest, AutoSortedBoundedListLogsOnceAndDropsSmallest) {
  testing_support::LogCapture log;
  IntList list("Both", "Both", "", true, 3);
  // The complaint comes from the constructor, before anything is added, and is not repeated by
  // later adds.
  EXPECT_EQ(log.Count("PSPL: ERROR: Attempt to create an auto-sorted Persistant List WITH a maximum size"), 1u);
  for (int v : {5, 1, 9}) list.Add(v);
  EXPECT_EQ(list.Get(), (std::vector<int>{1, 5, 9}));
  list.Add(7);
  // Adding 7 gives 1, 5, 7, 9, one too many, and sorting has put the smallest first, so 1 is
  // dropped. The oldest element, 5, stays.
  EXPECT_EQ(list.Get(), (std::vector<int>{5, 7, 9}));
  EXPECT_EQ(log.Count("PSPL"), 1u);
}

TEST_F(PersistantCollectionTest, IndexingAppendAndText) {
  IntList list("L");
  EXPECT_EQ(list.ToString(), "Null");
  list.Set(std::vector<int>{2, 4, 6});
  struct Case {
    int index;
    int expected;
  };
  // Negative indexes count from the end: -1 is the last element and -3 the first of three. Both -4
  // and 3 lie outside and answer -1, which a stored -1 would also give.
  for (Case c : {Case{-1, 6}, Case{-3, 2}, Case{-4, -1}, Case{3, -1}, Case{0, 2}}) {
    EXPECT_EQ(list.Get(c.index), c.expected) << c.index;
  }
  // Append with an index adds to that element and returns the new value: 4 + 5 = 9.
  EXPECT_EQ(list.Append(1, 5), 9);
  EXPECT_EQ(StoredList("L"), (std::vector<int>{2, 9, 6}));
  testing_support::LogCapture log;
  // An index outside the list changes nothing, answers -1 and is named in the log.
  EXPECT_EQ(list.Append(7, 1), -1);
  EXPECT_TRUE(log.Contains("!4: 7"));
  list.Set(std::vector<int>{12, 7, 30});
  EXPECT_EQ(list.ToString(), "12, 7, 30");
  EXPECT_EQ(list.ToString(5), "Invalid");
  EXPECT_EQ(list.GetSum(), 49);
  EXPECT_FLOAT_EQ(list.GetAverage(), 49.0f / 3.0f);
  list.Clear();
  EXPECT_EQ(list.ToString(), "Null");
  // Clear removes the count and the elements instead of storing a count of 0.
  EXPECT_FALSE(Store().HasKey("L"));
  EXPECT_FALSE(Store().HasKey("L[0]"));
}

TEST_F(PersistantCollectionTest, UnchangedAddToFullListWritesNothing) {
  StoreList("Full", {4, 4, 4});
  IntList list("Full", 3);
  // Loads the list into memory first; otherwise the deletion below would change what Add starts
  // from.
  list.Get();
  Store().DeleteKey("Full[0]");  // any write would rewrite every element
  // The full list drops its first 4 and gains another at the end, so the result equals {4, 4, 4}
  // and no write is due.
  list.Add(4);
  EXPECT_FALSE(Store().HasKey("Full[0]"));
}

TEST_F(PersistantCollectionTest, StoredCountIsBounded) {
  struct Case {
    const char* what;
    int storedCount;
    std::optional<int> maximum;
    int expectedLength;
  };
  // Only the count is stored, without elements, so Length shows the bound alone. Without a bound,
  // a damaged count such as 2000000000 would make loading try to build that many elements.
  const Case cases[] = {
      {"huge count, no maximum", 2000000000, std::nullopt, PersistantCollection::kMaxStoredLength},
      {"count above the maximum", 50, 10, 10},
      {"negative count", -5, std::nullopt, 0},
      {"count within bounds", 3, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Persistant::SimulateRestart();
    Store().SetInt("Counted", c.storedCount);
    testing_support::LogCapture log;
    // The two constructors are chosen here because a list without a maximum is made by leaving the
    // argument out.
    IntList list = c.maximum ? IntList("Counted", *c.maximum) : IntList("Counted");
    EXPECT_EQ(list.Length(), c.expectedLength);
    // A count that had to be cut is logged, as 50 to 10 is; a negative one becomes 0 without a
    // message, hence the second condition.
    EXPECT_EQ(log.Contains("PSPL: ERROR:"), c.storedCount > c.expectedLength && c.storedCount > 0);
  }
}

TEST_F(PersistantCollectionTest, AutoSortedDictionaryStoresExactlyItsListEntries) {
  {
    // The block ends this dictionary's life, so the part after the restart can rely only on what
    // the store holds.
    IntDict died("TypeDied", "TypeDied", "Stats", true);
    // Append on an absent key starts it at 1; on a present key it adds 1 and returns the new
    // total.
    EXPECT_EQ(died.Append(5), 1);
    EXPECT_EQ(died.Append(3), 1);
    EXPECT_EQ(died.Append(5), 2);
    // Key 5 came first, but sorting places 3 before it, and the values move together with their
    // keys.
    EXPECT_EQ(died.ToString(), "3:1, 5:2");
  }
  // The plain key is never written; the two suffixed lists hold everything.
  EXPECT_FALSE(Store().HasKey("TypeDied"));
  EXPECT_EQ(Store().GetInt("TypeDiedKeys"), 2);
  EXPECT_EQ(Store().GetInt("TypeDiedKeys[0]"), 3);
  EXPECT_EQ(Store().GetInt("TypeDiedKeys[1]"), 5);
  EXPECT_EQ(Store().GetInt("TypeDiedValues"), 2);
  EXPECT_EQ(Store().GetInt("TypeDiedValues[0]"), 1);
  EXPECT_EQ(Store().GetInt("TypeDiedValues[1]"), 2);
  EXPECT_FALSE(Store().HasKey("TypeDiedKeys[2]"));
  EXPECT_FALSE(Store().HasKey("TypeDiedValues[2]"));

  Persistant::SimulateRestart();
  IntDict died("TypeDied", true);
  EXPECT_EQ(died.ToString(), "3:1, 5:2");
  EXPECT_EQ(died.Get(9), 0);
  died.Set(3, 7);
  EXPECT_EQ(died.Get(3), 7);
  testing_support::LogCapture log;
  // Add is only for new keys: an existing one is logged and keeps its 7, while Set above replaces
  // the value.
  died.Add(3, 1);
  EXPECT_TRUE(log.Contains(
      "PSID: ERROR: Attempted to add duplicate key of 3 to Persistant.IntDict TypeDied\nCurrent values are: 3:7, 5:2"));
  EXPECT_EQ(died.Get(3), 7);
}

TEST_F(PersistantCollectionTest, NewDictionaryIsEmpty) {
  IntDict dict("Fresh");
  EXPECT_EQ(dict.Length(), 0);
  // An empty dictionary prints "Empty", where an empty list prints "Null".
  EXPECT_EQ(dict.ToString(), "Empty");
  EXPECT_TRUE(dict.IsEmpty());
}

TEST_F(PersistantCollectionTest, MismatchedDictionaryListsAreReadUpToTheShorter) {
  StoreList("SurvKeys", {0, 1, 2});
  StoreList("SurvValues", {10, 11});
  IntDict dict("Surv");
  // The capture begins after the constructor and still sees the error, because the lists are
  // compared when Length first loads them.
  testing_support::LogCapture log;
  EXPECT_EQ(dict.Length(), 2);
  EXPECT_EQ(dict.Get(2), 0);  // its value is missing: not found
  EXPECT_EQ(dict.Get(1), 11);
  EXPECT_EQ(dict.ToString(), "0:10, 1:11");
  EXPECT_TRUE(log.Contains("PSID: ERROR:"));
  EXPECT_EQ(dict.Append(2), 1);  // added anew, both lists written in step
  EXPECT_EQ(StoredList("SurvKeys"), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(StoredList("SurvValues"), (std::vector<int>{10, 11, 1}));
}

TEST_F(PersistantCollectionTest, RunningValueAverages) {
  RunningValue time("PlayTime", "PlayTime", "Stats");
  // With nothing recorded the average is 0, not a division by zero.
  EXPECT_FLOAT_EQ(time.GetAverage(), 0.0f);
  time.Append(30);
  time.Append(50);
  EXPECT_FLOAT_EQ(time.GetAverage(), 40.0f);
  EXPECT_EQ(time.GetAverageAsInt(), 40);
  EXPECT_EQ(time.GetAverageAsString(), "40.0");
  EXPECT_EQ(Store().GetInt("PlayTimeSum"), 80);
  EXPECT_EQ(Store().GetInt("PlayTimeCount"), 2);
  EXPECT_FALSE(Store().HasKey("PlayTime"));

  // The numbers are a starting sum and count, 10 / 2 = 5, and Clear returns to them rather than to
  // zero.
  RunningValue started("Started", 10, 2);
  EXPECT_FLOAT_EQ(started.GetAverage(), 5.0f);
  started.Append(20);
  started.Clear();
  EXPECT_EQ(started.GetSum(), 10);
  EXPECT_EQ(started.GetCount(), 2);

  Store().SetInt("BrokenSum", 12);
  Store().SetInt("BrokenCount", 0);
  RunningValue broken("Broken");
  testing_support::LogCapture log;
  // A sum of 12 with a count of 0 cannot arise from Append, so the average answers the largest
  // float and logs the contradiction instead of dividing.
  EXPECT_FLOAT_EQ(broken.GetAverage(), std::numeric_limits<float>::max());
  EXPECT_TRUE(
      log.Contains("PSRV: ERROR: Error in Persistant.RunningValue.GetAverage - somehow count had a value of 0, "
                   "while sum had a value of 12.  Recheck logic"));
}

}  // namespace
