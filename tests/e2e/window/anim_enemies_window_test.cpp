// A fixture segment of later-world enemies drawn in a real window (Xvfb) with the animations running:
// clip-trigger figures (snakes, hammers, skeletons, ghosts, doors), a rising gate, horizontal lasers and a
// swarm, each made from its template and animated by the tile animation engine while the ball rolls
// toward them. The frame is written to <build>/screens/anim_enemies_midclip.png for a person to look at,
// and checked for clips caught mid-way and the gate posed from its distance.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "anim/tile_animator.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "render/look/material_manager.h"
#include "run/camera_control.h"
#include "run/game_manager.h"
#include "run/track_run_services.h"
#include "support/world_one_track.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/track_run_services.h"

namespace {

using A = tile_types::AnimType;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRows = 30;

// One segment of plain ground as the map export writes it.
std::string GroundLevel(int rows) {
  std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n";
  for (int playRow = rows - 1; playRow >= 0; --playRow) text += playRow == 0 ? "1,1,182,1,1,\n" : "1,1,1,1,1,\n";
  return text + "\n";
}

struct Figure {
  const char* templateName;
  A kind;
  int row, column;
};

engine::Transform* Part(engine::Transform* root, const char* path) { return root->Find(path); }

// The parts the rig binding would take from the template's record.
void Bind(Tile* tile, engine::GameObject* model) {
  engine::Transform* root = model->GetTransform();
  tile->m_AdditionTransform = root;
  tile->AnimTransform = Part(root, "anim/part1");
  tile->AltAnimTransform = Part(root, "altAnim");
  if (engine::Transform* clipModel = Part(root, "anim/part1")) {
    tile->newAnimTrasFromAnimation = clipModel->GetGameObject()->GetComponent<engine::Animation>();
  }
  if (engine::Transform* p = Part(root, "particles")) {
    tile->AnimParticleSystem = p->GetGameObject()->GetComponent<engine::ParticleSystem>();
    p->GetGameObject()->SetActive(false);
  }
  if (engine::Transform* p = Part(root, "Particle")) {
    tile->TileParticle = p->GetGameObject()->GetComponent<engine::ParticleSystem>();
    p->GetGameObject()->SetActive(false);
  }
  if (tile->newAnimTrasFromAnimation) tile->newAnimTrasFromAnimation->GetGameObject()->SetActive(false);
}

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

TEST(AnimEnemiesWindow, LaterWorldEnemiesMidClip) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::RegisterRenderComponents();
  engine::RegisterRenderFrameSystems();
  engine::Scene& scene = *engine::Scene::Active();
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = kWidth;
    settings.windowHeight = kHeight;
    settings.sound = false;
    engine::sdl::SdlBackend backend(scene, settings);
    ASSERT_TRUE(backend.Ok()) << "no OpenGL 3.3 context under this display";
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    GameManager::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
    MaterialManager::isSetup = false;
    engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
    ASSERT_TRUE(MaterialManager::isSetup);
    MaterialManager::Initialize(41);
    world_one::AimCamera();
    CameraControl::mainCamGroup = engine::Camera::Main()->GetTransform();
    InstallTrackRunServices();

    // The board the registry animates, and the ground drawn under it.
    GameManager::m_WorldNum = 48;
    LevelDesigner::Reset();
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::CurrentWorldData().Length = 1000;
    LevelLoader::StoreBucketText(SegmentType::Level, GroundLevel(kRows));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::Reset();
    SmartBoard board;
    GameManager::TileBoard = &board;
    board.Reset();
    board.AddSegment(SegmentType::Level);
    TileAnimator::ResetStatics();
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < 5; ++c) {
        world_one::Box("tile", {c + 0.5f, r + 0.5f, 0.0f}, {0.94f, 0.94f, 0.3f},
                       (r + c) % 2 == 0 ? MaterialName::General : MaterialName::Fragile);
      }
    }

    // Each figure stands where its clip started within the last half second (the clips are half a second
    // long) when the ball stops at y 0.4.
    const Figure figures[] = {
        {"EnemyRetroSnaker01", A::EnemyRetroSnaker01, 15, 0},
        {"EnemySkeleton1", A::EnemySkeleton1, 15, 3},
        {"EnemyFallHammerL", A::EnemyFallHammerL, 14, 4},
        {"EnemyGhostL", A::EnemyGhostL, 12, 1},
        {"EnemyTombstone1", A::EnemyTombstone, 10, 3},
        {"EnemyBatSwarm", A::EnemyBatSwarm, 9, 2},
        {"Second_Enemy_656_Level52_Door1", A::Enemy_555_Level48door, 8, 0},
        {"LV14Shinto", A::ShintoRise, 4, 2},
        {"EnemyRedLaserH", A::EnemyRedLaserH, 3, 1},
        {"EnemyGreenLaserH", A::EnemyGreenLaserH, 3, 3},
        {"EnemySnakerCoiled01", A::EnemySnakerCoiled01, 25, 2},
    };
    std::vector<Tile*> tiles;
    for (const Figure& f : figures) {
      engine::GameObject* model = engine::InstantiatePath(std::string("Base/World/Enemies/") + f.templateName);
      ASSERT_NE(model, nullptr) << f.templateName;
      model->GetTransform()->SetPosition({f.column + 0.5f, f.row + 0.5f, -0.15f});
      Tile* tile = board.Get(0, f.row, f.column);
      ASSERT_NE(tile, nullptr);
      Bind(tile, model);
      tiles.push_back(tile);
      TileAnimator::Add(MathUtils::IntTrio(0, f.row, f.column), f.kind);
    }

    // The ball rolls 14.4 rows at 60 frames a second, and the animations run each frame as in a run.
    float y = -14.0f;
    for (int frame = 0; frame < 240; ++frame) {
      y += 0.06f;
      TileAnimator::BallPos = engine::Vector3(2.5f, y, -0.5f);
      TileAnimator::UpdateAnimation();
      backend.Step();
    }
    auto shot = Capture(backend, screens / "anim_enemies_midclip.png");
    ASSERT_NE(shot, nullptr);

    int midClip = 0;
    for (Tile* t : tiles) {
      engine::Animation* clips = t->newAnimTrasFromAnimation;
      if (!clips) continue;
      for (engine::AnimationState* state : clips->States()) {
        if (state->IsPlaying() && state->NormalizedTime() > 0.0f && state->NormalizedTime() < 1.0f) ++midClip;
      }
    }
    EXPECT_GE(midClip, 3) << "clips caught mid-way";
    // The rising gate, 3.6 rows ahead, is lowering its second part: 0.4 of the way from -1 to 0 remains.
    Tile* gate = board.Get(0, 4, 2);
    ASSERT_NE(gate->AltAnimTransform, nullptr);
    EXPECT_NEAR(gate->AltAnimTransform->LocalPosition().y, -0.4f, 0.01f);

    TileAnimator::ResetStatics();
    GameManager::TileBoard = nullptr;
    CameraControl::mainCamGroup = nullptr;
    TrackRunServices::Reset();
    GameManager::m_WorldNum.reset();
    LevelLoader::Clear();
    LevelDesigner::Reset();
    scene.Clear();
  }
  GameManager::DebugQuality.reset();
  DeviceQualityChecker::ResetCache();
  engine::SetPrefs(std::move(previous));
}

}  // namespace
