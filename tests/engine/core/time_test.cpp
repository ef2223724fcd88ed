// Frame time, its cap and smoothing, and the clocks.
#include <gtest/gtest.h>

#include <chrono>

#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

class TimeTest : public engine_test::EngineTest {};

// Each row plays two equal frames and checks last-frame values, running totals and frame count
// together.
TEST_F(TimeTest, FrameValuesUnderScaleAndCap) {
  struct Row {
    float dt, scale, cap;
    float delta, unscaled;
  };
  // The cap applies before the scale: 0.1 s under a cap of 1/18 becomes 1/18, then doubles to
  // 2/18. Scaling first would have ended at 1/18. Unscaled time ignores the cap, so 0.5 s stays
  // 0.5, but a negative step counts as zero in both.
  const Row rows[] = {
      {0.016f, 1.0f, 1.0f / 3.0f, 0.016f, 0.016f},
      {0.016f, 0.5f, 1.0f / 3.0f, 0.008f, 0.016f},
      {0.016f, 0.0f, 1.0f / 3.0f, 0.0f, 0.016f},
      {0.5f, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f, 0.5f},
      {0.1f, 2.0f, 1.0f / 18.0f, 2.0f / 18.0f, 0.1f},
      {-1.0f, 1.0f, 1.0f / 3.0f, 0.0f, 0.0f},
  };
  for (const Row& row : rows) {
    // Without this the totals and frame count of the row before would run on into this one.
    engine::Time::Reset();
    engine::Time::SetTimeScale(row.scale);
    engine::Time::SetMaximumDeltaTime(row.cap);
    engine::Time::BeginFrame(row.dt);
    engine::Time::BeginFrame(row.dt);
    EXPECT_NEAR(engine::Time::DeltaTime(), row.delta, 1e-6f) << row.dt << " " << row.scale;
    EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), row.unscaled, 1e-6f);
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 2 * row.delta, 1e-6);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 2 * row.unscaled, 1e-6);
    EXPECT_LE(engine::Time::SmoothDeltaTime(), row.cap * row.scale + 1e-6f) << "the cap bounds the smoothed time";
    EXPECT_EQ(engine::Time::FrameCount(), 2u);
  }
}

TEST_F(TimeTest, SmoothedFrameTimeFollowsSlowly) {
  // A long run of equal frames settles the average, so the effect of the single long frame below
  // can be measured from a known level.
  for (int i = 0; i < 100; ++i) engine::Time::BeginFrame(0.02f);
  EXPECT_NEAR(engine::Time::SmoothDeltaTime(), 0.02f, 1e-6f);
  engine::Time::BeginFrame(0.1f);  // one long frame
  EXPECT_GT(engine::Time::SmoothDeltaTime(), 0.02f);
  EXPECT_LT(engine::Time::SmoothDeltaTime(), 0.05f);
  // Sixty ordinary frames must wear the long one's influence down to within 0.0001 s.
  for (int i = 0; i < 60; ++i) engine::Time::BeginFrame(0.02f);
  EXPECT_NEAR(engine::Time::SmoothDeltaTime(), 0.02f, 1e-4f);
  engine::Time::SetMaximumDeltaTime(1.0f / 18.0f);
  for (int i = 0; i < 5; ++i) engine::Time::BeginFrame(5.0f);
  EXPECT_LE(engine::Time::SmoothDeltaTime(), 1.0f / 18.0f + 1e-6f);
}

TEST_F(TimeTest, BadSettingsAreRefused) {
  testing_support::LogCapture log;
  engine::Time::SetTimeScale(-1.0f);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  engine::Time::SetFixedDeltaTime(0.0f);
  EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
  // A zero cap is raised to 0.001 instead of being refused, so three bad calls leave only two
  // "refused" lines.
  engine::Time::SetMaximumDeltaTime(0.0f);
  EXPECT_EQ(engine::Time::MaximumDeltaTime(), 0.001f);
  EXPECT_EQ(log.Count("refused"), 2u);
}

TEST_F(TimeTest, DeltaTimeInsideFixedUpdateIsTheFixedStep) {
  class Probe : public engine::Component {
   public:
    void FixedUpdate() override { fixed = engine::Time::DeltaTime(); }
    void Update() override { frame = engine::Time::DeltaTime(); }
    // The value -1 stays if a callback never runs, which then fails the checks below.
    float fixed = -1, frame = -1;
  };
  engine::Time::SetFixedDeltaTime(0.01f);
  auto* p = engine::GameObject::Create("p")->AddComponent<Probe>();
  // Frames of 0.05 s hold several steps of 0.01 s, so the two callbacks must read different values
  // from the same DeltaTime.
  Frames(2, 0.05f);
  EXPECT_FLOAT_EQ(p->fixed, 0.01f);
  EXPECT_FLOAT_EQ(p->frame, 0.05f);
}

TEST_F(TimeTest, ManualClockDrivesRealTimeAndWallClock) {
  using namespace std::chrono;
  EXPECT_DOUBLE_EQ(engine::Time::RealtimeSinceStartup(), 0.0);
  EXPECT_EQ(engine::Clock::Current().UtcNow(), engine::ManualClock::DefaultStart());
  Frames(30, 0.1f);
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 3.0, 1e-6);
  EXPECT_NEAR(duration<double>(engine::Clock::Current().UtcNow() - engine::ManualClock::DefaultStart()).count(), 3.0, 1e-6);
  Clock().SetLocalOffset(minutes(8 * 60));
  EXPECT_EQ(engine::Clock::Current().LocalNow() - engine::Clock::Current().UtcNow(), hours(8));
  // Turning the wall clock back leaves real time alone.
  Clock().ShiftWallClock(-hours(24));
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 3.0, 1e-6);
  // The start plus 3 s minus 24 hours lies before the start.
  EXPECT_LT(engine::Clock::Current().UtcNow(), engine::ManualClock::DefaultStart());
}

TEST(SystemClockTest, AnswersTheSystemTime) {
  engine::SystemClock clock;
  const auto now = std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(clock.UtcNow() - now), std::chrono::seconds(5));
  EXPECT_GE(clock.RealTime(), 0.0);
  // Time zones lie at most 14 hours from UTC; the extra hour covers the gap between the two reads.
  EXPECT_LT(std::chrono::abs(clock.LocalNow() - clock.UtcNow()), std::chrono::hours(15));
}

}  // namespace
