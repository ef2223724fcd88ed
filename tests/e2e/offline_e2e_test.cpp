// The game plays fully offline: the program, headless, with the network switched off, and with every host
// of its server settings a closed local port, starts, reads (or skips) its links document and reaches the
// ready menu on the same game time as always.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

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

TEST(OfflineEndToEnd, WithoutANetworkNothingIsAskedAndTheMenuIsReady) {
  testing_support::TempFolder folder("tr-e2e-offline");
  std::string report;
  ASSERT_EQ(RunGame("--network none --prefs memory --data " + folder.Path().string(), report), 0) << report;
  ExpectReadyMenu(report);
  EXPECT_EQ(report.find("HTTP: "), std::string::npos) << "no request is even tried:\n" << report;
}

TEST(OfflineEndToEnd, WithEveryHostAClosedPortTheMenuIsReadyOnTime) {
  testing_support::TempFolder folder("tr-e2e-closed");
  const fs::path package = folder.Path() / "package";
  fs::copy(TR_PACKAGE_DIR, package, fs::copy_options::recursive);
  const fs::path servers = package / "Settings" / "servers.json";
  nlohmann::json settings = nlohmann::json::parse(std::ifstream(servers));
  PointAtPort(settings, testing_support::TestPeer::ClosedPort());
  settings["contentHosts"] = {"127.0.0.1"};
  std::ofstream(servers) << settings.dump(2);

  std::string report;
  ASSERT_EQ(RunGame("--package " + package.string() + " --prefs memory --data " + (folder.Path() / "data").string(), report), 0)
      << report;
  ExpectReadyMenu(report);
}

}  // namespace
