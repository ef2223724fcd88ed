// The other base danger kinds in a real window (Xvfb) with the animations running: crushers, hammers,
// pyramids, lasers and Tesla coils stand on a fixture segment of plain ground, are shown through the shipped
// pools (world 2's list carries every danger without a world of its own), bind their rigs and register with
// the animation engine, and animate as a stand-in ball rolls toward them. The frame is written to
// <build>/screens/base_dangers_animating.png for a person to look at.
//
// Checked: every fixture tile borrowed its addition and registered its animation; the growing dangers of
// the second fixture stand straight up once grown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/device/device_quality_checker.h"
#include "ball/crown_random.h"
#include "data/table_source.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/camera_control.h"
#include "run/game_manager.h"
#include "run/track_run_services.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/track_run_services.h"

namespace {

using A = tile_types::AnimType;
using N = PrefabName;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRows = 60;
constexpr int kFirstFixtureRow = 30;

// One segment of plain ground as the map export writes it.
std::string GroundLevel(int rows) {
  std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n";
  for (int playRow = rows - 1; playRow >= 0; --playRow) text += playRow == 0 ? "1,1,182,1,1,\n" : "1,1,1,1,1,\n";
  return text + "\n";
}

// A danger of the fixture: its template, its kind and where it stands.
struct Danger {
  N addition;
  A kind;
  int row, column;
  bool shadow, base;
};

void MakeDanger(Tile& t, const Danger& d) {
  t.type = Tile::Type::Enemy;
  t.AddToTile(PrefabType::Enemy, d.addition);
  t.animType = d.kind;
  t.HasAdditionShadow = d.shadow;
  t.HasAdditionBase = d.base;
  t.HasAudio = true;
  t.hasLimitedAudioPlay = true;
  t.IsAdditionSwitchable = false;
}

// Builds the fixture segment with the dangers on it, shows it through world 2's pools, rolls the ball from
// row 18 over `frames` frames toward the dangers with the animations running, writes the frame to
// <build>/screens/<shot> and hands the fixture tiles to `check`.
void RunFixture(std::span<const Danger> dangers, int frames, const std::string& shot,
                const std::function<void(const std::vector<Tile*>&)>& check) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  auto previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::RegisterRenderComponents();
  engine::RegisterRenderFrameSystems();
  engine::sdl::InstallDesktopServices();
  RegisterAppComponents();
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  auto previousLoader = data::SetTableBytesLoader(nullptr);
  engine::Scene scene("BaseDangers");
  engine::Scene::SetActive(&scene);
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = kWidth;
    settings.windowHeight = kHeight;
    settings.sound = false;
    engine::sdl::SdlBackend backend(scene, settings);
    ASSERT_TRUE(backend.Ok()) << "no OpenGL 3.3 context under this display";
    engine::RenderSettings::SetAmbientLight(engine::Color(0.55f, 0.55f, 0.6f, 1));

    GameManager::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
    GameManager::m_WorldNum = 2;
    CrownRandom::InstallLottery();
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::Reset();
    LevelDesigner::CurrentWorldData().Length = kRows;
    LevelLoader::Clear();
    LevelLoader::StoreBucketText(SegmentType::Level, GroundLevel(kRows));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::StoreBucketText(SegmentType::End, GroundLevel(5));
    LevelLoader::LoadBucketByType(SegmentType::End, 1);
    LevelLoader::Reset();

    MaterialManager::isSetup = false;
    engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
    MaterialManager::Initialize(LevelDesigner::GetStartingThemeNumberFor(2));
    BufferManager::ResetForTests();
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    BufferManager::mergeBuffers();
    BufferManager::Initialize();
    GeometryPools::Install(BufferManager::Pools());
    TileAnimator::ResetStatics();
    TileAnimator::InstallRegistry();

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->farClipPlane = 200.0f;
    camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
    CameraControl::mainCamGroup = cameraObject->GetTransform();
    InstallTrackRunServices();

    SmartBoard board;
    GameManager::TileBoard = &board;
    board.Reset();  // shows the rows up to 25 ahead of the ball

    std::vector<Tile*> tiles;
    for (const Danger& d : dangers) {
      Tile* t = board.Get(0, d.row, d.column);
      ASSERT_NE(t, nullptr);
      ASSERT_FALSE(t->IsGeoDisplayed) << "the fixture rows lie past the starting rows";
      MakeDanger(*t, d);
      tiles.push_back(t);
    }
    for (int row = 26; row < kRows; ++row) {
      for (int column = 0; column < SmartBoard::Width; ++column) {
        if (Tile* t = board.Get(0, row, column); t && !t->IsGeoDisplayed) t->Display();
      }
    }
    for (Tile* t : tiles) {
      SCOPED_TRACE(t->ToString());
      EXPECT_NE(t->m_AdditionTransform, nullptr) << "the pools lent its addition";
    }
    int registered = 0;
    for (const auto& row : TileAnimator::animatedRows) registered += row.Length();
    EXPECT_GE(registered, static_cast<int>(dangers.size()));

