#pragma once
// A desktop window for the window tests that lay a run's track by hand instead of booting the game: the
// shipped package's tables and templates, a high-quality device, the world's number, its crown lottery and
// rhythms, a fresh level designer and an empty level loader. The test then loads the level segments it
// wants, puts in the world look and the run's pools (LayLook), the animation registry if its tiles animate
// (AnimateTiles), and its camera. Leaving the scope takes all of it out again, closes the window and gives
// back the table loader and the device quality.
//
//   hand_laid_track::TrackWindow window("TrackView", 1, kWidth, kHeight);
//   ASSERT_TRUE(window.Ok()) << "no OpenGL 3.3 context under this display";
//   LevelLoader::ReadLevelBuckets(false, 0); ...
//   ASSERT_TRUE(window.LayLook(1));

#include "anim/tile_animator.h"
#include "app/device/device_quality_checker.h"
#include "ball/crown_random.h"
#include "data/table_source.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/render/render_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/camera_control.h"
#include "run/game_manager.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/track_run_services.h"
#include "support/process_reset.h"
#include "support/shipped_pools.h"
#include "support/window_game.h"
#include "support/real_track_sides.h"

namespace hand_laid_track {

class TrackWindow {
 public:
  TrackWindow(const char* sceneName, int world, int width, int height)
      : m_game(window_game::OwnScene{sceneName}, engine::DeviceFacts::Headless(TR_PACKAGE_DIR), width, height) {
    if (!Ok()) return;
    engine::RenderSettings::SetAmbientLight(engine::Color(0.55f, 0.55f, 0.6f, 1));
    DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
    DeviceQualityChecker::ResetCache();
    GameManager::Record().worldNumStored = world;
    testing_support::InstallCrownSides();
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::Reset();
    LevelLoader::Clear();
  }
  ~TrackWindow() {
    ProcessReset::Forget<TileAnimator>();
    CameraControl::mainCamGroup = nullptr;
    TrackRunServices::Reset();
    GameManager::Record().board = nullptr;
    GameManager::Record().ballRowNum = 0;
    GameManager::Record().ballPosition = {};
    GameManager::Record().ballTilePosition = {};
    GeometryPools::Install(nullptr);
    ProcessReset::Forget<BufferManager>();
    LevelLoader::Clear();
    LevelDesigner::Reset();
    GameManager::Record().worldNumStored.reset();
    m_game.Scene().Clear();
  }
  TrackWindow(const TrackWindow&) = delete;
  TrackWindow& operator=(const TrackWindow&) = delete;

  bool Ok() { return m_game.Backend().Ok(); }
  engine::sdl::SdlBackend& Backend() { return m_game.Backend(); }
  engine::Scene& Scene() { return m_game.Scene(); }

  // The master materials in the look of `theme`, and the run's geometry pools built from the package's
  // templates and installed for the track; answers whether the look was set up.
  bool LayLook(int theme) {
    MaterialManager::isSetup = false;
    engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
    if (!MaterialManager::isSetup) return false;
    MaterialManager::Initialize(theme);
    testing_support::StartShippedPools();
    return true;
  }
  // The tiles' animation rigs and routines, as a run installs them.
  void AnimateTiles() {
    ProcessReset::Forget<TileAnimator>();
    testing_support::InstallAnimationSides();
    testing_support::InstallCourseSide();
  }

 private:
  // The package's tables and templates, made before the window and given back after it closes.
  struct Package {
    Package() {
      engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
      previousLoader = data::SetTableBytesLoader(nullptr);
    }
    ~Package() {
      data::SetTableBytesLoader(previousLoader);
      DeviceQualityChecker::DebugQuality.reset();
      DeviceQualityChecker::ResetCache();
    }
    decltype(data::SetTableBytesLoader(nullptr)) previousLoader;
  };
  Package m_package;
  window_game::WindowGame m_game;
};

}  // namespace hand_laid_track
