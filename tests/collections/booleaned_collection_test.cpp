/*
 * Exercises collections that keep a companion beside each value: a true or false flag in the
 * growing list and the fixed array, and an int in the small subclass. The cases change the value
 * side and then read both sides, as text or through the flag helper, to show that a companion
 * stays at its value's index. Bad indices are logged and answered with a default, so several cases
 * check the log as well.
 */
#include "collections/booleaned_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

using ArrayUtils::BooleanedArray;
using ArrayUtils::BooleanedList;
using testing_support::LogCapture;

namespace {

// The flags of entries 0 to Length - 1, read silently.
template <class C>
std::vector<bool> Flags(const C& collection) {
  LogCapture quiet(false);
  std::vector<bool> out;
  for (int i = 0; i < collection.Length(); ++i) out.push_back(collection.IsTrue(i));
  return out;
}

// Exposes AddBoth, which the parallel collections keep for their subclasses.
class TaggedList : public ArrayUtils::ClassTypeParallelCollection<std::string, int> {
 public:
  TaggedList() { InitializeParallelCollection(false, "TAGL", "Tagged List"); }
  using ClassTypeParallelCollection::AddBoth;
  using ClassTypeParallelCollection::GetParallel;
};

}  // namespace

TEST(BooleanedList, FreshListReportsCompanionErrorAndIsNull) {
  BooleanedList<std::string> list;
  LogCapture log;
  EXPECT_FALSE(list.IsTrue(0));
  EXPECT_TRUE(list.IsFalse(0));
  // Both queries read the flag, so each logs a line. The default flag is false, which is why
  // IsFalse answers true on an empty list.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text,
            "SMCL: attempt to get value from Smart Collection using the invalid index: 0 (outside of current index "
            "range 0 to 0 (0)");
  EXPECT_EQ(list.ToString(), "Null");
}

TEST(BooleanedList, ValueSideErrorsCarryTheListsOwnCode) {
  BooleanedList<int> list;
  list.Add(1);
  LogCapture log;
  // Index 4 lies beyond the single entry. The rfind at position 0 tests how the message starts and
  // leaves the rest of its wording open.
  list.Insert(4, 2);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text.rfind("BLLI: attempt to insert new value of 2 into Booleaned List", 0), 0u);
}

TEST(BooleanedList, FlagsFollowInsertsAndRemovals) {
  BooleanedList<std::string> list;
  list.Add("a", false);
  list.Add("b", true);
  // The new value gets a False flag at index 0, and a and b move up together with theirs.
  list.Insert(0, "c");
  EXPECT_EQ(list.ToString(), "c : False, a : False, b : True");
  list.RemoveAt(0);
  EXPECT_EQ(list.ToString(), "a : False, b : True");
  list.Remove("a");
  EXPECT_EQ(list.ToString(), "b : True");
  list.RemoveAt(0);
  EXPECT_EQ(list.ToString(), "Null");
}

TEST(BooleanedList, GrownListKeepsExactlyOneFlagPerValue) {
  BooleanedList<int> list;
  for (int i = 0; i < 10; ++i) list.Add(i);
  list.Flag(3);
  // Inserting at 3 pushes the flag set there to index 4, and the ten values become eleven.
  list.Insert(3, 99);
  std::vector<bool> expected(11, false);
  expected[4] = true;
  EXPECT_EQ(Flags(list), expected);
  LogCapture log;
  // Index 11 is the first past the values. Spare flags left by growth would let this read succeed
  // without a log line.
  EXPECT_FALSE(list.IsTrue(11));  // no companion beyond the values
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(BooleanedList, StartingValuesGetFalseFlagsAndComeBackEmptyAfterClear) {
  BooleanedList<int> list(std::vector<int>{4, 5, 6});
  EXPECT_EQ(list.ToString(), "4 : False, 5 : False, 6 : False");
  list.Add(7);
  // The added 7 sits at index 3, so this reaches its flag only if the three starting values
  // already had theirs.
  list.Flag(3);
  EXPECT_EQ(Flags(list), (std::vector<bool>{false, false, false, true}));

  list.Clear();
  list.Add(8, true);
  EXPECT_EQ(list.ToString(), "8 : True");

  BooleanedList<int> braced{4, 5};
  EXPECT_EQ(braced.ToString(), "4 : False, 5 : False");
}

TEST(BooleanedArray, FlagsOfAFixedArray) {
  BooleanedArray<int> array(3);
  array.Flag(1);
  EXPECT_EQ(Flags(array), (std::vector<bool>{false, true, false}));

  array.SetItem(1, 5);  // writing a value resets its flag
  EXPECT_FALSE(array.IsTrue(1));

  // The flag comes first and the index second; bool and int convert to each other, so swapped
  // arguments could still compile.
  array.FlagAs(true, 2);
  array.FillWith(9);  // leaves the flags as they were
  EXPECT_EQ(array.ToString(), "9 : False, 9 : False, 9 : True");
}

TEST(BooleanedArray, ClearBringsBackFullLengthWithFalseFlags) {
  BooleanedArray<int> array(std::vector<int>{1, 2, 3});
  array.Flag(0);
  array.Flag(2);
  array.Clear();
  // The text is read before any item, because after the clear the array comes back with its three
  // default entries.
  EXPECT_EQ(array.ToString(), "Null");
  EXPECT_EQ(array.Item(0), 0);
  EXPECT_EQ(array.Length(), 3);
  EXPECT_EQ(Flags(array), (std::vector<bool>{false, false, false}));
}

TEST(ParallelCollection, AddBothReturnsTheIndexWithItsCompanion) {
  TaggedList list;
  list.Add("x");
  EXPECT_EQ(list.AddBoth("y", 42), 1);
  EXPECT_EQ(list.GetParallel(1), 42);
  EXPECT_EQ(list.ToString(), "x : 0, y : 42");
  EXPECT_EQ(list.ToString(""), "x, y");  // the formatted text form lists the values only
}
