/*
 * Exercises the growable and fixed collections through storage that is made on first need, entries
 * that are added, shifted and removed, and storage that is dropped again. ToString tells the
 * states apart, with Null for no storage and Empty for storage without entries. HookProbe records
 * its hooks in order, so tests build it, clear its call list, act, and compare both the text and
 * the recorded calls. The list is cleared after construction because configuring already fires
 * hooks. Refused operations are checked through LogCapture, by message text or by the number of
 * lines.
 */
#include "collections/smart_collection_light.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collections/array.h"
#include "collections/list.h"
#include "collections/smart_collection.h"
#include "support/log_capture.h"

using ArrayUtils::Array;
using ArrayUtils::List;
using ArrayUtils::SmartCollection;
using testing_support::LogCapture;

namespace {

// A list that records every hook call in order and opens the protected steps to the tests.
class HookProbe : public ArrayUtils::ClassTypeSmartCollection<int> {
 public:
  // Configuration runs in this constructor's body, when the overrides and the calls member are
  // already in place; from the base constructor the hooks would not reach this class.
  explicit HookProbe(int startingSize = 1, bool startFull = false) {
    InitializeSmartCollection(startingSize, startFull, "PROB", "Probe");
  }
  explicit HookProbe(const std::vector<int>& values) { InitializeSmartCollection(values, false, "PROB", "Probe"); }

  // Holds the configuration hooks too, so a test clears it before the step it wants to observe.
  std::vector<std::string> calls;
  // Answered by ShouldExtend. With false, a full collection drops its first entry instead of
  // growing.
  bool allowGrowth = true;

  using ClassTypeSmartCollectionLight::EnactContract;
  using ClassTypeSmartCollectionLight::length;
  using ClassTypeSmartCollectionLight::size;

 protected:
  void PreInitialize() override { calls.push_back("PreInitialize"); }
  void OnInitialize(const std::vector<int>* startingValues) override {
    calls.push_back(startingValues ? "OnInitialize(values)" : "OnInitialize()");
  }
  void PreClear(bool removeEntries) override {
    calls.push_back(std::string("PreClear(") + (removeEntries ? "true)" : "false)"));
  }
  void OnClear(bool removeEntries) override {
    calls.push_back(std::string("OnClear(") + (removeEntries ? "true)" : "false)"));
  }
  void PreChange(int index, const int& value) override {
    calls.push_back("PreChange(" + std::to_string(index) + "," + std::to_string(value) + ")");
  }
  void OnChange(int index, const int& value) override {
    calls.push_back("OnChange(" + std::to_string(index) + "," + std::to_string(value) + ")");
  }
  void OnAdd(int index, bool toEnd) override {
    calls.push_back("OnAdd(" + std::to_string(index) + "," + (toEnd ? "true)" : "false)"));
  }
  void OnExtend(std::optional<int> gap) override {
    calls.push_back("OnExtend(" + (gap ? std::to_string(*gap) : std::string("none")) + ")");
  }
  void OnContract(int index, int total) override {
    calls.push_back("OnContract(" + std::to_string(index) + "," + std::to_string(total) + ")");
  }
  bool ShouldExtend() override { return allowGrowth; }
};

}  // namespace

// ---- lifecycle and storage ----------------------------------------------------------------------------------

TEST(CollectionLifecycle, FreshListIsNullThenEmptyAfterABadRead) {
  LogCapture log;
  List<int> list;
  EXPECT_EQ(list.ToString(), "Null");
  EXPECT_TRUE(list.ToArray().data() == nullptr);

  // The read fails, but it still creates the storage: the text moves from Null to Empty and one
  // slot exists.
  EXPECT_EQ(list.Item(0), 0);
  EXPECT_EQ(list.ToString(), "Empty");
  EXPECT_EQ(list.ToArray().size(), 1u);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text,
            "LIST: attempt to get value from List using the invalid index: 0 (outside of current index range 0 to 0 (0)");
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);  // errors are written at the information level
}

