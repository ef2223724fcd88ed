#pragma once
// The run's screens on simulated time: a fresh memory preference store and player records over the
// package's tables and templates, the common dialogs on their trees, the screens and data modules these
// screens talk to registered once per program, the ad network scripted, and a frame loop on a manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/plain_modules.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/record_connection.h"
#include "app/run_connection.h"
#include "app/level/game_tools.h"
#include "app/widgets/dialog_view_module.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "ball/ball_run_services.h"
#include "bridges/ad_utils.h"
#include "bridges/analytics_helper.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager.h"
#include "save/persistant.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "save/records/stored_records.h"
#include "support/engine_fixture.h"
#include "ui/home/home_view_modules.h"
#include "ui/home/unlock_data_module.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/result_data_module.h"
#include "ui/store/role_frag_collect_view_module.h"
#include "ui/store/shopping_view_module.h"
#include "ui/store/store_modules.h"
#include "support/process_reset.h"
#include "support/test_seeds.h"

namespace results_test {

// Modules hear the bus while they are registered: each is registered once per case (every case starts
// with the process put back to its start, ProcessReset::Everything).
template <class T>
std::shared_ptr<T> View(const std::string& name) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  if (auto existing = std::dynamic_pointer_cast<T>(views.GetViewModule(name))) return existing;
  auto view = std::make_shared<T>();
  views.RegisterViewModule(view, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  return view;
}

template <class T>
T* Data(const std::string& name) {
  auto& data = Singleton<DataModuleManager>::GetSingleton();
  if (T* existing = data.GetDataModule<T>(name)) return existing;
  auto module = std::make_shared<T>();
  data.RegisterDataModule(module);
  return module.get();
}

// A plain screen that only remembers that it was opened.
class PlainScreen : public PlainViewModule {
 public:
  using PlainViewModule::PlainViewModule;
};

inline void RegisterPlain(const char* name) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  if (!views.GetViewModule(name)) {
    views.RegisterViewModule(std::make_shared<PlainScreen>(name), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  }
}

class ResultsTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // What an earlier case of the same program left behind is forgotten first.
    ProcessReset::Everything();
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    PlayerPrefences::m_Is_Enable = true;
    // The shipped levels' content is on the device, as the home screen's catalogue marks it at start.
    for (int level = 1; level <= ProgressManager::kLevelCount; ++level) GameTools::SetIsPerfectForLevelNumber(level, 1);
    stored_records::ReadAnew();
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    ProcessReset::Forget<LocalModelManager>();
    engine::RegisterUIComponents();
    engine::RegisterRenderComponents();
    RegisterAppComponents();
    engine::AdNetwork::Reset();
    Online(true);
    pool = engine::GameObject::Create("Pool")->AddComponent<ViewPool>();
    pool->m_dialogYes = engine::InstantiatePath("UI/Screens/DialogYes");
    pool->m_Dialog = engine::InstantiatePath("UI/Screens/Dialog");
    Views().SetViewPool(pool);
    View<DialogYesViewModule>(ViewsName::DialogYesViewModule);
    View<DialogViewModule>(ViewsName::DialogViewModule);
    View<ShoppingViewModule>(ViewsName::ShoppingViewModule);
    View<UnlockViewModule>(ViewsName::UnlockViewModule);
    for (const char* name : {ViewsName::RoleFragCollectViewModule, ViewsName::BuyDiamondViewModule,
                             ViewsName::ResultNormalViewModule, ViewsName::ResultLevelViewModule,
                             ViewsName::ResultWelfareViewModule, ViewsName::ReceiveUnlockLevelFragViewModule,
                             ViewsName::FirstCollectFragUI, ViewsName::PresentGiftViewModule}) {
      RegisterPlain(name);
    }
    DialogYesViewModule::s_homeScreenOpen = true;
    Data<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule);
    Data<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule);
    Data<UnlockDataModule>(DataNames::UnlockDataModule);
    rules = Data<ArchivePointResurrectionDataModule>(DataNames::ArchivePointResurrectionDataModule);
    result = Data<ResultDataModule>(DataNames::ResultDataModule);
    TestSeeds::ResultData(*result, 7);
    ConnectRecordServices();
    // The role gallery's preview drives the gallery through the side the shell's wiring installs.
    BallGallery::Install(&RoleFragCollectViewModule::GallerySide());
    ArchivePointResurrectionDataModule::reviveNum = 0;
    ArchivePointResurrectionDataModule::showVideo = false;
    GameManager::Record().worldNumStored = 2;
    AnalyticsHelper::Instance().SetSink([this](const std::string& name, const AnalyticsHelper::Parameters& p) {
      std::string line = name;
      for (const auto& [key, value] : p) line += "|" + key + "=" + value;
      analytics.push_back(line);
    });
  }
  void TearDown() override {
    Views().CloseAllView();
    BallGallery::Reset();
    CoroutineManager::DestroyAllCoroutine();
    AnalyticsHelper::Instance().SetSink(nullptr);
    DialogYesViewModule::s_homeScreenOpen = false;
    engine::AdNetwork::Reset();
    GameManager::Record().worldNumStored.reset();
    PropsShield::State = PropsShield::ShieldState::None;
    ProcessReset::Forget<LocalModelManager>();
    stored_records::ReadAnew();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    engine::SetPrefs(std::move(m_previousPrefs));
    EngineTest::TearDown();
  }

  static ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
  static std::string Text(int id) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }
  static bool Opened(const char* name) { return Views().IsOpened(name); }
  // Closes a screen and lets the frame end, so that a tree it destroyed is gone before the next opening.
  void CloseScreen(const char* name) {
    Views().CloseView(name);
    Frame();
  }
  void CloseAll() {
    Views().CloseAllView();
    Frame();
  }

  // Rewarded videos: ready (answering as asked) or never ready.
  static void VideosReady(bool ready) {
    engine::AdNetwork::Reset();
    engine::AdNetwork::SetAnswer(ready ? engine::AdNetwork::Answer::Completed : engine::AdNetwork::Answer::NeverReady);
    engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  }
  static void Online(bool online) {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.networkReachability = online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                       : engine::NetworkReachability::NotReachable;
    engine::Device::Set(facts);
  }
  // The one-button dialog's message while it is open, else "".
  std::string YesDialog() const {
    if (!Opened(ViewsName::DialogYesViewModule)) return {};
    return ScreenWidgets::Of(pool->m_dialogYes.Get()).Label("getfreeleabel")->Text();
  }
  // The two-button dialog's message while it is open, else "".
  std::string TwoButtonDialog() const {
    if (!Opened(ViewsName::DialogViewModule)) return {};
    return DialogWidget<engine::UILabel>("getfreeleabel")->Text();
  }
  template <class T>
  T* DialogWidget(const char* name) const {
    return ScreenWidgets::Of(pool->m_Dialog.Get()).Component<T>(name);
  }
  void DialogYes() { Click(ViewTools::FindObject(ViewTools::CollectAllGameObjects(pool->m_Dialog.Get()), "yesButton")); }
  void DialogNo() { Click(ViewTools::FindObject(ViewTools::CollectAllGameObjects(pool->m_Dialog.Get()), "noButton")); }
  static void Click(engine::GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->GetComponent<engine::UIButton>(), nullptr) << widget->Name();
    widget->GetComponent<engine::UIButton>()->Click();
  }
  // Seconds of frames at 60 per second.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // The local now, moved by whole hours.
  void Hours(int hours) { Clock().ShiftWallClock(std::chrono::hours(hours)); }

  ViewPool* pool = nullptr;
  ArchivePointResurrectionDataModule* rules = nullptr;
  ResultDataModule* result = nullptr;
  std::vector<std::string> analytics;

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
  std::filesystem::path m_package;
};

}  // namespace results_test
