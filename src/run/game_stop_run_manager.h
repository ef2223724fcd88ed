#pragma once
// The idle switch of the frame rate: a countdown that, run out, drops the game to one frame a second
// until it is cancelled, which restores vertical sync on every frame. The launcher clears it at start-up
// (SetDrapFrameFlag: no countdown), and nothing drives the countdown, so the game never idles.

class GameStopRunManager {
 public:
  static inline float stopTime = 0.0f;       // seconds left before idling
  static inline float countDownTime = 0.0f;  // the countdown's length
  static inline bool IsStopGame = false;     // the idle frame rate is in force
  static inline bool isRun = true;           // the countdown runs

  static int getCloudDrapFrameFlag() { return 0; }
  static void SetDrapFrameFlag() {
    countDownTime = 0.0f;
    stopTime = 0.0f;
  }
  // One frame a second, without vertical sync.
  static void GameStopRun();
  static void GameRun() { setTargetFrameRate(); }
  // Vertical sync on every frame at the rate it allows.
  static void setTargetFrameRate();
  // Counts down by the engine's frame time; run out, the game idles and the countdown starts again.
  static void RunTimerUpdate(float deltaTime);
  // The countdown starts again; a game that idles runs at its frame rate again.
  static void CancelRunTimer();
};
