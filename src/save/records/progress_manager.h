#pragma once
// ProgressManager: for each of the 53 levels (level index 0 to 52, level number = index + 1) the best
// progress in per cent, the best diamonds ("gems") and crowns, the result of the last recorded run and of
// this session, and the completion flags the result screens read right after a run. The three bests persist
// as secured integers ("P", "G" and "CrownsX" followed by the index); the rest lives for the process.
// Levels with a single-level leaderboard also keep a completion streak, enciphered under
// Key_Continuity_Pass_Level_ + level number as "last,streak,best" ("0,0,0" when absent or damaged).
//
// An index outside 0..52 is logged and answered with the default (0, false); nothing is recorded for it.

#include <array>
#include <memory>
#include <string>

#include "save/persistant_secured.h"

class ProgressManager {
 public:
  static constexpr int kLevelCount = 53;
  static constexpr int kMaxCrowns = 3;
  static constexpr int kCompletePercent = 99;  // a run above this percentage completes the level

  class Progress {
   public:
    explicit Progress(int levelIndex);

    // Records a run's percent; answers whether the best was raised.
    bool Set(int percent);
    // Records a run's diamonds and crowns; bests never decrease. Answer whether each best was raised.
    bool SetGems(int gems);
    bool SetCrowns(int crowns);
    bool IsNotComplete() const { return !IsComplete; }
    std::string ToString() const;

    int LevelNumber;
    PersistantSecured::Int storedProgress;
    PersistantSecured::Int storedGems;
    PersistantSecured::Int storedCrowns;
    int ProgressPercentage = 0;
    int ProgressPercentageLast = 0;
    int ProgressPercentageUpToLast = 0;
    int ProgressPercentageThisSession = 0;
    float ProgressPercent = 0.0f;
    float ProgressPercentLast = 0.0f;
    float ProgressPercentUpToLast = 0.0f;
    float ProgressPercentThisSession = 0.0f;
    bool IsComplete = false;
    bool RecordWasJustBroken = false;
    bool WasJustCompleted = false;
    bool WasJustCompletedForFirstTime = false;
    bool WasJustReCompleted = false;
    int Gems = 0;
    int GemsLast = 0;
    int Crowns = 0;
    int CrownsLast = 0;
  };

  static void TryInitialize();

  // The result of a run as the run's end records it: the completion streak, the per cent, gems and crowns,
  // in one preference batch. The run calls it once for each end of a run (FinishManager's RecordRunEnd).
  static void RecordRunResult(int levelNumber, int scorePercentage, int gemsCollected, int crownsCollected);
  // A trial stopped at its end point: the completion streak and the per cent; a trial keeps no gems or crowns.
  static void RecordTrialProgress(int levelNumber, int scorePercentage);
  // A result restored from the game server: per cent, gems and crowns as they stand, the streak untouched.
  static void RestoreResult(int levelNumber, int scorePercentage, int gemsCollected, int crownsCollected);

  // Getters by level index; the forms without an index use the level being played.
  static int GetProgress(int levelNumber);  // at most 100
  static int GetProgress() { return GetProgress(currentLevelNumber()); }
  static float GetProgressFloat(int levelNumber);
  static float GetProgressFloat() { return GetProgressFloat(currentLevelNumber()); }
  static int GetLastProgress(int levelNumber);
  static int GetLastProgress() { return GetLastProgress(currentLevelNumber()); }
  static float GetLastProgressFloat(int levelNumber);
  static float GetLastProgressFloat() { return GetLastProgressFloat(currentLevelNumber()); }
  static int GetProgressUpToLast(int levelNumber);
  static int GetProgressUpToLast() { return GetProgressUpToLast(currentLevelNumber()); }
  static float GetProgressFloatUpToLast(int levelNumber);
  static float GetProgressFloatUpToLast() { return GetProgressFloatUpToLast(currentLevelNumber()); }
  static int GetProgressThisSession(int levelNumber);
  static int GetProgressThisSession() { return GetProgressThisSession(currentLevelNumber()); }
  static float GetProgressFloatThisSession(int levelNumber);
  static float GetProgressFloatThisSession() { return GetProgressFloatThisSession(currentLevelNumber()); }
  static bool IsWorldComplete(int levelNumber);
  static bool IsWorldComplete() { return IsWorldComplete(currentLevelNumber()); }
  static bool IsWorldNotComplete(int levelNumber) { return !IsWorldComplete(levelNumber); }
  static bool IsWorldNotComplete() { return IsWorldNotComplete(currentLevelNumber()); }
  static bool WasJustCompleted(int levelNumber);
  static bool WasJustCompleted() { return WasJustCompleted(currentLevelNumber()); }
  static bool WasJustCompletedForFirstTime(int levelNumber);
  static bool WasJustCompletedForFirstTime() { return WasJustCompletedForFirstTime(currentLevelNumber()); }
  static bool WasJustReCompleted(int levelNumber);
  static bool WasJustReCompleted() { return WasJustReCompleted(currentLevelNumber()); }
  static bool HighscoreWasJustBeaten(int levelNumber);
  static bool HighscoreWasJustBeaten() { return HighscoreWasJustBeaten(currentLevelNumber()); }
  static bool HighscoreWasJustBeaten(int levelNumber, bool& wasJustCompletedForFirstTime, bool& wasJustReCompleted);
  static bool HighscoreWasJustBeaten(bool& wasJustCompletedForFirstTime, bool& wasJustReCompleted) {
    return HighscoreWasJustBeaten(currentLevelNumber(), wasJustCompletedForFirstTime, wasJustReCompleted);
  }
  // At most the level's diamond total.
  static int GetGems(int levelNumber);
  static int GetGems() { return GetGems(currentLevelNumber()); }
  static int GetLastGems(int levelNumber);
  static int GetLastGems() { return GetLastGems(currentLevelNumber()); }
  static int GetCrowns(int levelNumber);  // at most 3
  static int GetCrowns() { return GetCrowns(currentLevelNumber()); }
  static int GetLastCrowns(int levelNumber);
  static int GetLastCrowns() { return GetLastCrowns(currentLevelNumber()); }

