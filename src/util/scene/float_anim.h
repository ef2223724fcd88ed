#pragma once
// FloatAnim: easing curves and animation timers. Each curve maps an animation parameter (normally a 0..1
// progress, or a time in periods) to a value: sine and power easing, waves, pulses with a movable crest,
// overshoot, impact with a rebound, stepped climbs and pulses with rests. The tile animations call them for
// every animated tile in every frame, so they are plain 32-bit float arithmetic with no state.
//
// In-place forms take a pointer to the variable they overwrite with the result (the timers likewise take
// the caller's timer and percent by pointer). Inputs are not clamped unless a curve says so.

#include <optional>

class FloatAnim {
 public:
  static constexpr float Pi = 3.1415927f;
  static constexpr float HalfPi = 1.5707964f;
  static constexpr float TwoPi = 6.2831855f;
  static constexpr float defaultReboundAmmount = 0.25f;  // dip of the impact curves below 1

  // ---- Easing ----
  // Power easing: value^power with smoothStart only, 1 - (1 - value)^power with smoothEnd only, each over
  // half the range with both; the value itself with neither flag or a power of 1 or less.
  static float PowerSmooth(float value, bool smoothStart, bool smoothEnd, int power);
  static float PowerSmooth(float value, int power) { return PowerSmooth(value, false, true, power); }
  // Power easing followed by sine easing with the same flags (so a power of 2 or more eases twice).
  static float Smooth(float value, bool smoothStart, bool smoothEnd, int power);
  static float Smooth(float value, bool smoothStart, bool smoothEnd) { return Smooth(value, smoothStart, smoothEnd, 1); }
  // Sine ease-out: sin(value × π/2).
  static float Smooth(float value) { return Smooth(value, false, true, 1); }

  // ---- Waves of period 1 ----
  // A sine wave between minValue and maxValue passing through its midpoint rising at value 0 for the
  // ranges 0..1 and -1..1; startingValue is accepted and not used. Equal bounds give minValue.
  static float Wave(float value, float minValue, float maxValue);
  static float Wave(float value, float minValue, float maxValue, float startingValue);
  // (1 - cos(2π × value)) / 2.
  static float Wave01(float value) { return Wave(value, 0.0f, 1.0f); }
  static float Wave01(float value, float waveLength) { return Wave01(value / waveLength); }
  // A wave whose arches are pushed out by the power arcStrength.
  static float Wave01(float value, float waveLength, int arcStrength);
  // sin(2π × value).
  static float Wave11(float value) { return Wave(value, -1.0f, 1.0f); }
  static float Pulses(float value, float pulses) { return Wave01(value / pulses); }
  // (sin((value + startShift) × 2π × interval) + valueShift) / valueDivider.
  static float WaveManual(float value, float valueShift, float valueDivider, float startShift, float interval);
  // The wave values for a range; false (all three 0) when the bounds are approximately equal.
  static bool TryCalcWaveValuesFor(float minValue, float maxValue, float startingValue, float* valueShift,
                                   float* valueDivider, float* startShift);
  // The phase at which WaveManual passes desiredStartingValue.
  static float GetWaveStartShift(float desiredStartingValue, float valueShift, float valueDivider, float interval);
  static float GetWaveStartShift(float desiredStartingValue) { return GetWaveStartShift(desiredStartingValue, 0, 1, 1); }
  static float GetWaveStartShift(float desiredStartingValue, float valueShift) {
    return GetWaveStartShift(desiredStartingValue, valueShift, 1, 1);
  }
  static float GetWaveStartShift(float desiredStartingValue, float valueShift, float valueDivider) {
    return GetWaveStartShift(desiredStartingValue, valueShift, valueDivider, 1);
  }
  // Alternating positive and negative humps one unit long, flat at every crossing of 0.
  static float WaveSmoothed(float value);
  // With smoothOnlyForZero, the humps are flat only around 0 and ±2, ±4 …, and a plain sine in between.
  static float WaveSmoothed(float value, bool smoothOnlyForZero);
  // The part wStart..wEnd of a sine period (fractions of one period) stretched over oStart..oEnd:
  // valueShift + amplitude × sin(2π × phase).
  static float WaveSection(float value, float waveStartPercent, float waveEndPercent, float outputStartPercent,
                           float outputEndPercent, float amplitude = 1.0f, float valueShift = 0.0f);
  // A climb from 0 to 1 in two quarter sines that rests flat at smoothPoint (0.5 when outside 0..1).
  static float Ribbon(float value, float smoothPoint = 0.5f);
  // A climb from 0 to 1 over 0..1 in `steps` steps, each eased in and out; fewer than 2 steps: one climb.
  static float SteppedWave01(float value, int steps);

