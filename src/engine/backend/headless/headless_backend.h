#pragma once
// The headless backend: no window, no sound. Runs the frame loop at a fixed frame time on a virtual clock
// (real time advances by exactly the frame time each frame), so a run with the same input is the same
// run every time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <string>

#include "engine/app/frame_loop.h"
#include "engine/time/clock.h"

namespace engine {

class Scene;

struct HeadlessSettings {
  float frameTime = 1.0f / 60.0f;  // seconds per frame
  int64_t frames = -1;             // frames to run; negative: until Application::Quit or the input's quit
  // The wall clock at the start of the run (UTC); ManualClock::DefaultStart() unless set.
  std::optional<Clock::TimePoint> startTime;
};

// The start times ParseStartTime takes: what the clock's time points hold (about 1678 to 2262), less a
// margin for the game's own reckoning from now (days, months and years ahead or back).
inline constexpr std::string_view kEarliestStartTime = "1700-01-01T00:00:00";
inline constexpr std::string_view kLatestStartTime = "2199-12-31T23:59:59";

// Reads a start time for the wall clock: "system" (the real clock's now) or a UTC time written
// "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS" from kEarliestStartTime to kLatestStartTime. Nothing for
// anything else, with the reason in `error` when given.
std::optional<Clock::TimePoint> ParseStartTime(std::string_view text, std::string* error = nullptr);

class HeadlessBackend {
 public:
  // Installs a ManualClock for the backend's lifetime (the previous clock comes back afterwards).
  // Make the backend before loading the first scene, so that everything the scene does sees this clock.
  HeadlessBackend(Scene& scene, HeadlessSettings settings);
  ~HeadlessBackend();

  void SetInputSource(InputSource* source) { m_loop.SetInputSource(source); }
  FrameLoop& Loop() { return m_loop; }
  ManualClock& Clock() { return *m_clock; }

  // Runs one frame: advances the virtual clock by the frame time and runs the frame.
  void Step();
  // Runs frames until the frame count is reached or quit is asked for, then sends OnApplicationQuit.
  // Answers the number of frames run.
  uint64_t Run();

 private:
  HeadlessSettings m_settings;
  std::shared_ptr<ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
  FrameLoop m_loop;
};

}  // namespace engine
