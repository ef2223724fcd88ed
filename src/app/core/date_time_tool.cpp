/*
 * Converts between date-times and text, and measures and compares date-times, all in
 * 100-nanosecond ticks. Both directions of the text conversion first compile the pattern into a
 * list of tokens, then walk it: writing appends one piece per token, while parsing moves a
 * position through the text and collects fields that Make checks at the end. Nothing is kept
 * between calls, so a pattern is compiled anew each time.
 */
#include "app/core/date_time_tool.h"

#include <charconv>
#include <vector>
#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/time/clock.h"

namespace {

using namespace std::chrono;

enum class Field { Literal, Year4, Year2, Month, Day, Hour, Minute, Second, Fraction };

struct Token {
  Field field = Field::Literal;
  int width = 0;     // digits: exactly this many for two-letter fields; 1 means one or two digits
  std::string text;  // the literal text
};

struct Pattern {
  std::vector<Token> tokens;
  std::string error;  // empty when the pattern is good
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Joins neighbouring literal characters into one token, whether they were plain, quoted or
// escaped.
void AddLiteral(Pattern& p, char c) {
  if (p.tokens.empty() || p.tokens.back().field != Field::Literal) p.tokens.push_back({Field::Literal, 0, {}});
  p.tokens.back().text += c;
}

// Turns a pattern into tokens from left to right, stopping at the first error. "yyyy-MM" gives
// Year4 of width 4, the literal "-" and Month of width 2. On an error the tokens read so far stay
// in the result, so callers must look at error first.
Pattern Compile(std::string_view pattern) {
  Pattern p;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '\'' || c == '"') {
      size_t close = pattern.find(c, i + 1);
      if (close == std::string_view::npos) {
        p.error = "an unclosed quote";
        return p;
      }
      for (size_t k = i + 1; k < close; ++k) AddLiteral(p, pattern[k]);
      i = close + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 >= pattern.size()) {
        p.error = "a backslash at its end";
        return p;
      }
      AddLiteral(p, pattern[i + 1]);
      i += 2;
      continue;
    }
    if (!IsLetter(c)) {
      AddLiteral(p, c);
      ++i;
      continue;
    }
    // A field is a run of one repeated letter, and case matters: "MM" is the month and "mm" the
    // minute.
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    std::string runText(pattern.substr(i, run));
    Token t;
    t.width = static_cast<int>(run);
    bool ok = true;
    switch (c) {
      case 'y':
        ok = run == 4 || run == 2;
        t.field = run == 4 ? Field::Year4 : Field::Year2;
        break;
      case 'M': t.field = Field::Month; ok = run <= 2; break;
      case 'd': t.field = Field::Day; ok = run <= 2; break;
      case 'H': t.field = Field::Hour; ok = run <= 2; break;
      case 'm': t.field = Field::Minute; ok = run <= 2; break;
      case 's': t.field = Field::Second; ok = run <= 2; break;
      // Seven digits are the most a tick can hold: one tick is 0.0000001 s.
      case 'f': t.field = Field::Fraction; ok = run <= 7; break;
      default: ok = false; break;
    }
    if (!ok) {
      p.error = "the unsupported field \"" + runText + "\"";
      return p;
    }
    p.tokens.push_back(std::move(t));
    i += run;
  }
  return p;
}

void ReportBadPattern(std::string_view pattern, const std::string& error) {
  Debuger::LogErrorFormat("DTTL: ERROR: the date pattern \"{0}\" has {1}", pattern, error);
}

// Pads with zeros to minDigits but never cuts: 7 with two digits gives "07", 2024 with two gives
// "2024". The sign goes before the padding and is not counted in it.
void AppendNumber(std::string& out, int64_t value, int minDigits) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

// The time fields start at 0, so a pattern without them means midnight; the date fields are filled
// in after parsing if the pattern lacks them.
struct Fields {
  int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
};

// Lets a field appear twice only if both readings agree. The values are compared after conversion,
// so "yyyy yy" accepts "2024 24" and refuses "2024 23".
bool SetOnce(int& slot, int value, bool& seen) {
  if (seen && slot != value) return false;
  slot = value;
  seen = true;
  return true;
}

}  // namespace

DateTime DateTimeTool::NowTime() { return time_point_cast<DateTimeTicks>(engine::Clock::Current().LocalNow()); }

DateTime DateTimeTool::NowGreenTime() { return time_point_cast<DateTimeTicks>(engine::Clock::Current().UtcNow()); }

std::optional<DateTime> DateTimeTool::Make(int year, int month, int day, int hour, int minute, int second,
                                           int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                      std::chrono::day(static_cast<unsigned>(day))};
  // The day's upper limit depends on month and year, so the calendar check decides it: 29 February
  // passes for 2024 and fails for 2023.
  if (!date.ok()) return std::nullopt;
  return DateTime(sys_days(date)) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

