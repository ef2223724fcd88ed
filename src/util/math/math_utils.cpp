/*
 * Implements the longer bodies of the numeric library: powers, remainders, the library's rounding
 * rule, wrapping and reflection, grid placement, range tests, date parsing and value text. Data
 * moves only through arguments, return values and optional out pointers, so nothing here keeps
 * state between calls. The pieces build on each other: RemainderInt takes its quotient from the
 * rounding rule, integer reflection folds through Indexed, and float wrapping counts whole ranges
 * with MultiplesAsFloat. The range tests share small templates that order the bounds and report
 * the side. Integer code answers a zero divider or an unusable length before it divides, because
 * such a division has no defined result.
 */
#include "util/math/math_utils.h"

#include <fmt/format.h>

#include <string>

#include "app/core/debuger.h"
#include "util/math/number_text.h"

// ---- Powers and modulus ------------------------------------------------------------------------------

float MathUtils::Power(float value, int power) {
  // Any base to the power 0 is 1, zero included. The loops below start from one factor already in
  // result, so this case cannot be left to them.
  if (power == 0) return 1.0f;
  if (power < 0) {
    // The magnitude of the smallest int does not fit an int; it is counted as unsigned.
    const unsigned count = 0u - static_cast<unsigned>(power);
    // A negative power is the reciprocal of the positive one: Power(2, −3) builds 2, 4, 8 and
    // returns 1 / 8 = 0.125. A base of 0 ends in 1 / 0, which is infinity in float arithmetic.
    float result = value;
    for (unsigned i = 2; i <= count && i != 0; ++i) result *= value;
    return 1.0f / result;
  }
  // result already holds the first factor, which is why counting starts at 2; a power of 1 skips
  // the loop and returns value unchanged.
  float result = value;
  for (int i = 2; i <= power; ++i) result *= value;
  return result;
}

// Positive powers are multiplied as ints and converted once at the end, while negative powers are
// multiplied as floats. The two branches therefore differ on large results: the first wraps, the
// second loses low digits.
float MathUtils::PowerInt(int value, int power) {
  if (power == 0) return 1.0f;
  if (power < 0) {
    const unsigned count = 0u - static_cast<unsigned>(power);
    float result = static_cast<float>(value);
    for (unsigned i = 2; i <= count && i != 0; ++i) result *= static_cast<float>(value);
    return 1.0f / result;
  }
  int result = value;
  // The product wraps at 32 bits instead of overflowing: 10 to the power 10 comes out as
  // 1410065408, not 10000000000.
  for (int i = 2; i <= power; ++i) result = WrappingProduct(result, value);
  return static_cast<float>(result);
}

// Takes the remainder of the magnitude and puts the sign of value back afterwards, so −7.5 with a
// modulator of 2 gives −1.5. wasNegative describes the input, not the result: it is true even when
// the remainder is zero.
float MathUtils::CalculateModulus(float value, float modulator, bool* wasNegative) {
  const bool negative = value < 0;
  if (wasNegative) *wasNegative = negative;
  const float remainder = std::fmod(std::fabs(value), modulator);
  return negative ? -remainder : remainder;
}

// Value is both input and output here, so unlike wasNegative it must not be null.
void MathUtils::CalculateModulus(float* value, float modulator, bool* wasNegative) {
  *value = CalculateModulus(*value, modulator, wasNegative);
}

// Same remainder as CalculateModulus without its sign: −7.5 with a modulator of 2 gives 1.5. The
// sign survives only in wasNegative.
float MathUtils::CalculateModulusAbs(float value, float modulator, bool* wasNegative) {
  if (wasNegative) *wasNegative = value < 0;
  return std::fabs(std::fmod(std::fabs(value), modulator));
}

void MathUtils::CalculateModulusAbs(float* value, float modulator, bool* wasNegative) {
  *value = CalculateModulusAbs(*value, modulator, wasNegative);
}

// ---- Rounding -----------------------------------------------------------------------------------------------

