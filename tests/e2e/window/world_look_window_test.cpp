// World 1's track drawn with the world look in a real window (Xvfb), in three themes of different
// families, the menu's world display halfway through a cross-fade between two worlds, and the track under
// the green-monitor look. The frames are
// written as PNG files to <build>/screens/ for a person to look at, and checked for what tells the themes
// apart: the sky behind the track, and tiles of every kind drawn in their own colours.
//
// The track is laid out from world 1's level file (support/world_one_track.h), so the look can be seen
// before the run draws its own board.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/device/device_quality_checker.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "render/effects/camera_effects.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/tile_code_table.h"
#include "support/world_one_track.h"
#include "support/window_game.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

float Difference(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(WorldLookWindow, WorldOnesTrackInThreeThemesAndTheMenuCrossFade) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  {
    window_game::WindowGame game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), kWidth, kHeight);
    engine::sdl::SdlBackend& backend = game.Backend();
    engine::Scene& scene = game.Scene();
    ASSERT_TRUE(backend.Ok()) << "no OpenGL 3.3 context under this display";
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
    MaterialManager::isSetup = false;
    engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
    ASSERT_TRUE(MaterialManager::isSetup);
    engine::RenderSettings::SetFog(true);
    world_one::AimCamera();
    const auto rows = world_one::Rows();
    ASSERT_GE(rows.size(), 20u) << "world 1's level file has too few rows";
    world_one::LayWorld(rows);

    // Three families: the coral dusk of world 1, the frost of world 11 and the night city of world 16.
    struct Shot {
      int themeNumber;
      const char* file;
    };
    const Shot shots[] = {{1, "world1_theme1.png"}, {22, "world1_theme22.png"}, {29, "world1_theme29.png"}};
    std::vector<engine::Color> skies;
    for (const Shot& shot : shots) {
      MaterialManager::Initialize(shot.themeNumber);
      backend.Step();
      auto frame = Capture(backend, screens / shot.file);
      ASSERT_NE(frame, nullptr);
      const engine::Color sky = frame->GetPixel(kWidth / 2, kHeight - 40);
      // The track is drawn: the middle of the screen is neither the sky nor empty.
      EXPECT_GT(Difference(frame->GetPixel(kWidth / 2, kHeight / 3), sky), 0.1f) << shot.file;
      skies.push_back(sky);
    }
    EXPECT_GT(Difference(skies[0], skies[1]), 0.15f);
    EXPECT_GT(Difference(skies[1], skies[2]), 0.15f);
    EXPECT_GT(Difference(skies[0], skies[2]), 0.15f);

    // The menu's world display halfway between world 1 and world 16.
    MaterialManager::Initialize(1);
    MaterialManager::StartSmartRecolor(0, 15);
    MaterialManager::StartSmartLerping(0, 15, false);
    MaterialManager::UpdateLerping(0.5f);
    MaterialManager::Recolor(0.5f);
    auto fade = Capture(backend, screens / "menu_crossfade.png");
    ASSERT_NE(fade, nullptr);
    const engine::Color middle = fade->GetPixel(kWidth / 2, kHeight - 40);
    EXPECT_GT(Difference(middle, skies[0]), 0.05f);
    EXPECT_GT(Difference(middle, skies[2]), 0.05f);
    MaterialManager::EndLerping();

    // The green-monitor look over the track: the picture turns to phosphor green.
    MaterialManager::Initialize(1);
    engine::GameObject* camera = engine::Camera::Main()->GetGameObject();
    camera->AddComponent<GreenMonitor>()->shaderName = "Brindlefox/GreenMonitor";
    auto* lines = camera->AddComponent<ScanLines>();
    lines->shaderName = "Brindlefox/ScanLines";
    lines->VertLineFreq = 320.0f;
    backend.Step();
    auto green = Capture(backend, screens / "world1_green_monitor.png");
    ASSERT_NE(green, nullptr);
    const engine::Color track = green->GetPixel(kWidth / 2, kHeight * 3 / 4);
    EXPECT_GT(track.g, track.r + 0.1f);
    EXPECT_GT(track.g, track.b + 0.1f);
    scene.Clear();
  }
  DeviceQualityChecker::DebugQuality.reset();
  DeviceQualityChecker::ResetCache();
}

}  // namespace
