// Smoother sets: the layout of their constructor values, the set-wide states, the order of per-element
// work and the text form; and the five- and six-float vectors.

#include "util/math/elastic_set.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"

namespace {

// Builds smoother sets of two to six elements and checks how constructor values are shared out,
// how the state of a set follows from its elements and how targets are reached. A forced target
// takes the smooth value along at once, while a plain one leaves it behind until updates bring it
// there. Updates depend on the engine's frame time, so the test that runs them begins a frame
// first and resets the clock afterwards.
constexpr float kFrame = 1.0f / 60.0f;

TEST(ElasticSet, PerComponentTensionsWithSharedRest) {
  Elastic::Trio trio(2.0f, 4.0f, 8.0f, 1.0f, 0.0f, 0.05f);
  for (int i = 0; i < 3; ++i) {
    // The shift doubles the expected tension with each index, giving 2, 4 and 8 as passed to the
    // constructor.
    EXPECT_FLOAT_EQ(trio.Element(i).CurrentTension(), 2.0f * static_cast<float>(1 << i)) << i;
    EXPECT_FLOAT_EQ(trio.GetSmoothValueFor(i), 1.0f);
    EXPECT_FLOAT_EQ(trio.Element(i).Margin(), 0.05f);
  }
  Elastic::Pair five(3.0f, 6.0f, 0.5f, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(five.Element(0).CurrentTension(), 3);
  EXPECT_FLOAT_EQ(five.Element(1).CurrentTension(), 6);
  EXPECT_FLOAT_EQ(five.SmoothValueY(), 0.5f);
  // The sixth value splits the shared start in two: 0.5 for the first element and 1.5 for the
  // second.
  Elastic::Pair six(3.0f, 6.0f, 0.5f, 1.5f, 0.0f, 0.01f);
  EXPECT_EQ(six.SmoothValues(), engine::Vector2(0.5f, 1.5f));
}

TEST(ElasticSet, ThirteenValuesForAQuad) {
  // Tensions 1..4, starts 10..40, frictions 0, 0, 0, 4, one margin.
  Elastic::Quad quad(1.0f, 2.0f, 3.0f, 4.0f, 10.0f, 20.0f, 30.0f, 40.0f, 0.0f, 0.0f, 0.0f, 4.0f, 0.2f);
  EXPECT_EQ(quad.TargetValues(), engine::Vector4(10, 20, 30, 40));
  EXPECT_FLOAT_EQ(quad.Element(3).CurrentTension(), 0.0f);  // the friction ramp starts from nothing
  EXPECT_FLOAT_EQ(quad.Element(2).CurrentTension(), 3.0f);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(quad.Element(i).Margin(), 0.2f);
}

// One moving element makes the whole set moving, and the set has stopped only when both have. No
// update runs here, so the new target alone is enough to end the centred state.
TEST(ElasticSet, SetWideStates) {
  Elastic::Pair pair(12.0f, 0.0f, 0.0f, 0.01f);
  EXPECT_TRUE(pair.HasStopped());
  EXPECT_TRUE(pair.IsCentered());
  pair.SetTargetX(1);
  EXPECT_TRUE(pair.IsMoving());
  EXPECT_FALSE(pair.HasStoppedX());
  EXPECT_TRUE(pair.HasStoppedY());
  EXPECT_TRUE(pair.IsNotCentered());
  EXPECT_TRUE(pair.IsCenteredY());
  pair.ForceSetTargetX(0);
  EXPECT_TRUE(pair.HasStopped());
  EXPECT_TRUE(pair.IsCentered());
}

TEST(ElasticSet, TargetsAndUpdatesElementByElement) {
  Elastic::Pair pair(12.0f, 0.0f, 0.0f, 0.001f);
  pair.ForceSetTargets(1, 2);
  EXPECT_EQ(pair.ToString(true), "Elastic Pair - TargetValues (1.00, 2.00), Attributes (Tension: 12.00, Tension: 12.00)");
  pair.SetTargets(3, 2);
  EXPECT_EQ(pair.ToString(false), "Elastic Pair - TargetValues (3.00, 2.00), SmooothValues (1.00, 2.00)");
  engine::Time::Reset();
  engine::Time::BeginFrame(kFrame);
  // Only the first element is updated; the second already rests at 2, so the set stops as soon as
  // the first arrives. The cap of 2000 ends the loop if it never does.
  for (int i = 0; i < 2000 && pair.IsMoving(); ++i) pair.SetTargetAndUpdateFor(0, 3);
  engine::Time::Reset();
  // The margin is 0.001, but the value comes to rest on the target itself and not merely near it.
  EXPECT_FLOAT_EQ(pair.SmoothValueX(), 3);
  EXPECT_FLOAT_EQ(pair.SmoothResultValue(), 1);
}

// Each of the six elements is read back, so a shared setter that missed the last ones would be
// noticed.
TEST(ElasticSet, SharedOperationsReachEveryElement) {
  Elastic::Hex hex(5.0f, 0.0f, 0.0f, 0.001f);
  hex.SetTension(7);
  hex.SetMargin(0.5f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(hex.Element(i).CurrentTension(), 7);
    EXPECT_FLOAT_EQ(hex.Element(i).Margin(), 0.5f);
  }
  hex.ForceSetTargets(Vector6(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(hex.SmoothValues(), Vector6(1, 2, 3, 4, 5, 6));
  Elastic::Quint quint(1.0f, 0.0f, 0.0f, 0.001f);
  quint.ForceSetTargets(Vector5::One());
  EXPECT_EQ(quint.TargetValues(), Vector5(1, 1, 1, 1, 1));
  EXPECT_FLOAT_EQ(quint.TargetValueV(), 1);
}

// A single argument fills all the components, the default constructor gives zeros, and index 5 is
// the last component of six.
TEST(Vectors, FiveAndSixComponents) {
  EXPECT_EQ(Vector6(2.5f), Vector6(2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f));
  EXPECT_EQ(Vector5::One(), Vector5(1, 1, 1, 1, 1));
  EXPECT_EQ(Vector5::Zero(), Vector5());
  EXPECT_FLOAT_EQ(Vector6(1, 2, 3, 4, 5, 6)[5], 6);
}

}  // namespace
