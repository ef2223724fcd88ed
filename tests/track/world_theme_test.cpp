/*
 * Checks how LevelDesigner moves through a world's list of themes as rows go by. Two positions
 * advance separately: ShouldRecolorWorld moves the current theme, which sets the look, and
 * TryChangeGeneratingTheme moves the generating theme, which sets the scenery switches. Both keep
 * their progress in static state, so each test calls Play first and passes its rows in rising
 * order. The last tests cover the theme constructor and the checks on world arguments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/device/device_quality_checker.h"
#include "run/game_manager.h"
#include "support/log_capture.h"
#include "track/level_designer.h"

namespace {

class ThemeTest : public ::testing::Test {
 protected:
  void Play(int worldNum, int startOffset = 0) {
    GameManager::Record().worldNumStored = worldNum;
    GameManager::Record().startOffset = startOffset;
    // Comes after the record is written, so that progress restarts under the new world and offset.
    LevelDesigner::Reset();
  }
  void TearDown() override {
    GameManager::Record().worldNumStored.reset();
    GameManager::Record().startOffset = 0;
    LevelDesigner::Reset();
  }
};

TEST_F(ThemeTest, WorldOneRecoloursOnceAtTheRowItsSecondThemeStarts) {
  Play(1);
  EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 1);
  EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(109));
  EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(110));
  EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(111));
  EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 2);
  EXPECT_EQ(LevelDesigner::CurrentWorldThemeIndex(), 1);
}

TEST_F(ThemeTest, StartOffsetMovesTheSwitchEarlier) {
  Play(1, 40);
  EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(69));
  // The second theme starts at row 110, and 110 - 40 = 70.
  EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(70));
}

TEST_F(ThemeTest, OneCallPassesEveryThemeReachedAndAnswersOnce) {
  Play(32);  // lists a theme at row 321 after one at row 360
  EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(294));
  EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(295));
  EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 51);
  // Themes are taken in list order, so the one at row 321 waits behind the one at row 360 and
  // nothing changes at 359. At row 360 both are passed in one call, which moves the index from 1
  // to 3.
  EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(359));
  EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(360));
  EXPECT_EQ(LevelDesigner::CurrentWorldTheme().themeIndexCurrent, 3);
  EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 50);
}

TEST_F(ThemeTest, SingleThemeWorldsStartFinal) {
  for (int world : {5, 43, 53}) {
    SCOPED_TRACE(world);
    Play(world);
    const LevelDesigner::WorldTheme& t = LevelDesigner::CurrentWorldTheme();
    EXPECT_TRUE(t.themeIndexCurrentIsFinal);
    EXPECT_TRUE(t.themeIndexGeneratingIsFinal);
    // With no theme left to reach, even a very distant row changes nothing.
    EXPECT_FALSE(LevelDesigner::ShouldRecolorWorld(100000));
  }
}

TEST_F(ThemeTest, LastThemeIsItsOwnNext) {
  Play(1);
  EXPECT_EQ(LevelDesigner::NextWorldThemeIndex(), 1);
  EXPECT_TRUE(LevelDesigner::ShouldRecolorWorld(420));
  EXPECT_TRUE(LevelDesigner::CurrentWorldTheme().themeIndexCurrentIsFinal);
  // Indexes are theme numbers minus one. World 1's last theme has number 1 again, as the clamped
  // lookup in the last test shows, so 0 here is that theme itself and not a return to the start of
  // the list.
  EXPECT_EQ(LevelDesigner::NextWorldThemeIndex(), 0);
}

TEST_F(ThemeTest, SwitchesFollowTheGeneratingThemeWhileTheLookFollowsTheBall) {
  Play(3);  // 3:0 TH, 6:153 S, ...
  EXPECT_TRUE(LevelDesigner::GenerateTrees());
  EXPECT_TRUE(LevelDesigner::GenerateHammers());
  // Row 160 is past the second theme's start at 153. Only the generating theme is moved, so the
  // current theme number stays 3.
  LevelDesigner::TryChangeGeneratingTheme(160);
  EXPECT_FALSE(LevelDesigner::GenerateTrees());
  EXPECT_FALSE(LevelDesigner::GenerateHammers());
  EXPECT_TRUE(LevelDesigner::GenerateSlashers());
  EXPECT_EQ(LevelDesigner::CurrentWorldThemeNumber(), 3) << "the look still follows the ball";
}

TEST_F(ThemeTest, PostEffectsAndSceneryComeFromTheLetters) {
  Play(6);  // 8:0 SBLF
  EXPECT_TRUE(LevelDesigner::FilmGrainEffect());
  EXPECT_TRUE(LevelDesigner::GenerateBuildings());
  EXPECT_TRUE(LevelDesigner::GenerateFloodLights());
  EXPECT_FALSE(LevelDesigner::RetroEffect());
  Play(7);  // 10:0 PSBAER
  EXPECT_TRUE(LevelDesigner::RetroEffect());
  EXPECT_TRUE(LevelDesigner::GenerateTeslas());
  EXPECT_TRUE(LevelDesigner::GenrateAltPalmTrees());
  EXPECT_TRUE(LevelDesigner::GeneratePalmTrees());
  LevelDesigner::TryChangeGeneratingTheme(517);  // 11:517 PHBNAE
  EXPECT_TRUE(LevelDesigner::GreenMonitorEffect());
  Play(9);
  LevelDesigner::TryChangeGeneratingTheme(277);  // 16:277 YPHBCA
  EXPECT_TRUE(LevelDesigner::ColorMonitorEffect());
  EXPECT_TRUE(LevelDesigner::GeneratePyramids());
  Play(34);
  EXPECT_TRUE(LevelDesigner::GenerateAltGround());
  EXPECT_FALSE(LevelDesigner::GenerateHammersAndSlashers());
}

TEST_F(ThemeTest, WorldThirtySevenFollowsTheDeviceTier) {
  // The catalogue was built on a High device (see the test environment).
  EXPECT_EQ(LevelDesigner::GetWorldTheme(36).themes.size(), 33u);
  DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::Low;
  // The quality answer is cached, so a changed DebugQuality counts only after this call. The theme
  // list is built in the WorldTheme constructor, so the tier has to be set before each object is
  // made.
  DeviceQualityChecker::ResetCache();
  LevelDesigner::WorldTheme other(37);
  // Also puts back the tier that the rest of the program expects.
  DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
  DeviceQualityChecker::ResetCache();
  LevelDesigner::WorldTheme high(37);
  ASSERT_EQ(other.themes.size(), 7u);
  ASSERT_EQ(high.themes.size(), 33u);
  for (const auto& t : other.themes) {
    bool found = false;
    // Looks for the same start row in the longer list, so every start row of the short list must
    // occur there too.
    for (const auto& h : high.themes) found = found || h.Distance == t.Distance;
    EXPECT_TRUE(found) << t.Distance;
  }
  EXPECT_TRUE(high.themes[1].RetroEffect);
  EXPECT_FALSE(high.themes.back().RetroEffect);
}

TEST(ThemeConstructorTest, SlashersGivenTurnHammersOff) {
  // With the later arguments left out, hammers are on and slashers off. The second argument is the
  // theme number, so 4 is stored as index 3.
  LevelDesigner::Theme shortForm(0, 4, 1.0f, true);
  EXPECT_TRUE(shortForm.GenerateHammers);
  EXPECT_FALSE(shortForm.GenerateSlashers);
  EXPECT_EQ(shortForm.WorldThemeIndex, 3);
  LevelDesigner::Theme slashers(0, 4, 1.0f, false, false, false, false, false, true);
  EXPECT_FALSE(slashers.GenerateHammers);
  EXPECT_TRUE(slashers.GenerateSlashers);
}

TEST(StartingThemeTest, ChecksTheWorldArgument) {
  EXPECT_EQ(LevelDesigner::GetStartingThemeNumberFor(1), 1);
  EXPECT_EQ(LevelDesigner::GetStartingThemeNumberFor(7), 10);
  // This query takes a world index from 0, the one above a world number from 1. Index 6 is
  // therefore world 7, whose theme number 10 comes back as index 9.
  EXPECT_EQ(LevelDesigner::GetStartingThemeIndexFor(6), 9);
  EXPECT_EQ(LevelDesigner::GetThemeNumberByWorldNumberAddIndex(1, 2), 3);
  testing_support::LogCapture log;
  struct Bad {
    int (*query)(int);
    int value;
  };
  // These are the values just outside each range: 0 to 52 for the index query and 1 to 53 for the
  // number query.
  const Bad bad[] = {{&LevelDesigner::GetStartingThemeIndexFor, 53},
                     {&LevelDesigner::GetStartingThemeIndexFor, -1},
                     {&LevelDesigner::GetStartingThemeNumberFor, 0},
                     {&LevelDesigner::GetStartingThemeNumberFor, 54}};
  for (const Bad& b : bad) {
    // Without this, a message logged for an earlier value could satisfy the checks below.
    log.Clear();
    EXPECT_EQ(b.query(b.value), 0);
    EXPECT_TRUE(log.Contains(std::to_string(b.value))) << b.value;
    EXPECT_TRUE(log.Contains("returning starting theme 0"));
  }
  log.Clear();
  // An offset past the end of the list still gives a usable theme number, but it is logged as an
  // error.
  EXPECT_EQ(LevelDesigner::GetThemeNumberByWorldNumberAddIndex(1, 9), 1) << "clamped to the last theme";
  EXPECT_TRUE(log.Contains("LVLD: ERROR:"));
}

}  // namespace
