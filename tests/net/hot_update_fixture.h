#pragma once
// A hot-update test: a temporary data folder and package folder, a content repository of four levels built
// with the repository builder (levels 1 and 2 ship in the package's "Repositorys.mz", levels 5 and 7 are
// downloaded), a content server tree served by the local peer, a level catalogue that knows which levels
// ship, and a free-space figure the test sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "app/framework/data_module_manager.h"
#include "engine/device/device.h"
#include "game_server_fixture.h"
#include "net/config_manager.h"
#include "net/download_manager.h"
#include "net/path_manager.h"
#include "net/replace_controller.h"
#include "net/theme_json.h"
#include "net/www_manager.h"
#include "repository_builder.h"
#include "save/exception_manager.h"
#include "save/file_manager.h"
#include "save/zip.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "ui/home/home_data_modules.h"

namespace hot_update_test {

namespace fs = std::filesystem;

inline constexpr const char* kBuildVersion = "1.80.0";
inline constexpr std::int64_t kMegabyte = 1 << 20;

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The theme file of a level and of its thumbnail, and the music bundle of a level.
inline RepositorySource::ThemeFile World(int level, const std::string& flavour = "") {
  return {"Repositorys/ANDROID/Theme/World" + std::to_string(level) + ".png", "world " + std::to_string(level) + flavour, {level}, {}};
}
inline RepositorySource::ThemeFile Thumb(int level) {
  return {"Repositorys/ANDROID/Theme/Thumb" + std::to_string(level) + ".png", "thumb " + std::to_string(level), {}, {level}};
}
inline RepositorySource::BundleFile Music(int level, const std::string& flavour = "") {
  const std::string name = "Music" + std::to_string(level) + ".txt";
  return {"Pack/Music/Music" + std::to_string(level), name, {{name, "music " + std::to_string(level) + flavour}}};
}

// Levels 1 and 2 ship; 5 and 7 are downloaded, each with a thumbnail.
inline RepositorySource FourLevels(const std::string& version, const std::string& flavour = "") {
  RepositorySource source;
  source.version = version;
  source.themes = {World(1, flavour), World(2, flavour), World(5, flavour), Thumb(5), World(7, flavour), Thumb(7)};
  source.bundles = {Music(2, flavour), Music(5, flavour), Music(7, flavour)};
  return source;
}

class HotUpdateTest : public game_server_test::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.packageFolder = m_package.Path().string();
    engine::Device::Set(facts);
    ConfigManager::m_version = kBuildVersion;
    ConfigManager::m_httpBasePath = Peer().Url("/content/");
    ConfigManager::m_needMem = 50;
    PathManager::m_httpBasePath.clear();
    Controller() = ReplaceController();
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    m_login = modules.GetDataModule<LoginDataModule>(DataNames::LoginDataModule);
    if (!m_login) {
      auto login = std::make_shared<LoginDataModule>();
      modules.RegisterDataModule(login);
      m_login = login.get();
    }
    m_login->m_buildLevels = {1, 2};
    m_login->m_unBuildLevels = {5, 7};
    m_previousDevice = &StorageDevice::Current();
    StorageDevice::Install(&m_device);
    Debuger::EnableLog = true;
  }
  void TearDown() override {
    DownloadManager::UnloadAll();
    for (int key = -2; key <= 53; ++key) WWWManager::UnLoad(key);
    StorageDevice::Install(m_previousDevice);
    PathManager::m_httpBasePath.clear();
    GameServerTest::TearDown();
  }

 public:
  static ReplaceController& Controller() { return Singleton<ReplaceController>::GetSingleton(); }
  fs::path Local(const std::string& relative) const { return Data().Path() / relative; }
  fs::path LocalBundle(const std::string& bundlePath) const {
    return Data().Path() / "Repositorys/ANDROID/Resources" / (bundlePath + ".ab");
  }
  fs::path LocalManifest() const { return Local("Repositorys/ANDROID/Repository.maggic"); }
  std::string LocalManifestVersion() const {
    const auto data = ThemeJson::GetRepositorysDataByJson(ReadFile(LocalManifest()), true);
    return data ? data->m_version : "none";
  }

  // The packaged archive of a repository, holding only the files of the shipped levels 1 and 2.
  void PackageArchive(const RepositorySource& source) {
    testing_support::TempFolder build{"tr-pack"};
    ASSERT_TRUE(RepositoryBuilder::Build(source, build.Path()));
    for (int level : {5, 7}) {
      fs::remove(build.Path() / ("Repositorys/ANDROID/Theme/World" + std::to_string(level) + ".png"));
      fs::remove(build.Path() / ("Repositorys/ANDROID/Theme/Thumb" + std::to_string(level) + ".png"));
      fs::remove(build.Path() / ("Repositorys/ANDROID/Resources/Pack/Music/Music" + std::to_string(level) + ".ab"));
    }
    std::string error;
    ASSERT_TRUE(RepositoryBuilder::Pack(build.Path(), m_package.Path() / "Repositorys.mz", &error)) << error;
  }
  // The data folder as a re-install leaves it.
  void Installed(const RepositorySource& source) {
    PackageArchive(source);
    Zip::UnZip((m_package.Path() / "Repositorys.mz").string(), Data().Path().string());
  }
  // A content server version: its repository under /content/<version>/ and the files it serves.
  void ServeVersion(const RepositorySource& source, std::string folder = {}) {
    if (folder.empty()) folder = source.version;
    for (char& c : folder) c = c == '.' ? '_' : c;
    testing_support::TempFolder tree{"tr-server"};
    ASSERT_TRUE(RepositoryBuilder::Build(source, tree.Path()));
    for (const auto& entry : fs::recursive_directory_iterator(tree.Path())) {
      if (!entry.is_regular_file()) continue;
      const std::string path = "/content/" + folder + "/" + fs::relative(entry.path(), tree.Path()).generic_string();
      std::string body = ReadFile(entry.path());
      if (entry.path().filename() == "Repository.maggic") body = "\xEF\xBB\xBF" + body;  // as the server sends it
      served[path] = body;
      Peer().On(path, {.body = std::move(body)});
    }
  }
  void ServeVersionList(const std::vector<std::string>& versions) {
    testing_support::TempFolder list{"tr-list"};
    ASSERT_TRUE(RepositoryBuilder::WriteVersionList(list.Path() / "versionBase.maggic", versions));
    Peer().On("/content/versionBase.maggic", {.body = ReadFile(list.Path() / "versionBase.maggic")});
  }
  // Levels 5 and 7 marked downloaded.
  void MarkDownloaded(std::vector<int> levels = {5, 7}) {
    for (int level : levels) m_login->SetIsPerfectForLevelNumber(level, true);
  }
  void ConfirmDialog() { Click(pool->m_dialogYes.Get(), "yesButton"); }
  bool StartCheck() {
    bool reported = false;
    Controller().StartCheck([&reported](bool ok) { reported = ok; });
    return reported;
  }

  // What the peer serves, by path.
  std::map<std::string, std::string> served;
  testing_support::TempFolder m_package{"tr-package"};
  LoginDataModule* m_login = nullptr;
  std::int64_t m_freeBytes = 1024 * kMegabyte;
  // The device as the hot-update road asks it for free space: the test's free bytes.
  struct FreeBytes final : StorageDevice {
    explicit FreeBytes(const std::int64_t& bytes) : bytes(bytes) {}
    std::int64_t PathMemory(const std::string&, const std::string&) const override { return bytes; }
    const std::int64_t& bytes;
  };
  FreeBytes m_device{m_freeBytes};
  const StorageDevice* m_previousDevice = nullptr;
};

}  // namespace hot_update_test
