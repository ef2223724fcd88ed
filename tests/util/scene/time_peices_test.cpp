/*
 * Checks the pieces that gather frame time towards a length: a timer that stops or runs on, a
 * ticker that counts and restarts, and a stepper that turns ticks into a climbing value. Each test
 * fixes the frame time first, so one update adds a known amount and the expected results can be
 * worked out by counting calls. Random lengths are made predictable by replacing the draw source.
 */
#include "util/scene/time_peices.h"

#include "scene_fixture.h"
#include "util/math/randomizer.h"

namespace scene_test {
namespace {

using TimePeicesTest = SceneTest;

TEST_F(TimePeicesTest, TimerStopsAtItsLengthUnlessItMayOverflow) {
  // The updates sum to 0.4, 0.8 and then 1.2, which is cut back to the length of 1.0.
  FixedFrameTime(0.4f);
  TimePeices::Timer timer(1.0f);
  EXPECT_FALSE(timer.UpdateAndCheckHasElapsed());
  timer.Update();
  EXPECT_FALSE(timer.HasElapsed);
  EXPECT_NEAR(timer.PercentElapsed(), 0.8f, 1e-6f);
  EXPECT_TRUE(timer.UpdateAndCheckHasElapsed());
  EXPECT_FLOAT_EQ(timer.TimeElapsed, 1.0f) << "not 1.2";
  timer.Update();
  EXPECT_FLOAT_EQ(timer.TimeElapsed, 1.0f) << "further updates change nothing";
  EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.0f);
  timer.Reset();
  EXPECT_FALSE(timer.HasElapsed);
  EXPECT_EQ(timer.TimeElapsed, 0.0f);

  TimePeices::Timer overflowing(1.0f);
  // With overflow allowed the fourth update reaches 1.6, so the part left is (1.0 - 1.6) / 1.0 =
  // -0.6.
  overflowing.canOverflow = true;
  for (int i = 0; i < 3; ++i) overflowing.Update();
  EXPECT_NEAR(overflowing.TimeElapsed, 1.2f, 1e-6f);
  EXPECT_TRUE(overflowing.HasElapsed);
  overflowing.Update();
  EXPECT_NEAR(overflowing.TimeElapsed, 1.6f, 1e-6f);
  EXPECT_NEAR(overflowing.PercentLeft(), -0.6f, 1e-6f);
}

TEST_F(TimePeicesTest, RestartingTimerAnswersOncePerLength) {
  FixedFrameTime(0.25f);
  TimePeices::Timer timer(0.5f);
  std::vector<bool> answers;
  // Two frames of 0.25 make exactly 0.5, a sum without rounding in binary, so every second call
  // answers true and restarts from zero.
  for (int i = 0; i < 6; ++i) answers.push_back(timer.UpdateAndRestetIfHasElapsed());
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false, true, false, true}));
  EXPECT_EQ(timer.TimeElapsed, 0.0f);
}

TEST_F(TimePeicesTest, TickerTicksAtMostOncePerCall) {
  // One frame spans four whole lengths, yet a call yields a single tick.
  FixedFrameTime(2.0f);
  TimePeices::Ticker ticker(0.5f);
  EXPECT_TRUE(ticker.Tick());
  EXPECT_TRUE(ticker.JustTicked);
  EXPECT_TRUE(ticker.WasFirstTick());
  EXPECT_EQ(ticker.TimeElapsed, 0.0f) << "time beyond the length is dropped";
  EXPECT_TRUE(ticker.Tick());
  EXPECT_EQ(ticker.Ticks, 2);
  EXPECT_TRUE(ticker.WasntFirstTick());

  // This changes the engine's frame time and leaves the ticker's count alone. 0.3 falls short of
  // 0.5 and 0.6 passes it.
  FixedFrameTime(0.3f);
  EXPECT_FALSE(ticker.Tick());
  EXPECT_FALSE(ticker.JustTicked) << "true only right after a ticking call";
  EXPECT_TRUE(ticker.Tick());
  EXPECT_EQ(ticker.Ticks, 3);
  // Leaves 0.3 s gathered so that ResetAll has both a time and a count to clear.
  ticker.Tick();
  ticker.ResetAll();
  EXPECT_EQ(ticker.Ticks, 0);
  EXPECT_EQ(ticker.TimeElapsed, 0.0f);
}

