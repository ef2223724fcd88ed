/*
 * Covers the play statistics, the user settings and the timers for lives and interstitials, all of
 * which live in the preference store. The fixture feeds the profiler its segment type, segment
 * count and row through hooks, and a call to OnDeath() turns the current values into stored lists,
 * sums and counts. Many checks read the raw keys, since a renamed key would lose a player's saved
 * data. Restart() is used where an answer has to come from the store and not from memory.
 */
#include "save/records/player_profiler.h"

#include <gtest/gtest.h>

#include <chrono>

#include "records_fixture.h"
#include "save/records/lives_manager.h"
#include "save/records/user_settings.h"
#include "support/log_capture.h"

namespace {

using records_test::RecordsFixture;

class PlayerProfilerTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    testing_support::FakeRecords& s = records;
    // The hooks read the members when they are called, so a test can change segmentType, segments
    // or row between deaths without installing them again.
    s.currentSegmentType = [this] { return segmentType; };
    s.currentSegmentCount = [this] { return segments; };
    s.ballRowNum = [this] { return row; };
    s.segmentTypeName = [](int type) { return std::string(type == 0 ? "Start" : type == 1 ? "End" : "Level"); };
  }
  // Type 2 is named "Level" by the hook above, so deaths count there unless a test changes it.
  int segmentType = 2;
  int segments = 0;
  int row = 0;
};

TEST_F(PlayerProfilerTest, GameCounterStartsAtZeroAndTheFirstGameIsNumberOne) {
  EXPECT_EQ(PlayerProfiler::GameNumber(), 0);
  // Games played is one behind the game number but does not drop below zero: both are 0 here, and
  // game number 1 still means 0 played.
  EXPECT_EQ(PlayerProfiler::GamesPlayed(), 0);
  EXPECT_FALSE(PlayerProfiler::IsFirstGame());
  testing_support::LogCapture log;
  PlayerProfiler::OnGameplayStart();
  EXPECT_EQ(PlayerProfiler::GameNumber(), 1);
  EXPECT_TRUE(PlayerProfiler::IsFirstGame());
  EXPECT_TRUE(log.Contains("Player Profiler: Debug: Appending Game Number to 1 (Games played: 0)"));
  PlayerProfiler::OnTutorial();
  EXPECT_TRUE(log.Contains("Player Profiler: Debug: Appending Tutorial Number to 1 (Tutorials shown: 0)"));
}

TEST_F(PlayerProfilerTest, RecordingCounterAndRecordingSettingKeepSeparateKeys) {
  EXPECT_TRUE(UserSettings::IsRecordingOn());
  PlayerProfiler::OnRecordingStart();
  PlayerProfiler::OnRecordingStart();
  UserSettings::SetRecordingTo(false);
  // After the restart both answers come from the store, where a shared key would have let the
  // setting overwrite the count of 2.
  Restart();
  EXPECT_EQ(PlayerProfiler::RecordingNumber(), 2);
  EXPECT_EQ(PlayerProfiler::RecordingsMade(), 1);
  EXPECT_FALSE(UserSettings::IsRecordingOn());
  EXPECT_EQ(Store().GetInt("RecordingCount"), 2);
  EXPECT_EQ(Store().GetInt("Recording"), 0);
}

TEST_F(PlayerProfilerTest, ElevenDeathsKeepTheLastTenAndCountAllInTheAverages) {
  PlayerProfiler::OnGameplayStart();
  // The segment counts run from 1 to 11, so each stored entry shows which death it came from.
  for (int death = 1; death <= 11; ++death) {
    segments = death;
    PlayerProfiler::OnDeath();
  }
  EXPECT_EQ(Store().GetInt("Segments"), 10);
  // The oldest entry, 1, has been dropped and the rest moved down: slot 0 holds 2 and slot 9 holds
  // 11.
  EXPECT_EQ(Store().GetInt("Segments[0]"), 2);
  EXPECT_EQ(Store().GetInt("Segments[9]"), 11);
  EXPECT_FALSE(Store().HasKey("Segments[10]"));
  EXPECT_EQ(Store().GetInt("PlayTimes"), 10);
  EXPECT_EQ(Store().GetInt("SgementsCount"), 11);
  EXPECT_EQ(Store().GetInt("SgementsSum"), 66);
  EXPECT_EQ(Store().GetInt("PlayTimeCount"), 11);
  EXPECT_EQ(PlayerProfiler::GetLastSegmentCount(), 11);
  // The overall average covers all eleven deaths, 66 / 11 = 6. The recent one covers the ten kept,
  // (66 - 1) / 10 = 6.5.
  EXPECT_FLOAT_EQ(PlayerProfiler::GetAverageSgementCount(), 6.0f);
  EXPECT_FLOAT_EQ(PlayerProfiler::GetRecentAverageSgementCount(), 6.5f);
  EXPECT_EQ(PlayerProfiler::GetTimesDied(2), 11);
  // Deaths by type are saved as two lists matched by index: entry 0 pairs type 2 with its 11
  // deaths.
  EXPECT_EQ(Store().GetInt("TypeDiedKeys[0]"), 2);
  EXPECT_EQ(Store().GetInt("TypeDiedValues[0]"), 11);
  EXPECT_EQ(Store().GetInt("LastDeath"), 2);
  EXPECT_TRUE(Store().HasKey("LastDeathTime"));
}

