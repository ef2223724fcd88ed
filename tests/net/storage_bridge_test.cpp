#include "net/storage_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/run_connection.h"
#include "bridges/native_utils.h"
#include "save/exception_manager.h"
#include "support/fake_storage.h"
#include "support/process_reset_door.h"

namespace {

class StorageBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConnectBridgesAndServices();
    testing_support::FakeStorage::Reset();
    Manager().SetContentPlace({});
    ProcessReset::Forget<ExceptionManager>();
  }
  void TearDown() override {
    testing_support::FakeStorage::Reset();
    Manager().SetContentPlace({});
    ProcessReset::Forget<ExceptionManager>();
    NativeUtils::Instance().ResetAnswers();
  }
  static ExceptionManager& Manager() { return Singleton<ExceptionManager>::GetSingleton(); }
};

TEST_F(StorageBridgeTest, DesktopAnswersPermissionAndRealFreeSpace) {
  EXPECT_TRUE(NativeUtils::Instance().Call_bool("checkSelfPermission"));
  const auto temp = std::filesystem::temp_directory_path();
  const std::int64_t free = NativeUtils::Instance().Call_long("getPathMemory", {(temp / "not/yet/made").string(), "pkg"});
  // Other programs write to the same disk while the test runs, so the two readings agree only roughly; a fixed
  // desktop answer would be off by far more than this.
  const auto available = static_cast<std::int64_t>(std::filesystem::space(temp).available);
  constexpr std::int64_t kTolerance = std::int64_t{256} << 20;
  EXPECT_LE(std::llabs(free - available), kTolerance) << free << " vs " << available;
  EXPECT_EQ(NativeUtils::Instance().Call_long("noSuchMethod", {}), 1);
}

TEST_F(StorageBridgeTest, ConnectedCheckShowsNativeDialogWhichIsAnsweredAtOnce) {
  testing_support::FakeStorage& services = testing_support::FakeStorage::Get();
  int stops = 0;
  services.errorRow = [](int id) -> std::optional<ExceptionManager::ErrorRow> {
    if (id == ExceptionManager::kFreeSpaceDialogId) return ExceptionManager::ErrorRow{id, "", 1, 2, 3, 1};
    return std::nullopt;
  };
  services.stopDownloads = [&] { ++stops; };
  // More than any disk has: the free-space dialog is due.
  Manager().SetContentPlace({.needMemMb = 1 << 30});
  StorageDevice::Install(&StorageBridge::Device());  // the bridge's answers, under the fake's screens
  StorageBridge::Connect(std::filesystem::temp_directory_path().string() + "/", "com.example.tilerunner");
  EXPECT_EQ(Manager().GetContentPlace().needMemMb, 1 << 30);  // what the owners set is kept

  Manager().Handle();
  EXPECT_EQ(Manager().Counts().at(ExceptionManager::kFreeSpaceDialogId), 1);
  EXPECT_EQ(stops, 1);
}

}  // namespace
