#pragma once
// Display requests the game makes (frame rate, vertical sync, render resolution, screen sleep). The game
// sets them; a window backend applies them; the headless backend keeps them so that tests can read what
// was asked for, and always runs at its fixed frame time.

namespace engine {

class Display {
 public:
  // Frames per second to aim for; -1 means the platform's default.
  static int TargetFrameRate() { return s_targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps < 0 ? -1 : fps; }
  // 0: no vertical sync; 1: every vertical blank; 2: every second one. Other values are clamped.
  static int VSyncCount() { return s_vSyncCount; }
  static void SetVSyncCount(int count) { s_vSyncCount = count < 0 ? 0 : (count > 2 ? 2 : count); }
  // The render resolution asked for; 0 x 0 until set. The logical screen the game reads (the device
  // facts) does not change with it.
  static int ResolutionWidth() { return s_width; }
  static int ResolutionHeight() { return s_height; }
  static bool FullScreen() { return s_fullScreen; }
  static void SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    s_width = width;
    s_height = height;
    s_fullScreen = fullScreen;
  }
  // Whether the screen is kept awake while the game runs.
  static bool NeverSleep() { return s_neverSleep; }
  static void SetNeverSleep(bool neverSleep) { s_neverSleep = neverSleep; }

  static void Reset() {
    s_targetFrameRate = -1;
    s_vSyncCount = 1;
    s_width = 0;
    s_height = 0;
    s_fullScreen = true;
    s_neverSleep = false;
  }

 private:
  static inline int s_targetFrameRate = -1;
  static inline int s_vSyncCount = 1;
  static inline int s_width = 0;
  static inline int s_height = 0;
  static inline bool s_fullScreen = true;
  static inline bool s_neverSleep = false;
};

}  // namespace engine
