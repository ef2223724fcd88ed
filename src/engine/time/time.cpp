/*
 * Turns each measured frame length into the shared frame values and a count of fixed steps.
 * BeginFrame cleans, caps and scales the length, adds it to the running totals, and takes whole
 * steps out of an accumulator that carries the remainder to the next frame. The setters change
 * what the next BeginFrame works with.
 */
#include "engine/time/time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/time/clock.h"

namespace engine {

namespace {
constexpr float kSmoothingWeight = 0.2f;  // share of the newest frame in the smoothed frame time
constexpr float kMinimumCap = 0.001f;     // seconds
}  // namespace

double Time::RealtimeSinceStartup() { return Clock::Current().RealTime(); }

void Time::SetTimeScale(float scale) {
  // Written as a negated test so that NaN is refused too.
  if (!(scale >= 0.0f)) {
    LogError(fmt::format("Time: refused time scale {0:f}; it stays {1:f}", scale, s_timeScale));
    return;
  }
  s_timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) { s_maximumDeltaTime = std::max(seconds, kMinimumCap); }

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    LogError(fmt::format("Time: refused fixed step {0:f}", seconds));
    return;
  }
  s_fixedDeltaTime = seconds;
}

int Time::BeginFrame(float unscaledSeconds) {
  const float u = std::isfinite(unscaledSeconds) ? std::max(0.0f, unscaledSeconds) : 0.0f;
  const float capped = std::min(u, s_maximumDeltaTime);
  s_unscaledDeltaTime = u;
  s_deltaTime = capped * s_timeScale;
  if (!s_smoothPrimed) {
    s_smoothDeltaTime = capped;
    s_smoothPrimed = true;
  } else {
    // A fifth of the way to the new value: from 0.010, a frame of 0.020 gives 0.012.
    s_smoothDeltaTime += kSmoothingWeight * (capped - s_smoothDeltaTime);
  }
  s_smoothDeltaTime = std::min(s_smoothDeltaTime, s_maximumDeltaTime);
  s_time += s_deltaTime;
  s_unscaledTime += u;
  ++s_frameCount;

  // Fixed steps run on game time; never more than one cap's worth in a frame.
  s_fixedAccumulator += s_deltaTime;
  // With the defaults, 0.333 / 0.02 is 16.7, so at most 17 steps.
  const int maxSteps = std::max(1, static_cast<int>(std::ceil(s_maximumDeltaTime / s_fixedDeltaTime)));
  int steps = 0;
  // The tolerance lets a step run when rounding leaves the sum a hair short.
  while (s_fixedAccumulator + 1e-7 >= s_fixedDeltaTime && steps < maxSteps) {
    s_fixedAccumulator -= s_fixedDeltaTime;
    ++steps;
  }
  if (steps == maxSteps && s_fixedAccumulator >= s_fixedDeltaTime) s_fixedAccumulator = 0.0;
  return steps;
}

void Time::Reset() {
  s_deltaTime = 0.0f;
  s_unscaledDeltaTime = 0.0f;
  s_smoothDeltaTime = 0.0f;
  s_timeScale = 1.0f;
  s_maximumDeltaTime = 1.0f / 3.0f;
  s_fixedDeltaTime = 0.02f;
  s_time = 0.0;
  s_unscaledTime = 0.0;
  s_fixedAccumulator = 0.0;
  s_frameCount = 0;
  s_inFixedStep = false;
  s_smoothPrimed = false;
}

}  // namespace engine
