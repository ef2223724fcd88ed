#pragma once
// What the run needs of the parts of the game built after it: the screens' data modules (level lists,
// lock states, play counts, the tower and trial modes, the revive screens' limits), the remote settings and
// the ad layer. Each part installs its entries at start-up (an entry left empty keeps the answer written
// beside it), so the run never includes a later part and a test can stand in for any entry.

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The share record of a recorded run: text keys and their values, in the order they were added.
using RunShareValue = std::variant<int, bool, std::string>;
using RunShareRecord = std::vector<std::pair<std::string, RunShareValue>>;

struct RunServices {
  // ---- Home screen and level selection ----
  // The ordered playable level numbers; 1 to 53.
  std::function<std::vector<int>()> playableLevels;
  // Whether the level's music is built into the package; true.
  std::function<bool(int level)> isBuildLevel;
  // Whether the level has been completed (and marking it so); false, nothing.
  std::function<bool(int level)> isWorldOver;
  std::function<void(int level)> setWorldOver;
  // Runs played of a level, and their setter; 0, nothing.
  std::function<int(int level)> gamesOfWorld;
  std::function<void(int level, int count)> setGamesOfWorld;
  // The player's clock and per-day counters after the app regains focus; nothing.
  std::function<void()> refreshPlayerDay;
  // The climbing-tower mode is being played, and its switch; false, nothing.
  std::function<bool()> isClimbing;
  std::function<void(bool)> setClimbing;
  // The tower has a reward for this floor; false. The tower's toast; nothing.
  std::function<bool()> towerHasReward;
  std::function<void()> towerToast;
  // A Halloween level of the level set; false. Unlocks a level for good; nothing.
  std::function<bool(int level)> isHalloweenLevel;
  std::function<void(int level)> unlockLevel;
  // The current tower floor's reward has been received (no tower wall then); false.
  std::function<bool()> towerRewardReceived;
  // Whether the level shows fragment walls; false.
  std::function<bool()> canShowFragWall;
  // A trial play ends here: the level is played as a trial and the progress fraction passed its threshold;
  // false.
  std::function<bool(float progressFraction)> trialPlayEnded;
  // The level number of the first row of the level table (the level that starts with a tap prompt); 1.
  std::function<int()> firstLevel;

  // ---- Results, revives and store ----
  // The collection event runs (its collectibles show on the track); false.
  std::function<bool()> collectEventRunning;
  // The start-of-game welfare page may show, and its show counter; false, false, nothing.
  std::function<bool()> welfareCanShow;
  std::function<bool()> welfareCanAddShowNum;
  std::function<void(int)> welfareAddShowNum;
  // The role-fragment page is to open at the start of a run; false.
  std::function<bool()> roleFragOpensAtStart;
  // The role gallery waits for a later run (its open type becomes MainUI); nothing.
  std::function<void()> postponeRoleFrag;
  // The store page where the player rates the game; empty.
  std::function<std::string()> rateGameUrl;
  // Shows or hides the in-run overlay's shield button; nothing.
  std::function<void(bool)> overlayShowShield;
  // The back key on the revive screens: whether each lets it act now; true, true.
  std::function<bool()> inSituBackAllowed;
  std::function<bool()> archivePointBackAllowed;
  // The super-heart offer's and the tower screen's close handlers; nothing.
  std::function<void()> superHeartClose;
  std::function<void()> towerViewClose;
  // The double-reward screen grants its reward (once; animated when asked); nothing. A result screen is
  // open; false.
  std::function<void(bool animated)> grantDoubleReward;
  std::function<bool()> resultIsOpen;
  // The checkpoint revive may be offered now; false.
  std::function<bool()> archivePointCanShow;
  // The super hearts an in-place revive costs, and whether its privilege can be used; 1, false.
  std::function<int()> inSituRequiredNum;
  std::function<bool()> inSituCanUsePrivilege;

  // ---- Remote settings, ads and recording ----
  // A remote value by key with its default; the default.
  std::function<std::string(const std::string& key, const std::string& fallback)> cloudValue;
  // Asks for an interstitial; nothing. Whether a rewarded video is ready for the result placement; false.
  std::function<void()> showInterstitial;
  std::function<bool()> rewardedVideoReady;
  // Requests the remote values (the first request of the process refreshes the run's tunables); nothing.
  std::function<void()> refreshServerConfigs;

  // ---- Video recording of a run (the video-sharing bridge) ----
  // Whether a recording runs, and whether it is paused; false, false.
  std::function<bool()> isRecordingVideo;
  std::function<bool()> isRecordingVideoPaused;
  // Sets the recorder up for a run; starts, stops and resumes a recording; hands it its share record. Nothing.
  std::function<void()> initializeVideoSharing;
  std::function<void()> startRecordingVideo;
  std::function<void()> stopRecordingVideo;
  std::function<void()> resumeRecordingVideo;
  std::function<void(const RunShareRecord&)> setVideoMetaData;

