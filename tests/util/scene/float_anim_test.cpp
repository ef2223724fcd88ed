/*
 * Checks the shaping curves of FloatAnim and its frame-driven countdown. The curve points are
 * listed as named lambdas with expected values and run through one helper, while the pointer
 * overloads put their result back into the variable. AnimElapsed depends on the scene's frame time
 * instead: each call takes one frame off a timer and writes how far it has come. Its tests
 * therefore fix the frame time first, and their calls must stay in order.
 */
#include "util/scene/float_anim.h"

#include <cmath>
#include <functional>
#include <string>

#include "scene_fixture.h"

namespace scene_test {
namespace {

constexpr float kTolerance = 1e-5f;

// A lambda per point lets calls with different argument lists share one table; the name identifies
// a failing row.
struct CurvePoint {
  std::string name;
  std::function<float()> curve;
  float expected;
};

void ExpectPoints(const std::vector<CurvePoint>& points) {
  for (const CurvePoint& p : points) EXPECT_NEAR(p.curve(), p.expected, kTolerance) << p.name;
}

TEST(FloatAnimCurves, EasingAtItsStatedPoints) {
  // Ease-out mirrors ease-in: PowerSmooth(0.5, 2) is 1 - 0.5² = 0.75, against 0.5² = 0.25. With
  // both ends eased the halves meet at 0.5, so 0.25 gives 2 × 0.25² = 0.125 and 0.75 gives 1 - 2 ×
  // 0.25² = 0.875. Smooth applies its power before the sine, hence sin(0.75 × HalfPi) for 0.5 with
  // power 2.
  ExpectPoints({
      {"Smooth both at 0.5", [] { return FloatAnim::Smooth(0.5f, true, true); }, 0.5f},
      {"Smooth at 0", [] { return FloatAnim::Smooth(0.0f); }, 0.0f},
      {"Smooth at 1", [] { return FloatAnim::Smooth(1.0f); }, 1.0f},
      {"Smooth end-only power 2", [] { return FloatAnim::Smooth(0.5f, false, true, 2); },
       std::sin(0.75f * FloatAnim::HalfPi)},
      {"Smooth start only", [] { return FloatAnim::Smooth(0.5f, true, false); }, 1.0f - std::cos(0.5f * FloatAnim::HalfPi)},
      {"Smooth neither", [] { return FloatAnim::Smooth(0.3f, false, false); }, 0.3f},
      {"PowerSmooth power 1 never eases", [] { return FloatAnim::PowerSmooth(0.3f, true, false, 1); }, 0.3f},
      {"PowerSmooth ease-in", [] { return FloatAnim::PowerSmooth(0.5f, true, false, 2); }, 0.25f},
      {"PowerSmooth ease-out", [] { return FloatAnim::PowerSmooth(0.5f, 2); }, 0.75f},
      {"PowerSmooth both, first half", [] { return FloatAnim::PowerSmooth(0.25f, true, true, 2); }, 0.125f},
      {"PowerSmooth both, second half", [] { return FloatAnim::PowerSmooth(0.75f, true, true, 2); }, 0.875f},
  });
}

TEST(FloatAnimCurves, WavesAtTheirStatedPoints) {
  // Wave01 follows (1 - cos(2πx)) / 2 and starts at its low point; Wave11 follows sin(2πx) and
  // starts in the middle. A second argument to Wave01 is the period: 2.5 over 2 is 1.25 turns,
  // which reads like 0.25 and gives 0.5. Wave takes its bounds in either order, so 1 and 0 act
  // like 0 and 1.
  ExpectPoints({
      {"Wave01(0)", [] { return FloatAnim::Wave01(0.0f); }, 0.0f},
      {"Wave01(0.5)", [] { return FloatAnim::Wave01(0.5f); }, 1.0f},
      {"Wave01(0.25)", [] { return FloatAnim::Wave01(0.25f); }, 0.5f},
      {"Wave01(2.5, 2)", [] { return FloatAnim::Wave01(2.5f, 2.0f); }, 0.5f},
      {"Wave01 with arc 2", [] { return FloatAnim::Wave01(0.25f, 1.0f, 2); }, 0.75f},
      {"Wave11(0.25)", [] { return FloatAnim::Wave11(0.25f); }, 1.0f},
      {"Wave11(0.75)", [] { return FloatAnim::Wave11(0.75f); }, -1.0f},
      {"Wave with equal bounds", [] { return FloatAnim::Wave(0.37f, 2.0f, 2.0f); }, 2.0f},
      {"Wave ignores the starting value", [] { return FloatAnim::Wave(0.25f, 0.0f, 1.0f, 0.9f); }, 0.5f},
      {"Wave with reversed bounds", [] { return FloatAnim::Wave(0.5f, 1.0f, 0.0f); }, 1.0f},
      {"Pulses", [] { return FloatAnim::Pulses(1.0f, 2.0f); }, 1.0f},
      {"WaveSmoothed second hump is negative", [] { return FloatAnim::WaveSmoothed(1.5f); }, -1.0f},
      {"WaveSmoothed negative first hump", [] { return FloatAnim::WaveSmoothed(-0.5f); }, -1.0f},
      {"WaveSmoothed for zero, middle part", [] { return FloatAnim::WaveSmoothed(1.0f, true); }, 0.0f},
      {"WaveSmoothed for zero, near zero", [] { return FloatAnim::WaveSmoothed(0.25f, true); }, 0.5f},
      {"WaveSection identity phase", [] { return FloatAnim::WaveSection(0.25f, 0, 1, 0, 1); }, 1.0f},
      {"WaveSection quarter over a half", [] { return FloatAnim::WaveSection(0.5f, 0, 0.25f, 0, 0.5f, 2.0f, 1.0f); }, 3.0f},
      {"Ribbon rests at the smooth point", [] { return FloatAnim::Ribbon(0.5f); }, 0.5f},
      {"Ribbon ends at 1", [] { return FloatAnim::Ribbon(1.0f); }, 1.0f},
      {"Ribbon wraps above 1", [] { return FloatAnim::Ribbon(1.25f); }, FloatAnim::Ribbon(0.25f)},
      {"Ribbon bad smooth point", [] { return FloatAnim::Ribbon(0.3f, 1.5f); }, FloatAnim::Ribbon(0.3f)},
      {"SteppedWave01 whole steps", [] { return FloatAnim::SteppedWave01(0.5f, 4); }, 0.5f},
      {"SteppedWave01 half a step", [] { return FloatAnim::SteppedWave01(0.625f, 4); }, 0.625f},
      {"SteppedWave01 one step", [] { return FloatAnim::SteppedWave01(0.5f, 1); }, 0.5f},
  });
  // The wave's start shift for 0..1 starts it at 0.
  float shift = 0, divider = 0, start = 0;
  // The three outputs fit (sin(2π × start) + shift) / divider: for 0 to 1, a start of -0.25 gives
  // (-1 + 1) / 2 = 0, the wanted first value.
  EXPECT_TRUE(FloatAnim::TryCalcWaveValuesFor(0, 1, 0, &shift, &divider, &start));
  EXPECT_FLOAT_EQ(shift, 1.0f);
  EXPECT_FLOAT_EQ(divider, 2.0f);
  EXPECT_NEAR(start, -0.25f, kTolerance);
  // Equal bounds leave no range to scale, so the call refuses and clears its outputs. Values left
  // from the call above would add up to 2.75, not 0.
  EXPECT_FALSE(FloatAnim::TryCalcWaveValuesFor(3, 3, 0, &shift, &divider, &start));
  EXPECT_EQ(shift + divider + start, 0.0f);
}

TEST(FloatAnimCurves, RibbonIsFlatAtItsRestPoint) {
  // The slope is a central difference over 0.002. A much smaller h would let float rounding near
  // 0.5 swamp it.
  const float h = 1e-3f;
  EXPECT_NEAR((FloatAnim::Ribbon(0.5f + h) - FloatAnim::Ribbon(0.5f - h)) / (2 * h), 0.0f, 0.05f);
}

TEST(FloatAnimCurves, PulsesOvershootAndImpactAtTheirStatedPoints) {
  // Pulse01 is 0 outside 0 to 1, where a wave would repeat. PulseWeighted puts its crest at the
  // second argument: with 0.85, half the way there is 0.425 and gives 0.5. Shape arguments out of
  // range fall back: a crest of 1.3 gives the symmetric pulse, a pass point of 2 acts as 0.5 and a
  // rebound of 1.5 as 0.75. Blip rests after its hump, while Bleep crests again at 1.25.
  ExpectPoints({
      {"Pulse01 above the range", [] { return FloatAnim::Pulse01(1.5f); }, 0.0f},
      {"Pulse01 below the range", [] { return FloatAnim::Pulse01(-0.2f); }, 0.0f},
      {"Pulse01 crest", [] { return FloatAnim::Pulse01(0.5f); }, 1.0f},
      {"Pulse11(0.75)", [] { return FloatAnim::Pulse11(0.75f); }, -1.0f},
      {"PulseWeighted crest", [] { return FloatAnim::PulseWeighted(0.2f, 0.2f); }, 1.0f},
      {"PulseWeighted late crest", [] { return FloatAnim::PulseWeighted(0.85f, 0.85f); }, 1.0f},
      {"PulseWeighted late crest ends at 0", [] { return FloatAnim::PulseWeighted(1.0f, 0.85f); }, 0.0f},
      {"PulseWeighted late crest, before it", [] { return FloatAnim::PulseWeighted(0.425f, 0.85f); }, 0.5f},
      {"PulseWeighted crest out of range", [] { return FloatAnim::PulseWeighted(0.3f, 1.3f); },
       (1.0f - std::cos(FloatAnim::TwoPi * 0.3f)) / 2.0f},
      {"Overshoot peak", [] { return FloatAnim::Overshoot(0.3f, 1.2f, 0.3f); }, 1.2f},
      {"Overshoot settles", [] { return FloatAnim::Overshoot(1.0f, 1.2f, 0.3f); }, 1.0f},
      {"Overshoot default pass point", [] { return FloatAnim::Overshoot(0.5f, 1.4f, 2.0f); }, 1.4f},
      {"Impact hit", [] { return FloatAnim::Impact(0.5f); }, 1.0f},
      {"Impact dip", [] { return FloatAnim::Impact(0.75f); }, 0.75f},
      {"Impact end", [] { return FloatAnim::Impact(1.0f); }, 1.0f},
      {"Impact start", [] { return FloatAnim::Impact(0.0f); }, 0.0f},
      {"ImpactLate dip", [] { return FloatAnim::ImpactLate(0.875f); }, 0.75f},
      {"ImpactEarly end", [] { return FloatAnim::ImpactEarly(1.0f); }, 1.0f},
      {"ImpactEarly dip", [] { return FloatAnim::ImpactEarly(0.625f, 0.5f); }, 0.5f},
      {"Impact bad rebound", [] { return FloatAnim::Impact(0.75f, 1.5f); }, 0.75f},
      {"Blip resting", [] { return FloatAnim::Blip(0.75f, 1.0f); }, 0.0f},
      {"Blip crest", [] { return FloatAnim::Blip(0.25f, 1.0f); }, 1.0f},
      {"Bleep next period", [] { return FloatAnim::Bleep(1.25f, 1.0f); }, 1.0f},
  });
}

TEST(FloatAnimCurves, InPlaceFormsOverwriteTheVariable) {
  // Each call reads what the one before wrote, so their order matters: 0.25 becomes 0.5 on the
  // wave, 0.5² = 0.25 by easing in, sin(2π × 0.25) = 1 on the pulse, and 1 stays 1.
  float v = 0.25f;
  FloatAnim::Wave01(&v);
  EXPECT_NEAR(v, 0.5f, kTolerance);
  FloatAnim::PowerSmooth(&v, true, false, 2);
  EXPECT_NEAR(v, 0.25f, kTolerance);
  FloatAnim::Pulse11(&v, 1.0f);
  EXPECT_NEAR(v, 1.0f, kTolerance);
  FloatAnim::Smooth(&v);
  EXPECT_NEAR(v, 1.0f, kTolerance);
}

class AnimElapsedTest : public SceneTest {};

TEST_F(AnimElapsedTest, CountsDownOnAFixedFrameTime) {
  FixedFrameTime(0.5f);
  float timer = 2.0f;
  float percent = -1.0f;
  EXPECT_FALSE(FloatAnim::AnimElapsed(&timer, 2.0f, &percent));
  EXPECT_FLOAT_EQ(timer, 1.5f);
  EXPECT_FLOAT_EQ(percent, 0.25f);
  // The fourth argument asks for the part remaining instead of the part elapsed. At 1 of 2 seconds
  // both read 0.5; the last inverse call, which ends at 0, tells them apart.
  EXPECT_FALSE(FloatAnim::AnimElapsed(&timer, 2.0f, &percent, true));
  EXPECT_FLOAT_EQ(percent, 0.5f);
  EXPECT_FALSE(FloatAnim::AnimElapsed(&timer, 2.0f, &percent));
  EXPECT_FLOAT_EQ(percent, 0.75f);
  EXPECT_TRUE(FloatAnim::AnimElapsed(&timer, 2.0f, &percent, true));
  EXPECT_EQ(timer, 0.0f);
  EXPECT_EQ(percent, 0.0f) << "inverse percent ends at 0";
  // A frame longer than the rest of the timer must not overshoot: 0.1 - 0.5 = -0.4 would give 1.2
  // elapsed, but the percent stops at 1.
  timer = 0.1f;
  EXPECT_TRUE(FloatAnim::AnimElapsed(&timer, 2.0f, &percent));
  EXPECT_EQ(percent, 1.0f);
}

TEST_F(AnimElapsedTest, SmoothedStartRisesSlowlyAndMonotonically) {
  FixedFrameTime(0.25f);
  float timer = 3.0f;
  float percent = 0.0f;
  float last = 0.0f;
  std::vector<float> steps;
  bool done = false;
  int calls = 0;
  // The cap ends the loop if the timer does not finish. Quarter seconds are exact in binary, so 3
  // / 0.25 gives exactly 12 calls without drift.
  while (!done && calls < 100) {
    // Two flags choose easing at the start and at the end, while a lone flag, as in the test
    // above, means inverse. Dropping one argument changes the meaning without a compile error.
    done = FloatAnim::AnimElapsed(&timer, 3.0f, &percent, true, false);
    ++calls;
    EXPECT_GE(percent, last);
    steps.push_back(percent - last);
    last = percent;
  }
  EXPECT_EQ(calls, 12);
  EXPECT_EQ(timer, 0.0f);
  EXPECT_EQ(percent, 1.0f);
  EXPECT_LT(steps.front(), steps[steps.size() - 2]) << "the eased start is slower than its end";
  // 1 - cos(π/2 × elapsed fraction) after the first quarter second.
  float first = 3.0f;
  FloatAnim::AnimElapsed(&first, 3.0f, &percent, true, false);
  EXPECT_NEAR(percent, 1.0f - std::cos(FloatAnim::HalfPi * (0.25f / 3.0f)), kTolerance);
  // Both ends smoothed, and the inverse of it.
  float both = 1.5f;
  // One frame leaves 1.25 of 3 seconds, so 1.75 have elapsed; easing both ends puts that fraction
  // through half a cosine turn.
  FloatAnim::AnimElapsed(&both, 3.0f, &percent, true, true, false);
  EXPECT_NEAR(percent, (1.0f - std::cos(FloatAnim::Pi * (1.75f / 3.0f))) / 2.0f, kTolerance);
  // The timer must be set back, since the call above has already taken a frame off it.
  both = 1.5f;
  FloatAnim::AnimElapsed(&both, 3.0f, &percent, true, true, true);
  EXPECT_NEAR(percent, 1.0f - (1.0f - std::cos(FloatAnim::Pi * (1.75f / 3.0f))) / 2.0f, kTolerance);
}

}  // namespace
}  // namespace scene_test
