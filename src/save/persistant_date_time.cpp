/*
 * Supplies the date-time entry's text round trip, its write path and the arithmetic behind its
 * getters. Set loads before it compares, and a changed value goes out as text in
 * WriteToPreferences; ReadFromPreferences parses that text back or falls back to the starting
 * value. Total, Whole and Field are stateless helpers that the header's unit and calendar getters
 * call with the loaded time.
 */
#include "save/persistant_date_time.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

// The clock counts from 1970, so year 1 lies at a negative count; TicksOf adds kEpochTicks back
// and gives 0 here.
Persistant::DateTime::Time Persistant::DateTime::MinValue() { return Time(DateTimeTicks(-kEpochTicks)); }

void Persistant::DateTime::ConfigureDateTime(std::string_view key, std::string_view variableName,
                                             std::string_view ownerName, std::optional<Time> start) {
  ConfigurePersistant(key, variableName, ownerName);
  startingValue = start;
  localValue = start ? *start : MinValue();
}

void Persistant::DateTime::Set(Time newValue) {
  TryLoadValue();
  if (TicksOf(newValue) == TicksOf(localValue)) return;
  localValue = newValue;
  SaveValue();
}

void Persistant::DateTime::WriteToPreferences() {
  PlayerPrefences::SetString(preferencesKey, DateTimeTool::DateTimeToString(localValue, stringFormat));
}

bool Persistant::DateTime::ReadFromPreferences() {
  if (PlayerPrefences::HasKey(preferencesKey)) {
    const std::string text = PlayerPrefences::GetString(preferencesKey);
    // The length is compared first, so a text with extra or lacking characters counts as damaged
    // whatever the parser would accept.
    const std::optional<Time> parsed =
        text.size() == stringFormatPattern.size() ? DateTimeTool::StringToDateTime(text, stringFormat) : std::nullopt;
    if (parsed) {
      localValue = *parsed;
      return true;
    }
    Debuger::LogErrorFormat("PRST: ERROR: Stored date-time of {0} under key {1} is damaged: \"{2}\"; using its default",
                            Name, preferencesKey, text);
    localValue = startingValue ? *startingValue : MinValue();
    return false;
  }
  if (startingValue) {
    localValue = *startingValue;
    return true;
  }
  return false;
}

float Persistant::DateTime::Total(TimeSpan span, std::int64_t ticksPerUnit) {
  return static_cast<float>(static_cast<double>(span.Ticks()) / static_cast<double>(ticksPerUnit));
}

int Persistant::DateTime::Whole(TimeSpan span, std::int64_t ticksPerUnit) {
  const std::int64_t whole = span.Ticks() / ticksPerUnit;  // truncates toward zero
  // A span counted from the minimum date-time reaches trillions of milliseconds, which a plain
  // cast to int would not keep.
  if (whole > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (whole < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

int Persistant::DateTime::Field(Time time, char field) {
  using namespace std::chrono;
  // Rounds down, not toward zero, so inDay stays non-negative before 1970: one hour before the
  // epoch gives 1969-12-31 and 23 hours.
  const auto day = floor<days>(time);
  const year_month_day ymd{sys_days(day)};
  const auto inDay = time - day;
  switch (field) {
    case 'y':
      return static_cast<int>(ymd.year());
    case 'M':
      return static_cast<int>(static_cast<unsigned>(ymd.month()));
    case 'd':
      return static_cast<int>(static_cast<unsigned>(ymd.day()));
    case 'j':
      // January 1 is 0 days from itself, hence the added 1; February 1 gives 31 + 1 = 32.
      return static_cast<int>((sys_days(day) - sys_days(ymd.year() / January / 1)).count()) + 1;
    case 'H':
      return static_cast<int>(duration_cast<hours>(inDay).count());
    case 'm':
      return static_cast<int>(duration_cast<minutes>(inDay).count() % 60);
    case 's':
      return static_cast<int>(duration_cast<seconds>(inDay).count() % 60);
    case 'f':
      return static_cast<int>(duration_cast<milliseconds>(inDay).count() % 1000);
  }
  return 0;
}
