// The pooled templates in a real window (Xvfb): a sheet of the core objects and world 1's dangers, each a
// copy lent by the pools from the shipped package, laid out in rows and seen from above and behind as the
// run camera sees the track. The frame is written to <build>/screens/template_sheet_720x1280.png for a person
// to look at, and checked for colours of the master materials it shows before any theme recolours them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "support/process_reset.h"
#include "support/window_game.h"

namespace {

TEST(TemplateSheetWindow, TheCoreTemplatesAndWorldOnesDangersAreDrawnFromThePools) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  {
    window_game::WindowGame game(window_game::OwnScene{"Sheet"});
    engine::sdl::SdlBackend& backend = game.Backend();
    ASSERT_TRUE(backend.Ok());
    engine::RenderSettings::SetAmbientLight(engine::Color(0.55f, 0.55f, 0.6f, 1));

    GameManager::Record().worldNumStored = 1;
    ProcessReset::Forget<BufferManager>();
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    BufferManager::mergeBuffers();
    const std::vector<PrefabID> sheet = [] {
      std::vector<PrefabID> keys;
      for (int v = 0; v <= static_cast<int>(PrefabName::TileLv10); ++v) keys.emplace_back(PrefabType::Ground, static_cast<PrefabName>(v));
      for (PrefabName n : {PrefabName::Normal, PrefabName::Super, PrefabName::MoveJumpLeft, PrefabName::MoveJumpRight}) {
        keys.emplace_back(PrefabType::Jump, n);
      }
      for (PrefabName n : {PrefabName::PickupBig, PrefabName::PickupStar, PrefabName::pickupCrown, PrefabName::PickupText}) {
        keys.emplace_back(PrefabType::Pickup, n);
      }
      for (PrefabName n : {PrefabName::Ball, PrefabName::Portal, PrefabName::Holder, PrefabName::GIFT_08}) {
        keys.emplace_back(PrefabType::General, n);
      }
      keys.emplace_back(PrefabType::Particles, PrefabName::PortalStart);  // a burst, pooled with the particles
      keys.emplace_back(PrefabType::Save, PrefabName::Save);
      for (int v = static_cast<int>(PrefabName::ArrowMover); v <= static_cast<int>(PrefabName::ArrowSlider); ++v) {
        keys.emplace_back(PrefabType::Arrow, static_cast<PrefabName>(v));
      }
      keys.emplace_back(PrefabType::Enemy, PrefabName::Riser);
      keys.emplace_back(PrefabType::Enemy, PrefabName::TreeTall);
      for (int v = static_cast<int>(PrefabName::Block1); v <= static_cast<int>(PrefabName::midground16); ++v) {
        keys.emplace_back(PrefabType::Midground, static_cast<PrefabName>(v));
      }
      return keys;
    }();
    constexpr int kColumns = 6;
    constexpr float kSpacing = 2.2f;
    for (size_t i = 0; i < sheet.size(); ++i) {
      engine::Transform* copy = BufferManager::GetGeo(sheet[i]);
      ASSERT_NE(copy, nullptr) << sheet[i].ToString();
      copy->SetParent(nullptr, true);
      const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      // Scenery blocks stand below the track; lift them to the sheet's plane.
      const float z = sheet[i].prefabType == PrefabType::Midground ? -2.0f : 0.0f;
      copy->SetPosition(engine::Vector3(column * kSpacing, row * kSpacing, z));
    }
    engine::Transform* finish = BufferManager::GetGeo(PrefabID(PrefabType::General, PrefabName::FinishLine));
    finish->SetParent(nullptr, true);
    finish->SetPosition(engine::Vector3(3.0f, -2.5f, 0));

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
    const float rows = static_cast<float>((sheet.size() + kColumns - 1) / kColumns);
    const engine::Vector3 centre((kColumns - 1) * kSpacing / 2, (rows - 1) * kSpacing / 2 - 1.5f, 0);
    cameraObject->GetTransform()->SetPosition(centre + engine::Vector3(0, -13.0f, -24.0f));
    cameraObject->GetTransform()->LookAt(centre, engine::Vector3(0, 0, -1));

    std::shared_ptr<engine::Texture> pixels;
    for (int i = 0; i < 3; ++i) backend.Step();
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
    engine::ScreenCapture::CaptureToFile((screens / "template_sheet_720x1280.png").string());
    backend.Step();
    ASSERT_NE(pixels, nullptr);
    // The gems' yellow and the ground's pale grey show somewhere on the sheet (the portals' colour depends on
    // what an earlier world look left in their master material).
    int yellow = 0, pale = 0;
    for (int y = 0; y < pixels->Height(); y += 4) {
      for (int x = 0; x < pixels->Width(); x += 4) {
        const engine::Color c = pixels->GetPixel(x, y);
        if (c.r > 0.6f && c.g > 0.45f && c.b < 0.3f) ++yellow;
        if (c.r > 0.6f && c.g > 0.6f && c.b > 0.6f) ++pale;
      }
    }
    EXPECT_GT(yellow, 0);
    EXPECT_GT(pale, 0);
    ProcessReset::Forget<BufferManager>();
    GameManager::Record().worldNumStored.reset();
  }
}

}  // namespace
