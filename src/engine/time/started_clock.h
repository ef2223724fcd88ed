#pragma once
// A wall clock that starts at a chosen time and runs at the real pace from there: the window's clock when a
// start time is asked for on the command line.

#include <chrono>

#include "engine/time/clock.h"

namespace engine {

class StartedClock final : public Clock {
 public:
  // UtcNow is `start` when the clock is made and moves on with real time, whatever the system clock reads.
  explicit StartedClock(TimePoint start);
  TimePoint UtcNow() const override;
  // UtcNow shifted by the system's local offset from UTC at that time.
  TimePoint LocalNow() const override;
  double RealTime() const override;

 private:
  std::chrono::steady_clock::time_point m_steadyStart;
  TimePoint m_start;
};

}  // namespace engine
