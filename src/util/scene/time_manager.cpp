/*
 * Keeps one countdown as a start instant plus a length, and turns times into text. Nothing ticks:
 * the time left is worked out from the clock at each GetCountdown, and that read is also what ends
 * the countdown. The text functions choose a format by the size of the value and take most unit
 * words from the installed lookup.
 */
#include "util/scene/time_manager.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "util/math/math_utils.h"
#include "util/math/number_text.h"

namespace {

TimeManager::TextLookup& Lookup() {
  // Built on first use, so a lookup can be installed even during static initialisation.
  static TimeManager::TextLookup lookup;
  return lookup;
}

// Minutes and two-digit seconds of a time under an hour.
std::string MinutesAndSeconds(float s) {
  // The seconds are what remains after the whole minutes, so the two parts agree: 125 s gives 2
  // and 5, shown as "2:05".
  const int minutes = MathUtils::FlooredDivision(s, 60.0f);
  const int seconds = MathUtils::Floored(s - 60.0f * static_cast<float>(minutes));
  return fmt::format("{0}:{1:02}", minutes, seconds);
}

}  // namespace

void TimeManager::SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

std::string TimeManager::UnitWord(int textId) {
  // An empty function tests false, so installing one brings the English words back.
  if (Lookup()) return Lookup()(textId);
  return textId == minutesWordTextId ? "minutes" : "seconds";
}

void TimeManager::StartCountdown(float countdownTimeInSeconds) {
  countdownStart = DateTimeTool::NowGreenTime();
  countdownTime = countdownTimeInSeconds;
  inCountdown = true;
}

// Reading changes state: until a read notices the end, InCountdown stays true. For a 90 s
// countdown, a read after 30 s gives 60; with the clock 10 s before the start, 90 + 10 is capped
// to 90.
float TimeManager::GetCountdown() {
  if (!inCountdown) return 0.0f;
  const double elapsedSeconds = DateTimeTool::TimeSpanForDateTime(countdownStart, DateTimeTool::NowGreenTime()).TotalSeconds();
  const float elapsed = static_cast<float>(elapsedSeconds);
  if (countdownTime <= elapsed) {
    inCountdown = false;
    return 0.0f;
  }
  // A wait of more than 120 s is answered as it is: read as 0 it would look finished, and the recharge clock
  // that reads it fires its end-of-countdown callback at 0. A clock set back puts the start in the future;
  // the wait never grows beyond the countdown's length.
  return MathUtils::Min(countdownTime - elapsed, countdownTime);
}

float TimeManager::GetCountdown(std::string* asString, bool showWords) {
  // One read serves both number and text, so they can't disagree. A null asString skips the text.
  const float seconds = GetCountdown();
  if (asString) *asString = showWords ? ToCountdownStringFull(seconds) : ToCountdownString(seconds);
  return seconds;
}

std::string TimeManager::GetCountdownAsString(bool showWords) {
  std::string text;
  GetCountdown(&text, showWords);
  return text;
}

std::string TimeManager::ToCountdownString(float s) {
  // The bands are tested in ascending order, so each line relies on the earlier ones having
  // failed. 7250 s falls in the minutes band: 120.83 rounds up to "121".
  if (s <= 0.0f) return "0";
  if (s < 10.0f) return number_text::Fixed(s, 1);
  if (s < 60.0f) return number_text::Fixed(s, 0);
  if (s < 3600.0f) return MinutesAndSeconds(s);
  if (s < 36000.0f) return std::to_string(MathUtils::CeiledDivision(s, 60.0f));
  return number_text::Fixed(static_cast<float>(MathUtils::CeiledDivision(s, 3600.0f)), 1);
}

std::string TimeManager::ToCountdownStringFull(float s) {
  // Must keep the same band limits as ToCountdownString. The zero and hours texts are fixed and
  // don't go through UnitWord.
  if (s <= 0.0f) return "0 seconds!";
  if (s < 10.0f) return number_text::Fixed(s, 1) + " " + UnitWord(secondsWordTextId);
  if (s < 60.0f) return number_text::Fixed(s, 0) + " " + UnitWord(secondsWordTextId);
  if (s < 3600.0f) return MinutesAndSeconds(s) + " " + UnitWord(minutesWordTextId);
  if (s < 36000.0f) return std::to_string(MathUtils::CeiledDivision(s, 60.0f)) + " " + UnitWord(minutesWordTextId);
  return number_text::Fixed(static_cast<float>(MathUtils::CeiledDivision(s, 3600.0f)), 1) + " hours";
}

std::string TimeManager::DateDiff(TimeSpan DateTime1, TimeSpan DateTime2) {
  TimeSpan d = DateTime1 - DateTime2;
  // Dropping the sign first makes the argument order irrelevant and lets the tests below look for
  // components of at least 1.
  if (d < TimeSpan()) d = -d;
  const int days = d.Days();
  const int hours = d.Hours();
  const int minutes = d.Minutes();
  const int seconds = d.Seconds();
  // The largest non-zero component decides how many parts appear; smaller ones stay even when 0
  // and are not padded, so 65 s gives "1:5". Less than a second falls through to "0".
  if (days >= 1) {
    return std::to_string(days) + ":" + std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
           std::to_string(seconds);
  }
  if (hours >= 1) return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
  if (minutes >= 1) return std::to_string(minutes) + ":" + std::to_string(seconds);
  if (seconds >= 1) return std::to_string(seconds);
  return "0";
}
