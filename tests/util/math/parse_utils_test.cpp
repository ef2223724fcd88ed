// Text number parsing with its out values for refused texts.

#include "util/math/parse_utils.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Each table feeds number texts to the parsers and checks the answer together with what is left in
// the out value. The int and float parsers take an optional text and write the out value even when
// they refuse: 0 for text that is no number, -1 for absent or empty text. The whole-number parsers
// return an optional instead and accept digits with at most a leading minus, so spaces and a plus
// sign are refused.
TEST(ParseUtils, Ints) {
  struct Case {
    std::optional<std::string_view> text;
    bool trim;
    bool ok;
    int value;
  };
  // Blank text depends on the flag: trimmed, it counts as empty and gives -1; untrimmed, it is a
  // failed parse and gives 0. Spaces around a real number are accepted either way.
  const Case cases[] = {
      {" 42 ", true, true, 42},   {" 42 ", false, true, 42},  {"+7", true, true, 7},       {"-7", true, true, -7},
      {"4 2", true, false, 0},    {"4.2", true, false, 0},    {"word", true, false, 0},    {"", true, false, -1},
      {"   ", true, false, -1},   {"   ", false, false, 0},   {"2147483647", true, true, 2147483647},
      {"2147483648", true, false, 0}, {std::nullopt, true, false, -1}, {std::nullopt, false, false, -1},
      {"1,000", true, false, 0},  {"+-1", true, false, 0},    {"\t5\n", false, true, 5},
  };
  for (const auto& c : cases) {
    // No row expects 123, so a parser that left the out value untouched would fail the check
    // below.
    int value = 123;
    EXPECT_EQ(ParseUtils::CanParseToInt(c.text, c.trim, &value), c.ok) << "'" << c.text.value_or("(none)") << "'";
    EXPECT_EQ(value, c.value) << "'" << c.text.value_or("(none)") << "'";
    EXPECT_EQ(ParseUtils::CannotParseToInt(c.text, c.trim, &value), !c.ok);
    EXPECT_EQ(ParseUtils::ParseToNullableInt(c.text, c.trim), c.ok ? std::optional<int>(c.value) : std::nullopt);
  }
}

TEST(ParseUtils, WholeNumbersAreOnlyTheGamesOwnDecimalTexts) {
  struct Case {
    std::string_view text;
    std::optional<int64_t> value;
  };
  const Case cases[] = {
      {"42", 42},           {"-7", -7},           {"0", 0},           {"", std::nullopt},
      {" 42", std::nullopt}, {"42 ", std::nullopt}, {"+7", std::nullopt}, {"4.2", std::nullopt},
      {"12abc", std::nullopt}, {"--1", std::nullopt}, {"2147483647", 2147483647},
      {"2147483648", 2147483648LL}, {"638000000000000000", 638000000000000000LL},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseUtils::ParseWholeLong(c.text), c.value) << "'" << c.text << "'";
    // 2147483648 fits 64 bits but not an int, so the long form must return it while the int form
    // returns nothing.
    const bool fitsInt = c.value && *c.value >= INT32_MIN && *c.value <= INT32_MAX;
    EXPECT_EQ(ParseUtils::ParseWholeInt(c.text), fitsInt ? std::optional<int>(static_cast<int>(*c.value)) : std::nullopt)
        << "'" << c.text << "'";
  }
}

TEST(ParseUtils, Floats) {
  struct Case {
    std::optional<std::string_view> text;
    bool ok;
    float value;
  };
  // 1e40 is beyond the largest float and is refused instead of becoming infinity. A comma is
  // refused both as a decimal sign and as a thousands separator.
  const Case cases[] = {
      {"2.5", true, 2.5f},   {" -1e3 ", true, -1000.0f}, {"+0.25", true, 0.25f}, {"2,5", false, 0},  {"word", false, 0},
      {"inf", false, 0},     {"nan", false, 0},          {"1e40", false, 0},     {"", false, -1},    {std::nullopt, false, -1},
      {"1,000.5", false, 0}, {".5", true, 0.5f},
  };
  for (const auto& c : cases) {
    float value = 123;
    EXPECT_EQ(ParseUtils::CanParseToFloat(c.text, &value), c.ok) << "'" << c.text.value_or("(none)") << "'";
    EXPECT_FLOAT_EQ(value, c.value) << "'" << c.text.value_or("(none)") << "'";
  }
  EXPECT_EQ(ParseUtils::ParseToNullableFloat("2.5"), 2.5f);
  EXPECT_EQ(ParseUtils::ParseToNullableFloat("word"), std::nullopt);
}

}  // namespace
