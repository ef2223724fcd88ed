#pragma once
// The home screen's tab windows and their pop-ups on simulated time: a fresh memory preference store and
// player records over the package's tables and templates, a frame loop on a manual clock whose local time is
// set by calendar fields, and the modules these screens talk to registered once per program.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_components.h"
#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/plain_modules.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "save/persistant.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "save/records/stored_records.h"
#include "support/engine_fixture.h"
#include "ui/home/login_view_module.h"
#include "ui/home/select_view.h"
#include "ui/home/unlock_data_module.h"
#include "support/process_reset.h"

namespace home_tabs_test {

// Modules hear the bus for the whole process once registered: each is registered once per program.
template <class T>
std::shared_ptr<T> View(const std::string& name) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  if (auto existing = std::dynamic_pointer_cast<T>(views.GetViewModule(name))) return existing;
  auto view = std::make_shared<T>();
  views.RegisterViewModule(view, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  return view;
}

// The data modules a test registered; they are unregistered when it ends, so the next test (of any screen)
// starts from a fresh one or from none.
inline std::vector<std::shared_ptr<DataModule>>& RegisteredData() {
  static std::vector<std::shared_ptr<DataModule>> modules;
  return modules;
}

template <class T>
T* Data(const std::string& name) {
  auto& data = Singleton<DataModuleManager>::GetSingleton();
  if (T* existing = data.GetDataModule<T>(name)) return existing;
  auto module = std::make_shared<T>();
  data.RegisterDataModule(module);
  RegisteredData().push_back(module);
  return module.get();
}

// A screen with no tree of its own, for the screens these ones only open.
inline void RegisterPlain(const char* name) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  if (!views.GetViewModule(name)) {
    views.RegisterViewModule(std::make_shared<PlainViewModule>(name), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  }
}

// The home screen as the tab windows and dialogs see it: registered by name but deaf to the bus (its carousel
// is not built here), its world nodes by carousel key and a level-select view without widgets.
class HomeStub {
 public:
  HomeStub() {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    home = std::dynamic_pointer_cast<LoginViewModule>(views.GetViewModule(ViewsName::LoginViewModule));
    if (!home) {
      home = std::make_shared<LoginViewModule>();
      views.Register(ViewsName::LoginViewModule, home);
      m_registered = true;
    }
    m_worlds = SelectView::m_worlds;
    home->m_selectView = std::make_unique<SelectView>(home.get(), nullptr, nullptr);
  }
  ~HomeStub() {
    home->m_worldNodes.clear();
    home->m_CanShowLevelNumbers.clear();
    home->m_currentKey = 0;
    home->m_selectView.reset();
    home->m_selectType = LoginViewModule::SelectType::DefaultIn;
    SelectView::m_worlds = m_worlds;
    // Other screens' tests find no home screen, as before this one.
    if (m_registered) Singleton<ViewModuleManager>::GetSingleton().UnRegisterViewModule(home);
  }
  // The catalogue holds these levels, shown at keys 1, 2, ... in this order.
  void Show(const std::vector<int>& levels) {
    SelectView::m_worlds.clear();
    for (int level : levels) {
      SelectView::WorldNode node;
      node.m_levelNumber = level;
      SelectView::m_worlds.push_back(node);
    }
    home->m_worldNodes.clear();
    home->m_CanShowLevelNumbers = levels;
    for (std::size_t i = 0; i < levels.size(); ++i) home->m_worldNodes[static_cast<int>(i) + 1] = &SelectView::m_worlds[i];
  }
  void At(int key) { home->m_currentKey = key; }

  std::shared_ptr<LoginViewModule> home;

 private:
  std::vector<SelectView::WorldNode> m_worlds;
  bool m_registered = false;
};

// Every event of the given ids with its payload, in dispatch order.
class EventLog : public EventObserver {
 public:
  explicit EventLog(std::vector<LocalMessageType> ids) : m_ids(std::move(ids)) {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~EventLog() override {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(id, this);
  }
  void HandleEvent(const EventObject& e) override {
    ids.push_back(e.Type());
    payloads.push_back(e.m_eventObject);
  }
  int Count(LocalMessageType id) const {
    int n = 0;
    for (auto i : ids) n += i == id;
    return n;
  }
  // The int payloads of one id, in order (events of other payload types are skipped).
  std::vector<int> Ints(LocalMessageType id) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] != id) continue;
      if (const int* v = std::any_cast<int>(&payloads[i])) out.push_back(*v);
    }
    return out;
  }
  std::vector<LocalMessageType> ids;
  std::vector<std::any> payloads;

 private:
  std::vector<LocalMessageType> m_ids;
};

class HomeTabsTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    PlayerPrefences::m_Is_Enable = true;
    stored_records::ReadAnew();
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    ProcessReset::Forget<LocalModelManager>();
    engine::RegisterUIComponents();
    engine::RegisterRenderComponents();
    RegisterAppComponents();
    Data<UnlockDataModule>(DataNames::UnlockDataModule);
    SetNow(2026, 3, 10, 12, 0, 0);
  }
  void TearDown() override {
    Views().CloseAllView();
    CoroutineManager::DestroyAllCoroutine();
    for (const auto& module : RegisteredData()) Singleton<DataModuleManager>::GetSingleton().UnRegisterDataModule(module);
    RegisteredData().clear();
    ProcessReset::Forget<LocalModelManager>();
    stored_records::ReadAnew();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    engine::SetPrefs(std::move(m_previousPrefs));
    EngineTest::TearDown();
  }

  static ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
  static EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
  static std::string Text(int id) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }
  static bool Opened(const char* name) { return Views().IsOpened(name); }

  // Local time of the manual clock (its local offset is 0).
  void SetNow(int year, int month, int day, int hour, int minute, int second) {
    Clock().SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(
        *DateTimeTool::Make(year, month, day, hour, minute, second)));
  }
  void AddSeconds(int seconds) { Clock().ShiftWallClock(std::chrono::seconds(seconds)); }
  static std::string NowText() { return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern); }

  static void Click(engine::GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->GetComponent<engine::UIButton>(), nullptr) << widget->Name();
    widget->GetComponent<engine::UIButton>()->Click();
  }
  // Seconds of frames at 60 per second.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
  std::filesystem::path m_package;
};

}  // namespace home_tabs_test
