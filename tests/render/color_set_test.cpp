/*
 * Pins the catalogue of colour themes to recorded values, so an accidental edit to one theme shows
 * up as a failure. A table of readers turns a built theme back into its constructor arguments, and
 * a parallel table of rules says what those arguments should be; the two are matched by position.
 * Further tests reuse the readers to compare themes with each other: a large group that shares
 * most values, pairs that are equal, and starting themes that must differ. The last test checks
 * colours computed from the arguments and which properties share one object.
 */
#include "render/look/color_set.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One constructor argument read back from a built theme: three bytes, or one number.
using Arg = std::variant<std::array<int, 3>, float>;

// Rounds to the nearest byte, because a channel stored as 183/255 can come back a hair under 183
// and a plain cast would give 182. Alpha is dropped, so two colours that differ only in alpha
// compare equal here.
std::array<int, 3> Bytes(const SmartColor::Value& c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

// The name labels failures and is also the key that the group and near-pair tests look arguments
// up by, so renaming an entry means updating those sets too.
struct ArgRead {
  const char* name;
  std::function<Arg(const ColorSet&)> read;
};

// The order must match Rules row for row, since the catalogue test pairs them by index. The five
// pickup particle colours are read as separate arguments, and the fog distances are cast to float
// so they fit the variant.
const std::vector<ArgRead>& Args() {
  static const std::vector<ArgRead> args = {
      {"Primary", [](const ColorSet& s) -> Arg { return Bytes(s.Primary->Get()); }},
      {"Secondary", [](const ColorSet& s) -> Arg { return Bytes(s.Secondary->Get()); }},
      {"GuiLight", [](const ColorSet& s) -> Arg { return Bytes(s.GuiLight->Get()); }},
      {"GuiLightAlt", [](const ColorSet& s) -> Arg { return Bytes(s.GuiLightAlt->Get()); }},
      {"GuiMid", [](const ColorSet& s) -> Arg { return Bytes(s.GuiMid->Get()); }},
      {"GuiMidAlt", [](const ColorSet& s) -> Arg { return Bytes(s.GuiMidAlt->Get()); }},
      {"GuiDark", [](const ColorSet& s) -> Arg { return Bytes(s.GuiDark->Get()); }},
      {"GuiButtonText", [](const ColorSet& s) -> Arg { return Bytes(s.GuiButtonText->Get()); }},
      {"GuiReveal", [](const ColorSet& s) -> Arg { return Bytes(s.GuiReveal->Get()); }},
      {"GuiOverlay", [](const ColorSet& s) -> Arg { return Bytes(s.GuiOverlay->Get()); }},
      {"guiOverlayAlpha", [](const ColorSet& s) -> Arg { return s.GuiOverlayAlpha; }},
      {"EnergyHigh", [](const ColorSet& s) -> Arg { return Bytes(s.EnergyHigh->Get()); }},
      {"Energy", [](const ColorSet& s) -> Arg { return Bytes(s.Energy->Get()); }},
      {"EnergyLow", [](const ColorSet& s) -> Arg { return Bytes(s.EnergyLow->Get()); }},
      {"PickupDiff", [](const ColorSet& s) -> Arg { return Bytes(s.PickupDiff->Get()); }},
      {"PickupRefl", [](const ColorSet& s) -> Arg { return Bytes(s.PickupRefl->Get()); }},
      {"pickupParticles0", [](const ColorSet& s) -> Arg { return Bytes((*s.PickupParticles)[0]); }},
      {"pickupParticles1", [](const ColorSet& s) -> Arg { return Bytes((*s.PickupParticles)[1]); }},
      {"pickupParticles2", [](const ColorSet& s) -> Arg { return Bytes((*s.PickupParticles)[2]); }},
      {"pickupParticles3", [](const ColorSet& s) -> Arg { return Bytes((*s.PickupParticles)[3]); }},
      {"pickupParticles4", [](const ColorSet& s) -> Arg { return Bytes((*s.PickupParticles)[4]); }},
      {"BallDiff", [](const ColorSet& s) -> Arg { return Bytes(s.BallDiff->Get()); }},
      {"BallSpec", [](const ColorSet& s) -> Arg { return Bytes(s.BallSpec->Get()); }},
      {"BallSpecAmbi", [](const ColorSet& s) -> Arg { return Bytes(s.BallSpecAmbi->Get()); }},
      {"BackgroundFog", [](const ColorSet& s) -> Arg { return Bytes(s.BackgroundFog->Get()); }},
      {"ForegroundFog", [](const ColorSet& s) -> Arg { return Bytes(s.ForegroundFog->Get()); }},
      {"EnemySpec", [](const ColorSet& s) -> Arg { return Bytes(s.EnemySpec->Get()); }},
      {"enemySpecular", [](const ColorSet& s) -> Arg { return s.EnemySpecAmnt; }},
      {"enemyGloss", [](const ColorSet& s) -> Arg { return s.EnemyGloss; }},
      {"fogStart", [](const ColorSet& s) -> Arg { return static_cast<float>(s.FogStart); }},
      {"fogEnd", [](const ColorSet& s) -> Arg { return static_cast<float>(s.FogEnd); }},
  };
  return args;
}

// Themes are numbered from 1, so theme 1 is element 0. The number must lie in 1 to Count: 0 would
// turn into a huge index after the cast.
const ColorSet& Theme(int number) { return *color_sets::Catalogue()[static_cast<size_t>(number - 1)]; }

Arg C(int r, int g, int b) { return std::array<int, 3>{r, g, b}; }
Arg F(float v) { return v; }

// The common value need not be that of theme 1 or 29, and distinct counts it along with the
// others.
struct ArgRule {
  Arg theme1, theme29, common;
  int count, distinct;
};

// Per argument, in constructor order: themes 1 and 29, the value most themes share, how many share it, and
// how many distinct values the catalogue holds.
const std::vector<ArgRule>& Rules() {
  // The first row reads: Primary is (105, 181, 255) in 49 themes, and the other 26 of the 75 split
  // over 7 more values, which makes 8 distinct. In the GuiReveal row, with 57 and 2, the remaining
  // 18 themes must all hold one same value. Adding or changing a theme therefore shifts counts in
  // many rows at once.
  static const std::vector<ArgRule> rules = {
      {C(249, 183, 79), C(105, 181, 255), C(105, 181, 255), 49, 8},
      {C(250, 129, 48), C(255, 124, 230), C(255, 124, 230), 49, 7},
      {C(248, 183, 79), C(50, 50, 50), C(50, 50, 50), 55, 8},
      {C(248, 183, 79), C(94, 178, 201), C(198, 246, 250), 11, 36},
      {C(117, 207, 220), C(255, 255, 255), C(255, 255, 255), 49, 11},
      {C(117, 207, 220), C(134, 156, 181), C(102, 140, 153), 11, 40},
      {C(0, 124, 128), C(111, 135, 163), C(102, 140, 153), 11, 40},
      {C(206, 173, 79), C(117, 163, 215), C(117, 163, 215), 48, 16},
      {C(202, 253, 255), C(255, 255, 255), C(255, 255, 255), 57, 2},
      {C(0, 0, 0), C(72, 84, 94), C(72, 84, 94), 35, 13},
      {F(0.25f), F(0.25f), F(0.25f), 54, 8},
      {C(255, 255, 255), C(255, 255, 255), C(255, 255, 255), 71, 3},
      {C(90, 255, 255), C(255, 156, 255), C(255, 156, 255), 49, 7},
      {C(55, 200, 255), C(85, 50, 198), C(85, 50, 198), 49, 7},
      {C(255, 47, 4), C(255, 98, 9), C(123, 18, 190), 10, 27},
      {C(255, 47, 4), C(255, 83, 19), C(255, 230, 100), 14, 21},
      {C(255, 255, 255), C(255, 255, 255), C(255, 255, 255), 75, 1},
      {C(255, 128, 0), C(255, 128, 0), C(255, 128, 0), 63, 4},
      {C(255, 0, 128), C(255, 0, 128), C(255, 0, 128), 64, 3},
      {C(255, 64, 64), C(255, 64, 64), C(255, 64, 64), 74, 2},
      {C(255, 0, 0), C(255, 0, 0), C(255, 0, 0), 74, 2},
      {C(139, 30, 0), C(238, 108, 0), C(229, 165, 99), 6, 45},
      {C(255, 255, 255), C(229, 229, 229), C(255, 250, 165), 20, 23},
      {C(107, 65, 65), C(98, 63, 45), C(53, 10, 0), 12, 31},
      {C(18, 217, 224), C(255, 255, 255), C(36, 51, 65), 34, 25},
      {C(231, 124, 114), C(58, 80, 108), C(0, 0, 0), 6, 55},
      {C(255, 255, 255), C(200, 245, 255), C(200, 245, 255), 47, 6},
      {F(0.3f), F(1), F(1), 67, 3},
      {F(0.1f), F(2), F(2), 60, 6},
      {F(5), F(5), F(5), 52, 4},
      {F(25), F(45), F(45), 47, 4},
  };
  return rules;
}

TEST(ColorSetTest, TheCatalogueHoldsEachArgumentToItsSharedValueCountAndVariety) {
  // Stops the test on a length mismatch, because the loop indexes both tables with the same i.
  ASSERT_EQ(Args().size(), Rules().size());
  for (size_t i = 0; i < Args().size(); ++i) {
    const auto& arg = Args()[i];
    const auto& rule = Rules()[i];
    EXPECT_EQ(arg.read(Theme(1)), rule.theme1) << arg.name << " of theme 1";
    EXPECT_EQ(arg.read(Theme(29)), rule.theme29) << arg.name << " of theme 29";
    // The variant orders and compares its contents exactly, so floats are grouped by exact value
    // with no tolerance.
    std::map<Arg, int> counts;
    for (int n = 1; n <= color_sets::Count; ++n) ++counts[arg.read(Theme(n))];
    EXPECT_EQ(counts[rule.common], rule.count) << arg.name;
    EXPECT_EQ(static_cast<int>(counts.size()), rule.distinct) << arg.name;
    for (const auto& [value, count] : counts) {
      if (value != rule.common) {
        // Strictly fewer, so the common value is the single most frequent one and a tie fails.
        EXPECT_LT(count, rule.count) << arg.name << ": another value is as common";
      }
    }
  }
}

TEST(ColorSetTest, TheSharedGroupTakesTheme29sValuesWithItsExceptions) {
  // Names are matched by their exact spelling in Args. GuiButtonText and fogEnd are left out
  // because they have exceptions inside the group, which the second loop checks.
  const std::set<std::string> shared = {"Primary",    "Secondary",        "GuiLight",         "GuiMid",
                                        "GuiReveal",  "EnergyHigh",       "Energy",           "EnergyLow",
                                        "EnemySpec",  "enemySpecular",    "enemyGloss",       "fogStart",
                                        "pickupParticles0", "pickupParticles1", "pickupParticles2",
                                        "pickupParticles3", "pickupParticles4"};
  // Theme 18, 29 to 53 and 55 to 75 make 47 themes. Theme 54 is skipped; it is compared with theme
  // 4 in the near-pair test instead.
  std::vector<int> group = {18};
  for (int n = 29; n <= 53; ++n) group.push_back(n);
  for (int n = 55; n <= 75; ++n) group.push_back(n);
  for (const auto& arg : Args()) {
    const std::string name = arg.name;
    for (int n : group) {
      if (shared.count(name)) {
        EXPECT_EQ(arg.read(Theme(n)), arg.read(Theme(29))) << name << " of theme " << n;
      }
    }
  }
  // Theme 35 alone has its own button text colour, and themes 74 and 75 end their fog at 40
  // instead of 45.
  for (int n : group) {
    EXPECT_EQ(Bytes(Theme(n).GuiButtonText->Get()),
              (n == 35 ? std::array<int, 3>{54, 73, 53} : std::array<int, 3>{117, 163, 215}))
        << n;
    EXPECT_EQ(Theme(n).FogEnd, n >= 74 ? 40 : 45) << n;
  }
}

TEST(ColorSetTest, IdenticalPairsAndTheNearPair) {
  const std::pair<int, int> identical[] = {{5, 21}, {6, 11}, {13, 14}, {19, 20}};
  for (auto [a, b] : identical) {
    // Equal themes must still be separate objects with separate colour objects, so the pointers
    // differ while the values read from them agree.
    EXPECT_NE(&Theme(a), &Theme(b));
    EXPECT_NE(Theme(a).Primary, Theme(b).Primary);
    for (const auto& arg : Args()) EXPECT_EQ(arg.read(Theme(a)), arg.read(Theme(b))) << arg.name << " of " << a << "/" << b;
  }
  std::set<std::string> differing;
  for (const auto& arg : Args()) {
    if (arg.read(Theme(4)) != arg.read(Theme(54))) differing.insert(arg.name);
  }
  // Comparing whole sets fails both when a further argument drifts apart and when one of these two
  // becomes equal.
  EXPECT_EQ(differing, (std::set<std::string>{"BallDiff", "BallSpecAmbi"}));
}

TEST(ColorSetTest, ThemesThatStartAWorldLookTheirOwn) {
  // The fog and the ball set a world's look at a glance: no two different starting themes share both.
  const int starting[] = {1, 2, 3, 4, 5, 8, 10, 14, 15, 18, 22, 24, 6, 25, 27, 29, 30, 32, 36, 35, 38, 37, 39, 40,
                          41, 43, 42, 45, 44, 47, 49, 50, 46, 52, 54, 51, 55, 58, 59, 60, 61, 62, 63, 64, 67, 69, 71,
                          72, 73, 74, 75};
  // Insertion reports false when the pair of colours is already present. Themes 4 and 54 both
  // start a world and share their foreground fog, so only BallDiff keeps them apart. Of each
  // identical pair, at most one theme may be listed.
  std::set<std::pair<std::array<int, 3>, std::array<int, 3>>> looks;
  for (int n : starting) {
    EXPECT_TRUE(looks.insert({Bytes(Theme(n).ForegroundFog->Get()), Bytes(Theme(n).BallDiff->Get())}).second)
        << "theme " << n << " looks like another world's";
  }
}

TEST(ColorSetTest, DerivedPropertiesAndSharedObjects) {
  const ColorSet& first = Theme(1);
  // These compare pointers: Camera is the very object BackgroundFog is, while PickupSpec is
  // separate from BallSpec even though both are white in theme 1.
  EXPECT_EQ(first.Camera, first.BackgroundFog);
  EXPECT_EQ(first.BackgroundFog->Get(), SmartColor(18, 217, 224).Get());
  EXPECT_NE(first.PickupSpec, first.BallSpec);
  EXPECT_EQ(first.PickupSpec->Get(), SmartColor::Value(1, 1, 1, 1));
  const SmartColor::Value score = first.Score->Get();
  // These numbers equal theme 1's ForegroundFog (231, 124, 114) moved 65% of the way to white: 231
  // + 24 * 0.65 = 246.6.
  const SmartColor::Value expectedScore{246.6f / 255, 209.15f / 255, 205.65f / 255, 1};
  // The middle energy colours are halfway points: (90 + 255) / 2 = 172.5 between Energy and
  // EnergyHigh, and (90 + 55) / 2 = 72.5 between Energy and EnergyLow.
  const SmartColor::Value midHigh{172.5f / 255, 1, 1, 1};
  const SmartColor::Value midLow{72.5f / 255, 227.5f / 255, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(score[i], expectedScore[i], 1e-5f);
    EXPECT_NEAR(first.EnergyMidHigh->Get()[i], midHigh[i], 1e-5f);
    EXPECT_NEAR(first.EnergyMidLow->Get()[i], midLow[i], 1e-5f);
  }
  for (int n = 1; n <= color_sets::Count; ++n) {
    const ColorSet& theme = Theme(n);
    ASSERT_EQ(theme.EnergyParticles, theme.EnergyColors) << n;
    // Both gradients start and end fully transparent. Energy peaks at its second colour and then
    // falls by thirds, while the pickup particles hold about half alpha through the middle three.
    const float energyAlphas[] = {0, 1, 0.6666f, 0.3333f, 0};
    const float pickupAlphas[] = {0, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 0};
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_FLOAT_EQ((*theme.EnergyColors)[i].a, energyAlphas[i]) << n;
      EXPECT_FLOAT_EQ((*theme.PickupParticles)[i].a, pickupAlphas[i]) << n;
    }
    EXPECT_EQ((*theme.EnergyColors)[2].r, theme.Energy->r());
    EXPECT_EQ(theme.Energy->a(), 1.0f);
  }
}

}  // namespace
