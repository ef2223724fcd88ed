/*
 * Measures elapsed time by storing a start time per stream and subtracting it from the present
 * time at each read. The number, string and log forms all lead to CanGetSecondsTimed, which
 * decides whether the current stream has a start. Its answer travels outwards as false, -1 or an
 * absent string, so the log calls stay silent for an unstarted stream. The chosen stream stays
 * current across calls.
 */
#include "util/scene/benchmarking.h"

#include "app/core/debuger.h"
#include "util/math/number_text.h"

float Benchmarking::StartTiming() {
  // The lap is read before the start time is overwritten; in the other order it would come out
  // near 0.
  const float lap = GetSecondsTimed();
  benchmarkTimer() = DateTimeTool::NowGreenTime();
  return lap;
}

float Benchmarking::StartTiming(int timeStreamNumber) {
  SwitchToTimeStream(timeStreamNumber);
  return StartTiming();
}

void Benchmarking::SwitchToTimeStream(int timeStreamNumber) {
  // currentBenchmarkTimer indexes the timer array without a further check, so a bad number is
  // replaced here: 11 is logged and becomes 0.
  if (timeStreamNumber < 0 || timeStreamNumber > maxTimeStreamNumber) {
    Debuger::LogErrorFormat(
        "{0}: ERROR: Attempt to switch to time stream number {1}, which is outside the valid range of 0 to {2}. "
        "Defaulting to 0",
        ClassCode, timeStreamNumber, maxTimeStreamNumber);
    timeStreamNumber = 0;
  }
  currentBenchmarkTimer = timeStreamNumber;
}

bool Benchmarking::CanGetSecondsTimed(float* totalSecondsTimed) {
  const std::optional<DateTime>& start = benchmarkTimer();
  if (!start) {
    if (totalSecondsTimed) *totalSecondsTimed = -1.0f;
    return false;
  }
  // The division stays in double and is narrowed last: 2500 ms becomes 2.5f.
  const double milliseconds = DateTimeTool::TimeSpanForDateTime(*start, DateTimeTool::NowGreenTime()).TotalMilliseconds();
  if (totalSecondsTimed) *totalSecondsTimed = static_cast<float>(milliseconds / 1000.0);
  return true;
}

float Benchmarking::GetSecondsTimed() {
  float seconds = -1.0f;
  CanGetSecondsTimed(&seconds);
  return seconds;
}

bool Benchmarking::CanGetSecondsTimedString(std::optional<std::string>* text) {
  float seconds = -1.0f;
  const bool started = CanGetSecondsTimed(&seconds);
  if (text) {
    if (started) {
      *text = number_text::Fixed(seconds, 2);
    } else {
      // Clears text left from an earlier call, so the caller cannot take it for a fresh reading.
      text->reset();
    }
  }
  return started;
}

std::optional<std::string> Benchmarking::GetSecondsTimedString() {
  std::optional<std::string> text;
  CanGetSecondsTimedString(&text);
  return text;
}

// For 200 events in half a second the text is "200 in 0.500 = 0.0025".
bool Benchmarking::CanGetSecondsTimedString(std::optional<std::string>* text, float totalEventsCounted) {
  float seconds = -1.0f;
  const bool started = CanGetSecondsTimed(&seconds);
  if (text) {
    if (started) {
      *text = number_text::Fixed(totalEventsCounted, 0) + " in " + number_text::Fixed(seconds, 3) + " = " +
              number_text::Fixed(seconds / totalEventsCounted, 4);
    } else {
      text->reset();
    }
  }
  return started;
}

std::optional<std::string> Benchmarking::GetSecondsTimedString(float totalEventsCounted) {
  std::optional<std::string> text;
  CanGetSecondsTimedString(&text, totalEventsCounted);
  return text;
}

void Benchmarking::TryDebugSecondsTimed() {
  if (const std::optional<std::string> text = GetSecondsTimedString()) Debuger::LogFormat("{0}: {1}", ClassCode, *text);
}

void Benchmarking::TryDebugSecondsTimed(float totalEventsCounted) {
  if (const std::optional<std::string> text = GetSecondsTimedString(totalEventsCounted)) {
    Debuger::LogFormat("{0}: {1}", ClassCode, *text);
  }
}

void Benchmarking::TryDebugSecondsTimed(std::string_view debugPrefix) {
  if (const std::optional<std::string> text = GetSecondsTimedString()) {
    Debuger::LogFormat("{0}: {1}: {2}", ClassCode, debugPrefix, *text);
  }
}

void Benchmarking::TryDebugSecondsTimed(std::string_view debugPrefix, float totalEventsCounted) {
  if (const std::optional<std::string> text = GetSecondsTimedString(totalEventsCounted)) {
    Debuger::LogFormat("{0}: {1}: {2}", ClassCode, debugPrefix, *text);
  }
}
