#pragma once
// A game-server test: a local peer standing in for the game server (and its feedback page), a fresh
// memory preference store and player records over the package's tables, the common dialogs and the busy
// indicator on their own trees, a device id for the bridge, and a recorder of the analytics lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/widgets/dialog_yes_view_module.h"
#include "app/widgets/processing_view_module.h"
#include "bridges/analytics_helper.h"
#include "bridges/native_utils.h"
#include "data/language_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"
#include "net/synchronize_data_manager.h"
#include "net/www_manager.h"
#include "save/persistant.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "support/net_fixture.h"

namespace game_server_test {

// Screens hear the bus for the whole process once registered: each is registered once per program.
template <class T>
std::shared_ptr<T> RegisteredView(const std::string& name) {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  if (auto existing = std::dynamic_pointer_cast<T>(views.GetViewModule(name))) return existing;
  auto view = std::make_shared<T>();
  views.RegisterViewModule(view, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  return view;
}

inline constexpr const char* kDeviceId = "device-7f3a";

class GameServerTest : public testing_support::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    PlayerPrefences::m_Is_Enable = true;
    Persistant::SimulateRestart();
    ProgressManager::SimulateRestart();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::RegisterUIComponents();
    RegisterAppComponents();
    pool = engine::GameObject::Create("Pool")->AddComponent<ViewPool>();
    pool->m_dialogYes = engine::InstantiatePath("UI/Screens/DialogYes");
    pool->m_processView = engine::InstantiatePath("UI/Screens/Processing");
    Views().SetViewPool(pool);
    RegisteredView<DialogYesViewModule>(ViewsName::DialogYesViewModule);
    RegisteredView<ProcessingViewModule>(ViewsName::ProcessViewModule);
    DialogYesViewModule::s_homeScreenOpen = true;
    SynchronizeDataManager::s_serverOverrides = {{"gameServer", Peer().Url("/")}, {"feedbackPage", Peer().Url("")}};
    NativeUtils::Instance().SetAnswer("getResumeUserId", std::string(kDeviceId));
    NativeUtils::Instance().SetAnswer("getVersionCode", std::string("321"));
    NativeUtils::Instance().SetAnswer("getMCC", std::string("460"));
    AnalyticsHelper::Instance().SetSink([this](const std::string&, const AnalyticsHelper::Parameters& p) {
      auto it = p.find("LogEventTwice 2");
      if (it != p.end()) reports.push_back(it->second);
    });
  }
  void TearDown() override {
    WWWManager::UnLoad(0);
    WWWManager::m_wwwParent.Reset();
    Views().CloseAllView();
    AnalyticsHelper::Instance().SetSink(nullptr);
    NativeUtils::Instance().ResetAnswers();
    SynchronizeDataManager::s_serverOverrides.clear();
    DialogYesViewModule::s_homeScreenOpen = false;
    ProgressManager::SimulateRestart();
    Persistant::SimulateRestart();
    engine::SetPrefs(std::move(m_previousPrefs));
    NetTest::TearDown();
  }

  static ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
  static std::string Text(int id) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }
  static engine::GameObject* Widget(engine::GameObject* root, const char* name) {
    return ViewTools::FindObject(ViewTools::CollectAllGameObjects(root), name);
  }
  static void Click(engine::GameObject* root, const char* name) {
    Widget(root, name)->GetComponent<engine::UIButton>()->Click();
  }
  // The one-button dialog's message while it is open, else "".
  std::string ShownDialog() const {
    if (!Views().IsOpened(ViewsName::DialogYesViewModule)) return {};
    return Widget(pool->m_dialogYes.Get(), "getfreeleabel")->GetComponent<engine::UILabel>()->Text();
  }
  static bool Busy() { return Views().IsOpened(ViewsName::ProcessViewModule); }

  // The requests the game server received with this operation code, in order.
  std::vector<testing_support::PeerRequest> Requests(int pv) const {
    std::vector<testing_support::PeerRequest> out;
    for (auto& r : const_cast<GameServerTest*>(this)->Peer().Received()) {
      if (r.path == SynchronizeDataManager::kEndpointPath && r.Header("pv") == std::to_string(pv)) out.push_back(r);
    }
    return out;
  }
  // The JSON of a request's form field "data".
  static nlohmann::json DataOf(const testing_support::PeerRequest& r) {
    auto it = r.params.find("data");
    return it == r.params.end() ? nlohmann::json() : nlohmann::json::parse(it->second, nullptr, false);
  }
  void Answer(int pv, testing_support::PeerReply reply) {
    Peer().OnHeader(SynchronizeDataManager::kEndpointPath, "pv", std::to_string(pv), std::move(reply));
  }
  void Answer(int pv, const nlohmann::json& reply) { Answer(pv, testing_support::PeerReply{.body = reply.dump()}); }
  // Points the game server at a port where nothing listens.
  void ServerDown() {
    SynchronizeDataManager::s_serverOverrides["gameServer"] =
        "https://127.0.0.1:" + std::to_string(testing_support::TestPeer::ClosedPort());
  }

  ViewPool* pool = nullptr;
  std::vector<std::string> reports;

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
};

// The faults every operation meets the same way: nothing usable arrives.
struct Fault {
  const char* name;
  testing_support::PeerReply reply;
};
inline std::vector<Fault> ReplyFaults() {
  return {
      {"wrong status", {.status = 500, .body = R"({"res_code":"0"})"}},
      {"truncated", {.body = R"({"res_code":"0","protocol_ver":"100008","data":{}})", .truncateAt = 10}},
      {"not JSON", {.body = "<html>busy</html>"}},
      {"deeply nested", {.body = std::string(5000, '[') + std::string(5000, ']')}},
      {"oversized", {.body = "{\"res_code\":\"0\",\"pad\":\"" + std::string(2u << 20, 'x') + "\"}"}},
      {"silent", {.delayMs = 3000}},
  };
}

}  // namespace game_server_test
