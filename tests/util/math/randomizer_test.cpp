// The seeded random source: its reproducible sequence, its formulas on chosen draws, and its guards.

#include "util/math/randomizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "random_fixture.h"
#include "support/log_capture.h"

namespace {

// Checks the random source in two ways: plain tests run the real generator from known seeds, and
// fixture tests queue exact draws so that each formula has one right answer. Queued draws are
// consumed in call order, so the order of the expectations matters. The seed, the seeded flag and
// the alternation counter belong to the whole process, which is why sequence tests seed first and
// the counter test measures from the count it finds. Kind leaves 3 and 4 unnamed to give the enum
// draw a number it cannot convert.
enum class Kind { First, Second, Third, Fifth = 5 };

}  // namespace

// An explicit specialization must sit in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after. Kind itself stays visible here.
template <>
struct EnumTable<Kind> {
  static constexpr EnumEntry<Kind> entries[] = {
      {Kind::First, "First"}, {Kind::Second, "Second"}, {Kind::Third, "Third"}, {Kind::Fifth, "Fifth"}};
};

namespace {

// Advances the shared generator by n draws, so a call made only for its side effect shifts
// whatever is drawn next.
std::vector<float> TakeDraws(int n) {
  std::vector<float> draws;
  for (int i = 0; i < n; ++i) draws.push_back(Randomizer::GetRandom());
  return draws;
}

TEST(RandomizerSequence, SeedingRestartsTheSameSequence) {
  Randomizer::SeedRandom(Randomizer::RunSeed);
  const auto first = TakeDraws(50);
  // These 17 extra draws move the generator on, so the match below can come only from the
  // reseeding.
  TakeDraws(17);
  Randomizer::SeedRandom(35);
  EXPECT_EQ(TakeDraws(50), first);
  Randomizer::SeedRandom(36);
  EXPECT_NE(TakeDraws(50), first);
  for (float r : first) {
    EXPECT_GE(r, 0.0f);
    EXPECT_LE(r, 1.0f);
  }
  EXPECT_TRUE(Randomizer::HaveSeededRandomizer());
  EXPECT_EQ(Randomizer::RandomSeed(), 35);
}

TEST(RandomizerSequence, SeedThirtyFiveIsFixedAcrossMachines) {
  // The first draws of the run seed, pinned: a change here changes every generated track.
  Randomizer::SeedRandom(35);
  const float r0 = Randomizer::GetRandom();
  const float r1 = Randomizer::GetRandom();
  Randomizer::SeedRandom(35);
  EXPECT_EQ(Randomizer::GetRandom(), r0);
  EXPECT_EQ(Randomizer::GetRandom(), r1);
  std::mt19937 reference(35u);
  // The standard fixes the output of mt19937 for a given seed. Dropping the low 8 of 32 bits
  // leaves 0 to 16777215, which a float holds exactly, and dividing by that top value makes both 0
  // and 1 reachable.
  EXPECT_EQ(r0, static_cast<float>(reference() >> 8) / 16777215.0f);
}

TEST(RandomizerSequence, FirstDrawOfTheProcessSeedsWithTheRunSeed) {
  // Re-run in a fresh process so that no earlier draw has seeded the source already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in a child process whose result reaches the parent through the exit code,
  // so all three conditions are folded into it. The seeded flag has to be read before the draw,
  // because the draw sets it.
  EXPECT_EXIT(
      {
        const bool seededBefore = Randomizer::HaveSeededRandomizer();
        const float first = Randomizer::GetRandom();
        std::mt19937 reference(35u);
        const bool matches = first == static_cast<float>(reference() >> 8) / 16777215.0f;
        std::exit(!seededBefore && matches && Randomizer::HaveSeededRandomizer() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(RandomizerSequence, IntegerDrawsStayInRange) {
  Randomizer::SeedRandom(35);
  std::array<int, 5> seen{};
  for (int i = 0; i < 2000; ++i) {
    const int v = Randomizer::GetRandomInt(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 4);
    ++seen[static_cast<size_t>(v)];
    EXPECT_EQ(Randomizer::GetRandomIndex(1), 0);
    EXPECT_EQ(Randomizer::GetRandomInt(0, 0), 0);
  }
  // The top value comes about 0.4 times as often as the others.
  EXPECT_LT(seen[4], seen[0]);
  // The top value of 0 to 4 owns about 0.4 / 4.4 of the draws, roughly 180 of 2000, so it is rare
  // but must turn up.
  EXPECT_GT(seen[4], 0);
}

using RandomizerDraws = ScriptedDraws;

TEST_F(RandomizerDraws, IntegerFormulaWithTheSpacer) {
  struct Case {
    int min, max;
    float r;
    int expected;
  };
  // The draw is scaled by the span plus 0.4, added to the minimum and cut toward zero: 0.9 × 4.4 =
  // 3.96 gives 3. For -2 to 2, 0.23 gives -0.988 and 0.68 gives 0.992, and both become 0. Zero
  // therefore gets a double share in a range that crosses it, and -2 comes only from a draw of 0.
  const Case cases[] = {{0, 4, 1.0f, 4}, {0, 4, 0.9f, 3}, {0, 4, 0.0f, 0}, {-2, 2, 0.23f, 0},
                        {-2, 2, 0.68f, 0}, {-2, 2, 0.0f, -2}, {-2, 2, 0.2f, -1}, {3, 3, 1.0f, 3}};
  for (const auto& c : cases) {
    Draws({c.r});
    EXPECT_EQ(Randomizer::GetRandomInt(c.min, c.max), c.expected) << c.min << ".." << c.max << " r=" << c.r;
  }
  // Float bounds select a form without the spacer: 0.99 × 5 = 4.95 gives 4, and 5 needs a draw of
  // exactly 1. With the spacer the first draw would already give 5.
  Draws({0.99f, 1.0f});
  EXPECT_EQ(Randomizer::GetRandomInt(0.0f, 5.0f), 4);
  EXPECT_EQ(Randomizer::GetRandomInt(0.0f, 5.0f), 5);
}

TEST_F(RandomizerDraws, FloatsSignsAndCoins) {
  // The seven draws serve the seven calls below in order. A signed draw maps 0.25 to 2 × 0.25 - 1
  // = -0.5. The coin and the roll both win on equality, so 0.5 is heads and 0.5001 is not.
  Draws({0.25f, 0.25f, 0.75f, 0.5f, 0.5001f, 0.0f, 0.0001f});
  EXPECT_FLOAT_EQ(Randomizer::GetRandom(2.0f, 6.0f), 3.0f);
  EXPECT_FLOAT_EQ(Randomizer::GetRandomSigned(), -0.5f);
  EXPECT_FLOAT_EQ(Randomizer::GetRandomSigned(4.0f), 2.0f);
  EXPECT_TRUE(Randomizer::FlipACoin());
  EXPECT_FALSE(Randomizer::FlipACoin());
  EXPECT_TRUE(Randomizer::RollAgainst(0.0f));
  EXPECT_FALSE(Randomizer::RollAgainst(0.0f));

  // The value is drawn before the sign.
  Draws({1.0f, 0.9f});
  // 1.0 picks the value 3 and 0.9 loses the coin toss, which makes it negative. In the other order
  // the result would be -2.9.
  EXPECT_FLOAT_EQ(Randomizer::GetRandomSigned(2.0f, 3.0f), -3.0f);
  Draws({0.5f, 0.0f, 1.0f});
  // The axes must draw in the order x, y, z: 0.5 gives 1, 0 gives 0 and 1 gives 1. C++ leaves the
  // order of function arguments open, so draws made inside one argument list would not guarantee
  // this.
  EXPECT_EQ(Randomizer::GetRandomVector3(0.0f, 2.0f, 0.0f, 2.0f, -1.0f, 1.0f), engine::Vector3(1, 0, 1));
}

TEST_F(RandomizerDraws, AppetiteAndTrustReward) {
  struct Case {
    float weight, expected;
  };
  // The result does not simply grow with the weight: it is 0 at both ends of this table and 0.2 at
  // the two weights between.
  const Case appetite[] = {{0.05f, 0.0f}, {0.3f, 0.2f}, {0.75f, 0.2f}, {1.0f, 0.0f}};
  for (const auto& c : appetite) EXPECT_NEAR(Randomizer::GetMinimumAppetite(0.5f, 0.1f, c.weight), c.expected, 1e-6f) << c.weight;
  EXPECT_FLOAT_EQ(Randomizer::GetTrustReward(0.5f, 1.0f), 0.5f);
  EXPECT_NEAR(Randomizer::GetTrustReward(1.1f, 1.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(Randomizer::GetTrustReward(1.4f, 1.0f), -1.0f, 1e-5f);
  EXPECT_EQ(DrawsTaken(), 0);
}

TEST_F(RandomizerDraws, GetRandomOneAlternatesForTheWholeProcess) {
  const int before = Randomizer::count;
  const int first = Randomizer::GetRandomOne();
  EXPECT_EQ(Randomizer::GetRandomOne(), -first);
  EXPECT_EQ(Randomizer::GetRandomOne(), first);
  Randomizer::SeedRandom(35);
  // Reseeding leaves the alternation alone: the third call gave first, so the fourth gives its
  // opposite.
  EXPECT_EQ(Randomizer::GetRandomOne(), -first);
  EXPECT_EQ(Randomizer::count, before + 4);
  EXPECT_EQ(DrawsTaken(), 0);
}

TEST_F(RandomizerDraws, EntriesAndTheirGuards) {
  const std::vector<int> five{10, 11, 12, 13, 14};
  Draws({1.0f});
  EXPECT_EQ(Randomizer::GetRandomEntry(five), 14);
  Draws({1.0f});
  // The second argument is the last index allowed. 10 lies past the end and is cut to index 4,
  // giving 14, while 1 limits the pick to the first two entries.
  EXPECT_EQ(Randomizer::RandomEntry(five, 10), 14);
  Draws({1.0f});
  EXPECT_EQ(Randomizer::RandomEntry(five, 1), 11);

  testing_support::LogCapture log;
  const std::vector<int> none;
  // Both forms answer an empty list with a default int, but only GetRandomEntry logs it.
  EXPECT_EQ(Randomizer::RandomEntry(none), 0);
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(Randomizer::GetRandomEntry(none), 0);
  EXPECT_EQ(log.Count("MTUT: ERROR"), 1u);
  // GetRandomEntry logs an index limit past the end instead of cutting it, and RandomEntry logs a
  // negative one, which brings the running count to three.
  EXPECT_EQ(Randomizer::GetRandomEntry(five, 9), 0);
  EXPECT_EQ(Randomizer::RandomEntry(five, -1), 0);
  EXPECT_EQ(log.Count("MTUT: ERROR"), 3u);
}

TEST_F(RandomizerDraws, EnumDrawOutsideTheNamedValuesIsLogged) {
  Draws({0.0f});
  // A draw of 0 converts to a named value without a message, so the fallback to First below is
  // told apart by its log line.
  EXPECT_EQ(Randomizer::GetRandomEnum<Kind>(0, 5), Kind::First);
  testing_support::LogCapture log;
  Draws({0.8f});  // 0.8 × 5.4 = 4.32 gives 4, which Kind does not name
  EXPECT_EQ(Randomizer::GetRandomEnum<Kind>(0, 5), Kind::First);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Texts()[0].find("MTUT: ERROR: Unable to convert random integer 4 to a "), std::string::npos);
  EXPECT_NE(log.Texts()[0].find("Kind enum - returning default "), std::string::npos);
  EXPECT_NE(log.Texts()[0].find(" of First instead"), std::string::npos);
}

}  // namespace