float MathUtils::RoundedAsFloat(float value, bool roundDown, float* remainder) {
  // Work is done on the magnitude and the sign is restored at the end. That makes "down" mean away
  // from zero for negative values and toward zero for the others.
  const bool negative = value < 0;
  const float magnitude = std::fabs(value);
  // An infinite magnitude has no fractional part; keeping it infinite lets the int conversion saturate.
  const float fraction = std::isinf(magnitude) ? 0.0f : std::fmod(magnitude, 1.0f);
  // The remainder is the fractional part of the magnitude, so it is never negative and does not
  // depend on the rounding direction: −2.25 reports 0.25 either way.
  if (remainder) *remainder = fraction;
  // The magnitude grows by 1 when rounding up a non-negative value or rounding down a negative
  // one; otherwise the fraction is just dropped. Up: 2.5 gives 3 and −2.5 gives −2. Down: 2.5
  // gives 2 and −2.5 gives −3. The 1 is added without looking at the fraction, which is what moves
  // whole numbers.
  const float result = (roundDown == negative) ? magnitude - fraction + 1.0f : magnitude - fraction;
  return negative ? -result : result;
}

// ---- Remainders and multiples -------------------------------------------------------------------------------

int MathUtils::RemainderInt(int value, int divider, int* resultSansRemainder) {
  if (divider == 0) {
    Debuger::LogError("MTUT: ERROR: EXV: recieved unexpected value for 'divider' of '0'");
    if (resultSansRemainder) *resultSansRemainder = 0;
    return 0;
  }
  // The quotient goes through float and the library's rounding, so it is not the truncated
  // quotient that matches the % below: −7 and 2 store −4 here while the remainder is −1. Ints
  // above 2^24 may also lose low digits on the way.
  if (resultSansRemainder) *resultSansRemainder = FlooredDivision(static_cast<float>(value), static_cast<float>(divider));
  // The smallest int divided by −1 overflows; its remainder is 0 like every other value's.
  return divider == -1 ? 0 : value % divider;
}

// Counts on unsigned magnitudes and applies the sign last: 3 into 10 is 3 with remainder 1, and −3
// into 10 is −3, also with remainder 1. Unsigned arithmetic is needed because the magnitude of the
// smallest int does not fit an int.
int MathUtils::MultiplesInt(int smallerValue, int largerValue, int* remainder) {
  if (smallerValue == 0) {
    if (remainder) *remainder = 0;
    return 0;
  }
  const unsigned larger = MagnitudeOf(largerValue);
  const unsigned smaller = MagnitudeOf(smallerValue);
  const unsigned q = larger / smaller;
  if (remainder) *remainder = static_cast<int>(larger - smaller * q);
  const bool oneNegative = (smallerValue < 0) != (largerValue < 0);
  return oneNegative ? static_cast<int>(0u - q) : static_cast<int>(q);
}

float MathUtils::MultiplesAsFloat(float smallerValue, float largerValue, float* remainder) {
  // Measured against 0 the relative tolerance shrinks with the value, so only zero and the very
  // tiniest floats are caught here; 0.0000001 still counts as a real divider.
  if (ApproximatelyEqual(smallerValue, 0.0f)) {
    if (remainder) *remainder = 0;
    return 0;
  }
  const float larger = std::fabs(largerValue);
  const float smaller = std::fabs(smallerValue);
  const float rest = std::fmod(larger, smaller);
  if (remainder) *remainder = rest;
  // Taking the rest off first makes the quotient whole up to rounding error: 2.5 into 8 leaves
  // 0.5, and 7.5 / 2.5 is 3.
  const float q = (larger - rest) / smaller;
  const bool oneNegative = (smallerValue < 0) != (largerValue < 0);
  return oneNegative ? -q : q;
}

