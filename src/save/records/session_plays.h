#pragma once
// The count of loading starts under "MMIFSESSPLAY" (through the preference gate): the loading controller
// adds one when its timed first load of a process starts, so the player's first session is the stretch
// of the very first launch before that count. The loading controller, the home screen's player counters
// and the HUD's ball recharge all read it here.

#include "save/player_prefences.h"

namespace SessionPlays {

inline constexpr const char* kKey = "MMIFSESSPLAY";

inline int Count() { return PlayerPrefences::GetInt(kKey, 0); }
inline void Increment() { PlayerPrefences::SetInt(kKey, Count() + 1); }
// True while no loading has started yet (0 or absent).
inline bool IsFirst() { return Count() == 0; }

}  // namespace SessionPlays
