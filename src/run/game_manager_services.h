#pragma once
// What the run asks of the parts of the game built after it, in small interfaces, one for each part that
// answers: the home screen's level lists, play counts and tower (RunLevelServices), the result, revive and
// store screens (RunScreenServices), the remote settings, the ad layer and the video recorder
// (RunPlatformServices), and the rules of three data modules: the trials (RunTrialServices), the in-place
// revive (RunInSituServices) and the checkpoint revive (RunArchivePointServices); the shell installs every
// side at start-up (app/run_connection.cpp). Until a side is installed,
// and in a test that installs nothing, each operation gives the answer written beside it; so the run never
// includes a later part, and a test stands in for any side by installing its own.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/core/seam.h"

// The share record of a recorded run: text keys and their values, in the order they were added.
using RunShareValue = std::variant<int, bool, std::string>;
using RunShareRecord = std::vector<std::pair<std::string, RunShareValue>>;

// The home screen and level selection, and the climbing tower.
class RunLevelServices : public Seam<RunLevelServices> {
 public:
  virtual ~RunLevelServices() = default;

  // ---- Levels ----
  // The ordered playable level numbers; 1 to 53.
  virtual std::vector<int> PlayableLevels() const {
    std::vector<int> all(53);
    for (int i = 0; i < 53; ++i) all[static_cast<size_t>(i)] = i + 1;
    return all;
  }
  // Whether the level's music is built into the package; true.
  virtual bool IsBuildLevel(int level) const { return true; }
  // Whether the level has been completed, and marking it so; false, nothing.
  virtual bool IsWorldOver(int level) const { return false; }
  virtual void SetWorldOver(int level) const {}
  // Runs played of a level, and their setter; 0, nothing.
  virtual int GamesOfWorld(int level) const { return 0; }
  virtual void SetGamesOfWorld(int level, int count) const {}
  // The player's clock and per-day counters after the app regains focus; nothing.
  virtual void RefreshPlayerDay() const {}
  // A Halloween level of the level set; false. Unlocks a level for good; nothing.
  virtual bool IsHalloweenLevel(int level) const { return false; }
  virtual void UnlockLevel(int level) const {}
  // The level number of the first row of the level table (the level that starts with a tap prompt); 1.
  virtual int FirstLevel() const { return 1; }

  // ---- The climbing tower ----
  // The tower mode is being played, and its switch; false, nothing.
  virtual bool IsClimbing() const { return false; }
  virtual void SetClimbing(bool on) const {}
  // The tower has a reward for this floor; false. The tower's toast; nothing.
  virtual bool TowerHasReward() const { return false; }
  virtual void TowerToast() const {}
  // The current tower floor's reward has been received (no tower wall then); false.
  virtual bool TowerRewardReceived() const { return false; }
  // The tower screen's close handler; nothing.
  virtual void TowerViewClose() const {}
};

// The result, revive and store screens.
class RunScreenServices : public Seam<RunScreenServices> {
 public:
  virtual ~RunScreenServices() = default;

  // The collection event runs (its collectibles show on the track); false.
  virtual bool CollectEventRunning() const { return false; }
  // The start-of-game welfare page may show, and its show counter; false, false, nothing.
  virtual bool WelfareCanShow() const { return false; }
  virtual bool WelfareCanAddShowNum() const { return false; }
  virtual void WelfareAddShowNum(int runs) const {}
  // The role-fragment page is to open at the start of a run; false.
  virtual bool RoleFragOpensAtStart() const { return false; }
  // The role gallery waits for a later run (its open type becomes MainUI); nothing.
  virtual void PostponeRoleFrag() const {}
  // The store page where the player rates the game; empty.
  virtual std::string RateGameUrl() const { return std::string(); }
  // Shows or hides the in-run overlay's shield button; nothing.
  virtual void OverlayShowShield(bool show) const {}
  // The back key on the checkpoint revive: whether it lets it act now; true.
  virtual bool ArchivePointBackAllowed() const { return true; }
  // The super-heart offer's close handler; nothing.
  virtual void SuperHeartClose() const {}
  // The double-reward screen grants its reward (once; animated when asked); nothing.
  virtual void GrantDoubleReward(bool animated) const {}
  // A result screen is open; false.
  virtual bool ResultIsOpen() const { return false; }
};

// The remote settings, the ad layer and the video recorder.
class RunPlatformServices : public Seam<RunPlatformServices> {
 public:
  virtual ~RunPlatformServices() = default;

  // ---- Remote settings and ads ----
  // A remote value by key with its default; the default.
  virtual std::string CloudValue(const std::string& key, const std::string& fallback) const { return fallback; }
  // Requests the remote values (the first request of the process refreshes the run's tunables); nothing.
  virtual void RefreshServerConfigs() const {}
  // Asks for an interstitial; nothing. Whether a rewarded video is ready for the result placement; false.
  virtual void ShowInterstitial() const {}
  virtual bool RewardedVideoReady() const { return false; }

  // ---- Video recording of a run ----
  // Whether a recording runs, and whether it is paused; false, false.
  virtual bool IsRecordingVideo() const { return false; }
  virtual bool IsRecordingVideoPaused() const { return false; }
  // Sets the recorder up for a run; starts, stops and resumes a recording; hands it its share record. Nothing.
  virtual void InitializeVideoSharing() const {}
  virtual void StartRecordingVideo() const {}
  virtual void StopRecordingVideo() const {}
  virtual void ResumeRecordingVideo() const {}
  virtual void SetVideoMetaData(const RunShareRecord& record) const {}
};

// The level information's trial rules.
class RunTrialServices : public Seam<RunTrialServices> {
 public:
  virtual ~RunTrialServices() = default;
  // Whether the level shows fragment walls; false.
  virtual bool CanShowFragWall() const { return false; }
  // A trial play ends here: the level is played as a trial and the progress fraction passed its threshold;
  // false.
  virtual bool TrialPlayEnded(float progressFraction) const { return false; }
};

// The in-place revive's rules.
class RunInSituServices : public Seam<RunInSituServices> {
 public:
  virtual ~RunInSituServices() = default;
  // The back key on the in-place revive: whether it lets it act now; true.
  virtual bool InSituBackAllowed() const { return true; }
  // The super hearts an in-place revive costs, and whether its privilege can be used; 1, false.
  virtual int InSituRequiredNum() const { return 1; }
  virtual bool InSituCanUsePrivilege() const { return false; }
};

// The checkpoint revive's rules.
class RunArchivePointServices : public Seam<RunArchivePointServices> {
 public:
  virtual ~RunArchivePointServices() = default;
  // The checkpoint revive may be offered now; false.
  virtual bool ArchivePointCanShow() const { return false; }
};
