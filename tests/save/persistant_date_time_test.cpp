/*
 * Checks how a persisted date is stored as text, loaded again and measured against other times or
 * against now. A manual clock replaces the real one for the length of a test, so "now" moves only
 * when SetNow is called and elapsed times can be stated exactly. The value in memory may hold
 * fractions of a second while the stored text ends at whole seconds; SimulateRestart brings that
 * difference to light by forcing a reload. Several tests delete or damage the stored text behind
 * the object's back to show when it reads or writes.
 */
#include "save/persistant_date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <limits>
#include <memory>

#include "engine/time/clock.h"
#include "save_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace std::chrono;
using save_test::SaveFixture;
using PersistedDateTime = Persistant::DateTime;

class PersistantDateTimeTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    m_clock = std::make_shared<engine::ManualClock>();
    // Install hands back the clock it replaces; it is kept so that TearDown can restore it and
    // later tests do not run on this one.
    m_previousClock = engine::Clock::Install(m_clock);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the clock goes back before the base fixture is torn
    // down.
    engine::Clock::Install(m_previousClock);
    SaveFixture::TearDown();
  }
  static ::DateTime At(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    // The result of Make is dereferenced directly, so the arguments must name a date and time that
    // exist.
    return *DateTimeTool::Make(y, mo, d, h, mi, s, ms);
  }
  // The cast brings DateTime's own tick length to the one system_clock uses, which the manual
  // clock expects.
  void SetNow(::DateTime t) { m_clock->SetUtcNow(time_point_cast<system_clock::duration>(t)); }

  std::shared_ptr<engine::ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
};

TEST_F(PersistantDateTimeTest, MissingKeyNeverWrites) {
  PersistedDateTime never("LastDeath");
  EXPECT_EQ(never.Get(), PersistedDateTime::MinValue());
  EXPECT_EQ(never.GetTicks(), 0);
  // The minimum has zero ticks, so narrowing to int loses nothing.
  EXPECT_EQ(never.GetTicksAsInt(), 0);
  EXPECT_FALSE(never.HasValue());
  EXPECT_FALSE(Store().HasKey("LastDeath"));
  // A value never set counts as the start of year 1, and some 2025 years are about 6.39e10
  // seconds. The tolerance of 1e8 seconds is a little over three years.
  EXPECT_NEAR(never.GetSecondsSinceNow(), 6.39e10, 0.01e10);

  const ::DateTime start = At(2024, 3, 5, 7, 8, 9);
  PersistedDateTime withStart("Recharge", start);
  EXPECT_EQ(withStart.Get(), start);
  // A starting value counts as a value even though it exists only in memory; it is not written to
  // the store.
  EXPECT_TRUE(withStart.HasValue());
  EXPECT_FALSE(Store().HasKey("Recharge"));
}

TEST_F(PersistantDateTimeTest, RoundTripsThroughRestartWithoutFractions) {
  // The 750 milliseconds are there to be lost: they stay in memory after SetAsNow but are absent
  // from the stored text.
  SetNow(At(2026, 12, 28, 12, 0, 0, 750));
  PersistedDateTime stamp("Stamp", "Stamp", "Lives");
  stamp.SetAsNow();
  EXPECT_EQ(Store().GetString("Stamp"), "2026-12-28 12:00:00");
  SetNow(At(2026, 12, 28, 12, 0, 1, 750));
  // Before the restart the held value still ends in .750, so exactly one second has passed.
  EXPECT_NEAR(stamp.GetSecondsSinceNow(), 1.0f, 1e-3);

  Persistant::SimulateRestart();
  // The same object now rereads 12:00:00 from the text, so the distance to 12:00:01.750 grows to
  // 1.75 seconds.
  EXPECT_NEAR(stamp.GetSecondsSinceNow(), 1.75f, 1e-3);
  PersistedDateTime again("Stamp");
  EXPECT_EQ(again.Get(), At(2026, 12, 28, 12, 0, 0));
  EXPECT_TRUE(again.HasValue());
  EXPECT_EQ(again.GetYear(), 2026);
  EXPECT_EQ(again.GetMonth(), 12);
  EXPECT_EQ(again.GetDay(), 28);
  // 2026 is not a leap year, so 28 December is day 365 - 3 = 362.
  EXPECT_EQ(again.GetDayOfYear(), 362);
  EXPECT_EQ(again.GetHour(), 12);
  EXPECT_EQ(again.GetMillisecond(), 0);
}

