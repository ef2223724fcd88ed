#pragma once
// The window backend: an SDL2 window with an OpenGL 3.3 core context, real input, sound through OpenAL,
// and the frame loop run against the real clock at most at the target frame rate (60 by default).
//
// The window is portrait (540 x 960, smaller on a short screen, unless asked otherwise) and resizable; the game keeps reading the
// logical screen of the device facts, and the frame is scaled into the window with bars (F11 toggles
// full screen). Mouse and touch become the engine's touches (the mouse is finger 0, real fingers 1 and
// up), without SDL's synthetic duplicates of one as the other; Escape is the back key. Focus and
// minimising arrive as the application's focus and pause calls; closing the window quits. F12 writes a
// screenshot; `screenshotFile` with `screenshotFrame` writes one after that frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/frame_loop.h"

struct SDL_Window;

namespace engine {

class FrameRecorder;
class Scene;

namespace sdl {

struct SdlSettings {
  // Pixels; 0 opens the window at the size that fits the screen it is on (WindowSizeForScreen).
  int windowWidth = 0;
  int windowHeight = 0;
  std::string title = "Tile Runner";
  int64_t frames = -1;            // frames to run; negative: until quit
  std::string screenshotFile;     // written after frame `screenshotFrame` when set
  int64_t screenshotFrame = -1;   // negative: after the last frame run
  bool hidden = false;            // no visible window (benchmarks and tests still draw)
  bool sound = true;              // open the sound device
  bool uncapped = false;          // no frame-rate cap (benchmarks measure what the machine reaches)
  // A frame that would draw exactly the picture on screen is not drawn again, and one that changed in part
  // is drawn only where it changed (engine/render/frame_recorder.h); the game turns this on, tests and
  // drawing benchmarks draw every frame.
  bool reuseStillFrames = false;
  // Seconds of game time each frame moves; 0: the wall clock's time since the last frame, as a player's game
  // runs. Tests set a 60th, so that a frame does the same on a busy machine as on a quiet one (the frames are
  // still paced to the wall clock).
  float frameTime = 0.0f;
};

class SdlBackend {
 public:
  SdlBackend(Scene& scene, SdlSettings settings);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Whether a display can be opened (DISPLAY or WAYLAND_DISPLAY set and SDL's video starts).
  static bool DisplayAvailable();

  // False when the window or the GL context could not be made (logged); Run then does nothing.
  bool Ok() const { return m_ok; }
  FrameLoop& Loop() { return m_loop; }
  void SetInputSource(InputSource* source) { m_script = source; }
  // The SDL window (null when it could not be made): tests resize it and send it events.
  SDL_Window* Window() const;

  // Runs one frame: events, the frame loop with drawing, presenting.
  void Step();
  // Runs frames until the count is reached or quit is asked for, then sends OnApplicationQuit; answers
  // the number of frames run.
  uint64_t Run();
  // Whether the start-up screenshot (settings.screenshotFile) was written.
  bool ScreenshotWritten() const;
  // The recorder between the frame's drawing and the device (settings.reuseStillFrames), or null.
  FrameRecorder* Recorder() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
  FrameLoop m_loop;
  InputSource* m_script = nullptr;
  bool m_ok = false;
};

// Sets up what the window backend offers even without a window (the sound decoder). Safe to call twice.
void InstallDesktopServices();

}  // namespace sdl
}  // namespace engine
