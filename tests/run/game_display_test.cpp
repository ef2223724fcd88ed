// The design size and the render scale for several window shapes, and the idle switch of the frame rate.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/device/device.h"
#include "engine/render/display.h"
#include "run/game_display.h"
#include "run/game_stop_run_manager.h"

namespace {

using Size = GameDisplay::Size;

TEST(GameDisplay, TheDesignSizeFollowsTheWindowsShapeAndOnlyScalesDown) {
  struct Case {
    int width, height;
    std::optional<Size> design;
  };
  for (const Case& c : std::vector<Case>{
           {1920, 1080, Size{1280, 720}},
           {2340, 1080, Size{1560, 720}},
           {1024, 768, std::nullopt},   // 1280 x 960 would be larger than the window
           {1280, 720, std::nullopt},   // exactly the design size
           {720, 1280, std::nullopt},   // the portrait window of the desktop
           {1440, 2560, Size{1280, 2275}},
           {0, 720, std::nullopt},
       }) {
    EXPECT_EQ(GameDisplay::DesignSize(c.width, c.height), c.design) << c.width << " x " << c.height;
  }
}

// A scene component works the design size out at its first start and keeps it; a new component (the next
// scene) works it out afresh from the window it finds.
TEST(GameDisplay, TheSceneStartStoresTheDesignSizeOnceAndSetsTheRenderScaleFromIt) {
  struct Case {
    int width, height;
    int storedWidth, storedHeight;
    float scale;
  };
  for (const Case& c : std::vector<Case>{
           {1920, 1080, 1280, 720, 1280.0f / 1920.0f},
           {2340, 1080, 1560, 720, 1560.0f / 2340.0f},
           {1024, 768, 0, 0, 1.0f},
           {720, 1280, 0, 0, 1.0f},
       }) {
    engine::DeviceFacts facts = engine::DeviceFacts::Headless(".");
    facts.screenWidth = c.width;
    facts.screenHeight = c.height;
    engine::Device::Set(facts);
    int scaleWidth = 0;
    int scaleHeight = 0;
    GameDisplay::setDesignContentScale(scaleWidth, scaleHeight);
    EXPECT_EQ(scaleWidth, c.storedWidth) << c.width << " x " << c.height;
    EXPECT_EQ(scaleHeight, c.storedHeight) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(engine::Display::RenderScale(), c.scale) << c.width << " x " << c.height;
    if (c.storedWidth == 0) continue;
    // The window grows; the same component keeps what it stored (its width never switches between two
    // neighbours), and the scale follows the window.
    facts.screenWidth = c.width * 2;
    engine::Device::Set(facts);
    GameDisplay::setDesignContentScale(scaleWidth, scaleHeight);
    EXPECT_EQ(scaleWidth, c.storedWidth);
    EXPECT_EQ(scaleHeight, c.storedHeight);
    EXPECT_FLOAT_EQ(engine::Display::RenderScale(), static_cast<float>(c.storedWidth) / static_cast<float>(c.width * 2));
  }
  engine::Device::Reset();
  engine::Display::Reset();
}

TEST(GameDisplay, TheIdleSwitchDropsToOneFrameASecondAndTheCancelRestoresVerticalSync) {
  engine::Display::Reset();
  GameStopRunManager::SetDrapFrameFlag();
  GameStopRunManager::countDownTime = 2.0f;
  GameStopRunManager::stopTime = 1.0f;
  GameStopRunManager::RunTimerUpdate(0.6f);
  EXPECT_FALSE(GameStopRunManager::IsStopGame);
  GameStopRunManager::RunTimerUpdate(0.6f);
  GameStopRunManager::RunTimerUpdate(0.0f);  // run out: idle
  EXPECT_TRUE(GameStopRunManager::IsStopGame);
  EXPECT_EQ(engine::Display::VSyncCount(), 0);
  EXPECT_EQ(engine::Display::TargetFrameRate(), 1);
  EXPECT_FLOAT_EQ(GameStopRunManager::stopTime, 2.0f);
  GameStopRunManager::CancelRunTimer();
  EXPECT_FALSE(GameStopRunManager::IsStopGame);
  EXPECT_TRUE(GameStopRunManager::isRun);
  EXPECT_EQ(engine::Display::VSyncCount(), 1) << "the cancel ends the idling";
  EXPECT_NE(engine::Display::TargetFrameRate(), 1);
  // With the start-up flag the countdown has no length: the launcher's clear leaves it at zero.
  GameStopRunManager::SetDrapFrameFlag();
  EXPECT_FLOAT_EQ(GameStopRunManager::countDownTime, 0.0f);
  engine::Display::Reset();
}

}  // namespace
