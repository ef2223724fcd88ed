// Scalar basics, wrapping and reflection, range tests with side flags, clamps, percent mapping,
// distances and curves, and value text of the numeric library.

#include "util/math/math_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "support/log_capture.h"
#include "util/math/int_pair.h"
#include "util/math/range.h"

namespace {

// The checks here are mostly tables of inputs with expected results, concentrated on borders,
// reversed bounds, empty lengths and values that are not numbers. Overloads of one name can follow
// different rules, for example in whether they sort their bounds, so each form has its own cases.
// Output flags are often preset to the wrong value so that a call which fails to write them is
// noticed. Tests that change the engine time or the minimum frame rate put it back, because both
// are shared.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ScalarBasics, TiesAndNanGoToTheSecondArgument) {
  // Comparisons with NaN are false, so the choice falls through to the second argument, whichever
  // that is.
  EXPECT_EQ(MathUtils::Min(kNaN, 1.0f), 1.0f);
  EXPECT_TRUE(std::isnan(MathUtils::Min(1.0f, kNaN)));
  EXPECT_EQ(MathUtils::Max(kNaN, 1.0f), 1.0f);
  EXPECT_TRUE(std::isnan(MathUtils::Max(1.0f, kNaN)));
  // Smallest and Largest compare magnitudes but return the signed value: |−3| > |2| gives −3. A
  // tie such as −2 and 2 returns the second.
  EXPECT_EQ(MathUtils::Smallest(-2.0f, 2.0f), 2.0f);
  EXPECT_EQ(MathUtils::Largest(-3.0f, 2.0f), -3.0f);
  EXPECT_EQ(MathUtils::SmallestInt(-2, 2), 2);
  EXPECT_EQ(MathUtils::SmallestInt(-1, 3), -1);
  // Integer division cuts toward zero: −3 / 2 is −1, not −2.
  EXPECT_EQ(MathUtils::AverageInt(-3, 0), -1);
  EXPECT_EQ(MathUtils::AverageInt(3, 0), 1);
  // The lowest int has no positive counterpart in 32 bits, so it comes back unchanged and still
  // negative.
  EXPECT_EQ(MathUtils::AbsInt(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST(ScalarBasics, ParityAndFractions) {
  // Odd means only "not evenly divisible by 2", so a fractional value such as 2.5 counts as odd.
  EXPECT_TRUE(MathUtils::IsOdd(2.5f));
  EXPECT_TRUE(MathUtils::IsEven(4.0f));
  EXPECT_TRUE(MathUtils::IsEven(-4.0f));
  EXPECT_TRUE(MathUtils::IsOdd(-3));
  EXPECT_TRUE(MathUtils::IsFractional(2.5f));
  EXPECT_FALSE(MathUtils::IsFractional(-3.0f));
  EXPECT_TRUE(MathUtils::IsFractionOf1(-0.5f));
  EXPECT_TRUE(MathUtils::ApproximatelyEqual(1.0f, 1.0000005f));
  EXPECT_FALSE(MathUtils::ApproximatelyEqual(1.0f, 1.00001f));
}

TEST(ScalarBasics, PowersAndModulus) {
  EXPECT_FLOAT_EQ(MathUtils::PowerInt(2, -2), 0.25f);
  EXPECT_FLOAT_EQ(MathUtils::PowerInt(5, 0), 1.0f);
  EXPECT_FLOAT_EQ(MathUtils::PowerInt(3, 3), 27.0f);
  // A negative exponent takes the reciprocal, and 1 / 0 in floats is infinity, not an error.
  EXPECT_EQ(MathUtils::Power(0.0f, -1), std::numeric_limits<float>::infinity());
  // Wrapping 32-bit products, not widened ones.
  EXPECT_FLOAT_EQ(MathUtils::PowerInt(65536, 2), 0.0f);
  EXPECT_FLOAT_EQ(MathUtils::SquaredInt(65536), 0.0f);
  bool wasNegative = false;
  // The remainder keeps the sign of the dividend: −7.5 + 3 × 2 = −1.5. The Abs form drops the
  // sign, but its flag still reports the negative input.
  EXPECT_FLOAT_EQ(MathUtils::CalculateModulus(-7.5f, 2.0f, &wasNegative), -1.5f);
  EXPECT_TRUE(wasNegative);
  EXPECT_FLOAT_EQ(MathUtils::CalculateModulusAbs(-7.5f, 2.0f, &wasNegative), 1.5f);
  EXPECT_TRUE(wasNegative);
  float value = 5.25f;
  MathUtils::Modulus1(&value);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(std::isnan(MathUtils::Modulus(1.0f, 0.0f)));
}

TEST(FrameTimeCap, SmoothedFrameTimeNeverExceedsTheFloor) {
  EXPECT_FLOAT_EQ(MathUtils::frameRateMin(), 30.0f);
  // The longest frame allowed is 1 / 30 s, so 0.1 is cut to 0.0333 while 0.01 passes unchanged.
  EXPECT_FLOAT_EQ(MathUtils::CappedDeltaTime(0.1f), 1.0f / 30.0f);
  EXPECT_FLOAT_EQ(MathUtils::CappedDeltaTime(0.01f), 0.01f);
  engine::Time::Reset();
  engine::Time::BeginFrame(0.25f);
  EXPECT_FLOAT_EQ(MathUtils::SmoothedDeltaTime(), 1.0f / 30.0f);
  MathUtils::frameRateMin(60.0f);
  EXPECT_FLOAT_EQ(MathUtils::SmoothedDeltaTime(), 1.0f / 60.0f);
  // The minimum rate is shared; leaving it at 60 would change the cap for whatever runs next.
  MathUtils::frameRateMin(30.0f);
  engine::Time::Reset();
}

TEST(Wrapping, IntIndexes) {
  struct Case {
    int value, length, expected;
  };
  // Negative values wrap from the end: −6 % 5 is −1, and adding 5 gives 4. A length of 0 has
  // nothing to wrap into, so the value is returned as it is.
  const Case cases[] = {{5, 5, 0}, {12, 5, 2}, {-1, 5, 4}, {-5, 5, 0}, {-6, 5, 4}, {3, 5, 3}, {7, 0, 7}};
  for (const auto& c : cases) EXPECT_EQ(MathUtils::Indexed(c.value, c.length), c.expected) << c.value << " in " << c.length;
  // With two bounds both ends belong to the range, so 3..5 has length 3: (9 − 3) % 3 = 0 lands on
  // 3. Reversed bounds are put in order first.
  EXPECT_EQ(MathUtils::Indexed(9, 3, 5), 3);
  EXPECT_EQ(MathUtils::Indexed(2, 5, 3), 5);
  EXPECT_EQ(MathUtils::Indexed(7, 4, 4), 4);
  EXPECT_EQ(MathUtils::Indexed(-1, std::u16string_view(u"abc")), 2);
  EXPECT_EQ(MathUtils::Indexed(6, MathUtils::RangeInt(2, 4)), 3);
}

TEST(Wrapping, ToWithinRefusesAnEmptyLength) {
  EXPECT_EQ(MathUtils::ToWithin(-7, 3), 2);
  EXPECT_EQ(MathUtils::ToWithin(2000000000, 3), 2000000000 % 3);
  testing_support::LogCapture log;
  // Unlike Indexed, which returns the value quietly, a zero length here logs an error and gives 0.
  EXPECT_EQ(MathUtils::ToWithin(4, 0), 0);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"MTUT: ERROR: EXV: recieved unexpected value for 'arrayLength' of '0'"});
}

TEST(Wrapping, FloatsKeepTheUpperEnd) {
  struct Case {
    float value, min, max, expected;
  };
  // The length is max − min, without the extra one of the int form. A value that would wrap
  // exactly onto an end stays at the upper one, so 1 in 0..1 remains 1 and −1 also gives 1.
  // Reversed bounds are sorted: 4.5 in 4..2 becomes 2.5.
  const Case cases[] = {{2.5f, 0, 1, 0.5f}, {-1, 0, 1, 1}, {1, 0, 1, 1}, {3.5f, 2, 4, 3.5f}, {4.5f, 2, 4, 2.5f}, {7, 3, 3, 3},
                        {-0.5f, 0, 2, 1.5f}, {4.5f, 4, 2, 2.5f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(MathUtils::IndexedFloat(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
  }
  EXPECT_FLOAT_EQ(MathUtils::IndexedFloat(2.5f, 1.0f), 0.5f);
}

TEST(Reflection, IntsAndFloats) {
  struct Case {
    int value, min, max, expected;
  };
  // Values bounce off the ends without repeating them: 11 is 2 past 9 and comes back to 7. A full
  // trip in 0..9 takes 18 steps, so 25 behaves like 7. Equal bounds leave a single possible
  // result.
  const Case cases[] = {{11, 0, 9, 7}, {-2, 0, 9, 2}, {4, 6, 6, 6}, {5, 0, 9, 5}, {25, 0, 9, 7}, {-2, 9, 0, 2}};
  for (const auto& c : cases) EXPECT_EQ(MathUtils::Rebounded(c.value, c.min, c.max), c.expected) << c.value;
  // The lone argument is a length, so the range is 0..4 and 6 reflects to 4 − 2 = 2.
  EXPECT_EQ(MathUtils::Rebounded(6, 5), 2);
  EXPECT_FLOAT_EQ(MathUtils::ReboundedFloat(1.25f, 0.0f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(MathUtils::ReboundedFloat(-0.25f, 0.0f, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(MathUtils::ReboundedFloat(3.0f, 2.0f, 2.0f), 2.0f);
}

TEST(IndexHelpers, BoundsMembershipAndGrids) {
  const std::vector<int>* none = nullptr;
  EXPECT_FALSE(MathUtils::IndexIsWithin(0, none));
  // A null list makes both questions false, so one is not simply the negation of the other.
  EXPECT_FALSE(MathUtils::IndexIsNotWithin(0, none));
  EXPECT_EQ(MathUtils::Reversed(0, 5), 4);
  const std::vector<MathUtils::IntPair> pairs{{1, 10}, {2, 20}, {1, 30}};
  int j = 0;
  // The search matches the first component and hands back the second. The first match wins, giving
  // 10 and not 30; a miss sets the output to −1.
  EXPECT_TRUE(MathUtils::ArrayContains(pairs, 1, &j));
  EXPECT_EQ(j, 10);
  EXPECT_TRUE(MathUtils::ArrayContainsNot(pairs, 3, &j));
  EXPECT_EQ(j, -1);

  struct GridCase {
    int number, width, row, col;
  };
  // The width is taken off while the number is larger than it, and col counts from 1: 7 → 4 → 1
  // gives row 1, col 3. Since 6 stops at 3, an exact multiple ends with row 3, not 0. Numbers of 0
  // or below are never reduced.
  const GridCase grids[] = {{7, 3, 1, 3}, {6, 3, 3, 2}, {0, 3, 0, 1}, {-4, 3, -4, 1}, {3, 3, 3, 1}, {4, 1, 1, 4}};
  for (const auto& g : grids) {
    int row = 0, col = 0;
    MathUtils::ToGrid(g.number, g.width, &row, &col);
    EXPECT_EQ(row, g.row) << g.number;
    EXPECT_EQ(col, g.col) << g.number;
  }
  // For the same arguments the pair comes out counted from 0 and the vector from 1, so the two
  // results are not interchangeable.
  EXPECT_EQ(MathUtils::ToGridPair(7, 3, true), MathUtils::IntPair(0, 2));
  EXPECT_EQ(MathUtils::ToGridVector(7, 3, true), engine::Vector2(1, 3));
}

TEST(IndexHelpers, GridWithoutWidthIsLoggedInsteadOfLooping) {
  testing_support::LogCapture log;
  int row = 9, col = 9;
  // Taking away a width of 0 would never shrink the number, so this input has to be refused before
  // the reduction starts. Both outputs are still overwritten with 0.
  MathUtils::ToGrid(5, 0, &row, &col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
  EXPECT_EQ(log.Count("MTUT: ERROR: EXV: recieved unexpected value for 'rowWidth' of '0'"), 1u);
}

TEST(IndexHelpers, ParameterIndexTable) {
  using Table = std::vector<std::vector<int>>;
  // The arguments are item count, rows and columns. Every column needs at least one item, and
  // giving a column its own item per row costs rows − 1 spare ones. With 6 items there are 4
  // spare, enough for both columns.
  EXPECT_EQ(MathUtils::ToParamsIndices(6, 3, 2), (Table{{0, 3}, {1, 4}, {2, 5}}));
  EXPECT_EQ(MathUtils::ToParamsIndices(2, 3, 2), (Table{{0, 1}, {0, 1}, {0, 1}}));
  // Here 4 − 2 = 2 spare items pay for one column of 0, 1, 2, and the rows share item 3 in the
  // other. With only 2 items nothing is spare, so all rows share both.
  EXPECT_EQ(MathUtils::ToParamsIndices(4, 3, 2), (Table{{0, 3}, {1, 3}, {2, 3}}));
  EXPECT_EQ(MathUtils::ToParamsIndices(5, 2, 4), (Table{{0, 2, 3, 4}, {1, 2, 3, 4}}));
  EXPECT_TRUE(MathUtils::ToParamsIndices(4, 0, 4).empty());
}

TEST(RangeTests, PlainFormsKeepTheOrder) {
  EXPECT_TRUE(MathUtils::IsWithin(5, 5, 9));
  EXPECT_FALSE(MathUtils::IsBetween(5, 5, 9));
  EXPECT_TRUE(MathUtils::IsNotBetween(5, 5, 9));
  // The plain form does not sort its bounds, so a reversed range contains nothing.
  EXPECT_FALSE(MathUtils::IsWithin(5, 9, 5));
  EXPECT_FALSE(MathUtils::IsBetween01(1));
  EXPECT_FALSE(MathUtils::IsBetween01(0));
  EXPECT_TRUE(MathUtils::IsBetween11(0));
  EXPECT_TRUE(MathUtils::IsWithin(0.5f, 1.0f));
  EXPECT_FALSE(MathUtils::IsWithin(kNaN, 0.0f, 1.0f));
  // NaN fails each comparison, so it is never within, and the negated form is true.
  EXPECT_TRUE(MathUtils::IsNotWithin(kNaN, 0.0f, 1.0f));
}

TEST(RangeTests, SideFlags) {
  struct Case {
    int value, min, max;
    bool within, withinBelow, between, betweenBelow;
  };
  // The overloads with a flag do sort their bounds, so 5 in 9..5 is within. A value on the lower
  // end is not between and counts as below, whereas one above the range clears the flag.
  const Case cases[] = {
      {5, 9, 5, true, false, false, true}, {4, 5, 9, false, true, false, true}, {5, 5, 9, true, false, false, true},
      {10, 5, 9, false, false, false, false}, {7, 9, 5, true, false, true, false}, {-1, 0, 1, false, true, false, true},
  };
  for (const auto& c : cases) {
    bool below = !c.withinBelow;
    EXPECT_EQ(MathUtils::IsWithin(c.value, c.min, c.max, &below), c.within) << c.value;
    EXPECT_EQ(below, c.withinBelow) << c.value;
    EXPECT_EQ(MathUtils::IsNotWithin(c.value, c.min, c.max, &below), !c.within) << c.value;
    EXPECT_EQ(below, c.withinBelow) << c.value;
    below = !c.betweenBelow;
    EXPECT_EQ(MathUtils::IsBetween(c.value, c.min, c.max, &below), c.between) << c.value;
    EXPECT_EQ(below, c.betweenBelow) << c.value;
    bool floatBelow = !c.withinBelow;
    EXPECT_EQ(MathUtils::IsWithin(static_cast<float>(c.value), static_cast<float>(c.min), static_cast<float>(c.max), &floatBelow),
              c.within);
    EXPECT_EQ(floatBelow, c.withinBelow);
  }
  bool below = false;
  EXPECT_FALSE(MathUtils::IsWithin(5, MathUtils::IntPair(6, 8), &below));
  EXPECT_TRUE(below);
  // The value sits on the lower bound, which the exclusive test treats as outside and on the low
  // side.
  EXPECT_TRUE(MathUtils::IsNotBetween(3, MathUtils::RangeInt(3, 8), &below));
  EXPECT_TRUE(below);
}

TEST(RangeTests, OutsideBy) {
  int outside = -1;
  EXPECT_FALSE(MathUtils::IsWithin(12, 0, 10, &outside));
  EXPECT_EQ(outside, 2);
  // The border is not between, yet its distance outside is 0, so a distance of 0 alone does not
  // prove that the value is inside.
  EXPECT_FALSE(MathUtils::IsBetween(10, 0, 10, &outside));
  EXPECT_EQ(outside, 0);
  EXPECT_FALSE(MathUtils::IsNotBetween(5, 0, 10, &outside));
  EXPECT_EQ(outside, 0);
  float fOutside = 0;
  EXPECT_TRUE(MathUtils::IsNotWithin(-3.0f, 0.0f, 10.0f, &fOutside));
  EXPECT_FLOAT_EQ(fOutside, 3.0f);
  bool below = false;
  EXPECT_FALSE(MathUtils::IsWithin(-2, 10, 0, &below, &outside));
  EXPECT_TRUE(below);
  EXPECT_EQ(outside, 12);  // the bounds as passed: minimum 10 − value −2
}

TEST(RangeTests, OptionalBoundsSwapInclusion) {
  const std::optional<float> none;
  // With optional bounds the ends count for IsBetween and not for IsWithin, the reverse of the
  // plain overloads. A missing bound sets no limit on its side.
  EXPECT_FALSE(MathUtils::IsWithin(5.0f, 5.0f, none));
  EXPECT_TRUE(MathUtils::IsBetween(5.0f, 5.0f, none));
  EXPECT_TRUE(MathUtils::IsWithin(-1000.0f, none, 3.0f));
  EXPECT_FALSE(MathUtils::IsWithin(3.0f, none, 3.0f));
  bool below = false;
  float outside = 0;
  // Optional bounds are not sorted: 1 is compared with the minimum 2 as passed, so it is below by
  // 1, although it lies between the two numbers.
  EXPECT_FALSE(MathUtils::IsWithin(1.0f, std::optional<float>(2.0f), std::optional<float>(0.5f), &below, &outside));
  EXPECT_TRUE(below);
  EXPECT_FLOAT_EQ(outside, 1.0f);
  EXPECT_TRUE(MathUtils::IsNotBetween(7.0f, none, 4.0f, &below, &outside));
  EXPECT_FALSE(below);
  EXPECT_FLOAT_EQ(outside, 3.0f);
}

TEST(RangeTests, BordersAndClamps) {
  EXPECT_TRUE(MathUtils::DoesBorder(3, 3, 8));
  EXPECT_TRUE(MathUtils::DoesBorder(8, 3, 8));
  EXPECT_TRUE(MathUtils::DoesBorder01(1));
  EXPECT_FALSE(MathUtils::DoesBorder11(0));
  EXPECT_TRUE(MathUtils::DoesBorder(2.0000001f, std::optional<float>(), std::optional<float>(2.0f)));
  // Clamp does not sort either. The upper limit is tested first, so 5 with bounds 10 and 0 becomes
  // 0, and further down only the above flag is set.
  EXPECT_EQ(MathUtils::Clamp(5, 10, 0), 0);
  EXPECT_EQ(MathUtils::Clamp01(-3), 0);
  EXPECT_EQ(MathUtils::Clamp01(7), 1);
  EXPECT_EQ(MathUtils::Clamp11(-7), -1);
  bool below = true, above = true;
  EXPECT_FLOAT_EQ(MathUtils::Clamp(0.5f, 0.0f, 1.0f, &below, &above), 0.5f);
  EXPECT_FALSE(below);
  EXPECT_FALSE(above);
  EXPECT_FLOAT_EQ(MathUtils::Clamp(5.0f, 10.0f, 0.0f, &below, &above), 0.0f);
  EXPECT_TRUE(above);
  EXPECT_FALSE(below);
  // NaN is neither below nor above a limit, so it passes through a clamp unchanged.
  EXPECT_TRUE(std::isnan(MathUtils::Clamp01(kNaN)));
  EXPECT_EQ(MathUtils::Clamp01(engine::Vector3(-1, 0.5f, 2)), engine::Vector3(0, 0.5f, 1));
}

TEST(RangeTests, SignedDistanceClassification) {
  const MathUtils::Range pos(0, 5), neg(0, 3);
  float percent = -1;
  // A negative value is measured by its size against the second range: 2 of 0..3 gives Special
  // True at 2/3. Positive values use the first range, and one beyond it is False at 0.
  EXPECT_EQ(MathUtils::WithinRanges(-2, pos, neg, &percent).ToString(), "Special True");
  EXPECT_FLOAT_EQ(percent, 2.0f / 3.0f);
  EXPECT_EQ(MathUtils::WithinRanges(4, pos, neg, &percent).ToString(), "True");
  EXPECT_FLOAT_EQ(percent, 0.8f);
  EXPECT_EQ(MathUtils::WithinRanges(6, pos, neg, &percent).ToString(), "False");
  EXPECT_FLOAT_EQ(percent, 0.0f);
  const MathUtils::Range gapPos(1, 5), gapNeg(1, 3);
  // Both ranges start at 1, so 0.5 falls in the gap around zero, which is reported as Special
  // False with a percent of 1.
  EXPECT_EQ(MathUtils::WithinRanges(0.5f, gapPos, gapNeg, &percent).ToString(), "Special False");
  EXPECT_FLOAT_EQ(percent, 1.0f);
}

TEST(PercentMapping, FloatAndIntForms) {
  EXPECT_FLOAT_EQ(MathUtils::ToPercent(15, 10, 20), 0.5f);
  // 25 lies at 1.5 of the way, and the inverse 1 − 1.5 = −0.5 is kept, because this form does not
  // clamp.
  EXPECT_FLOAT_EQ(MathUtils::ToPercent(25, 10, 20, true), -0.5f);
  struct Case {
    float value, min, max;
    bool inverse;
    float expected;
    bool below, above;
  };
  // A reversed range is a direction here, not a mistake: (8 − 10) / (0 − 10) = 0.2, and 12 counts
  // as below because it lies before the start. The flags describe the position before inversion,
  // so 25 in 10..20 stays "above" even when inverted to 0.
  const Case cases[] = {
      {25, 10, 20, false, 1, false, true}, {25, 10, 20, true, 0, false, true}, {8, 10, 0, false, 0.2f, false, false},
      {12, 10, 0, false, 0, true, false},  {-5, 10, 0, false, 1, false, true}, {5, 10, 20, true, 1, true, false},
  };
  for (const auto& c : cases) {
    bool below = !c.below, above = !c.above;
    EXPECT_FLOAT_EQ(MathUtils::ToPercent01(c.value, c.min, c.max, c.inverse, &below, &above), c.expected) << c.value;
    EXPECT_EQ(below, c.below) << c.value;
    EXPECT_EQ(above, c.above) << c.value;
  }
  bool below = false, above = true;
  // The int form sets its flags after the inversion, so the same input that reads as above in the
  // float form reads as below here.
  EXPECT_FLOAT_EQ(MathUtils::ToPercentInt01(25, 10, 20, true, &below, &above), 0.0f);
  EXPECT_TRUE(below);
  EXPECT_FALSE(above);
  EXPECT_FLOAT_EQ(MathUtils::FromPercent01(1.5f, 0, 10, true), 0.0f);
  EXPECT_FLOAT_EQ(MathUtils::ThroughPercent(5, 0, 10, 100, 200), 150.0f);
  EXPECT_FLOAT_EQ(MathUtils::ThroughPercent01(20, 0, 10, 100, 200), 200.0f);
}

TEST(PercentMapping, IndexFormsAndInterpolation) {
  EXPECT_EQ(MathUtils::FromPercentIndex(0.5f, 4), 1);
  EXPECT_EQ(MathUtils::FromPercentIndexCeiled(0.5f, 4), 2);
  // The ceiled form gives 1 even at 0 percent, so it does not reach index 0 in this case.
  EXPECT_EQ(MathUtils::FromPercentIndexCeiled(0.0f, 4), 1);
  // 5 and 9 are lengths, so positions scale by their last indexes: 2 / 4 × 8 = 4. The last index
  // of one list maps to the last of the other.
  EXPECT_EQ(MathUtils::ThroughPercentIndex(2, 5, 9), 4);
  EXPECT_EQ(MathUtils::ThroughPercentIndex(4, 5, 9), 8);
  EXPECT_FLOAT_EQ(MathUtils::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  // The int form drops the fraction, so 3.5 gives 3.
  EXPECT_EQ(MathUtils::Lerp(3, 4, 0.5f), 3);
  const std::vector<float> values{0, 10, 20};
  EXPECT_FLOAT_EQ(MathUtils::Lerp(values, 1, 2, 0.5f), 15.0f);
  // The overshoot of 2 is divided by the range length 10; passing false returns the raw 2.
  EXPECT_FLOAT_EQ(MathUtils::ToDeviation(12, 0, 10), 0.2f);
  EXPECT_FLOAT_EQ(MathUtils::ToDeviation(12, 0, 10, false), 2.0f);
  float a = 1, b = 2;
  MathUtils::Switch(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_FLOAT_EQ(MathUtils::InverseClamped(1.5f), 0.0f);
}

TEST(PercentMapping, ArrayInterpolationOutsideTheArrayIsLogged) {
  testing_support::LogCapture log;
  const std::vector<float> values{0, 10};
  // Index 2 is one past the end of a two-element list, so nothing is read from there: the call
  // logs one error and gives 0.
  EXPECT_FLOAT_EQ(MathUtils::Lerp(values, 0, 2, 0.5f), 0.0f);
  EXPECT_EQ(log.Count("MTUT: ERROR"), 1u);
}

TEST(Geometry, DistancesAnglesAndCurves) {
  EXPECT_FLOAT_EQ(MathUtils::Distance(3, 5), 2);
  // With false the sign is kept as first minus second, 3 − 5.
  EXPECT_FLOAT_EQ(MathUtils::Distance(3, 5, false), -2);
  EXPECT_EQ(MathUtils::DistanceAsInt(0.2f, 2.9f), 2);
  // Coordinates are passed in pairs per axis, x1, x2, y1, y2. That gives sides 3 and 4; read as
  // two points (0, 3) and (0, 4) the result would be 1.
  EXPECT_FLOAT_EQ(MathUtils::Distance(0, 3, 0, 4), 5);
  EXPECT_FLOAT_EQ(MathUtils::Distance(1, 4, 1, 5, 1, 1), 5);
  // The diagonal 1.414 is cut down to 1.
  EXPECT_FLOAT_EQ(MathUtils::DistanceInt(0, 1, 0, 1), 1);
  EXPECT_NEAR(MathUtils::ToDegrees(MathUtils::ToRadians(90)), 90, 1e-4f);
  EXPECT_NEAR(MathUtils::SinFromDegrees(30), 0.5f, 1e-6f);
  // The angle comes from the ratio −1 / −1 = 1, so the quadrant is lost; a quadrant-aware
  // arctangent would give −135.
  EXPECT_NEAR(MathUtils::ArcTanInDegrees(-1, -1), 45, 1e-4f);
  EXPECT_EQ(MathUtils::FromCurvedX(0, 2), engine::Vector2(0, 0));
  const auto quarter = MathUtils::FromCurvedX(MathUtils::PI / 2, 2);
  EXPECT_NEAR(quarter.x, -2, 1e-5f);
  EXPECT_NEAR(quarter.y, 2, 1e-5f);
  EXPECT_NEAR(MathUtils::ToZollyDistance(90), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(MathUtils::ToZollyDistance(40, 40, 2, 3), 0);
}

TEST(Geometry, JumpParabola) {
  struct Case {
    float startX, maxY, x, y;
  };
  // The curve peaks at maxY over x = 0 and reaches 0 at ±startX: 3 × (1 − (1/2)²) = 2.25.
  const Case cases[] = {{2, 3, 1, 2.25f}, {2, 3, 2, 0}, {2, 3, 0, 3}, {2, 3, -2, 0}, {4, 1, 2, 0.75f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MathUtils::MathParabola(c.startX, c.maxY, c.x), c.y) << c.x;
}

TEST(ValueText, PricesRangesAndOptionalValues) {
  struct Case {
    float price;
    bool cents, spaced;
    const char* text;
  };
  // Cents are cut, not rounded, so 0.999 prints as 99c and does not turn into a dollar. 0.57 has
  // no exact binary form, and its row guards against losing a cent to 56c. The cents form applies
  // only below one dollar, and zero is always FREE.
  const Case prices[] = {{2.5f, false, false, "$2.50"}, {-2.5f, false, true, "- $ 2.50"}, {0.999f, true, false, "99c"},
                         {0, false, false, "FREE"},     {-0.25f, true, true, "- 25 c"},   {1, true, false, "$1.00"},
                         {0.57f, true, false, "57c"}};
  for (const auto& p : prices) EXPECT_EQ(MathUtils::ToPriceString(p.price, p.cents, p.spaced), p.text) << p.price;
  EXPECT_EQ(MathUtils::ToRangeString(1, 2, 1), "range: 1 to 2, length: 1");
  // A negative length means that none is printed.
  EXPECT_EQ(MathUtils::ToRangeString(1, 2, -1), "range: 1 to 2");
  EXPECT_EQ(MathUtils::ToRangeString(2.5f), "range: 0 to 2.5");
  EXPECT_EQ(MathUtils::StringFromNullable(std::nullopt), "NULL");
  EXPECT_EQ(MathUtils::StringFromNullable(1.5f), "1.50");
  // A small negative that rounds to zero must not print as "-0.00".
  EXPECT_EQ(MathUtils::StringFromNullable(-0.001f), "0.00");
  EXPECT_EQ(MathUtils::StringFromNullableInt(std::nullopt, "none"), "none");
  EXPECT_EQ(MathUtils::FromNullableInt(std::nullopt, 4), 4);
}

TEST(ValueText, DurationWords) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Seconds keep two decimals and the larger units one. The century row is 100 years of 365 days:
  // 100 × 365 × 86400 = 3.1536e9.
  const Case cases[] = {{30, "30.00 seconds"},     {90, "1.5 minutes"},     {7200, "2.0 hours"},
                        {86400 * 3, "3.0 days"},   {86400 * 14, "2.0 weeks"}, {3.1536e9f, "1.0 centuries"},
                        {1e30f, "eternities"}};
  for (const auto& c : cases) {
    std::string text;
    EXPECT_TRUE(MathUtils::CanParseToTime(c.seconds, &text));
    // The view compares characters; == on the raw pointers would compare addresses. For this row
    // only the unit is checked, not the number before it.
    if (std::string_view(c.text) == "eternities") {
      EXPECT_NE(text.find(" eternities"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text, c.text) << c.seconds;
    }
  }
}

TEST(ElapsedTime, ComponentsSinceAMoment) {
  const auto now = engine::Clock::Current().UtcNow();
  // The result is the minutes part of the elapsed time, not the total: 125 minutes are 2 hours and
  // 5 minutes. Seconds work alike, 90 giving 30.
  EXPECT_EQ(MathUtils::MinutesSince(now - std::chrono::minutes(125)), 5);
  EXPECT_EQ(MathUtils::SecondsSince(now - std::chrono::seconds(90)), 30);
  int since = 0;
  EXPECT_FALSE(MathUtils::TryGetTimeSince(std::optional<MathUtils::DateTime>(), true, &since));
  // −1 marks "no time available", for an empty moment as well as for text that cannot be parsed.
  EXPECT_EQ(since, -1);
  EXPECT_EQ(MathUtils::MinutesSince(std::string_view("2026-13-01T00:00:00")), -1);
  // The date and time must be joined by "T"; a space makes the text invalid.
  EXPECT_EQ(MathUtils::MinutesSince(std::string_view("2026-01-01 00:00:00")), -1);
  EXPECT_EQ(MathUtils::SecondsSince(std::string_view("")), -1);
  MathUtils::DateTime parsed;
  ASSERT_TRUE(MathUtils::ParseSortableDateTime("2024-02-29T23:59:58", &parsed));
  // Days are checked against the real calendar: 2024 is a leap year and 2023 is not.
  EXPECT_FALSE(MathUtils::ParseSortableDateTime("2023-02-29T00:00:00", &parsed));
}

}  // namespace
