// The HTTP client's settings from the server settings' "network" block: good values are taken, a wrong
// one is named in a log line and keeps the client's default, and a relative authority file is read below
// the persistent data folder.
#include "net/network_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "support/log_capture.h"

namespace {

// Each number differs from the default that the client would otherwise keep, as with 800 against
// 10000 for the connect time-out, so a key that was not read shows up. A maxRedirects of 0 is the
// lowest accepted value and must not be taken for "not set".
TEST(NetworkSettingsTest, TheNetworkBlockSetsTheClient) {
  const auto s = NetworkSettings::FromSettings(nlohmann::json::parse(R"({"network": {
      "connectTimeoutMs": 800, "stallTimeoutMs": 900, "maxBodyBytes": 1000, "maxPictureBytes": 500,
      "maxPictureSide": 64, "maxRedirects": 0, "caFile": "/etc/extra-ca.pem"}})"));
  EXPECT_EQ(s.connectTimeoutMs, 800);
  EXPECT_EQ(s.stallTimeoutMs, 900);
  EXPECT_EQ(s.maxBodyBytes, 1000u);
  EXPECT_EQ(s.maxPictureBytes, 500u);
  EXPECT_EQ(s.maxPictureSide, 64);
  EXPECT_EQ(s.maxRedirects, 0);
  EXPECT_EQ(s.caFile, "/etc/extra-ca.pem");
  // The block has no key for this folder; it comes from the device even when the authority file
  // has an absolute path elsewhere.
  EXPECT_EQ(s.fileRoot, engine::Device::PersistentDataFolder());
}

TEST(NetworkSettingsTest, AWrongValueIsLoggedAndKeepsTheDefault) {
  // The fields are compared with a default-constructed client, but the log lines below spell the
  // kept numbers out, so changing a default means changing those rows too.
  const engine::net::HttpSettings defaults;
  struct Row {
    const char* document;
    const char* logged;  // null: nothing
  };
  // A wrong type, a fraction and a number outside the range share one message per key. The range
  // test has to hold for numbers wider than the field: 18446744073709551615 is the largest
  // unsigned 64-bit value and would read as -1 if taken as signed. An empty block is valid and
  // logs nothing, while a missing block, or a document that is a list, logs one line.
  const Row rows[] = {
      {R"({"network": {"connectTimeoutMs": 0}})",
       "NET: ERROR: the network setting \"connectTimeoutMs\" wants a whole number from 1 to 600000; keeping 10000"},
      {R"({"network": {"stallTimeoutMs": "fast"}})",
       "NET: ERROR: the network setting \"stallTimeoutMs\" wants a whole number from 1 to 600000; keeping 15000"},
      {R"({"network": {"maxRedirects": -1}})",
       "NET: ERROR: the network setting \"maxRedirects\" wants a whole number from 0 to 20; keeping 5"},
      {R"({"network": {"maxBodyBytes": 2.5}})",
       "NET: ERROR: the network setting \"maxBodyBytes\" wants a whole number from 1 to 268435456; keeping 16777216"},
      {R"({"network": {"connectTimeoutMs": 5000000000}})",
       "NET: ERROR: the network setting \"connectTimeoutMs\" wants a whole number from 1 to 600000; keeping 10000"},
      {R"({"network": {"maxBodyBytes": 18446744073709551615}})",
       "NET: ERROR: the network setting \"maxBodyBytes\" wants a whole number from 1 to 268435456; keeping 16777216"},
      {R"({"network": {"maxRedirects": 9223372036854775807}})",
       "NET: ERROR: the network setting \"maxRedirects\" wants a whole number from 0 to 20; keeping 5"},
      {R"({"network": {}})", nullptr},
      {R"({"hosts": []})",
       "NET: ERROR: the server settings Settings/servers have no \"network\" block; the network keeps its defaults"},
      {R"([1, 2])",
       "NET: ERROR: the server settings Settings/servers have no \"network\" block; the network keeps its defaults"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.document);
    // Made anew for each row, so the capture holds only the lines of that row's call.
    testing_support::LogCapture log(false);  // the gate as a release build sets it
    const auto s = NetworkSettings::FromSettings(nlohmann::json::parse(row.document));
    EXPECT_EQ(s.connectTimeoutMs, defaults.connectTimeoutMs);
    EXPECT_EQ(s.stallTimeoutMs, defaults.stallTimeoutMs);
    EXPECT_EQ(s.maxBodyBytes, defaults.maxBodyBytes);
    EXPECT_EQ(s.maxRedirects, defaults.maxRedirects);
    EXPECT_TRUE(s.caFile.empty());
    if (row.logged) {
      // Comparing the whole list also fails on a second line, not just on a wrong text.
      EXPECT_EQ(log.Texts(), std::vector<std::string>{row.logged});
    } else {
      EXPECT_TRUE(log.Texts().empty());
    }
  }
}

TEST(NetworkSettingsTest, ARelativeAuthorityFileIsReadBelowTheDataFolder) {
  const auto s = NetworkSettings::FromSettings(nlohmann::json::parse(R"({"network": {"caFile": "certs/extra.pem"}})"));
  // Joining with the data folder applies to relative paths; the absolute path in the first test
  // comes back unchanged.
  EXPECT_EQ(s.caFile, (std::filesystem::path(engine::Device::PersistentDataFolder()) / "certs/extra.pem").string());
  const auto none = NetworkSettings::FromSettings(nlohmann::json::parse(R"({"network": {"caFile": ""}})"));
  // An empty name stays empty. Joined like the others it would become the data folder itself,
  // which is not a certificate file.
  EXPECT_TRUE(none.caFile.empty());
}

}  // namespace

// The game plays offline while its settings name only placeholder hosts; one real https address, at any
// depth, is a real host set.
TEST(NetworkSettingsTest, ARealHostIsAnHttpsAddressOutsideThePlaceholderDomains) {
  // The content host in the second row lies outside the placeholder domain but is a bare name
  // without a scheme, so it does not count. The promotions row puts its address inside an object
  // in a list, which proves that the search goes down through both.
  const struct {
    const char* settings;
    bool real;
  } rows[] = {
      {R"({"xmlLink": "https://links.tilerunner.example/x.xml", "eeaCheck": "https://eea.tilerunner.example/check"})",
       false},
      {R"({"contentHosts": ["data.tilerunner.com"], "SocialAndroid": "fb://page/tilerunner"})", false},
      {R"({"xmlLink": "https://links.tilerunner.example/x.xml", "gameServer": "https://game.tilerunner.com/"})", true},
      {R"({"promotions": [{"url": "https://promo.tilerunner.com/list.json"}]})", true},
      {R"({"WebSite": "http://www.tilerunner.com/"})", false},  // never fetched: only https goes out
  };
  for (const auto& row : rows) {
    EXPECT_EQ(NetworkSettings::NamesARealHost(nlohmann::json::parse(row.settings)), row.real) << row.settings;
  }
  // The package's own settings: no real servers yet.
  auto& resources = engine::Resources::Instance();
  // The resources object is shared by the whole test process, so its package folder is put back at
  // the end. The checks in between are EXPECT, which carry on after a failure and so let that last
  // line run.
  const auto previous = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  // Without this check, a missing settings file could be the reason for the "no real host" answer
  // below.
  EXPECT_TRUE(resources.Exists(NetworkSettings::kPath));
  EXPECT_FALSE(NetworkSettings::NamesARealHost());
  resources.SetFolder(engine::ResourceRoot::Package, previous);
}
