/*
 * Checks a fixed-capacity array and the classes that sort a set of values into active, inactive
 * and paused lists. The array cases look at what a refused add, a removal or a change after a
 * stored copy leaves behind. The active-array cases switch values and read the lists back as
 * vectors or text. Order matters in those expectations, because a value that returns to the
 * inactive list goes to its end. The draw source for random picks is shared state, so the case
 * that replaces it puts the previous one back.
 */
#include "collections/active_array.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/dynarray.h"
#include "support/log_capture.h"
#include "util/math/randomizer.h"

using ArrayUtils::ActiveAdvCount;
using ArrayUtils::ActiveArray;
using ArrayUtils::ActiveCount;
using ArrayUtils::Dynarray;
using testing_support::LogCapture;
using Ints = std::vector<int>;

namespace {

// A null copy reads as an empty vector, so a comparison fails with a printed difference instead of
// dereferencing null.
Ints Stored(const std::shared_ptr<const Ints>& copy) { return copy ? *copy : Ints{}; }

}  // namespace

// ---- dynamic array ---------------------------------------------------------------------------------------

TEST(Dynarray, FixedCapacityAppendAndRemove) {
  Dynarray<int> array(3);
  for (int v : {1, 2, 3}) EXPECT_TRUE(array.Add(v));
  EXPECT_TRUE(array.IsFull());
  EXPECT_FALSE(array.Add(4));
  // Removing 2 from 1, 2, 3 closes the gap and frees a slot, while the rest keep their order.
  EXPECT_TRUE(array.Remove(2));
  EXPECT_FALSE(array.IsFull());
  EXPECT_EQ(array.ToString(), "1, 3");
  EXPECT_FALSE(array.Remove(9));

  // One Remove takes out just the first of two equal values. AddNew(6) is then refused because 6
  // is already held; with 2 of 3 slots used, capacity is not the reason.
  Dynarray<int> twice(3, Ints{5, 6, 5});
  twice.Remove(5);
  EXPECT_EQ(twice.ToString(), "6, 5");
  EXPECT_FALSE(twice.AddNew(6));

  // Starting values beyond the capacity are dropped from the end.
  Dynarray<int> cut(2, Ints{1, 2, 3});
  EXPECT_EQ(cut.ToString(), "1, 2");
}

TEST(Dynarray, StoredCopyIsSharedUntilTheNextChange) {
  Dynarray<int> array(4);
  EXPECT_EQ(array.GetStored(), nullptr);
  array.Add(1);
  // Holding the first copy keeps it alive, so the second cannot reuse its address and the
  // inequality check below means something.
  auto first = array.GetStored();
  EXPECT_EQ(array.GetStored(), first);
  array.Add(2);
  auto second = array.GetStored();
  EXPECT_NE(second, first);
  EXPECT_EQ(*first, Ints{1});  // an earlier copy is replaced, not updated
  EXPECT_EQ(*second, (Ints{1, 2}));
}

TEST(Dynarray, EmptyArrayAnswersWithoutDrawing) {
  Dynarray<int> array(2);
  int drawn = 0;
  // The lambda refers to a local counter, so it must not stay installed once this test returns.
  auto previous = Randomizer::SetDrawSource([&drawn] {
    ++drawn;
    return 0.5f;
  });
  // The out parameters start at other values so the checks can show that a failed call overwrites
  // them.
  int value = 7;
  EXPECT_FALSE(array.CanGetRandom(value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(array.CannotGetRandom(value));
  int found = 3;
  EXPECT_FALSE(array.Contains(1, found));
  EXPECT_EQ(found, -1);
  EXPECT_EQ(array.ToString(), "Null");
  EXPECT_EQ(drawn, 0);
  array.Add(8);
  EXPECT_EQ(array.GetRandom(), 8);
  EXPECT_EQ(drawn, 1);
  Randomizer::SetDrawSource(previous);
}

// A capacity of 0 or below used to let Add write past the end of the backing array; it is now refused.
TEST(Dynarray, CapacityBelowOneRefusesAddWithAMessage) {
  for (int capacity : {0, -3}) {
    LogCapture log;
    Dynarray<int> array(capacity);
    EXPECT_FALSE(array.Add(1));
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"ARUT: DYNA: Attempt to Add() to a Dynarray whose capacity is " +
                                                    std::to_string(capacity) + ".  Returning false"});
  }
  Dynarray<int> fromNothing(Ints{});
  LogCapture log;
  EXPECT_FALSE(fromNothing.Add(1));
}

