// The remote settings: the settings text, the typed getters and their log lines, the once-per-process
// refresh into the run's tunables, the refresh stamp's window, and the settings download against the peer.

#include "net/server_configs.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/core/date_time_tool.h"
#include "app/device/video_sharing_manager.h"
#include "engine/prefs/pref_store.h"
#include "run/game_manager.h"
#include "support/log_capture.h"
#include "support/net_fixture.h"
#include "support/process_reset.h"

namespace {

// Counts the refreshes of the run's tunables while it stands.
class CountedRefresh final : public GlobalParameters {
 public:
  // The object registers itself, so counting begins at the line that declares it. A refresh made
  // earlier in the same test is not counted.
  explicit CountedRefresh(int& count) : m_count(count) { GlobalParameters::Install(this); }
  // Resetting in the destructor ends the installation before the object is gone, also when a
  // failed ASSERT leaves the test early.
  ~CountedRefresh() override { GlobalParameters::Reset(); }
  // The method is const but can still count: m_count is a reference, and the object's constness
  // does not reach the int behind it.
  void Refresh() const override { ++m_count; }

 private:
  // The int belongs to the test and must be declared before the counter so that it outlives it.
  int& m_count;
};

using testing_support::LogCapture;

// Starts each test with an empty in-memory store and a forgotten ServerConfigs, so neither stored
// settings nor an earlier refresh leak from one test into the next.
class ServerConfigsTest : public testing_support::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // SetPrefs hands back the store it replaces. It is held here so that TearDown can put it back.
    m_previousPrefs = engine::SetPrefs(engine::OpenPrefStore("memory", ""));
    // The refresh runs once per process. Unless that is forgotten, a test that follows a
    // refreshing one would find its own Refresh() doing nothing.
    ProcessReset::Forget<ServerConfigs>();
  }
  void TearDown() override {
    ProcessReset::Forget<ServerConfigs>();
    engine::SetPrefs(std::move(m_previousPrefs));
    NetTest::TearDown();
  }
  // Writes past the parser, so the key is taken as it stands: callers give the "SC_" prefix and
  // the lower-case name themselves.
  static void Store(const std::string& key, const std::string& value) { engine::Prefs().SetString(key, value); }

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
};

TEST_F(ServerConfigsTest, TheSettingsTextStoresEachQuotedNameAndValue) {
  int refreshes = 0;
  const CountedRefresh counted(refreshes);
  // The first line is skipped as a header, which leaves no entry to store and therefore no
  // refresh.
  ServerConfigs::ParseSettingsText("name,value", "test");
  EXPECT_EQ(refreshes, 0) << "a header alone stores nothing";
  ServerConfigs::ParseSettingsText("", "test");
  EXPECT_EQ(refreshes, 0);

  // One text holds the edge cases in turn: a quoted header, text outside the quotes, an empty
  // value, a line with a single quoted part, a blank name, and one name in two spellings.
  ServerConfigs::ParseSettingsText(
      "header \"ignored\",\"x\"\n"
      "x\" LivesStarting \", \"  5 \" trailing\n"
      "\"GameOverDelay\",\"\"\n"
      "\"only one\"\n"
      "\"  \",\"no name\"\n"
      "\"Dup\",\"1\"\n"
      "\"DUP\",\"2\"",
      "test");
  // Four entries are stored (LivesStarting, GameOverDelay and Dup twice), yet the tunables are
  // refreshed once, after the whole text.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(engine::Prefs().GetString("SC_livesstarting"), "5");
  // An empty value is still an entry. The key check shows that it was stored, which the text
  // comparison alone might not tell from a missing one.
  EXPECT_TRUE(engine::Prefs().HasKey("SC_gameoverdelay"));
  EXPECT_EQ(engine::Prefs().GetString("SC_gameoverdelay"), "");
  EXPECT_FALSE(engine::Prefs().HasKey("SC_only one"));
  // The blank name trims to nothing; had it been accepted, its value would sit under the bare
  // prefix.
  EXPECT_FALSE(engine::Prefs().HasKey("SC_"));
  EXPECT_FALSE(engine::Prefs().HasKey("SC_ignored"));
  // "Dup" and "DUP" fall on the same lower-case key, so the later line wins.
  EXPECT_EQ(engine::Prefs().GetString("SC_dup"), "2");
}

