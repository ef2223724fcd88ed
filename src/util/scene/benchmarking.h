#pragma once
// Benchmarking: wall-clock timings for debugging, in eleven independent streams (0 to 10) so that several
// measurements can overlap. One stream is current at a time and every operation works on it. A timing
// stays started until it is started again; reading it never stops it. Times come from the universal wall
// clock, not from frame time. Process-wide state; main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/date_time_tool.h"

class Benchmarking {
 public:
  static constexpr std::string_view ClassCode = "BNMK";
  static constexpr int maxTimeStreamNumber = 10;

  // Starts (or restarts) the current stream and answers the seconds of the lap that just ended, -1 when
  // the stream had not been started.
  static float StartTiming();
  static float StartTiming(int timeStreamNumber);
  // A number outside 0 to 10 is logged and stream 0 is taken instead.
  static void SwitchToTimeStream(int timeStreamNumber);
  // Makes stream 0 current; clears nothing.
  static void ResetTimeStream() { currentBenchmarkTimer = 0; }
  static int CurrentTimeStream() { return currentBenchmarkTimer; }

  // The seconds since the current stream was started; -1 and false when it never was.
  static bool CanGetSecondsTimed(float* totalSecondsTimed);
  static bool CanNotGetSecondsTimed(float* totalSecondsTimed) { return !CanGetSecondsTimed(totalSecondsTimed); }
  static float GetSecondsTimed();

  // The seconds with two decimals ("2.50"); absent and false when the stream was never started.
  static bool CanGetSecondsTimedString(std::optional<std::string>* text);
  static bool CanNotGetSecondsTimedString(std::optional<std::string>* text) { return !CanGetSecondsTimedString(text); }
  static std::optional<std::string> GetSecondsTimedString();
  // "{count} in {seconds:0.000} = {seconds per event:0.0000}".
  static bool CanGetSecondsTimedString(std::optional<std::string>* text, float totalEventsCounted);
  static bool CanGetSecondsTimedString(std::optional<std::string>* text, int totalEventsCounted) {
    return CanGetSecondsTimedString(text, static_cast<float>(totalEventsCounted));
  }
  static bool CanNotGetSecondsTimedString(std::optional<std::string>* text, float totalEventsCounted) {
    return !CanGetSecondsTimedString(text, totalEventsCounted);
  }
  static bool CanNotGetSecondsTimedString(std::optional<std::string>* text, int totalEventsCounted) {
    return !CanGetSecondsTimedString(text, totalEventsCounted);
  }
  static std::optional<std::string> GetSecondsTimedString(float totalEventsCounted);
  static std::optional<std::string> GetSecondsTimedString(int totalEventsCounted) {
    return GetSecondsTimedString(static_cast<float>(totalEventsCounted));
  }

  // Logs "BNMK: <text>" or "BNMK: <prefix>: <text>" while the current stream is started; nothing otherwise.
  static void TryDebugSecondsTimed();
  static void TryDebugSecondsTimed(float totalEventsCounted);
  static void TryDebugSecondsTimed(int totalEventsCounted) { TryDebugSecondsTimed(static_cast<float>(totalEventsCounted)); }
  static void TryDebugSecondsTimed(std::string_view debugPrefix);
  static void TryDebugSecondsTimed(std::string_view debugPrefix, float totalEventsCounted);
  static void TryDebugSecondsTimed(std::string_view debugPrefix, int totalEventsCounted) {
    TryDebugSecondsTimed(debugPrefix, static_cast<float>(totalEventsCounted));
  }
  static void TryDebugSecondsTimed(float totalEventsCounted, std::string_view debugPrefix) {
    TryDebugSecondsTimed(debugPrefix, totalEventsCounted);
  }
  static void TryDebugSecondsTimed(int totalEventsCounted, std::string_view debugPrefix) {
    TryDebugSecondsTimed(debugPrefix, static_cast<float>(totalEventsCounted));
  }

 private:
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;
  static std::optional<DateTime>& benchmarkTimer() { return benchmarkTimers[static_cast<size_t>(currentBenchmarkTimer)]; }

  static inline std::array<std::optional<DateTime>, maxTimeStreamNumber + 1> benchmarkTimers{};
  static inline int currentBenchmarkTimer = 0;
};
