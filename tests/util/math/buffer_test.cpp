// Smoothing windows: filling, sliding, queries, text and the length guards.

#include "util/math/buffer.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

// Feeds float and int windows of a fixed length and checks their answers while they fill and after
// they slide. Slots reads from oldest to newest, and once the window is full each new value pushes
// out the oldest. Averages and extremes take in only the values stored so far, not the unused
// slots. The length tests compare log texts, so their LogCapture has to exist before the buffer
// that logs.
TEST(Buffer, FillsThenSlides) {
  MathUtils::Buffer window(3);
  window.Add(1);
  window.Add(2);
  EXPECT_FLOAT_EQ(window.GetAverage(), 1.5f);
  EXPECT_FLOAT_EQ(window.GetLast(), 2);
  EXPECT_FALSE(window.IsFilled());
  window.Add(3);
  window.Add(4);
  EXPECT_EQ(window.Slots(), (std::vector<float>{2, 3, 4}));
  EXPECT_FLOAT_EQ(window.GetAverage(), 3);
  EXPECT_FLOAT_EQ(window.GetMinimum(), 2);
  EXPECT_FLOAT_EQ(window.GetLast(), 4);
  EXPECT_EQ(window.TotalStored(), 3);
}

// The sum is divided by the number of stored values, 1 here, and not by the 20 slots. Clear
// forgets the earlier value too, or the second average would lie between 0.016 and 5.
TEST(Buffer, AverageOfAPartlyFilledWindow) {
  MathUtils::Buffer frameTimes(20);
  EXPECT_FLOAT_EQ(frameTimes.AddAndGetAverage(0.016f), 0.016f);
  frameTimes.Clear();
  frameTimes.Add(5);
  EXPECT_FLOAT_EQ(frameTimes.GetAverage(), 5);
}

// A window that holds a stored -1 gives the same answer, so -1 alone does not prove it empty. The
// unused slots hold zeros, yet Contains(0) is false because they are not searched.
TEST(Buffer, EmptyWindowAnswersMinusOne) {
  MathUtils::Buffer window(4);
  EXPECT_FLOAT_EQ(window.GetAverage(), -1);
  EXPECT_FLOAT_EQ(window.GetMinimum(), -1);
  EXPECT_FLOAT_EQ(window.GetLargest(), -1);
  EXPECT_FLOAT_EQ(window.GetLast(), -1);
  EXPECT_FALSE(window.Contains(0));
  EXPECT_EQ(window.ToString(), "Buffer: [empty]");
  MathUtils::BufferInt ints(2);
  EXPECT_EQ(ints.GetMaximum(), -1);
  EXPECT_EQ(ints.ToString(), "IntBuffer: [empty]");
}

// Minimum and maximum go by sign, smallest and largest by distance from zero with the sign kept:
// of -3 and 2, the smallest is 2 and the largest -3.
TEST(Buffer, ExtremesAndMagnitudes) {
  MathUtils::Buffer signedValues(4);
  signedValues.Add(-3);
  signedValues.Add(2);
  EXPECT_FLOAT_EQ(signedValues.GetMinimum(), -3);
  EXPECT_FLOAT_EQ(signedValues.GetMaximum(), 2);
  EXPECT_FLOAT_EQ(signedValues.GetSmallest(), 2);
  EXPECT_FLOAT_EQ(signedValues.GetLargest(), -3);
  MathUtils::Buffer positive(4);
  positive.Add(1);
  positive.Add(3);
  positive.Add(2);
  EXPECT_FLOAT_EQ(positive.GetSmallest(), 1);
  EXPECT_FLOAT_EQ(positive.GetLargest(), 3);
  MathUtils::Buffer single(4);
  single.Add(-7);
  EXPECT_FLOAT_EQ(single.GetSmallest(), -7);
}

// A difference of about 0.000001 still counts as equal, one of 0.01 does not.
TEST(Buffer, ContainsUsesApproximateEquality) {
  MathUtils::Buffer near(2);
  near.Add(2.000001f);
  EXPECT_TRUE(near.Contains(2));
  MathUtils::Buffer far(2);
  far.Add(2.01f);
  EXPECT_FALSE(far.Contains(2));
}

// Stored floats are written with two decimals, while slots not yet filled appear as a bare 0.
TEST(Buffer, Text) {
  MathUtils::Buffer window(3);
  window.Add(1.5f);
  EXPECT_EQ(window.ToString(), "Buffer: [1.50, 0, 0]");
  window.Add(0.25f);
  EXPECT_EQ(window.ToString(), "Buffer: [1.50, 0.25, 0]");
  MathUtils::BufferInt ints(3);
  ints.Add(4);
  ints.Add(-1);
  EXPECT_EQ(ints.ToString(), "IntBuffer: [4, -1, 0]");
}

TEST(Buffer, LengthBelowOneIsLoggedAndBecomesOne) {
  testing_support::LogCapture log;
  MathUtils::Buffer window(0);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"MTUT: CTBF: ERROR: attempt to create a buffer of length 0 - overriding to length of 1"});
  EXPECT_EQ(window.LengthMax(), 1);
  window.Add(3);
  // With a single slot each value replaces the one before, so the average is 8 and not 5.5.
  window.Add(8);
  EXPECT_FLOAT_EQ(window.GetAverage(), 8);
  EXPECT_FLOAT_EQ(window.GetLast(), 8);
  MathUtils::BufferInt ints(-2);
  EXPECT_EQ(log.Count("length -2 - overriding to length of 1"), 1u);
}

TEST(Buffer, KeptCountersBeyondANewLengthAreLogged) {
  testing_support::LogCapture log;
  MathUtils::BufferInt ints(4);
  ints.Add(1);
  ints.Add(2);
  // false keeps the count of 2 while the array is replaced by an empty one of length 2. The next
  // value is therefore aimed at index 2, is logged and is not stored, yet the window then counts
  // as filled. From there adding slides again: 0, 0 becomes 0, 5.
  ints.SetNewLength(2, false);
  ints.Add(3);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"MTUT: INBF: ERROR: attempt to add value 3 to index 2 of array of length 2"});
  EXPECT_TRUE(ints.IsFilled());
  ints.Add(5);
  EXPECT_EQ(ints.Slots(), (std::vector<int>{0, 5}));
  EXPECT_EQ(ints.GetLast(), 5);

  MathUtils::Buffer floats(3);
  floats.Add(1);
  floats.Add(2);
  floats.SetNew(1, false);
  floats.Add(2.5f);
  EXPECT_TRUE(log.Contains("MTUT: FLBF: ERROR: attempt to add value 2.5 to index 2 of array of length 1"));
}

// The average of ints keeps its fraction: (4 + 1) / 2 = 2.5. The -6 fills the third slot and the 9
// pushes out the 4, leaving 1, -6, 9.
TEST(BufferInt, AverageAndExactContains) {
  MathUtils::BufferInt ints(3);
  EXPECT_FLOAT_EQ(ints.AddAndGetAverage(4), 4);
  EXPECT_FLOAT_EQ(ints.AddAndGetAverage(1), 2.5f);
  EXPECT_TRUE(ints.Contains(1));
  EXPECT_FALSE(ints.Contains(2));
  EXPECT_EQ(ints.AddAndGetMinimum(-6), -6);
  EXPECT_EQ(ints.AddAndGetMaximum(9), 9);
  EXPECT_EQ(ints.Slots(), (std::vector<int>{1, -6, 9}));
}

}  // namespace