TEST(CollectionLifecycle, InvalidIndexMessagesNameOperationValueAndRange) {
  struct Case {
    const char* name;
    std::function<void(List<int>&)> act;
    std::string message;
  };
  // Insert accepts only the index of an existing entry, so index 3 is refused in a list of three;
  // appending goes through Add.
  const std::vector<Case> cases = {
      {"read", [](List<int>& l) { (void)l.Item(5); },
       "LIST: attempt to get value from List using the invalid index: 5 (outside of current index range 0 to 3 (3)"},
      {"write", [](List<int>& l) { l.SetItem(5, 7); },
       "LIST: attempt to set value of 7 for List using the invalid index: 5 (outside of current index range 0 to 3 (3)"
       ".  Returning default int value of 0"},
      {"insert", [](List<int>& l) { l.Insert(5, 7); },
       "LIST: attempt to insert new value of 7 into List using the invalid index: 5 (outside of current index range 0 "
       "to 3 (3)"},
      {"insert at length", [](List<int>& l) { l.Insert(3, 9); },
       "LIST: attempt to insert new value of 9 into List using the invalid index: 3 (outside of current index range 0 "
       "to 3 (3)"},
      {"negative read", [](List<int>& l) { (void)l.Item(-1); },
       "LIST: attempt to get value from List using the invalid index: -1 (outside of current index range 0 to 3 (3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each row and before the capture, so that the log holds the tested call
    // alone.
    List<int> list({3, 1, 4});
    LogCapture log;
    c.act(list);
    ASSERT_EQ(log.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(list.ToString(), "3, 1, 4");  // nothing written
  }
}

TEST(CollectionLifecycle, KeyFormOfTheMessage) {
  class KeyProbe : public List<int> {
   public:
    std::string Message() const { return ErrorString("k", Function::GetKey); }
  };
  EXPECT_EQ(KeyProbe().Message(), "LIST: attempt to get value from List using the unound key: k");
}

TEST(CollectionLifecycle, LoggingOffSilencesFailures) {
  LogCapture log(false);
  List<int> list;
  EXPECT_EQ(list.Item(3), 0);
  list.SetItem(3, 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(CollectionLifecycle, StartingSizesAndGrowthByOneSlot) {
  List<int> zero(0);
  zero.Add(1);
  EXPECT_EQ(zero.ToArray().size(), 1u);

  // Starting full with size 0 is raised to one slot, which holds a default entry.
  SmartCollection<int> fullZero(0, true);
  EXPECT_EQ(fullZero.Length(), 1);
  EXPECT_EQ(fullZero.Item(0), 0);

  // The default starting size is one slot, and each Add to a full list grows it by a single slot,
  // so capacity and length stay equal.
  List<int> list;
  std::vector<size_t> capacities;
  for (int i = 0; i < 4; ++i) {
    list.Add(i);
    capacities.push_back(list.ToArray().size());
  }
  EXPECT_EQ(capacities, (std::vector<size_t>{1, 2, 3, 4}));
  EXPECT_TRUE(list.IsFull());
}

TEST(CollectionLifecycle, StartingValuesSetCapacityAndFlags) {
  struct Case {
    int startingSize;
    std::vector<int> values;
    // The larger of the starting size and the number of values: 1 with three values gives 3, while
    // 5 with two gives 5.
    size_t capacity;
    bool isEmpty;
    bool isFull;
  };
  const std::vector<Case> cases = {
      {1, {5, 6, 7}, 3, false, true},
      {5, {5, 6}, 5, false, false},
      {4, {}, 4, true, false},
  };
  for (const auto& c : cases) {
    class Sized : public ArrayUtils::ClassTypeSmartCollection<int> {
     public:
      // In the third row the vector is empty, and storage of four slots is still made at once.
      Sized(int size, const std::vector<int>& v) { InitializeSmartCollection(size, &v, false, "SIZE", "Sized"); }
    } coll(c.startingSize, c.values);
    EXPECT_EQ(coll.ToArray().size(), c.capacity);
    EXPECT_EQ(coll.Length(), static_cast<int>(c.values.size()));
    EXPECT_EQ(coll.IsEmpty(), c.isEmpty);
    EXPECT_EQ(coll.IsFull(), c.isFull);
  }
}

TEST(CollectionLifecycle, StartFullCollectionComesBackFullAfterClear) {
  SmartCollection<int> grow(2, true);
  grow.Clear();
  EXPECT_EQ(grow.ToString(), "Null");
  grow.Add(9);  // re-created full with two default entries, then grown for the new one
  EXPECT_EQ(grow.ToString(), "0, 0, 9");

  HookProbe declined(2, true);
  declined.allowGrowth = false;
  declined.Clear();
  // Re-creation brings back two default entries, and with growth declined the first one makes
  // room: 0, 0 becomes 0, 9.
  declined.Add(9);
  EXPECT_EQ(declined.ToString(), "0, 9");
  EXPECT_EQ(declined.Length(), 2);
}

TEST(CollectionLifecycle, HooksOfConfigurationClearAndWrite) {
  HookProbe probe;
  // Configuring without values fires the clear hooks with false and makes no storage; the
  // initialise hooks wait for the first Add.
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"PreClear(false)", "OnClear(false)"}));
  probe.calls.clear();

  probe.Add(4);
  probe.SetItem(0, 6);
  probe.SetItem(3, 1);  // invalid: no hook
  probe.Clear();
  probe.Reset();
  // The slot from starting size 1 takes the first value, so no OnExtend appears. Both change hooks
  // carry the new value 6, not the old 4. Clear passes true and Reset false, and Reset fires its
  // hooks even though Clear has run just before.
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"PreInitialize", "OnInitialize()", "OnAdd(0,true)", "PreChange(0,6)",
                                                   "OnChange(0,6)", "PreClear(true)", "OnClear(true)",
                                                   "PreClear(false)", "OnClear(false)"}));

  HookProbe withValues(std::vector<int>{1, 2});
  EXPECT_EQ(withValues.calls.back(), "OnInitialize(values)");
}