std::string MathUtils::FractionStringInt(int value, int divider) {
  // The value is tested before the divider, so 0 over 0 reads "0" and not "infinity".
  if (value == 0) return "0";
  if (divider == 0) return "infinity";
  const unsigned a = MagnitudeOf(value);
  const unsigned d = MagnitudeOf(divider);
  std::string text;
  if (a < d) {
    text = fmt::format("{0}/{1}", a, d);
  } else {
    text = std::to_string(a / d);
    // The rest is smaller than the divider, so the recursion goes one level deep and returns a
    // plain fraction: 7 over 2 gives "3" and then "1/2". Both arguments are non-negative, so no
    // second minus sign appears. Fractions are not reduced: 6 over 4 reads "1 2/4".
    if (a % d > 0) text += fmt::format(" {0}", FractionStringInt(static_cast<int>(a % d), static_cast<int>(d)));
  }
  const bool oneNegative = (value < 0) != (divider < 0);
  return oneNegative ? "-" + text : text;
}

// ---- Wrapping ------------------------------------------------------------------------------------------------

int MathUtils::Indexed(int value, int arrayLength) {
  if (arrayLength <= 0) return value;
  const int remainder = value % arrayLength;
  if (value >= arrayLength) return remainder;
  // In C++ the remainder of a negative value is negative or zero. −1 with length 5 gives −1 + 5 =
  // 4, but −5 gives 0 and must stay 0, since adding the length would return 5, one past the end.
  if (value < 0) return remainder == 0 ? 0 : remainder + arrayLength;
  return value;
}

int MathUtils::Indexed(int value, int minIndex, int maxIndex) {
  if (minIndex == maxIndex) return minIndex;
  const int lo = minIndex < maxIndex ? minIndex : maxIndex;
  const int hi = minIndex < maxIndex ? maxIndex : minIndex;
  // Shifts the range to start at 0, wraps by its number of values and shifts back. The + 1 counts
  // the upper bound: 7 in 3..5 becomes 4 wrapped by 3, which is 1, and returns 4.
  return lo + Indexed(WrappingDifference(value, lo), WrappingDifference(hi, lo) + 1);
}

// Gives the same wrap as the two-argument Indexed for a usable length, but a length below 1 is
// logged and returns 0, where Indexed hands the value back.
int MathUtils::ToWithin(int index, int arrayLength) {
  if (arrayLength < 1) {
    Debuger::LogErrorFormat("MTUT: ERROR: EXV: recieved unexpected value for 'arrayLength' of '{0}'", arrayLength);
    return 0;
  }
  // The same result as adding or subtracting arrayLength until the index fits, without the long loop.
  const int remainder = index % arrayLength;
  return remainder < 0 ? remainder + arrayLength : remainder;
}

float MathUtils::IndexedFloat(float value, float max) {
  // Only values above max are reduced, so max itself stays: with max 10, 10 gives 10, 25 gives 5
  // and 20 gives 0.
  if (value > max) return value - MultiplesAsFloat(max, value) * max;
  // One more whole range than fits is added to lift the value above zero: with max 10, −3 gives 7.
  // An exact multiple lands on the upper end, so −10 gives 10.
  if (value < 0) return value + (MultiplesAsFloat(max, -value) + 1.0f) * max;
  return value;
}

// Prepares a range for the one-bound IndexedFloat. Bounds 5 and 3 become 0 and 2 with a shift of
// 3, which the caller takes off its value before wrapping and adds again afterwards. On false both
// shifts are 0 and the bounds are left as they came.
bool MathUtils::RangeShifted(float* min, float* max, float* valueShift, float* valueShiftFinal) {
  *valueShift = 0;
  *valueShiftFinal = 0;
  if (ApproximatelyEqual(*min, *max)) return false;
  if (*max < *min) std::swap(*min, *max);
  if (!ApproximatelyEqual(*min, 0.0f)) {
    *valueShift = *min;
    *max -= *min;
    *min = 0;
  }
  if (*max < 0) {
    *max = -*max;
    *valueShiftFinal = *max;
  }
  return true;
}

