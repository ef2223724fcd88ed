#pragma once
// Frame time. The frame loop advances these values once per frame, before any game code of the frame runs;
// game code only reads them (and sets the time scale, the cap and the fixed step).
//
//   UnscaledDeltaTime  the measured length of the last frame (on the headless backend: the fixed --dt)
//   DeltaTime          min(UnscaledDeltaTime, MaximumDeltaTime) * TimeScale; during FixedUpdate the fixed step
//                      (FixedDeltaTime is game time: fewer steps run per real second under a smaller scale)
//   SmoothDeltaTime    an exponential average of the capped frame time (weight 0.2 per frame), times TimeScale;
//                      the cap bounds it as it bounds DeltaTime
//   TimeSinceStart     game time: the sum of DeltaTime; game-time waits (WaitForSeconds) count this
//   UnscaledTime       the sum of UnscaledDeltaTime
//   RealtimeSinceStartup  real seconds from the clock (engine/time/clock.h), virtual on the headless backend
//   FrameCount         frames begun so far (the first frame is 1; 0 before the first frame)
// All values are in seconds.

#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime() { return s_inFixedStep ? s_fixedDeltaTime : s_deltaTime; }
  static float UnscaledDeltaTime() { return s_unscaledDeltaTime; }
  static float SmoothDeltaTime() { return s_smoothDeltaTime * s_timeScale; }
  static float TimeScale() { return s_timeScale; }
  // Negative scales are refused (logged) and leave the scale unchanged; 0 freezes game time.
  static void SetTimeScale(float scale);
  static double TimeSinceStart() { return s_time; }
  static double UnscaledTime() { return s_unscaledTime; }
  static double RealtimeSinceStartup();
  static uint64_t FrameCount() { return s_frameCount; }

  // The frame-time cap, 1/3 s by default. Values below 0.001 s are raised to it.
  static float MaximumDeltaTime() { return s_maximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds);
  // The fixed step of FixedUpdate, 0.02 s by default; at most MaximumDeltaTime worth of steps run per frame.
  static float FixedDeltaTime() { return s_fixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds);
  static bool InFixedStep() { return s_inFixedStep; }

  // --- Frame loop side ---
  // Starts a frame that lasted `unscaledSeconds` (negative values count as 0) and returns the number of
  // fixed steps due in it.
  static int BeginFrame(float unscaledSeconds);
  static void SetInFixedStep(bool inFixed) { s_inFixedStep = inFixed; }
  // Back to the state before the first frame, with default settings (tests, and a fresh start).
  static void Reset();

 private:
  static inline float s_deltaTime = 0.0f;
  static inline float s_unscaledDeltaTime = 0.0f;
  static inline float s_smoothDeltaTime = 0.0f;  // unscaled; the accessor applies the scale
  static inline float s_timeScale = 1.0f;
  static inline float s_maximumDeltaTime = 1.0f / 3.0f;
  static inline float s_fixedDeltaTime = 0.02f;
  static inline double s_time = 0.0;
  static inline double s_unscaledTime = 0.0;
  static inline double s_fixedAccumulator = 0.0;
  static inline uint64_t s_frameCount = 0;
  static inline bool s_inFixedStep = false;
  static inline bool s_smoothPrimed = false;
};

}  // namespace engine
