// Enumeration helpers: stepping with the wrap to 0, the unbroken run from 0, int and text parsing, and
// names split into words.

#include "util/math/enum_utils.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

// Small enumerations with different shapes feed the helpers: an unbroken run, a run with a gap,
// one without a 0, and one whose names test word splitting. The helpers learn values and names
// from the EnumTable specialisations, so an enumerator and its table entry have to be kept in
// step. The tests then step, parse and print through those tables, presetting many outputs to a
// wrong value to prove that they are written.
enum class Stage { Reading, Extending, Spooling, Coiling, Threading, Looping, Grooving };
enum class Gapped { Zero = 0, One = 1, Two = 2, Five = 5 };
enum class NoZero { One = 1, Two = 2 };
enum class Named { ThreeWordName, ABC, Single, Foo_Bar };

}  // namespace

// A specialisation cannot be declared inside the unnamed namespace for a template that lives
// outside it, so that namespace closes here and reopens after the tables.
template <>
struct EnumTable<Stage> {
  static constexpr EnumEntry<Stage> entries[] = {
      {Stage::Reading, "Reading"},     {Stage::Extending, "Extending"}, {Stage::Spooling, "Spooling"},
      {Stage::Coiling, "Coiling"},     {Stage::Threading, "Threading"}, {Stage::Looping, "Looping"},
      {Stage::Grooving, "Grooving"}};
};
template <>
struct EnumTable<Gapped> {
  // Five is listed after a hole at 3 and 4, which separates "is defined" from "belongs to the run
  // from 0".
  static constexpr EnumEntry<Gapped> entries[] = {
      {Gapped::Zero, "Zero"}, {Gapped::One, "One"}, {Gapped::Two, "Two"}, {Gapped::Five, "Five"}};
};
template <>
struct EnumTable<NoZero> {
  static constexpr EnumEntry<NoZero> entries[] = {{NoZero::One, "One"}, {NoZero::Two, "Two"}};
};
template <>
struct EnumTable<Named> {
  static constexpr EnumEntry<Named> entries[] = {
      {Named::ThreeWordName, "ThreeWordName"}, {Named::ABC, "ABC"}, {Named::Single, "Single"}, {Named::Foo_Bar, "Foo_Bar"}};
};

