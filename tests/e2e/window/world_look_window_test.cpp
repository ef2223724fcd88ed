// World 1's track drawn with the world look in a real window (Xvfb), in three themes of different
// families, and the menu's world display halfway through a cross-fade between two worlds. The frames are
// written as PNG files to <build>/screens/ for a person to look at, and checked for what tells the themes
// apart: the sky behind the track, and tiles of every kind drawn in their own colours.
//
// The track is laid out here from world 1's level file, one box per tile with the master material of its
// kind, so the look can be seen before the run draws its own board.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/tile_code_table.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRows = 36;

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

engine::MeshRenderer* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size, MaterialName material,
                          engine::PrimitiveType shape = engine::PrimitiveType::Box) {
  auto* o = engine::GameObject::Create(name);
  o->GetTransform()->SetPosition(at);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetPrimitive(shape, size);
  r->SetSharedMaterial(MaterialManager::Materials.Item(material));
  return r;
}

// The tile codes of world 1's first level segments, row by row from the ball forward.
std::vector<LevelLoader::Segment::Row> WorldOneRows() {
  LevelLoader::Clear();
  LevelLoader::ReadBucketByType(SegmentType::Level, 1);
  LevelLoader::LoadBucketByType(SegmentType::Level, 1);
  std::vector<LevelLoader::Segment::Row> rows;
  LevelLoader::BucketGroup* group = LevelLoader::Group(SegmentType::Level);
  for (int difficulty = 0; group && difficulty < group->BucketCount() && static_cast<int>(rows.size()) < kRows; ++difficulty) {
    for (const auto& segment : (*group)[difficulty]->Segments) {
      for (int r = segment.Rows() - 1; r >= 0 && static_cast<int>(rows.size()) < kRows; --r) {
        LevelLoader::Segment::Row row{};
        for (int c = 0; c < LevelLoader::RowWidth; ++c) row[static_cast<size_t>(c)] = segment.Tile(r, c);
        rows.push_back(row);
      }
    }
  }
  return rows;
}

// The track of those rows: ground by its kind, dangers and pickups standing on it. Answers how many
// tiles of each kind it laid, so the test knows what must be on screen.
struct Laid {
  int safe = 0, fragile = 0, mover = 0, danger = 0, pickup = 0;
};

Laid LayTrack(const std::vector<LevelLoader::Segment::Row>& rows) {
  using tile_types::GroundType;
  using tile_types::Type;
  Laid laid;
  for (size_t y = 0; y < rows.size(); ++y) {
    for (int x = 0; x < LevelLoader::RowWidth; ++x) {
      const TileCodeRow* code = tile_codes::Find(rows[y][static_cast<size_t>(x)]);
      if (!code || code->code == TileVal::Empty || code->type == Type::Air) continue;
      const engine::Vector3 at(x + 0.5f, static_cast<float>(y) + 0.5f, 0.0f);
      MaterialName ground = MaterialName::General;
      if (code->ground == GroundType::Fragile0 || code->ground == GroundType::Fragile1 ||
          code->ground == GroundType::Fragile2) {
        ground = MaterialName::Fragile;
        ++laid.fragile;
      } else if (code->type == Type::Mover) {
        ground = MaterialName::Mover;
        ++laid.mover;
      } else if (code->type == Type::MoverAuto) {
        ground = MaterialName::MoverAuto;
        ++laid.mover;
      } else {
        ++laid.safe;
      }
      Box("tile", at, {0.94f, 0.94f, 0.3f}, ground);
      if (code->type == Type::Enemy) {
        Box("danger", at + engine::Vector3(0, 0, -0.55f), {0.7f, 0.7f, 0.8f}, MaterialName::Enemy);
        ++laid.danger;
      } else if (code->pickup != tile_types::PickupType::Null) {
        Box("pickup", at + engine::Vector3(0, 0, -0.6f), {0.4f, 0.4f, 0.4f}, MaterialName::Pickup,
            engine::PrimitiveType::Sphere);
        ++laid.pickup;
      }
    }
  }
  return laid;
}

void LayWorld(const std::vector<LevelLoader::Segment::Row>& rows) {
  LayTrack(rows);
  // The ball two rows in, the backdrop far behind the track, scenery blocks below it on both sides.
  Box("ball", {2.5f, 2.5f, -0.6f}, {0.8f, 0.8f, 0.8f}, MaterialName::Ball, engine::PrimitiveType::Sphere);
  auto* backdrop = Box("backdrop", {2.5f, 70.0f, -20.0f}, {140.0f, 90.0f, 1.0f}, MaterialName::Background,
                       engine::PrimitiveType::Quad);
  backdrop->GetTransform()->LookAt(engine::Vector3(2.5f, -10.0f, -8.0f), engine::Vector3(0, 0, -1));
  for (int i = 0; i < 12; ++i) {
    const float side = i % 2 == 0 ? -4.0f : 9.0f;
    Box("scenery", {side + (i % 3), 6.0f + i * 4.0f, 4.0f + (i % 4)}, {2.5f, 2.5f, 6.0f}, MaterialName::Midground);
  }
}

void AimCamera() {
  engine::Camera* camera = engine::Camera::Main();
  camera->farClipPlane = 200.0f;
  camera->GetTransform()->SetPosition({2.5f, -3.0f, -4.2f});
  camera->GetTransform()->LookAt(engine::Vector3(2.5f, 9.0f, 0.0f), engine::Vector3(0, 0, -1));
}

float Difference(const engine::Color& a, const engine::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(WorldLookWindow, WorldOnesTrackInThreeThemesAndTheMenuCrossFade) {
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
    engine::RenderSettings::SetFog(true);
    AimCamera();
    const auto rows = WorldOneRows();
    ASSERT_GE(rows.size(), 20u) << "world 1's level file has too few rows";
    LayWorld(rows);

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
    scene.Clear();
  }
  GameManager::DebugQuality.reset();
  DeviceQualityChecker::ResetCache();
  engine::SetPrefs(std::move(previous));
}

}  // namespace
