// Colour texts of the tables: eight hexadecimal digits, red, green, blue, alpha, each pair / 255.

#include "data/table_color.h"

#include <gtest/gtest.h>

namespace {

TEST(TableColor, ReadsEightHexDigitsAsRedGreenBlueAlpha) {
  struct Case {
    const char* text;
    engine::Color expected;
  };
  // The cases mix upper and lower case digits. In the first, the last pair 80 is 8 * 16 = 128, so
  // alpha is 128 / 255.
  const Case cases[] = {
      {"FF000080", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
      {"354c58ff", {0x35 / 255.0f, 0x4c / 255.0f, 0x58 / 255.0f, 1.0f}},
      {"0000008C", {0.0f, 0.0f, 0.0f, 0x8c / 255.0f}},
      {"00ff00FF", {0.0f, 1.0f, 0.0f, 1.0f}},
  };
  for (const auto& c : cases) {
    engine::Color color;
    ASSERT_TRUE(data::ParseTableColor(c.text, color)) << c.text;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(color[i], c.expected[i]) << c.text << " channel " << i;
  }
}

TEST(TableColor, RefusesTextsThatAreNotEightHexDigitsAndKeepsTheColour) {
  // Six, seven and nine digits fail on length. The last three texts have eight characters, but one
  // or more is not a hex digit.
  for (const char* text : {"", "FF0000", "FF00008", "FF0000800", "GG000080", "FF 00080", "#FF00008"}) {
    // Red starts at 0.25 so that a partial write shows: "FF 00080" begins with a valid pair that
    // would turn it into 1.
    engine::Color color(0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_FALSE(data::ParseTableColor(text, color)) << text;
    EXPECT_EQ(color, engine::Color(0.25f, 0.5f, 0.75f, 1.0f)) << text;
  }
}

}  // namespace
