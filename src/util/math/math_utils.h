/*
 * Declares the numeric toolbox that game code calls through static functions, and defines the
 * short ones inline. The functions are layered: a few primitives, such as ToIntTruncated,
 * ApproximatelyEqual, RoundedAsFloat and ToPercent, hold the actual rules, and wide families of
 * overloads convert their arguments and forward to them. A change to a primitive therefore reaches
 * the halving, division, index and percent functions built on it. Overloads are told apart by
 * argument type and count, so the type of a flag or pointer can decide which rule applies. Results
 * that do not fit the return value travel through out pointers.
 */
#pragma once
// MathUtils: the game's static numeric library. Every member is a pure function of its arguments except
// the frame-time cap. Numbers are 32-bit ints and 32-bit floats throughout.
//
// Conventions of this header:
// - A float turned into an int is truncated toward zero by ToIntTruncated: values beyond the int range
//   (infinities included) saturate to the nearest int limit and NaN gives 0.
// - Integer products and sums that may overflow wrap (they are computed in unsigned arithmetic).
// - Out parameters and in-place ("ref") parameters are pointers; a null out pointer means the caller does
//   not want that value.
// - "Approximately equal" is ApproximatelyEqual below; every near-equality test of the library uses it.
//
// The value records nested in MathUtils live in their own headers: int_pair.h (IntPair, IntTrio, the
// nullable pair and trio, Tri, Quad), range.h (Range, RangeInt, Index), buffer.h (the smoothing windows),
// range_nullable.h (RangeNullable, RangePair) and small_records.h (FrameRate, TimeUnit and the running,
// stepped and sorting records).

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

// Serves as a named scope: the functions are static and the class declares no data members of its
// own. The private helpers at the end do the unsigned arithmetic behind the wrapping and magnitude
// rules.
class MathUtils {
 public:
  // These nested types are only declared here. A function may name an incomplete type in its
  // declaration, but its body, and any caller passing one by value, needs the header that defines
  // the type.
  struct IntPair;
  struct IntTrio;
  struct IntPairNullable;
  struct NIntTrio;
  struct Tri;
  struct Quad;
  class Range;
  class RangeInt;
  class Index;
  class ClasstypeBuffers;
  class Buffer;
  class BufferInt;
  class RangeNullable;
  class RangePair;
  class FrameRate;
  struct TimeUnit;
  class RunningInt;
  class RunningFloat;
  class SteppedFloat;
  struct IntFloat;
  class IntFloatSort;

  using DateTime = std::chrono::system_clock::time_point;

  MathUtils() = default;

  // ---- Conversions and approximate equality -------------------------------------------------------

