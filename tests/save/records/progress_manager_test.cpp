/*
 * Drives ProgressManager and ScoreManager through finished runs and checks what they answer, what
 * reaches the store and what survives a restart. Run passes a result to RecordRunResult, and the
 * getters then read the best, last and session values that came of it. Levels are addressed by a
 * zero-based index, while the streak keys use the level number, which is one higher. The fixture's
 * Restart drops values held in memory, so later reads show what was persisted. ScoreManager is
 * static too, so its tests call Initialize before they score.
 */
#include "save/records/progress_manager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "records_fixture.h"
#include "save/encode_config.h"
#include "support/log_capture.h"

namespace {

using records_test::RecordsFixture;

class ProgressManagerTest : public RecordsFixture {
 protected:
  // The end of a run: its percent, diamonds and crowns.
  void Run(int index, int percent, int gems = 0, int crowns = 0) {
    ProgressManager::RecordRunResult(index, percent, gems, crowns);
  }
  // Takes the level number, not the index that Run takes: the streak of Run(0, ...) is read with
  // 1. The fallback "absent" tells a key that was never written from a stored zero streak.
  std::string StoredStreak(int levelNumber) {
    return EncodeConfig::getConfig(EncodeConfig::KeyName(EncodeConfig::Key::Key_Continuity_Pass_Level_, levelNumber),
                                   "absent");
  }
};

TEST_F(ProgressManagerTest, BestLastAndRecordFollowTheRuns) {
  Run(1, 60);
  EXPECT_TRUE(ProgressManager::HighscoreWasJustBeaten(1));
  // A worse run replaces only the last value: the best and the session best stay at 60, and the
  // highscore flag raised by the first run falls again.
  Run(1, 40);
  EXPECT_EQ(ProgressManager::GetProgress(1), 60);
  EXPECT_EQ(ProgressManager::GetLastProgress(1), 40);
  EXPECT_EQ(ProgressManager::GetProgressUpToLast(1), 60);
  EXPECT_FLOAT_EQ(ProgressManager::GetLastProgressFloat(1), 0.4f);
  EXPECT_EQ(ProgressManager::GetProgressThisSession(1), 60);
  EXPECT_FALSE(ProgressManager::HighscoreWasJustBeaten(1));
  EXPECT_FALSE(ProgressManager::IsWorldComplete(1));

  // Going from 60 to 100 is both a new best and a first completion, so the first flag comes back
  // true and the second false.
  Run(1, 100);
  bool first = false, again = false;
  EXPECT_TRUE(ProgressManager::HighscoreWasJustBeaten(1, first, again));
  EXPECT_TRUE(first);
  EXPECT_FALSE(again);
  EXPECT_TRUE(ProgressManager::WasJustCompleted(1));
  // A second 100 only equals the best, so it counts as a completion and a re-completion but not as
  // a beaten highscore.
  Run(1, 100);
  EXPECT_TRUE(ProgressManager::WasJustCompleted(1));
  EXPECT_TRUE(ProgressManager::WasJustReCompleted(1));
  EXPECT_FALSE(ProgressManager::WasJustCompletedForFirstTime(1));
  EXPECT_FALSE(ProgressManager::HighscoreWasJustBeaten(1));

  // Only the bests persist; the session starts again at 0.
  Restart();
  EXPECT_EQ(ProgressManager::GetProgress(1), 100);
  EXPECT_TRUE(ProgressManager::IsWorldComplete(1));
  EXPECT_EQ(ProgressManager::GetLastProgress(1), 100);
  EXPECT_EQ(ProgressManager::GetProgressThisSession(1), 0);
  // The best is kept under the letter P and the zero-based index, so index 1 (level 2) lives in
  // "P1".
  EXPECT_EQ(Store().GetInt("P1"), 100);
}

// The values are put in the store behind the manager's back, and the restart makes it load them.
// Each getter then limits its answer: 120 percent reads as 100, 70 diamonds as level 1's 50, and 5
// crowns as 3.
TEST_F(ProgressManagerTest, StoredBestsAreClampedOnTheWayOut) {
  PersistantSecured::Int("P0", 0).Set(120);
  PersistantSecured::Int("G0", 0).Set(70);  // level 1 has 50 diamonds
  PersistantSecured::Int("CrownsX0", 0).Set(5);
  Restart();
  EXPECT_EQ(ProgressManager::GetProgress(0), 100);
  EXPECT_TRUE(ProgressManager::IsWorldComplete(0));
  EXPECT_EQ(ProgressManager::GetGems(0), 50);
  EXPECT_EQ(ProgressManager::GetCrowns(0), 3);
  // GetAllProgress counts completed levels here, not percent: one level at 100 gives 1.
  EXPECT_EQ(ProgressManager::GetAllProgress(), 1);
  EXPECT_EQ(ProgressManager::GetAllCrowns(), 3);
}

// Each best is kept on its own, not as one best run. The second run gets further (50 against 30),
// yet the 12 diamonds and 2 crowns of the first stay. The total over the levels adds bests, so it
// is 12 and not 12 + 8.
TEST_F(ProgressManagerTest, DiamondsAndCrownsKeepTheirBests) {
  Run(2, 30, 12, 2);
  Run(2, 50, 8, 1);
  EXPECT_EQ(ProgressManager::GetGems(2), 12);
  EXPECT_EQ(ProgressManager::GetLastGems(2), 8);
  EXPECT_EQ(ProgressManager::GetCrowns(2), 2);
  EXPECT_EQ(ProgressManager::GetLastCrowns(2), 1);
  EXPECT_EQ(ProgressManager::GetAllDiamonds(), 12);
}

TEST_F(ProgressManagerTest, CompletionStreakCountsOnlyRecordedRunsOfLeaderboardLevels) {
  // Level index 0 is level 1, the one with a single-level leaderboard.
  const struct {
    // The streak text is three numbers: whether the latest run completed the level, the
    // completions in a row up to now, and the longest such row. After three completions it reads
    // "1,3,3"; the 40 breaks the row but keeps the longest, "0,0,3"; the next 100 starts a new
    // row, "1,1,3".
    int percent;
    const char* streak;
  } runs[] = {{100, "1,1,1"}, {100, "1,2,2"}, {100, "1,3,3"}, {40, "0,0,3"}, {100, "1,1,3"}};
  for (const auto& run : runs) {
    Run(0, run.percent);
    EXPECT_EQ(StoredStreak(1), run.streak) << run.percent;
    EXPECT_EQ(ProgressManager::GetStreak(0), run.streak);
  }
  // Had the restore counted as a run, the streak would have moved on to "1,2,3".
  ProgressManager::RestoreResult(0, 100, 0, 0);  // a restore from the server
  EXPECT_EQ(StoredStreak(1), "1,1,3");
  Run(1, 100);  // level 2 has no single-level leaderboard
  EXPECT_EQ(StoredStreak(2), "absent");
  EXPECT_EQ(ProgressManager::GetStreak(1), "0,0,0");
}

// A streak is accepted only as exactly three numbers. Too few, too many or non-numeric parts make
// the whole text count as "0,0,0", with nothing salvaged from its readable parts, so the next
// completion writes "1,1,1". Each pass overwrites the good streak left by the pass before.
TEST_F(ProgressManagerTest, DamagedStreakStartsAgainFromZero) {
  for (const char* damaged : {"1,2", "a,b,c", "", "1,2,3,4", "1,2,"}) {
    ASSERT_TRUE(
        EncodeConfig::setConfig(EncodeConfig::KeyName(EncodeConfig::Key::Key_Continuity_Pass_Level_, 1), damaged));
    EXPECT_EQ(ProgressManager::GetStreak(0), "0,0,0") << damaged;
    Run(0, 100);
    EXPECT_EQ(StoredStreak(1), "1,1,1") << damaged;
  }
}

TEST_F(ProgressManagerTest, IndicesOutsideTheLevelsAreLoggedAndAnswerDefaults) {
  testing_support::LogCapture log;
  for (int outside : {-1, 53, 1000}) {
    EXPECT_EQ(ProgressManager::GetCrowns(outside), 0);
    EXPECT_EQ(ProgressManager::GetProgress(outside), 0);
    EXPECT_EQ(ProgressManager::GetGems(outside), 0);
    EXPECT_FALSE(ProgressManager::IsWorldComplete(outside));
    ProgressManager::RecordRunResult(outside, 100, 5, 3);
  }
  // The logged error and the absent "P53" together show that the run was dropped, not written to a
  // new key. The total stays 0 although each refused run claimed 100 percent.
  EXPECT_TRUE(log.Contains("PGMN: ERROR: Recording a result of level index 53"));
  EXPECT_FALSE(Store().HasKey("P53"));
  EXPECT_EQ(ProgressManager::GetAllProgress(), 0);
}

TEST_F(ProgressManagerTest, CurrentLevelIsTheWorldBeingPlayed) {
  // The world number counts from 1, so world 3 is level index 2. The getters without an argument
  // must subtract one, or they would miss the 70 recorded below.
  records.worldNum = [] { return 3; };
  Run(2, 70);
  EXPECT_EQ(ProgressManager::GetProgress(), 70);
  EXPECT_EQ(ProgressManager::GetLastProgress(), 70);
}

TEST_F(ProgressManagerTest, DebugResultAppliesOnlyOffTheReleaseSwitch) {
  DebugConfig::DebugDeath100(true);
  Run(2, 10, 1, 0);
  EXPECT_EQ(ProgressManager::GetProgress(2), 10);
  // The debug flag alone changed nothing above, because the fixture sets IsRelease to true. With
  // it off, the same run of 10 percent is recorded as 100 with full diamonds and crowns, still
  // limited to what the level holds.
  DebugConfig::IsRelease = false;
  Run(2, 10, 1, 0);
  EXPECT_EQ(ProgressManager::GetProgress(2), 100);
  EXPECT_EQ(ProgressManager::GetGems(2), 30);  // 100 diamonds, at most the level's 30
  EXPECT_EQ(ProgressManager::GetCrowns(2), 3);
}

// Five vita make one life. SetVita(7) gives 7 / 5 = 1.4 lives, shown as 1 whole life; TakeLife
// removes five vita, leaving 2, which is 0.4 lives. HasLife needs a whole life, so it then answers
// false.
TEST_F(ProgressManagerTest, VitaMakesLivesFiveAtATime) {
  // Every change of the vita hands the lives to the HUD's saves display.
  std::vector<std::pair<float, int>> shown;
  records.setSaves = [&shown](float saves, int savesAsInt) { shown.emplace_back(saves, savesAsInt); };
  ScoreManager::Initialize();
  // Drops whatever Initialize reported, so that the two entries counted below belong to SetVita
  // and TakeLife.
  shown.clear();
  ScoreManager::SetVita(7);
  EXPECT_FLOAT_EQ(ScoreManager::Lives, 1.4f);
  EXPECT_EQ(ScoreManager::LivesAsInt, 1);
  EXPECT_EQ(ScoreManager::VitaAsInt, 7);
  EXPECT_TRUE(ScoreManager::HasLife());
  ScoreManager::TakeLife();
  EXPECT_FLOAT_EQ(ScoreManager::Vita, 2.0f);
  EXPECT_EQ(ScoreManager::LivesUsedAsInt, 1);
  EXPECT_FALSE(ScoreManager::HasLife());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FLOAT_EQ(shown[0].first, 1.4f);
  EXPECT_EQ(shown[0].second, 1);
  EXPECT_FLOAT_EQ(shown[1].first, 0.4f);
  EXPECT_EQ(shown[1].second, 0);
}

TEST_F(ProgressManagerTest, ScoreFractionsCurrencyAndBestScore) {
  ScoreManager::Initialize();
  // Fractions add up across calls: 0.75 + 0.75 is 1.5, of which 1 goes to the score and 0.5 waits
  // in scoreFractions. Adding 4 then brings score, currency and highscore to 5.
  ScoreManager::AddScore(0.75f);
  ScoreManager::AddScore(0.75f);
  EXPECT_EQ(ScoreManager::Score, 1);
  EXPECT_FLOAT_EQ(ScoreManager::scoreFractions, 0.5f);
  ScoreManager::AddScore(4);
  EXPECT_EQ(ScoreManager::Currency, 5);
  EXPECT_EQ(ScoreManager::Highscore, 5);
  EXPECT_TRUE(ScoreManager::HighscoreThisGame);
  // Taking more than there is empties the currency and does not go negative: 5 - 9 ends at 0.
  ScoreManager::TakeCurrency(9);
  EXPECT_EQ(ScoreManager::Currency, 0);
  Restart();
  ScoreManager::Initialize();
  EXPECT_EQ(ScoreManager::Highscore, 5);
  // The best score is stored under "MUS_VOL", whatever that name suggests. Changing the key would
  // lose the best scores already saved.
  EXPECT_EQ(Store().GetInt("MUS_VOL"), 5);
  EXPECT_FALSE(ScoreManager::HighscoreThisGame);
}

}  // namespace
