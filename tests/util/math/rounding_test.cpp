// The game's rounding rule, halving, rounded division, multiples and fraction text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/log_capture.h"
#include "util/math/math_utils.h"

namespace {

// Pins a rounding rule that differs from std::floor and std::ceil, then the halving, division,
// multiples and fraction text around it. The value is cut toward zero and moved one further when
// the direction points away from zero, even if it was whole: 2.0 goes up to 3 and -2.0 goes down
// to -3. Zero counts as positive, so it goes up to 1 and down to 0. Code that relies on exact
// results for whole numbers has to use the forms that treat them separately, such as
// HalfIntRounded.
struct RoundCase {
  float value;
  int down;
  int up;
};

TEST(RoundingRule, WholeNumbersMoveInTheRoundingDirection) {
  const RoundCase cases[] = {
      {2.3f, 2, 3}, {2.0f, 2, 3}, {0.0f, 0, 1}, {-2.3f, -3, -2}, {-2.0f, -3, -2}, {-0.5f, -1, 0}, {2.9f, 2, 3}, {-2.9f, -3, -2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtils::Floored(c.value), c.down) << c.value;
    EXPECT_EQ(MathUtils::Ceiled(c.value), c.up) << c.value;
    EXPECT_EQ(MathUtils::Rounded(c.value, true), c.down) << c.value;
    EXPECT_EQ(MathUtils::Rounded(c.value, false), c.up) << c.value;
  }
}

TEST(RoundingRule, RemainderIsTheFractionOfTheMagnitude) {
  float remainder = -1;
  EXPECT_EQ(MathUtils::Floored(-2.25f, &remainder), -3);
  EXPECT_FLOAT_EQ(remainder, 0.25f);
  // The remainder is the fraction cut off, without its sign and whatever the direction: 3.75
  // rounded up reports 0.75, not the 0.25 still missing to 4.
  EXPECT_EQ(MathUtils::Ceiled(3.75f, &remainder), 4);
  EXPECT_FLOAT_EQ(remainder, 0.75f);
  // −0.5 rounded up is negative zero.
  const float up = MathUtils::RoundedAsFloat(-0.5f, false);
  EXPECT_EQ(up, 0.0f);
  // Negative zero compares equal to zero, so only the sign bit shows the difference.
  EXPECT_TRUE(std::signbit(up));
}

TEST(RoundingRule, ConversionSaturatesAndNanGivesZero) {
  const float inf = std::numeric_limits<float>::infinity();
  // Converting a float that does not fit an int is undefined in C++, so the limits have to be
  // applied before the cast. NaN has no nearest limit and becomes 0.
  EXPECT_EQ(MathUtils::Ceiled(inf), std::numeric_limits<int>::max());
  EXPECT_EQ(MathUtils::Floored(-inf), std::numeric_limits<int>::min());
  EXPECT_EQ(MathUtils::Floored(std::nanf("")), 0);
  EXPECT_EQ(MathUtils::Ceiled(3e9f), std::numeric_limits<int>::max());
  EXPECT_EQ(MathUtils::ToIntTruncated(-3e9f), std::numeric_limits<int>::min());
  EXPECT_EQ(MathUtils::ToIntTruncated(-2.9f), -2);
  // Dividing by zero goes through the float division and then saturates.
  EXPECT_EQ(MathUtils::CeiledDivision(1, 0), std::numeric_limits<int>::max());
  // 0 / 0 is NaN in float division and so ends as 0, where 1 / 0 is infinity and ends at the
  // largest int.
  EXPECT_EQ(MathUtils::FlooredIntDivision(0, 0), 0);
}

TEST(Halving, FloatRuleAgainstExactEvenHalving) {
  struct Case {
    int value;
    int intFloored, intCeiled, roundedDown, roundedUp;
  };
  // The floored and ceiled forms follow the float rule, so 4 / 2 = 2.0 goes up to 3.
  // HalfIntRounded keeps even halves exact and applies the direction only to odd values: -5 gives
  // -3 or -2.
  const Case cases[] = {
      {4, 2, 3, 2, 2}, {5, 2, 3, 2, 3}, {0, 0, 1, 0, 0}, {-4, -3, -2, -2, -2}, {-5, -3, -2, -3, -2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtils::HalfIntFloored(c.value), c.intFloored) << c.value;
    EXPECT_EQ(MathUtils::HalfIntCeiled(c.value), c.intCeiled) << c.value;
    EXPECT_EQ(MathUtils::HalfIntRounded(c.value, true), c.roundedDown) << c.value;
    EXPECT_EQ(MathUtils::HalfIntRounded(c.value, false), c.roundedUp) << c.value;
  }
  float remainder = 0;
  EXPECT_EQ(MathUtils::HalfFloored(5.0f, &remainder), 2);
  EXPECT_FLOAT_EQ(remainder, 0.5f);
}

TEST(RoundedDivision, TableOfCases) {
  // 120 / 60 is exactly 2 and still moves up to 3, and 0 / 60 moves up to 1. A count of full
  // groups needs the floored form.
  EXPECT_EQ(MathUtils::CeiledDivision(120, 60), 3);
  EXPECT_EQ(MathUtils::CeiledDivision(0, 60), 1);
  EXPECT_EQ(MathUtils::FlooredDivision(119, 60), 1);
  EXPECT_EQ(MathUtils::ToPercentageInt(0.5f), 50);
  EXPECT_FLOAT_EQ(MathUtils::FromPercentageInt(25), 0.25f);
  EXPECT_EQ(MathUtils::IntMultiplicationAsInt(10, 0.25f, true), 7);
}

TEST(Remainders, IntRemainderKeepsTheSignOfTheValue) {
  int sans = 0;
  EXPECT_EQ(MathUtils::RemainderInt(7, 2, &sans), 1);
  EXPECT_EQ(sans, 3);
  EXPECT_EQ(MathUtils::RemainderInt(-4, 2, &sans), 0);
  // The quotient follows the float rule, so -4 / 2 gives -3 although the remainder is 0. Quotient
  // times divider plus remainder does not always give the value back.
  EXPECT_EQ(sans, -3);
  EXPECT_EQ(MathUtils::RemainderInt(-7, 2), -1);
  // The built-in remainder of the smallest int by -1 is undefined, because the matching quotient
  // does not fit an int.
  EXPECT_EQ(MathUtils::RemainderInt(std::numeric_limits<int>::min(), -1), 0);
}

TEST(Remainders, ZeroDividerIsLoggedAndAnsweredWithZero) {
  testing_support::LogCapture log;
  // Starting at 5 shows that a zero divider still writes the out value.
  int sans = 5;
  EXPECT_EQ(MathUtils::RemainderInt(7, 0, &sans), 0);
  EXPECT_EQ(sans, 0);
  EXPECT_EQ(log.Count("MTUT: ERROR"), 1u);
}

TEST(Multiples, IntAndFloatCounts) {
  struct Case {
    int smaller, larger, result, remainder;
  };
  // Counts how often the first number fits into the second: 3 fits into 10 three times with 1
  // left. Differing signs make the count negative, but the remainder stays positive. A first
  // number of 0 gives 0 and 0 with no division by zero.
  const Case cases[] = {{3, 10, 3, 1}, {-3, 10, -3, 1}, {3, -10, -3, 1}, {-3, -10, 3, 1}, {0, 10, 0, 0}, {5, 5, 1, 0}};
  for (const auto& c : cases) {
    int remainder = -1;
    EXPECT_EQ(MathUtils::MultiplesInt(c.smaller, c.larger, &remainder), c.result) << c.smaller << " " << c.larger;
    EXPECT_EQ(remainder, c.remainder);
  }
  float remainder = -1;
  EXPECT_FLOAT_EQ(MathUtils::MultiplesAsFloat(2.5f, 6.0f, &remainder), 2.0f);
  EXPECT_FLOAT_EQ(remainder, 1.0f);
  EXPECT_FLOAT_EQ(MathUtils::MultiplesAsFloat(2.5f, -6.0f), -2.0f);
  EXPECT_FLOAT_EQ(MathUtils::MultiplesAsFloat(0.0f, 6.0f, &remainder), 0.0f);
  // Parity is taken from the whole count: 4.5 / 2 = 2.25 counts as 2, and -3 is odd despite its
  // sign.
  EXPECT_TRUE(MathUtils::HasEvenMultiples(2.0f, 4.5f));
  EXPECT_TRUE(MathUtils::HasOddMultiples(1.0f, -3.0f));
  // The smallest int's magnitude does not fit an int; the count wraps instead of overflowing.
  EXPECT_EQ(MathUtils::MultiplesInt(2, std::numeric_limits<int>::min()), -1073741824);
}

TEST(FractionText, MixedFractions) {
  struct Case {
    int value, divider;
    const char* text;
  };
  // The whole part comes first and the rest stays over the divider, with one sign in front: 7 / -2
  // is "-3 1/2", and two minus signs cancel. Fractions are not reduced, so 2/4 stays, and a zero
  // divider gives a word instead of a number.
  const Case cases[] = {{7, 2, "3 1/2"}, {-7, 2, "-3 1/2"}, {7, -2, "-3 1/2"}, {6, 3, "2"}, {1, 3, "1/3"},
                        {2, 4, "2/4"},   {0, 5, "0"},       {3, 0, "infinity"}, {-1, -3, "1/3"}};
  for (const auto& c : cases) EXPECT_EQ(MathUtils::FractionStringInt(c.value, c.divider), c.text) << c.value << "/" << c.divider;
}

}  // namespace