    // The ball rolls from row 18 toward the dangers at the world's pace; the animations follow it.
    float ballY = 18.0f;
    for (int frame = 0; frame < frames; ++frame) {
      ballY += 0.04f;
      GameManager::BallRowNum = static_cast<int>(ballY);
      cameraObject->GetTransform()->SetPosition(engine::Vector3(2.5f, ballY - 4.5f, -4.6f));
      cameraObject->GetTransform()->LookAt(engine::Vector3(2.5f, ballY + 12.0f, 0.0f), engine::Vector3(0, 0, -1));
      TileAnimator::BallPos = engine::Vector3(2.5f, ballY, -0.5f);
      GameManager::BallPosition = TileAnimator::BallPos;
      TileAnimator::UpdateAnimation();
      backend.Step();
    }
    engine::ScreenCapture::CaptureToFile((screens / shot).string());
    backend.Step();
    check(tiles);

    TileAnimator::ResetStatics();
    CameraControl::mainCamGroup = nullptr;
    TrackRunServices::Reset();
    GameManager::TileBoard = nullptr;
    GameManager::BallRowNum = 0;
    GameManager::BallPosition = {};
    GeometryPools::Install(nullptr);
    BufferManager::ResetForTests();
    LevelLoader::Clear();
    LevelDesigner::Reset();
    GameManager::m_WorldNum.reset();
    scene.Clear();
  }
  engine::Scene::SetActive(nullptr);
  data::SetTableBytesLoader(previousLoader);
  GameManager::DebugQuality.reset();
  DeviceQualityChecker::ResetCache();
  engine::SetPrefs(std::move(previousPrefs));
}

TEST(BaseDangersWindow, CrushersHammersPyramidsLasersAndTeslaCoilsAnimate) {
  // Two rows of each kind, a row apart, across the columns.
  const Danger dangers[] = {
      {N::Crusher, A::Crusher, kFirstFixtureRow, 0, true, false},
      {N::Crusher, A::Crusher, kFirstFixtureRow + 1, 4, true, false},
      {N::Pounder, A::BinaryHammer, kFirstFixtureRow + 3, 1, false, true},
      {N::Pounder, A::BinaryHammer, kFirstFixtureRow + 4, 3, false, true},
      {N::PyramidSmall, A::Pyramid, kFirstFixtureRow + 6, 2, true, false},
      {N::PyramidSmall, A::Pyramid, kFirstFixtureRow + 7, 0, true, false},
      {N::Laser, A::Laser, kFirstFixtureRow + 9, 4, false, true},
      {N::Laser, A::Laser, kFirstFixtureRow + 10, 1, false, true},
      {N::TeslaTower, A::Tesla, kFirstFixtureRow + 12, 3, false, true},
      {N::TeslaTower, A::Tesla, kFirstFixtureRow + 13, 0, false, true},
  };
  RunFixture(dangers, 150, "base_dangers_animating.png", [](const std::vector<Tile*>&) {});
}

// The dangers that grow out of the track stand straight up once grown: every part their routines raise
// keeps to the vertical line through the addition's origin, and the top part stands above the ground.
// Beside them a rising and a falling gate and two snakes, for a person to tell apart.
TEST(BaseDangersWindow, GrowingDangersRiseStraightUpBesideGatesAndSnakes) {
  const Danger dangers[] = {
      {N::Riser, A::Riser, 26, 0, false, false},
      {N::TreePalm, A::PalmTree, 26, 4, true, true},
      {N::TreeTall, A::Tree, 27, 3, true, true},
      {N::TreeSmall2, A::Tree, 27, 1, true, true},
      {N::Tower, A::Tower, 28, 4, false, true},
      {N::Building, A::Building, 29, 0, false, true},
      {N::Shinto, A::ShintoRise, 31, 1, false, true},
      {N::Shinto, A::ShintoFall, 31, 3, false, true},
      {N::EnemyRetroSnaker01, A::EnemyRetroSnaker01, 33, 0, false, false},
      {N::EnemySnakerCoiled01, A::EnemySnakerCoiled01, 33, 4, false, false},
  };
  RunFixture(dangers, 150, "growing_dangers_animating.png", [](const std::vector<Tile*>& tiles) {
    int grown = 0;
    for (const Tile* t : tiles) {
      const bool grows = t->animType == A::Riser || t->animType == A::Tree || t->animType == A::Tower ||
                         t->animType == A::Building || t->animType == A::PalmTree;
      if (!grows || !t->m_AdditionTransform) continue;
      SCOPED_TRACE(t->ToString());
      ASSERT_FALSE(t->AnimPartTransforms.empty());
      const engine::Vector3 origin = t->m_AdditionTransform->Position();
      float top = 0.0f;
      for (engine::Transform* part : t->AnimPartTransforms) {
        const engine::Vector3 d = part->Position() - origin;
        EXPECT_LT(std::hypot(d.x, d.y), 0.03f) << part->Name() << " left the upright line";
        top = std::min(top, d.z);
      }
      EXPECT_LT(top, -0.3f) << "grown above the ground (negative z is up)";
      ++grown;
    }
    EXPECT_EQ(grown, 6);
  });
}

}  // namespace