TEST_F(ServerConfigsTest, TheIntegerGetterTakesSixteenBitValuesAndKeepsTheCurrentOneOtherwise) {
  struct Case {
    const char* stored;  // null: no entry
    int expected;
    const char* log;
  };
  // Surrounding blanks and a plus sign are accepted. 40000 would fit an int but lies above 32767,
  // so the getter logs it and returns the current 3.
  const Case cases[] = {
      {"12", 12, nullptr},
      {" -32768 ", -32768, nullptr},
      {"32767", 32767, nullptr},
      {"+7", 7, nullptr},
      {"40000", 3,
       "Server Configs: Error: problem parsing 'LivesStarting's stored string-value of '40000' couldn't be pasred into an INTEGER. "
       "Defaulting to existing value of '3'"},
      {"-32769", 3, "couldn't be pasred into an INTEGER"},
      {"1.5", 3, "couldn't be pasred into an INTEGER"},
      {"", 3, "couldn't be pasred into an INTEGER"},
      {nullptr, 3, "Server Configs: Warning: 'LivesStarting' couldn't be found in Preferences. Defaulting to existing value of '3'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    // The entry is removed first, so the null case meets a missing key and not the value of the
    // case before it.
    engine::Prefs().DeleteKey("SC_livesstarting");
    if (c.stored) Store("SC_livesstarting", c.stored);
    // A new capture for each case keeps the line count below to what this one call logged.
    LogCapture log;
    EXPECT_EQ(ServerConfigs::GetIntFromPreferences(3, "LivesStarting"), c.expected);
    if (c.log) {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].text.find(c.log), std::string::npos) << log.Lines()[0].text;
      // A missing entry is a warning; the texts that fail to parse are logged with the word
      // "Error" instead.
      if (!c.stored) { EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning); }
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST_F(ServerConfigsTest, TheBooleanGetterTakesEveryAcceptedForm) {
  struct Case {
    const char* stored;
    bool current;
    bool expected;
    const char* log;
  };
  // Expected for "2", which parses as an integer but is neither 0 nor 1.
  const char* kNotBool = "couldn't be parsed into a BOOLEAN - please use one of the following values: true, false, 0, 1.\nDefaulting to existing value of 'True'";
  const char* kNotInt =
      "Server Configs: Error: problem parsing 'VideoSharing_Enabled's stored string-value of 'yes' couldn't be parsed into a BOOLEAN "
      "(or even an INTEGER) - please use one of the following values: true, false, 0, 1.\nDefaulting to existing value of 'True'";
  // For the accepted forms the current value is the opposite of the expected one, so falling back
  // to it cannot pass for a successful read.
  const Case cases[] = {
      {"true", false, true, nullptr},   {"True", false, true, nullptr}, {"FALSE", true, false, nullptr},
      {"1", false, true, nullptr},      {"0", true, false, nullptr},    {"2", true, true, kNotBool},
      {"yes", true, true, kNotInt},
      {nullptr, true, true, "Server Configs: Warning: 'VideoSharing_Enabled' couldn't be found in Preferences. Defaulting to existing value of True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    engine::Prefs().DeleteKey("SC_videosharing_enabled");
    if (c.stored) Store("SC_videosharing_enabled", c.stored);
    LogCapture log;
    EXPECT_EQ(ServerConfigs::GetBoolFromPreferences(c.current, "VideoSharing_Enabled"), c.expected);
    if (c.log) {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].text.find(c.log), std::string::npos) << log.Lines()[0].text;
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST_F(ServerConfigsTest, TheFloatAndTextGettersFallBackWithTheirLines) {
  Store("sc_x", "unused");  // names are looked up in lower case under "SC_"
  Store("SC_gameoverdelay", "2.25");
  Store("SC_secondsperrecharge", "soon");
  LogCapture log;
  EXPECT_FLOAT_EQ(ServerConfigs::GetFloatFromPreferences(1.5f, "GameOverDelay"), 2.25f);
  EXPECT_FLOAT_EQ(ServerConfigs::GetFloatFromPreferences(120.0f, "SecondsPerRecharge"), 120.0f);
  EXPECT_TRUE(log.Contains("'SecondsPerRecharge's stored string-value of 'soon'"));
  // The float is written without decimals: 120.0f appears as '120'.
  EXPECT_TRUE(log.Contains("Defaulting to existing value of '120'"));
  // An empty current text comes back unchanged, but the log line names it 'null'.
  EXPECT_EQ(ServerConfigs::GetStringFromPreferences("", "Missing"), "");
  EXPECT_TRUE(log.Contains("Server Configs: Warning: 'Missing' couldn't be found in Preferences. Defaulting to existing value of 'null'"));
  std::string text;
  EXPECT_FALSE(ServerConfigs::TryGetStringFromPreferences("Missing", text));
  // The name is lowered before the lookup, so this finds the entry stored as SC_gameoverdelay.
  EXPECT_TRUE(ServerConfigs::TryGetStringFromPreferences("GAMEOVERDELAY", text));
  EXPECT_EQ(text, "2.25");
}

// The run's tunables read the stored settings through the remote settings' typed readers, as the wiring
// installs them; the video-sharing switch rides on the same refresh.
TEST_F(ServerConfigsTest, TheRefreshRunsOncePerProcessAndFeedsTheRunsTunables) {
  // The tunables are statics that outlive the test, so their values are noted here and put back at
  // the end.
  const int lives = GameManager::StartingLives;
  const float delay = GameManager::GameOverDelay;
  const bool sharing = VideoSharingManager::videoSharingEnabled;
  // Install returns the readers it replaces, which the last line of the test installs again.
  const auto* readers = GameManagerTunables::ServerReaders::Install(&ServerConfigs::ReadersForTheRun());
  Store("SC_livesstarting", "5");
  // A text that is no number leaves this one tunable at its old value while the others in the same
  // refresh still change.
  Store("SC_gameoverdelay", "oops");
  Store("SC_videosharing_enabled", "false");
  ServerConfigs::Refresh();
  EXPECT_EQ(GameManager::StartingLives, 5);
  EXPECT_FLOAT_EQ(GameManager::GameOverDelay, delay);
  EXPECT_FALSE(VideoSharingManager::videoSharingEnabled);
  // Changes the stored value after the refresh. If the second call read the settings again,
  // StartingLives would become 9.
  Store("SC_livesstarting", "9");
  ServerConfigs::Refresh();
  EXPECT_EQ(GameManager::StartingLives, 5) << "the second refresh does nothing";
  int calls = 0;
  // Installed after the first refresh, the counter shows that a later call does not even reach the
  // tunables' Refresh().
  const CountedRefresh counted(calls);
  ServerConfigs::Refresh();
  EXPECT_EQ(calls, 0);
  GameManager::StartingLives = lives;
  VideoSharingManager::videoSharingEnabled = sharing;
  GameManagerTunables::ServerReaders::Install(readers);
}

// Without the remote settings' readers every tunable keeps its value, the video-sharing switch included.
TEST_F(ServerConfigsTest, WithoutTheReadersTheRefreshKeepsEveryValue) {
  const auto* readers = GameManagerTunables::ServerReaders::Install(nullptr);
  const int lives = GameManager::StartingLives;
  const bool sharing = VideoSharingManager::videoSharingEnabled;
  Store("SC_livesstarting", "5");
  // Stores the opposite of the current switch, so a value that was read by mistake would show.
  Store("SC_videosharing_enabled", sharing ? "false" : "true");
  ServerConfigs::Refresh();
  EXPECT_EQ(GameManager::StartingLives, lives);
  EXPECT_EQ(VideoSharingManager::videoSharingEnabled, sharing);
  GameManagerTunables::ServerReaders::Install(readers);
}

TEST_F(ServerConfigsTest, TheStampIsRecentForFiveWholeMinutes) {
  using namespace std::chrono;
  const auto now = DateTimeTool::NowGreenTime();
  // Cut to whole seconds, because %S would print a fraction for a finer time and the stamp would
  // no longer have the expected form.
  auto stamp = [](DateTime t) { return fmt::format("{:%Y-%m-%dT%H:%M:%S}", floor<seconds>(t)); };
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool recent;
  };
  // Age counts in whole minutes: 5 min 59 s is still five, 6 min 1 s is six and too old. A stamp
  // two hours ahead counts as recent, while a malformed text or a date like 30 February counts as
  // no stamp.
  const Case cases[] = {
      {"no stamp", std::nullopt, false},
      {"just now", stamp(now), true},
      {"5 min 59 s", stamp(now - minutes(5) - seconds(59)), true},
      {"6 min", stamp(now - minutes(6) - seconds(1)), false},
      {"in the future", stamp(now + hours(2)), true},
      {"not the sortable form", "2026-01-01 00:00:00", false},
      {"a date that is none", "2026-02-30T00:00:00", false},
      {"trailing text", stamp(now) + "Z", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs().DeleteKey(ServerConfigs::preferencesRefreshKey);
    if (c.stored) Store(ServerConfigs::preferencesRefreshKey, *c.stored);
    EXPECT_EQ(ServerConfigs::DataWasRefreshedInPeriod(), c.recent);
  }
  // Writes a stamp that the reader accepts, and marks the data as loaded.
  ServerConfigs::UpdateDataRefreshDate();
  EXPECT_TRUE(ServerConfigs::hasLoadedDataFromGlobalRefresh);
  EXPECT_TRUE(ServerConfigs::DataWasRefreshedInPeriod());
}

TEST_F(ServerConfigsTest, TheSettingsDownloadStoresTheTextAndStampsEvenWhenItFails) {
  Peer().On("/config/config.txt", {.body = "  name,value\n\"LivesPerVideo\",\"4\"\n  "});
  // The file name is appended directly to this directory, so the trailing slash is needed.
  ServerConfigs::m_serverConfigDirectory = Peer().Url("/config/");
  int refreshes = 0;
  const CountedRefresh counted(refreshes);
  ServerConfigs* host = ServerConfigs::Instance();
  EXPECT_EQ(host->GetGameObject()->Name(), "ServerConfig Controller");
  // The host object is created once; a second call returns the same one.
  EXPECT_EQ(ServerConfigs::Instance(), host);
  engine::RoutineHandle run = host->StartRoutine(ServerConfigs::RefreshData());
  ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
  EXPECT_EQ(engine::Prefs().GetString("SC_livespervideo"), "4");
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(ServerConfigs::DataWasRefreshedInPeriod());

  // A failed download keeps the settings and still stamps the date.
  engine::Prefs().DeleteKey(ServerConfigs::preferencesRefreshKey);
  Peer().On("/config/config.txt", {.status = 503, .body = "busy"});
  LogCapture log;
  run = host->StartRoutine(ServerConfigs::RefreshData());
  ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
  EXPECT_EQ(engine::Prefs().GetString("SC_livespervideo"), "4");
  EXPECT_TRUE(ServerConfigs::DataWasRefreshedInPeriod());
  EXPECT_TRUE(log.Contains(fmt::format("Server Configs: Error: Problem trying to get www from: {0}config.txt.  Error message: HTTP status 503",
                                       Peer().Url("/config/"))));
  // Still the one refresh from the first download: the failed one never reaches the settings text.
  EXPECT_EQ(refreshes, 1);

  // Offline nothing is asked.
  auto facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  // The peer already holds the requests of the two downloads above, so the check compares with
  // this count and not with zero.
  const size_t asked = Peer().Received().size();
  run = host->StartRoutine(ServerConfigs::RefreshData());
  RunUntil([&] { return !run.IsRunning(); });
  EXPECT_EQ(Peer().Received().size(), asked);
}

}  // namespace
