// The course events in a real window (Xvfb), from the shipped package: the finish wall and the high-score
// wall, a start portal opening, a checkpoint wall with its lines drawn, and the bursts of a gem, a crown, a
// box and a death half-way through with the "+1" text rising, seen from behind and above as the run camera
// sees the track. The frame is written to <build>/screens/course_events_720x1280.png for a person to look at,
// and checked for the bursts' colours.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/core/singleton.h"
#include "ball/archiving_controller.h"
#include "ball/ball.h"
#include "ball/collection_text_animator.h"
#include "ball/finish_manager.h"
#include "ball/particle_manager.h"
#include "ball/pool_manager.h"
#include "ball/portal_anim.h"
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
#include "engine/ui/tweens.h"
#include "engine/ui/ui_template.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "util/scene/transform_utils.h"
#include "support/fake_best_progress.h"
#include "support/process_reset.h"
#include "support/window_game.h"

namespace {

TEST(CourseEventsWindow, WallsPortalsAndBurstsCanBeToldApartAtAGlance) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  {
    window_game::WindowGame game(window_game::OwnScene{"Course"});
    engine::sdl::SdlBackend& backend = game.Backend();
    ASSERT_TRUE(backend.Ok());
    engine::RenderSettings::SetAmbientLight(engine::Color(0.55f, 0.55f, 0.6f, 1));

    GameManager::Record().worldNumStored = 1;
    ProcessReset::Forget<BufferManager>();
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    BufferManager::mergeBuffers();

    // The finish wall across the far end, the high-score wall before it.
    Ball::Position = {2.5f, 0.0f, -0.5f};
    testing_support::FakeBestProgress::Answer(0.0f);
    FinishManager::Initialize(2.5f);
    FinishManager::ShowFinishAt(16);
    FinishManager::ShowHighscoreAt(9);
    ASSERT_TRUE(FinishManager::finish.IsShown && FinishManager::highscore.IsShown);

    // A start portal, opening.
    engine::Transform* portal = BufferManager::GetGeo(PrefabID(PrefabType::General, PrefabName::Portal));
    ASSERT_NE(portal, nullptr);
    portal->SetParent(nullptr, true);
    portal->SetPosition({2.5f, 1.0f, 0.0f});
    auto* portalAnim = portal->GetGameObject()->GetComponent<PortalAnim>();
    ASSERT_NE(portalAnim, nullptr);
    portalAnim->Initialize(false, true);
    portalAnim->TryActivate();

    // A checkpoint wall with its lines played.
    PoolItem* walls = Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::ArchiveWall);
    engine::GameObject* checkpoint = walls->Out();
    ASSERT_NE(checkpoint, nullptr);
    checkpoint->GetTransform()->SetPosition({2.5f, 5.0f, 0.0f});
    for (auto* tween : checkpoint->GetComponentsInChildren<engine::TweenScale>(true)) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(0.16f, 0.18f, 0.26f, 1);
    cameraObject->GetTransform()->SetPosition({2.5f, -6.0f, -7.0f});
    cameraObject->GetTransform()->LookAt(engine::Vector3(2.5f, 7.0f, -0.5f), engine::Vector3(0, 0, -1));

    // The bursts of a gem, a crown, a box and a death, one in each column but the centre, and the gem's text.
    engine::GameObject* target = engine::GameObject::Create("target");
    ParticleManager::Initialize(target->GetTransform());
    const PrefabName bursts[] = {PrefabName::Particles_PickupBig, PrefabName::Particles_PickupCrown,
                                 PrefabName::Particles_PickupBox, PrefabName::Heat};
    const float columns[] = {0.5f, 1.5f, 3.5f, 4.5f};
    for (int i = 0; i < 4; ++i) {
      target->GetTransform()->SetPosition({columns[i], 3.0f, -0.5f});
      ParticleManager::Detonate(bursts[i]);
    }
    target->GetTransform()->SetPosition({0.5f, 3.0f, -0.5f});
    const PrefabID textKey(PrefabType::Pickup, PrefabName::PickupText);
    engine::Transform* text = BufferManager::GetGeo(textKey);
    ASSERT_NE(text, nullptr);
    auto* rising = text->GetGameObject()->GetComponent<CollectionTextAnimator>();
    ASSERT_NE(rising, nullptr);
    rising->Initialize(target->GetTransform(), textKey, 1, 0.0f);

    for (int i = 0; i < 18; ++i) backend.Step();  // the bursts near their full size
    std::shared_ptr<engine::Texture> pixels;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
    engine::ScreenCapture::CaptureToFile((screens / "course_events_720x1280.png").string());
    backend.Step();
    ASSERT_NE(pixels, nullptr);
    // The box's green and the death's red show somewhere in the frame.
    int red = 0, green = 0;
    for (int y = 0; y < pixels->Height(); y += 4) {
      for (int x = 0; x < pixels->Width(); x += 4) {
        const engine::Color c = pixels->GetPixel(x, y);
        if (c.r > 0.6f && c.g < 0.4f && c.b < 0.4f) ++red;
        if (c.g > 0.5f && c.r < 0.5f && c.b < 0.5f) ++green;
      }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);

    FinishManager::Clear();
    testing_support::FakeBestProgress::Clear();
    ProcessReset::Forget<ParticleManager>();
    CollectionTextAnimator::collectionTextParent.Reset();
    ProcessReset::Forget<PoolManager>();
    ProcessReset::Forget<BufferManager>();
    GameManager::Record().worldNumStored.reset();
  }
}

}  // namespace
