/*
 * Turns a lock state into its log name through a table that must keep the enum's order.
 */
#include "app/level/level_entry_screens.h"

std::string_view LevelLockStateName(LevelLockState state) {
  static constexpr std::string_view kNames[] = {"LOCK",    "UNLOCK",         "VIDEO_TEMPORARY_UNLOCK", "REWARD_TEMPORARY_UNLOCK",
                                                "UNFIFISH_lEVEL_LOCK", "TICKETS", "FREE_PLAY_ONCE", "ACCUMULATE_BUY",
                                                "VIDEO_BUY", "VIDEO_TOKENS"};
  // The enum starts at 1, so TICKETS (6) reads index 5, while 0 or 11 gives an empty view.
  const int index = static_cast<int>(state) - 1;
  return index >= 0 && index < 10 ? kNames[index] : std::string_view();
}
