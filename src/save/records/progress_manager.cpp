/*
 * Holds the best, latest and session results of each level in memory, backed by persisted values,
 * and keeps a run's score, currency and lives in ScoreManager. Results enter through
 * RecordRunResult, RecordTrialProgress or RestoreResult, which all lead to Store; the per-level
 * getters read the same records through RecordOf. Level indexes start at 0 here, while the level
 * table, the streak keys and the diamond totals count from 1, hence the + 1 at those calls.
 * ScoreManager is independent of the level records: Initialize loads its stored currency and
 * highscore, and its setters write changes through at once.
 */
#include "save/records/progress_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/number_format.h"
#include "save/records/debug_config.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"

namespace {

float FromPercentageInt(int percentage) { return static_cast<float>(percentage) / 100.0f; }

constexpr const char* kNoStreak = "0,0,0";

// "last,streak,best" as three numbers; nothing when the text is not that form.
bool ParseStreak(const std::string& text, std::array<int, 3>& out) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  // getline yields no empty part after a final comma, so "1,2,3," would pass as three parts
  // without the second test. Empty text gives no parts, and the size test then stops before
  // back(), which is undefined on an empty string.
  if (parts.size() != 3 || text.back() == ',') return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!save_format::ParseInt(parts[i], out[i])) return false;
  }
  return true;
}

}  // namespace

ProgressManager::Progress::Progress(int levelIndex)
    : LevelNumber(levelIndex),
      storedProgress(fmt::format("P{0}", levelIndex), 0),
      storedGems(fmt::format("G{0}", levelIndex), 0),
      storedCrowns(fmt::format("CrownsX{0}", levelIndex), 0) {
  // Until a result arrives in this process, the last and up-to-last fields repeat the stored best.
  // Completion is not stored itself but derived from that best.
  ProgressPercentage = storedProgress.Get();
  ProgressPercentageLast = ProgressPercentage;
  ProgressPercentageUpToLast = ProgressPercentage;
  ProgressPercent = ProgressPercentLast = ProgressPercentUpToLast = FromPercentageInt(ProgressPercentage);
  Gems = GemsLast = storedGems.Get();
  Crowns = CrownsLast = storedCrowns.Get();
  IsComplete = ProgressPercentage > kCompletePercent;
}

// Keeps the old best in the up-to-last fields before raising it. From a best of 40, a result of 55
// gives up-to-last 40, last 55, best 55 and true; a following 50 gives up-to-last 55, last 50,
// best 55 and false.
bool ProgressManager::Progress::Set(int percent) {
  const int oldBest = ProgressPercentage;
  ProgressPercentUpToLast = FromPercentageInt(oldBest);
  ProgressPercentageUpToLast = oldBest;
  ProgressPercentageLast = percent;
  ProgressPercentLast = FromPercentageInt(percent);
  bool firstCompletion = false;
  const bool raised = percent > oldBest;
  if (raised) {
    ProgressPercentage = percent;
    ProgressPercent = FromPercentageInt(percent);
    storedProgress.Set(percent);
    // IsComplete is derived from the stored best at construction, so a level completed in an
    // earlier launch does not count as a first completion again.
    if (!IsComplete && percent > kCompletePercent) {
      IsComplete = true;
      firstCompletion = true;
    }
  }
  // These flags are overwritten by each result and describe the latest one only. A result above
  // kCompletePercent is either a first completion or a repeated one, never both.
  WasJustCompletedForFirstTime = firstCompletion;
  WasJustReCompleted = percent > kCompletePercent && !firstCompletion;
  RecordWasJustBroken = raised;
  WasJustCompleted = percent > kCompletePercent;
  // The session best is independent of the stored one: with a stored best of 80 and a session best
  // of 30, a result of 60 raises the session value although Set returns false.
  if (percent > ProgressPercentageThisSession) {
    ProgressPercentageThisSession = percent;
    ProgressPercentThisSession = FromPercentageInt(percent);
  }
  return raised;
}

bool ProgressManager::Progress::SetGems(int gems) {
  // The latest count is kept even when it is no improvement; the best and the store change only
  // for a higher one. SetCrowns follows the same rule.
  GemsLast = gems;
  if (gems <= Gems) return false;
  Gems = gems;
  return storedGems.Set(gems);
}

bool ProgressManager::Progress::SetCrowns(int crowns) {
  CrownsLast = crowns;
  if (crowns <= Crowns) return false;
  Crowns = crowns;
  return storedCrowns.Set(crowns);
}

std::string ProgressManager::Progress::ToString() const {
  return std::to_string(LevelNumber) + ": " + std::to_string(ProgressPercentage) + "%";
}