TEST_F(PlayerProfilerTest, PlayTimeIsTheWholeSecondsSinceTheGameplayStart) {
  PlayerProfiler::OnGameplayStart();
  PlayerProfiler::OnDeath();
  EXPECT_EQ(Store().GetInt("PlayTimes"), 1);
  // The real clock may cross a second between start and death, so 0 and 1 are both right.
  EXPECT_GE(Store().GetInt("PlayTimes[0]"), 0);
  EXPECT_LE(Store().GetInt("PlayTimes[0]"), 1);
}

TEST_F(PlayerProfilerTest, DeathWithoutAGameplayStartAddsNoPlayTime) {
  PlayerProfiler::OnDeath();
  EXPECT_FALSE(Store().HasKey("PlayTimes"));
  // The sum may be absent or present as 0; what must not appear is time counted from a start that
  // never happened.
  EXPECT_FALSE(Store().HasKey("PlayTimeSum") && Store().GetInt("PlayTimeSum") != 0);
  EXPECT_EQ(PlayerProfiler::GetTimesDied(2), 1);  // the death itself still counts
  EXPECT_EQ(Store().GetInt("Segments"), 1);
}

TEST_F(PlayerProfilerTest, GreatestRowOnlyRises) {
  PlayerProfiler::OnGameplayStart();
  row = 150;
  PlayerProfiler::OnDeath();
  // A lower row after the record of 150 must leave both the held and the stored value alone.
  row = 120;
  PlayerProfiler::OnDeath();
  EXPECT_EQ(PlayerProfiler::GetRowsHighscore(), 150);
  EXPECT_EQ(Store().GetInt("GRN"), 150);
  EXPECT_EQ(PlayerProfiler::GetRowsHighscoreAsString(), "150");
}

TEST_F(PlayerProfilerTest, RatiosAndLastDeathBySegmentType) {
  PlayerProfiler::OnGameplayStart();
  PlayerProfiler::AddNewSurvived(0);
  PlayerProfiler::AddNewSurvived(2);
  PlayerProfiler::AddNewSurvived(2);
  PlayerProfiler::OnDeath();  // in a Level segment
  EXPECT_TRUE(PlayerProfiler::HaveSurvived(0));
  EXPECT_TRUE(PlayerProfiler::HaveNotSurvived(1));
  // Tries are survivals plus deaths: 2 + 1 = 3 for type 2, which over one death gives a ratio of
  // 3. The second death below makes it 4 / 2 = 2.
  EXPECT_EQ(PlayerProfiler::GetTimesTried(2), 3);
  EXPECT_FLOAT_EQ(PlayerProfiler::GetRatio(2), 3.0f);
  // With no deaths to divide by, the ratio answers -1.
  EXPECT_FLOAT_EQ(PlayerProfiler::GetRatio(0), -1.0f);  // no deaths there
  PlayerProfiler::OnDeath();
  EXPECT_FLOAT_EQ(PlayerProfiler::GetRatio(2), 2.0f);  // recomputed after the death
  EXPECT_EQ(PlayerProfiler::GetSurvivedsString(), "0:1, 2:2");
  EXPECT_EQ(PlayerProfiler::GetDeathsDebugString(), "Level = 2");

  // Asking about the wrong type must not clear the record, so this miss comes before the match on
  // type 2.
  EXPECT_FALSE(PlayerProfiler::LastDeathWas(1));
  EXPECT_TRUE(PlayerProfiler::LastDeathWas(2));
  EXPECT_FALSE(PlayerProfiler::LastDeathWas(2));  // a match clears the last death
}

TEST_F(PlayerProfilerTest, SettingsStartOnAndTogglesStore) {
  // Pairing the functions with their key lets one loop check all five settings; a setting wired to
  // another's key fails on its own name.
  struct Switch {
    bool (*isOn)();
    void (*toggle)();
    const char* key;
  };
  const Switch switches[] = {{&UserSettings::IsMusicOn, &UserSettings::ToggleMusic, "Music"},
                             {&UserSettings::IsSoundOn, &UserSettings::ToggleSound, "Sound Effects"},
                             {&UserSettings::AreAlertsOn, &UserSettings::ToggleAlerts, "Alerts"},
                             {&UserSettings::IsAutoPauseOn, &UserSettings::ToggleAutoPause, "Auto-Pause"},
                             {&UserSettings::IsRecordingOn, &UserSettings::ToggleRecording, "Recording"}};
  for (const Switch& s : switches) {
    EXPECT_TRUE(s.isOn()) << s.key;
    s.toggle();
    EXPECT_FALSE(s.isOn()) << s.key;
    EXPECT_EQ(Store().GetInt(s.key, -1), 0) << s.key;
    // The setting starts on, so an off answer after the restart can only have come from the stored
    // 0.
    Restart();
    EXPECT_FALSE(s.isOn()) << s.key;
    s.toggle();
    EXPECT_EQ(Store().GetInt(s.key, -1), 1) << s.key;
  }
  EXPECT_TRUE(UserSettings::IsMusicOn());
  EXPECT_FALSE(UserSettings::IsMusicOff());
}

