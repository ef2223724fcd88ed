#pragma once
// What the celebration pop-up (RedeemPresentViewModule, a store screen) shows at its next opening, set by
// its opener: a newly unlocked level, with what runs once when that celebration ends, or else a role. The
// home screens' trial-level screen asks for a level's celebration, so the request stands below the screens;
// the pop-up derives from it and reads it.

#include <functional>

class RedeemPresentRequest {
 public:
  // The next opening celebrates a level (else a role); cleared when the pop-up closes.
  static inline bool unlockLevel = false;
  // Opens the celebration of a newly unlocked level; `done` runs once when it ends.
  static void CelebrateLevel(std::function<void()> done);

 protected:
  // The end of the level celebration being shown; one opening's answer.
  static inline std::function<void()> s_levelDone;
};
