#pragma once
// PlayerProfiler: counters of games, recordings and tutorials, the explanation flags, and the statistics of
// each death: per segment type the runs survived ("TypeSurvived") and the deaths ("TypeDied"), the last ten
// play times and segment counts ("PlayTimes", "Segments") with their running averages ("PlayTime",
// "Sgements", a key of the save format), the last death, and the greatest row reached ("GRN", secured).
// The recording counter is kept under "RecordingCount"; the key "Recording" is the recording setting's.
//
// A death without a gameplay start recorded in this process adds no play time.

#include <map>
#include <optional>
#include <string>

#include "app/core/date_time_tool.h"
#include "save/persistant.h"
#include "save/persistant_collection.h"
#include "save/persistant_date_time.h"
#include "save/persistant_secured.h"

class PlayerProfiler {
 public:
  static constexpr int kRecentLength = 10;  // entries kept in the play-time and segment-count lists

  static int GameNumber() { return game().Get(); }
  static int GetGameNumber() { return GameNumber(); }
  static int RecordingNumber() { return recording().Get(); }
  static int GetRecordingNumber() { return RecordingNumber(); }
  static int TutorialNumber() { return tutorial().Get(); }
  static int GetTutorialNumber() { return TutorialNumber(); }
  static int GamesPlayed() { return AtLeastZero(GameNumber() - 1); }
  static int GetGamesPlayed() { return GamesPlayed(); }
  static int RecordingsMade() { return AtLeastZero(RecordingNumber() - 1); }
  static int GetRecordingsMade() { return RecordingsMade(); }
  static int TutorialsShown() { return AtLeastZero(TutorialNumber() - 1); }
  static int GetTutorialsShown() { return TutorialsShown(); }
  static bool IsFirstGame() { return GameNumber() == 1; }
  static bool IsNotFirstGame() { return !IsFirstGame(); }

  static bool HaveExplainedRecording() { return recordingExplained().Get(); }
  static bool HaveNotExplainedRecording() { return !HaveExplainedRecording(); }
  static bool HaveExplainedAlerts() { return alertsExplained().Get(); }
  static bool HaveNotExplainedAlerts() { return !HaveExplainedAlerts(); }
  static bool HaveExplainedAutoPause() { return autoPauseExplained().Get(); }
  static bool HaveNotExplainedAutoPause() { return !HaveExplainedAutoPause(); }
  static void OnExplainedRecording() { recordingExplained().Set(true); }
  static void OnExplainedAlerts() { alertsExplained().Set(true); }
  static void OnExplainedAutoPause() { autoPauseExplained().Set(true); }

  static void OnGameplayStart();
  static void OnGameplayEnd() {}
  static void OnRecordingStart();
  static void OnTutorial();
  static void OnDeath();
  // The segment tracker, each time the ball leaves a segment alive.
  static void AddNewSurvived(int bucketTypeNum);

  static bool HaveSurvived(int type) { return playerSurvivals().Contains(type); }
  static bool HaveNotSurvived(int type) { return !HaveSurvived(type); }
  static int GetTimesDied(int type) { return playerDeaths().Get(type); }
  static int GetTimesSurvived(int type) { return playerSurvivals().Get(type); }
  static int GetTimesTried(int type) { return GetTimesSurvived(type) + GetTimesDied(type); }
  // Tries per death for the type; -1 for a type without deaths.
  static float GetRatio(int type);
  // Whether the last death was in a segment of the type; a match clears the stored last death.
  static bool LastDeathWas(int type);
  static bool LastDeathWasNot(int type) { return !LastDeathWas(type); }

  static float GetAveragePlaytime() { return playtime().GetAverage(); }
  static int GetAveragePlaytimeAsInt() { return playtime().GetAverageAsInt(); }
  static float GetAverageSgementCount() { return segmentCount().GetAverage(); }
  static int GetAverageSgementCountAsInt() { return segmentCount().GetAverageAsInt(); }
  static float GetRecentAveragePlaytime() { return playtimes().GetAverage(); }
  static int GetRecentAveragePlaytimeAsInt() { return playtimes().GetAverageAsInt(); }
  static float GetRecentAverageSgementCount() { return segmentCounts().GetAverage(); }
  static int GetRecentAverageSgementCountAsInt() { return segmentCounts().GetAverageAsInt(); }
  static int GetLastSegmentCount() { return segmentCounts().GetLast(); }
  static float GetLastSegmentCountAsFloat() { return static_cast<float>(GetLastSegmentCount()); }
  static std::string GetLastSegmentCountAsString() { return std::to_string(GetLastSegmentCount()); }
  static int GetRowsHighscore() { return highscore().Get(); }
  static float GetRowsHighscoreAsFloat() { return static_cast<float>(GetRowsHighscore()); }
  static std::string GetRowsHighscoreAsString() { return std::to_string(GetRowsHighscore()); }

  static std::string GetSurvivedsString() { return playerSurvivals().ToString(); }
  static std::string GetDeathsString() { return playerDeaths().ToString(); }
  // "name = count" per segment type with deaths, joined by ", "; no text without deaths.
  static std::string GetDeathsDebugString();

  // The persisted values, for the screens and tests that read them whole.
  static PersistantCollection::IntDict& playerSurvivals();
  static PersistantCollection::IntDict& playerDeaths();
  static PersistantCollection::IntList& playtimes();
  static PersistantCollection::IntList& segmentCounts();
  static PersistantCollection::RunningValue& playtime();
  static PersistantCollection::RunningValue& segmentCount();
  static Persistant::Int& lastDeathType();
  static Persistant::DateTime& lastDeathTime();
  static PersistantSecured::Int& highscore();

  // Forgets the play start and the ratios (tests that simulate a new launch).
  static void SimulateRestart();

 private:
  static int AtLeastZero(int value) { return value < 0 ? 0 : value; }
  static Persistant::Int& game();
  static Persistant::Int& recording();
  static Persistant::Int& tutorial();
  static Persistant::Bool& recordingExplained();
  static Persistant::Bool& alertsExplained();
  static Persistant::Bool& autoPauseExplained();

  static inline std::optional<DateTime> playStartTime;
  static inline std::map<int, float> typesRatios;
  static inline bool typesRatiosUpdated = false;
  static inline std::optional<int> lastBucketTypeNum;
};

// InterstitialTimer: the moment of the last interstitial ad, universal time as "yyyy-MM-dd HH:mm:ss" under
// "InsterTimerK" (through the preference gate).
class InterstitialTimer {
 public:
  static constexpr const char* TimerKey = "InsterTimerK";

  static void ResetInterstitialTimer();
  // Whole seconds (rounded up) since the stored moment; an absent or damaged stamp is reset first.
  static int SecondsSinceInterstitial();

 private:
  static std::string DateTimeToString(DateTime time);
  static std::optional<DateTime> StringToDateTime(std::string_view text);
};