TEST(CollectionLifecycle, RemovingTheOnlyEntryDropsTheStorage) {
  List<int> list(3);
  list.Add(8);
  // Taking out the last remaining entry counts as a clear, so the text is Null and not Empty.
  list.RemoveAt(0);
  EXPECT_EQ(list.ToString(), "Null");
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Length(), 0);
  list.Add(1);
  EXPECT_EQ(list.ToArray().size(), 3u);  // startingSize slots again
}

// ---- removals ---------------------------------------------------------------------------------------------

TEST(CollectionRemoval, ContractRulesAndHookArguments) {
  struct Case {
    const char* name;
    std::function<void(HookProbe&)> act;
    std::string text;
    std::vector<std::string> calls;
  };
  // RemoveLast turns its count into an index, 3 - 2 = 1, and removes from there. RemoveFirst and
  // RemoveLast with a count that covers the list clear it without OnContract, whereas a direct
  // EnactContract over everything fires the clear hooks first and OnContract after them.
  const std::vector<Case> cases = {
      {"RemoveAt middle", [](HookProbe& p) { p.RemoveAt(1); }, "3, 4", {"OnContract(1,1)"}},
      {"RemoveAt invalid", [](HookProbe& p) { p.RemoveAt(7); }, "3, 1, 4", {}},
      {"Remove value", [](HookProbe& p) { p.Remove(4); }, "3, 1", {"OnContract(2,1)"}},
      {"Remove missing", [](HookProbe& p) { p.Remove(9); }, "3, 1, 4", {}},
      {"RemoveFirst", [](HookProbe& p) { p.RemoveFirst(); }, "1, 4", {"OnContract(0,1)"}},
      {"RemoveFirst 2", [](HookProbe& p) { p.RemoveFirst(2); }, "4", {"OnContract(0,2)"}},
      {"RemoveFirst 5 clears", [](HookProbe& p) { p.RemoveFirst(5); }, "Null", {"PreClear(true)", "OnClear(true)"}},
      {"RemoveLast 2", [](HookProbe& p) { p.RemoveLast(2); }, "3", {"OnContract(1,2)"}},
      {"RemoveLast 3 clears", [](HookProbe& p) { p.RemoveLast(3); }, "Null", {"PreClear(true)", "OnClear(true)"}},
      {"contract all",
       [](HookProbe& p) { p.EnactContract(0, 3); },
       "Null",
       {"PreClear(true)", "OnClear(true)", "OnContract(0,3)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HookProbe probe({3, 1, 4});
    probe.calls.clear();
    c.act(probe);
    EXPECT_EQ(probe.ToString(), c.text);
    EXPECT_EQ(probe.calls, c.calls);
  }
}

TEST(CollectionRemoval, VacatedSlotsKeepStaleValues) {
  List<int> list({3, 1, 4});
  // The 4 moves down to slot 1, but slot 2 is not wiped and the capacity stays 3.
  list.RemoveAt(1);
  auto slots = list.ToArray();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[2], 4);
  list.Extend();  // the new last entry is whatever its slot held
  EXPECT_EQ(list.ToString(), "3, 4, 4");
}

TEST(CollectionRemoval, RemoveLastOnInitialisedEmptyCollectionClearsWithIndexMinusOne) {
  HookProbe probe;
  (void)probe.Item(0);  // makes the storage
  probe.calls.clear();
  // No entry stands here, so the index becomes 0 - 1 = -1 and reaches OnContract unchanged after
  // the clear.
  probe.RemoveLast();
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"PreClear(true)", "OnClear(true)", "OnContract(-1,1)"}));
  EXPECT_EQ(probe.ToString(), "Null");
}

