#pragma once
// A run's ball dressed by the shipped skins: a fresh engine, an empty preference store, the built package
// (tables and skin templates), no props, no run services, a fixed seed for the skins' ability rolls, and a
// record of the death reports (CC_RECORD_TEST_BALL) sent while the test runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/ball_base.h"
#include "ball/ball_manager.h"
#include "ball/ball_run_services.h"
#include "ball/prop_manager.h"
#include "ball/skins/ability_roll.h"
#include "bridges/resources_manager.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "run/game_manager.h"
#include "save/records/prop_util.h"
#include "support/engine_fixture.h"
#include "support/fake_ball_run.h"
#include "support/process_reset.h"
#include "support/test_seeds.h"

namespace skin_test {

class DeathReports : public EventObserver {
 public:
  void HandleEvent(const EventObject& e) override {
    if (const int* type = e.PayloadIf<int>()) types.push_back(*type);
  }
  std::vector<int> types;
};

class SkinTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterRenderComponents();
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_previousPackage = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    ResourcesManager::ClearCache();
    ProcessReset::Forget<LocalModelManager>();
    PropUtil::SimulateRestart();
    ProcessReset::Forget<BallManager>();
    testing_support::FakeBallRun::Reset();
    Singleton<PropManager>::GetSingleton().RemoveProps();
    TestSeeds::AbilityRolls(7u);
    Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_RECORD_TEST_BALL, &deaths);

    ballObject = engine::GameObject::Create("Ball");
    ball = ballObject->AddComponent<Ball>();
    ball->DisplayGroup = engine::GameObject::Create("DisplayGroup", ballObject->GetTransform());
    GameManager::Record().ball = ball;
  }
  void TearDown() override {
    skin.reset();
    GameManager::Record().ball = nullptr;
    Singleton<EventSystem>::GetSingleton().UnSubscribeAll(&deaths);
    TestSeeds::AbilityRolls(std::nullopt);
    Singleton<PropManager>::GetSingleton().RemoveProps();
    testing_support::FakeBallRun::Reset();
    ProcessReset::Forget<BallManager>();
    PropUtil::SimulateRestart();
    ProcessReset::Forget<LocalModelManager>();
    ResourcesManager::ClearCache();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousPackage);
    engine::SetPrefs(std::move(m_previousPrefs));
    EngineTest::TearDown();
  }

  // Builds the skin of a type on the run's ball, as Ball::Initialize does: the old skin goes first.
  BallBase& Build(BallManager::BallType type,
                  DeviceQualityChecker::Quality quality = DeviceQualityChecker::Quality::High) {
    if (skin) skin->DestroyLocal();
    skin = BallManager::CreateBall(type, quality, *ball);
    skin->Initialize();
    skin->SwitchQuality();
    return *skin;
  }

  engine::GameObject* ballObject = nullptr;
  Ball* ball = nullptr;
  std::unique_ptr<BallBase> skin;
  DeathReports deaths;

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
  std::filesystem::path m_previousPackage;
};

}  // namespace skin_test
