// The shell's wiring place installs the online side of every door that a layer below the online services
// declares: the screens' leaderboard, consent and notice-picture doors, the pools' downloaded templates and
// the content paths' new-address switch; and with them the game's side of the platform bridges and of the
// ad placement, the home's side of the hot-update road and the backup service's side of the restore dialog.
// Each door is reset first, so a missing install shows as the door's own answer.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/core/constants.h"
#include "app/launcher/game_launger.h"
#include "app/run_connection.h"
#include "bridges/ad_game.h"
#include "bridges/bridge_game.h"
#include "engine/scene/game_object.h"
#include "net/config_manager.h"
#include "net/content_home.h"
#include "net/leaderboard_data_manager.h"
#include "net/path_manager.h"
#include "online/consent_service.h"
#include "online/leaderboard_service.h"
#include "online/notice_pictures.h"
#include "render/pools/downloaded_templates.h"
#include "shell_fixture.h"
#include "ui/home/progress_backup.h"
#include "support/process_reset.h"

namespace {

struct Door {
  const char* name;
  std::function<bool()> installed;
  std::function<void()> reset;
};

template <class Interface>
Door DoorOf(const char* name) {
  return {name, [] { return Interface::IsInstalled(); }, [] { Interface::Reset(); }};
}

const Door kDoors[] = {
    DoorOf<LeaderboardService>("LeaderboardService"),   DoorOf<DataConsent>("DataConsent"),
    DoorOf<NoticePictures>("NoticePictures"),           DoorOf<DownloadedTemplates>("DownloadedTemplates"),
    DoorOf<NewAddressSwitch>("NewAddressSwitch"),       DoorOf<BridgeGame>("BridgeGame"),
    DoorOf<AdGame>("AdGame"),                           DoorOf<ContentHome>("ContentHome"),
    DoorOf<ProgressBackup>("ProgressBackup"),
};

class OnlineConnectionTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const Door& door : kDoors) door.reset();
    ProcessReset::Forget<LeaderboardDataManager>();
    m_previousBase = ConfigManager::m_httpBasePath;
  }
  void TearDown() override {
    ConfigManager::m_httpBasePath = m_previousBase;
    ProcessReset::Forget<LeaderboardDataManager>();
    ConnectBridgesAndServices();  // as the rest of the process expects it
    ShellTest::TearDown();
  }
  std::string m_previousBase;
};

TEST_F(OnlineConnectionTest, EveryDoorIsInstalledAndAnswersFromTheOnlineSide) {
  for (const Door& door : kDoors) EXPECT_FALSE(door.installed()) << door.name;
  EXPECT_EQ(LeaderboardService::Current().FlagPath("US"), "") << "no flag without the service";
  ConnectBridgesAndServices();
  for (const Door& door : kDoors) EXPECT_TRUE(door.installed()) << door.name << " is left without its side";

  const LeaderboardService& boards = LeaderboardService::Current();
  EXPECT_EQ(boards.FlagPath("US"), LeaderboardDataManager::FlagPath("US"));
  EXPECT_NE(boards.FlagPath("US"), "");
  EXPECT_EQ(boards.FlagPath("../US"), "") << "only a country code names a flag file";
  EXPECT_EQ(boards.FlagPath("Default"), "");
  LeaderboardDataManager& service = LeaderboardDataManager::getInstance();
  service.m_AllPassProcess = 3;
  service.m_AllDiamonds = 40;
  service.m_AllCrowns = 7;
  const LeaderboardTotals totals = boards.Totals();
  EXPECT_EQ(totals.passProcess, 3);
  EXPECT_EQ(totals.diamonds, 40);
  EXPECT_EQ(totals.crowns, 7);
}

TEST_F(OnlineConnectionTest, TheManifestAddressFollowsTheLiveLaunchersNewAddressSwitch) {
  ConnectBridgesAndServices();
  const auto manifest = [] {
    const std::string path = PathManager::m_httpRepositorysDataPath();
    return path.substr(path.rfind('/') + 1);
  };
  EXPECT_EQ(manifest(), "Repository.maggic") << "no launcher: the old address";
  engine::GameObject* object = engine::GameObject::Create("GameLaunger");
  Constants* constants = object->AddComponent<Constants>();
  auto* launcher = object->AddComponent<GameLaunger>();
  launcher->constants = constants;
  ASSERT_EQ(GameLaunger::m_gameLaunger.Get(), launcher);
  const struct {
    const char* useNewURI;
    const char* manifest;
  } cases[] = {{"true", "Repository.txt"}, {"false", "Repository.maggic"}, {"TRUE", "Repository.txt"}};
  for (const auto& c : cases) {
    constants->UseNewURI = c.useNewURI;
    launcher->UpdateConstants();
    EXPECT_EQ(manifest(), c.manifest) << c.useNewURI;
  }
  engine::GameObject::DestroyImmediate(object);
  EXPECT_EQ(manifest(), "Repository.maggic") << "the launcher is gone";
}

}  // namespace