  // Truncates toward zero; saturates outside the int range; NaN gives 0.
  static int ToIntTruncated(float value) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(value)) return 0;
    // The limit is 2^31, because the largest int, 2147483647, has no exact float. Any float below
    // 2^31 fits an int after truncation.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    // The comparison is strict because −2^31 is itself a valid int and converts exactly.
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
  }

  // True when |b − a| < max(0.000001 × max(|a|, |b|), 8 × the smallest positive float).
  static bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the larger magnitude: around 1 it is 0.000001, around 1000000 it is
    // 1, so 1000000 and 1000000.5 count as equal.
    const float largest = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
    const float tolerance = 0.000001f * largest;
    // Without this floor two zeros would be compared against a tolerance of 0, and the strict
    // less-than would call them different.
    const float floor = 8.0f * std::numeric_limits<float>::denorm_min();
    // NaN is never approximately equal to anything, and an infinity is not even equal to itself,
    // since the difference of the two is NaN.
    return std::fabs(b - a) < (tolerance > floor ? tolerance : floor);
  }

  // ---- Frame-time cap ----------------------------------------------------------------------------

  // The stored minimum frame rate (30 at start) and its setter.
  static float frameRateMin();
  // A lower rate allows longer steps, since the cap is its reciprocal: 30 limits the frame time to
  // about 0.033 seconds.
  static void frameRateMin(float value);
  // The engine's smoothed frame time, but never more than 1 / frameRateMin().
  static float SmoothedDeltaTime();
  // The cap applied to a given smoothed frame time.
  static float CappedDeltaTime(float smoothedDeltaTime);

  // ---- Minimum, maximum, absolute value and average ---------------------------------------------
  // Ties and unordered comparisons go to the second argument.

  static float Min(float firstFloat, float secondFloat) { return firstFloat < secondFloat ? firstFloat : secondFloat; }
  // If either argument is NaN the comparison is false and the second argument is returned, so the
  // order of the arguments matters for NaN.
  static float Max(float firstFloat, float secondFloat) { return firstFloat > secondFloat ? firstFloat : secondFloat; }
  static int MinInt(int firstInt, int secondInt) { return firstInt < secondInt ? firstInt : secondInt; }
  static int MaxInt(int firstInt, int secondInt) { return firstInt > secondInt ? firstInt : secondInt; }
  // Negative zero and NaN are returned as they are, because neither is less than 0.
  static float Abs(float value) { return value < 0 ? -value : value; }
  // The int magnitude; the magnitude of the smallest int wraps to itself.
  static int AbsInt(int value) { return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value; }
  // Drops the fraction with plain truncation, not the library's rounding: −2.9 gives 2.
  static int AbsAsInt(float value) { return ToIntTruncated(std::fabs(value)); }
  static float Average(float firstFloat, float secondFloat) { return (firstFloat + secondFloat) * 0.5f; }
  // Truncates toward zero, so the averages 2.5 and −2.5 give 2 and −2.
  static int AverageAsInt(float firstFloat, float secondFloat) { return ToIntTruncated((firstFloat + secondFloat) * 0.5f); }
  // Adding as floats avoids int overflow in the sum, at the price of exactness for ints beyond
  // 2^24.
  static int AverageInt(int firstInt, int secondInt) {
    return AverageAsInt(static_cast<float>(firstInt), static_cast<float>(secondInt));
  }

  // ---- Comparison by magnitude ---------------------------------------------------------------------

  static bool IsSmaller(float queryFloat, float testAgainstFloat) { return Abs(queryFloat) < Abs(testAgainstFloat); }
  // The signs are ignored: −5 is larger than 3.
  static bool IsLarger(float queryFloat, float testAgainstFloat) { return Abs(queryFloat) > Abs(testAgainstFloat); }
  // Compares by magnitude but returns the argument with its sign: −1 and 3 give −1. On a tie, such
  // as −2 and 2, the second argument is returned.
  static float Smallest(float firstFloat, float secondFloat) { return IsSmaller(firstFloat, secondFloat) ? firstFloat : secondFloat; }
  static float Largest(float firstFloat, float secondFloat) { return IsLarger(firstFloat, secondFloat) ? firstFloat : secondFloat; }
  // Magnitudes are compared as unsigned numbers, so the smallest int ranks as the largest
  // magnitude. AbsInt would leave it negative and rank it below everything.
  static bool IsSmallerInt(int queryInt, int testAgainstInt) { return MagnitudeOf(queryInt) < MagnitudeOf(testAgainstInt); }
  static bool IsLargerInt(int queryInt, int testAgainstInt) { return MagnitudeOf(queryInt) > MagnitudeOf(testAgainstInt); }
  static int SmallestInt(int firstInt, int secondInt) { return IsSmallerInt(firstInt, secondInt) ? firstInt : secondInt; }
  static int LargestInt(int firstInt, int secondInt) { return IsLargerInt(firstInt, secondInt) ? firstInt : secondInt; }

  // ---- Sign, parity and fraction tests ------------------------------------------------------------

  static bool IsEven(int value) { return (static_cast<unsigned>(value) & 1u) == 0; }
  // Testing the lowest bit works for negative values too, where value % 2 would be −1 and a
  // comparison with 1 would fail.
  static bool IsOdd(int value) { return (static_cast<unsigned>(value) & 1u) != 0; }
  // The remainder is compared with 0, where the tolerance is almost nil, so 2.0001 is not even.
  static bool IsEven(float value) { return ApproximatelyEqual(std::fmod(value, 2.0f), 0.0f); }
  // The plain negation of IsEven, so everything that is not an even whole number counts as odd: 3,
  // but also 2.5 and NaN.
  static bool IsOdd(float value) { return !IsEven(value); }
  static bool IsPositive(int value) { return value > 0; }
  static bool IsNegative(int value) { return value < 0; }
  // Zero belongs to both "not" tests: it is not positive and not negative.
  static bool IsNotPositive(int value) { return value <= 0; }
  static bool IsNotNegative(int value) { return value >= 0; }
  static bool IsPositive(float value) { return value > 0; }
  static bool IsNegative(float value) { return value < 0; }
  // Written as a comparison, not as a negation of IsPositive, so NaN is false in all four float
  // sign tests.
  static bool IsNotPositive(float value) { return value <= 0; }
  static bool IsNotNegative(float value) { return value >= 0; }
  // NaN counts as fractional, because its remainder is not approximately equal to 0.
  static bool IsFractional(float value) { return !ApproximatelyEqual(std::fabs(std::fmod(value, 1.0f)), 0.0f); }
  static bool IsntFractional(float value) { return ApproximatelyEqual(std::fabs(std::fmod(value, 1.0f)), 0.0f); }
  // Zero and negative fractions are included: −0.5 and 0 are true, 1 and −1 are false.
  static bool IsFractionOf1(float value) { return Abs(value) < 1; }
  static bool IsntFractionOf1(float value) { return Abs(value) >= 1; }

  // ---- Squares, roots and powers ------------------------------------------------------------------

  static float Sqrd(float value) { return value * value; }
  // Gives the same result as Sqrd; both names can be used interchangeably.
  static float Squared(float value) { return value * value; }
  // The product is formed in 32 bits before the conversion, so it wraps for values beyond 46340:
  // 50000 gives −1794967296. Converting first and using Squared keeps the magnitude.
  static float SquaredInt(int value) { return static_cast<float>(WrappingProduct(value, value)); }
  // A negative value gives NaN.
  static float Sqrt(float value) { return std::sqrt(value); }
  // Repeated single multiplications in order (no fast exponentiation), so results are bit-for-bit stable.
  static float Power(float value, int power);
  // Positive powers multiply as ints and wrap, which can differ from Power on the same numbers
  // once the result leaves the int range.
  static float PowerInt(int value, int power);

  // ---- Modulus family (C-style remainder; a modulator of 0 gives NaN) ------------------------------

  static float CalculateModulus(float value, float modulator, bool* wasNegative = nullptr);
  // The pointer overloads replace the value in place and return nothing; passing an address
  // instead of a number is what selects them. The pointer to the value must not be null.
  static void CalculateModulus(float* value, float modulator, bool* wasNegative = nullptr);
  static float CalculateModulusAbs(float value, float modulator, bool* wasNegative = nullptr);
  static void CalculateModulusAbs(float* value, float modulator, bool* wasNegative = nullptr);
  // The Modulus names forward unchanged to the Calculate functions, so either spelling gives the
  // same result and flag.
  static float Modulus(float value, float modulator, bool* wasNegative = nullptr) { return CalculateModulus(value, modulator, wasNegative); }
  static void Modulus(float* value, float modulator, bool* wasNegative = nullptr) { CalculateModulus(value, modulator, wasNegative); }
  static float ModulusAbs(float value, float modulator, bool* wasNegative = nullptr) { return CalculateModulusAbs(value, modulator, wasNegative); }
  static void ModulusAbs(float* value, float modulator, bool* wasNegative = nullptr) { CalculateModulusAbs(value, modulator, wasNegative); }
  // A modulator of 1 leaves the fractional part with its sign: −2.25 gives −0.25. Modulus1Abs
  // gives 0.25 for the same value.
  static float Modulus1(float value, bool* wasNegative = nullptr) { return CalculateModulus(value, 1.0f, wasNegative); }
  static void Modulus1(float* value, bool* wasNegative = nullptr) { CalculateModulus(value, 1.0f, wasNegative); }
  static float Modulus1Abs(float value, bool* wasNegative = nullptr) { return CalculateModulusAbs(value, 1.0f, wasNegative); }
  static void Modulus1Abs(float* value, bool* wasNegative = nullptr) { CalculateModulusAbs(value, 1.0f, wasNegative); }

  // ---- Rounding: the game's own rule ----------------------------------------------------------------
  // Rounding up raises every non-negative value to the next whole number above its whole part, and
  // rounding down lowers every negative value to the next whole number below, so whole numbers move too:
  // Ceiled(2.0) is 3, Ceiled(0) is 1, Floored(−2.0) is −3. Track generation depends on this rule.

  static float RoundedAsFloat(float value, bool roundDown, float* remainder = nullptr);
  // Truncation here only converts: RoundedAsFloat has already produced a whole number. What the
  // conversion adds is saturation for large values and 0 for NaN.
  static int Rounded(float value, bool roundDown) { return ToIntTruncated(RoundedAsFloat(value, roundDown)); }
  static int RoundedToInt(float value, bool roundDown, float* remainder) { return ToIntTruncated(RoundedAsFloat(value, roundDown, remainder)); }
  // 2.7 gives 2 and −2.7 gives −3. The remainder for both is about 0.7, the fraction of the
  // magnitude, so adding it to the result does not restore a negative value.
  static int Floored(float value, float* remainder = nullptr) { return RoundedToInt(value, true, remainder); }
  // 2.1 and 2.0 both give 3, while −2.7 gives −2 and −2.0 stays −2.
  static int Ceiled(float value, float* remainder = nullptr) { return RoundedToInt(value, false, remainder); }
  // Passes through int, so results beyond the int range saturate. RoundedAsFloat does not have
  // that limit.
  static float FlooredAsFloat(float value) { return static_cast<float>(Floored(value)); }
  static float CeiledAsFloat(float value) { return static_cast<float>(Ceiled(value)); }

  // ---- Halving ------------------------------------------------------------------------------------------

  static int HalfFloored(float value, float* remainder = nullptr) { return RoundedToInt(value * 0.5f, true, remainder); }
  // The value written to difference is the fractional part of the half, not the distance to the
  // result: 4.5 halves to 2.25, returns 3 and writes 0.25.
  static int HalfCeiled(float value, float* difference = nullptr) { return RoundedToInt(value * 0.5f, false, difference); }
  // The direction comes from roundDown, not from the name: with true this gives the same result as
  // HalfFloored.
  static int HalfCeiled(float value, bool roundDown, float* difference) { return RoundedToInt(value * 0.5f, roundDown, difference); }
  static int HalfRounded(float value, bool roundDown) { return Rounded(value * 0.5f, roundDown); }
  static float HalfFlooredAsFloat(float value) { return static_cast<float>(HalfFloored(value)); }
  static float HalfCeiledAsFloat(float value) { return static_cast<float>(HalfCeiled(value)); }
  // Here too roundDown decides the direction; only the one-argument form is fixed to rounding up.
  static float HalfCeiledAsFloat(float value, bool roundDown) { return static_cast<float>(HalfRounded(value, roundDown)); }
  // These follow the float rule: HalfIntCeiled(n) is n / 2 + 1 for every n ≥ 0.
  static int HalfIntFloored(int value) { return HalfRounded(static_cast<float>(value), true); }
  // The halving happens in float, so 5 gives 2.5 and then 3, while 4 gives 2.0, which the rule
  // also raises to 3.
  static int HalfIntCeiled(int value) { return HalfRounded(static_cast<float>(value), false); }
  // Even values halve exactly; odd values go through the rule.
  static int HalfIntRounded(int value, bool roundDown) {
    // Even values skip the rounding rule, so −4 gives −2 in either direction, where
    // HalfIntFloored(−4) gives −3. An odd 5 gives 2 down and 3 up.
    return IsEven(value) ? value / 2 : Rounded(static_cast<float>(value) * 0.5f, roundDown);
  }

  // ---- Rounded division and multiplication ------------------------------------------------------

  static int RoundedDivision(float value, float divider, bool roundDown) { return Rounded(value / divider, roundDown); }
  // The quotient is taken as a float before rounding, so a divider of 0 does not trap: 5 / 0 is
  // infinite and saturates to the largest int, and 0 / 0 is NaN and gives 0.
  static int FlooredDivision(float value, float divider) { return RoundedDivision(value, divider, true); }
  // An exact division is still raised: 6 by 3 gives 3, not 2.
  static int CeiledDivision(float value, float divider) { return RoundedDivision(value, divider, false); }
  static int RoundedMultiplication(float value, float multiplier, bool roundDown) { return Rounded(value * multiplier, roundDown); }
  static int FlooredMultiplication(float value, float multiplier) { return RoundedMultiplication(value, multiplier, true); }
  // As with division, a whole product moves up: 4 times 0.5 gives 3.
  static int CeiledMultiplication(float value, float multiplier) { return RoundedMultiplication(value, multiplier, false); }
  // Both ints become floats before dividing, so no integer truncation happens ahead of the
  // rounding: 7 by 2 is 3.5 and gives 3 or 4.
  static int RoundedIntDivision(int value, int divider, bool roundDown) {
    return Rounded(static_cast<float>(value) / static_cast<float>(divider), roundDown);
  }
  // Negative quotients move down even when exact: −6 by 3 gives −3.
  static int FlooredIntDivision(int value, int divider) { return RoundedDivision(static_cast<float>(value), static_cast<float>(divider), true); }
  static int CeiledIntDivision(int value, int divider) { return RoundedDivision(static_cast<float>(value), static_cast<float>(divider), false); }
  // A 0..1 fraction as a whole percentage, and back.
  static int ToPercentageInt(float percent) { return FlooredMultiplication(percent, 100.0f); }
  // Divides by a float 100, so the fraction is kept: 57 gives 0.57. No clamping takes place, and
  // 150 gives 1.5.
  static float FromPercentageInt(int percentage) { return static_cast<float>(percentage) / 100.0f; }
  // True division of two ints: 1 and 2 give 0.5. A divider of 0 gives an infinity, or NaN when
  // value is 0 as well.
  static float IntDivision(int value, int divider) { return static_cast<float>(value) / static_cast<float>(divider); }
  static float IntDivisionOf1(int divider) { return 1.0f / static_cast<float>(divider); }
  static float IntMultiplication(int value, float multiplier) { return static_cast<float>(value) * multiplier; }
  // With inversed set the multiplier is replaced by its complement to 1, not by its reciprocal: 10
  // with 0.25 gives 7.5.
  static float IntMultiplication(int value, float multiplier, bool inversed) {
    return inversed ? static_cast<float>(value) * (1.0f - multiplier) : static_cast<float>(value) * multiplier;
  }
  // Truncates toward zero instead of using the rounding rule, so whole products keep their value:
  // 4 times 0.5 gives 2, where CeiledMultiplication gives 3.
  static int IntMultiplicationAsInt(int value, float multiplier) { return ToIntTruncated(IntMultiplication(value, multiplier)); }
  static int IntMultiplicationAsInt(int value, float multiplier, bool inversed) {
    return ToIntTruncated(IntMultiplication(value, multiplier, inversed));
  }

  // ---- Remainders and multiples -----------------------------------------------------------------------

  // The integer remainder with the sign of value; resultSansRemainder is FlooredDivision of the two.
  // A divider of 0 is logged and answered with 0 (and resultSansRemainder 0).
  static int RemainderInt(int value, int divider, int* resultSansRemainder = nullptr);
  // How many whole times smallerValue fits into largerValue; the remainder is never negative.
  static int MultiplesInt(int smallerValue, int largerValue, int* remainder = nullptr);
  // Counting is done in ints and only the finished count is converted. The default for remainder
  // exists on this overload alone, so a call with two arguments is not ambiguous.
  static float MultiplesIntAsFloat(int smallerValue, int largerValue, int* remainder = nullptr) {
    return static_cast<float>(MultiplesInt(smallerValue, largerValue, remainder));
  }
  static float MultiplesIntAsFloat(int smallerValue, int largerValue, float* remainder) {
    // The int remainder needs a local of its own, because MultiplesInt cannot write through a
    // float pointer.
    int r = 0;
    const float result = static_cast<float>(MultiplesInt(smallerValue, largerValue, &r));
    if (remainder) *remainder = static_cast<float>(r);
    return result;
  }
  static float MultiplesAsFloat(float smallerValue, float largerValue, float* remainder = nullptr);
  // The count is normally whole already, so the truncation only changes its type and applies the
  // int limits.
  static int Multiples(float smallerValue, float largerValue) { return ToIntTruncated(MultiplesAsFloat(smallerValue, largerValue)); }
  static int Multiples(float smallerValue, float largerValue, int* remainder) {
    float r = 0;
    const int result = ToIntTruncated(MultiplesAsFloat(smallerValue, largerValue, &r));
    // The float remainder loses its fraction here: 2.5 into 8 fits 3 times with 0.5 left over, and
    // 0 is written.
    if (remainder) *remainder = ToIntTruncated(r);
    return result;
  }
  // Tests the parity of the count, not whether the division leaves a rest: 3 fits into 13 four
  // times, so the answer is true with a remainder of 1. A count of 0 is even, which includes a
  // smallerValue of 0.
  static bool HasEvenMultiples(float smallerValue, float largerValue, float* remainder = nullptr) {
    return ApproximatelyEqual(std::fmod(MultiplesAsFloat(smallerValue, largerValue, remainder), 2.0f), 0.0f);
  }
  // The remainder is filled in by HasEvenMultiples and is the same whichever of the two is called.
  static bool HasOddMultiples(float smallerValue, float largerValue, float* remainder = nullptr) {
    return !HasEvenMultiples(smallerValue, largerValue, remainder);
  }
  // A mixed fraction such as "3 1/2"; "0" for a zero value, "infinity" for a zero divider.
  static std::string FractionStringInt(int value, int divider);

  // ---- Index bounds, reversal and membership ------------------------------------------------------------

  static bool IndexIsWithin(int index, int arrayLength) { return index >= 0 && index <= arrayLength - 1; }
  // For plain lengths this is the exact opposite of IndexIsWithin. A length of 0 contains no
  // index, so the answer is then true for every index.
  static bool IndexIsNotWithin(int index, int arrayLength) { return !IndexIsWithin(index, arrayLength); }
  // A null array is neither within nor not within.
  template <class T>
  static bool IndexIsWithin(int index, const std::vector<T>* array) {
    // The null test comes first so that size() is never called through a null pointer.
    return array != nullptr && IndexIsWithin(index, static_cast<int>(array->size()));
  }
  // Not the negation of the vector form of IndexIsWithin: with a null array both return false, so
  // neither answer may be derived from the other.
  template <class T>
  static bool IndexIsNotWithin(int index, const std::vector<T>* array) {
    return array != nullptr && !IndexIsWithin(index, static_cast<int>(array->size()));
  }
  // A null array counts as empty.
  template <class T>
  static int GetLength(const std::vector<T>* array) {
    return array ? static_cast<int>(array->size()) : 0;
  }
  // Mirrors an index within max entries: with max 5, 0 gives 4 and 4 gives 0. There is no range
  // check, so index 5 gives −1.
  static int Reversed(int index, int max) { return max - 1 - index; }
  // Returns a new vector built from back to front; the viewed array is not changed.
  static std::vector<int> Flipped(std::span<const int> array) { return std::vector<int>(array.rbegin(), array.rend()); }
  // The first pair whose x is queryIValue; returnJValue is its y, or −1 when none matches.
  static bool ArrayContains(std::span<const IntPair> array, int queryIValue, int* returnJValue = nullptr);
  // Forwards returnJValue, so the y of a matching pair can be read even when this returns false.
  static bool ArrayContainsNot(std::span<const IntPair> array, int queryIValue, int* returnJValue = nullptr) {
    return !ArrayContains(array, queryIValue, returnJValue);
  }
  template <class T>
  static bool ArrayContains(std::span<const T> array, const T& queryValue) {
    // Scans from the front with the == of T and stops at the first match. An empty span returns
    // false.
    for (const T& element : array) {
      if (element == queryValue) return true;
    }
    return false;
  }
  // Takes a value of the element type, which separates it from the pair form that looks up an int
  // by x.
  template <class T>
  static bool ArrayContainsNot(std::span<const T> array, const T& queryValue) {
    return !ArrayContains(array, queryValue);
  }

  // ---- Wrapping ---------------------------------------------------------------------------------------------

  // value wrapped into 0..arrayLength − 1; an arrayLength of 0 or below leaves value unchanged.
  static int Indexed(int value, int arrayLength);
  // Uses the length of the text as the array length. That length counts UTF-16 units, so a
  // character outside the basic plane takes two positions. An empty text returns value unchanged.
  static int Indexed(int value, std::u16string_view charactersString) { return Indexed(value, static_cast<int>(charactersString.size())); }
  // value wrapped into lo..hi, both ends included; the bounds may come in either order.
  static int Indexed(int value, int minIndex, int maxIndex);
  static int Indexed(int value, const RangeInt& range);
  // index wrapped into 0..arrayLength − 1; an arrayLength below 1 is logged and answered with 0.
  static int ToWithin(int index, int arrayLength);
  // value wrapped into 0..max; unlike the int form the upper end belongs to the range.
  static float IndexedFloat(float value, float max);
  // Bounds may come in either order, and approximately equal bounds return min. Both ends can be
  // returned: in 2..7, 7 stays 7 while 8 becomes 3.
  static float IndexedFloat(float value, float min, float max);
  static float IndexedFloat(float value, const Range& range);
  // Normalises a float range to start at 0; false when the bounds are approximately equal.
  static bool RangeShifted(float* min, float* max, float* valueShift, float* valueShiftFinal);

  // ---- Reflection -------------------------------------------------------------------------------------------
  // A value outside the range is reflected back at the end it passed; a value further out than the
  // range's length keeps reflecting between the two ends; a value inside is returned as it is.

  static int Rebounded(int value, int minIndex, int maxIndex);
  // Reflects at the first and last index: with length 5, index 5 gives 3 and −1 gives 1. The end
  // itself is not repeated, because the fold runs on the distance between the ends.
  static int Rebounded(int value, int arrayLength) { return Rebounded(value, 0, arrayLength - 1); }
  static int Rebounded(int value, const RangeInt& range);
  // Bounds may be reversed, and approximately equal bounds return min. NaN is returned as it is.
  static float ReboundedFloat(float value, float min, float max);
  static float ReboundedFloat(float value, const Range& range);

  // ---- Grid positions ----------------------------------------------------------------------------------------
  // number (from 1) placed in rows of rowWidth cells: rowPos is the position in its row, colPos the row
  // number, both from 1. A rowWidth below 1 is logged and answered with 0 for both.

  static void ToGrid(int number, int rowWidth, int* rowPos, int* colPos) { ToGrid(number, rowWidth, false, rowPos, colPos); }
  // With startAtZero both outputs are lowered by 1, so number 1 gives 0 and 0. The number itself
  // still counts from 1.
  static void ToGrid(int number, int rowWidth, bool startAtZero, int* rowPos, int* colPos);
  // The float and vector forms answer from-1 positions whatever startAtZero says.
  static void ToGrid(int number, int rowWidth, float* rowPos, float* colPos) { ToGrid(number, rowWidth, false, rowPos, colPos); }
  static void ToGrid(int number, int rowWidth, bool startAtZero, float* rowPos, float* colPos);
  // Writes rowPos to x and colPos to y.
  static void ToGrid(int number, int rowWidth, engine::Vector2* gridPos) { ToGrid(number, rowWidth, false, gridPos); }
  static void ToGrid(int number, int rowWidth, bool startAtZero, engine::Vector2* gridPos);
  // Starts from a zero vector and passes its address on, so an unusable width returns (0, 0).
  static engine::Vector2 ToGridVector(int number, int rowWidth, bool startAtZero = false);
  static IntPair ToGridPair(int number, int rowWidth, bool startAtZero = false);

  // The (entry, part) table of parameter indices for a flat list laid out part by part.
  static std::vector<std::vector<int>> ToParamsIndices(int paramsLength, int entriesNeeded, int partsPerEntry);

  // ---- Range tests ---------------------------------------------------------------------------------------------
  // Within includes the bounds, Between excludes them. Plain forms keep the bounds as given (a reversed
  // pair contains nothing); forms with wasBelow order the bounds first. wasBelow is value < lo for the
  // Within tests and value ≤ lo for the Between tests; the Not tests report their positive twin's.
  // outsideBy is GetOutsideBy with the bounds as passed.

  static bool IsWithin(int value, int minimum, int maximum) { return minimum <= value && value <= maximum; }
  // The comparison is strict at both ends: in 3..10 the value 3 is within but not between.
  static bool IsBetween(int value, int minimum, int maximum) { return minimum < value && value < maximum; }
  // As a negation, it is true for every value when the bounds are reversed, since the plain test
  // then contains nothing.
  static bool IsNotWithin(int value, int minimum, int maximum) { return !IsWithin(value, minimum, maximum); }
  static bool IsNotBetween(int value, int minimum, int maximum) { return !IsBetween(value, minimum, maximum); }
  static bool IsWithin(float value, float minimum, float maximum) { return minimum <= value && value <= maximum; }
  static bool IsBetween(float value, float minimum, float maximum) { return minimum < value && value < maximum; }
  // The negations of the positive tests, so a NaN value is never within and always not within.
  static bool IsNotWithin(float value, float minimum, float maximum) { return !IsWithin(value, minimum, maximum); }
  // NaN is never between, so this answers true for it.
  static bool IsNotBetween(float value, float minimum, float maximum) { return !IsBetween(value, minimum, maximum); }

  // From here the fourth argument chooses the overload: a bool pointer asks for the side, a number
  // pointer for the distance. A bare nullptr fits both kinds, so the pointer must be typed.
  static bool IsWithin(int value, int minimum, int maximum, bool* wasBelow);
  static bool IsBetween(int value, int minimum, int maximum, bool* wasBelow);
  // wasBelow keeps its meaning when the answer is negated: true says the value failed at the lower
  // end, whatever this function returns.
  static bool IsNotWithin(int value, int minimum, int maximum, bool* wasBelow) { return !IsWithin(value, minimum, maximum, wasBelow); }
  static bool IsNotBetween(int value, int minimum, int maximum, bool* wasBelow) { return !IsBetween(value, minimum, maximum, wasBelow); }
  static bool IsWithin(float value, float minimum, float maximum, bool* wasBelow);
  static bool IsBetween(float value, float minimum, float maximum, bool* wasBelow);
  static bool IsNotWithin(float value, float minimum, float maximum, bool* wasBelow) { return !IsWithin(value, minimum, maximum, wasBelow); }
  static bool IsNotBetween(float value, float minimum, float maximum, bool* wasBelow) { return !IsBetween(value, minimum, maximum, wasBelow); }

  // The distance is 0 when the test passes and otherwise counts from the failed end: in 3..10 the
  // value 1 gives 2 and 12 gives 2. The sign does not tell the side; the forms with wasBelow do.
  static bool IsWithin(int value, int minimum, int maximum, int* outsideBy);
  static bool IsBetween(int value, int minimum, int maximum, int* outsideBy);
  static bool IsNotWithin(int value, int minimum, int maximum, int* outsideBy) { return !IsWithin(value, minimum, maximum, outsideBy); }
  static bool IsNotBetween(int value, int minimum, int maximum, int* outsideBy) { return !IsBetween(value, minimum, maximum, outsideBy); }
  static bool IsWithin(float value, float minimum, float maximum, float* outsideBy);
  static bool IsBetween(float value, float minimum, float maximum, float* outsideBy);
  static bool IsNotWithin(float value, float minimum, float maximum, float* outsideBy) { return !IsWithin(value, minimum, maximum, outsideBy); }
  static bool IsNotBetween(float value, float minimum, float maximum, float* outsideBy) { return !IsBetween(value, minimum, maximum, outsideBy); }

  // Reports side and distance together. The bounds are ordered for the test, as in the form with
  // wasBelow alone.
  static bool IsWithin(int value, int minimum, int maximum, bool* wasBelow, int* outsideBy);
  static bool IsBetween(int value, int minimum, int maximum, bool* wasBelow, int* outsideBy);
  static bool IsNotWithin(int value, int minimum, int maximum, bool* wasBelow, int* outsideBy) { return !IsWithin(value, minimum, maximum, wasBelow, outsideBy); }
  static bool IsNotBetween(int value, int minimum, int maximum, bool* wasBelow, int* outsideBy) { return !IsBetween(value, minimum, maximum, wasBelow, outsideBy); }
  static bool IsWithin(float value, float minimum, float maximum, bool* wasBelow, float* outsideBy);
  static bool IsBetween(float value, float minimum, float maximum, bool* wasBelow, float* outsideBy);
  static bool IsNotWithin(float value, float minimum, float maximum, bool* wasBelow, float* outsideBy) { return !IsWithin(value, minimum, maximum, wasBelow, outsideBy); }
  static bool IsNotBetween(float value, float minimum, float maximum, bool* wasBelow, float* outsideBy) { return !IsBetween(value, minimum, maximum, wasBelow, outsideBy); }

  // Bounds 0..maximum.
  static bool IsWithin(int value, int maximum) { return IsWithin(value, 0, maximum); }
  // Zero is the excluded lower bound here, so 0 itself is not between, although it is within.
  static bool IsBetween(int value, int maximum) { return IsBetween(value, 0, maximum); }
  static bool IsNotWithin(int value, int maximum) { return IsNotWithin(value, 0, maximum); }
  static bool IsNotBetween(int value, int maximum) { return IsNotBetween(value, 0, maximum); }
  static bool IsWithin(float value, float maximum) { return IsWithin(value, 0.0f, maximum); }
  static bool IsBetween(float value, float maximum) { return IsBetween(value, 0.0f, maximum); }
  static bool IsNotWithin(float value, float maximum) { return IsNotWithin(value, 0.0f, maximum); }
  static bool IsNotBetween(float value, float maximum) { return IsNotBetween(value, 0.0f, maximum); }

  // Bounds 0..1 and −1..1.
  static bool IsWithin01(int value, bool* wasBelow = nullptr) { return IsWithin(value, 0, 1, wasBelow); }
  // No int lies strictly between 0 and 1, so this is false for every int and IsNotBetween01 is
  // true. wasBelow still tells the sides apart: true for 0 and below, false from 1 upward.
  static bool IsBetween01(int value, bool* wasBelow = nullptr) { return IsBetween(value, 0, 1, wasBelow); }
  static bool IsNotWithin01(int value, bool* wasBelow = nullptr) { return IsNotWithin(value, 0, 1, wasBelow); }
  static bool IsNotBetween01(int value, bool* wasBelow = nullptr) { return IsNotBetween(value, 0, 1, wasBelow); }
  static bool IsWithin11(int value, bool* wasBelow = nullptr) { return IsWithin(value, -1, 1, wasBelow); }
  // The only int that passes is 0.
  static bool IsBetween11(int value, bool* wasBelow = nullptr) { return IsBetween(value, -1, 1, wasBelow); }
  static bool IsNotWithin11(int value, bool* wasBelow = nullptr) { return IsNotWithin(value, -1, 1, wasBelow); }
  static bool IsNotBetween11(int value, bool* wasBelow = nullptr) { return IsNotBetween(value, -1, 1, wasBelow); }
  // A null wasBelow still goes to the bounds-ordering form, because the pointer has type bool*.
  // With these fixed, ordered bounds the result is the same as from the plain test.
  static bool IsWithin01(float value, bool* wasBelow = nullptr) { return IsWithin(value, 0.0f, 1.0f, wasBelow); }
  static bool IsBetween01(float value, bool* wasBelow = nullptr) { return IsBetween(value, 0.0f, 1.0f, wasBelow); }
  static bool IsNotWithin01(float value, bool* wasBelow = nullptr) { return IsNotWithin(value, 0.0f, 1.0f, wasBelow); }
  static bool IsNotBetween01(float value, bool* wasBelow = nullptr) { return IsNotBetween(value, 0.0f, 1.0f, wasBelow); }
  static bool IsWithin11(float value, bool* wasBelow = nullptr) { return IsWithin(value, -1.0f, 1.0f, wasBelow); }
  // The ends are excluded, so exactly −1 and exactly 1 fail, with wasBelow true for −1 only.
  static bool IsBetween11(float value, bool* wasBelow = nullptr) { return IsBetween(value, -1.0f, 1.0f, wasBelow); }
  static bool IsNotWithin11(float value, bool* wasBelow = nullptr) { return IsNotWithin(value, -1.0f, 1.0f, wasBelow); }
  static bool IsNotBetween11(float value, bool* wasBelow = nullptr) { return IsNotBetween(value, -1.0f, 1.0f, wasBelow); }

  // Bounds from a pair (x..y), a 2D vector (x..y) and the range records (Min..Max).
  static bool IsWithin(int value, IntPair range, bool* wasBelow = nullptr);
  // The pair is taken as lower bound x and upper bound y.
  static bool IsBetween(int value, IntPair range, bool* wasBelow = nullptr);
  static bool IsNotWithin(int value, IntPair range, bool* wasBelow = nullptr);
  static bool IsNotBetween(int value, IntPair range, bool* wasBelow = nullptr);
  // Without a pointer, reversed components contain nothing; with one they are ordered first.
  static bool IsWithin(float value, engine::Vector2 range, bool* wasBelow = nullptr);
  static bool IsBetween(float value, engine::Vector2 range, bool* wasBelow = nullptr);
  static bool IsNotWithin(float value, engine::Vector2 range, bool* wasBelow = nullptr);
  static bool IsNotBetween(float value, engine::Vector2 range, bool* wasBelow = nullptr);
  static bool IsWithin(int value, const RangeInt& range, bool* wasBelow = nullptr);
  static bool IsBetween(int value, const RangeInt& range, bool* wasBelow = nullptr);
  static bool IsNotWithin(int value, const RangeInt& range, bool* wasBelow = nullptr);
  static bool IsNotBetween(int value, const RangeInt& range, bool* wasBelow = nullptr);
  static bool IsWithin(float value, const Range& range, bool* wasBelow = nullptr);
  static bool IsBetween(float value, const Range& range, bool* wasBelow = nullptr);
  static bool IsNotWithin(float value, const Range& range, bool* wasBelow = nullptr);
  static bool IsNotBetween(float value, const Range& range, bool* wasBelow = nullptr);

  // Optional bounds: an absent bound never fails a test. Here Within EXCLUDES the present bounds and
  // Between INCLUDES them, the reverse of the fixed-bound forms. wasBelow is true exactly when the
  // minimum test fails.
  static bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                       bool* wasBelow = nullptr, float* outsideBy = nullptr);
  // Chosen only when a bound really is an optional. Two plain floats match the fixed-bound
  // overload exactly, and then the opposite rule for the bounds applies.
  static bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                        bool* wasBelow = nullptr, float* outsideBy = nullptr);
  // NaN fails no comparison in the optional tests, so it counts as within and this returns false,
  // unlike the fixed-bound form.
  static bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum,
                          bool* wasBelow = nullptr, float* outsideBy = nullptr) {
    return !IsWithin(value, minimum, maximum, wasBelow, outsideBy);
  }
  static bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum,
                           bool* wasBelow = nullptr, float* outsideBy = nullptr) {
    return !IsBetween(value, minimum, maximum, wasBelow, outsideBy);
  }
  // A shortcut for callers that want the distance without the side; the null passed on leaves
  // wasBelow unreported.
  static bool IsWithin(float value, std::optional<float> minimum, std::optional<float> maximum, float* outsideBy) {
    return IsWithin(value, minimum, maximum, nullptr, outsideBy);
  }
  static bool IsBetween(float value, std::optional<float> minimum, std::optional<float> maximum, float* outsideBy) {
    return IsBetween(value, minimum, maximum, nullptr, outsideBy);
  }
  static bool IsNotWithin(float value, std::optional<float> minimum, std::optional<float> maximum, float* outsideBy) {
    return !IsWithin(value, minimum, maximum, nullptr, outsideBy);
  }
  static bool IsNotBetween(float value, std::optional<float> minimum, std::optional<float> maximum, float* outsideBy) {
    return !IsBetween(value, minimum, maximum, nullptr, outsideBy);
  }

  // 0 when result is true, else minimum − value when wasBelow, else value − maximum (bounds as passed).
  static int GetOutsideBy(int value, int minimum, int maximum, bool result, bool wasBelow) {
    if (result) return 0;
    // With 3..10, the value 1 flagged as below gives 2, and 12 not flagged gives 2. The caller
    // must supply flags that match the value; they are not checked here.
    return wasBelow ? minimum - value : value - maximum;
  }
  // The same formula in floats. It measures from the bounds as they are, so a value sitting on an
  // excluded bound gives 0 even though result is false.
  static float GetOutsideBy(float value, float minimum, float maximum, bool result, bool wasBelow) {
    if (result) return 0;
    return wasBelow ? minimum - value : value - maximum;
  }
  // An absent bound has no distance and gives 0.
  static float GetOutsideBy(float value, std::optional<float> minimum, std::optional<float> maximum, bool result,
                            bool wasBelow);

  // ---- Border tests -----------------------------------------------------------------------------------------

  static bool DoesBorder(int value, int minimum, int maximum) { return value == minimum || value == maximum; }
  static bool DoesBorder(int value, IntPair range);
  static bool DoesBorder(int value, const RangeInt& range);
  // Tests for the two ends themselves, so for ints this is the same set as IsWithin01.
  static bool DoesBorder01(int value) { return value == 0 || value == 1; }
  static bool DoesBorder11(int value) { return value == -1 || value == 1; }
  // An absent bound matches nothing, so with both absent the answer is false.
  static bool DoesBorder(int value, std::optional<int> minimum, std::optional<int> maximum) {
    return (minimum && *minimum == value) || (maximum && *maximum == value);
  }
  // Floats are matched with ApproximatelyEqual, because a computed value seldom hits a bound
  // exactly. Around 0 the match is nearly exact.
  static bool DoesBorder(float value, std::optional<float> minimum, std::optional<float> maximum) {
    return (minimum && ApproximatelyEqual(*minimum, value)) || (maximum && ApproximatelyEqual(*maximum, value));
  }
  static bool DoesNotBorder(int value, int minimum, int maximum) { return !DoesBorder(value, minimum, maximum); }
  static bool DoesNotBorder(int value, IntPair range);
  static bool DoesNotBorder(int value, const RangeInt& range);
  static bool DoesNotBorder01(int value) { return !DoesBorder01(value); }
  static bool DoesNotBorder11(int value) { return !DoesBorder11(value); }
  // With both bounds absent the answer is true for every value.
  static bool DoesNotBorder(int value, std::optional<int> minimum, std::optional<int> maximum) {
    return !DoesBorder(value, minimum, maximum);
  }
  static bool DoesNotBorder(float value, std::optional<float> minimum, std::optional<float> maximum) {
    return !DoesBorder(value, minimum, maximum);
  }

  // ---- Clamps: above max gives max, else below min gives min (the maximum is tested first) -----------------

  static int Clamp(int value, int min, int max) { return value > max ? max : (value < min ? min : value); }
  // Any positive int becomes 1 and everything else 0, which for ints is the same as clamping into
  // 0..1.
  static int Clamp01(int value) { return value > 0 ? 1 : 0; }
  static int Clamp11(int value) { return value < -1 ? -1 : (value > 1 ? 1 : value); }
  // Testing max first decides what reversed bounds do: with min 10 and max 3, the value 5 gives 3
  // and 2 gives 10. NaN passes through, since it fails both comparisons.
  static float Clamp(float value, float min, float max) { return value > max ? max : (value < min ? min : value); }
  // NaN stays NaN.
  static float Clamp01(float value) { return value > 1 ? 1.0f : (value < 0 ? 0.0f : value); }
  static float Clamp11(float value) { return value > 1 ? 1.0f : (value < -1 ? -1.0f : value); }
  // The pointer forms overwrite the value, and the pointer must not be null.
  static void Clamp(int* value, int min, int max) { *value = Clamp(*value, min, max); }
  static void Clamp01(int* value) { *value = Clamp01(*value); }
  static void Clamp11(int* value) { *value = Clamp11(*value); }
  static void Clamp(float* value, float min, float max) { *value = Clamp(*value, min, max); }
  static void Clamp01(float* value) { *value = Clamp01(*value); }
  static void Clamp11(float* value) { *value = Clamp11(*value); }
  // An absent bound does not limit. The maximum is tested first, as in the plain form.
  static float Clamp(float value, std::optional<float> min, std::optional<float> max) {
    if (max && *max < value) return *max;
    if (min && *min > value) return *min;
    return value;
  }
  static float Clamp(float value, float min, float max, bool* wasWithin) {
    // Judges the value before clamping. A value on a bound counts as within, and so does NaN,
    // because the test is a negation of two comparisons.
    if (wasWithin) *wasWithin = !(value > max || value < min);
    return Clamp(value, min, max);
  }
  static float Clamp01(float value, bool* wasWithin) { return Clamp(value, 0.0f, 1.0f, wasWithin); }
  static float Clamp11(float value, bool* wasWithin) { return Clamp(value, -1.0f, 1.0f, wasWithin); }
  static float Clamp(float value, float min, float max, bool* wasBelowMin, bool* wasAboveMax) {
    const bool above = value > max;
    if (wasAboveMax) *wasAboveMax = above;
    // Excluding the above case keeps the flags from both being true, which could otherwise happen
    // with reversed bounds. They match the branch that Clamp takes.
    if (wasBelowMin) *wasBelowMin = !above && value < min;
    return Clamp(value, min, max);
  }
  // Two pointers ask for each side separately; the form with one pointer only tells whether the
  // value was inside.
  static float Clamp01(float value, bool* wasBelow, bool* wasAbove) { return Clamp(value, 0.0f, 1.0f, wasBelow, wasAbove); }
  static float Clamp11(float value, bool* wasBelow, bool* wasAbove) { return Clamp(value, -1.0f, 1.0f, wasBelow, wasAbove); }
  // Clamps each component on its own, so the direction of a vector can change. The argument is a
  // copy, and the caller's vector stays as it was.
  template <int N>
  static glm::vec<N, float> Clamp(glm::vec<N, float> value, float min, float max) {
    for (int i = 0; i < N; ++i) value[i] = Clamp(value[i], min, max);
    return value;
  }
  template <int N>
  static glm::vec<N, float> Clamp01(glm::vec<N, float> value) { return Clamp(value, 0.0f, 1.0f); }
  template <int N>
  static glm::vec<N, float> Clamp11(glm::vec<N, float> value) { return Clamp(value, -1.0f, 1.0f); }

  static int BoolTo01Int(bool value) { return value ? 1 : 0; }
  // False maps to −1, not 0, which makes the result usable as a sign factor.
  static int BoolTo11Int(bool value) { return value ? 1 : -1; }
  static float BoolTo01(bool value) { return value ? 1.0f : 0.0f; }
  static float BoolTo11(bool value) { return value ? 1.0f : -1.0f; }

  // Classifies a signed distance against a positive and a negative range (states as Quad(int) numbers
  // them: 0 beyond both maxima, 1 inside the positive range, 2 inside the negative one, 3 between them).
  static Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg, float* distancePercent);

  // ---- Percent mapping and interpolation ---------------------------------------------------------------------
  // A percent is a 0..1 fraction where 0 is the first bound and 1 the second.

  static float ToPercent(float value, float minimum, float maximum, bool inverse = false) {
    // Not clamped: 15 in 0..10 gives 1.5. Reversed bounds work, since both differences change
    // sign. Equal bounds divide by 0 and give an infinity, or NaN when value equals them.
    const float p = (value - minimum) / (maximum - minimum);
    return inverse ? 1.0f - p : p;
  }
  // Clamped; a reversed range still maps minimum to 0 and maximum to 1. wasBelow0 means the value lay
  // beyond minimum, wasAbove1 beyond maximum (as passed, before inversion).
  static float ToPercent01(float value, float minimum, float maximum, bool inverse, bool* wasBelow0, bool* wasAbove1);
  // Forwards null flags for callers that only want the fraction.
  static float ToPercent01(float value, float minimum, float maximum, bool inverse = false) {
    return ToPercent01(value, minimum, maximum, inverse, nullptr, nullptr);
  }
  static float ToPercent01(float value, float minimum, float maximum, bool* wasBelow0, bool* wasAbove1) {
    return ToPercent01(value, minimum, maximum, false, wasBelow0, wasAbove1);
  }
  static float ToPercent01(float value, float minimum, float maximum, bool inverse, bool* wasWithin01) {
    bool below = false, above = false;
    const float result = ToPercent01(value, minimum, maximum, inverse, &below, &above);
    // True when neither side was passed, which includes both ends. NaN sets neither flag and
    // counts as within, although the result is NaN.
    if (wasWithin01) *wasWithin01 = !below && !above;
    return result;
  }
  static float ToPercent01(float value, float minimum, float maximum, bool* wasWithin01) {
    return ToPercent01(value, minimum, maximum, false, wasWithin01);
  }
  static float FromPercent(float percent, float minimum, float maximum, bool inverse = false) {
    // Inversion is applied to the percent before it is placed on the range, so 0.25 inverted on
    // 0..100 gives 75.
    const float p = inverse ? 1.0f - percent : percent;
    // Percents outside 0..1 continue past the bounds: 1.5 on 10..20 gives 25. With minimum above
    // maximum the line runs downward.
    return minimum + (maximum - minimum) * p;
  }
  static float FromPercent01(float percent, float minimum, float maximum, bool inverse = false) {
    // Clamping first keeps the result between the two bounds, apart from float rounding.
    return FromPercent(Clamp01(percent), minimum, maximum, inverse);
  }
  // Maps a value from one range to another by way of its percent: 5 in 0..10 becomes 0.5 and then
  // 150 on 100..200. The inversion is applied in the first step only, so it is not undone by the
  // second.
  static float ThroughPercent(float value, float minValue, float maxValue, float minResult, float maxResult,
                              bool inverse = false, bool clamp01 = false) {
    float p = ToPercent(value, minValue, maxValue, inverse);
    // The clamp follows the inversion. Without it, values outside the source range land equally
    // far outside the result range.
    if (clamp01) p = Clamp01(p);
    return FromPercent(p, minResult, maxResult);
  }
  static float ThroughPercent01(float value, float minValue, float maxValue, float minResult, float maxResult,
                                bool inverse = false) {
    return ThroughPercent(value, minValue, maxValue, minResult, maxResult, inverse, true);
  }
  // The weight is clamped into 0..1.
  static float Lerp(float first, float second, float weight) {
    const float w = Clamp01(weight);
    // Weighting both ends, instead of adding a scaled difference to first, returns exactly second
    // at a weight of 1 for finite inputs.
    return (1.0f - w) * first + w * second;
  }
  static float Lerp(std::span<const float> array, int firstIndex, int secondIndex, float weight);
  // Blends in float and truncates toward zero, so second is reached only when the weighted sum
  // gets there: 0 and 10 with weight 0.25 give 2.
  static int Lerp(int first, int second, float weight) {
    return ToIntTruncated(Lerp(static_cast<float>(first), static_cast<float>(second), weight));
  }
  static int Lerp(std::span<const int> array, int firstIndex, int secondIndex, float weight);
  // The signed deviation from a median, as a fraction of the median's distance to minOrMax when normalized.
  static float ToDeviation(float value, float minOrMax, float median, bool normalized = true) {
    // Dividing by the absolute distance keeps the sign of value − median. With median 10 and
    // minOrMax 20, 15 gives 0.5 and 5 gives −0.5. A minOrMax equal to the median divides by 0.
    return normalized ? (value - median) / std::fabs(median - minOrMax) : value - median;
  }
  // The complement of a percent, not the reciprocal: 0.25 gives 0.75. Values outside 0..1 give
  // results outside it too.
  static float Inverse(float value) { return 1.0f - value; }
  static void Inverse(float* value) { *value = 1.0f - *value; }
  // Clamps before inverting, so 1.5 gives 0 and −0.5 gives 1.
  static float InverseClamped(float value) { return 1.0f - Clamp01(value); }
  static void InverseClamped(float* value) { *value = InverseClamped(*value); }
  // Exchanges the two values through their pointers; both must be valid.
  static void Switch(float* firstFloat, float* secondFloat) { std::swap(*firstFloat, *secondFloat); }
  static void SwitchInt(int* firstInt, int* secondInt) { std::swap(*firstInt, *secondInt); }

  // Int forms: the arguments are converted to float first.
  static float ToPercentInt(int value, int minimum, int maximum, bool inverse = false) {
    // Converting before subtracting avoids int overflow and integer division. Ints beyond 2^24 may
    // lose their lowest digits.
    return ToPercent(static_cast<float>(value), static_cast<float>(minimum), static_cast<float>(maximum), inverse);
  }
  // Clamp01 of the unclamped fraction (inversion included); the flags tell which side of 0..1 the final
  // fraction fell on, which differs from the float form when inverse is set.
  static float ToPercentInt01(int value, int minimum, int maximum, bool inverse, bool* wasBelow0, bool* wasAbove1) {
    // Because the fraction is inverted before it is clamped, 12 in 0..10 with inverse becomes −0.2
    // and sets wasBelow0. ToPercent01 would set wasAbove1 for the same input.
    return Clamp01(ToPercentInt(value, minimum, maximum, inverse), wasBelow0, wasAbove1);
  }
  static float ToPercentInt01(int value, int minimum, int maximum, bool inverse = false) {
    return Clamp01(ToPercentInt(value, minimum, maximum, inverse));
  }
  static float ToPercentInt01(int value, int minimum, int maximum, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01(value, minimum, maximum, false, wasBelow0, wasAbove1);
  }
  static float ToPercentInt01(int value, int minimum, int maximum, bool inverse, bool* wasWithin01) {
    // The single flag is the same with or without inversion, because inverting maps 0..1 onto
    // itself.
    return Clamp01(ToPercentInt(value, minimum, maximum, inverse), wasWithin01);
  }
  static float ToPercentInt01(int value, int minimum, int maximum, bool* wasWithin01) {
    return ToPercentInt01(value, minimum, maximum, false, wasWithin01);
  }
  // Returns the unrounded position: 0.25 on 0..10 gives 2.5. The Floored, Ceiled and Rounded forms
  // that follow apply the library's rounding to this value.
  static float FromPercentInt(float percent, int minimum, int maximum, bool inverse = false) {
    return FromPercent(percent, static_cast<float>(minimum), static_cast<float>(maximum), inverse);
  }
  static float FromPercentInt01(float percent, int minimum, int maximum, bool inverse = false) {
    return FromPercent01(percent, static_cast<float>(minimum), static_cast<float>(maximum), inverse);
  }
  static int FromPercentIntFloored(float percent, int minimum, int maximum, bool inverse = false) {
    return Floored(FromPercentInt(percent, minimum, maximum, inverse));
  }
  // The rounding rule raises whole positions as well: 0.5 on 0..10 lands on 5 and gives 6.
  static int FromPercentIntCeiled(float percent, int minimum, int maximum, bool inverse = false) {
    return Ceiled(FromPercentInt(percent, minimum, maximum, inverse));
  }
  // The percent is limited before the mapping, so rounding down starts from a position inside the
  // range. A negative whole position still moves one lower under the rule.
  static int FromPercentInt01Floored(float percent, int minimum, int maximum, bool inverse = false) {
    return Floored(FromPercentInt01(percent, minimum, maximum, inverse));
  }
  static int FromPercentInt01Ceiled(float percent, int minimum, int maximum, bool inverse = false) {
    return Ceiled(FromPercentInt01(percent, minimum, maximum, inverse));
  }
  // Takes two flags in the order inverse, roundDown. Both are plain bools, so the compiler does
  // not notice if they are exchanged.
  static int FromPercentIntRounded(float percent, int minimum, int maximum, bool inverse, bool roundDown) {
    return Rounded(FromPercentInt(percent, minimum, maximum, inverse), roundDown);
  }
  // The single flag here is roundDown. In the neighbouring functions a lone trailing bool means
  // inverse, so a call cannot simply be renamed from one to the other.
  static int FromPercentIntRounded(float percent, int minimum, int maximum, bool roundDown) {
    return FromPercentIntRounded(percent, minimum, maximum, false, roundDown);
  }
  static int FromPercentInt01Rounded(float percent, int minimum, int maximum, bool inverse, bool roundDown) {
    return Rounded(FromPercentInt01(percent, minimum, maximum, inverse), roundDown);
  }
  // As in the unclamped form, the lone flag sets the rounding direction and inversion is off.
  static int FromPercentInt01Rounded(float percent, int minimum, int maximum, bool roundDown) {
    return FromPercentInt01Rounded(percent, minimum, maximum, false, roundDown);
  }
  // Returns a float even though the bounds are ints, so the caller decides how to round: 1 in 0..4
  // mapped to 0..10 gives 2.5.
  static float ThroughPercentInt(int value, int minValue, int maxValue, int minResult, int maxResult,
                                 bool inverse = false, bool clamp01 = false) {
    return ThroughPercent(static_cast<float>(value), static_cast<float>(minValue), static_cast<float>(maxValue),
                          static_cast<float>(minResult), static_cast<float>(maxResult), inverse, clamp01);
  }
  static float ThroughPercentInt01(int value, int minValue, int maxValue, int minResult, int maxResult,
                                   bool inverse = false) {
    return ThroughPercentInt(value, minValue, maxValue, minResult, maxResult, inverse, true);
  }

  // Index forms: an array of arrayLength entries is the int range 0 (or minIndex)..arrayLength − 1.
  static float ToPercentIndex(int index, int arrayLength, bool inverse = false) {
    // The last index, not the length, stands for 1: index 9 of 10 entries gives 1 and index 3
    // gives 3 / 9. An array of one entry has an empty range, and index 0 then gives NaN.
    return ToPercentInt(index, 0, arrayLength - 1, inverse);
  }
  // inverse has no default here on purpose of overload choice: a call with three ints goes to the
  // form above, where the third int is converted to the inverse flag. To pass minIndex, all four
  // arguments must be written.
  static float ToPercentIndex(int index, int arrayLength, int minIndex, bool inverse) {
    return ToPercentInt(index, minIndex, arrayLength - 1, inverse);
  }
  // Indexes outside the array give 0 or 1 instead of continuing past the ends.
  static float ToPercentIndex01(int index, int arrayLength, bool inverse = false) {
    return ToPercentInt01(index, 0, arrayLength - 1, inverse);
  }
  static float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse) {
    return ToPercentInt01(index, minIndex, arrayLength - 1, inverse);
  }
  // The flags describe the fraction after inversion, as in ToPercentInt01: with inverse set, an
  // index past the end reports wasBelow0.
  static float ToPercentIndex01(int index, int arrayLength, bool inverse, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01(index, 0, arrayLength - 1, inverse, wasBelow0, wasAbove1);
  }
  static float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse, bool* wasBelow0, bool* wasAbove1) {
    return ToPercentInt01(index, minIndex, arrayLength - 1, inverse, wasBelow0, wasAbove1);
  }
  static float ToPercentIndex01(int index, int arrayLength, bool inverse, bool* wasWithin01) {
    return ToPercentInt01(index, 0, arrayLength - 1, inverse, wasWithin01);
  }
  // minIndex replaces index 0 as the start, while the end remains arrayLength − 1. The length is
  // still that of the whole array, not of the part after minIndex.
  static float ToPercentIndex01(int index, int arrayLength, int minIndex, bool inverse, bool* wasWithin01) {
    return ToPercentInt01(index, minIndex, arrayLength - 1, inverse, wasWithin01);
  }
  // Gives a position between entries: 0.5 on 10 entries is 4.5, which suits blending two
  // neighbours.
  static float FromPercentIndexAsFloat(float percent, int arrayLength, bool inverse = false) {
    return FromPercentInt(percent, 0, arrayLength - 1, inverse);
  }
  static float FromPercentIndexAsFloat(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt(percent, minIndex, arrayLength - 1, inverse);
  }
  // With the percent clamped, the position stays between the first and last index, provided there
  // is at least one entry.
  static float FromPercentIndex01AsFloat(float percent, int arrayLength, bool inverse = false) {
    return FromPercentInt01(percent, 0, arrayLength - 1, inverse);
  }
  static float FromPercentIndex01AsFloat(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01(percent, minIndex, arrayLength - 1, inverse);
  }
  // Rounds down, exactly like FromPercentIndexFloored; the shorter name is the same operation.
  static int FromPercentIndex(float percent, int arrayLength, bool inverse = false) {
    return FromPercentIntFloored(percent, 0, arrayLength - 1, inverse);
  }
  static int FromPercentIndex(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentIntFloored(percent, minIndex, arrayLength - 1, inverse);
  }
  static int FromPercentIndexFloored(float percent, int arrayLength, bool inverse = false) {
    return FromPercentIntFloored(percent, 0, arrayLength - 1, inverse);
  }
  static int FromPercentIndexFloored(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentIntFloored(percent, minIndex, arrayLength - 1, inverse);
  }
  // For an array with at least one entry and a percent that is not NaN, the result is a valid
  // index. The last entry is reached only at the very end: on 10 entries 0.99 gives 8.91 and so 8,
  // and 1 gives 9.
  static int FromPercentIndex01(float percent, int arrayLength, bool inverse = false) {
    return FromPercentInt01Floored(percent, 0, arrayLength - 1, inverse);
  }
  // The lowest result is minIndex when minIndex is 0 or above, since non-negative whole positions
  // are not moved by rounding down.
  static int FromPercentIndex01(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01Floored(percent, minIndex, arrayLength - 1, inverse);
  }
  static int FromPercentIndex01Floored(float percent, int arrayLength, bool inverse = false) {
    return FromPercentInt01Floored(percent, 0, arrayLength - 1, inverse);
  }
  static int FromPercentIndex01Floored(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01Floored(percent, minIndex, arrayLength - 1, inverse);
  }
  // Whole positions are raised too, so a percent of 1 on 10 entries lands on 9 and gives 10. The
  // result can therefore equal arrayLength, and clamping the percent does not change that.
  static int FromPercentIndexCeiled(float percent, int arrayLength, bool inverse = false) {
    return FromPercentIntCeiled(percent, 0, arrayLength - 1, inverse);
  }
  static int FromPercentIndexCeiled(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentIntCeiled(percent, minIndex, arrayLength - 1, inverse);
  }
  static int FromPercentIndex01Ceiled(float percent, int arrayLength, bool inverse = false) {
    return FromPercentInt01Ceiled(percent, 0, arrayLength - 1, inverse);
  }
  static int FromPercentIndex01Ceiled(float percent, int arrayLength, int minIndex, bool inverse) {
    return FromPercentInt01Ceiled(percent, minIndex, arrayLength - 1, inverse);
  }
  // Both flags must be given, inverse first and roundDown second. With roundDown true the result
  // is that of the Floored form, with false that of the Ceiled form.
  static int FromPercentIndexRounded(float percent, int arrayLength, bool inverse, bool roundDown) {
    return FromPercentIntRounded(percent, 0, arrayLength - 1, inverse, roundDown);
  }
  static int FromPercentIndexRounded(float percent, int arrayLength, int minIndex, bool inverse, bool roundDown) {
    return FromPercentIntRounded(percent, minIndex, arrayLength - 1, inverse, roundDown);
  }
  static int FromPercentIndex01Rounded(float percent, int arrayLength, bool inverse, bool roundDown) {
    return FromPercentInt01Rounded(percent, 0, arrayLength - 1, inverse, roundDown);
  }
  // Here minIndex sits between the length and the two flags, which are in the same order as in the
  // shorter form.
  static int FromPercentIndex01Rounded(float percent, int arrayLength, int minIndex, bool inverse, bool roundDown) {
    return FromPercentInt01Rounded(percent, minIndex, arrayLength - 1, inverse, roundDown);
  }
  // Finds the entry at the same relative place in an array of another length: index 2 of 5 is 0.5,
  // which on 9 entries is position 4. Positions between entries go to the lower one.
  static int ThroughPercentIndex(int index, int arrayLength, int arrayLengthResult, bool inverse = false,
                                 bool clamp01 = false) {
    return Floored(ThroughPercentInt(index, 0, arrayLength - 1, 0, arrayLengthResult - 1, inverse, clamp01));
  }
  // Each length is followed by its own minimum index. The five leading ints are what separate this
  // from the shorter form, where the fourth argument is a flag.
  static int ThroughPercentIndex(int index, int arrayLength, int minIndex, int arrayLengthResult, int minIndexResult,
                                 bool inverse = false, bool clamp01 = false) {
    return Floored(ThroughPercentInt(index, minIndex, arrayLength - 1, minIndexResult, arrayLengthResult - 1,
                                     inverse, clamp01));
  }
  // Out-of-range indexes map to the first or last entry of the result array, since the percent is
  // clamped before it is placed.
  static int ThroughPercentIndex01(int index, int arrayLength, int arrayLengthResult, bool inverse = false) {
    return ThroughPercentIndex(index, arrayLength, arrayLengthResult, inverse, true);
  }
  static int ThroughPercentIndex01(int index, int arrayLength, int minIndex, int arrayLengthResult,
                                   int minIndexResult, bool inverse = false) {
    return ThroughPercentIndex(index, arrayLength, minIndex, arrayLengthResult, minIndexResult, inverse, true);
  }

  // ---- Distances ---------------------------------------------------------------------------------------------------

  static float Distance(float firstFloat, float secondFloat) { return std::fabs(firstFloat - secondFloat); }
  static float Distance(float firstFloat, float secondFloat, bool returnAbs) {
    // Without returnAbs the sign is kept as first minus second: 3 and 5 give −2.
    return returnAbs ? std::fabs(firstFloat - secondFloat) : firstFloat - secondFloat;
  }
  // The subtraction wraps, so the result is right only for distances that fit an int.
  static int DistanceInt(int firstValue, int secondValue) { return AbsInt(WrappingDifference(firstValue, secondValue)); }
  // Truncates, so 0 and 2.9 are 2 apart.
  static int DistanceAsInt(float firstValue, float secondValue) { return ToIntTruncated(Distance(firstValue, secondValue)); }
  // The two components are the two values.
  static float Distance(engine::Vector2 pairOfValues) { return Distance(pairOfValues.x, pairOfValues.y); }
  static int DistanceAsInt(engine::Vector2 pairOfValues) { return DistanceAsInt(pairOfValues.x, pairOfValues.y); }
  // The sides are squared, so their signs do not matter, and very large sides can overflow to
  // infinity even when the length itself would fit a float.
  static float Hypotenuse(float firstSide, float secondSide) { return std::sqrt(firstSide * firstSide + secondSide * secondSide); }
  static float Hypotenuse(engine::Vector2 firstAndSecondSide) { return Hypotenuse(firstAndSecondSide.x, firstAndSecondSide.y); }
  // The fraction is dropped: sides 1 and 1 give 1, not 1.41.
  static int HypotenuseInt(int firstSide, int secondSide) {
    return ToIntTruncated(Hypotenuse(static_cast<float>(firstSide), static_cast<float>(secondSide)));
  }
  // Two axes: each axis's pair comes together (firstX, secondX, firstY, secondY).
  static float Distance(float firstX, float secondX, float firstY, float secondY) {
    // With first point (0, 0) and second point (3, 4) the call is Distance(0, 3, 0, 4) and gives
    // 5. Passing the points one after the other would pair the wrong coordinates.
    return Hypotenuse(std::fabs(firstX - secondX), std::fabs(firstY - secondY));
  }
  static int DistanceAsInt(float firstX, float secondX, float firstY, float secondY) {
    return ToIntTruncated(Distance(firstX, secondX, firstY, secondY));
  }
  // Returns a float but holds a whole number, because HypotenuseInt truncates the length first.
  // Use the float Distance for the exact length.
  static float DistanceInt(int firstIntX, int secondIntX, int firstIntY, int secondIntY) {
    return static_cast<float>(HypotenuseInt(WrappingDifference(firstIntX, secondIntX), WrappingDifference(firstIntY, secondIntY)));
  }
  // Combines x and y into one length and then that length with z. The axis pairs again come
  // together, in the order x, y, z.
  static float Distance(float firstX, float secondX, float firstY, float secondY, float firstZ, float secondZ) {
    return Hypotenuse(Hypotenuse(std::fabs(firstX - secondX), std::fabs(firstY - secondY)), std::fabs(firstZ - secondZ));
  }
  // Mixed forms: one point's coordinates come together.
  static float Distance(float firstX, float firstY, float firstZ, engine::Vector3 secondXYZ) {
    // Regroups the coordinates by axis for the six-float form.
    return Distance(firstX, secondXYZ.x, firstY, secondXYZ.y, firstZ, secondXYZ.z);
  }
  static float Distance(engine::Vector3 firstXYZ, float secondX, float secondY, float secondZ) {
    return Distance(firstXYZ.x, secondX, firstXYZ.y, secondY, firstXYZ.z, secondZ);
  }
  // Measures between two points, whereas the Vector2 form takes the two components of one vector
  // as the values to compare.
  static float Distance(engine::Vector3 firstXYZ, engine::Vector3 secondXYZ) {
    return Distance(firstXYZ.x, secondXYZ.x, firstXYZ.y, secondXYZ.y, firstXYZ.z, secondXYZ.z);
  }

  // ---- Angles and trigonometry (radians unless the name says degrees) ----------------------------------------

  static constexpr float PI = 3.1415927f;
  // 180 degrees correspond to PI. The FromDegrees functions below use the same expression, so they
  // agree with converting first.
  static float ToRadians(float degrees) { return degrees * PI / 180.0f; }
  static float ToDegrees(float radians) { return radians * 180.0f / PI; }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float SinFromDegrees(float degrees) { return std::sin(degrees * PI / 180.0f); }
  static float CosFromDegrees(float degrees) { return std::cos(degrees * PI / 180.0f); }
  static float TanFromDegrees(float degrees) { return std::tan(degrees * PI / 180.0f); }
  // Returns −PI/2..PI/2. Ratios outside −1..1 give NaN, which a rounding error slightly above 1 is
  // enough to cause.
  static float ArcSin(float oppositeOverHypotinuse) { return std::asin(oppositeOverHypotinuse); }
  // A hypotinuse of 0 makes the ratio infinite or NaN, and the result is NaN.
  static float ArcSin(float opposite, float hypotinuse) { return std::asin(opposite / hypotinuse); }
  static float ArcSinInDegrees(float oppositeOverHypotinuse) { return std::asin(oppositeOverHypotinuse) * 180.0f / PI; }
  static float ArcSinInDegrees(float opposite, float hypotinuse) { return ArcSin(opposite, hypotinuse) * 180.0f / PI; }
  // Returns 0..PI, with the same limits on the ratio as the arc sine.
  static float ArcCos(float adjacentOverHypotinuse) { return std::acos(adjacentOverHypotinuse); }
  static float ArcCos(float adjacent, float hypotinuse) { return std::acos(adjacent / hypotinuse); }
  static float ArcCosInDegrees(float adjacentOverHypotinuse) { return std::acos(adjacentOverHypotinuse) * 180.0f / PI; }
  static float ArcCosInDegrees(float adjacent, float hypotinuse) { return ArcCos(adjacent, hypotinuse) * 180.0f / PI; }
  // A single-argument arc tangent: the quadrant is not recovered.
  static float ArcTan(float oppositeOverAdjacent) { return std::atan(oppositeOverAdjacent); }
  // Dividing loses the signs of the two sides: (1, 1) and (−1, −1) both give PI/4. An adjacent of
  // 0 with a non-zero opposite gives plus or minus PI/2.
  static float ArcTan(float opposite, float adjacent) { return std::atan(opposite / adjacent); }
  static float ArcTanInDegrees(float oppositeOverAdjacent) { return std::atan(oppositeOverAdjacent) * 180.0f / PI; }
  static float ArcTanInDegrees(float opposite, float adjacent) { return ArcTan(opposite, adjacent) * 180.0f / PI; }

  // ---- Points on curves --------------------------------------------------------------------------------------------

  static engine::Vector2 FromPollar(float radians, float radius) {
    // Angle 0 points along x and PI/2 along y, so radius 2 gives about (2, 0) and (0, 2).
    return {std::cos(radians) * radius, std::sin(radians) * radius};
  }
  static engine::Vector2 FromEliptical(float radians, float xRadius, float yRadius) {
    // The angle is the parameter of the ellipse; with unequal radii it is not the direction from
    // the centre to the point.
    return {std::cos(radians) * xRadius, std::sin(radians) * yRadius};
  }
  static engine::Vector2 FromEliptical(float radians, engine::Vector2 radii) { return FromEliptical(radians, radii.x, radii.y); }
  // The ellipse shifted so that angle 0 lies at the origin.
  static engine::Vector2 FromCurvedX(float radians, float xRadius, float yRadius) {
    // Subtracting 1 from the cosine moves the start to x = 0; x then runs from 0 to −2 × xRadius
    // at angle PI, while y is the same as on the plain ellipse.
    return {(std::cos(radians) - 1.0f) * xRadius, std::sin(radians) * yRadius};
  }
  static engine::Vector2 FromCurvedX(float radians, float radius) { return FromCurvedX(radians, radius, radius); }
  static engine::Vector2 FromCircular(float radians, float radius) { return FromPollar(radians, radius); }
  // With two radii the result is an ellipse in spite of the name, since this forwards to
  // FromEliptical.
  static engine::Vector2 FromCircular(float radians, float xRadius, float yRadius) { return FromEliptical(radians, xRadius, yRadius); }
  static engine::Vector2 FromCircular(float radians, engine::Vector2 radii) { return FromEliptical(radians, radii); }

  // MaxY at posX 0 and 0 at posX = ±startPosX: the ball's jump height along its jump.
  static float MathParabola(float startPosX, float MaxY, float posX) {
    // With startPosX 2 and MaxY 4, posX 1 gives 4 − 1 × 1 = 3. Beyond startPosX the height turns
    // negative, and a startPosX of 0 divides by zero.
    return MaxY + (-MaxY / (startPosX * startPosX)) * posX * posX;
  }
  // The camera distance at which an object of height 1 fills a vertical view of fieldOfView degrees.
  static float ToZollyDistance(float fieldOfView) { return 0.5f / TanFromDegrees(fieldOfView * 0.5f); }
  // The change in distance from the starting view: 90 degrees needs 0.5 and 60 degrees about
  // 0.866, so going from 60 to 90 gives about −0.366. Narrowing the view gives a positive value.
  static float ToZollyDistance(float fieldOfView, float startingFieldOfView) {
    return ToZollyDistance(fieldOfView) - ToZollyDistance(startingFieldOfView);
  }
  static float ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting,
                               float multIfGreaterThanStarting) {
    const float difference = ToZollyDistance(fieldOfView, startingFieldOfView);
    // Equal views take the second factor, but the difference is then 0, so for finite factors the
    // choice has no effect.
    return difference * (fieldOfView < startingFieldOfView ? multIfLesserThanStarting : multIfGreaterThanStarting);
  }

  // ---- Elapsed time ----------------------------------------------------------------------------------------------
  // The minutes (seconds) COMPONENT of (now − givenDateTime), not the total: 2 h 5 min give 5. "Now" is
  // the engine clock's universal time.

  static int MinutesSince(DateTime givenDateTime);
  // Being a component, it starts again after each full minute, so it cannot be used to compare
  // longer spans.
  static int SecondsSince(DateTime givenDateTime);
  // The return value reports success separately from the number, because 0 is also a valid elapsed
  // component.
  static bool TryGetTimeSince(std::optional<DateTime> givenDateTime, bool getInMinutes, int* totalSince);
  // The text must be exactly "yyyy-MM-ddTHH:mm:ss".
  static bool TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes, int* totalSince);
  static int MinutesSince(std::optional<DateTime> givenDateTime);
  static int SecondsSince(std::optional<DateTime> givenDateTime);
  static int MinutesSince(std::string_view givenDateTimeString);
  static int SecondsSince(std::string_view givenDateTimeString);
  // The fixed flag picks the unit: true asks for minutes, false for seconds. The caller gets
  // success and number exactly as TryGetTimeSince reports them.
  static bool TryGetMinutesSince(std::optional<DateTime> givenDateTime, int* minutesSince) {
    return TryGetTimeSince(givenDateTime, true, minutesSince);
  }
  static bool TryGetSecondsSince(std::optional<DateTime> givenDateTime, int* secondsSince) {
    return TryGetTimeSince(givenDateTime, false, secondsSince);
  }
  // The text forms need the exact sortable layout, so a time zone suffix or fractional seconds
  // make the text unusable.
  static bool TryGetMinutesSince(std::string_view givenDateTimeString, int* minutesSince) {
    return TryGetTimeSince(givenDateTimeString, true, minutesSince);
  }
  static bool TryGetSecondsSince(std::string_view givenDateTimeString, int* secondsSince) {
    return TryGetTimeSince(givenDateTimeString, false, secondsSince);
  }
  // Reads "yyyy-MM-ddTHH:mm:ss" exactly; false for any other text or an impossible date.
  static bool ParseSortableDateTime(std::string_view text, DateTime* result);

  // ---- Value text ------------------------------------------------------------------------------------------------

  // A duration in the largest fitting time unit, e.g. 90 gives "1.5 minutes".
  static bool CanParseToTime(float seconds, std::string* timeString);
  // The text is requested through the same pointer as in CanParseToTime, so a false result here
  // means the parse succeeded.
  static bool CannotParseToTime(float seconds, std::string* timeString) { return !CanParseToTime(seconds, timeString); }
  // "FREE", "$2.50", "- $ 2.50", "57c".
  static std::string ToPriceString(float price, bool cents = false, bool spaced = false);
  static std::string ToRangeString(float rangeMin, float rangeMax, float length);
  // Passes −1, which ToRangeString treats as "no length", so a real length of −1 cannot be shown.
  static std::string ToRangeString(float rangeMin, float rangeMax) { return ToRangeString(rangeMin, rangeMax, -1.0f); }
  static std::string ToRangeString(float rangeMax) { return ToRangeString(0.0f, rangeMax, -1.0f); }
  // Zero is the default substitute, so a missing value and a stored 0 look alike unless the caller
  // names another one.
  static float FromNullable(std::optional<float> nullableFloat, float valueIfNull = 0) { return nullableFloat.value_or(valueIfNull); }
  static int FromNullableInt(std::optional<int> nullableInt, int valueIfNull = 0) { return nullableInt.value_or(valueIfNull); }
  // stringFormat applies only to a present value; valueIfNull is returned as it is.
  static std::string StringFromNullable(std::optional<float> nullableFloat, std::string_view valueIfNull = "NULL",
                                        std::string_view stringFormat = "0.00");
  static std::string StringFromNullableInt(std::optional<int> nullableInt, std::string_view valueIfNull = "NULL");

  // The table of time units used for duration text, smallest first.
  static std::span<const TimeUnit> timeUnits();

 private:
  // Negating as unsigned is defined for every int, so the smallest one gives 2147483648, which an
  // int could not hold.
  static unsigned MagnitudeOf(int value) { return value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value); }
  // Signed overflow is undefined in C++, while unsigned arithmetic wraps. Converting back gives
  // the low 32 bits as an int: 50000 × 50000 becomes −1794967296.
  static int WrappingProduct(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b)); }
  // Used for index distances, where a wrapped value is at least predictable. The result is the
  // true difference whenever that fits an int.
  static int WrappingDifference(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }
};
