#pragma once
// What level entry (GameTools) asks of the parts of the game built after it: the home screens keep the
// level's lock state, the accumulate screen and the recommendation, the home carousel and the loading
// overlay; the hot-update side checks a level's downloaded files. Each is a Seam: the shell installs the
// screens' and the content's sides once at start-up (ConnectLevelEntry in app/run_connection.cpp); while
// nothing is installed each operation gives the answer written beside it.

#include <functional>
#include <string_view>

#include "app/core/seam.h"

// A level's lock state, as the unlock module works it out; the numbers are the values it stores.
enum class LevelLockState : int {
  LOCK = 1,
  UNLOCK = 2,
  VIDEO_TEMPORARY_UNLOCK = 3,
  REWARD_TEMPORARY_UNLOCK = 4,
  UNFIFISH_lEVEL_LOCK = 5,
  TICKETS = 6,
  FREE_PLAY_ONCE = 7,
  ACCUMULATE_BUY = 8,
  VIDEO_BUY = 9,
  VIDEO_TOKENS = 10,
};

// The state's name as the log writes it ("LOCK", "UNLOCK", ...); empty for a value outside the list.
std::string_view LevelLockStateName(LevelLockState state);

class LevelEntryScreens : public Seam<LevelEntryScreens> {
 public:
  virtual ~LevelEntryScreens() = default;
  // The level's lock state; unlocked while no unlock module is there.
  virtual LevelLockState LockState(int /*level*/) const { return LevelLockState::UNLOCK; }
  // Whether the level ships inside the package (the level catalogue's built-in levels); none while no
  // catalogue is there.
  virtual bool IsBuiltIn(int /*level*/) const { return false; }
  // Hands an accumulated-purchase level to the accumulate screen, which acts on it once it opens.
  virtual void HandToAccumulateScreen(int /*level*/) const {}
  // A free play of the recommended level uses up the recommendation's free entry.
  virtual void CloseRecommendation() const {}
  // Puts the home carousel back on its default list and scrolls it to the level (to its first place when the
  // level is not on it) in that many seconds.
  virtual void ScrollCarouselTo(int /*level*/, float /*seconds*/) const {}
  // The level the home screen shows when the run is left for it.
  virtual void ShowOnReturnHome(int /*level*/) const {}
  // Starts the loading overlay (already opened) for the level; `covered` runs once it covers the screen.
  // Nothing happens while no overlay is there.
  virtual void StartLoadingOverlay(int /*level*/, std::function<void()> /*covered*/) const {}
};

class LevelContentCheck : public Seam<LevelContentCheck> {
 public:
  virtual ~LevelContentCheck() = default;
  // Reports whether every downloaded file the level draws with is on the device, before it returns.
  // While no hot-update side is there nothing is known to be on the device: false.
  virtual void CheckLevel(int /*level*/, const std::function<void(bool complete)>& done) const {
    if (done) done(false);
  }
};