void ProgressManager::TryInitialize() {
  if (initialized) return;
  initialized = true;
  for (int i = 0; i < kLevelCount; ++i) progress[static_cast<size_t>(i)] = std::make_unique<Progress>(i);
}

void ProgressManager::SimulateRestart() {
  // Dropping the records makes the next access build them again from the persisted values, and the
  // session values start afresh.
  for (auto& record : progress) record.reset();
  initialized = false;
}

// World numbers start at 1, so world 1 is level index 0.
int ProgressManager::currentLevelNumber() { return RecordRunServices::Current().WorldNum() - 1; }

// Gives the record of a level index, or null after logging when the index is out of range; the
// operation text serves only that log. The progress array keeps ownership, so a pointer must not
// be held across SimulateRestart.
ProgressManager::Progress* ProgressManager::RecordOf(int levelNumber, const char* operation) {
  if (levelNumber < 0 || levelNumber >= kLevelCount) {
    Debuger::LogErrorFormat("PGMN: ERROR: {0} of level index {1}, which is outside 0..{2}", operation, levelNumber,
                            kLevelCount - 1);
    return nullptr;
  }
  TryInitialize();
  return progress[static_cast<size_t>(levelNumber)].get();
}

std::string ProgressManager::GetStreak(int levelNumber) {
  // Called for its range check and log alone; the streak is kept outside the record.
  if (!RecordOf(levelNumber, "GetStreak")) return kNoStreak;
  const std::string key = EncodeConfig::KeyName(EncodeConfig::Key::Key_Continuity_Pass_Level_, levelNumber + 1);
  const std::string text = EncodeConfig::getConfig(key, kNoStreak);
  std::array<int, 3> parts{};
  if (!ParseStreak(text, parts)) return kNoStreak;
  return text;
}

// Counts completions in a row for levels whose table row has single_leaderboard set to 1; other
// levels are left alone. From "1,2,4" a completion gives "1,3,4", two more give "1,5,5", and a
// result that does not complete the level then gives "0,0,5".
void ProgressManager::UpdateStreak(int levelNumber, int scorePercentage) {
  const Levels_levelTable* row =
      Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(levelNumber + 1);
  if (!row || row->single_leaderboard != 1) return;
  const std::string key = EncodeConfig::KeyName(EncodeConfig::Key::Key_Continuity_Pass_Level_, levelNumber + 1);
  const std::string text = EncodeConfig::getConfig(key, kNoStreak);
  std::array<int, 3> parts{};
  if (!ParseStreak(text, parts)) {
    Debuger::LogErrorFormat("PGMN: ERROR: the completion streak of level {0} is damaged; counting from 0,0,0",
                            levelNumber + 1);
    // ParseStreak may have filled some of the numbers before it failed, so all three are reset.
    parts = {0, 0, 0};
  }
  // These are references into parts, bound by position, so their order must match the order in
  // which the text is written below.
  auto& [last, streak, best] = parts;
  if (scorePercentage > kCompletePercent) {
    streak = streak + 1;
    if (best < streak) best = streak;
    last = 1;
  } else {
    last = 0;
    streak = 0;
  }
  EncodeConfig::setConfig(key, std::to_string(last) + "," + std::to_string(streak) + "," + std::to_string(best));
}

void ProgressManager::Store(int levelNumber, int scorePercentage, int gemsCollected, int crownsCollected,
                            bool withStreak, bool withPickups) {
  // Replaces the result before anything is recorded, so the streak sees the 100 as well. It
  // applies to trials and restored results too, though a trial still stores no gems or crowns.
  if (DebugConfig::RecordsDebugDeath100()) {
    scorePercentage = 100;
    gemsCollected = 100;
    crownsCollected = 3;
  }
  Progress* record = RecordOf(levelNumber, "Recording a result");
  if (!record) return;
  // A result is saved whole or not at all, whenever the game is killed.
  const PlayerPrefences::Batch together;
  if (withStreak) UpdateStreak(levelNumber, scorePercentage);
  if (record->Set(scorePercentage)) {
    Debuger::LogFormat("PGMN: stored progress {0} for level index {1}", scorePercentage, levelNumber);
  }
  // A trial stops here, so the zeros it passes do not reach even the last gem and crown counts.
  if (!withPickups) return;
  if (record->SetGems(gemsCollected)) {
    Debuger::LogFormat("PGMN: stored gems {0} for level index {1}", gemsCollected, levelNumber);
  }
  if (record->SetCrowns(crownsCollected)) {
    Debuger::LogFormat("PGMN: stored crowns {0} for level index {1}", crownsCollected, levelNumber);
  }
}

