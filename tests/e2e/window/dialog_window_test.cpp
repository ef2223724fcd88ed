// The game in a real window (Xvfb): the loading screen, then a locked world's two-button dialog opened
// through level entry, drawn in a tall phone-shaped window and in a wide 1280 x 720 one. The frames are
// written as PNG files to <build>/screens/ for a person to look at, and checked for the dialog's card, its
// shade and its green button.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "render/look/material_manager.h"
#include "ui/home/unlock_data_module.h"
#include "support/window_game.h"

namespace {

// Draws one more frame and answers its pixels, also written to the file.
std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

TEST(DialogWindow, TheLoadingScreenAndALockedWorldsDialogInATallAndAWideWindow) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  {
    window_game::WindowGame game;
    engine::sdl::SdlBackend& backend = game.Backend();
    engine::Scene& scene = game.Scene();
    ASSERT_TRUE(backend.Ok());
    engine::UseTemplateScenes();
    ASSERT_TRUE(scene.Load(engine::kBootSceneName));
    // Frames last real time here, and on a loaded machine a few of them can use up the loading run's three
    // seconds: wait for the loading screen, let it settle a few frames while it stays, then capture it.
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (int i = 0; i < 600 && !views.IsOpened(ViewsName::LoadingViewModule); ++i) backend.Step();
    for (int i = 0; i < 10 && views.IsOpened(ViewsName::LoadingViewModule); ++i) backend.Step();
    EXPECT_TRUE(views.IsOpened(ViewsName::LoadingViewModule));
    ASSERT_NE(Capture(backend, screens / "loading_720x1280.png"), nullptr);

    // The loading run lasts three seconds of game time; the home screen follows.
    for (int i = 0; i < 1200 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend.Step();
    ASSERT_TRUE(views.IsOpened(ViewsName::LoginViewModule));

    // World 5 waits for 80 % in world 4, as the shipped unlock table says: entering it asks through the dialog.
    auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
    ASSERT_NE(unlock, nullptr);
    ASSERT_EQ(unlock->GetLockState(5), UnlockDataModule::eLockState::UNFIFISH_lEVEL_LOCK);
    GameTools::EnterLevelInMenuByState(5);
    ASSERT_TRUE(views.IsOpened(ViewsName::DialogViewModule));
    ASSERT_NE(Singleton<ViewModuleManager>::GetSingleton().GetViewGameObject(ViewsName::DialogViewModule), nullptr);

    struct Window {
      int w, h;
      const char* file;
    };
    for (const Window window : {Window{720, 1280, "dialog_720x1280.png"}, Window{1280, 720, "dialog_1280x720.png"}}) {
      SDL_SetWindowSize(backend.Window(), window.w, window.h);
      for (int i = 0; i < 10; ++i) backend.Step();
      auto frame = Capture(backend, screens / window.file);
      ASSERT_NE(frame, nullptr) << window.file;
      const int fw = frame->Width(), fh = frame->Height();
      // The light card in the middle, the shade over the menu above it, and the green go button right of
      // centre below the message.
      EXPECT_GT(Brightness(frame->GetPixel(fw / 2, fh / 2 + fh / 40)), 0.85f) << window.file << " card";
      EXPECT_LT(Brightness(frame->GetPixel(fw / 2, fh - fh / 10)), 0.2f) << window.file << " shade";
      bool green = false;
      for (int y = fh / 2 - fh / 8; y < fh / 2 && !green; y += 2) {
        const engine::Color c = frame->GetPixel(fw / 2 + fw / 6, y);
        green = c.g > c.r + 0.2f && c.g > c.b + 0.15f;
      }
      EXPECT_TRUE(green) << window.file << " go button";
    }
    // Leaving the scope ends the home screen's backdrop cross-fade as entering a level ends it, so that the
    // tests after this one in the program draw the world materials with their normal shaders.
  }
}

}  // namespace
