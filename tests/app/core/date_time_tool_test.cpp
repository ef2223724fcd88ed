/*
 * Pins down how DateTimeTool writes and strictly reads times, compares days, tests windows and
 * intervals, and measures spans. Most tests pass fixed times built by At; those in ClockTest
 * install a manual clock, because the functions they call read the current time or fill missing
 * fields from it. Text that cannot be read gives no value, and a refused format gives an empty
 * string; LogCapture checks that such a failure logs a single error line.
 */
#include "app/core/date_time_tool.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/time/clock.h"
#include "support/log_capture.h"

namespace {

using namespace std::chrono_literals;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  auto t = DateTimeTool::Make(y, mo, d, h, mi, s, ms);
  // An EXPECT can be used in a function that returns a value, where an ASSERT would not compile.
  // Impossible fields fail the test and yield a default time instead of an access to an empty
  // optional.
  EXPECT_TRUE(t.has_value());
  return t.value_or(DateTime{});
}

// Installs a manual clock for the test and puts the previous one back afterwards.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_clock = std::make_shared<engine::ManualClock>();
    // Install returns the clock it replaces. The fixture keeps its own pointer to the manual
    // clock, so a test can still move it after it is installed.
    m_previous = engine::Clock::Install(m_clock);
  }
  void TearDown() override { engine::Clock::Install(m_previous); }
  // Sets the local reading to `local` (UTC plus two hours, so local and universal differ).
  void SetLocalNow(DateTime local) {
    m_clock->SetLocalOffset(120min);
    // The two hours taken off must match the 120 minutes of offset: a local 12:00 is stored as
    // 10:00 universal time. The cast adapts the time to the clock's own resolution.
    m_clock->SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(local - 2h));
  }

  std::shared_ptr<engine::ManualClock> m_clock;

 private:
  std::shared_ptr<engine::Clock> m_previous;
};

struct FormatCase {
  const char* pattern;
  const char* text;
};

TEST(DateTimeToolTest, FormatsAndParsesTheGamesPatterns) {
  const DateTime t = At(2026, 3, 7, 9, 5, 4, 250);
  // Doubled letters pad with a zero and single ones do not, so March is 03 or 3. In the last
  // pattern the quoted word and the letter after the backslash are copied as plain text, which
  // gives \"at 09h\".
  for (const FormatCase& c : {FormatCase{"yyyy-MM-dd HH:mm:ss", "2026-03-07 09:05:04"},
                              FormatCase{"yyyy-MM-dd", "2026-03-07"},
                              FormatCase{"yyyyMMdd:HH", "20260307:09"},
                              FormatCase{"MM-dd-HH:mm:ss", "03-07-09:05:04"},
                              FormatCase{"yyyy-M-d H:m:s", "2026-3-7 9:5:4"},
                              FormatCase{"HH:mm:ss.fff", "09:05:04.250"},
                              FormatCase{"yy/MM/dd 'at' HH\\h", "26/03/07 at 09h"}}) {
    EXPECT_EQ(DateTimeTool::DateTimeToString(t, c.pattern), c.text) << c.pattern;
  }
  // Reading back what was written gives the same time, down to the pattern's resolution.
  EXPECT_EQ(DateTimeTool::StringToDateTime("2026-03-07 09:05:04", "yyyy-MM-dd HH:mm:ss"), At(2026, 3, 7, 9, 5, 4));
  // Time fields that the pattern lacks are zero, so a bare date means midnight.
  EXPECT_EQ(DateTimeTool::StringToDateTime("2026-03-07", "yyyy-MM-dd"), At(2026, 3, 7));
  EXPECT_EQ(DateTimeTool::StringToDateTime("20260307:09", "yyyyMMdd:HH"), At(2026, 3, 7, 9));
  EXPECT_EQ(DateTimeTool::StringToDateTime("2026-3-7 9:5:4", "yyyy-M-d H:m:s"), At(2026, 3, 7, 9, 5, 4));
  EXPECT_EQ(DateTimeTool::StringToDateTime("2026-12-31 23:59:59.250", "yyyy-MM-dd HH:mm:ss.fff"),
            At(2026, 12, 31, 23, 59, 59, 250));
  // A fraction is read by its place: one digit stands for tenths, so .9 is 900 ms and not 9.
  EXPECT_EQ(DateTimeTool::StringToDateTime("2026-12-31 23:59:59.9", "yyyy-MM-dd HH:mm:ss.f"),
            At(2026, 12, 31, 23, 59, 59, 900));
}