// ---- active arrays ---------------------------------------------------------------------------------------

TEST(ActiveArray, SwitchingMovesValuesBetweenTheLists) {
  // The arguments are the last and the first value, so (5, 1) holds 1 to 5.
  ActiveCount count(5, 1);
  EXPECT_EQ(count.TotalInactive(), 5);
  EXPECT_TRUE(count.AllInactive());
  EXPECT_TRUE(count.NoneActive());

  EXPECT_TRUE(count.Activate(3));
  EXPECT_EQ(Stored(count.GetActives()), Ints{3});
  EXPECT_EQ(Stored(count.GetInactives()), (Ints{1, 2, 4, 5}));
  EXPECT_FALSE(count.Activate(3));
  EXPECT_TRUE(count.Deactivate(3));
  EXPECT_EQ(Stored(count.GetInactives()), (Ints{1, 2, 4, 5, 3}));
  EXPECT_FALSE(count.Activate(9));
}

TEST(ActiveArray, TextForms) {
  ActiveCount count(5, 1);
  count.Activate(2);
  EXPECT_EQ(count.ToString(), "Active: 2, Inactive: 1, 3, 4, 5");
  // The second line lists the active flags in slot order, so value 2 shows as the second entry.
  EXPECT_EQ(count.ToString(true), "Active: 2, Inactive: 1, 3, 4, 5\n  False, True, False, False, False");
  count.Clear();
  EXPECT_EQ(count.ToString(), "Null");
  EXPECT_FALSE(count.Activate(2));
}

TEST(ActiveArray, EqualValuesSwitchTheFirstSlot) {
  ActiveArray<int> array(Ints{7, 7});
  EXPECT_TRUE(array.Activate(7));
  EXPECT_EQ(array.ToString(true), "Active: 7, Inactive: 7\n  True, False");
}

TEST(ActiveArray, EmptyCountIsNotValid) {
  ActiveCount count(2, 5);
  EXPECT_TRUE(count.IsNotValid());
  EXPECT_EQ(count.Length(), 0);
  // IsEmpty stays false even though the length is 0, so a range whose last value lies below its
  // first is recognised through IsNotValid.
  EXPECT_FALSE(count.IsEmpty());
  EXPECT_FALSE(count.Activate(2));
  EXPECT_EQ(count.GetActives(), nullptr);
  EXPECT_EQ(count.ToString(), "");
  int value = 4;
  EXPECT_FALSE(count.CanGetRandomInactive(value));
  EXPECT_EQ(value, 0);
}

TEST(ActiveArray, ResetEmptiesTheListsAndKeepsTheValues) {
  ActiveCount count(3, 1);
  count.Activate(1);
  // Reset does not refill the inactive list: both totals are 0 although three values are held, and
  // a value in neither list can still be activated.
  count.Reset();
  EXPECT_EQ(count.TotalActive(), 0);
  EXPECT_EQ(count.TotalInactive(), 0);
  EXPECT_TRUE(count.Contains(1));
  EXPECT_TRUE(count.Activate(1));
  EXPECT_EQ(count.TotalActive(), 1);
}

TEST(ActiveArrayAdv, PausingTakesValuesOutOfTheirStateList) {
  ActiveAdvCount count(3, 1);
  EXPECT_TRUE(count.Pause(2));
  EXPECT_EQ(count.TotalPaused(), 1);
  EXPECT_EQ(count.TotalInactive(), 2);
  EXPECT_FALSE(count.Pause(2));
  EXPECT_EQ(count.ToString(), "Inactive: 1, 3, Paused: 2");
  EXPECT_TRUE(count.Unpause(2));
  EXPECT_EQ(Stored(count.GetInactives()), (Ints{1, 3, 2}));
  EXPECT_TRUE(count.NonePaused());
}