float MathUtils::IndexedFloat(float value, float min, float max) {
  float lo = min, hi = max, shift = 0, shiftFinal = 0;
  if (!RangeShifted(&lo, &hi, &shift, &shiftFinal)) return min;
  // Value 8 in 2..7 is wrapped as 6 in 0..5, which gives 1, and comes back as 3.
  return shift + IndexedFloat(value - shift, hi) - shiftFinal;
}

// ---- Reflection --------------------------------------------------------------------------------------------------

int MathUtils::Rebounded(int value, int minIndex, int maxIndex) {
  if (minIndex == maxIndex) return minIndex;
  const int lo = minIndex < maxIndex ? minIndex : maxIndex;
  const int hi = minIndex < maxIndex ? maxIndex : minIndex;
  const int span = WrappingDifference(hi, lo);
  // Folding on a period of twice the span gives one reflection for a value just outside and keeps
  // reflecting for values further out.
  const int period = WrappingProduct(2, span);
  // Indexed also brings negative distances into one period. For 0..5 the period is 10: 7 folds to
  // 7 and is mirrored to 3, −2 folds to 8 and is mirrored to 2, and 12 folds to 2 and stays.
  const int t = Indexed(WrappingDifference(value, lo), period);
  return lo + (t <= span ? t : period - t);
}

float MathUtils::ReboundedFloat(float value, float min, float max) {
  if (ApproximatelyEqual(min, max)) return min;
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  const float span = hi - lo;
  if (value > hi) {
    const float d = value - hi;
    // A value at most one span outside is mirrored directly at the bound it passed: 7 in 0..5
    // gives 3. Anything further falls through to the folding below.
    if (!IsLarger(d, span)) return hi - d;
  } else if (value < lo) {
    const float d = lo - value;
    if (!IsLarger(d, span)) return lo + d;
  } else {
    // Reached for values inside the range and also for NaN, for which both comparisons are false.
    return value;
  }
  float t = std::fmod(value - lo, 2.0f * span);
  // fmod keeps the sign of its first argument, so a value below lo needs one period added before
  // it can be mirrored: −7 in 0..5 becomes 3.
  if (t < 0) t += 2.0f * span;
  return lo + (t <= span ? t : 2.0f * span - t);
}

// ---- Grid positions --------------------------------------------------------------------------------------------

void MathUtils::ToGrid(int number, int rowWidth, bool startAtZero, int* rowPos, int* colPos) {
  int row = 0, col = 0;
  if (rowWidth < 1) {
    Debuger::LogErrorFormat("MTUT: ERROR: EXV: recieved unexpected value for 'rowWidth' of '{0}'", rowWidth);
  } else if (number <= rowWidth) {
    row = number;
    col = 1;
  } else {
    // Subtracting 1 first keeps the last cell of a row in its own row: with width 3, number 6
    // gives row number 2, position 3, and number 7 gives row number 3, position 1.
    col = (number - 1) / rowWidth + 1;
    row = number - (col - 1) * rowWidth;
  }
  // The width is tested again so that the answer for an unusable width stays 0 and 0 instead of
  // turning into −1 and −1.
  if (startAtZero && rowWidth >= 1) {
    row -= 1;
    col -= 1;
  }
  if (rowPos) *rowPos = row;
  if (colPos) *colPos = col;
}

void MathUtils::ToGrid(int number, int rowWidth, bool /*startAtZero*/, float* rowPos, float* colPos) {
  int row = 0, col = 0;
  ToGrid(number, rowWidth, false, &row, &col);
  if (rowPos) *rowPos = static_cast<float>(row);
  if (colPos) *colPos = static_cast<float>(col);
}

void MathUtils::ToGrid(int number, int rowWidth, bool startAtZero, engine::Vector2* gridPos) {
  float row = 0, col = 0;
  ToGrid(number, rowWidth, startAtZero, &row, &col);
  if (gridPos) *gridPos = engine::Vector2(row, col);
}

engine::Vector2 MathUtils::ToGridVector(int number, int rowWidth, bool startAtZero) {
  engine::Vector2 result(0, 0);
  ToGrid(number, rowWidth, startAtZero, &result);
  return result;
}