  // ---- Pulses ----
  // One hump 0 → 1 → 0 over 0..1, 0 outside.
  static float Pulse01(float value);
  static float Pulse01(float value, float waveLength) { return Pulse01(value / waveLength); }
  // sin(2π × value), not clamped.
  static float Pulse11(float value);
  static float Pulse11(float value, float waveLength) { return Pulse11(value / waveLength); }
  // A 0 → 1 → 0 pulse over 0..1 whose crest sits at pulseCrestsAt; the steeper side is softened over
  // smoothCrestDistance (0.5 by default) of its length. A crest of 0.5, or outside (0, 1), is the plain pulse.
  static float PulseWeighted(float value, float pulseCrestsAt) { return CalculatePulseWeighted(value, pulseCrestsAt, 0.5f); }
  static float PulseWeighted(float value, float pulseCrestsAt, float smoothCrestDistance) {
    return CalculatePulseWeighted(value, pulseCrestsAt, smoothCrestDistance);
  }
  // Rises from 0 to valueToOvershootTo at whenToPass1 (0.5 when outside 0..1) and settles back to 1 at 1.
  static float Overshoot(float value, float valueToOvershootTo, float whenToPass1);
  // A quarter sine from 0 to 1 reaching 1 at 0.5 (early: 0.25, late: 0.75) at full speed, then one dip of
  // reboundAmmount (0.25 when outside 0..1) and back to 1 at value 1.
  static float Impact(float value) { return Impact(value, defaultReboundAmmount, 0.5f); }
  static float ImpactEarly(float value) { return Impact(value, defaultReboundAmmount, 0.25f); }
  static float ImpactLate(float value) { return Impact(value, defaultReboundAmmount, 0.75f); }
  static float Impact(float value, float reboundAmmount) { return Impact(value, reboundAmmount, 0.5f); }
  static float ImpactEarly(float value, float reboundAmmount) { return Impact(value, reboundAmmount, 0.25f); }
  static float ImpactLate(float value, float reboundAmmount) { return Impact(value, reboundAmmount, 0.75f); }
  // In each period of 1 the curve runs in the first 1 / (1 + restRatio) and rests at 0 for the rest.
  static float Blip(float value, float restRatio) { return Pulse01(ToPeriods(value, restRatio)); }
  static float Bleep(float value, float restRatio) { return Wave01(ToPeriods(value, restRatio)); }

  // ---- In-place forms ----
  static void Smooth(float* variable) { *variable = Smooth(*variable); }
  static void Smooth(float* variable, bool smoothStart, bool smoothEnd) { *variable = Smooth(*variable, smoothStart, smoothEnd); }
  static void Smooth(float* variable, bool smoothStart, bool smoothEnd, int power) {
    *variable = Smooth(*variable, smoothStart, smoothEnd, power);
  }
  static void PowerSmooth(float* variable, int power) { *variable = PowerSmooth(*variable, power); }
  static void PowerSmooth(float* variable, bool smoothStart, bool smoothEnd, int power) {
    *variable = PowerSmooth(*variable, smoothStart, smoothEnd, power);
  }
  static void Wave01(float* variable) { *variable = Wave01(*variable); }
  static void Wave01(float* variable, float waveLength) { *variable = Wave01(*variable, waveLength); }
  static void Wave01(float* variable, float waveLength, int arcStrength) { *variable = Wave01(*variable, waveLength, arcStrength); }
  static void Wave11(float* variable) { *variable = Wave11(*variable); }
  static void Wave(float* variable, float minValue, float maxValue) { *variable = Wave(*variable, minValue, maxValue); }
  static void Wave(float* variable, float minValue, float maxValue, float startingValue) {
    *variable = Wave(*variable, minValue, maxValue, startingValue);
  }
  static void Pulse01(float* variable) { *variable = Pulse01(*variable); }
  static void Pulse01(float* variable, float waveLength) { *variable = Pulse01(*variable, waveLength); }
  static void Pulse11(float* variable) { *variable = Pulse11(*variable); }
  static void Pulse11(float* variable, float waveLength) { *variable = Pulse11(*variable, waveLength); }

  // ---- Animation timers ----
  // Lowers *timer (seconds left) by the engine's smoothed frame time. Once it reaches 0 or below it is set
  // to 0, the percent is 1 (0 when inversePercent) and the answer is true. Otherwise the percent is the
  // elapsed fraction 1 - timer / maxTime (timer / maxTime when inversePercent), eased first when a
  // smoothing flag is set (smoothPercentStart eases the beginning of the elapsed percent), and the answer
  // is false.
  static bool AnimElapsed(float* timer, float maxTime, float* animPercent);
  static bool AnimElapsed(float* timer, float maxTime, float* animPercent, bool inversePercent);
  static bool AnimElapsed(float* timer, float maxTime, float* animPercent, bool smoothPercentStart,
                          bool smoothPercentEnd, bool inversePercent);
  static bool AnimElapsed(float* timer, float maxTime, float* animPercent, bool smoothPercentStart,
                          bool smoothPercentEnd) {
    return AnimElapsed(timer, maxTime, animPercent, smoothPercentStart, smoothPercentEnd, false);
  }

 private:
  static float CalculatePulseWeighted(float value, std::optional<float> pulseCrestsAt = std::nullopt,
                                      std::optional<float> smoothCrestDistance = std::nullopt);
  static float Impact(float value, float reboundAmmount, float whenToFirstHit1);
  static float ToPeriods(float value, float restRatio);
  static float WaveSmoothedForZero(float value);
};