  // ---- The answers for empty entries ----
  std::vector<int> PlayableLevels() const {
    if (playableLevels) return playableLevels();
    std::vector<int> all(53);
    for (int i = 0; i < 53; ++i) all[static_cast<size_t>(i)] = i + 1;
    return all;
  }
  bool IsBuildLevel(int level) const { return isBuildLevel ? isBuildLevel(level) : true; }
  bool IsWorldOver(int level) const { return isWorldOver ? isWorldOver(level) : false; }
  void SetWorldOver(int level) const {
    if (setWorldOver) setWorldOver(level);
  }
  int GamesOfWorld(int level) const { return gamesOfWorld ? gamesOfWorld(level) : 0; }
  void SetGamesOfWorld(int level, int count) const {
    if (setGamesOfWorld) setGamesOfWorld(level, count);
  }
  void RefreshPlayerDay() const {
    if (refreshPlayerDay) refreshPlayerDay();
  }
  bool IsClimbing() const { return isClimbing ? isClimbing() : false; }
  void SetClimbing(bool on) const {
    if (setClimbing) setClimbing(on);
  }
  bool TowerHasReward() const { return towerHasReward ? towerHasReward() : false; }
  void TowerToast() const {
    if (towerToast) towerToast();
  }
  bool IsHalloweenLevel(int level) const { return isHalloweenLevel ? isHalloweenLevel(level) : false; }
  void UnlockLevel(int level) const {
    if (unlockLevel) unlockLevel(level);
  }
  bool TowerRewardReceived() const { return towerRewardReceived ? towerRewardReceived() : false; }
  bool CanShowFragWall() const { return canShowFragWall ? canShowFragWall() : false; }
  bool TrialPlayEnded(float progressFraction) const { return trialPlayEnded ? trialPlayEnded(progressFraction) : false; }
  int FirstLevel() const { return firstLevel ? firstLevel() : 1; }
  bool CollectEventRunning() const { return collectEventRunning ? collectEventRunning() : false; }
  bool WelfareCanShow() const { return welfareCanShow ? welfareCanShow() : false; }
  bool WelfareCanAddShowNum() const { return welfareCanAddShowNum ? welfareCanAddShowNum() : false; }
  void WelfareAddShowNum(int n) const {
    if (welfareAddShowNum) welfareAddShowNum(n);
  }
  bool RoleFragOpensAtStart() const { return roleFragOpensAtStart ? roleFragOpensAtStart() : false; }
  void PostponeRoleFrag() const {
    if (postponeRoleFrag) postponeRoleFrag();
  }
  std::string RateGameUrl() const { return rateGameUrl ? rateGameUrl() : std::string(); }
  void OverlayShowShield(bool show) const {
    if (overlayShowShield) overlayShowShield(show);
  }
  bool InSituBackAllowed() const { return inSituBackAllowed ? inSituBackAllowed() : true; }
  bool ArchivePointBackAllowed() const { return archivePointBackAllowed ? archivePointBackAllowed() : true; }
  void SuperHeartClose() const {
    if (superHeartClose) superHeartClose();
  }
  void TowerViewClose() const {
    if (towerViewClose) towerViewClose();
  }
  void GrantDoubleReward(bool animated) const {
    if (grantDoubleReward) grantDoubleReward(animated);
  }
  bool ResultIsOpen() const { return resultIsOpen ? resultIsOpen() : false; }
  bool ArchivePointCanShow() const { return archivePointCanShow ? archivePointCanShow() : false; }
  int InSituRequiredNum() const { return inSituRequiredNum ? inSituRequiredNum() : 1; }
  bool InSituCanUsePrivilege() const { return inSituCanUsePrivilege ? inSituCanUsePrivilege() : false; }
  std::string CloudValue(const std::string& key, const std::string& fallback) const {
    return cloudValue ? cloudValue(key, fallback) : fallback;
  }
  void ShowInterstitial() const {
    if (showInterstitial) showInterstitial();
  }
  bool RewardedVideoReady() const { return rewardedVideoReady ? rewardedVideoReady() : false; }
  void RefreshServerConfigs() const {
    if (refreshServerConfigs) refreshServerConfigs();
  }

  bool IsRecordingVideo() const { return isRecordingVideo ? isRecordingVideo() : false; }
  bool IsRecordingVideoPaused() const { return isRecordingVideoPaused ? isRecordingVideoPaused() : false; }
  void InitializeVideoSharing() const {
    if (initializeVideoSharing) initializeVideoSharing();
  }
  void StartRecordingVideo() const {
    if (startRecordingVideo) startRecordingVideo();
  }
  void StopRecordingVideo() const {
    if (stopRecordingVideo) stopRecordingVideo();
  }
  void ResumeRecordingVideo() const {
    if (resumeRecordingVideo) resumeRecordingVideo();
  }
  void SetVideoMetaData(const RunShareRecord& record) const {
    if (setVideoMetaData) setVideoMetaData(record);
  }

  // The entries in use; a part sets its own without touching the others.
  static RunServices& Current() {
    static RunServices services;
    return services;
  }
  static void Reset() { Current() = RunServices(); }
};
