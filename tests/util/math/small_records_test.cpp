// Frame rates, time units, running extremes, stepped values and sorting by value.

#include "util/math/small_records.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(FrameRate, DeltaTimeFollowsTheRate) {
  MathUtils::FrameRate rate(30);
  EXPECT_FLOAT_EQ(rate.deltaTime(), 1.0f / 30.0f);
  rate.value(60);
  EXPECT_FLOAT_EQ(rate.deltaTime(), 1.0f / 60.0f);
}

TEST(TimeUnit, FormatsAndEnglishPlurals) {
  // The fourth argument sets the decimals, 2 giving 1.50 and 1 giving 1.5, yet 0 still prints one,
  // so 2 becomes "2.0 minutes".
  EXPECT_EQ(MathUtils::TimeUnit(1, "second", 60, 2).ToString(1.5f), "1.50 seconds");
  EXPECT_EQ(MathUtils::TimeUnit(1, "second", 60, 1).ToString(1.5f), "1.5 seconds");
  EXPECT_EQ(MathUtils::TimeUnit(1, "s", 60, 1).ToString(1.5f), "1.5 s");
  EXPECT_EQ(MathUtils::TimeUnit(1, "minute", 60, 0).ToString(2), "2.0 minutes");
  struct Case {
    const char* name;
    const char* plural;
  };
  // A final y turns into ies and the other names gain an s, but the one-letter name stays as it
  // is, so "y" does not become "ies".
  const Case cases[] = {{"day", "days"},         {"century", "centuries"}, {"eternity", "eternities"},
                        {"millenium", "milleniums"}, {"week", "weeks"},     {"y", "y"}};
  for (const auto& c : cases) EXPECT_EQ(MathUtils::TimeUnit::Plural(c.name), c.plural);
  // The library's table, in order.
  const auto units = MathUtils::timeUnits();
  ASSERT_EQ(units.size(), 10u);
  EXPECT_EQ(units[0].name, "second");
  EXPECT_EQ(units[8].name, "millenium");
  EXPECT_EQ(units[9].name, "eternity");
  EXPECT_FLOAT_EQ(units[9].inNext, 2147483648.0f);
}

TEST(Running, ExtremesNeverReplacedByEqualValues) {
  MathUtils::RunningInt smallest(true);
  // The -1 means no value yet and takes no part in comparisons: further down the largest goes from
  // -1 to -4, which a plain comparison would refuse.
  EXPECT_EQ(smallest.result(), -1);
  EXPECT_TRUE(smallest.CheckAgainst(5));
  EXPECT_FALSE(smallest.CheckAgainst(7));
  EXPECT_FALSE(smallest.CheckAgainst(5));
  EXPECT_TRUE(smallest.CheckAgainst(3));
  EXPECT_EQ(smallest.result(), 3);
  MathUtils::RunningFloat largest(false);
  EXPECT_FLOAT_EQ(largest.result(), -1);
  largest.Add(-4);
  EXPECT_FLOAT_EQ(largest.result(), -4);
  largest.Add(2.5f);
  EXPECT_FLOAT_EQ(largest.result(), 2.5f);
}

TEST(SteppedFloat, WrappingAndBouncingWalks) {
  MathUtils::SteppedFloat wrapping(0.25f, 0, 1);
  // GetNext answers the current value before stepping, so the start comes first. Both bounds get
  // their turn: 1 is followed by 0, not by 0.25.
  const float wrapped[] = {0.25f, 0.5f, 0.75f, 1, 0, 0.25f};
  for (float v : wrapped) EXPECT_FLOAT_EQ(wrapping.GetNext(), v);
  MathUtils::SteppedFloat bouncing(0.25f, 0, 1, true);
  // At a bound the direction flips and the bound is answered once, so 1 goes to 0.75 and 0 goes to
  // 0.25.
  const float bounced[] = {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f};
  for (float v : bounced) EXPECT_FLOAT_EQ(bouncing.GetNext(), v);
  EXPECT_FLOAT_EQ(MathUtils::SteppedFloat(2.5f, 0, 1).step(), 0.5f);
}

TEST(IntFloatSort, AnswersArrivalOrderSortedByValue) {
  const float values[] = {0.5f, 0.2f, 0.9f, 0.2f};
  MathUtils::IntFloatSort sort{std::span<const float>(values)};
  // The answers are arrival indexes, not values. The two 0.2 entries arrived at 1 and 3, and a tie
  // must keep that order.
  EXPECT_EQ(sort.GetAsArray(), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(sort[4], -1);
  EXPECT_EQ(sort[-1], -1);
  EXPECT_EQ(sort[2], 0);
  EXPECT_EQ(sort.ToString(), "1, 0.2, 3, 0.2, 0, 0.5, 2, 0.9");
  sort.Clear();
  EXPECT_EQ(sort.ToString(), "Null");
  // Clear restarts the arrival count, so the next value gets index 0 again.
  sort.Add(3);
  EXPECT_EQ(sort.GetAsArray(), std::vector<int>{0});
}

TEST(IntFloatSort, AddBeyondTheRoomIsLoggedAndRefused) {
  testing_support::LogCapture log;
  MathUtils::IntFloatSort sort(1);
  sort.Add(1);
  // With room for one, 0.5 is dropped although it would sort first.
  sort.Add(0.5f);
  EXPECT_EQ(sort.LastIndex(), 0);
  EXPECT_EQ(sort.GetAsArray(), std::vector<int>{0});
  EXPECT_EQ(log.Count("MTUT: ERROR: OOR"), 1u);
}

}  // namespace
