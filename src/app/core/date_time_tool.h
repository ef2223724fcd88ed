#pragma once
// Reading the clock, and converting, comparing and measuring date-times.
//
// A DateTime is a calendar reading with 100-nanosecond ticks, taken as it is without any time-zone
// conversion: NowTime is the local wall-clock reading, NowGreenTime the universal one, both from the
// engine's clock (engine/time/clock.h), so tests move time with a ManualClock.
//
// Texts and date-times convert through a pattern given at every call, with fixed rules that do not depend
// on the device's locale. Supported fields:
//   yyyy  four-digit year        yy  two-digit year (00-49 read as 20xx, 50-99 as 19xx)
//   MM M  month, two digits or one-or-two          dd d  day of the month
//   HH H  hour 0-23                                mm m  minute           ss s  second
//   f ... fffffff  fractions of a second, 1 to 7 digits
// Text in single or double quotes, and a character after a backslash, is literal; so is every other
// character that is not a letter. Other letters (month or day names, 12-hour clocks, time zones) are
// refused. Parsing is strict: the whole text must match, two-letter fields take exactly two digits and
// every value must exist on the calendar (30 February fails). A parse failure writes one line through the
// logging gate and answers an empty optional; each caller chooses its own fallback.
// Fields missing from a parsed pattern: no date field at all means today; a missing year is this year; a
// missing month or day is 1; missing time fields are 0.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using DateTimeTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;

// A signed span of ticks, with its whole components (truncated toward zero, as the sign of the span) and
// its totals.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
  template <class Rep, class Period>
  constexpr TimeSpan(std::chrono::duration<Rep, Period> d)
      : m_ticks(std::chrono::duration_cast<DateTimeTicks>(d).count()) {}

  constexpr int64_t Ticks() const { return m_ticks; }
  constexpr DateTimeTicks Duration() const { return DateTimeTicks(m_ticks); }

  constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks + b.m_ticks); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.m_ticks - b.m_ticks); }
  friend constexpr DateTime operator+(DateTime t, TimeSpan s) { return t + s.Duration(); }
  friend constexpr DateTime operator-(DateTime t, TimeSpan s) { return t - s.Duration(); }

 private:
  int64_t m_ticks = 0;
};

class DateTimeTool {
 public:
  // The pattern the save data mostly uses.
  static constexpr std::string_view DefaultPattern = "yyyy-MM-dd HH:mm:ss";

  // The current local and universal readings.
  static DateTime NowTime();
  static DateTime NowGreenTime();

  // A date-time from its calendar fields; nothing when they name no real date or time.
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      int millisecond = 0);

  // The date-time written with the pattern; "" (with a log line) when the pattern has a field this tool
  // does not support.
  static std::string DateTimeToString(DateTime time, std::string_view pattern);
  // The text read exactly with the pattern; nothing (with a log line) when it does not match.
  static std::optional<DateTime> StringToDateTime(std::string_view text, std::string_view pattern);

  // end minus start.
  static TimeSpan TimeSpanForDateTime(DateTime start, DateTime end);
  // end minus the start read with "yyyy-MM-dd HH:mm:ss"; nothing when the start does not parse.
  static std::optional<TimeSpan> TimeSpanForDateTime(std::string_view start, DateTime end);

  // The whole-day number: days since 30 December 1899, the integer part of the OLE automation date.
  static int64_t DayNumber(DateTime time);
  // True when start's day number is at least end's: the same calendar day, and also when the stored start
  // lies on a later day (the device clock was set back).
  static bool IsSameDay(DateTime start, DateTime end);
  // True when the current local time lies in the closed window [start, end]. The first argument is not
  // read: every caller passes the current local time in it.
  static bool IsInTimeInterval(DateTime time, DateTime start, DateTime end);
  // True when fewer than `hours` hours lie between last and now; logs the span's total hours.
  static bool IsInIntervalTime(DateTime last, DateTime now, int hours);
  // Whole seconds since 1970-01-01 00:00:00, rounded to the nearest second with ties to even.
  static int64_t GetGreenSpane(DateTime time);
};
