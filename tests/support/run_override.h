/*
 * Each question the run asks lands in a method that calls the std::function of the matching name
 * if a test has set one, and otherwise asks the side recorded for that interface. One process-wide
 * object serves all six interfaces, so functions set in one test stay set until Restore() or
 * Clear() empties them. Get() must come first: it records the sides to fall back on and to put
 * back, and installs the object. End with Restore() where the sides found must return, or with
 * Clear() where nothing may stay installed.
 */
#pragma once
// A stand-in for the parts of the game the run asks (run/game_manager_services.h) that answers what a test
// sets and passes every other question on to the side installed before it. Get() puts it in over whatever
// is installed (the shell's sides in a booted game, the interfaces' own answers in a bare test) and hands
// it out; Restore() empties its functions and puts the sides found back; Clear() empties its functions and
// leaves every interface with its own answers.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "run/game_manager_services.h"

namespace testing_support {

class RunOverride final : public RunLevelServices,
                          public RunScreenServices,
                          public RunPlatformServices,
                          public RunTrialServices,
                          public RunInSituServices,
                          public RunArchivePointServices {
 public:
  static RunOverride& Get() {
    RunOverride& fake = Instance();
    fake.Take<RunLevelServices>();
    fake.Take<RunScreenServices>();
    fake.Take<RunPlatformServices>();
    fake.Take<RunTrialServices>();
    fake.Take<RunInSituServices>();
    fake.Take<RunArchivePointServices>();
    return fake;
  }
  static void Restore() {
    RunOverride& fake = Instance();
    fake.GiveBack<RunLevelServices>();
    fake.GiveBack<RunScreenServices>();
    fake.GiveBack<RunPlatformServices>();
    fake.GiveBack<RunTrialServices>();
    fake.GiveBack<RunInSituServices>();
    fake.GiveBack<RunArchivePointServices>();
    // Comes after the GiveBack() calls because it also nulls m_previous, which they read.
    // Assigning over the object keeps its address, so references handed out by Get() stay valid.
    fake = RunOverride();
  }
  static void Clear() {
    RunLevelServices::Install(nullptr);
    RunScreenServices::Install(nullptr);
    RunPlatformServices::Install(nullptr);
    RunTrialServices::Install(nullptr);
    RunInSituServices::Install(nullptr);
    RunArchivePointServices::Install(nullptr);
    Instance() = RunOverride();
  }

  // What counts is whether a function is set, not what it returns: an isWorldOver that returns
  // false is a full answer, and the previous side isn't asked. The functions outlive the test
  // body, so whatever they capture by reference must live until Restore() or Clear(). Neither of
  // those may be called from inside one of these functions, since it would destroy the function
  // while it runs.
  std::function<std::vector<int>()> playableLevels;
  std::function<bool(int)> isBuildLevel;
  std::function<bool(int)> isWorldOver;
  std::function<void(int)> setWorldOver;
  std::function<int(int)> gamesOfWorld;
  // Setters and getters are not linked. With only setGamesOfWorld set, SetGamesOfWorld(3, 5)
  // reaches the test's function, yet GamesOfWorld(3) still asks the previous side and doesn't see
  // the 5. To read back what was written, set both over one shared variable; the same goes for
  // setWorldOver and setClimbing.
  std::function<void(int, int)> setGamesOfWorld;
  std::function<void()> refreshPlayerDay;
  std::function<bool(int)> isHalloweenLevel;
  std::function<void(int)> unlockLevel;
  std::function<int()> firstLevel;
  std::function<bool()> isClimbing;
  std::function<void(bool)> setClimbing;
  std::function<bool()> towerHasReward;
  std::function<void()> towerToast;
  std::function<bool()> towerRewardReceived;
  std::function<void()> towerViewClose;
  std::function<bool()> collectEventRunning;
  std::function<bool()> welfareCanShow;
  std::function<bool()> welfareCanAddShowNum;
  std::function<void(int)> welfareAddShowNum;
  std::function<bool()> roleFragOpensAtStart;
  std::function<void()> postponeRoleFrag;
  std::function<std::string()> rateGameUrl;
  std::function<void(bool)> overlayShowShield;
  std::function<bool()> archivePointBackAllowed;
  std::function<void()> superHeartClose;
  std::function<void(bool)> grantDoubleReward;
  std::function<bool()> resultIsOpen;
  // Once set, it answers for every key. A function meant for one key has to return the fallback it
  // is given for the others.
  std::function<std::string(const std::string&, const std::string&)> cloudValue;
  std::function<void()> refreshServerConfigs;
  std::function<void()> showInterstitial;
  std::function<bool()> rewardedVideoReady;
  std::function<bool()> isRecordingVideo;
  std::function<bool()> isRecordingVideoPaused;
  std::function<void()> initializeVideoSharing;
  std::function<void()> startRecordingVideo;
  std::function<void()> stopRecordingVideo;
  std::function<void()> resumeRecordingVideo;
  // The record is the caller's, passed by reference: copy what the test wants to check after the
  // call.
  std::function<void(const RunShareRecord&)> setVideoMetaData;
  std::function<bool()> canShowFragWall;
  std::function<bool(float)> trialPlayEnded;
  std::function<bool()> inSituBackAllowed;
  std::function<int()> inSituRequiredNum;
  std::function<bool()> inSituCanUsePrivilege;
  std::function<bool()> archivePointCanShow;

  std::vector<int> PlayableLevels() const override {
    return playableLevels ? playableLevels() : Previous<RunLevelServices>().PlayableLevels();
  }
  bool IsBuildLevel(int level) const override {
    return isBuildLevel ? isBuildLevel(level) : Previous<RunLevelServices>().IsBuildLevel(level);
  }
  bool IsWorldOver(int level) const override {
    return isWorldOver ? isWorldOver(level) : Previous<RunLevelServices>().IsWorldOver(level);
  }
  void SetWorldOver(int level) const override {
    if (setWorldOver) {
      setWorldOver(level);
    } else {
      // Reached only with no function set, so a test's function keeps the write from the previous
      // side altogether. The other void methods work the same way.
      Previous<RunLevelServices>().SetWorldOver(level);
    }
  }
  int GamesOfWorld(int level) const override {
    return gamesOfWorld ? gamesOfWorld(level) : Previous<RunLevelServices>().GamesOfWorld(level);
  }
  void SetGamesOfWorld(int level, int count) const override {
    if (setGamesOfWorld) {
      setGamesOfWorld(level, count);
    } else {
      Previous<RunLevelServices>().SetGamesOfWorld(level, count);
    }
  }
  void RefreshPlayerDay() const override {
    if (refreshPlayerDay) {
      refreshPlayerDay();
    } else {
      Previous<RunLevelServices>().RefreshPlayerDay();
    }
  }
  bool IsHalloweenLevel(int level) const override {
    return isHalloweenLevel ? isHalloweenLevel(level) : Previous<RunLevelServices>().IsHalloweenLevel(level);
  }
  void UnlockLevel(int level) const override {
    if (unlockLevel) {
      unlockLevel(level);
    } else {
      Previous<RunLevelServices>().UnlockLevel(level);
    }
  }
  int FirstLevel() const override { return firstLevel ? firstLevel() : Previous<RunLevelServices>().FirstLevel(); }
  bool IsClimbing() const override { return isClimbing ? isClimbing() : Previous<RunLevelServices>().IsClimbing(); }
  void SetClimbing(bool on) const override {
    if (setClimbing) {
      setClimbing(on);
    } else {
      Previous<RunLevelServices>().SetClimbing(on);
    }
  }
  bool TowerHasReward() const override {
    return towerHasReward ? towerHasReward() : Previous<RunLevelServices>().TowerHasReward();
  }
  void TowerToast() const override {
    if (towerToast) {
      towerToast();
    } else {
      Previous<RunLevelServices>().TowerToast();
    }
  }
  bool TowerRewardReceived() const override {
    return towerRewardReceived ? towerRewardReceived() : Previous<RunLevelServices>().TowerRewardReceived();
  }
  void TowerViewClose() const override {
    if (towerViewClose) {
      towerViewClose();
    } else {
      Previous<RunLevelServices>().TowerViewClose();
    }
  }
  bool CollectEventRunning() const override {
    return collectEventRunning ? collectEventRunning() : Previous<RunScreenServices>().CollectEventRunning();
  }
  bool WelfareCanShow() const override {
    return welfareCanShow ? welfareCanShow() : Previous<RunScreenServices>().WelfareCanShow();
  }
  bool WelfareCanAddShowNum() const override {
    return welfareCanAddShowNum ? welfareCanAddShowNum() : Previous<RunScreenServices>().WelfareCanAddShowNum();
  }
  void WelfareAddShowNum(int runs) const override {
    if (welfareAddShowNum) {
      welfareAddShowNum(runs);
    } else {
      Previous<RunScreenServices>().WelfareAddShowNum(runs);
    }
  }
  bool RoleFragOpensAtStart() const override {
    return roleFragOpensAtStart ? roleFragOpensAtStart() : Previous<RunScreenServices>().RoleFragOpensAtStart();
  }
  void PostponeRoleFrag() const override {
    if (postponeRoleFrag) {
      postponeRoleFrag();
    } else {
      Previous<RunScreenServices>().PostponeRoleFrag();
    }
  }
  std::string RateGameUrl() const override {
    return rateGameUrl ? rateGameUrl() : Previous<RunScreenServices>().RateGameUrl();
  }
  void OverlayShowShield(bool show) const override {
    if (overlayShowShield) {
      overlayShowShield(show);
    } else {
      Previous<RunScreenServices>().OverlayShowShield(show);
    }
  }
  // Asked through RunScreenServices, whereas ArchivePointCanShow() goes through
  // RunArchivePointServices: the two can fall back on different sides.
  bool ArchivePointBackAllowed() const override {
    return archivePointBackAllowed ? archivePointBackAllowed()
                                   : Previous<RunScreenServices>().ArchivePointBackAllowed();
  }
  void SuperHeartClose() const override {
    if (superHeartClose) {
      superHeartClose();
    } else {
      Previous<RunScreenServices>().SuperHeartClose();
    }
  }
  void GrantDoubleReward(bool animated) const override {
    if (grantDoubleReward) {
      grantDoubleReward(animated);
    } else {
      Previous<RunScreenServices>().GrantDoubleReward(animated);
    }
  }
  bool ResultIsOpen() const override {
    return resultIsOpen ? resultIsOpen() : Previous<RunScreenServices>().ResultIsOpen();
  }
  std::string CloudValue(const std::string& key, const std::string& fallback) const override {
    return cloudValue ? cloudValue(key, fallback) : Previous<RunPlatformServices>().CloudValue(key, fallback);
  }
  void RefreshServerConfigs() const override {
    if (refreshServerConfigs) {
      refreshServerConfigs();
    } else {
      Previous<RunPlatformServices>().RefreshServerConfigs();
    }
  }
  void ShowInterstitial() const override {
    if (showInterstitial) {
      showInterstitial();
    } else {
      Previous<RunPlatformServices>().ShowInterstitial();
    }
  }
  bool RewardedVideoReady() const override {
    return rewardedVideoReady ? rewardedVideoReady() : Previous<RunPlatformServices>().RewardedVideoReady();
  }
  bool IsRecordingVideo() const override {
    return isRecordingVideo ? isRecordingVideo() : Previous<RunPlatformServices>().IsRecordingVideo();
  }
  bool IsRecordingVideoPaused() const override {
    return isRecordingVideoPaused ? isRecordingVideoPaused() : Previous<RunPlatformServices>().IsRecordingVideoPaused();
  }
  void InitializeVideoSharing() const override {
    if (initializeVideoSharing) {
      initializeVideoSharing();
    } else {
      Previous<RunPlatformServices>().InitializeVideoSharing();
    }
  }
  void StartRecordingVideo() const override {
    if (startRecordingVideo) {
      startRecordingVideo();
    } else {
      Previous<RunPlatformServices>().StartRecordingVideo();
    }
  }
  void StopRecordingVideo() const override {
    if (stopRecordingVideo) {
      stopRecordingVideo();
    } else {
      Previous<RunPlatformServices>().StopRecordingVideo();
    }
  }
  void ResumeRecordingVideo() const override {
    if (resumeRecordingVideo) {
      resumeRecordingVideo();
    } else {
      Previous<RunPlatformServices>().ResumeRecordingVideo();
    }
  }
  void SetVideoMetaData(const RunShareRecord& record) const override {
    if (setVideoMetaData) {
      setVideoMetaData(record);
    } else {
      Previous<RunPlatformServices>().SetVideoMetaData(record);
    }
  }
  bool CanShowFragWall() const override {
    return canShowFragWall ? canShowFragWall() : Previous<RunTrialServices>().CanShowFragWall();
  }
  bool TrialPlayEnded(float progressFraction) const override {
    return trialPlayEnded ? trialPlayEnded(progressFraction)
                          : Previous<RunTrialServices>().TrialPlayEnded(progressFraction);
  }
  bool InSituBackAllowed() const override {
    return inSituBackAllowed ? inSituBackAllowed() : Previous<RunInSituServices>().InSituBackAllowed();
  }
  int InSituRequiredNum() const override {
    return inSituRequiredNum ? inSituRequiredNum() : Previous<RunInSituServices>().InSituRequiredNum();
  }
  bool InSituCanUsePrivilege() const override {
    return inSituCanUsePrivilege ? inSituCanUsePrivilege() : Previous<RunInSituServices>().InSituCanUsePrivilege();
  }
  bool ArchivePointCanShow() const override {
    return archivePointCanShow ? archivePointCanShow() : Previous<RunArchivePointServices>().ArchivePointCanShow();
  }

 private:
  // A function-local static, built at first use and shared by every source file that includes this
  // header. Its fixed address matters because Install() is handed a pointer to it.
  static RunOverride& Instance() {
    static RunOverride fake;
    return fake;
  }
  template <typename Interface>
  bool IsIn() const {
    // With several bases, each interface's part of the object has an address of its own, so this
    // is converted to that interface before the comparison.
    return &Interface::Current() == static_cast<const Interface*>(this);
  }
  // Keeps the side installed now and installs this stand-in over it, unless it is in already.
  template <typename Interface>
  void Take() {
    if (IsIn<Interface>()) return;
    // Has to be read before Install(), which changes what Current() returns.
    std::get<const Interface*>(m_previous) = &Interface::Current();
    Interface::Install(this);
  }
  template <typename Interface>
  void GiveBack() {
    if (IsIn<Interface>()) Interface::Install(std::get<const Interface*>(m_previous));
  }
  // The side recorded by Take(), or a plain instance of the interface if none is. The second case
  // arises when a method is called on the object before Get(), or after Restore() or Clear()
  // through a kept reference.
  template <typename Interface>
  const Interface& Previous() const {
    static const Interface own{};
    const Interface* found = std::get<const Interface*>(m_previous);
    return found ? *found : own;
  }

  std::tuple<const RunLevelServices*, const RunScreenServices*, const RunPlatformServices*, const RunTrialServices*,
             const RunInSituServices*, const RunArchivePointServices*>
      m_previous{};
};

}  // namespace testing_support
