// The window's first size: 540 x 960 where that fits, 9:16 at nine tenths of a short screen's usable
// height otherwise. The suite runs under a 1280-pixel-tall screen and again under a 768-pixel one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sdl/window_size.h"
#include "engine/scene/scene.h"
#include "engine_gl/hidden_window.h"

namespace {

using engine::sdl::WindowSizeForScreen;

TEST(WindowSize, FitsNineTenthsOfTheUsableHeight) {
  struct Row {
    int usable, screen, width, height;
  };
  const Row rows[] = {
      {1280, 1280, 540, 960},  // room to spare
      {1067, 1080, 540, 960},  // exactly room: 960 is nine tenths of 1067
      {1040, 1080, 522, 928},  // a little short
      {740, 768, 369, 656},    // a 768 screen with a panel
      {0, 768, 387, 688},      // the usable height unknown: the screen's
      {900, 800, 405, 720},    // never past the screen itself
      {0, 0, 540, 960},        // nothing known
      {10, 10, 9, 16},         // tiny, still 9:16
  };
  for (const Row& row : rows) {
    const auto size = WindowSizeForScreen(row.usable, row.screen);
    EXPECT_EQ(size.width, row.width) << row.usable << " " << row.screen;
    EXPECT_EQ(size.height, row.height) << row.usable << " " << row.screen;
  }
}

TEST(WindowSize, TheDefaultWindowFitsTheScreenItOpensOn) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Rect usable{}, screen{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
  engine_gl_test::UseHeadlessScreen(1080, 1920);
  auto scene = std::make_unique<engine::Scene>("Window size");
  engine::Scene::SetActive(scene.get());
  engine::sdl::SdlSettings settings;
  settings.hidden = true;
  settings.sound = false;
  {
    engine::sdl::SdlBackend backend(*scene, settings);
    ASSERT_TRUE(backend.Ok());
    int width = 0, height = 0;
    SDL_GetWindowSize(backend.Window(), &width, &height);
    EXPECT_LE(height, screen.h);
    EXPECT_EQ(width * 16, height * 9);
    if (usable.h >= 1067) {
      EXPECT_EQ(height, 960);
    } else {
      EXPECT_LE(height, usable.h * 9 / 10);
      EXPECT_GT(height, usable.h * 9 / 10 - 16);
    }
    scene->Clear();
  }
  engine::Scene::SetActive(nullptr);
}

}  // namespace
