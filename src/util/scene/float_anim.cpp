/*
 * Turns a progress or time value into an eased, waving or pulsing one, and counts animation timers
 * down. The wave forms go through Wave, which derives shift and scale for the range and hands them
 * to WaveManual; Ribbon stretches parts of a period with WaveSection, and Overshoot scales a
 * weighted pulse. AnimElapsed alone reads engine time, and it writes its results through the
 * caller's pointers, so nothing is kept here between calls.
 */
#include "util/scene/float_anim.h"

#include <cmath>

#include "engine/time/time.h"
#include "util/math/math_utils.h"

// ---- Easing ----------------------------------------------------------------------------------------------

float FloatAnim::PowerSmooth(float value, bool smoothStart, bool smoothEnd, int power) {
  if (power <= 1 || (!smoothStart && !smoothEnd)) return value;
  if (smoothStart && smoothEnd) {
    // Each half is a one-sided curve at half size, and the two meet at 0.5. With power 2, 0.25
    // gives 0.5² / 2 = 0.125 and 0.75 gives (0.75 + 1) / 2 = 0.875.
    if (value < 0.5f) return PowerSmooth(2.0f * value, true, false, power) / 2.0f;
    return (PowerSmooth(2.0f * value - 1.0f, false, true, power) + 1.0f) / 2.0f;
  }
  if (smoothStart) return MathUtils::Power(value, power);
  return 1.0f - MathUtils::Power(1.0f - value, power);
}

float FloatAnim::Smooth(float value, bool smoothStart, bool smoothEnd, int power) {
  const float v = PowerSmooth(value, smoothStart, smoothEnd, power);
  if (smoothStart && smoothEnd) return (MathUtils::Sin((v - 0.5f) * Pi) + 1.0f) / 2.0f;
  if (smoothStart) return MathUtils::Sin((v - 1.0f) * HalfPi) + 1.0f;
  if (smoothEnd) return MathUtils::Sin(v * HalfPi);
  return v;
}

// ---- Waves -------------------------------------------------------------------------------------------------

float FloatAnim::Wave(float value, float minValue, float maxValue) { return Wave(value, minValue, maxValue, 0.0f); }

float FloatAnim::Wave(float value, float minValue, float maxValue, float startingValue) {
  // Leaves before the helper would report a valueDivider of 0, by which WaveManual would divide.
  if (MathUtils::ApproximatelyEqual(minValue, maxValue)) return minValue;
  float valueShift = 0.0f;
  float valueDivider = 0.0f;
  float startShift = 0.0f;
  // Every caller starts its wave from 0, so the starting value is not passed on.
  TryCalcWaveValuesFor(minValue, maxValue, 0.0f, &valueShift, &valueDivider, &startShift);
  return WaveManual(value, valueShift, valueDivider, startShift, 1.0f);
}

float FloatAnim::Wave01(float value, float waveLength, int arcStrength) {
  return 1.0f - MathUtils::Power(1.0f - Wave01(value / waveLength), arcStrength);
}

float FloatAnim::WaveManual(float value, float valueShift, float valueDivider, float startShift, float interval) {
  return (MathUtils::Sin((value + startShift) * TwoPi * interval) + valueShift) / valueDivider;
}

bool FloatAnim::TryCalcWaveValuesFor(float minValue, float maxValue, float startingValue, float* valueShift,
                                     float* valueDivider, float* startShift) {
  if (MathUtils::ApproximatelyEqual(minValue, maxValue) || MathUtils::ApproximatelyEqual(maxValue - minValue, 0.0f)) {
    *valueShift = 0.0f;
    *valueDivider = 0.0f;
    *startShift = 0.0f;
    return false;
  }
  // Reversed bounds are swapped, so 1..0 gives the same wave as 0..1: divider 2, shift 1 and, for
  // a start at 0, a start shift of -0.25.
  if (minValue > maxValue) MathUtils::Switch(&minValue, &maxValue);
  *valueDivider = 2.0f / (maxValue - minValue);
  *valueShift = minValue + 1.0f;
  *startShift = GetWaveStartShift(startingValue, *valueShift, *valueDivider, 1.0f);
  return true;
}

