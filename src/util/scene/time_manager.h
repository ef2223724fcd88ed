#pragma once
// TimeManager: the one process-wide countdown, measured against the universal wall clock so that it keeps
// running while the game is paused or in the background (the run's recharge clock), its text forms, and
// the date differences that screens use to allow an action once per period.
//
// The unit words of the full texts are interface texts 35 (after minutes) and 36 (after seconds) in the
// current language. The language layer sits above this library, so it installs its lookup here at start-up
// (SetTextLookup); until then the English words are used.

#include <cstdint>
#include <functional>
#include <string>

#include "app/core/date_time_tool.h"

class TimeManager {
 public:
  static constexpr int minutesWordTextId = 35;
  static constexpr int secondsWordTextId = 36;

  // Starts the countdown from now, replacing one that is running.
  static void StartCountdown(float countdownTimeInSeconds);
  // The seconds left; 0 when no countdown runs. The first call after the end answers 0 and ends the
  // countdown. A start that lies in the future (the device clock was set back) answers the whole length.
  static float GetCountdown();
  // The same with its text: the full form with unit words when showWords, else the short form.
  static float GetCountdown(std::string* asString, bool showWords);
  static std::string GetCountdownAsString(bool showWords);

  // "0"; under 10 s one decimal; under a minute whole seconds; under an hour "m:ss"; under ten hours the
  // minutes and above that the hours, both rounded up by the game's rule (3600 s shows 61).
  static std::string ToCountdownString(float secondsLeft);
  // The same numbers followed by the unit word ("0 seconds!" at the end; "hours" for the last band).
  static std::string ToCountdownStringFull(float secondsLeft);

  // Cleared only by GetCountdown noticing the end.
  static bool IsCountdownFinished() { return !inCountdown; }
  static bool InCountdown() { return inCountdown; }

  // The absolute difference of two spans from its largest non-zero component down, joined by ":"
  // ("3:2:0:0", "1:30", "5"), or "0".
  static std::string DateDiff(TimeSpan DateTime1, TimeSpan DateTime2);
  // NowTime - LastTime for two instants given as tick counts (100 ns units, as the save data stores them).
  static TimeSpan DateDiff2(int64_t LastTime, int64_t NowTime) { return TimeSpan(NowTime - LastTime); }

  // The interface text of an id in the current language; installed by the language layer.
  using TextLookup = std::function<std::string(int textId)>;
  static void SetTextLookup(TextLookup lookup);

 private:
  static std::string UnitWord(int textId);

  static inline bool inCountdown = false;
  static inline DateTime countdownStart{};
  static inline float countdownTime = 0.0f;  // seconds
};