TEST(CollectionRemoval, RemovalsOnCollectionWithoutStorageDoNothing) {
  HookProbe probe;
  probe.calls.clear();
  LogCapture log;
  // Without storage each removal returns before hooks and messages, unlike the initialised empty
  // collection above.
  probe.RemoveFirst();
  probe.RemoveLast(2);
  probe.EnactContract(0, 1);
  probe.Remove(1);
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_TRUE(log.Lines().empty());
}

// A run reaching past the last entry used to lower the length by the whole count and so lost entries
// before the index; it is now cut to what stands from the index on.
TEST(CollectionRemoval, RunPastTheEndIsCutInsteadOfLosingEarlierEntries) {
  struct Case {
    int index;
    int total;
    std::string text;
    std::string contract;
  };
  // The count is cut to length minus index: from index 3 of five entries, 5 becomes 2, and the
  // entries before the index stay.
  const std::vector<Case> cases = {
      {3, 5, "0, 1, 2", "OnContract(3,2)"},
      {4, 3, "0, 1, 2, 3", "OnContract(4,1)"},
      {1, 9, "0", "OnContract(1,4)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    HookProbe probe({0, 1, 2, 3, 4});
    probe.calls.clear();
    LogCapture log;
    probe.RemoveAt(c.index, c.total);
    EXPECT_EQ(probe.ToString(), c.text);
    EXPECT_EQ(probe.calls.back(), c.contract);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "PROB: attempt to remove " + std::to_string(c.total) +
                                       " entries from Probe at index " + std::to_string(c.index) + ", but only " +
                                       std::to_string(5 - c.index) + " stand from there (length 5);  removing " +
                                       std::to_string(5 - c.index));
  }
  // Starting from index 0, a run over everything still clears.
  HookProbe all({0, 1, 2});
  LogCapture log;
  all.RemoveAt(0, 10);
  EXPECT_EQ(all.ToString(), "Null");
}

TEST(CollectionRemoval, ContractStartingPastTheEntriesRemovesNothing) {
  HookProbe probe(std::vector<int>{0, 1, 2});
  probe.calls.clear();
  LogCapture log;
  // Index 3 equals the length, one past the last entry, and is refused like a negative one: a
  // message each, no hook.
  probe.EnactContract(3, 1);
  probe.EnactContract(-2, 1);
  EXPECT_EQ(probe.ToString(), "0, 1, 2");
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_EQ(log.Lines().size(), 2u);
}

// ---- additions ---------------------------------------------------------------------------------------------

TEST(CollectionAddition, InsertShiftsAndGrowsOnlyWhenFull) {
  // Three entries in four slots leave one free, so the 1 and the 4 shift into it and nothing
  // grows.
  HookProbe roomy(4);
  for (int v : {3, 1, 4}) roomy.Add(v);
  roomy.calls.clear();
  roomy.Insert(1, 9);
  EXPECT_EQ(roomy.ToString(), "3, 9, 1, 4");
  EXPECT_EQ(roomy.ToArray().size(), 4u);
  EXPECT_EQ(roomy.calls, (std::vector<std::string>{"OnAdd(1,false)"}));

  // Given values fill their storage completely, so the insert has to grow it first; OnExtend
  // therefore precedes OnAdd.
  HookProbe tight({3, 1, 4});
  tight.calls.clear();
  tight.Insert(1, 9);
  EXPECT_EQ(tight.ToString(), "3, 9, 1, 4");
  EXPECT_EQ(tight.ToArray().size(), 4u);
  EXPECT_EQ(tight.calls, (std::vector<std::string>{"OnExtend(1)", "OnAdd(1,false)"}));
}

