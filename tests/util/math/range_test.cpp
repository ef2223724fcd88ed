// Float and integer ranges and the wrapping index.

#include "util/math/range.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

using Index = MathUtils::Index;
using Range = MathUtils::Range;
using RangeInt = MathUtils::RangeInt;

// Exercises float ranges, integer ranges and an index that steps around a range with wrapping.
// Range keeps its bounds as given: 5 to 2 still has length 3, yet the plain HasWithin rejects 3,
// while the form that reports a side orders the bounds first and accepts it. Setters and steps
// change the object, so most checks depend on the lines before them.
TEST(Range, ReversedBoundsBehaveAsTheHelpersDo) {
  Range r(5, 2);
  EXPECT_FLOAT_EQ(r.Length(), 3);
  EXPECT_FALSE(r.HasWithin(3));
  EXPECT_FLOAT_EQ(r.Clamped(3), 2);
  bool wasBelow = true;
  // The side-reporting forms order the bounds first.
  EXPECT_TRUE(r.HasWithin(3, &wasBelow));
  EXPECT_FALSE(wasBelow);
}

TEST(Range, PercentBordersAndText) {
  Range r(0, 10);
  // 15 lies one and a half lengths into 0 to 10. The plain form returns that 1.5, and the 01 form
  // limits it to 1.
  EXPECT_FLOAT_EQ(r.ToPercent(15), 1.5f);
  EXPECT_FLOAT_EQ(r.ToPercent01(15), 1.0f);
  EXPECT_FLOAT_EQ(r.FromPercent(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(r.FromPercent01(1.5f), 10.0f);
  EXPECT_TRUE(r.DoesBorder(10));
  EXPECT_FALSE(r.DoesBorder(5));
  float overshoot = 0;
  EXPECT_FALSE(r.Contains(12, &overshoot));
  EXPECT_FLOAT_EQ(overshoot, 2);
  r.Shift(5);
  EXPECT_EQ(r.ToString(), "Range: 5 to 15");
  EXPECT_EQ(r.ToString(true), "Range: 5 to 15, length: 10");
  r.Set(0.5f, 1.25f);
  EXPECT_EQ(r.ToString(true), "Range: 0.5 to 1.25, length: 0.75");
}

TEST(RangeInt, LengthCountsBothEndsInIndexMode) {
  // The plain length is the distance between the bounds, whichever comes first; index mode counts
  // slots, so 0 to 4 has 4 - 0 + 1 = 5.
  EXPECT_EQ(RangeInt(0, 4).Length(), 4);
  EXPECT_EQ(RangeInt(0, 4, true).Length(), 5);
  EXPECT_EQ(RangeInt(7, 3).Length(), 4);
  EXPECT_EQ(RangeInt(0, 4, true).ToString(), "Range: 0 to 4, length: 5");
}

TEST(RangeInt, SteppingWrapsInclusively) {
  RangeInt r(0, 4);
  struct Case {
    int v, appendedWithin, descendedWithin, appendedBetween, descendedBetween;
  };
  // Both ends belong to the cycle: 3 steps up to 4 before 4 wraps to 0, and 1 steps down to 0
  // before 0 wraps to 4.
  const Case cases[] = {{4, 0, 3, 0, 3}, {0, 1, 4, 1, 4}, {3, 4, 2, 4, 2}, {1, 2, 0, 2, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(r.GetAppendedWithin(c.v), c.appendedWithin) << c.v;
    EXPECT_EQ(r.GetDescendedWithin(c.v), c.descendedWithin) << c.v;
    EXPECT_EQ(r.GetAppendedBetween(c.v), c.appendedBetween) << c.v;
    EXPECT_EQ(r.GetDescendedBetween(c.v), c.descendedBetween) << c.v;
  }
}

TEST(RangeInt, PercentAndFloatCaches) {
  RangeInt r(2, 5);
  EXPECT_FLOAT_EQ(r.ToPercent(3), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(r.ToPercent(3.0f), 1.0f / 3.0f);
  // Half of the length 3 added to 2 gives 3.5; the result stays a float and is not rounded to a
  // slot.
  EXPECT_FLOAT_EQ(r.FromPercent(0.5f), 3.5f);
  EXPECT_FLOAT_EQ(r.MinAsFloat(), 2);
  // The new minimum 7 passes the maximum 5 and the bounds are not swapped. The float copies must
  // follow each change, so the shift by 1 gives 8 and 6.
  r.SetMin(7);
  EXPECT_FLOAT_EQ(r.MinAsFloat(), 7);
  r.ShiftMinMax(1);
  EXPECT_FLOAT_EQ(r.MinAsFloat(), 8);
  EXPECT_FLOAT_EQ(r.MaxAsFloat(), 6);
  int overshoot = 0;
  EXPECT_FALSE(r.HasWithin(10, &overshoot));
  EXPECT_TRUE(r.DoesBorder(8));
}

TEST(Index, StepsWithWrapAround) {
  Index index(4);
  EXPECT_TRUE(index.IsValid());
  EXPECT_EQ(index.Value(), 0);
  EXPECT_EQ(index.GetNext(), 1);
  EXPECT_EQ(index.GetNext(), 2);
  EXPECT_EQ(index.GetNext(), 3);
  EXPECT_EQ(index.GetNext(), 0);
  EXPECT_EQ(index.GetPrevious(), 3);
  // The step moves the index itself: 3 + 6 = 9, which is 1 after two laps of 4. The large steps
  // below start from the position left by the one before.
  EXPECT_EQ(index.GetAppended(6), 1);
  EXPECT_EQ(index.ToString(), "1");
  EXPECT_EQ(index.GetAppended(2147483647), 0);  // 2147483647 is 3 past a whole number of laps of 4
  // The same step backwards from 0 is three slots back, which lands on 1.
  EXPECT_EQ(index.GetDescended(2147483647), 1);
  // At the int limit the step wraps rather than overflowing, and still lands inside the range.
  EXPECT_TRUE(RangeInt(0, 4).HasWithin(RangeInt(0, 4).GetAppendedWithin(2147483647)));
}

TEST(Index, SetAndReset) {
  // A start value past the end wraps: 6 in a cycle of 4 becomes 2.
  Index index(4, 6);
  EXPECT_EQ(index.Value(), 2);
  // False means that the value had to be wrapped, not that it was ignored: 5 is stored as 1.
  EXPECT_FALSE(index.Set(5));
  EXPECT_EQ(index.Value(), 1);
  EXPECT_TRUE(index.Set(2));
  // Nine steps from 2 end on 3, so Reset has a real change to undo.
  for (int i = 0; i < 9; ++i) index.Append();
  index.Reset();
  EXPECT_EQ(index.Value(), 2);
  Index other(0, 3, 3);
  EXPECT_TRUE(index.Set(other));
  EXPECT_EQ(index.Value(), 3);
}

TEST(Index, AbsentValueIsLoggedAndChangesNothing) {
  testing_support::LogCapture log;
  Index index(4, 1);
  EXPECT_FALSE(index.Set(std::optional<int>()));
  EXPECT_EQ(index.Value(), 1);
  EXPECT_EQ(log.Count("MTUT: ERROR"), 1u);
}

TEST(Index, InvalidAndSingleSlotIndexes) {
  // An index made from a count of one is invalid: it refuses to step, GetNext answers -1 and the
  // value stays 0.
  Index single(1);
  EXPECT_FALSE(single.IsValid());
  EXPECT_FALSE(single.Append());
  EXPECT_EQ(single.GetNext(), -1);
  EXPECT_EQ(single.Value(), 0);

  // One slot given by its bounds is valid, unlike a count of one. The start value 0 is brought to
  // 2, and a step in either direction stays there.
  Index onlyTwo(2, 2, 0);
  EXPECT_TRUE(onlyTwo.IsValid());
  EXPECT_EQ(onlyTwo.Value(), 2);
  EXPECT_EQ(onlyTwo.GetNext(), 2);
  EXPECT_EQ(onlyTwo.GetPrevious(), 2);

  // The typed pointer selects the list constructor; a null list gives an invalid index.
  const std::vector<int>* none = nullptr;
  Index empty(none);
  EXPECT_FALSE(empty.IsValid());
  const std::vector<int> three{1, 2, 3};
  Index overThree(&three, 1);
  EXPECT_EQ(overThree.Max(), 2);
  EXPECT_EQ(overThree.Value(), 1);
}

}  // namespace