// Each row of the table belongs to an entry and each column to a part. Leading parts get one
// parameter per entry as far as the list allows; later parts share one parameter among all
// entries. With 5 parameters, 3 entries and 2 parts, (5 − 2) / (3 − 1) = 1 part is individual,
// giving rows {0, 3}, {1, 3} and {2, 3}.
std::vector<std::vector<int>> MathUtils::ToParamsIndices(int paramsLength, int entriesNeeded, int partsPerEntry) {
  if (entriesNeeded < 1 || partsPerEntry < 1) return {};
  int perEntryParts = 0;
  if (entriesNeeded * partsPerEntry <= paramsLength) {
    perEntryParts = partsPerEntry;
  } else if (paramsLength <= partsPerEntry) {
    perEntryParts = 0;
  } else {
    // entriesNeeded is above 1 here: with one entry the first test would have held.
    perEntryParts = (paramsLength - partsPerEntry) / (entriesNeeded - 1);
  }
  std::vector<std::vector<int>> table(entriesNeeded, std::vector<int>(partsPerEntry, 0));
  int start = 0;
  for (int part = 0; part < partsPerEntry; ++part) {
    const bool perEntry = part < perEntryParts;
    for (int entry = 0; entry < entriesNeeded; ++entry) table[entry][part] = perEntry ? start + entry : start;
    // Moves past the parameters this part used: one for each entry, or a single shared one.
    start += perEntry ? entriesNeeded : 1;
  }
  return table;
}

// ---- Range tests with side and distance ----------------------------------------------------------------------------

namespace {

// Orders the bounds before testing, so 10..3 behaves like 3..10. With NaN both the result and
// wasBelow are false.
template <class N>
bool WithinOrdered(N value, N minimum, N maximum, bool* wasBelow) {
  const N lo = minimum < maximum ? minimum : maximum;
  const N hi = minimum < maximum ? maximum : minimum;
  if (wasBelow) *wasBelow = value < lo;
  return lo <= value && value <= hi;
}

// A value equal to the lower bound fails the test and counts as below, so wasBelow still names the
// side it failed on.
template <class N>
bool BetweenOrdered(N value, N minimum, N maximum, bool* wasBelow) {
  const N lo = minimum < maximum ? minimum : maximum;
  const N hi = minimum < maximum ? maximum : minimum;
  if (wasBelow) *wasBelow = value <= lo;
  return lo < value && value < hi;
}

template <class N>
N OutsideBy(N value, N minimum, N maximum, bool result, bool wasBelow) {
  if (result) return N(0);
  return wasBelow ? minimum - value : value - maximum;
}

}  // namespace

bool MathUtils::IsWithin(int value, int minimum, int maximum, bool* wasBelow) { return WithinOrdered(value, minimum, maximum, wasBelow); }
bool MathUtils::IsBetween(int value, int minimum, int maximum, bool* wasBelow) { return BetweenOrdered(value, minimum, maximum, wasBelow); }
bool MathUtils::IsWithin(float value, float minimum, float maximum, bool* wasBelow) { return WithinOrdered(value, minimum, maximum, wasBelow); }
bool MathUtils::IsBetween(float value, float minimum, float maximum, bool* wasBelow) { return BetweenOrdered(value, minimum, maximum, wasBelow); }

