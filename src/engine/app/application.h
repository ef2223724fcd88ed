#pragma once
// Process-wide application state: quitting, pause and focus as the frame loop reports them.

#include <string>

#include <fmt/format.h>

#include "engine/log.h"

namespace engine {

class Application {
 public:
  // Asks the frame loop to stop after the current frame (OnApplicationQuit follows).
  static void Quit() { s_quitRequested = true; }
  static bool QuitRequested() { return s_quitRequested; }

  // Ends the program because a file it cannot start without is missing or damaged: the message is logged
  // as an error, the frame loop stops after the current frame, and the program exits with
  // kStartFailedExitCode. The first failure is the one kept.
  static void FailStart(const std::string& message) {
    if (!s_startFailure.empty()) return;
    s_startFailure = message;
    LogError(fmt::format("the game cannot start: {0}", message));
    Quit();
  }
  static const std::string& StartFailure() { return s_startFailure; }
  static constexpr int kStartFailedExitCode = 3;
  // True while the frame loop is shutting down (inside OnApplicationQuit and the final teardown).
  static bool IsQuitting() { return s_quitting; }
  static bool IsPaused() { return s_paused; }
  static bool IsFocused() { return s_focused; }
  // Whether frames go on while the window is out of focus. On (the desktop's way) until the game
  // switches it off; off, the window backend runs no frames between losing and regaining focus,
  // as a phone game stops when it is left.
  static void SetRunInBackground(bool run) { s_runInBackground = run; }
  static bool RunInBackground() { return s_runInBackground; }

  // --- Frame loop side ---
  static void SetQuitting(bool quitting) { s_quitting = quitting; }
  static void SetPaused(bool paused) { s_paused = paused; }
  static void SetFocused(bool focused) { s_focused = focused; }
  static void Reset() {
    s_quitRequested = false;
    s_quitting = false;
    s_paused = false;
    s_focused = true;
    s_runInBackground = true;
    s_startFailure.clear();
  }

 private:
  static inline bool s_quitRequested = false;
  static inline bool s_quitting = false;
  static inline bool s_paused = false;
  static inline bool s_focused = true;
  static inline bool s_runInBackground = true;
  static inline std::string s_startFailure;
};

}  // namespace engine
