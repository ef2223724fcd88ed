// The links document at start-up: read whole before anything is copied, the data address only from a
// content host, and the launcher's constants update always run, online, on a bad document and offline.

#include "net/xml_parsing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/core/constants.h"
#include "app/launcher/game_launger.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "net/config_manager.h"
#include "net/server_configs.h"
#include "support/log_capture.h"
#include "support/net_fixture.h"

namespace {

// Builds one LINKS element. The values go in unescaped, so one containing "<" or "&" would break
// the document.
std::string Links(const std::string& dataUrl, const std::string& adi, const std::string& newUri, const std::string& more = "false",
                  const std::string& reward = "R1") {
  return "<LINKS><DATA_URL>" + dataUrl + "</DATA_URL><ADI>" + adi + "</ADI><USE_NEW_URI>" + newUri + "</USE_NEW_URI><MGS>" + more +
         "</MGS><REWARDID>" + reward + "</REWARDID></LINKS>";
}

// The constants, the launcher and the reader share one scene object, and the links document comes
// from the local peer. Tests observe the result through the constants, the launcher's flags and
// the static base path, which is saved and restored around each test.
class XMLParsingTest : public testing_support::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto& resources = engine::Resources::Instance();
    m_previousPackage = resources.Folder(engine::ResourceRoot::Package);
    resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the shipped server settings
    m_previousBase = ConfigManager::m_httpBasePath;
    engine::GameObject* object = engine::GameObject::Create("Links");
    constants = object->AddComponent<Constants>();
    launcher = object->AddComponent<GameLaunger>();
    launcher->constants = constants;
    constants->xmlLink = Peer().Url("/links.xml");
  }
  void TearDown() override {
    ConfigManager::m_httpBasePath = m_previousBase;
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previousPackage);
    NetTest::TearDown();
  }

  // Starts the reader as the scene does and waits until the launcher has applied the constants.
  void Run() {
    // The marker shows when the launcher has acted: it stays "unset" until a new base path is
    // written. It must be set again for each run, or the wait would end at once on the previous
    // value.
    ConfigManager::m_httpBasePath = "unset";
    parsing = constants->GetGameObject()->AddComponent<XMLParsing>();
    // The fields can be filled after the component is added because its start comes with a later
    // frame.
    parsing->gameLaunger = launcher;
    parsing->constants = constants;
    // A failed assertion here leaves only Run, not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(RunUntil([] { return ConfigManager::m_httpBasePath != "unset"; }));
  }

  Constants* constants = nullptr;
  GameLaunger* launcher = nullptr;
  XMLParsing* parsing = nullptr;

 private:
  std::filesystem::path m_previousPackage;
  std::string m_previousBase;
};

TEST_F(XMLParsingTest, TheLastOfTwoLinksIsApplied) {
  // The two blocks differ in all five values, so each check can tell the second from the first.
  Peer().On("/links.xml", {.body = "<DATA>" + Links("https://data.tilerunner.example/a/", "10", "false") +
                                   Links("https://cdn.tilerunner.example/b/", "45.5", "true", "true", "R2") + "</DATA>"});
  Run();
  EXPECT_EQ(constants->dataURL, "https://cdn.tilerunner.example/b/");
  EXPECT_FLOAT_EQ(constants->AdsInterval, 45.5f);
  EXPECT_EQ(constants->RewardID, "R2");
  EXPECT_TRUE(launcher->useNewURI);
  EXPECT_TRUE(launcher->isMoreGames);
  EXPECT_EQ(ConfigManager::m_httpBasePath, "https://cdn.tilerunner.example/b/" + GameLaunger::pathPrefix());
}

