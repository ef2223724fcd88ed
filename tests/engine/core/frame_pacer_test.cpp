// The window's frame pacing against a clock the test moves: frames start on the period's boundaries, and a
// frame that overruns its slot is followed by no sleep at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/time/frame_pacer.h"

namespace {

constexpr double kMs = 0.001;

// Runs frames of the given work (ms) from t = 1 s, each `periods[i]` ms apart (the last period repeats),
// and answers the waits the pacer asked for after each, in ms.
std::vector<double> Waits(const std::vector<double>& works, const std::vector<double>& periods) {
  engine::FramePacer pacer;
  double clock = 1.0;
  std::vector<double> waits;
  for (size_t i = 0; i < works.size(); ++i) {
    clock += works[i] * kMs;
    const double period = periods[std::min(i, periods.size() - 1)] * kMs;
    const double wait = pacer.WaitAfterFrame(clock, period);
    waits.push_back(wait / kMs);
    clock += wait;
  }
  return waits;
}

TEST(FramePacerTest, FramesStartOnBoundariesAndOverrunsDoNotSleep) {
  struct Row {
    std::string what;
    std::vector<double> works;    // ms of work of each frame
    std::vector<double> periods;  // ms between frames
    std::vector<double> waits;    // ms slept after each frame
  };
  const Row rows[] = {
      {"short frames sleep to the next boundary", {2, 3, 4, 1}, {10}, {10, 7, 6, 9}},
      // 14 ms of work in 10 ms slots: every frame starts as the last one ends, then a short one is back on
      // the grid (the first boundary after 54 ms is 62 ms).
      {"overruns of less than a period", {2, 14, 14, 14, 2}, {10}, {10, 0, 0, 0, 6}},
      {"overruns of more than a period", {2, 25, 24, 25, 3}, {10}, {10, 0, 0, 0, 3}},
      // A load that holds one frame for a second: no sleep after it, and no burst of frames to catch up.
      {"a stall of many periods", {2, 1001, 2, 2}, {10}, {10, 0, 7, 8}},
      {"a new frame rate starts a new grid", {2, 2, 2, 2}, {10, 10, 20}, {10, 8, 20, 18}},
      {"no period, no sleep", {2, 2}, {0}, {0, 0}},
  };
  for (const Row& row : rows) {
    const std::vector<double> waits = Waits(row.works, row.periods);
    ASSERT_EQ(waits.size(), row.waits.size()) << row.what;
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], row.waits[i], 1e-6) << row.what << ", frame " << i + 1;
  }
}

// Frames whose work alone allows 50 a second, paced at 60: they come at the work's rate, 20 ms apart.
TEST(FramePacerTest, WorkLongerThanThePeriodSetsTheRate) {
  engine::FramePacer pacer;
  double clock = 5.0;
  const double period = 1.0 / 60.0, work = 0.020;
  clock += work;
  clock += pacer.WaitAfterFrame(clock, period);
  const double start = clock;
  for (int i = 0; i < 300; ++i) {
    clock += work;
    clock += pacer.WaitAfterFrame(clock, period);
  }
  EXPECT_NEAR((clock - start) / 300, work, 1e-9);
}

}  // namespace
