#pragma once
// Run-time display settings. The game's logical screen (Device::ScreenWidth x ScreenHeight) never
// changes with them: the render scale sets how many pixels the frame is drawn with, and the window (or
// full screen) scales that picture to fit.

namespace engine {

class Display {
 public:
  // 0.25 .. 1: the share of the window's pixels drawn (lower is faster); values are clamped.
  static float RenderScale() { return s_renderScale; }
  static void SetRenderScale(float scale);
  // 0: no vertical sync; 1: every refresh; 2: every second refresh.
  static int VSyncCount() { return s_vsync; }
  static void SetVSyncCount(int count);
  // Frames per second the loop aims at; -1 or 0: as many as vertical sync allows, at most 60.
  static int TargetFrameRate() { return s_targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; ++s_version; }
  // Whether the screen may dim and sleep while the game runs.
  static bool ScreenSleepAllowed() { return s_sleep; }
  static void SetScreenSleepAllowed(bool allowed) { s_sleep = allowed; ++s_version; }
  // Changes whenever one of the settings changes; the window backend applies them then.
  static int Version() { return s_version; }
  static void Reset();

 private:
  static inline float s_renderScale = 1.0f;
  static inline int s_vsync = 1;
  static inline int s_targetFrameRate = 60;
  static inline bool s_sleep = false;
  static inline int s_version = 0;
};

}  // namespace engine