float FloatAnim::GetWaveStartShift(float desiredStartingValue, float valueShift, float valueDivider, float interval) {
  // Solves WaveManual for value 0. The product minus the shift has to lie in -1..1 for an arcsine
  // to exist; 0 × 2 - 1 = -1 gives -π/2, a quarter period back.
  return MathUtils::ArcSin(desiredStartingValue * valueDivider - valueShift) / (interval * TwoPi);
}

float FloatAnim::WaveSmoothed(float value) {
  const float wave = Wave01(value);
  const bool negative = value < 0.0f;
  const bool secondHump = std::fmod(std::fabs(value), 2.0f) > 1.0f;
  // Wave01 is never negative, so the sign is chosen per hump: 0.5 gives 1, 1.5 gives -1 and -0.5
  // gives -1.
  return negative != secondHump ? -wave : wave;
}

float FloatAnim::WaveSmoothed(float value, bool smoothOnlyForZero) {
  return smoothOnlyForZero ? WaveSmoothedForZero(value) : WaveSmoothed(value);
}

float FloatAnim::WaveSmoothedForZero(float value) {
  const float a = std::fmod(std::fabs(value), 2.0f);
  // The switch falls on the crests at 0.5 and 1.5, where both curves equal 1 or -1 and are level,
  // so no step or kink shows.
  if (a < 0.5f || a > 1.5f) return WaveSmoothed(value);
  return Wave11(value / 2.0f);
}

float FloatAnim::WaveSection(float value, float waveStartPercent, float waveEndPercent, float outputStartPercent,
                             float outputEndPercent, float amplitude, float valueShift) {
  float phase = value;
  if (!MathUtils::ApproximatelyEqual(waveStartPercent, outputStartPercent) ||
      !MathUtils::ApproximatelyEqual(waveEndPercent, outputEndPercent)) {
    phase = (value - outputStartPercent) /
                ((outputEndPercent - outputStartPercent) / (waveEndPercent - waveStartPercent)) +
            waveStartPercent;
  }
  return valueShift + amplitude * MathUtils::Sin(TwoPi * phase);
}

float FloatAnim::Ribbon(float value, float smoothPoint) {
  if (smoothPoint <= 0.0f || smoothPoint >= 1.0f) smoothPoint = 0.5f;
  // Values above 1 are wrapped but exactly 1 is not, so the end of the climb still yields 1
  // instead of falling back to 0.
  if (value > 1.0f) value = std::fmod(value, 1.0f);
  if (value < smoothPoint) return WaveSection(value, 0.0f, 0.25f, 0.0f, smoothPoint, smoothPoint, 0.0f);
  return WaveSection(value, 0.75f, 1.0f, smoothPoint, 1.0f, 1.0f - smoothPoint, 1.0f);
}

float FloatAnim::SteppedWave01(float value, int steps) {
  if (steps < 2) return Wave01(value / 2.0f);
  const float n = static_cast<float>(steps);
  float remainder = 0.0f;
  const float whole = MathUtils::MultiplesAsFloat(1.0f, n * value, &remainder);
  // Wave01 climbs over the first half of its period, hence remainder / 2. With four steps and
  // value 0.3, the finished step gives 0.25 and the 0.2 left over adds about 0.024.
  return whole / n + Wave01(remainder / 2.0f) / n;
}

// ---- Pulses -------------------------------------------------------------------------------------------------

float FloatAnim::Pulse01(float value) { return MathUtils::Sin(MathUtils::Clamp01(value) * Pi); }

float FloatAnim::Pulse11(float value) { return MathUtils::Sin(value * TwoPi); }