TEST_F(PersistantDateTimeTest, StoredTextUsesFixedPattern) {
  PersistedDateTime value("Fixed");
  value.Set(At(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(Store().GetString("Fixed"), "2024-03-05 07:08:09");
  value.Set(At(987, 1, 2, 3, 4, 5));
  // The year is padded to four digits; without that, 987 would not fit the fixed pattern.
  EXPECT_EQ(Store().GetString("Fixed"), "0987-01-02 03:04:05");
}

TEST_F(PersistantDateTimeTest, DamagedTextAnswersDefaultAndWritesNothing) {
  // The texts fail in different ways, among them month 13, a missing time and extra characters
  // after a complete date. A reader that stopped at the first valid part would accept the last of
  // these.
  const char* damaged[] = {"yesterday", "2024-13-05 07:08:09", "2024-03-05", "2024-03-05 07:08:09 extra", ""};
  const ::DateTime start = At(2020, 1, 1, 0, 0, 0);
  for (const char* text : damaged) {
    Persistant::SimulateRestart();
    Store().SetString("Damaged", text);
    PersistedDateTime value("Damaged", start);
    testing_support::LogCapture log;
    EXPECT_EQ(value.Get(), start) << text;
    // Damaged text differs from a missing key: the starting value is answered in both cases, but
    // here HasValue is false.
    EXPECT_FALSE(value.HasValue()) << text;
    // The damaged text stays as it was, since reading does not repair it.
    EXPECT_EQ(Store().GetString("Damaged"), text);
  }
}

TEST_F(PersistantDateTimeTest, SetComparesTicksAfterLoading) {
  Store().SetString("Early", "2024-03-05 07:08:09");
  PersistedDateTime value("Early", At(2000, 1, 1, 0, 0, 0));
  // Equal to the starting value but not to the stored one: written.
  value.Set(At(2000, 1, 1, 0, 0, 0));
  EXPECT_EQ(Store().GetString("Early"), "2000-01-01 00:00:00");
  // Removing the entry behind the object's back makes a write visible, because any write would
  // bring the key back.
  Store().DeleteKey("Early");
  value.Set(At(2000, 1, 1, 0, 0, 0));  // same ticks as held: nothing written
  EXPECT_FALSE(Store().HasKey("Early"));
}

// Every unit of the elapsed-time family, float and truncated, to a given time and to now, across a
// midnight (forward and backward) and across a month's end.
TEST_F(PersistantDateTimeTest, ElapsedTimeFamilyAcrossADayBoundary) {
  // Member pointers let one loop run the whole family. Where a method is overloaded on bool&, the
  // type of the field picks the overload, so the same name can fill two fields.
  struct Unit {
    const char* name;
    float (PersistedDateTime::*since)(::DateTime);
    int (PersistedDateTime::*sinceAsInt)(::DateTime);
    float (PersistedDateTime::*sinceNow)();
    int (PersistedDateTime::*sinceNowAsInt)();
    int (PersistedDateTime::*sinceNowAsIntLoading)(bool&);
  };
  // The order must match the columns of Case::totals and Case::wholes, which are read with the
  // same index.
  const Unit units[] = {
      {"milliseconds", &PersistedDateTime::GetMillisecondsSince, &PersistedDateTime::GetMillisecondsSinceAsInt,
       &PersistedDateTime::GetMillisecondsSinceNow, &PersistedDateTime::GetMillisecondsSinceNowAsInt,
       &PersistedDateTime::GetMillisecondsSinceNowAsInt},
      {"seconds", &PersistedDateTime::GetSecondsSince, &PersistedDateTime::GetSecondsSinceAsInt,
       &PersistedDateTime::GetSecondsSinceNow, &PersistedDateTime::GetSecondsSinceNowAsInt,
       &PersistedDateTime::GetSecondsSinceNowAsInt},
      {"minutes", &PersistedDateTime::GetMinutesSince, &PersistedDateTime::GetMinutesSinceAsInt,
       &PersistedDateTime::GetMinutesSinceNow, &PersistedDateTime::GetMinutesSinceNowAsInt,
       &PersistedDateTime::GetMinutesSinceNowAsInt},
      {"hours", &PersistedDateTime::GetHoursSince, &PersistedDateTime::GetHoursSinceAsInt,
       &PersistedDateTime::GetHoursSinceNow, &PersistedDateTime::GetHoursSinceNowAsInt,
       &PersistedDateTime::GetHourSincesNowAsInt},
      {"days", &PersistedDateTime::GetDaysSince, &PersistedDateTime::GetDaysSinceAsInt,
       &PersistedDateTime::GetDaysSinceNow, &PersistedDateTime::GetDaysSinceNowAsInt,
       &PersistedDateTime::GetDaySincesNowAsInt},
  };
  struct Case {
    const char* what;
    ::DateTime held;
    ::DateTime since;
    double totals[5];  // milliseconds, seconds, minutes, hours, days
    int wholes[5];
  };
  // The first case runs from 22:30:00 to 01:45:30.250, which is 3 h 15 min 30.25 s or 11730.25
  // seconds; 3.258 hours and 0.136 days truncate to 3 and 0. The last runs from noon on 28
  // February to 18:00 on 2 March in a year without a leap day: 2 days and 6 hours, so 54 hours or
  // 2.25 days.
  const Case cases[] = {
      {"past midnight", At(2026, 3, 31, 22, 30, 0), At(2026, 4, 1, 1, 45, 30, 250),
       {11730250.0, 11730.25, 195.504166, 3.258403, 0.135767}, {11730250, 11730, 195, 3, 0}},
      // Truncation goes toward zero: half an hour before the held time is 0 hours and 0 days, not -1.
      {"back over midnight", At(2026, 4, 1, 0, 15, 0), At(2026, 3, 31, 23, 45, 0),
       {-1800000.0, -1800.0, -30.0, -0.5, -0.0208333}, {-1800000, -1800, -30, 0, 0}},
      {"over a month's end", At(2026, 2, 28, 12, 0, 0), At(2026, 3, 2, 18, 0, 0),
       {194400000.0, 194400.0, 3240.0, 54.0, 2.25}, {194400000, 194400, 3240, 54, 2}},
  };
  for (const Case& c : cases) {
    PersistedDateTime value("Elapsed", c.held);
    // Now is set to the same moment that is passed explicitly, so both halves of the family must
    // give the same numbers.
    SetNow(c.since);
    for (int u = 0; u < 5; ++u) {
      const Unit& unit = units[u];
      SCOPED_TRACE(std::string(c.what) + ", " + unit.name);
      const float total = static_cast<float>(c.totals[u]);
      // The tolerance is relative, since the totals run from hundredths of a day to 194 million
      // milliseconds and a float carries only about seven digits.
      EXPECT_NEAR((value.*unit.since)(c.since), total, std::abs(total) * 1e-5f);
      EXPECT_EQ((value.*unit.sinceAsInt)(c.since), c.wholes[u]);
      EXPECT_NEAR((value.*unit.sinceNow)(), total, std::abs(total) * 1e-5f);
      EXPECT_EQ((value.*unit.sinceNowAsInt)(), c.wholes[u]);
      // Starts as false, so the true expected below must have been set by the call.
      bool requiredLoading = false;
      EXPECT_EQ((value.*unit.sinceNowAsIntLoading)(requiredLoading), c.wholes[u]);
      EXPECT_TRUE(requiredLoading);  // held since the first question
    }
  }
}

TEST_F(PersistantDateTimeTest, ElapsedTimeOfANeverSetValueIsTheCalendarsAge) {
  PersistedDateTime never("Never");
  SetNow(At(2026, 1, 1, 0, 0, 0));
  EXPECT_NEAR(never.GetSecondsSinceNow(), 6.39e10f, 0.01e10f);
  // About 6.39e13 milliseconds do not fit an int, so the result stops at the largest int instead
  // of wrapping round.
  EXPECT_EQ(never.GetMillisecondsSinceNowAsInt(), std::numeric_limits<int>::max());
  // 2025 full years hold 2025 * 365 = 739125 days plus 506 - 20 + 5 = 491 leap days, together
  // 739616.
  EXPECT_EQ(never.GetDaysSinceNowAsInt(), 739616);
}

}  // namespace