TEST(DateTimeToolTest, StrictParseFailuresAreReportedOnceAndAnswerNothing) {
  struct BadCase {
    const char* text;
    const char* pattern;
  };
  for (const BadCase& c : {BadCase{"2026-02-30 10:00:00", "yyyy-MM-dd HH:mm:ss"},  // no 30 February
                           BadCase{"2025-02-29 10:00:00", "yyyy-MM-dd HH:mm:ss"},  // not a leap year
                           BadCase{"2026-13-01 10:00:00", "yyyy-MM-dd HH:mm:ss"},
                           BadCase{"2026-01-01 24:00:00", "yyyy-MM-dd HH:mm:ss"},
                           BadCase{"2026-01-01 10:60:00", "yyyy-MM-dd HH:mm:ss"},
                           BadCase{"2026-1-01 10:00:00", "yyyy-MM-dd HH:mm:ss"},   // two digits wanted
                           BadCase{"2026-01-01 10:00:00 ", "yyyy-MM-dd HH:mm:ss"}, // text left over
                           BadCase{"2026-01-01", "yyyy-MM-dd HH:mm:ss"},           // text too short
                           BadCase{"", "yyyy-MM-dd HH:mm:ss"},
                           BadCase{"2026/01/01 10:00:00", "yyyy-MM-dd HH:mm:ss"},
                           BadCase{"2026-12-31 23:59:59.99", "yyyy-MM-dd HH:mm:ss.f"},  // one fraction digit
                           BadCase{"2026-12-31 23:59:59.9", "yyyy-MM-dd HH:mm:ss.ff"},  // two wanted
                           BadCase{"Jan 01 2026", "MMM dd yyyy"}}) {                // names are refused
    // A new capture for each case keeps the count from including lines of earlier cases.
    testing_support::LogCapture log;
    EXPECT_EQ(DateTimeTool::StringToDateTime(c.text, c.pattern), std::nullopt) << c.text;
    EXPECT_EQ(log.Count("DTTL: ERROR: "), 1u) << c.text;
  }
  testing_support::LogCapture log;
  // Names of days are refused when writing too; the answer is then an empty text along with the
  // error line.
  EXPECT_EQ(DateTimeTool::DateTimeToString(At(2026, 1, 1), "dddd"), "");
  EXPECT_EQ(log.Count("DTTL: ERROR: "), 1u);
}

TEST_F(ClockTest, NowReadsTheEnginesClock) {
  SetLocalNow(At(2026, 5, 1, 12, 0, 0));
  EXPECT_EQ(DateTimeTool::NowTime(), At(2026, 5, 1, 12, 0, 0));
  // The universal reading lies two hours behind the local one, following the offset set by
  // SetLocalNow.
  EXPECT_EQ(DateTimeTool::NowGreenTime(), At(2026, 5, 1, 10, 0, 0));
}

TEST_F(ClockTest, MissingDateFieldsComeFromTodayOrThisYear) {
  SetLocalNow(At(2027, 8, 9, 12, 0, 0));
  // The text has no year, so it comes from the clock, 2027. In the next check the whole date is
  // missing and today's is used, with the seconds at zero.
  EXPECT_EQ(DateTimeTool::StringToDateTime("03-07-09:05:04", "MM-dd-HH:mm:ss"), At(2027, 3, 7, 9, 5, 4));
  EXPECT_EQ(DateTimeTool::StringToDateTime("09:05", "HH:mm"), At(2027, 8, 9, 9, 5, 0));
  // 29 February does not exist in this year.
  testing_support::LogCapture log;
  // The text fits the pattern, but the year filled in is 2027, which is not a leap year, so the
  // finished date is refused.
  EXPECT_EQ(DateTimeTool::StringToDateTime("02-29-00:00:00", "MM-dd-HH:mm:ss"), std::nullopt);
}

TEST(DateTimeToolTest, SameDayComparesDayNumbersOnly) {
  struct Case {
    DateTime start, end;
    bool same;
  };
  const DateTime today0800 = At(2026, 6, 10, 8, 0);
  // The order of the arguments matters: the answer is false when the end lies on a later day, even
  // two minutes later across midnight, but true when the start is the later day.
  for (const Case& c : {Case{At(2026, 6, 9, 23, 59), At(2026, 6, 10, 0, 1), false},
                        Case{today0800, At(2026, 6, 10, 20, 0), true},
                        Case{At(2026, 6, 11, 0, 0), today0800, true},  // a stored day ahead counts
                        Case{At(2026, 6, 10, 23, 59, 59, 999), At(2026, 6, 10, 0, 0), true},
                        Case{At(1899, 12, 29, 6, 0), At(1899, 12, 29, 18, 0), true},
                        Case{At(1899, 12, 29, 18, 0), At(1899, 12, 30, 6, 0), false}}) {
    EXPECT_EQ(DateTimeTool::IsSameDay(c.start, c.end), c.same)
        << DateTimeTool::DateTimeToString(c.start, "yyyy-MM-dd HH:mm") << " / "
        << DateTimeTool::DateTimeToString(c.end, "yyyy-MM-dd HH:mm");
  }
  // Day 0 is 30 December 1899, and 1 January 1900 is two days later. Times before day 0 round
  // down: 06:00 on the 29th is -0.75 days and gives -1. Cutting towards zero would give 0 and
  // merge the 29th with the 30th.
  EXPECT_EQ(DateTimeTool::DayNumber(At(1899, 12, 30, 12, 0)), 0);
  EXPECT_EQ(DateTimeTool::DayNumber(At(1900, 1, 1)), 2);
  EXPECT_EQ(DateTimeTool::DayNumber(At(1899, 12, 29, 6, 0)), -1);
}