void ProgressManager::RecordRunResult(int levelNumber, int scorePercentage, int gemsCollected, int crownsCollected) {
  Store(levelNumber, scorePercentage, gemsCollected, crownsCollected, true, true);
}

void ProgressManager::RecordTrialProgress(int levelNumber, int scorePercentage) {
  Store(levelNumber, scorePercentage, 0, 0, true, false);
}

void ProgressManager::RestoreResult(int levelNumber, int scorePercentage, int gemsCollected, int crownsCollected) {
  Store(levelNumber, scorePercentage, gemsCollected, crownsCollected, false, true);
}

int ProgressManager::GetProgress(int n) {
  const Progress* r = RecordOf(n, "GetProgress");
  // The cap applies on reading only; the record keeps the value it was given.
  return r ? std::min(r->ProgressPercentage, 100) : 0;
}
float ProgressManager::GetProgressFloat(int n) {
  const Progress* r = RecordOf(n, "GetProgressFloat");
  return r ? r->ProgressPercent : 0.0f;
}
int ProgressManager::GetLastProgress(int n) {
  const Progress* r = RecordOf(n, "GetLastProgress");
  return r ? r->ProgressPercentageLast : 0;
}
float ProgressManager::GetLastProgressFloat(int n) {
  const Progress* r = RecordOf(n, "GetLastProgressFloat");
  return r ? r->ProgressPercentLast : 0.0f;
}
int ProgressManager::GetProgressUpToLast(int n) {
  const Progress* r = RecordOf(n, "GetProgressUpToLast");
  return r ? r->ProgressPercentageUpToLast : 0;
}
float ProgressManager::GetProgressFloatUpToLast(int n) {
  const Progress* r = RecordOf(n, "GetProgressFloatUpToLast");
  return r ? r->ProgressPercentUpToLast : 0.0f;
}
int ProgressManager::GetProgressThisSession(int n) {
  const Progress* r = RecordOf(n, "GetProgressThisSession");
  return r ? r->ProgressPercentageThisSession : 0;
}
float ProgressManager::GetProgressFloatThisSession(int n) {
  const Progress* r = RecordOf(n, "GetProgressFloatThisSession");
  return r ? r->ProgressPercentThisSession : 0.0f;
}
bool ProgressManager::IsWorldComplete(int n) {
  const Progress* r = RecordOf(n, "IsWorldComplete");
  return r && r->IsComplete;
}
bool ProgressManager::WasJustCompleted(int n) {
  const Progress* r = RecordOf(n, "WasJustCompleted");
  return r && r->WasJustCompleted;
}
bool ProgressManager::WasJustCompletedForFirstTime(int n) {
  const Progress* r = RecordOf(n, "WasJustCompletedForFirstTime");
  return r && r->WasJustCompletedForFirstTime;
}
bool ProgressManager::WasJustReCompleted(int n) {
  const Progress* r = RecordOf(n, "WasJustReCompleted");
  return r && r->WasJustReCompleted;
}
bool ProgressManager::HighscoreWasJustBeaten(int n) {
  const Progress* r = RecordOf(n, "HighscoreWasJustBeaten");
  return r && r->RecordWasJustBroken;
}
bool ProgressManager::HighscoreWasJustBeaten(int n, bool& wasJustCompletedForFirstTime, bool& wasJustReCompleted) {
  const Progress* r = RecordOf(n, "HighscoreWasJustBeaten");
  // Both outputs are written in every case; an index out of range sets them to false.
  wasJustCompletedForFirstTime = r && r->WasJustCompletedForFirstTime;
  wasJustReCompleted = r && r->WasJustReCompleted;
  return r && r->RecordWasJustBroken;
}
int ProgressManager::GetGems(int n) {
  const Progress* r = RecordOf(n, "GetGems");
  // The best is stored uncapped and limited here to the level's own total, so the 100 gems of the
  // debug setting show as that total.
  return r ? GemsClamped(r->Gems, n + 1) : 0;
}
int ProgressManager::GetLastGems(int n) {
  const Progress* r = RecordOf(n, "GetLastGems");
  return r ? GemsClamped(r->GemsLast, n + 1) : 0;
}
int ProgressManager::GetCrowns(int n) {
  if (n < 0 || n >= kLevelCount) return 0;  // the Part's own range check: no log
  // The check above covers the same range as RecordOf, so the pointer cannot be null here.
  return CrownsClamped(RecordOf(n, "GetCrowns")->Crowns);
}
int ProgressManager::GetLastCrowns(int n) {
  const Progress* r = RecordOf(n, "GetLastCrowns");
  return r ? CrownsClamped(r->CrownsLast) : 0;
}

