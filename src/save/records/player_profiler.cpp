/*
 * Keeps persisted counters and statistics about the player's runs, and measures the time since the
 * last interstitial. Each persisted value is a function-local static behind an accessor, built on
 * first use. OnGameplayStart notes the moment from which OnDeath works out the play time, while
 * OnDeath and AddNewSurvived supply the counts that GetRatio divides. The ratios are cached in
 * memory, and both of those recorders mark the cache stale. InterstitialTimer shares none of this
 * state and works from one stored timestamp.
 */
#include "save/records/player_profiler.h"

#include <chrono>
#include <cmath>

#include "app/core/debuger.h"
#include "save/player_prefences.h"
#include "save/records/record_services.h"

Persistant::Int& PlayerProfiler::game() {
  static Persistant::Int value("Game", "Game", 0);
  return value;
}
Persistant::Int& PlayerProfiler::recording() {
  static Persistant::Int value("RecordingCount", "Recording", 0);
  return value;
}
Persistant::Int& PlayerProfiler::tutorial() {
  static Persistant::Int value("Tutorial", "Tutorial", 0);
  return value;
}
Persistant::Bool& PlayerProfiler::recordingExplained() {
  static Persistant::Bool value("Recording Explained", "Recording Explained", false);
  return value;
}
Persistant::Bool& PlayerProfiler::alertsExplained() {
  static Persistant::Bool value("Alerts Explained", "Alerts Explained", false);
  return value;
}
Persistant::Bool& PlayerProfiler::autoPauseExplained() {
  static Persistant::Bool value("AutoPause Explained", "Auto-Pause Explained", false);
  return value;
}
PersistantCollection::IntDict& PlayerProfiler::playerSurvivals() {
  static PersistantCollection::IntDict value("TypeSurvived", "BucketType Survived List", true);
  return value;
}
PersistantCollection::IntDict& PlayerProfiler::playerDeaths() {
  static PersistantCollection::IntDict value("TypeDied", "BucketType Died List", true);
  return value;
}
PersistantCollection::IntList& PlayerProfiler::playtimes() {
  static PersistantCollection::IntList value("PlayTimes", "Play Times List", kRecentLength);
  return value;
}
PersistantCollection::IntList& PlayerProfiler::segmentCounts() {
  static PersistantCollection::IntList value("Segments", "Segment Counts List", kRecentLength);
  return value;
}
PersistantCollection::RunningValue& PlayerProfiler::playtime() {
  static PersistantCollection::RunningValue value("PlayTime", "Playtime Running Value");
  return value;
}
PersistantCollection::RunningValue& PlayerProfiler::segmentCount() {
  static PersistantCollection::RunningValue value("Sgements", "Sgement Counts Running Value");
  return value;
}
Persistant::Int& PlayerProfiler::lastDeathType() {
  static Persistant::Int value("LastDeath", "Last Death");
  return value;
}
Persistant::DateTime& PlayerProfiler::lastDeathTime() {
  static Persistant::DateTime value("LastDeathTime", "Last Death");
  return value;
}
PersistantSecured::Int& PlayerProfiler::highscore() {
  static PersistantSecured::Int value("GRN", "Greatest Row Num", 0);
  return value;
}

// Only the in-memory members are reset. The persisted values are function-local statics that stay
// constructed and keep what they hold.
void PlayerProfiler::SimulateRestart() {
  playStartTime.reset();
  typesRatios.clear();
  typesRatiosUpdated = false;
  lastBucketTypeNum.reset();
}

void PlayerProfiler::OnGameplayStart() {
  playStartTime = DateTimeTool::NowGreenTime();
  // GamesPlayed is one less than GameNumber, because the number includes the game now starting:
  // during game 1 it gives 0.
  game().Append();
  Debuger::LogFormat("Player Profiler: Debug: Appending Game Number to {0} (Games played: {1})", GameNumber(),
                     GamesPlayed());
}

void PlayerProfiler::OnRecordingStart() {
  recording().Append();
  Debuger::LogFormat("Player Profiler: Debug: Appending Recording Number to {0} (Recordings made: {1})",
                     RecordingNumber(), RecordingsMade());
}

void PlayerProfiler::OnTutorial() {
  tutorial().Append();
  Debuger::LogFormat("Player Profiler: Debug: Appending Tutorial Number to {0} (Tutorials shown: {1})",
                     TutorialNumber(), TutorialsShown());
}

void PlayerProfiler::AddNewSurvived(int bucketTypeNum) {
  playerSurvivals().Append(bucketTypeNum);
  // A survival changes the type's ratio too: 3 survivals and 2 deaths give 2.5, and one more
  // survival gives 3.0.
  typesRatiosUpdated = false;
}