std::string DateTimeTool::DateTimeToString(DateTime time, std::string_view pattern) {
  Pattern p = Compile(pattern);
  if (!p.error.empty()) {
    ReportBadPattern(pattern, p.error);
    return {};
  }
  // Rounding down, not toward zero, keeps the time of day positive before 1970: one tick before
  // the epoch falls on 31 December 1969 at 23:59:59.9999999.
  sys_days dayStart = floor<days>(time);
  year_month_day date{dayStart};
  hh_mm_ss<DateTimeTicks> clock{time - dayStart};
  std::string out;
  for (const Token& t : p.tokens) {
    int digits = t.width;
    switch (t.field) {
      case Field::Literal: out += t.text; break;
      case Field::Year4: AppendNumber(out, static_cast<int>(date.year()), 4); break;
      // The second step keeps the remainder from 0 to 99 for negative years too.
      case Field::Year2: AppendNumber(out, (static_cast<int>(date.year()) % 100 + 100) % 100, 2); break;
      case Field::Month: AppendNumber(out, static_cast<unsigned>(date.month()), digits); break;
      case Field::Day: AppendNumber(out, static_cast<unsigned>(date.day()), digits); break;
      case Field::Hour: AppendNumber(out, clock.hours().count(), digits); break;
      case Field::Minute: AppendNumber(out, clock.minutes().count(), digits); break;
      case Field::Second: AppendNumber(out, clock.seconds().count(), digits); break;
      case Field::Fraction: {
        // The fraction is padded to all seven digits and then cut, not rounded. 50 ms is 500000
        // ticks, hence "0500000", and "fff" writes "050".
        std::string seven;
        AppendNumber(seven, clock.subseconds().count(), 7);
        out += seven.substr(0, static_cast<size_t>(digits));
        break;
      }
    }
  }
  return out;
}

std::optional<DateTime> DateTimeTool::StringToDateTime(std::string_view text, std::string_view pattern) {
  Pattern p = Compile(pattern);
  if (!p.error.empty()) {
    ReportBadPattern(pattern, p.error);
    return std::nullopt;
  }
  auto fail = [&](std::string_view why) -> std::optional<DateTime> {
    Debuger::LogErrorFormat("DTTL: ERROR: \"{0}\" does not match the date pattern \"{1}\": {2}", text, pattern, why);
    return std::nullopt;
  };

  Fields f;
  bool seenYear = false, seenMonth = false, seenDay = false, seenHour = false, seenMinute = false,
       seenSecond = false;
  size_t pos = 0;
  // Reads `width` digits exactly, or one or two digits when width is 1 and the field is not exact.
  auto readDigits = [&](int width, bool exact, int& value) {
    // A single-letter field takes a second digit whenever there is one: "Hm" reads "123" as hour
    // 12, minute 3.
    size_t maxDigits = width == 1 && !exact ? 2 : static_cast<size_t>(width);
    size_t minDigits = static_cast<size_t>(width);
    size_t n = 0;
    value = 0;
    while (n < maxDigits && pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9') {
      value = value * 10 + (text[pos + n] - '0');
      ++n;
    }
    if (n < minDigits) return false;
    pos += n;
    return true;
  };

  for (const Token& t : p.tokens) {
    if (t.field == Field::Literal) {
      // substr throws if pos lies past the end, but pos moves only over characters already
      // matched, so it is at most text.size(). Text that ends too early gives a shorter piece and
      // fails the comparison.
      if (text.substr(pos, t.text.size()) != t.text) return fail(fmt::format("expected \"{0}\"", t.text));
      pos += t.text.size();
      continue;
    }
    int value = 0;
    // A fraction field reads exactly its width: a lone "f" is one digit, never a second one that would be
    // scaled as tenths and make ".99" read as 9.9 seconds.
    const bool exact = t.field == Field::Fraction;
    if (!readDigits(t.field == Field::Year4 ? 4 : t.width, exact, value)) return fail("a number is missing");
    bool consistent = true;
    switch (t.field) {
      case Field::Year4: consistent = SetOnce(f.year, value, seenYear); break;
      case Field::Year2: consistent = SetOnce(f.year, value < 50 ? 2000 + value : 1900 + value, seenYear); break;
      case Field::Month: consistent = SetOnce(f.month, value, seenMonth); break;
      case Field::Day: consistent = SetOnce(f.day, value, seenDay); break;
      case Field::Hour: consistent = SetOnce(f.hour, value, seenHour); break;
      case Field::Minute: consistent = SetOnce(f.minute, value, seenMinute); break;
      case Field::Second: consistent = SetOnce(f.second, value, seenSecond); break;
      case Field::Fraction: {
        int64_t ticks = value;
        // Scales the digits to ticks by their place: "050" read with "fff" is 50, times 10 four
        // times, so 500000 ticks or 50 ms.
        for (int k = t.width; k < 7; ++k) ticks *= 10;
        f.fractionTicks = ticks;
        break;
      }
      case Field::Literal: break;
    }
    if (!consistent) return fail("a field is given twice with different values");
  }
  if (pos != text.size()) return fail("text is left over");

  // "07:30" read with "HH:mm" becomes half past seven today, by the local clock.
  if (!seenYear && !seenMonth && !seenDay) {
    year_month_day today{floor<days>(NowTime())};
    f.year = static_cast<int>(today.year());
    f.month = static_cast<int>(static_cast<unsigned>(today.month()));
    f.day = static_cast<int>(static_cast<unsigned>(today.day()));
  } else {
    // The filled-in year takes part in the calendar check below, so "02-29" read with "MM-dd"
    // parses only in a leap year.
    if (!seenYear) f.year = static_cast<int>(year_month_day{floor<days>(NowTime())}.year());
    if (!seenMonth) f.month = 1;
    if (!seenDay) f.day = 1;
  }
  std::optional<DateTime> made = Make(f.year, f.month, f.day, f.hour, f.minute, f.second);
  if (!made) return fail("it names no real date or time");
  // The fraction is added after Make, whose finest unit is the millisecond, so single ticks
  // survive.
  return *made + DateTimeTicks(f.fractionTicks);
}