TEST_F(ClockTest, TimeWindowIsClosedAtBothEnds) {
  const DateTime start = At(2026, 6, 1, 10, 0, 0);
  const DateTime end = At(2026, 6, 1, 11, 0, 0);
  // One tick is the smallest step of a DateTime, so the cases just outside the window miss it by
  // the least possible amount.
  const DateTimeTicks tick(1);
  struct Case {
    DateTime now;
    bool inside;
  };
  for (const Case& c : {Case{start - tick, false}, Case{start, true}, Case{start + 30min, true}, Case{end, true},
                        Case{end + tick, false}}) {
    // With no offset the local and universal readings agree, so the case's time can be set
    // directly as universal time.
    m_clock->SetLocalOffset(0min);
    m_clock->SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(c.now));
    // The first argument is not read: the window is tested against the clock.
    EXPECT_EQ(DateTimeTool::IsInTimeInterval(start, start, end), c.inside)
        << DateTimeTool::DateTimeToString(c.now, "HH:mm:ss.fffffff");
  }
}

TEST(DateTimeToolTest, IntervalTestIsStrictAndLogsTheHours) {
  testing_support::LogCapture log;
  const DateTime last = At(2026, 6, 1, 10, 0, 0);
  // Exactly 24 hours no longer counts as within 24; one tick less does.
  EXPECT_FALSE(DateTimeTool::IsInIntervalTime(last, last + 24h, 24));
  EXPECT_TRUE(DateTimeTool::IsInIntervalTime(last, last + 24h - DateTimeTicks(1), 24));
  EXPECT_TRUE(DateTimeTool::IsInIntervalTime(last, last + 90min, 2));
  // The elapsed time is -5 hours, which is below the limit of 1, so a clock set back counts as
  // still within the interval.
  EXPECT_TRUE(DateTimeTool::IsInIntervalTime(last, last - 5h, 1));  // the clock went back
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[0].text, "间隔时间 : 24");
  // The line gives the hours elapsed, not the limit: the third call has a limit of 2 and logs 1.5
  // for its 90 minutes. Whole hours are written without decimals.
  EXPECT_EQ(log.Lines()[2].text, "间隔时间 : 1.5");
}

TEST(DateTimeToolTest, SecondsSinceEpochRoundHalfToEven) {
  const DateTime epoch = At(1970, 1, 1);
  struct Case {
    DateTimeTicks since;
    int64_t seconds;
  };
  // Exact halves go to the even second, so both 1.5 and 2.5 give 2. One millisecond more, 2.501,
  // is no longer a tie and gives 3. Negative times mirror this: -2.5 gives -2.
  for (const Case& c : {Case{1500ms, 2}, Case{2500ms, 2}, Case{2501ms, 3}, Case{2499ms, 2}, Case{0ms, 0},
                        Case{-1500ms, -2}, Case{-2500ms, -2}, Case{-2600ms, -3}}) {
    EXPECT_EQ(DateTimeTool::GetGreenSpane(epoch + c.since), c.seconds) << c.since.count();
  }
  // 1 January 2026 is 20454 days after the epoch, and 20454 times 86400 seconds is 1767225600.
  EXPECT_EQ(DateTimeTool::GetGreenSpane(At(2026, 1, 1)), 1767225600);
}

TEST(DateTimeToolTest, SpansBetweenTimesAndFromStoredTexts) {
  const DateTime end = At(2026, 6, 2, 12, 30, 15);
  TimeSpan span = DateTimeTool::TimeSpanForDateTime(At(2026, 6, 1, 10, 0, 0), end);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 30);
  EXPECT_EQ(span.Seconds(), 15);
  // One day is 1440 minutes, 2 hours 30 are 150, and 15 seconds are a quarter of a minute.
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 24 * 60 + 150 + 0.25);

  TimeSpan back = DateTimeTool::TimeSpanForDateTime(end, At(2026, 6, 1, 10, 0, 0));
  // A span backwards has negative parts throughout, cut towards zero: minus 26 hours and a half is
  // -1 day and -2 hours, not -2 days with positive hours.
  EXPECT_EQ(back.Days(), -1);
  EXPECT_EQ(back.Hours(), -2);

  // The start may be a stored text. From 12:00:15 to 12:30:15 on the same day is 30 minutes.
  EXPECT_EQ(DateTimeTool::TimeSpanForDateTime("2026-06-02 12:00:15", end), TimeSpan(30min));
  testing_support::LogCapture log;
  // An empty stored text gives no span at all, not a span of zero, so a caller must check for a
  // value first.
  EXPECT_EQ(DateTimeTool::TimeSpanForDateTime("", end), std::nullopt);
  EXPECT_EQ(log.Count("DTTL: ERROR: "), 1u);
}

}  // namespace
