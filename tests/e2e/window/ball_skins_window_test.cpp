// The ball skins in a real window (Xvfb). First the role gallery's thirteen previews side by side, each
// built by its own preview holder from the shipped skin template, written to
// <build>/screens/ball_previews_720x1280.png; then the shield ball waiting for the first touch on a strip of
// track, its shield dome fading in, written to <build>/screens/shield_waiting_720x1280.png. Both are checked
// for the skins' own colours, which no world theme recolours.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/ball_base.h"
#include "ball/ball_manager.h"
#include "ball/display_ball.h"
#include "ball/prop_manager.h"
#include "data/local_model_manager.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "run/game_manager.h"
#include "support/process_reset.h"
#include "support/window_game.h"

namespace {

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

// Pixels of roughly that colour, on a sparse grid.
int CountNear(const engine::Texture& pixels, engine::Color wanted) {
  int count = 0;
  for (int y = 0; y < pixels.Height(); y += 3) {
    for (int x = 0; x < pixels.Width(); x += 3) {
      const engine::Color c = pixels.GetPixel(x, y);
      if (std::abs(c.r - wanted.r) < 0.2f && std::abs(c.g - wanted.g) < 0.2f && std::abs(c.b - wanted.b) < 0.2f) ++count;
    }
  }
  return count;
}

engine::GameObject* Camera(engine::Vector3 position, engine::Vector3 target) {
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
  cameraObject->GetTransform()->SetPosition(position);
  cameraObject->GetTransform()->LookAt(target, engine::Vector3(0, 0, -1));
  return cameraObject;
}

class BallSkinsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
    std::filesystem::create_directories(screens);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    m_game = std::make_unique<window_game::WindowGame>(window_game::OwnScene{"Skins"});
    ProcessReset::Forget<LocalModelManager>();
    ProcessReset::Forget<BallManager>();
  }
  void TearDown() override {
    Singleton<PropManager>::GetSingleton().RemoveProps();
    ProcessReset::Forget<BallManager>();
    ProcessReset::Forget<LocalModelManager>();
    m_game.reset();
  }

  std::filesystem::path screens;
  std::unique_ptr<window_game::WindowGame> m_game;
};

TEST_F(BallSkinsWindow, TheThirteenPreviewsSideBySide) {
  engine::sdl::SdlBackend& backend = m_game->Backend();
  ASSERT_TRUE(backend.Ok());
  engine::RenderSettings::SetAmbientLight(engine::Color(0.6f, 0.6f, 0.65f, 1));
  // Three columns of holders, each turned as the gallery's camera looks (its forward along the world's +y):
  // every preview stands 1.3 to 2.2 in front of its holder.
  constexpr int kColumns = 3;
  constexpr float kSpacing = 0.95f;
  std::vector<DisplayBallMono*> holders;
  for (int i = 0; i < 13; ++i) {
    auto* holder = engine::GameObject::Create("camera")->AddComponent<DisplayBallMono>();
    const int column = i % kColumns, row = i / kColumns;
    engine::GameObject* group = engine::GameObject::Create("group", holder->GetTransform());
    holder->GetTransform()->SetPosition(engine::Vector3((column - 1) * kSpacing, 0.0f, (row - 2) * 1.3f * kSpacing));
    holder->GetTransform()->SetEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
    holder->mGroup = group->GetTransform();
    holder->ChangeBall(BallManager::AllBallTypes[i]);
    ASSERT_NE(holder->mDisplayBall, nullptr);
    holders.push_back(holder);
  }
  Camera(engine::Vector3(0.0f, -5.6f, 0.0f), engine::Vector3(0.0f, 1.7f, 0.0f));
  for (int i = 0; i < 40; ++i) backend.Step();
  auto pixels = Capture(backend, screens / "ball_previews_720x1280.png");
  ASSERT_NE(pixels, nullptr);
  // The basket ball's orange and the clown's pink are the skins' own.
  EXPECT_GT(CountNear(*pixels, engine::Color(0.94f, 0.47f, 0.12f, 1)), 0);
  EXPECT_GT(CountNear(*pixels, engine::Color(0.98f, 0.24f, 0.55f, 1)), 0);
}

TEST_F(BallSkinsWindow, TheShieldBallWaitsWithItsDomeFadingIn) {
  engine::sdl::SdlBackend& backend = m_game->Backend();
  ASSERT_TRUE(backend.Ok());
  engine::RenderSettings::SetAmbientLight(engine::Color(0.6f, 0.6f, 0.65f, 1));
  // A strip of safe tiles, five columns by twelve rows.
  for (int row = -2; row < 10; ++row) {
    for (int column = 0; column < 5; ++column) {
      engine::GameObject* tile = engine::GameObject::Create("tile");
      auto* mesh = tile->AddComponent<engine::MeshRenderer>();
      mesh->SetPrimitive(engine::PrimitiveType::Box, engine::Vector3(0.96f, 0.96f, 0.3f));
      if (auto general = engine::Material::Find("General")) mesh->SetSharedMaterial(general);
      tile->GetTransform()->SetPosition(engine::Vector3(column + 0.5f, row + 0.5f, 0.15f));
    }
  }
  engine::GameObject* ballObject = engine::GameObject::Create("Ball");
  Ball* ball = ballObject->AddComponent<Ball>();
  ball->DisplayGroup = engine::GameObject::Create("DisplayGroup", ballObject->GetTransform());
  ballObject->GetTransform()->SetPosition(engine::Vector3(2.5f, 1.0f, -0.25f));
  GameManager::Record().ball = ball;
  std::unique_ptr<BallBase> skin = BallManager::CreateBall(BallManager::BallType::ShieldBall,
                                                           DeviceQualityChecker::Quality::High, *ball);
  skin->Initialize();
  skin->SwitchQuality();
  // The ball shows only the model of its quality.
  ball->GeoLowPoly->SetActive(false);
  ball->QuadGroup->SetActive(false);
  Camera(engine::Vector3(2.5f, -1.2f, -2.0f), engine::Vector3(2.5f, 2.2f, -0.2f));
  // Half a second of waiting: the dome is part way through its fade-in.
  for (int i = 0; i < 30; ++i) {
    backend.Step();
    skin->OnRollingWating();
  }
  EXPECT_TRUE(skin->IsCanKillBall()) << "a first attempt has its shield";
  auto pixels = Capture(backend, screens / "shield_waiting_720x1280.png");
  ASSERT_NE(pixels, nullptr);
  // The ball's blue body shows under the dome.
  EXPECT_GT(CountNear(*pixels, engine::Color(0.24f, 0.47f, 0.9f, 1)), 0);
  skin->DestroyLocal();
  GameManager::Record().ball = nullptr;
}

}  // namespace
