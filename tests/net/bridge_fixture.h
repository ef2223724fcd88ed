#pragma once
// A fresh game for the bridge tests: the engine's scene and manual clock, an empty in-memory store, the
// shipped tables, the lock-state and lottery data modules registered, a short world list, the desktop
// answers of the Android bridge, and a recorder of the analytics events and of the events on the bus.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/run_connection.h"
#include "bridges/analytics_helper.h"
#include "bridges/native_utils.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "save/persistant.h"
#include "save/records/prop_util.h"
#include "support/engine_fixture.h"
#include "ui/home/select_view.h"
#include "ui/home/unlock_data_module.h"
#include "ui/store/lottery_data_module.h"
#include "support/process_reset.h"

namespace bridge_test {

// Every event of the listed kinds, with its payload kept as the test reads it.
class BusRecorder : public EventObserver {
 public:
  explicit BusRecorder(std::vector<LocalMessageType> types) : m_types(std::move(types)) {
    for (LocalMessageType t : m_types) Singleton<EventSystem>::GetSingleton().SubscribeEvent(t, this);
  }
  ~BusRecorder() override {
    for (LocalMessageType t : m_types) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(t, this);
  }
  void HandleEvent(const EventObject& e) override { seen.push_back(e); }
  std::vector<EventObject> seen;

 private:
  std::vector<LocalMessageType> m_types;
};

struct SentEvent {
  std::string name;
  AnalyticsHelper::Parameters parameters;
};

class BridgeTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    ProcessReset::Forget<LocalModelManager>();
    Persistant::SimulateRestart();
    PropUtil::SimulateRestart();
    m_worlds = SelectView::m_worlds;
    SelectView::m_worlds.clear();
    for (int level : {1, 2, 3, 47}) {
      SelectView::WorldNode node;
      node.m_levelNumber = level;
      SelectView::m_worlds.push_back(node);
    }
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    modules.RegisterDataModule(m_unlock);
    modules.RegisterDataModule(m_lottery);
    NativeUtils::ResetAnswers();
    NativeUtils::m_IsEnable = true;
    ConnectBridgesAndServices();
    AnalyticsHelper::SetSink([this](const std::string& name, const AnalyticsHelper::Parameters& p) {
      sent.push_back({name, p});
    });
  }
  void TearDown() override {
    AnalyticsHelper::SetSink(nullptr);
    NativeUtils::ResetAnswers();
    NativeUtils::m_IsEnable = true;
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    modules.UnRegisterDataModule(m_lottery);
    modules.UnRegisterDataModule(m_unlock);
    SelectView::m_worlds = m_worlds;
    ProcessReset::Forget<LocalModelManager>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    PropUtil::SimulateRestart();
    Persistant::SimulateRestart();
    engine::SetPrefs(std::move(m_prefs));
    EngineTest::TearDown();
  }

  LotteryDataModule& Lottery() { return *m_lottery; }
  std::vector<SentEvent> sent;

 private:
  std::shared_ptr<UnlockDataModule> m_unlock = std::make_shared<UnlockDataModule>();
  std::shared_ptr<LotteryDataModule> m_lottery = std::make_shared<LotteryDataModule>();
  std::unique_ptr<engine::PrefStore> m_prefs;
  std::filesystem::path m_package;
  std::vector<SelectView::WorldNode> m_worlds;
};

}  // namespace bridge_test