void PlayerProfiler::OnDeath() {
  // The death's statistics (lists with their counts, sums with their counts) are saved together.
  const PlayerPrefences::Batch together;
  const RecordRunServices& services = RecordRunServices::Current();
  lastDeathTime().SetAsNow();
  // Read once, so that the death count and the last death type name the same segment type.
  const int type = services.CurrentSegmentType();
  playerDeaths().Append(type);
  lastDeathType().Set(type);
  if (playStartTime) {
    // The start moment stays set after a death, so a further death without a new OnGameplayStart
    // is measured from the same start.
    const auto elapsed = DateTimeTool::NowGreenTime() - *playStartTime;
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    // The 64-bit count is capped at the largest int before the cast. Fractions were dropped by
    // duration_cast already: 59.9 seconds count as 59.
    const int playTime = seconds > 2147483647LL ? 2147483647 : static_cast<int>(seconds);
    playtimes().Add(playTime);
    playtime().Append(playTime);
  } else {
    Debuger::Log("Player Profiler: a death without a gameplay start adds no play time");
  }
  const int segments = services.CurrentSegmentCount();
  segmentCounts().Add(segments);
  segmentCount().Append(segments);
  const int row = services.BallRowNum();
  if (row > highscore().Get()) highscore().Set(row);
  typesRatiosUpdated = false;
}

// Rebuilds the ratios of all types from 0 to the last segment type when they are stale, then looks
// up the one asked for. A type without deaths gets no entry, which avoids a division by zero and
// leads to the -1. For 6 survivals and 2 deaths the result is 8 / 2 = 4.0.
float PlayerProfiler::GetRatio(int type) {
  if (!typesRatiosUpdated) {
    // The last type number is fetched once and kept until SimulateRestart. The loop below includes
    // it.
    if (!lastBucketTypeNum) lastBucketTypeNum = RecordRunServices::Current().LastSegmentType();
    for (int k = 0; k <= *lastBucketTypeNum; ++k) {
      const int died = GetTimesDied(k);
      if (died > 0) typesRatios[k] = static_cast<float>(GetTimesTried(k)) / static_cast<float>(died);
    }
    typesRatiosUpdated = true;
  }
  const auto it = typesRatios.find(type);
  return it == typesRatios.end() ? -1.0f : it->second;
}

bool PlayerProfiler::LastDeathWas(int type) {
  if (lastDeathType().Get() != type) return false;
  // A match is used up by asking. LastDeathWasNot goes through here as well, so the negative
  // question also clears a matching death.
  lastDeathType().Clear();
  return true;
}

std::string PlayerProfiler::GetDeathsDebugString() {
  const RecordRunServices& services = RecordRunServices::Current();
  std::string text;
  const std::vector<int> keys = playerDeaths().GetKeys();
  const std::vector<int> values = playerDeaths().GetValues();
  // Keys and values arrive as two separate lists paired by position, so the shorter one ends the
  // loop.
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
    if (!text.empty()) text += ", ";
    text += services.SegmentTypeName(keys[i]) + " = " + std::to_string(values[i]);
  }
  return text;
}

std::string InterstitialTimer::DateTimeToString(DateTime time) {
  // The pattern must stay the same as in StringToDateTime: a stamp that cannot be parsed back
  // makes SecondsSinceInterstitial restart the timer.
  return DateTimeTool::DateTimeToString(time, "yyyy-MM-dd HH:mm:ss");
}

std::optional<DateTime> InterstitialTimer::StringToDateTime(std::string_view text) {
  return DateTimeTool::StringToDateTime(text, "yyyy-MM-dd HH:mm:ss");
}

void InterstitialTimer::ResetInterstitialTimer() {
  PlayerPrefences::SetString(TimerKey, DateTimeToString(DateTimeTool::NowGreenTime()));
}

int InterstitialTimer::SecondsSinceInterstitial() {
  std::optional<DateTime> stamp = StringToDateTime(PlayerPrefences::GetString(TimerKey));
  // A moment after now (stored while the clock ran ahead) is taken as now.
  if (!stamp || *stamp > DateTimeTool::NowGreenTime()) {
    ResetInterstitialTimer();
    // Read back from the store instead of assumed, so the check below sees whether a stamp was
    // really kept.
    stamp = StringToDateTime(PlayerPrefences::GetString(TimerKey));
  }
  // With the preference gate off nothing is stored: the moment is now.
  const DateTime now = DateTimeTool::NowGreenTime();
  if (!stamp) return 0;
  const double seconds = std::chrono::duration<double>(now - *stamp).count();
  // The stamp holds whole seconds while now carries a fraction, so the difference is rarely whole:
  // 12.3 seconds become 13.
  return static_cast<int>(std::ceil(seconds));
}