float FloatAnim::CalculatePulseWeighted(float value, std::optional<float> pulseCrestsAt,
                                        std::optional<float> smoothCrestDistance) {
  if (!pulseCrestsAt || MathUtils::ApproximatelyEqual(*pulseCrestsAt, 0.5f) || *pulseCrestsAt >= 1.0f ||
      *pulseCrestsAt <= 0.0f) {
    return (1.0f - MathUtils::Cos(TwoPi * value)) / 2.0f;
  }
  const float c = *pulseCrestsAt;
  const float s = MathUtils::Clamp01(smoothCrestDistance.value_or(0.5f));
  // Both are phases: rising runs from 0 to π up to the crest, falling from π to 2π after it, and
  // the cosine at the end turns them into 0, 1, 0.
  const float rising = value * Pi / c;
  const float falling = ((value - c) / (1.0f - c) + 1.0f) * Pi;
  float theta;
  // With c = 0.25 and s = 0.5 the blend covers 0.125 to 0.25 and ends on the slope of falling, so
  // the phase crosses the crest at an even pace. An s of 0 would leave a range of no width.
  if (value < c) {
    // The blend sits on the shorter, steeper side of the crest.
    theta = (c < 0.5f && s > 0.0f) ? MathUtils::Lerp(rising, falling, MathUtils::ToPercent(value, (1.0f - s) * c, c))
                                   : rising;
  } else {
    theta = (c > 0.5f && s > 0.0f)
                ? MathUtils::Lerp(rising, falling, MathUtils::ToPercent(value, c, c + (1.0f - c) * s))
                : falling;
  }
  return (1.0f - MathUtils::Cos(theta)) / 2.0f;
}

float FloatAnim::Overshoot(float value, float valueToOvershootTo, float whenToPass1) {
  const float w = (whenToPass1 < 0.0f || whenToPass1 > 1.0f) ? 0.5f : whenToPass1;
  const float p = PulseWeighted(value, w);
  // At the crest p is 1 and both branches equal valueToOvershootTo, so they join there.
  if (value < w) return p * valueToOvershootTo;
  return 1.0f + (valueToOvershootTo - 1.0f) * p;
}

float FloatAnim::Impact(float value, float reboundAmmount, float whenToFirstHit1) {
  const float h = whenToFirstHit1;
  if (value <= h) return 1.0f + MathUtils::Sin((value - h) * Pi / (2.0f * h));
  // The rebound's frequency is chosen so that, for the three hit points used, exactly one half sine fits
  // between the hit and value 1.
  const int k = MathUtils::ToIntTruncated(4.0f * h);
  // An h of 0.25, 0.5 or 0.75 gives k = 1, 2 or 3 and f = 1/6, 1/2 or 3/2; for 0.5 the dip is
  // deepest at 0.75.
  const float f = MathUtils::Power(3.0f, k - 1) / 6.0f;
  const float r = (reboundAmmount < 0.0f || reboundAmmount > 1.0f) ? defaultReboundAmmount : reboundAmmount;
  return 1.0f - r * MathUtils::Sin((value - h) * TwoPi * f / h);
}

float FloatAnim::ToPeriods(float value, float restRatio) {
  // A restRatio of 1 runs the curve at double speed and then holds 1, where Pulse01 and Wave01 are
  // back at 0: 0.25 gives 0.5, and 0.5 up to the period's end gives 1.
  return MathUtils::Min(std::fmod(value, 1.0f) * (restRatio + 1.0f), 1.0f);
}

// ---- Animation timers ------------------------------------------------------------------------------------------

bool FloatAnim::AnimElapsed(float* timer, float maxTime, float* animPercent) {
  return AnimElapsed(timer, maxTime, animPercent, false, false, false);
}

bool FloatAnim::AnimElapsed(float* timer, float maxTime, float* animPercent, bool inversePercent) {
  return AnimElapsed(timer, maxTime, animPercent, false, false, inversePercent);
}

bool FloatAnim::AnimElapsed(float* timer, float maxTime, float* animPercent, bool smoothPercentStart,
                            bool smoothPercentEnd, bool inversePercent) {
  *timer -= engine::Time::SmoothDeltaTime();
  // Returning here keeps an expired timer away from the division by maxTime. The timer stays at 0,
  // so further calls answer true until the caller refills it.
  if (*timer <= 0.0f) {
    *timer = 0.0f;
    *animPercent = inversePercent ? 0.0f : 1.0f;
    return true;
  }
  // The remaining fraction runs backwards, so the flags are exchanged to ease the elapsed percent's start
  // and end as asked.
  const float eased = Smooth(*timer / maxTime, smoothPercentEnd, smoothPercentStart, 1);
  *animPercent = inversePercent ? eased : 1.0f - eased;
  return false;
}
