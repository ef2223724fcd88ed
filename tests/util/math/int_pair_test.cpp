// Integer pairs and trios, their nullable forms and the three- and four-state flags.

#include "util/math/int_pair.h"

#include <gtest/gtest.h>

#include <unordered_map>
#include <vector>

#include "support/log_capture.h"

namespace {

using IntPair = MathUtils::IntPair;
using IntTrio = MathUtils::IntTrio;

// The integer records are built from ints, floats, vectors and spans, then compared, printed and
// used as map keys. Float components of 0 and above lose their fraction, while negative ones are
// cut toward zero and then lowered by one. So −0.5 becomes −1, but the whole number −2.0 becomes
// −3, which differs from an ordinary floor. The flag types at the end add a normal or special side
// to true and false, and their setters move between those states.
TEST(IntPair, FloatComponentsFollowTheRoundingRule) {
  EXPECT_EQ(IntPair(-2.0f, 2.7f), IntPair(-3, 2));
  EXPECT_EQ(IntPair(-0.5f, 0.5f), IntPair(-1, 0));
  EXPECT_EQ(IntPair(engine::Vector3(1.5f, 2.0f, 9.0f)), IntPair(1, 2));
  EXPECT_EQ(IntTrio(engine::Vector3(-1.0f, 0.2f, 3.9f)), IntTrio(-2, 0, 3));
}

TEST(IntPair, PartialEqualityAndText) {
  // With one argument only the first component is compared; the trio's two-argument form likewise
  // ignores the third.
  EXPECT_TRUE(IntPair(1, 2).Equals(1));
  EXPECT_FALSE(IntPair(1, 2).Equals(1, 3));
  EXPECT_TRUE(IntPair(1, 2).Equals(engine::Vector2(1.0000001f, 2.0f)));
  // The third vector component plays no part, so 99 does not prevent a match.
  EXPECT_TRUE(IntPair::Equals(IntPair(1, 2), engine::Vector3(1, 2, 99)));
  EXPECT_EQ(IntPair(3, 4).ToString(), "3, 4");
  EXPECT_EQ(IntPair(3, 4).Product(), 12);
  EXPECT_TRUE(IntTrio(1, 2, 3).Equals(1, 2));
  EXPECT_TRUE(IntTrio::AreNotEqual(IntTrio(1, 2, 3), IntTrio(1, 2, 4)));
  EXPECT_EQ(IntTrio(1, 2, 3).ToString(), "1, 2, 3");
  EXPECT_EQ(IntTrio(7).ToString(), "7, 0, 0");
}

TEST(IntPair, EqualRecordsAreOneDictionaryKey) {
  std::unordered_map<IntPair, int> pairs;
  pairs[IntPair(2, 5)] = 1;
  pairs[IntPair(2, 5)] = 2;
  // The swapped pair is a key of its own: order matters for equality, and equal records must also
  // hash alike or the second write above would add an entry.
  pairs[IntPair(5, 2)] = 3;
  EXPECT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs.at(IntPair(2, 5)), 2);
  std::unordered_map<IntTrio, int> trios;
  trios[IntTrio(1, 2, 3)] = 1;
  trios[IntTrio(1, 2, 3)] = 2;
  EXPECT_EQ(trios.size(), 1u);
}

TEST(IntTrio, ShortArrayIsLoggedAndGivesZero) {
  testing_support::LogCapture log;
  const std::vector<int> two{4, 5};
  // Two elements are too few, so the result is all zero; the 4 and 5 that were present are not
  // kept.
  EXPECT_EQ(IntTrio(std::span<const int>(two)), IntTrio::Zero());
  EXPECT_EQ(log.Count("MTUT: ERROR"), 1u);
  const std::vector<int> four{4, 5, 6, 7};
  // Elements past the third are ignored.
  EXPECT_EQ(IntTrio(std::span<const int>(four)), IntTrio(4, 5, 6));
}

TEST(NullableRecords, PresenceAndText) {
  const MathUtils::IntPairNullable half(5);
  // One missing half already makes the pair null, so IsNull and HasOneValue can both be true. Its
  // text is then "Null", and the missing half reads as 0.
  EXPECT_TRUE(half.IsNull());
  EXPECT_TRUE(half.HasOneValue());
  EXPECT_EQ(half.ToString(), "Null");
  EXPECT_EQ(half.y(), 0);
  EXPECT_EQ(MathUtils::IntPairNullable(5, 6).ToString(), "5, 6");
  // A partly filled trio shows its gaps one by one, unlike the pair; only a trio with nothing set
  // prints "Null".
  EXPECT_EQ(MathUtils::NIntTrio(1, 2).ToString(), "1, 2, NULL");
  EXPECT_FALSE(MathUtils::NIntTrio(1, 2, 3).HasNull());
  EXPECT_EQ(MathUtils::NIntTrio().ToString(), "Null");
  MathUtils::NIntTrio trio;
  trio.z(4);
  EXPECT_EQ(trio.ToString(), "NULL, NULL, 4");
}

TEST(TriAndQuad, IntConstructorsAndTheirFallback) {
  struct Case {
    int value;
    const char* tri;
    bool triLogs;
    const char* quad;
    bool quadLogs;
  };
  // 3 is a valid Quad state but not a Tri state. Outside the valid values both types log an error
  // and still yield a state: −1 becomes True and 7 becomes False.
  const Case cases[] = {
      {0, "False", false, "False", false},  {1, "True", false, "True", false},
      {2, "Special", false, "Special True", false}, {3, "False", true, "Special False", false},
      {7, "False", true, "False", true},     {-1, "True", true, "True", true},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(MathUtils::Tri(c.value).ToString(), c.tri) << c.value;
    // The struct's name is part of the searched text, so the Tri and Quad messages in the shared
    // capture are counted apart.
    EXPECT_EQ(log.Count("MTUT: ERROR: Tri struct recieved unexpected input INTEGER value of: " + std::to_string(c.value)),
              c.triLogs ? 1u : 0u);
    EXPECT_EQ(MathUtils::Quad(c.value).ToString(), c.quad) << c.value;
    EXPECT_EQ(log.Count("MTUT: ERROR: Quad struct recieved unexpected input INTEGER value of: " + std::to_string(c.value)),
              c.quadLogs ? 1u : 0u);
  }
}

TEST(TriAndQuad, StateSetters) {
  MathUtils::Tri tri(2);
  // Special counts as true for a Tri.
  EXPECT_TRUE(tri.IsTrue());
  tri.IsFalse(true);
  EXPECT_EQ(tri.ToString(), "False");
  tri.IsNormal(false);
  EXPECT_EQ(tri.ToString(), "Special");
  tri.IsNormalTrue(true);
  EXPECT_EQ(tri.ToString(), "True");

  // Passing false to a Quad setter flips both the truth and the special side of the named state,
  // whatever the state was before. Not special true gives normal False, and not normal true gives
  // Special False.
  for (int state = 0; state < 4; ++state) {
    MathUtils::Quad quad(state);
    quad.IsSpecialTrue(false);
    EXPECT_EQ(quad.ToString(), "False") << state;
    // A fresh Quad is built before each setter, so no result depends on the previous one.
    quad = MathUtils::Quad(state);
    quad.IsSpecialFalse(false);
    EXPECT_EQ(quad.ToString(), "True") << state;
    quad = MathUtils::Quad(state);
    quad.IsNormalTrue(false);
    EXPECT_EQ(quad.ToString(), "Special False") << state;
  }
  MathUtils::Quad quad(true, true);
  EXPECT_TRUE(quad.HasTrue());
  EXPECT_FALSE(quad.HasFalse());
}

}  // namespace