TEST_F(PlayerProfilerTest, RechargeStartsOnceAndCompletesAfterItsDuration) {
  float left = 0.0f;
  EXPECT_FALSE(LivesManager::LivesAreRechargingNow());
  // The first call starts the recharge as well as answering, and reports the full 600 seconds as
  // left. The second must go on from that start instead of beginning again.
  EXPECT_FALSE(LivesManager::LivesHaveRecharged(600.0f, left));
  EXPECT_FLOAT_EQ(left, 600.0f);
  EXPECT_TRUE(LivesManager::LivesAreRechargingNow());
  EXPECT_FALSE(LivesManager::LivesHaveRecharged(600.0f, left));
  EXPECT_GT(left, 590.0f);
  EXPECT_FALSE(LivesManager::HasCompletedRecharge(600.0f));

  // The recharge started ten minutes ago.
  const DateTime earlier = DateTimeTool::NowGreenTime() - std::chrono::minutes(10);
  // The start time is rewritten in the store behind the manager's back, so the restart below is
  // needed for it to be seen.
  Store().SetString("RTI", DateTimeTool::DateTimeToString(earlier, "yyyy-MM-dd HH:mm:ss"));
  Restart();
  EXPECT_TRUE(LivesManager::LivesHaveRecharged(600.0f, left));
  EXPECT_LE(left, 0.0f);
  EXPECT_TRUE(LivesManager::HasCompletedRecharge(600.0f));
  // Ten minutes are 600 seconds: enough for the shorter duration, not for 900.
  EXPECT_FALSE(LivesManager::HasCompletedRecharge(900.0f));
}

// Stamps made while the clock ran ahead (a start dated 2099, then the real date): the recharge takes its own
// time from now, not that time plus the clock's lead, and the interstitial moment is taken as now.
TEST_F(PlayerProfilerTest, StampsInTheFutureAreTakenAsNow) {
  float left = 0.0f;
  // A recharge has to be running first, since the stamp below replaces its start time.
  EXPECT_FALSE(LivesManager::LivesHaveRecharged(600.0f, left));  // starts the recharge
  const DateTime ahead = DateTimeTool::NowGreenTime() + std::chrono::hours(24 * 365 * 73);
  Store().SetString("RTI", DateTimeTool::DateTimeToString(ahead, "yyyy-MM-dd HH:mm:ss"));
  Restart();
  EXPECT_FALSE(LivesManager::LivesHaveRecharged(600.0f, left));
  EXPECT_LE(left, 600.0f);
  EXPECT_GT(left, 590.0f);
  // Texts in this format sort in time order, because the fields run from year to second with
  // leading zeros; a plain string comparison is enough.
  EXPECT_LT(Store().GetString("RTI"), DateTimeTool::DateTimeToString(ahead, "yyyy-MM-dd HH:mm:ss"))
      << "the start moves back to now";

  Store().SetString("InsterTimerK", DateTimeTool::DateTimeToString(ahead, "yyyy-MM-dd HH:mm:ss"));
  EXPECT_GE(InterstitialTimer::SecondsSinceInterstitial(), 0);
  EXPECT_LE(InterstitialTimer::SecondsSinceInterstitial(), 1);
}

TEST_F(PlayerProfilerTest, InterstitialStampIsMadeWhenAbsentAndCountsUp) {
  // The stamp keeps whole seconds, so the fraction already gone rounds up to at most one.
  const int fresh = InterstitialTimer::SecondsSinceInterstitial();
  EXPECT_GE(fresh, 0);
  EXPECT_LE(fresh, 1);
  // A full stamp in the form yyyy-MM-dd HH:mm:ss is 19 characters long.
  EXPECT_EQ(Store().GetString("InsterTimerK").size(), 19u);
  const DateTime earlier = DateTimeTool::NowGreenTime() - std::chrono::seconds(30);
  // No restart is needed here, unlike with the recharge: the next call picks up the stamp straight
  // from the store.
  Store().SetString("InsterTimerK", DateTimeTool::DateTimeToString(earlier, "yyyy-MM-dd HH:mm:ss"));
  const int seconds = InterstitialTimer::SecondsSinceInterstitial();
  EXPECT_GE(seconds, 30);
  EXPECT_LE(seconds, 32);                          // rounded up, and the test may cross a second
  Store().SetString("InsterTimerK", "yesterday");  // damaged: made again
  EXPECT_LE(InterstitialTimer::SecondsSinceInterstitial(), 1);
}

}  // namespace
