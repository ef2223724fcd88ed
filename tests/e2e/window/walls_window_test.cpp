// The three milestone walls in a real window (Xvfb), from the shipped package: a checkpoint wall, a
// level-fragment wall and a climbing-tower wall, lent by their pools, their lines played and the pass
// sparks of each fired, seen from behind and above as the run camera sees the track. The frames are written
// to <build>/screens/walls_*.png for a person to look at; each wall alone is checked to draw in colours of
// its own, so a player tells them apart at a glance.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "ball/pool_manager.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_template.h"
#include "support/window_game.h"

namespace {

const engine::Color kBackground(0.16f, 0.18f, 0.26f, 1);

// The mean colour of the pixels that are not the background, and how many there are.
struct Drawn {
  engine::Color mean{0, 0, 0, 1};
  int pixels = 0;
};
Drawn DrawnColour(const engine::Texture& frame) {
  Drawn d;
  float r = 0, g = 0, b = 0;
  for (int y = 0; y < frame.Height(); y += 2) {
    for (int x = 0; x < frame.Width(); x += 2) {
      const engine::Color c = frame.GetPixel(x, y);
      if (std::abs(c.r - kBackground.r) + std::abs(c.g - kBackground.g) + std::abs(c.b - kBackground.b) < 0.08f) continue;
      r += c.r, g += c.g, b += c.b;
      ++d.pixels;
    }
  }
  if (d.pixels) d.mean = engine::Color(r / d.pixels, g / d.pixels, b / d.pixels, 1);
  return d;
}
float Distance(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(WallsWindow, TheCheckpointFragmentAndTowerWallsLookNothingAlike) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  {
    window_game::WindowGame game(window_game::OwnScene{"Walls"});
    engine::sdl::SdlBackend& backend = game.Backend();
    ASSERT_TRUE(backend.Ok());
    engine::RenderSettings::SetAmbientLight(engine::Color(0.55f, 0.55f, 0.6f, 1));

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = kBackground;
    cameraObject->GetTransform()->SetPosition({2.5f, -6.0f, -5.0f});
    cameraObject->GetTransform()->LookAt(engine::Vector3(2.5f, 8.0f, -1.0f), engine::Vector3(0, 0, -1));

    // One wall of each kind across the track, nearest first, each with its lines drawn and its sparks flying.
    struct Wall {
      EPoolName pool;
      const char* name;
      engine::GameObject* object = nullptr;
    };
    std::array<Wall, 3> walls{{{EPoolName::ArchiveWall, "checkpoint"}, {EPoolName::LevelFragWall, "fragment"},
                               {EPoolName::ClimbTowerWall, "tower"}}};
    for (size_t i = 0; i < walls.size(); ++i) {
      PoolItem* pool = Singleton<PoolManager>::GetSingleton().GetPool(walls[i].pool);
      ASSERT_NE(pool, nullptr);
      walls[i].object = pool->Out();
      ASSERT_NE(walls[i].object, nullptr) << walls[i].name << "'s template";
      walls[i].object->GetTransform()->SetPosition({2.5f, 2.0f + 5.0f * static_cast<float>(i), 0.0f});
      for (auto* tween : walls[i].object->GetComponentsInChildren<engine::TweenScale>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
      }
      for (auto* sparks : walls[i].object->GetComponentsInChildren<engine::ParticleSystem>(true)) sparks->Play();
    }
    const auto capture = [&](const std::string& name) {
      for (int i = 0; i < 12; ++i) backend.Step();  // the lines drawn out, the sparks spread
      std::shared_ptr<engine::Texture> pixels;
      engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
      engine::ScreenCapture::CaptureToFile((screens / ("walls_" + name + ".png")).string());
      backend.Step();
      return pixels;
    };
    ASSERT_NE(capture("all"), nullptr);

    // Each wall alone, at the same place.
    std::array<Drawn, 3> drawn;
    for (size_t i = 0; i < walls.size(); ++i) {
      for (size_t j = 0; j < walls.size(); ++j) {
        walls[j].object->SetActive(i == j);
        walls[j].object->GetTransform()->SetPosition({2.5f, 4.0f, 0.0f});
      }
      for (auto* sparks : walls[i].object->GetComponentsInChildren<engine::ParticleSystem>(true)) sparks->Play();
      const auto frame = capture(walls[i].name);
      ASSERT_NE(frame, nullptr);
      drawn[i] = DrawnColour(*frame);
      EXPECT_GT(drawn[i].pixels, 500) << walls[i].name << " wall is drawn";
    }
    for (size_t i = 0; i < walls.size(); ++i) {
      for (size_t j = i + 1; j < walls.size(); ++j) {
        EXPECT_GT(Distance(drawn[i].mean, drawn[j].mean), 0.15f)
            << "the " << walls[i].name << " and " << walls[j].name << " walls draw in colours of their own";
      }
    }
    Singleton<PoolManager>::GetSingleton().ResetForTests();
  }
}

}  // namespace