TEST(CollectionAddition, InsertIntoEmptyCollectionIsRefused) {
  LogCapture log;
  List<int> list;
  // There is no entry at index 0 to push aside. Unlike a failed read, the refused insert leaves
  // the storage unmade.
  list.Insert(0, 1);
  EXPECT_EQ(list.ToString(), "Null");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(CollectionAddition, AddNewOfPresentValueCallsNoHook) {
  // The vector is written out because a bare pair in braces could also be read as a size and a
  // start-full flag.
  HookProbe probe(std::vector<int>{3, 1});
  probe.calls.clear();
  probe.AddNew(1);
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_EQ(probe.Length(), 2);
  probe.AddNew(5);
  EXPECT_EQ(probe.ToString(), "3, 1, 5");
}

TEST(CollectionAddition, FillWith) {
  List<int> list(4);
  list.Add(1);
  // Fills up to the capacity, not the length: one entry in four slots becomes four, and the 1 is
  // overwritten.
  list.FillWith(7);
  EXPECT_EQ(list.ToString(), "7, 7, 7, 7");
  EXPECT_TRUE(list.IsFull());

  List<int> fresh(2);
  fresh.FillWith(7);
  EXPECT_EQ(fresh.ToString(), "7, 7");
}

TEST(CollectionAddition, ExtendOnFullListGrowsWithDefaultEntry) {
  SmartCollection<int> coll(2, false);
  coll.Add(5);
  coll.Add(6);
  // Both slots are taken, so a third is made and its entry is the default 0; a spare slot would
  // have shown its old content instead.
  coll.Extend();
  EXPECT_EQ(coll.Length(), 3);
  EXPECT_EQ(coll.ToArray().size(), 3u);
  EXPECT_EQ(coll.Item(2), 0);
}

// ---- queries -------------------------------------------------------------------------------------------------

TEST(CollectionQuery, MembershipAndCounting) {
  List<int> list({3, 1, 4, 1});
  int index = 99;
  EXPECT_TRUE(list.Contains(1, index));
  EXPECT_EQ(index, 1);
  // A miss overwrites the index with -1; the earlier result does not survive.
  EXPECT_FALSE(list.Contains(7, index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(list.IndexOf(1), 1);
  list.Remove(1);
  EXPECT_EQ(list.ToString(), "3, 4, 1");

  List<int> counted({1, 2, 1});
  int first = 99;
  EXPECT_EQ(counted.TotalOf(1, first), 2);
  EXPECT_EQ(first, 0);
  int total = 0;
  EXPECT_TRUE(counted.Contains(1, first, total));
  EXPECT_EQ(total, 2);
}

TEST(CollectionQuery, AllAndAny) {
  List<int> list({3, 1, 4});
  struct Case {
    std::vector<int> query;
    bool all;
    bool any;
  };
  // An empty query answers false to both questions, so ContainsNotAll and ContainsNotAny are true
  // for it.
  const std::vector<Case> cases = {
      {{1, 3}, true, true}, {{1, 5}, false, true}, {{5, 4}, false, true}, {{5, 6}, false, false}, {{}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list.ContainsAll(c.query), c.all);
    EXPECT_EQ(list.ContainsNotAll(c.query), !c.all);
    EXPECT_EQ(list.ContainsAny(c.query), c.any);
    EXPECT_EQ(list.ContainsNotAny(c.query), !c.any);
  }
}

TEST(CollectionQuery, ContainsIndexHasBothBounds) {
  List<int> none;
  EXPECT_FALSE(none.ContainsIndex(0));
  // Braces give a list holding the entry 3; in parentheses the number would be the starting size.
  List<int> list{3};
  EXPECT_FALSE(list.ContainsIndex(-1));
  EXPECT_TRUE(list.ContainsIndex(0));
  EXPECT_FALSE(list.ContainsIndex(1));
  EXPECT_TRUE(list.ContainsNotIndex(-1));
}

TEST(CollectionQuery, ConsecutiveRunsCountFromTheFirstEqualEntry) {
  // The run starting at index 1 has three entries. The 2 at index 5 stands apart, so it is neither
  // counted nor removed.
  List<int> list({5, 2, 2, 2, 5, 2});
  int first = -9, total = 0;
  EXPECT_EQ(list.TotalConsequetiveOf(2, first), 3);
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(list.ContainsConsequetive(2, first, total));
  list.RemoveConsequetive(2);
  EXPECT_EQ(list.ToString(), "5, 5, 2");
}

TEST(CollectionQuery, QueriesOnCollectionWithoutStorage) {
  List<int> list;
  // Zero is the default int, so a match here would mean that an empty slot had been taken for an
  // entry.
  EXPECT_FALSE(list.Contains(0));
  EXPECT_EQ(list.IndexOf(0), -1);
  EXPECT_EQ(list.TotalOf(0), 0);
  EXPECT_EQ(list.ToString(), "Null");  // queries did not make storage
}

// First and Last used to read a slot without an entry; they now answer the default with a message.
TEST(CollectionQuery, FirstAndLastOfAnEmptyCollectionAnswerTheDefault) {
  LogCapture log;
  List<int> list;
  EXPECT_EQ(list.First(), 0);
  EXPECT_EQ(list.Last(), 0);
  List<int> emptied({4, 5});
  emptied.RemoveFirst(2);
  EXPECT_EQ(emptied.Last(), 0);
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(
      log.Lines()[0].text,
      "LIST: attempt to read the first entry of List while it holds no entries.  Returning default int value of 0");

  List<int> some({4, 5});
  EXPECT_EQ(some.First(), 4);
  EXPECT_EQ(some.Last(), 5);
}

TEST(CollectionQuery, ToArrayIsTheStorageItself) {
  Array<int> array(3);
  // A write through the returned view lands in the collection itself, without going through
  // SetItem.
  array.ToArray()[1] = 42;
  EXPECT_EQ(array.Item(1), 42);

  List<int> list;
  for (int i = 0; i < 5; ++i) list.Add(i);
  EXPECT_EQ(list.ToArray().size(), 5u);  // appended from starting size 1: capacity equals length

  List<int> one({1});
  one.RemoveLast();
  EXPECT_TRUE(one.ToArray().data() == nullptr);
  EXPECT_FALSE(one.Contains(1));
}

TEST(CollectionText, EntryTextsOfElementKinds) {
  List<std::optional<bool>> flags(2);
  flags.Add(std::nullopt);
  flags.Add(true);
  // An optional without a value prints as nothing, so the text opens with the separator.
  EXPECT_EQ(flags.ToString(), ", True");

  List<float> floats({2.5f, 0.1f});
  EXPECT_EQ(floats.ToString(), "2.5, 0.1");

  List<std::string> words({"a", "b"});
  EXPECT_EQ(words.ToString("0.00f"), "a, b");

  List<bool> bools({true, false});
  EXPECT_EQ(bools.ToString(), "True, False");
}

TEST(CollectionText, FloatEqualityTreatsNaNAndSignedZero) {
  List<float> list({std::nanf(""), 0.0f});
  // NaN == NaN is false for plain floats, so the search needs its own rule here; comparing bits
  // instead would miss -0.0 against 0.0.
  EXPECT_TRUE(list.Contains(std::nanf("")));
  EXPECT_TRUE(list.Contains(-0.0f));
}

TEST(CollectionIndexer, BracketsReadAndWriteThroughTheValidatedSteps) {
  HookProbe probe(std::vector<int>{3, 1});
  probe.calls.clear();
  probe[1] = 8;
  int read = probe[1];
  EXPECT_EQ(read, 8);
  // Both sides are indexer results, so assignment has to copy the value 8 across rather than the
  // position.
  probe[0] = probe[1];
  EXPECT_EQ(probe.ToString(), "8, 8");
  EXPECT_EQ(probe.calls,
            (std::vector<std::string>{"PreChange(1,8)", "OnChange(1,8)", "PreChange(0,8)", "OnChange(0,8)"}));
  LogCapture log;
  probe[5] = 1;
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(FixedArray, HoldsAtLeastOneEntryAndCopiesItsValues) {
  struct Case {
    const char* name;
    Array<int> array;
    std::string text;
  };
  std::vector<int> values{1, 2, 3};
  // A length of 0 or below, or an empty vector, is raised to one default entry, so every Array
  // here is full from the start.
  Case cases[] = {
      {"length 0", Array<int>(0), "0"},
      {"negative length", Array<int>(-2), "0"},
      {"no values", Array<int>(std::vector<int>{}), "0"},
      {"three values", Array<int>(values), "1, 2, 3"},
  };
  values[0] = 9;  // the array keeps its own copy
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.array.ToString(), c.text);
    EXPECT_TRUE(c.array.IsFull());
    EXPECT_EQ(c.array.ToArray().size(), static_cast<size_t>(c.array.Length()));
  }
}