TEST_F(TimePeicesTest, RandomisedLengthsAreDrawnAtEveryReset) {
  float draw = 0.25f;
  // The source refers to the local variable, so the previous source must be put back before the
  // test returns. A draw of 0.25 between 2 and 4 gives 2 + 0.25 * 2 = 2.5.
  Randomizer::DrawSource previous = Randomizer::SetDrawSource([&] { return draw; });
  TimePeices::Ticker ticker(2.0f, 4.0f);
  EXPECT_FLOAT_EQ(ticker.Length, 2.5f);
  draw = 0.75f;
  ticker.Reset();
  EXPECT_FLOAT_EQ(ticker.Length, 3.5f);
  draw = 0.5f;
  // The draw of 0.5 gives 2 + 0.5 * 2 = 3 and overrides the 10; passing false below skips the
  // draw.
  ticker.SetLength(10.0f);
  EXPECT_FLOAT_EQ(ticker.Length, 3.0f) << "a randomised piece draws again at once";
  ticker.SetLength(10.0f, false);
  EXPECT_FLOAT_EQ(ticker.Length, 10.0f);
  Randomizer::SetDrawSource(previous);
}

TEST_F(TimePeicesTest, StepperClimbsInEqualStepsAndStays) {
  FixedFrameTime(0.125f);
  // Four steps in one second make a tick of 0.25 s, or two frames. The update before the loop
  // supplies the first half tick, so the loop ticks on its passes 0, 2, 4 and so on. Ticks at the
  // top still report a change, which is why 1.0 appears three times.
  TimePeices::Stepper stepper(1.0f, 4);
  EXPECT_TRUE(stepper.UpdateAndCheckIfChanged()) << "the first update always reports a change";
  EXPECT_EQ(stepper.GetValue(), 0.0f);
  std::vector<float> values;
  for (int i = 0; i < 12; ++i) {
    if (stepper.UpdateAndCheckIfChanged()) values.push_back(stepper.GetValue());
  }
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(stepper.HasElapsed);
  EXPECT_EQ(stepper.GetValue(), 1.0f);
}

TEST_F(TimePeicesTest, StepperFormsAndFallbackStepHeight) {
  FixedFrameTime(1.0f);
  // Tick lengths of 1 s (0.2 s for the last) against frames of 1 s.
  struct Case {
    TimePeices::Stepper stepper;
    float stepHeight;
    float firstStepValue;
  };
  // An integer second argument is a number of steps, a float one a step height. The arguments
  // after it are the end value, or start and end: half of the way from 10 to 4 is 7, and 0.2 of
  // the way from 0 to 3 is 0.6.
  Case cases[] = {
      {TimePeices::Stepper(5.0f), 0.2f, 0.2f},
      {TimePeices::Stepper(2.0f, 0.5f, 10.0f, 4.0f), 0.5f, 7.0f},
      {TimePeices::Stepper(5.0f, 1.5f), 0.2f, 0.2f},  // an invalid height falls back to 0.2
      {TimePeices::Stepper(5.0f, 0), 0.2f, 0.2f},
      {TimePeices::Stepper(1.0f, 1, 3.0f), 0.2f, 0.6f},  // one step is a height of 1: invalid too
  };
  for (Case& c : cases) {
    EXPECT_FLOAT_EQ(c.stepper.stepHeight, c.stepHeight);
    // A frame as long as the tick: the first update already ticks once.
    EXPECT_TRUE(c.stepper.UpdateAndCheckIfChanged());
    EXPECT_FLOAT_EQ(c.stepper.GetValue(), c.firstStepValue);
  }
}

}  // namespace
}  // namespace scene_test