  // The smaller of gems and the diamond total of level number worldNum; of crowns and 3.
  static int GemsClamped(int gems, int worldNum);
  static int CrownsClamped(int crowns);

  // Totals over every level: levels complete, best diamonds, best crowns.
  static int GetAllProgress();
  static int GetAllDiamonds();
  static int GetAllCrowns();

  // The streak text of a level index, "last,streak,best".
  static std::string GetStreak(int levelNumber);

  // Forgets the records (tests that simulate a new launch over the same store).
  static void SimulateRestart();

 private:
  static int currentLevelNumber();
  // The record of an index, or null (logged) when the index is outside 0..52.
  static Progress* RecordOf(int levelNumber, const char* operation);
  static void UpdateStreak(int levelNumber, int scorePercentage);
  // The one writer of a result: the streak when asked, the per cent, and the gems and crowns when asked.
  static void Store(int levelNumber, int scorePercentage, int gemsCollected, int crownsCollected, bool withStreak,
                    bool withPickups);

  static inline std::array<std::unique_ptr<Progress>, kLevelCount> progress;
  static inline bool initialized = false;
};

// ScoreManager: the run's vita (one per diamond picked up; five make a life) and two secured totals loaded at
// the start of each run, the currency ("SFX_VOL") and the best score ("MUS_VOL"); those keys are part of
// the save format. Nothing shows these values.
class ScoreManager {
 public:
  static constexpr int vitaForLife = 5;

  static void Initialize();
  static void AddVita(int addedVita) { SetVita(Vita + static_cast<float>(addedVita)); }
  static void AddVita(float addedVita) { SetVita(Vita + addedVita); }
  static void SetVita(float newVitaAmmount);
  static void SetVita(int newVitaAmmount) { SetVita(static_cast<float>(newVitaAmmount)); }

  static void AddScore() { AddScore(1); }
  static void AddScore(int n);
  static void AddScore(float fraction);
  static void SetScore(int s);
  static void SetScore(float s) { SetScore(static_cast<int>(s)); }
  static void SetHighscore(int h);
  static void AddCurrency() { AddCurrency(1); }
  static void AddCurrency(int n);
  static void SetCurrency(int value);
  static void SetCurrency(float value) { SetCurrency(static_cast<int>(value)); }
  static void TakeCurrency(int n);

  static bool HasLife() { return Lives > 1.0f; }
  static void TakeLife();

  static inline float Vita = 0.0f;
  static inline float Lives = 0.0f;
  static inline float LivesUsed = 0.0f;
  static inline int VitaAsInt = 0;
  static inline int LivesAsInt = 0;
  static inline int LivesUsedAsInt = 0;
  static inline int Score = 0;
  static inline int Highscore = 0;
  static inline int Currency = 0;
  static inline bool HighscoreThisGame = false;
  static inline float scoreFractions = 0.0f;
  static inline std::string ScoreAsString = "0";
  static inline std::string HighscoreAsString = "0";
  static inline std::string CurrencyAsString = "0";

 private:
  static PersistantSecured::Int& storedCurrency();
  static PersistantSecured::Int& storedHighscore();
};