namespace {

TEST(EnumUtils, SteppingWrapsToZero) {
  Stage stage = Stage::Grooving;
  bool wrapped = false;
  EXPECT_EQ(EnumUtils::NextEnum(&stage, &wrapped), Stage::Reading);
  EXPECT_EQ(stage, Stage::Reading);
  EXPECT_TRUE(wrapped);
  stage = Stage::Spooling;
  // The flag still holds true from the previous call, so this also proves that a step without a
  // wrap clears it.
  EnumUtils::NextEnum(&stage, &wrapped);
  EXPECT_EQ(stage, Stage::Coiling);
  EXPECT_FALSE(wrapped);
  stage = Stage::Reading;
  EnumUtils::NextEnum(&stage, &wrapped);
  EXPECT_EQ(stage, Stage::Extending);
  EXPECT_FLOAT_EQ(EnumUtils::TotalEnumsAsFloat<Stage>(), 7.0f);
}

TEST(EnumUtils, RunFromZeroStopsAtTheFirstGap) {
  // Counting goes 0, 1, 2 and stops because 3 is not defined; the total is that maximum plus one,
  // and Five is not counted.
  EXPECT_EQ(EnumUtils::MaxEnumAsInt<Gapped>(), 2);
  EXPECT_EQ(EnumUtils::TotalEnums<Gapped>(), 3);
  EXPECT_EQ(EnumUtils::MaxEnum<Gapped>(), Gapped::Two);
  bool wrapped = false;
  EXPECT_EQ(EnumUtils::NextEnum<Gapped>(2, &wrapped), Gapped::Zero);
  EXPECT_TRUE(wrapped);
  // Stepping looks only at the next integer: 4 + 1 = 5 is defined, so it is accepted although it
  // lies beyond the run.
  EXPECT_EQ(EnumUtils::NextEnum<Gapped>(4, &wrapped), Gapped::Five);
  EXPECT_FALSE(wrapped);
  // The largest int has no successor, so the step must wrap rather than overflow.
  EXPECT_EQ(EnumUtils::NextEnum<Gapped>(2147483647, &wrapped), Gapped::Zero);
  EXPECT_TRUE(wrapped);

  // With no 0 the run is empty: maximum −1, total 0. MaxEnum and NextEnum still return the integer
  // 0, which is no listed member here.
  EXPECT_EQ(EnumUtils::MaxEnumAsInt<NoZero>(), -1);
  EXPECT_EQ(EnumUtils::TotalEnums<NoZero>(), 0);
  EXPECT_EQ(EnumUtils::ToInt(EnumUtils::MaxEnum<NoZero>()), 0);
  EXPECT_EQ(EnumUtils::ToInt(EnumUtils::NextEnum<NoZero>(5)), 0);
}

TEST(EnumUtils, IntParsing) {
  Gapped parsed = Gapped::Five;
  EXPECT_FALSE(EnumUtils::CanParseToEnum<Gapped>(3, &parsed));
  // Failure overwrites the output with 0; the earlier Five does not survive.
  EXPECT_EQ(parsed, Gapped::Zero);
  EXPECT_TRUE(EnumUtils::CannotParseToEnum<Gapped>(4));
  bool ok = true;
  EXPECT_EQ(EnumUtils::ParseToEnum<Gapped>(4, &ok), Gapped::Zero);
  EXPECT_FALSE(ok);
  EXPECT_EQ(EnumUtils::ParseToEnum<Gapped>(5), Gapped::Five);
}

TEST(EnumUtils, TextParsing) {
  struct Case {
    const char* text;
    bool canBeNumber;
    bool ok;
    int value;
    bool wasNumber;
    size_t logLines;
  };
  // Case and outer spaces are ignored. " 3 " is not a defined value, so the number route declines
  // it and the general parse accepts it with wasNumber false, while the defined " 2 " reports
  // true. "One, Two" combines as 1 | 2 = 3, and 99999999999 does not fit an int. Empty text fails
  // without a log line, but blank text is logged.
  const Case cases[] = {
      {"two", false, true, 2, false, 0},   {" FIVE ", false, true, 5, false, 0}, {" 3 ", true, true, 3, false, 0},
      {" 2 ", true, true, 2, true, 0},     {"99", false, true, 99, false, 0},    {"99", true, true, 99, false, 0},
      {"", true, false, 0, false, 0},      {"Seven", false, false, 0, false, 1}, {"   ", false, false, 0, false, 1},
      {"One, Two", false, true, 3, false, 0}, {"99999999999", false, false, 0, false, 1},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    Gapped parsed = Gapped::Five;
    // Starting from the opposite of the expected flag shows that the call writes it on failure
    // too.
    bool wasNumber = !c.wasNumber;
    EXPECT_EQ(EnumUtils::CanParseToEnum<Gapped>(c.text, &parsed, c.canBeNumber, &wasNumber), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(static_cast<int>(parsed), c.value) << "'" << c.text << "'";
    EXPECT_EQ(wasNumber, c.wasNumber) << "'" << c.text << "'";
    EXPECT_EQ(log.Lines().size(), c.logLines) << "'" << c.text << "'";
  }
  // The failed general parse goes to the engine's log even while the game's log is off.
  testing_support::LogCapture quiet(false);
  EXPECT_TRUE(EnumUtils::CannotParseToEnum<Gapped>("Nope"));
  EXPECT_EQ(quiet.Lines().size(), 1u);
  bool ok = true;
  EXPECT_EQ(EnumUtils::ParseToEnum<Stage>("looping", &ok), Stage::Looping);
  EXPECT_TRUE(ok);
}

TEST(EnumUtils, NamesSplitIntoWords) {
  EXPECT_EQ(EnumUtils::ToString(Named::ThreeWordName, true), "Three Word Name");
  // Each capital after the first starts a word, so a run of capitals falls apart into letters.
  EXPECT_EQ(EnumUtils::ToString(Named::ABC, true), "A B C");
  EXPECT_EQ(EnumUtils::ToString(Named::Single, true), "Single");
  EXPECT_EQ(EnumUtils::ToString(Named::ThreeWordName), "ThreeWordName");
  // A value without a table entry prints as its number.
  EXPECT_EQ(EnumUtils::ToString(static_cast<Gapped>(4)), "4");
}

}  // namespace