TimeSpan DateTimeTool::TimeSpanForDateTime(DateTime start, DateTime end) { return TimeSpan(end - start); }

std::optional<TimeSpan> DateTimeTool::TimeSpanForDateTime(std::string_view start, DateTime end) {
  std::optional<DateTime> parsed = StringToDateTime(start, DefaultPattern);
  if (!parsed) return std::nullopt;
  return TimeSpan(end - *parsed);
}

// Rounds down to the calendar day before subtracting: 1 January 1970 gives 25569 at any hour, and
// 29 December 1899 at 18:00 gives -1.
int64_t DateTimeTool::DayNumber(DateTime time) {
  // The OLE automation date counts days from 30 December 1899 and writes times before it as the negative
  // day with a positive time of day, so dropping its fraction toward zero gives the calendar day's index.
  constexpr sys_days oleEpoch = sys_days(year_month_day{std::chrono::year(1899), December, std::chrono::day(30)});
  return (floor<days>(time) - oleEpoch).count();
}

// Compares calendar days, not elapsed time: 23:59 on the 5th against 00:01 on the 6th is false,
// though only two minutes lie between.
bool DateTimeTool::IsSameDay(DateTime start, DateTime end) { return DayNumber(start) >= DayNumber(end); }

bool DateTimeTool::IsInTimeInterval(DateTime /*time*/, DateTime start, DateTime end) {
  DateTime now = NowTime();
  // Both ends count as inside; if end lies before start, no moment passes both tests.
  return now - start >= DateTimeTicks::zero() && end - now >= DateTimeTicks::zero();
}

bool DateTimeTool::IsInIntervalTime(DateTime last, DateTime now, int hours) {
  TimeSpan span(now - last);
  char buffer[64];
  // to_chars ignores the locale and writes no terminating zero, so the view below takes its length
  // from written.ptr.
  auto written = std::to_chars(buffer, buffer + sizeof buffer, span.TotalHours());
  Debuger::LogFormat("间隔时间 : {0}", std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)));
  // Compares with fractions of an hour: for a limit of 24, a span of 23.99 hours passes and
  // exactly 24 does not. A last that is later than now gives a negative span, which is below any
  // positive limit.
  return span.TotalHours() < hours;
}

int64_t DateTimeTool::GetGreenSpane(DateTime time) {
  int64_t ticks = time.time_since_epoch().count();
  int64_t whole = ticks / TimeSpan::TicksPerSecond;
  int64_t rest = ticks % TimeSpan::TicksPerSecond;
  // Division truncates toward zero, so a negative remainder is moved up by a second: -2.5 s starts
  // as -2 and -0.5 s and becomes -3 and +0.5 s.
  if (rest < 0) {
    rest += TimeSpan::TicksPerSecond;
    --whole;
  }
  constexpr int64_t half = TimeSpan::TicksPerSecond / 2;
  // A tie goes up only from an odd second: 2.5 gives 2, 3.5 gives 4, and -2.5, held as -3 and a
  // half, gives -2. The test is != 0 because the remainder of a negative odd number is -1.
  if (rest > half || (rest == half && (whole % 2 != 0))) ++whole;
  return whole;
}
