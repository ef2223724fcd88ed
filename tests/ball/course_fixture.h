#pragma once
// A fresh engine, store, pools and run side for each course-event test: a memory preference store, a small
// pools package a test adds its templates to, the ball at the start of world 1, and the run's side
// recording what the course events ask of it. Every class-wide state of the course events goes back to a
// fresh process afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_manager.h"
#include "ball/ball.h"
#include "ball/collection_text_animator.h"
#include "ball/ball_run_services.h"
#include "ball/finish_manager.h"
#include "ball/particle_manager.h"
#include "ball/pool_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_template.h"
#include "engine/resources/resources.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "save/persistant.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/pools_package.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "support/fake_ball_run.h"
#include "support/fake_best_progress.h"
#include "support/process_reset.h"

namespace course_test {

using testing_support::PoolsPackage;

// Records every event of one id it hears, and runs a check at that moment.
class EventRecorder : public EventObserver {
 public:
  explicit EventRecorder(LocalMessageType id, std::function<void()> atEvent = {}) : m_id(id), m_atEvent(std::move(atEvent)) {
    Singleton<EventSystem>::GetSingleton().SubscribeEvent(m_id, this);
  }
  ~EventRecorder() override { Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(m_id, this); }
  void HandleEvent(const EventObject&) override {
    ++count;
    if (m_atEvent) m_atEvent();
  }
  int count = 0;

 private:
  LocalMessageType m_id;
  std::function<void()> m_atEvent;
};

class CourseTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    PlayerPrefences::m_Is_Enable = true;
    Persistant::SimulateRestart();
    ProgressManager::SimulateRestart();
    GameManager::Record().worldNumStored = 1;
    LevelDesigner::Reset();
    Ball::Position = {2.5f, 0.0f, -0.5f};
    testing_support::FakeBallRun& run = testing_support::FakeBallRun::Get();
    run.applyScoreForBig = [this] { calls.push_back("ApplyScoreForBig"); };
    run.startEndingWorld = [this] {
      calls.push_back("StartEndingWorld");
      if (atEnding) atEnding();
    };
    run.gemsThisGame = [this] { return gems; };
    run.crownsThisGame = [this] { return crowns; };
    run.gameStarted = [this] { return started; };
    run.displayProgress = [this](int percentage, float) { shown.push_back(percentage); };
    run.musicTime = [this] { return musicTime; };
    run.isClimbing = [this] { return climbing; };
    run.isReverse = [this] { return reversed; };
    run.setReverse = [this](bool on) { reversed = on; };
  }
  void TearDown() override {
    FinishManager::highscore.Clear();
    FinishManager::finish.Clear();
    testing_support::FakeBestProgress::Clear();
    BoardFinish::Reset();
    ProcessReset::Forget<ParticleManager>();
    CollectionTextAnimator::collectionTextParent.Reset();
    ArchivingController::m_objects.clear();
    ArchivingManager::UnLoadArchivingDatas();
    ArchivingInSituData::stateList.clear();
    ProcessReset::Forget<PoolManager>();
    testing_support::FakeBallRun::Reset();
    GameManager::Record().archivingType = EArchivingType::None;
    GeometryPools::Install(nullptr);
    ProcessReset::Forget<BufferManager>();
    GameManager::Record().worldNumStored.reset();
    LevelDesigner::Reset();
    Ball::Position = {2.5f, 0.0f, -0.5f};
    ProgressManager::SimulateRestart();
    Persistant::SimulateRestart();
    engine::SetPrefs(std::move(m_previousPrefs));
    EngineTest::TearDown();
  }

  // Adds a pooled template (its name, type, copies and path under Base/World/) to the package's core list.
  void AddPooled(PrefabName name, PrefabType type, int copies, const std::string& path, const std::string& text) {
    m_core += fmt::format("{0},{1},{2}\n", static_cast<int>(name), static_cast<int>(type), copies);
    m_paths += fmt::format("{0},{1}\n", static_cast<int>(name), path);
    m_package.Write("Base/World/" + path + ".json", text);
  }
  // Writes a package file (a wall template, the checkpoint layouts).
  void AddFile(const std::string& relative, const std::string& text) { m_package.Write(relative, text); }
  // Starts the pools from the package with the templates added.
  void UsePools() {
    m_package.Write("BufferInfo/geoBuffer0.txt", "101,8,4\n" + m_core);
    m_package.Write("PrefabInfo/prefabNameToPath.txt", "101,Core/Root\n" + m_paths);
    m_package.Use();
  }
  // The package as the package root without pools (for the layouts and wall templates alone).
  void UsePackage() { engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package.Path()); }

  // What the course events asked of the run, in order.
  std::vector<std::string> calls;
  std::vector<int> shown;  // every per cent the HUD was asked to show
  std::function<void()> atEnding;
  int gems = 0;
  int crowns = 0;
  bool started = true;
  bool climbing = false;
  float musicTime = 0.0f;
  bool reversed = false;  // the touch input's reversed steering

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
  PoolsPackage m_package{1, 1};
  std::string m_core;
  std::string m_paths;
};

}  // namespace course_test
