/*
 * Checks a table that gives enum values their names by position and finds values again from names.
 * The names must stand in the order of the values, starting at 0.
 */
#include "util/math/dense_enum_names.h"

#include <gtest/gtest.h>

namespace {

enum class Shade : int { Light = 0, Mid = 1, Dark = 2 };
using Names = DenseEnumNames<Shade, 3>;
constexpr Names::Table kShades = {"Light", "Mid", "Dark"};

TEST(DenseEnumNamesTest, NamesInValueOrderAndEmptyOutsideTheRange) {
  static_assert(Names::Name(kShades, Shade::Dark) == "Dark");
  EXPECT_EQ(Names::Name(kShades, Shade::Light), "Light");
  EXPECT_EQ(Names::Name(kShades, Shade::Mid), "Mid");
  // 3 and -1 lie just outside the two ends of the table and give an empty name instead of a read
  // past it.
  EXPECT_TRUE(Names::Name(kShades, static_cast<Shade>(3)).empty());
  EXPECT_TRUE(Names::Name(kShades, static_cast<Shade>(-1)).empty());
}

TEST(DenseEnumNamesTest, ReadsOnlyTheExactSpelling) {
  struct Case {
    const char* text;
    bool found;
    Shade value;
  };
  const Case cases[] = {
      {"Light", true, Shade::Light}, {"Dark", true, Shade::Dark},  {"dark", false, Shade::Mid},
      {" Mid", false, Shade::Mid},   {"", false, Shade::Mid},      {"Mid", true, Shade::Mid},
  };
  for (const Case& c : cases) {
    // Preset to the value expected after a failure, so a failed lookup that wrote Light or Dark
    // would show.
    Shade out = Shade::Mid;
    EXPECT_EQ(Names::FromName(kShades, c.text, &out), c.found) << c.text;
    EXPECT_EQ(out, c.value) << c.text << ": a failed lookup leaves the value as it was";
  }
  // A null target is accepted when only the existence of a name matters.
  EXPECT_TRUE(Names::FromName(kShades, "Dark", nullptr));
}

}  // namespace
