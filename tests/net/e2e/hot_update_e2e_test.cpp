// The hot-update road in the whole game, headless, on a fixture package whose world pictures are not built
// in (downloaded-content mode) and whose "Repositorys.mz" holds the shipped content, against the local
// peer as the content server: the first start re-installs the packaged repository and loading goes on to
// the home screen; a level is downloaded as the world download dialog asks for it and entered; the next
// start's check keeps it. (The pre-update's staging and its move at the next start: hot_update_download_test.)

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "app/states/game_app.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/net/http_client.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "net/config_manager.h"
#include "net/download_manager.h"
#include "net/replace_controller.h"
#include "net/theme_json.h"
#include "render/look/material_manager.h"
#include "repository_builder.h"
#include "save/cipher_settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_peer.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

RepositorySource::ThemeFile World(int level, const std::string& flavour = "") {
  return {"Repositorys/ANDROID/Theme/World" + std::to_string(level) + ".png", "world " + std::to_string(level) + flavour, {level}, {}};
}

RepositorySource Content(const std::string& version, const std::string& world5 = "") {
  RepositorySource source;
  source.version = version;
  source.themes = {World(1), World(2), World(5, world5)};
  source.bundles = {{"Pack/Music/Music2", "m.txt", {{"m.txt", "music 2"}}}};
  return source;
}

// Serves a repository built from `source` under /content/<folder>/.
void Serve(testing_support::TestPeer& peer, const RepositorySource& source, const std::string& folder) {
  testing_support::TempFolder tree{"tr-e2e-server"};
  ASSERT_TRUE(RepositoryBuilder::Build(source, tree.Path()));
  for (const auto& entry : fs::recursive_directory_iterator(tree.Path())) {
    if (!entry.is_regular_file()) continue;
    peer.On("/content/" + folder + "/" + fs::relative(entry.path(), tree.Path()).generic_string(), {.body = ReadFile(entry.path())});
  }
}

TEST(HotUpdateEndToEnd, ReinstallThenALevelDownloadedAndEntered) {
  testing_support::TempFolder data{"tr-e2e-data"};
  testing_support::TempFolder package{"tr-e2e-package"};
  testing_support::TestPeer peer;
  engine::net::HttpSettings http;
  http.caFile = testing_support::TestPeer::CaFile().string();
  http.fileRoot = data.Path();
  http.connectTimeoutMs = 5000;
  http.stallTimeoutMs = 2000;
  engine::net::HttpClient::Instance().Configure(http);

  // The fixture package: the shipped content of levels 1 and 2 packed, level 5 left to download.
  fs::create_directories(package.Path() / "Settings");
  fs::copy_file(fs::path(TR_PACKAGE_DIR) / kCipherSettingsPath, package.Path() / kCipherSettingsPath);
  {
    testing_support::TempFolder build{"tr-e2e-pack"};
    ASSERT_TRUE(RepositoryBuilder::Build(Content("1.80.0"), build.Path()));
    fs::remove(build.Path() / World(5).path);
    ASSERT_TRUE(RepositoryBuilder::Pack(build.Path(), package.Path() / "Repositorys.mz"));
  }
  // The server: 1.80.2 of the build's generation.
  testing_support::TempFolder list{"tr-e2e-list"};
  ASSERT_TRUE(RepositoryBuilder::WriteVersionList(list.Path() / "v", {"1.80.0", "1.81.0", "1.80.2"}));
  peer.On("/content/versionBase.maggic", {.body = ReadFile(list.Path() / "v")});
  Serve(peer, Content("1.80.2"), "1_80_2");

  engine::DeviceFacts facts = engine::DeviceFacts::Headless(package.Path().string());
  facts.persistentDataFolder = data.Path().string();
  engine::Device::Set(facts);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::RegisterRenderComponents();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  engine::Scene& scene = *engine::Scene::Active();
  engine::UseTemplateScenes();
  ASSERT_TRUE(scene.Load(engine::kBootSceneName));
  // Without built-in world pictures the game is in downloaded-content mode.
  ASSERT_NE(MaterialManager::m_materialManager, nullptr);
  MaterialManager::m_materialManager->WorldShowTextures = {""};
  engine::HeadlessSettings settings;
  settings.frameTime = 1.0f / 60.0f;
  engine::HeadlessBackend backend(scene, settings);
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto& road = Singleton<ReplaceController>::GetSingleton();
  const auto runUntil = [&](const std::function<bool()>& done, int limitMs = 90000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      backend.Step();
      ConfigManager::m_httpBasePath = peer.Url("/content/");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  };

  // First start: the packaged repository is installed and loading goes on to the home screen.
  ASSERT_TRUE(runUntil([&] { return views.IsOpened(ViewsName::LoginViewModule); }));
  ASSERT_TRUE(road.m_localData.has_value());
  EXPECT_EQ(road.m_localData->m_version, "1.80.0");
  EXPECT_EQ(ReadFile(data.Path() / World(1).path), "world 1");
  EXPECT_FALSE(fs::exists(data.Path() / "Repositorys.mz"));
  bool complete = true;
  road.CheckLevel(5, [&complete](bool ok) { complete = ok; });
  EXPECT_FALSE(complete) << "level 5 is not on the device yet";

  // The download dialog's request for level 5, then the level is entered.
  bool downloaded = false;
  road.DownLoad(5, nullptr, [&downloaded] { downloaded = true; }, nullptr, nullptr);
  ASSERT_TRUE(runUntil([&] { return downloaded; }));
  EXPECT_EQ(ReadFile(data.Path() / World(5).path), "world 5");
  EXPECT_EQ(road.m_localData->m_version, "1.80.2");
  road.CheckLevel(5, [&complete](bool ok) { complete = ok; });
  EXPECT_TRUE(complete);
  GameTools::EnterLevelInMenuImmediately(5);
  ASSERT_TRUE(runUntil([] { return Singleton<GameApp>::GetSingleton().Equals(std::string("GameState")); }));

  // The next start's check finds the downloaded level intact and keeps it.
  ReplaceController next;
  bool reported = false;
  next.StartCheck([&reported](bool ok) { reported = ok; });
  EXPECT_TRUE(reported);
  EXPECT_EQ(ReadFile(data.Path() / World(5).path), "world 5");
  EXPECT_EQ(next.m_localData->m_version, "1.80.2");

  MaterialManager::EndLerping();
  scene.Clear();
  engine::SetPrefs(std::move(previous));
  engine::net::HttpClient::Instance().Shutdown();
}

}  // namespace
