// The lower layers reach the later ones only through the sides those install: the shell at start-up, the
// data modules when they are made, the run when it sets a run up. Here the whole game is booted headless on
// a fresh store with nothing installed first, world 1 is entered from the menu, and every side must then be
// in place; the track's must act on the run's own camera and input.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/app_components.h"
#include "app/core/seam.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "app/level/scene_switcher.h"
#include "ball/ball_run_services.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "render/look/downloaded_textures.h"
#include "render/look/look_game.h"
#include "run/camera_control.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "run/music_player.h"
#include "run/run_shell_services.h"
#include "save/exception_manager.h"
#include "save/records/record_services.h"
#include "track/course_services.h"
#include "track/crown_lottery.h"
#include "track/smart_board.h"
#include "track/track_run_services.h"
#include "ui/shared/home_shell.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

TEST(TrackRunServicesInRun, EverySideIsInstalledAndTheTracksActsOnTheRunsCameraAndSteering) {
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  // Every door starts empty; the boot's wiring (the components' registration, then the launcher) installs
  // each, except those that keep their own answers.
  for (const DoorEntry& door : DoorList::All()) door.reset();
  engine::Time::Reset();
  engine::RegisterRenderComponents();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  engine::HeadlessSettings settings;
  settings.frameTime = 1.0f / 60.0f;
  auto backend = std::make_unique<engine::HeadlessBackend>(*engine::Scene::Active(), settings);
  auto stepUntil = [&](const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) backend->Step();
    return done();
  };
  ASSERT_TRUE(stepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 10));
  GameTools::EnterLevelInMenuByState(1);
  ASSERT_TRUE(stepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 3));

  for (const DoorEntry& door : DoorList::All()) {
    if (door.whyBuiltIn.empty()) {
      EXPECT_TRUE(door.installed()) << door.name << " is left without its side";
    }
  }
  const TrackRunServices& services = TrackRunServices::Current();

  // Each operation acts on the run's own camera and input.
  CameraControl::Shakes.clear();
  services.ShakeCamera(0.3f, true);
  ASSERT_EQ(CameraControl::Shakes.size(), 1u);
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, 0.3f);
  EXPECT_TRUE(CameraControl::Shakes[0].postEffect);

  services.SwitchCameraState(TrackRunServices::CameraState::OpenDoubleBall);
  EXPECT_EQ(CameraControl::mCameraState, CameraControl::CameraState::OpenDoubleBall);
  EXPECT_FLOAT_EQ(CameraControl::mChangeFieldOfViewValues, CameraControl::DoubleBallFieldOfView);
  services.SwitchCameraState(TrackRunServices::CameraState::CloseDoubleBall);
  EXPECT_EQ(CameraControl::mCameraState, CameraControl::CameraState::CloseDoubleBall);

  ASSERT_NE(CameraControl::mainCamGroup.Get(), nullptr) << "the run has its camera rig";
  EXPECT_EQ(services.CameraGroup(), CameraControl::mainCamGroup.Get());

  ASSERT_NE(CameraControl::MainCamera, nullptr);
  services.PlaceCameraAtFloor(-6.0f);
  EXPECT_FLOAT_EQ(CameraControl::SecondFloorPos.z, -6.0f);
  EXPECT_FLOAT_EQ(CameraControl::MainCamera->LocalPosition().z, -6.0f);
  services.PlaceCameraAtFloor(0.0f);
  EXPECT_FLOAT_EQ(CameraControl::MainCamera->LocalPosition().z, 0.0f);

  services.SetReverse(true);
  EXPECT_TRUE(GameInput::m_IsReverse);
  EXPECT_TRUE(services.IsReverse());
  services.SetReverse(false);
  EXPECT_FALSE(services.IsReverse());
  services.SetInitiativeChangeX(true);
  EXPECT_TRUE(GameInput::mInitiativeChangeX);
  services.SetInitiativeChangeX(false);
  EXPECT_FALSE(GameInput::mInitiativeChangeX);

  backend.reset();
  engine::Scene::Active()->Clear();
  TrackRunServices::Reset();
  engine::SetPrefs(std::move(previous));
}

}  // namespace
