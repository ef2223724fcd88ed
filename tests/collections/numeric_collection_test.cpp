/*
 * Checks how a capacity-bound Buffer behaves as a sliding window, and how sums, extremes and
 * averages come out for ints, pairs, strings, bools and an enum without numeric support. The
 * earlier tests fill a Buffer through Add and compare its answers with expected values; the later
 * ones call TypeInterface directly, which holds the comparison and arithmetic rules for a type.
 * Tests that expect messages open a LogCapture before the call that should log, because the
 * assertions count the captured lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "collections/buffer.h"
#include "collections/list.h"
#include "collections/type_interface.h"
#include "support/log_capture.h"

using ArrayUtils::Buffer;
using IntPair = MathUtils::IntPair;
using testing_support::LogCapture;

namespace {

// Red has the value 0, so a value-initialised Colour equals Red; the sum of an unsupported kind is
// checked against it.
enum class Colour { Red, Green };

// Adds one value at a time, so a list longer than the capacity loses its earliest entries:
// capacity 3 with 1, 2, 3, 4 leaves 2, 3, 4.
Buffer<int> Filled(int capacity, const std::vector<int>& values) {
  Buffer<int> buffer(capacity);
  for (int v : values) buffer.Add(v);
  return buffer;
}

}  // namespace

// ---- sliding window ----------------------------------------------------------------------------------------

TEST(SlidingBuffer, DropsTheOldestOnceFull) {
  Buffer<int> buffer(3);
  struct Step {
    int value;
    int index;
    std::string text;
  };
  // Add answers the index where the value landed. It climbs to 2 and then stays there, since the
  // fourth Add drops 1 and moves the rest down.
  const std::vector<Step> steps = {
      {1, 0, "1"}, {2, 1, "1, 2"}, {3, 2, "1, 2, 3"}, {4, 2, "2, 3, 4"}, {5, 2, "3, 4, 5"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(buffer.Add(s.value), s.index);
    EXPECT_EQ(buffer.ToString(), s.text);
  }
  EXPECT_EQ(buffer.ToArray().size(), 3u);  // the capacity never changes
  EXPECT_TRUE(buffer.IsFull());
}

TEST(SlidingBuffer, CapacityOfAtLeastOneAndKeptAcrossClear) {
  // A requested capacity of 0 acts as 1, so the second Add replaces the first value.
  Buffer<int> single(0);
  single.Add(1);
  single.Add(2);
  EXPECT_EQ(single.ToString(), "2");

  Buffer<int> buffer = Filled(2, {1, 2, 3});
  buffer.Clear();
  EXPECT_EQ(buffer.ToString(), "Null");
  // Storage is made anew with both slots, though only one holds an entry and gets printed.
  buffer.Add(8);
  EXPECT_EQ(buffer.ToArray().size(), 2u);
  EXPECT_EQ(buffer.ToString(), "8");
}

TEST(SlidingBuffer, MessagesCarryItsCode) {
  Buffer<int> buffer(2);
  LogCapture log;
  (void)buffer.Item(4);
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test and leaves the
  // range part of the message open.
  EXPECT_EQ(log.Lines()[0].text.rfind("BUFF: attempt to get value from Buffer using the invalid index: 4", 0), 0u);
}

// ---- aggregates -------------------------------------------------------------------------------------------

TEST(NumericAggregates, IntegerTable) {
  struct Case {
    std::vector<int> values;
    // Minimum and maximum compare signed values, smallest and largest compare magnitudes: 3, -7,
    // 5, 3 has minimum -7 but smallest 3, and its largest is -7.
    int minimum, maximum, smallest, largest, sum;
    float average;
    int averageAsInt;
  };
  // The integer average drops the fraction towards zero, 11 / 4 = 2.75 giving 2 and -2.75 giving
  // -2. In the last row both magnitudes are 4, and the first entry wins the tie.
  const std::vector<Case> cases = {
      {{3, -7, 5, 3}, -7, 5, 3, -7, 4, 1.0f, 1},
      {{2, 3, 4, 2}, 2, 4, 2, 4, 11, 2.75f, 2},
      {{-2, -3, -4, -2}, -4, -2, -2, -4, -11, -2.75f, -2},
      {{-4, 4}, -4, 4, -4, -4, 0, 0.0f, 0},
  };
  for (const auto& c : cases) {
    Buffer<int> buffer = Filled(10, c.values);
    EXPECT_EQ(buffer.GetMinimum(), c.minimum);
    EXPECT_EQ(buffer.GetMaximum(), c.maximum);
    EXPECT_EQ(buffer.GetSmallest(), c.smallest);
    EXPECT_EQ(buffer.GetLargest(), c.largest);
    EXPECT_EQ(buffer.GetSum(), c.sum);
    EXPECT_FLOAT_EQ(buffer.GetAverage(), c.average);
    EXPECT_EQ(buffer.GetAverageAsInt(), c.averageAsInt);
  }
}

TEST(NumericAggregates, WindowAndSpareSlotsTakeNoPart) {
  Buffer<int> slid = Filled(3, {1, 2, 3, 4});
  EXPECT_EQ(slid.GetSum(), 9);
  EXPECT_FLOAT_EQ(slid.GetAverage(), 3.0f);

  // Eight slots stay unused; counting them would make the average 6 / 10 = 0.6.
  Buffer<int> roomy = Filled(10, {2, 4});
  EXPECT_EQ(roomy.GetSum(), 6);
  EXPECT_FLOAT_EQ(roomy.GetAverage(), 3.0f);

  Buffer<int> added = Filled(5, {3, 5});
  EXPECT_EQ(added.AddAndGetMaximum(9), 9);
  EXPECT_EQ(added.ToString(), "3, 5, 9");
}

TEST(NumericAggregates, EmptyCollectionsAnswerSentinelAndZero) {
  Buffer<int> cleared = Filled(3, {1, 2});
  cleared.Clear();
  // With no entry to answer, an extreme is -1 while sum and average are 0.
  EXPECT_EQ(cleared.GetMinimum(), -1);
  EXPECT_EQ(cleared.GetSum(), 0);
  EXPECT_FLOAT_EQ(cleared.GetAverage(), 0.0f);

  Buffer<int> never(3);  // never initialised: no adapter yet
  EXPECT_EQ(never.GetMaximum(), -1);
  EXPECT_EQ(never.GetSum(), 0);

  Buffer<IntPair> pairs(2);
  EXPECT_EQ(pairs.GetMinimum(), IntPair(-1, -1));
}

TEST(NumericAggregates, OtherKinds) {
  Buffer<std::string> words(4);
  for (const char* w : {"ab", "c", "def"}) words.Add(w);
  // Strings add up by joining in entry order, and length decides which is largest.
  EXPECT_EQ(words.GetSum(), "abcdef");
  EXPECT_EQ(words.GetMaximum(), "def");

  Buffer<bool> flags(3);
  flags.Add(true);
  flags.Add(false);
  EXPECT_FALSE(flags.GetSum());

  // Pairs rank by the sum of their components for the minimum, 5 + -4 = 1, and by the sum of
  // absolute components for the smallest, 5 + 4 = 9.
  Buffer<IntPair> pairs(3);
  pairs.Add(IntPair(5, -4));
  pairs.Add(IntPair(0, 2));
  EXPECT_EQ(pairs.GetMinimum(), IntPair(5, -4));  // 1 < 2
  EXPECT_EQ(pairs.GetSmallest(), IntPair(0, 2));  // 2 < 9
}

TEST(NumericAggregates, UnsupportedTypeIsReportedAtEveryInitialisation) {
  LogCapture log;
  Buffer<Colour> colours(2);
  colours.Add(Colour::Green);
  colours.Add(Colour::Green);
  // Both Adds share one initialisation, hence one line; Clear discards it, so the next Add reports
  // again.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("PCPM: ERROR: Attempt to create a NumericInterface of type '"), std::string::npos);
  EXPECT_EQ(colours.GetSum(), Colour::Red);  // an unsupported kind sums to the default
  colours.Clear();
  colours.Add(Colour::Red);
  EXPECT_EQ(log.Lines().size(), 2u);
}

// ---- type adapter ---------------------------------------------------------------------------------------------

TEST(TypeAdapter, KindsByType) {
  using TypeUtils::TypeInterface;
  EXPECT_EQ(TypeInterface<float>().storedType(), TypeInterface<float>::StoredType::Float);
  EXPECT_EQ(TypeInterface<int>().storedType(), TypeInterface<int>::StoredType::Integer);
  EXPECT_EQ(TypeInterface<IntPair>().storedType(), TypeInterface<IntPair>::StoredType::IntegerPair);
  EXPECT_EQ(TypeInterface<std::string>().storedType(), TypeInterface<std::string>::StoredType::String);
  EXPECT_EQ(TypeInterface<bool>().storedType(), TypeInterface<bool>::StoredType::Bool);

  LogCapture log;
  TypeInterface<Colour> colour;
  EXPECT_EQ(colour.storedType(), TypeInterface<Colour>::StoredType::Null);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "PCPM: ERROR: Attempt to create a NumericInterface of type '" +
                                     ArrayUtils::TypeName<Colour>::Get() +
                                     "'.   However, this specific type of NmericInterface which has not yet been "
                                     "configured");
}

TEST(TypeAdapter, DerivedReportRunsDuringConstruction) {
  struct Reporting : TypeUtils::TypeInterface<Colour> {
    std::vector<std::string> reports;
    // A virtual call made while the base constructor runs would reach the base version. Deferring
    // and calling StoreType from this body lets the override run, with reports already
    // constructed.
    Reporting() : TypeInterface(DeferStoreType{}) { StoreType(); }
    void TryDebugError(const std::string& action) override { reports.push_back(action); }
  };
  LogCapture log;
  Reporting adapter;
  EXPECT_EQ(adapter.reports, std::vector<std::string>{"create"});
  EXPECT_TRUE(log.Lines().empty());
}

TEST(TypeAdapter, IntegerArithmetic) {
  TypeUtils::TypeInterface<int> ints;
  EXPECT_EQ(ints.Divide(-7, 2), -3);
  EXPECT_FLOAT_EQ(ints.DivideByIntAsFloat(7, 2), 3.5f);
  EXPECT_EQ(ints.DivideByInt(5, 2), 2);  // an exact half goes to the even neighbour
  EXPECT_EQ(ints.DivideByInt(7, 2), 4);
  EXPECT_EQ(ints.AbsOf(-3), 3);
  EXPECT_FALSE(ints.IsSmaller(2, 2));
}

// Integer division by 0 and a quotient that is no int used to fault or give an undefined conversion; they
// are now reported and answer the default.
TEST(TypeAdapter, DivisionsThatHaveNoIntAnswerTheDefault) {
  TypeUtils::TypeInterface<int> ints;
  TypeUtils::TypeInterface<IntPair> pairs;
  LogCapture log;
  EXPECT_EQ(ints.Divide(7, 0), 0);
  EXPECT_EQ(ints.DivideByInt(7, 0), 0);
  EXPECT_EQ(ints.DivideByInt(0, 0), 0);
  // One zero component is enough to refuse the whole pair; the first quotient, 4 / 2, is not kept.
  EXPECT_EQ(pairs.Divide(IntPair(4, 4), IntPair(2, 0)), IntPair(0, 0));
  EXPECT_EQ(pairs.DivideByInt(IntPair(4, 6), 0), IntPair(0, 0));
  EXPECT_EQ(log.Lines().size(), 5u);
  EXPECT_EQ(log.Lines()[0].text,
            "PCPM: ERROR: Attempt to Divide() a NumericInterface of type 'int' by 0.  Returning default value of 0");

  TypeUtils::TypeInterface<float> floats;
  EXPECT_TRUE(std::isinf(floats.Divide(1.0f, 0.0f)));  // floats keep their own rules
  EXPECT_EQ(pairs.DivideByInt(IntPair(5, 6), 2), IntPair(2, 3));
}

TEST(TypeAdapter, PairTextAndBoolRules) {
  TypeUtils::TypeInterface<IntPair> pairs;
  EXPECT_TRUE(pairs.IsSmaller(IntPair(5, -4), IntPair(0, 2)));
  EXPECT_FALSE(pairs.IsAbsSmaller(IntPair(5, -4), IntPair(0, 2)));
  EXPECT_EQ(pairs.SumOf(IntPair(1, 2), IntPair(3, 4)), IntPair(4, 6));

  TypeUtils::TypeInterface<float> floats;
  EXPECT_FALSE(floats.IsSmaller(1.0f, 1.0f));
  EXPECT_FALSE(floats.IsLarger(1.0f, 1.0f));

  TypeUtils::TypeInterface<std::string> texts;
  EXPECT_EQ(texts.SumOf("ab", ""), "ab");
  EXPECT_EQ(texts.SumOf("", ""), "");
  // Length decides, not alphabetical order: abc beats zz with three characters against two.
  EXPECT_TRUE(texts.IsLarger("zzz", "aa") && texts.IsLarger("abc", "zz"));
  EXPECT_EQ(texts.DivideByInt("abc", 2), "0");

  TypeUtils::TypeInterface<bool> bools;
  EXPECT_FALSE(bools.SumOf(true, false));
  EXPECT_TRUE(bools.GetOneValue());
  EXPECT_FALSE(bools.IsSmaller(false, true) || bools.IsLarger(true, false));
}
