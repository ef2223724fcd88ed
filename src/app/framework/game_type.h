#pragma once
// The menu's phases, carried boxed by CC_REFRESH_GAMETYPE.

enum class GameType : int { Loading = 0, Ready = 1, Transitioning = 2 };
