// The game plays fully offline: the program, headless, with the network switched off, and with every host
// of its server settings a closed local port, starts, reads (or skips) its links document and reaches the
// ready menu on the same game time as always; and the game booted the same two ways reaches its home page
// and plays a run of world 1, steered by the automatic player, to its result.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/auto_player_game.h"
#include "support/auto_player_run.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/test_peer.h"

namespace {

namespace fs = std::filesystem;

// Runs the program headless; answers its exit status and gives its output and log.
int RunGame(const std::string& options, std::string& output) {
  const std::string command = std::string(TR_BINARY_DIR) + "/src/tilerunner --headless --frames 240 " + options + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  return pclose(pipe);
}

// Every https address of the settings moved to 127.0.0.1:`port`, and that the one content host.
void PointAtPort(nlohmann::json& node, int port) {
  if (node.is_string()) {
    std::string text = node.get<std::string>();
    if (text.rfind("https://", 0) == 0) {
      const auto slash = text.find('/', 8);
      node = "https://127.0.0.1:" + std::to_string(port) + (slash == std::string::npos ? "/" : text.substr(slash));
    }
  } else if (node.is_structured()) {
    for (auto& child : node) PointAtPort(child, port);
  }
}

void ExpectReadyMenu(const std::string& report) {
  for (const char* line : {"tilerunner: ran 240 frames", "tilerunner: state: MenuState\n", "tilerunner: menu: ready\n",
                           "tilerunner: game time: 4.0 s\n"}) {
    EXPECT_NE(report.find(line), std::string::npos) << line << " missing from:\n" << report;
  }
}

// A copy of the package whose every host is a closed local port.
fs::path PackageWithClosedPorts(const fs::path& folder) {
  const fs::path package = folder / "package";
  fs::copy(TR_PACKAGE_DIR, package, fs::copy_options::recursive);
  const fs::path servers = package / "Settings" / "servers.json";
  nlohmann::json settings = nlohmann::json::parse(std::ifstream(servers));
  PointAtPort(settings, testing_support::TestPeer::ClosedPort());
  settings["contentHosts"] = {"127.0.0.1"};
  std::ofstream(servers) << settings.dump(2);
  return package;
}

TEST(OfflineEndToEnd, WithoutANetworkNothingIsAskedAndTheMenuIsReady) {
  testing_support::TempFolder folder("tr-e2e-offline");
  std::string report;
  ASSERT_EQ(RunGame("--network none --prefs memory --data " + folder.Path().string(), report), 0) << report;
  ExpectReadyMenu(report);
  EXPECT_EQ(report.find("HTTP: "), std::string::npos) << "no request is even tried:\n" << report;
}

TEST(OfflineEndToEnd, WithEveryHostAClosedPortTheMenuIsReadyOnTime) {
  testing_support::TempFolder folder("tr-e2e-closed");
  const fs::path package = PackageWithClosedPorts(folder.Path());
  std::string report;
  ASSERT_EQ(RunGame("--package " + package.string() + " --prefs memory --data " + (folder.Path() / "data").string(), report), 0)
      << report;
  ExpectReadyMenu(report);
}

// The game in this process, booted offline one of two ways, plays world 1 from its card to the result.
// The home page opens within the ten seconds of game time a boot with the network gets, so nothing waits
// for a time-out (8 s to connect, 10 s without progress); the run needs no host either.
struct OfflineWay {
  const char* name;
  bool closedPorts;  // every host a closed local port; otherwise no network at all
};

class OfflineRun : public ::testing::TestWithParam<OfflineWay> {};

TEST_P(OfflineRun, TheGameReachesTheMenuAndPlaysARunToItsResult) {
  testing_support::TempFolder folder("tr-e2e-offline-run");
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  facts.persistentDataFolder = (folder.Path() / "data").string();
  fs::create_directories(facts.persistentDataFolder);
  if (GetParam().closedPorts) {
    facts.packageFolder = PackageWithClosedPorts(folder.Path()).string();
  } else {
    facts.networkReachability = engine::NetworkReachability::NotReachable;
  }
  testing_support::LogCapture log;
  autoplay::GameSession game(facts);
  ASSERT_TRUE(game.Loaded());
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) << "the home page never opened";
  ASSERT_EQ(game.PlayFromHome(), "");
  {
    autoplay::RunPlayer player;
    const std::string ended = game.PlayToTheEnd();
    EXPECT_TRUE(GameHud::worldJustCompleted) << ended;
    player.Lift();
    game.Steps(2);
  }
  EXPECT_TRUE(game.StepUntil(autoplay::GameSession::ResultOpen, 60 * 3)) << "the result never opened";
  if (!GetParam().closedPorts) {
    EXPECT_FALSE(log.Contains("HTTP: ")) << "no request is even tried";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, OfflineRun,
                         ::testing::Values(OfflineWay{"NoNetwork", false}, OfflineWay{"ClosedPorts", true}),
                         [](const ::testing::TestParamInfo<OfflineWay>& param) { return std::string(param.param.name); });

}  // namespace
