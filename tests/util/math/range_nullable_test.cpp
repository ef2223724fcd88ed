// Ranges with optional bounds and pairs of ranges.

#include "util/math/range_nullable.h"

#include <gtest/gtest.h>

namespace {

using RangeNullable = MathUtils::RangeNullable;
// Builds ranges with both, one or neither bound present, then pairs of ranges for two axes. An
// absent bound sets no limit on its side, while answers that need both ends come back absent or as
// -1. Compress, Expand, Shift and the pair's setters change the object in place, so later checks
// in a test build on the earlier calls.
const std::optional<float> none;

TEST(RangeNullable, PresenceFlagsAndText) {
  // Bounds given in reverse are put in order on construction, so 5 and 2 become 2 to 5.
  RangeNullable ordered(std::optional<float>(5), std::optional<float>(2));
  EXPECT_EQ(ordered.Min(), 2.0f);
  EXPECT_EQ(ordered.Max(), 5.0f);
  RangeNullable upper(none, std::optional<float>(3));
  EXPECT_TRUE(upper.HasAValue());
  EXPECT_FALSE(upper.HasValues());
  EXPECT_FALSE(upper.Length().has_value());
  EXPECT_FLOAT_EQ(upper.Average(), -1);
  EXPECT_FLOAT_EQ(upper.Random(), -1);
  EXPECT_EQ(upper.ToString(), "Null to 3");
  RangeNullable empty(none, none);
  EXPECT_EQ(empty.ToString(), "Null");
  EXPECT_TRUE(empty.HasNoValues());
  RangeNullable ints(std::optional<int>(1), std::optional<int>());
  EXPECT_EQ(ints.ToString(), "1 to Null");
}

TEST(RangeNullable, AbsentBoundsNeverFail) {
  RangeNullable upper(none, std::optional<float>(3));
  EXPECT_TRUE(upper.Contains(-1000));
  // Contains leaves out the bound itself, while HasBetween includes it.
  EXPECT_FALSE(upper.Contains(3));
  EXPECT_TRUE(upper.HasBetween(3));
  float overshoot = 0;
  EXPECT_TRUE(upper.HasNotWithin(5, &overshoot));
  EXPECT_FLOAT_EQ(overshoot, 2);
  EXPECT_TRUE(upper.DoesBorder(3));
  EXPECT_FLOAT_EQ(upper.Clamped(7), 3);
  EXPECT_FLOAT_EQ(upper.Clamped(-7), -7);
}

TEST(RangeNullable, CompressExpandAndShift) {
  RangeNullable range(std::optional<float>(0), std::optional<float>(10));
  range.Compress(2);
  EXPECT_EQ(range.ToString(true), "2 to 8, length: 6");
  range.Expand(1);
  EXPECT_EQ(range.ToString(), "1 to 9");
  // Taking 6 off each end of 1 to 9 makes the bounds cross, and they stay as 7 to 3; only
  // construction puts them in order.
  range.Compress(6);
  EXPECT_EQ(range.ToString(), "7 to 3");
  RangeNullable shifted(none, std::optional<float>(10));
  // The flag makes an absent bound count as 0, so the minimum becomes 0 + 4. Without it, as below,
  // the minimum stays absent.
  shifted.Shift(4, true);
  EXPECT_EQ(shifted.ToString(), "4 to 14");
  RangeNullable kept(none, std::optional<float>(10));
  kept.Shift(4);
  EXPECT_FALSE(kept.Min().has_value());
  EXPECT_EQ(kept.Max(), 14.0f);
}

TEST(RangePair, AxesAndText) {
  MathUtils::RangePair box(0, 10, 0, 5);
  EXPECT_FALSE(box.Contains(5, 6));
  // ContainsNot is not the opposite of Contains: it needs both axes outside. At (5, 6) only y is
  // outside, so both answer false.
  EXPECT_FALSE(box.ContainsNot(5, 6));
  EXPECT_TRUE(box.ContainsNot(11, 6));
  EXPECT_FLOAT_EQ(box.ToPercentY(2.5f), 0.5f);
  EXPECT_TRUE(box.DoesBorder(10, 3));
  // With the flag, touching the border on x alone is not enough.
  EXPECT_FALSE(box.DoesBorder(10, 3, true));
  box.SetMaxX(20);
  EXPECT_FLOAT_EQ(box.MaxY(), 5);
  box.SetMaxX(10);
  box.ShiftMax(1, 2);
  EXPECT_EQ(box.ToString(false), "RangePair: X 0 to 11, Y 0 to 7");
  EXPECT_EQ(box.ToString(true, true), "(RangePair: X 0 to 11, length: 11; Y 0 to 7, length: 7)");
  EXPECT_EQ(box.ToString(false, true), "RangePair: X 0 to 11, length: 11, Y 0 to 7, length: 7");
  // Two arguments are the maxima of x and y, with both minima at 0.
  EXPECT_EQ(MathUtils::RangePair(1, 2).ToString(), "(RangePair: X 0 to 1, Y 0 to 2)");
  EXPECT_EQ(box.Clamp(engine::Vector2(-1, 9)), engine::Vector2(0, 7));
}

}  // namespace
