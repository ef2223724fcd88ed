#pragma once
// World 1 set up as the game sets it up for a run, from the built package: the game's components registered
// as the program registers them (templates name them), the tables and level files read, world 1's pools filled and
// installed as the track's geometry, and a board to build on. The destructor puts everything back.

#include <filesystem>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile_animation_registry.h"
#include "tests/support/process_reset.h"
#include "tests/support/real_track_sides.h"

namespace track_bench {

struct WorldOneBoard {
  WorldOneBoard() {
    DeviceQualityChecker::DebugQuality = DeviceQualityChecker::Quality::High;
    RegisterGameComponents();
    engine::Scene::SetActive(&scene);
    previousFolder = resources.Folder(engine::ResourceRoot::Package);
    resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    previousLoader = data::SetTableBytesLoader(nullptr);
    ProcessReset::Forget<LocalModelManager>();
    GameManager::Record().worldNumStored = 1;
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::Reset();
    testing_support::InstallAnimationSides();
    testing_support::InstallCourseSide();
    LevelLoader::ReadLevelBuckets(false, 0);
    LevelLoader::LoadLevelBuckets(false, 0);
    ProcessReset::Forget<BufferManager>();
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    BufferManager::Initialize();
    BufferManager::mergeBuffers();
    BufferManager::Initialize();
    GeometryPools::Install(&BufferManager::Pools());
    GameManager::Record().board = &board;
  }
  ~WorldOneBoard() {
    GameManager::Record().board = nullptr;
    GameManager::Record().ballRowNum = 0;
    GeometryPools::Install(nullptr);
    ProcessReset::Forget<BufferManager>();
    TileAnimationRegistry::Install(nullptr);
    LevelLoader::Clear();
    ProcessReset::Forget<LocalModelManager>();
    data::SetTableBytesLoader(previousLoader);
    resources.SetFolder(engine::ResourceRoot::Package, previousFolder);
    engine::Scene::SetActive(nullptr);
  }
  WorldOneBoard(const WorldOneBoard&) = delete;
  WorldOneBoard& operator=(const WorldOneBoard&) = delete;

  // Whether the package this build made is there: without it no world can be set up.
  static bool PackageBuilt() { return std::filesystem::exists(std::filesystem::path(TR_PACKAGE_DIR) / "Buckets/Level1.txt"); }

  // Back to the start of the world, as a new run of it starts.
  void Restart() {
    LevelLoader::Reset();
    LevelDesigner::Reset();
    GameManager::Record().ballRowNum = 0;
    board.Reset();
  }

  engine::Scene scene{"Bench"};
  engine::Resources& resources = engine::Resources::Instance();
  std::filesystem::path previousFolder;
  data::TableBytesLoader previousLoader;
  SmartBoard board;
};

}  // namespace track_bench
