// Which of SDL's video drivers count as a display, and the names of F12's screenshots. Neither needs a window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/backend/sdl/screenshot_name.h"
#include "engine/backend/sdl/video_driver.h"

namespace {

using engine::sdl::ShowsWindows;

TEST(DriverChoice, SdlsFallbackDriversCountOnlyWhenAskedForByName) {
  struct Row {
    const char* driver;
    const char* requested;  // SDL_VIDEODRIVER
    bool shows;
  };
  const Row rows[] = {
      {"x11", "", true},
      {"wayland", "", true},
      {"KMSDRM", "", true},
      {"x11", "x11", true},
      // A dead or stale DISPLAY: SDL falls back to a driver that never shows a window.
      {"offscreen", "", false},
      {"dummy", "", false},
      {"evdev", "", false},
      {"offscreen", "x11", false},
      {"dummy", "x11,wayland", false},
      // Asked for by name, in any case, alone or in a list.
      {"offscreen", "offscreen", true},
      {"offscreen", "OFFSCREEN", true},
      {"dummy", "x11,dummy", true},
      {"offscreen", "offscreenish", false},
      {"", "", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ShowsWindows(row.driver, row.requested), row.shows)
        << row.driver << " with SDL_VIDEODRIVER=" << row.requested;
  }
}

TEST(ScreenshotName, PressesInOneSecondOrOneMillisecondNeverShareAFile) {
  std::set<std::string> written;
  const auto taken = [&](const std::string& name) { return written.count(name) > 0; };
  // Three presses in one second: the milliseconds tell them apart.
  for (int ms : {5, 340, 999}) written.insert(engine::sdl::ScreenshotFileName("20260101-120000", ms, taken));
  EXPECT_EQ(written.size(), 3u);
  EXPECT_TRUE(written.count("tilerunner-20260101-120000-005.png"));
  // Presses in one millisecond (or a clock set back) count up.
  EXPECT_EQ(engine::sdl::ScreenshotFileName("20260101-120000", 5, taken), "tilerunner-20260101-120000-005-2.png");
  written.insert("tilerunner-20260101-120000-005-2.png");
  EXPECT_EQ(engine::sdl::ScreenshotFileName("20260101-120000", 5, taken), "tilerunner-20260101-120000-005-3.png");
}

}  // namespace