int ProgressManager::GemsClamped(int gems, int worldNum) {
  return std::min(gems, Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(worldNum));
}
int ProgressManager::CrownsClamped(int crowns) { return std::min(crowns, kMaxCrowns); }

int ProgressManager::GetAllProgress() {
  // Needed because the loop reads the array directly, not through RecordOf, and its pointers are
  // null until the records are built. The result counts complete levels; it is not a sum of
  // percentages.
  TryInitialize();
  int complete = 0;
  for (const auto& r : progress) complete += r->ProgressPercentage > kCompletePercent ? 1 : 0;
  return complete;
}
int ProgressManager::GetAllDiamonds() {
  int total = 0;
  // Adds up the capped counts, so no level contributes more than its own total.
  for (int i = 0; i < kLevelCount; ++i) total += GetGems(i);
  return total;
}
int ProgressManager::GetAllCrowns() {
  int total = 0;
  for (int i = 0; i < kLevelCount; ++i) total += GetCrowns(i);
  return total;
}

PersistantSecured::Int& ScoreManager::storedCurrency() {
  // Currency is kept under "SFX_VOL" and the highscore under "MUS_VOL". Both keys belong to the
  // saved data: with a changed key, existing values would no longer be found.
  static PersistantSecured::Int value("SFX_VOL", "Currency", "ScoreManager", 0);
  return value;
}
PersistantSecured::Int& ScoreManager::storedHighscore() {
  static PersistantSecured::Int value("MUS_VOL", "Highscore", "ScoreManager", 0);
  return value;
}

// The HUD's display of saves shows nothing, so the values are not handed on.
void ScoreManager::Initialize() {
  Score = 0;
  ScoreAsString = std::to_string(Score);
  scoreFractions = 0.0f;
  Vita = 0.0f;
  Lives = 0.0f;
  LivesUsed = 0.0f;
  LivesUsedAsInt = 0;
  VitaAsInt = 0;
  LivesAsInt = 0;
  Currency = storedCurrency().Get();
  CurrencyAsString = std::to_string(Currency);
  Highscore = storedHighscore().Get();
  HighscoreAsString = std::to_string(Highscore);
  HighscoreThisGame = false;
}

void ScoreManager::SetVita(float newVitaAmmount) {
  Vita = newVitaAmmount;
  Lives = Vita / static_cast<float>(vitaForLife);
  // Rounds down, also below zero: 2.75 lives show as 2, and -0.5 as -1, where a bare cast would
  // give 0.
  VitaAsInt = static_cast<int>(std::floor(Vita));
  LivesAsInt = static_cast<int>(std::floor(Lives));
  record_events::Announce(RecordEvent::SavesChanged, SavesShown{Lives, LivesAsInt});
}

void ScoreManager::AddScore(int n) {
  // Points count twice, towards the score and towards the currency. SetScore alone leaves the
  // currency unchanged.
  SetScore(Score + n);
  AddCurrency(n);
}

void ScoreManager::AddScore(float fraction) {
  scoreFractions += fraction;
  if (scoreFractions >= 1.0f) {
    const float whole = std::floor(scoreFractions);
    // The cast selects the int overload; a float argument would call this method again. With 0.75
    // carried over, adding 0.5 makes 1.25: one point is added and 0.25 stays for later calls.
    AddScore(static_cast<int>(whole));
    scoreFractions -= whole;
  }
}

void ScoreManager::SetScore(int s) {
  Score = s;
  ScoreAsString = std::to_string(s);
  // Compares with the value in memory, so Initialize must have loaded the stored highscore first;
  // otherwise a lower score could replace it. An equal score is no new highscore.
  if (s > Highscore) {
    SetHighscore(s);
    HighscoreThisGame = true;
  }
}

void ScoreManager::SetHighscore(int h) {
  Highscore = h;
  HighscoreAsString = std::to_string(h);
  storedHighscore().Set(h);
}

// Starts from the stored amount, not the Currency member, so the sum is right even if the member
// is out of date.
void ScoreManager::AddCurrency(int n) { SetCurrency(storedCurrency().Get() + n); }

void ScoreManager::SetCurrency(int value) {
  Currency = value;
  CurrencyAsString = std::to_string(value);
  storedCurrency().Set(value);
}

// Stops at zero: taking 50 from 30 leaves 0, and the caller is not told of the shortfall.
void ScoreManager::TakeCurrency(int n) { SetCurrency(std::max(storedCurrency().Get() - n, 0)); }

void ScoreManager::TakeLife() {
  // Going through SetVita recomputes the life counts and announces the change; the used-lives
  // counters are updated only after that announcement.
  SetVita(Vita - static_cast<float>(vitaForLife));
  LivesUsed += 1.0f;
  LivesUsedAsInt += 1;
}