TEST_F(XMLParsingTest, ABadDocumentCopiesNothingAndTheLauncherStillApplies) {
  const std::string good = Links("https://cdn.tilerunner.example/b/", "45", "true");
  struct Case {
    const char* name;
    std::string body;
    const char* log;
  };
  // Two of the documents open with a valid block and fail in the second, which shows that a good
  // block is not copied before the whole has been read. Blocks are numbered from 0 in the message,
  // so "LINKS 1" is the second.
  const Case cases[] = {
      {"not XML", "<DATA><LINKS>", "the document is no XML"},
      {"a LINKS without REWARDID", "<DATA>" + good + "<LINKS><DATA_URL>x</DATA_URL><ADI>1</ADI><USE_NEW_URI>true</USE_NEW_URI><MGS>true</MGS></LINKS></DATA>",
       "LINKS 1 has no REWARDID"},
      {"an ADI that is no number", "<DATA>" + good + Links("https://cdn.tilerunner.example/c/", "often", "true") + "</DATA>",
       "has an ADI that is no number: \"often\""},
      {"an error status", "", nullptr},
      {"an empty body", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Peer().On("/links.xml", {.status = std::string(c.name) == "an error status" ? 500 : 200, .body = c.body});
    // Restored for each case, so that a value taken by mistake in one can't pass unseen into the
    // next.
    constants->dataURL = "https://data.tilerunner.example/";
    constants->AdsInterval = 30;
    constants->UseNewURI = "false";
    testing_support::LogCapture log;
    Run();
    EXPECT_EQ(constants->dataURL, "https://data.tilerunner.example/");
    EXPECT_FLOAT_EQ(constants->AdsInterval, 30.0f);
    EXPECT_FALSE(launcher->useNewURI);
    // With the new address switched off, the launcher uses the base path of the server settings,
    // not the data address.
    EXPECT_EQ(ConfigManager::m_httpBasePath, ServerSettings::Get().contentBasePath);
    if (c.log) { EXPECT_TRUE(log.Contains(c.log)); }
    // Removed at once so that the next case adds a fresh reader to the same object.
    engine::Object::DestroyImmediate(parsing);
  }
}

TEST_F(XMLParsingTest, ADataAddressOffTheContentHostsIsNotTaken) {
  struct Case {
    const char* url;
    bool taken;
  };
  // The scheme must be https and the host must match in full. Letter case and a port do not
  // matter, but a longer name that merely begins with the host does not count, nor does the host
  // placed before "@", where it is only user information.
  const Case cases[] = {
      {"https://cdn.tilerunner.example/b/", true},
      {"https://CDN.tilerunner.example:8443/b/", true},
      {"http://cdn.tilerunner.example/b/", false},
      {"https://evil.example/b/", false},
      {"https://cdn.tilerunner.example.evil.example/", false},
      {"https://cdn.tilerunner.example@evil.example/", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(XMLParsing::IsContentAddress(c.url), c.taken);
  }
  // Apart from the address this document is valid, so the interval of 12 is still applied.
  Peer().On("/links.xml", {.body = "<DATA>" + Links("https://evil.example/", "12", "true") + "</DATA>"});
  constants->dataURL = "https://data.tilerunner.example/";
  testing_support::LogCapture log;
  Run();
  EXPECT_EQ(constants->dataURL, "https://data.tilerunner.example/");
  EXPECT_FLOAT_EQ(constants->AdsInterval, 12.0f) << "the other values are taken";
  EXPECT_TRUE(log.Contains("https://evil.example/ is not https on a content host"));
}

TEST_F(XMLParsingTest, OfflineTheLauncherAppliesAtOnceWithTheConstantsOwnValues) {
  auto facts = engine::Device::Facts();
  // Set before the reader is added, so that its start already finds the network unreachable.
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  // The peer is ready to answer, so a count of 0 at the end means that no request was sent.
  Peer().On("/links.xml", {.body = "<DATA>" + Links("https://cdn.tilerunner.example/b/", "45", "true") + "</DATA>"});
  constants->UseNewURI = "false";
  // Run is not used here because it waits as many frames as needed; this test demands the result
  // after a single one.
  ConfigManager::m_httpBasePath = "unset";
  parsing = constants->GetGameObject()->AddComponent<XMLParsing>();
  parsing->gameLaunger = launcher;
  parsing->constants = constants;
  Frame();  // its start
  EXPECT_EQ(ConfigManager::m_httpBasePath, ServerSettings::Get().contentBasePath);
  EXPECT_EQ(Peer().ReceivedCount("/links.xml"), 0);
}

}  // namespace
