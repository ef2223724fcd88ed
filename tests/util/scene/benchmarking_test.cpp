/*
 * Times scene work on numbered streams against a clock that the tests advance by hand, so the
 * expected seconds are known in advance. StartTiming starts or restarts a stream,
 * SwitchToTimeStream changes which one is current, and the readers and debug printers work on the
 * current stream. All of this is static state that outlives a single test, so the fixture forgets
 * it before and after each one.
 */
#include "util/scene/benchmarking.h"

#include <string>

#include "scene_fixture.h"
#include "support/log_capture.h"
#include "support/process_reset_door.h"

namespace scene_test {
namespace {

class BenchmarkingTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ProcessReset::Forget<Benchmarking>();
  }
  void TearDown() override {
    ProcessReset::Forget<Benchmarking>();
    SceneTest::TearDown();
  }
};

TEST_F(BenchmarkingTest, NothingTimedBeforeTheFirstStart) {
  testing_support::LogCapture log;
  EXPECT_EQ(Benchmarking::GetSecondsTimed(), -1.0f);
  // Starts at 0 so that the -1 below proves the call writes its output even when there is nothing
  // to read.
  float seconds = 0.0f;
  EXPECT_TRUE(Benchmarking::CanNotGetSecondsTimed(&seconds));
  EXPECT_EQ(seconds, -1.0f);
  EXPECT_FALSE(Benchmarking::GetSecondsTimedString().has_value());
  EXPECT_FALSE(Benchmarking::GetSecondsTimedString(10).has_value());
  Benchmarking::TryDebugSecondsTimed();
  Benchmarking::TryDebugSecondsTimed("prefix", 3);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BenchmarkingTest, RestartReportsTheLapAndReadsKeepGrowing) {
  EXPECT_EQ(Benchmarking::StartTiming(), -1.0f);
  AdvanceClock(2.0);
  EXPECT_NEAR(Benchmarking::GetSecondsTimed(), 2.0f, 1e-4f);
  AdvanceClock(0.5);
  EXPECT_NEAR(Benchmarking::GetSecondsTimed(), 2.5f, 1e-4f) << "reading never stops a timing";
  // StartTiming answers the length of the lap it ends, 2.0 + 0.5, or -1 when nothing ran before.
  // The new lap then reads from 0.
  EXPECT_NEAR(Benchmarking::StartTiming(), 2.5f, 1e-4f);
  EXPECT_NEAR(Benchmarking::GetSecondsTimed(), 0.0f, 1e-4f);
}

TEST_F(BenchmarkingTest, StreamsAreIndependent) {
  Benchmarking::StartTiming(3);
  AdvanceClock(1.0);
  Benchmarking::StartTiming(0);
  AdvanceClock(1.0);
  // Stream 3 has run through both one-second advances and stream 0 through the second alone, so
  // they must read 2 and 1.
  Benchmarking::SwitchToTimeStream(3);
  EXPECT_NEAR(Benchmarking::GetSecondsTimed(), 2.0f, 1e-4f);
  Benchmarking::ResetTimeStream();
  EXPECT_EQ(Benchmarking::CurrentTimeStream(), 0);
  EXPECT_NEAR(Benchmarking::GetSecondsTimed(), 1.0f, 1e-4f);
  Benchmarking::SwitchToTimeStream(7);
  EXPECT_EQ(Benchmarking::GetSecondsTimed(), -1.0f);
}

TEST_F(BenchmarkingTest, StreamNumbersOutsideTheRangeFallBackToZero) {
  testing_support::LogCapture log;
  Benchmarking::SwitchToTimeStream(10);
  EXPECT_EQ(Benchmarking::CurrentTimeStream(), 10);
  EXPECT_TRUE(log.Lines().empty());
  for (int bad : {11, -1}) {
    log.Clear();
    // Leaving stream 0 first makes the fallback visible; from 0, a switch that did nothing would
    // look the same.
    Benchmarking::SwitchToTimeStream(5);
    Benchmarking::SwitchToTimeStream(bad);
    EXPECT_EQ(Benchmarking::CurrentTimeStream(), 0);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "BNMK: ERROR: Attempt to switch to time stream number " + std::to_string(bad) +
                               ", which is outside the valid range of 0 to 10. Defaulting to 0"}));
  }
}

TEST_F(BenchmarkingTest, TextsOfTheSecondsAndOfThePerEventRate) {
  Benchmarking::StartTiming();
  AdvanceClock(2.5);
  // The plain text has two decimals. With a count, the seconds get three and the seconds per event
  // four: 2.5 / 100 = 0.0250 and 2.5 / 4 = 0.6250.
  EXPECT_EQ(Benchmarking::GetSecondsTimedString(), "2.50");
  EXPECT_EQ(Benchmarking::GetSecondsTimedString(100), "100 in 2.500 = 0.0250");
  EXPECT_EQ(Benchmarking::GetSecondsTimedString(4.0f), "4 in 2.500 = 0.6250");
  std::optional<std::string> text;
  EXPECT_TRUE(Benchmarking::CanGetSecondsTimedString(&text, 100));
  EXPECT_EQ(text, "100 in 2.500 = 0.0250");

  testing_support::LogCapture log;
  Benchmarking::TryDebugSecondsTimed();
  Benchmarking::TryDebugSecondsTimed("Debug Scene Start");
  Benchmarking::TryDebugSecondsTimed(100);
  // Count and prefix may come in either order and give the same line.
  Benchmarking::TryDebugSecondsTimed(100, "Load");
  Benchmarking::TryDebugSecondsTimed("Load", 100.0f);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "BNMK: 2.50",
                             "BNMK: Debug Scene Start: 2.50",
                             "BNMK: 100 in 2.500 = 0.0250",
                             "BNMK: Load: 100 in 2.500 = 0.0250",
                             "BNMK: Load: 100 in 2.500 = 0.0250",
                         }));
}

}  // namespace
}  // namespace scene_test
