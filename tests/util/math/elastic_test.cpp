// The exponential smoother: its values step by step, snapping, friction ramp, centring and the
// temporary tension of the advanced form.

#include "util/math/elastic.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/time.h"

namespace {

// The tests drive the smoother by hand: set a target, call Update with a fixed frame time, then
// read the smoothed value. A plain step closes the share tension × frame time of the remaining
// gap, so the expected numbers follow from that product. Loops that wait for a stop carry an
// update limit, so a smoother that never settles fails an assertion instead of hanging the run.
constexpr float kFrame = 1.0f / 60.0f;

TEST(Elastic, StepsTowardTheTargetThenSnaps) {
  Elastic::Single ball(12, 0, 0, 0.01f);
  ball.SetTarget(1);
  // The weight is 12 / 60 = 0.2, so 0.8 of the gap survives each update: 1 − 0.8 = 0.2, 1 − 0.64 =
  // 0.36, and so on.
  const float expected[] = {0.2f, 0.36f, 0.488f, 0.5904f};
  for (float value : expected) {
    ball.Update(kFrame);
    EXPECT_NEAR(ball.SmoothValue(), value, 1e-5f);
  }
  int updates = 4;
  while (ball.IsMoving() && updates < 100) {
    const float before = ball.SmoothValue();
    ball.Update(kFrame);
    ++updates;
    if (ball.HasStopped()) {
      // A stop may only happen when the gap before that update was already inside the margin.
      EXPECT_LE(1.0f - before, 0.01f);
    }
  }
  EXPECT_TRUE(ball.HasStopped());
  EXPECT_EQ(ball.SmoothValue(), 1.0f);
  EXPECT_EQ(ball.ToString(true), "Elastic - TargetValue 1.00, Tension: 12.00, Margin 0.0100");
}

TEST(Elastic, FullWeightLandsButStopsOnlyAtTheNextUpdate) {
  Elastic::Single value(12);
  value.SetTarget(3);
  // 12 × 0.5 = 6 is held to a full weight of 1, so the value lands on 3 without overshooting.
  value.Update(0.5f);
  EXPECT_EQ(value.SmoothValue(), 3.0f);
  EXPECT_TRUE(value.IsMoving());
  value.Update(0.5f);
  EXPECT_TRUE(value.HasStopped());
}

TEST(Elastic, NearlyTheSameTargetChangesNothing) {
  Elastic::Single value(2, 0, 4);
  value.SetTarget(1);
  value.Update(0.1f);
  value.Update(0.1f);
  const float before = value.SmoothValue();
  // This is the next float above 1. A restarted ramp would give a zero share and leave the value
  // at 0.05; the continuing one gives 0.05 + 0.95 × 0.1 = 0.145.
  value.SetTarget(1.0000001f);
  value.Update(0.1f);
  // The ramp went on: this read gives half the tension, not zero.
  EXPECT_NEAR(value.SmoothValue(), before + (1 - before) * 0.1f, 1e-5f);
}

TEST(Elastic, FrictionRampsTheTensionUp) {
  Elastic::Single value(2, 0, 4, 0.0f);
  value.SetTarget(100);
  std::vector<float> shares;
  float previous = value.SmoothValue();
  for (int i = 0; i < 6; ++i) {
    value.Update(0.1f);
    // Dividing the step by the gap before it recovers the weight; dividing again by tension × time
    // leaves the ramp's share.
    const float weight = (value.SmoothValue() - previous) / (100 - previous);
    shares.push_back(weight / (2 * 0.1f));
    previous = value.SmoothValue();
  }
  const float expected[] = {0, 0.25f, 0.5f, 0.75f, 1, 1};
  for (size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(shares[i], expected[i], 1e-4f) << i;
}

TEST(Elastic, CentringFollowsTheStartingValue) {
  Elastic::Single value(12);
  value.ForceSetTarget(1);
  EXPECT_TRUE(value.IsCentered());
  value.SetTarget(2);
  EXPECT_FALSE(value.IsCentered());
  value.SetTarget(0);
  for (int i = 0; i < 200 && value.IsMoving(); ++i) value.Update(kFrame);
  EXPECT_TRUE(value.HasStopped());
  EXPECT_TRUE(value.IsCentered());
}

TEST(Elastic, UpdateReadsTheEngineSmoothedFrameTime) {
  // The engine time is shared static state, so it is reset before use and again afterwards to keep
  // this frame out of other tests.
  engine::Time::Reset();
  engine::Time::BeginFrame(kFrame);
  Elastic::Single value(12);
  value.SetTargetAndUpdate(1);
  EXPECT_NEAR(value.SmoothValue(), 0.2f, 1e-5f);
  engine::Time::Reset();
}

TEST(Elastic, NonPositiveTensionOrFrameTimeLeavesTheValue) {
  Elastic::Single stuck(0);
  stuck.SetTarget(1);
  stuck.Update(kFrame);
  EXPECT_EQ(stuck.SmoothValue(), 0.0f);
  Elastic::Single idle(12);
  idle.SetTarget(1);
  idle.Update(0);
  EXPECT_EQ(idle.SmoothValue(), 0.0f);
}

TEST(ElasticAdvanced, TemporaryTensionLastsUntilSettling) {
  Elastic::Advanced value(3);
  value.SetTemporaryTension(10);
  // The later temporary tension replaces the earlier one; 20 over the base of 3 is the 666.6667%
  // in the text.
  value.SetTemporaryTension(20);
  EXPECT_FLOAT_EQ(value.CurrentTension(), 20);
  value.SetTarget(1);
  EXPECT_TRUE(value.UsingTemporaryTension());
  EXPECT_EQ(value.ToString(false), "Elastic Advanced - TargetValue 1.00, SmoothValue 0.00, Temporary Tension 666.6667%");
  for (int i = 0; i < 500 && value.IsMoving(); ++i) value.Update(kFrame);
  EXPECT_FALSE(value.UsingTemporaryTension());
  EXPECT_FLOAT_EQ(value.CurrentTension(), 3);
}

TEST(ElasticAdvanced, SetTensionDropsTheFrictionOnlyOnTheAdvancedForm) {
  Elastic::Advanced advanced(2, 0, 4);
  advanced.SetTension(5);
  advanced.SetTarget(1);
  advanced.Update(0.1f);
  // Without friction the first step has full weight, 5 × 0.1 = 0.5. The plain form below keeps its
  // ramp, whose first share is 0.
  EXPECT_NEAR(advanced.SmoothValue(), 0.5f, 1e-5f);
  Elastic::Single single(2, 0, 4);
  single.SetTension(5);
  single.SetTarget(1);
  single.Update(0.1f);
  EXPECT_EQ(single.SmoothValue(), 0.0f);
  EXPECT_EQ(single.GetAttributesString(), "Tension: 5.00 (friction: 4.00, friction now: 75%)");
}

TEST(ElasticAdvanced, PredefinedTemporaryTension) {
  Elastic::AdvancedPredefined value(1, 30);
  value.SetTemporaryTensionTarget(2);
  EXPECT_FLOAT_EQ(value.CurrentTension(), 30);
  // The target is already 2, yet forcing it still ends the temporary tension.
  value.ForceSetTarget(2);
  EXPECT_FLOAT_EQ(value.CurrentTension(), 1);
}

}  // namespace
