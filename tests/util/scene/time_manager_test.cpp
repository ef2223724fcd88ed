/*
 * Checks the countdown texts, the running countdown kept behind TimeManager's static functions,
 * and the texts for the difference of two time spans. The countdown tests start it, move the
 * fixture's manual clock and read it back. Both the countdown and the text lookup are shared by
 * all tests, so the teardown puts them back.
 */
#include "util/scene/time_manager.h"

#include <fmt/format.h>
#include <string>

#include "scene_fixture.h"

namespace scene_test {
namespace {

class TimeManagerTest : public SceneTest {
 protected:
  void TearDown() override {
    TimeManager::SetTextLookup({});
    // Ends any countdown a test left running.
    TimeManager::StartCountdown(0.0f);
    // A countdown ends at a read, not by itself, so the zero-length one needs this call to clear
    // the state. It runs before the base teardown gives the previous clock back.
    TimeManager::GetCountdown();
    SceneTest::TearDown();
  }
};

TEST_F(TimeManagerTest, ShortCountdownTexts) {
  struct Case {
    float seconds;
    const char* text;
  };
  // The form changes at 10 s, 60 s, 3600 s and 36000 s: one decimal, whole seconds, minutes with
  // seconds, whole minutes, then hours. 125.7 drops its fraction to give 2:05, and 40000 / 3600 =
  // 11.1 is raised to 12.0.
  const Case cases[] = {
      {0.0f, "0"},     {-3.0f, "0"},      {9.94f, "9.9"},     {0.05f, "0.1"},    {10.0f, "10"},
      {59.4f, "59"},   {60.0f, "1:00"},   {125.7f, "2:05"},   {3599.0f, "59:59"},
      {3600.0f, "61"},  // the game's rounding raises whole quotients too
      {35999.0f, "600"}, {36000.0f, "11.0"}, {40000.0f, "12.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeManager::ToCountdownString(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeManagerTest, FullCountdownTextsUseTheLanguagesUnitWords) {
  struct Case {
    float seconds;
    const char* english;
    const char* looked;
  };
  // Id 36 is asked for seconds and 35 for minutes; the zero text and the hours keep their English
  // words even with a lookup set.
  const Case cases[] = {
      {-3.0f, "0 seconds!", "0 seconds!"},
      {5.26f, "5.3 seconds", "5.3 <36>"},
      {42.0f, "42 seconds", "42 <36>"},
      {125.7f, "2:05 minutes", "2:05 <35>"},
      {3600.0f, "61 minutes", "61 <35>"},
      {40000.0f, "12.0 hours", "12.0 hours"},
  };
  // This pass must come before the lookup is set, since it checks the English fallback.
  for (const Case& c : cases) EXPECT_EQ(TimeManager::ToCountdownStringFull(c.seconds), c.english) << c.seconds;
  TimeManager::SetTextLookup([](int id) { return fmt::format("<{0}>", id); });
  for (const Case& c : cases) EXPECT_EQ(TimeManager::ToCountdownStringFull(c.seconds), c.looked) << c.seconds;
}

TEST_F(TimeManagerTest, CountdownAnswersTheTrueTimeLeftAndEndsAtTheFirstReadAfterIt) {
  EXPECT_EQ(TimeManager::GetCountdown(), 0.0f) << "no countdown running";
  TimeManager::StartCountdown(300.0f);
  EXPECT_TRUE(TimeManager::InCountdown());
  EXPECT_NEAR(TimeManager::GetCountdown(), 300.0f, 1e-3f) << "more than 120 s left is answered too";
  AdvanceClock(200.0);
  EXPECT_NEAR(TimeManager::GetCountdown(), 100.0f, 1e-3f);
  std::string text;
  // The string receives the short form when the flag is false; with true, as below, the unit word
  // follows. 100 s is 1:40.
  EXPECT_NEAR(TimeManager::GetCountdown(&text, false), 100.0f, 1e-3f);
  EXPECT_EQ(text, "1:40");
  EXPECT_EQ(TimeManager::GetCountdownAsString(true), "1:40 minutes");
  AdvanceClock(100.0);
  // All 300 s have passed by now, but nothing has read the countdown since.
  EXPECT_FALSE(TimeManager::IsCountdownFinished()) << "the flag changes at the first read after the end";
  EXPECT_EQ(TimeManager::GetCountdown(), 0.0f);
  EXPECT_TRUE(TimeManager::IsCountdownFinished());
  EXPECT_FALSE(TimeManager::InCountdown());
}

TEST_F(TimeManagerTest, ClockSetBackNeverLengthensTheWait) {
  TimeManager::StartCountdown(1800.0f);
  // The clock now stands an hour before the start, which would leave 5400 s; the answer is capped
  // at the full 1800 s.
  AdvanceClock(-3600.0);
  EXPECT_NEAR(TimeManager::GetCountdown(), 1800.0f, 1e-3f);
  EXPECT_TRUE(TimeManager::InCountdown());
  // A new start replaces the running countdown.
  TimeManager::StartCountdown(10.0f);
  // The new countdown is measured from the set-back clock, so 10 - 4 = 6 s remain.
  AdvanceClock(4.0);
  EXPECT_NEAR(TimeManager::GetCountdown(), 6.0f, 1e-3f);
}

TEST_F(TimeManagerTest, DateDifferencesFromTheLargestComponent) {
  using std::chrono::hours;
  using std::chrono::milliseconds;
  using std::chrono::minutes;
  using std::chrono::seconds;
  struct Case {
    TimeSpan a, b;
    const char* text;
  };
  // The text starts at the largest non-zero unit and keeps the zeros after it, without padding: 74
  // hours is 3 days and 2 hours, hence 3:2:0:0. Less than a second gives a plain 0.
  const Case cases[] = {
      {TimeSpan(seconds(90)), TimeSpan(), "1:30"},
      {TimeSpan(), TimeSpan(seconds(90)), "1:30"},  // the order does not matter
      {TimeSpan(hours(74)), TimeSpan(), "3:2:0:0"},
      {TimeSpan(milliseconds(400)), TimeSpan(), "0"},
      {TimeSpan(hours(1) + seconds(5)), TimeSpan(), "1:0:5"},
      {TimeSpan(seconds(7)), TimeSpan(seconds(2)), "5"},
      {TimeSpan(minutes(3)), TimeSpan(), "3:0"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeManager::DateDiff(c.a, c.b), c.text);

  // The result is the second argument minus the first, so 25 hours later is positive and a single
  // tick the other way is already negative.
  const int64_t last = 638'000'000'000'000'000;
  EXPECT_DOUBLE_EQ(TimeManager::DateDiff2(last, last + 25 * TimeSpan::TicksPerHour).TotalHours(), 25.0);
  EXPECT_LT(TimeManager::DateDiff2(last + 1, last).Ticks(), 0) << "negative when the last time is later";
}

}  // namespace
}  // namespace scene_test