bool MathUtils::IsWithin(int value, int minimum, int maximum, int* outsideBy) {
  bool below = false;
  WithinOrdered(value, minimum, maximum, &below);
  // The answer comes from the three-argument test, which keeps the bounds as given; the ordered
  // helper above supplies only the side for the distance. With 3..10, the value 12 reports 2.
  const bool result = IsWithin(value, minimum, maximum);
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsBetween(int value, int minimum, int maximum, int* outsideBy) {
  bool below = false;
  BetweenOrdered(value, minimum, maximum, &below);
  const bool result = IsBetween(value, minimum, maximum);
  // A value lying exactly on a bound fails the test with a distance of 0, so a zero distance alone
  // does not mean success.
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsWithin(float value, float minimum, float maximum, float* outsideBy) {
  bool below = false;
  WithinOrdered(value, minimum, maximum, &below);
  const bool result = IsWithin(value, minimum, maximum);
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsBetween(float value, float minimum, float maximum, float* outsideBy) {
  bool below = false;
  BetweenOrdered(value, minimum, maximum, &below);
  const bool result = IsBetween(value, minimum, maximum);
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsWithin(int value, int minimum, int maximum, bool* wasBelow, int* outsideBy) {
  bool below = false;
  // One ordered test supplies both answer and side here, so reversed bounds are accepted, unlike
  // in the form that only takes outsideBy.
  const bool result = WithinOrdered(value, minimum, maximum, &below);
  if (wasBelow) *wasBelow = below;
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsBetween(int value, int minimum, int maximum, bool* wasBelow, int* outsideBy) {
  bool below = false;
  const bool result = BetweenOrdered(value, minimum, maximum, &below);
  if (wasBelow) *wasBelow = below;
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsWithin(float value, float minimum, float maximum, bool* wasBelow, float* outsideBy) {
  bool below = false;
  const bool result = WithinOrdered(value, minimum, maximum, &below);
  if (wasBelow) *wasBelow = below;
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsBetween(float value, float minimum, float maximum, bool* wasBelow, float* outsideBy) {
  bool below = false;
  const bool result = BetweenOrdered(value, minimum, maximum, &below);
  if (wasBelow) *wasBelow = below;
  if (outsideBy) *outsideBy = OutsideBy(value, minimum, maximum, result, below);
  return result;
}

bool MathUtils::IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, bool* wasBelow,
                         float* outsideBy) {
  const bool belowMin = minimum && value <= *minimum;
  // The test fails only when a comparison with a present bound holds, so NaN passes, and two
  // absent bounds accept everything.
  const bool result = !belowMin && !(maximum && value >= *maximum);
  if (wasBelow) *wasBelow = belowMin;
  if (outsideBy) *outsideBy = GetOutsideBy(value, minimum, maximum, result, belowMin);
  return result;
}

bool MathUtils::IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, bool* wasBelow,
                          float* outsideBy) {
  const bool belowMin = minimum && value < *minimum;
  const bool result = !belowMin && !(maximum && value > *maximum);
  if (wasBelow) *wasBelow = belowMin;
  if (outsideBy) *outsideBy = GetOutsideBy(value, minimum, maximum, result, belowMin);
  return result;
}

float MathUtils::GetOutsideBy(float value, std::optional<float> minimum, std::optional<float> maximum, bool result,
                              bool wasBelow) {
  if (result) return 0;
  if (wasBelow) return minimum ? *minimum - value : 0.0f;
  return maximum ? value - *maximum : 0.0f;
}

bool MathUtils::IsWithin(float value, engine::Vector2 range, bool* wasBelow) {
  // Passing a pointer selects a different test: without it the bounds are kept as given, with it
  // they are ordered first. A range of (5, 3) contains 4 only in the second case.
  return wasBelow ? IsWithin(value, range.x, range.y, wasBelow) : IsWithin(value, range.x, range.y);
}
bool MathUtils::IsBetween(float value, engine::Vector2 range, bool* wasBelow) {
  return wasBelow ? IsBetween(value, range.x, range.y, wasBelow) : IsBetween(value, range.x, range.y);
}
bool MathUtils::IsNotWithin(float value, engine::Vector2 range, bool* wasBelow) {
  return wasBelow ? IsNotWithin(value, range.x, range.y, wasBelow) : IsNotWithin(value, range.x, range.y);
}
bool MathUtils::IsNotBetween(float value, engine::Vector2 range, bool* wasBelow) {
  return wasBelow ? IsNotBetween(value, range.x, range.y, wasBelow) : IsNotBetween(value, range.x, range.y);
}

// ---- Elapsed time and value text ------------------------------------------------------------------------------------

bool MathUtils::ParseSortableDateTime(std::string_view text, DateTime* result) {
  // yyyy-MM-ddTHH:mm:ss, nineteen characters, every field zero-padded.
  if (text.size() != 19) return false;
  // A 'd' stands for a digit and every other character must match itself. The length check above
  // keeps text[i] inside the text.
  static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  for (size_t i = 0; i < kShape.size(); ++i) {
    const char c = text[i];
    if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return false;
  }
  // Needs no checks of its own, because the shape test has already proved that each position it
  // reads holds a digit.
  auto number = [&](size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const std::chrono::year_month_day date{std::chrono::year(number(0, 4)),
                                         std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                         std::chrono::day(static_cast<unsigned>(number(8, 2)))};
  const int hours = number(11, 2), minutes = number(14, 2), seconds = number(17, 2);
  // The digits alone allow dates such as 30 February, which ok() rejects. A seconds field of 60 is
  // refused too.
  if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59) return false;
  if (result) {
    *result = std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
              std::chrono::seconds(seconds);
  }
  return true;
}

std::string MathUtils::ToPriceString(float price, bool cents, bool spaced) {
  if (ApproximatelyEqual(price, 0.0f)) return "FREE";
  const bool negative = price < 0;
  // The sign is removed before formatting and put in front at the end, so it precedes the dollar
  // sign.
  if (negative) price = -price;
  std::string text;
  if (cents && price < 1) {
    // Cents are truncated, not rounded: a price of 0.578 shows 57.
    text = number_text::Int(ToIntTruncated(price * 100.0f)) + (spaced ? " c" : "c");
  } else {
    text = std::string(spaced ? "$ " : "$") + number_text::Fixed(price, 2);
  }
  if (negative) text = std::string(spaced ? "- " : "-") + text;
  return text;
}

std::string MathUtils::ToRangeString(float rangeMin, float rangeMax, float length) {
  std::string text = "range: " + number_text::General(rangeMin) + " to " + number_text::General(rangeMax);
  // A length of −1 marks "no length" and leaves that part of the text out.
  if (!ApproximatelyEqual(length, -1.0f)) text += ", length: " + number_text::General(length);
  return text;
}

std::string MathUtils::StringFromNullable(std::optional<float> nullableFloat, std::string_view valueIfNull,
                                          std::string_view stringFormat) {
  if (!nullableFloat) return std::string(valueIfNull);
  return number_text::Pattern(*nullableFloat, stringFormat);
}

std::string MathUtils::StringFromNullableInt(std::optional<int> nullableInt, std::string_view valueIfNull) {
  if (!nullableInt) return std::string(valueIfNull);
  return std::to_string(*nullableInt);
}

// ---- Percent mapping ------------------------------------------------------------------------------------------

float MathUtils::ToPercent01(float value, float minimum, float maximum, bool inverse, bool* wasBelow0, bool* wasAbove1) {
  const bool reversed = minimum > maximum;
  const float lo = reversed ? maximum : minimum;
  const float hi = reversed ? minimum : maximum;
  bool below = false, above = false;
  float result = 0;
  if (value < lo) {
    below = !reversed;
    above = reversed;
    // The result follows the bounds as passed. For minimum 10 and maximum 0, the value 12 lies
    // above hi, yet it is beyond minimum, so it gives 0 and sets wasBelow0.
    result = inverse == reversed ? 0.0f : 1.0f;
  } else if (value > hi) {
    below = reversed;
    above = !reversed;
    result = inverse == reversed ? 1.0f : 0.0f;
  } else {
    // Measuring on ordered bounds flips the fraction of a reversed range, and flipping again
    // undoes it: 7 between 10 and 0 is 0.7 of 0..10 and becomes 0.3. If both bounds equal the
    // value, 0 / 0 gives NaN.
    result = ToPercent(value, lo, hi, inverse != reversed);
  }
  if (wasBelow0) *wasBelow0 = below;
  if (wasAbove1) *wasAbove1 = above;
  return result;
}
