/*
 * Counts frame time towards a length and builds ticks and stepped values on it. UpdateTime is the
 * one place where time advances and HasElapsed is raised; Reset lowers it again. A Ticker resets
 * itself at each tick, and a Stepper multiplies its ticker's count by the step height, so its
 * owner must call UpdateAndCheckIfChanged for GetValue to move.
 */
#include "util/scene/time_peices.h"

#include "engine/time/time.h"

using TP = TimePeices;

void TP::ClasstypeTimePeices::InitializeTimePeice(float length, bool overflow) {
  Length = length;
  TimeElapsed = 0.0f;
  canOverflow = overflow;
}

void TP::ClasstypeTimePeices::InitializeRandomTimePeice(float minLength, float maxLength) {
  rangeLength.emplace(minLength, maxLength);
  isRandomized = true;
  Length = rangeLength->Random();
  TimeElapsed = 0.0f;
  canOverflow = false;
}

void TP::ClasstypeTimePeices::Reset() {
  // Drawn here, a randomised Ticker gets a new interval after every tick.
  if (isRandomized && rangeLength) Length = rangeLength->Random();
  HasElapsed = false;
  TimeElapsed = 0.0f;
}

void TP::ClasstypeTimePeices::SetLength(float newLength) {
  Length = newLength;
  Reset();
}

void TP::ClasstypeTimePeices::SetLength(float newLength, bool resetNow) {
  Length = newLength;
  // Without the reset, HasElapsed and the elapsed time stay, so a piece that has already stopped
  // remains stopped even with a longer length.
  if (resetNow) Reset();
}

void TP::ClasstypeTimePeices::UpdateTime() {
  if (HasElapsed && !canOverflow) return;
  TimeElapsed += engine::Time::SmoothDeltaTime();
  if (Length <= TimeElapsed) {
    // Clamping makes TimeLeft exactly 0 at the end; with canOverflow it goes negative.
    if (!canOverflow) TimeElapsed = Length;
    HasElapsed = true;
  }
}

bool TP::Timer::UpdateAndRestetIfHasElapsed() {
  UpdateTime();
  if (!HasElapsed) return false;
  Reset();
  return true;
}

bool TP::Ticker::Tick() {
  UpdateTime();
  JustTicked = false;
  if (!HasElapsed) return false;
  JustTicked = true;
  // Reset clears HasElapsed, without which UpdateTime would return early for good. It leaves Ticks
  // alone.
  Reset();
  ++Ticks;
  return true;
}

void TP::ClasstypeAutoTickers::InitializeAutoTicker(float tickTime) {
  tickTimer = Ticker(tickTime);
  isValueCurrent = false;
  firstRead = true;
}

void TP::ClasstypeAutoTickers::Reset() {
  tickTimer.Reset();
  tickTimer.Ticks = 0;
  isValueCurrent = false;
  firstRead = true;
}

bool TP::ClasstypeAutoTickers::UpdateAndCheckIfChanged() {
  // Ticks before the firstRead test, so the first call's frame time counts too.
  const bool ticked = tickTimer.Tick();
  if (firstRead) {
    firstRead = false;
    isValueCurrent = false;
    return true;
  }
  if (!ticked) return false;
  isValueCurrent = false;
  return true;
}

void TP::Stepper::Initialize(float totalTime, float height, float finalValue, float startingValue) {
  valueRange = MathUtils::Range(startingValue, finalValue);
  // Both ends are excluded: a height of 0 or 1 becomes 0.2.
  stepHeight = (height <= 0.0f || height >= 1.0f) ? 1.0f / defaultSteps : height;
  InitializeAutoTicker(stepHeight * totalTime);
}

float TP::Stepper::GetValue() {
  if (HasElapsed) return valueRange.Max();
  if (isValueCurrent) return valueStored;
  float value = valueRange.FromPercent(stepHeight * static_cast<float>(ticks()));
  // A height of 0.4 over 0 to 1 gives 0.4, 0.8, then 1, as the third step would pass the end. From
  // then on the early return above answers.
  if (value >= valueRange.Max()) {
    HasElapsed = true;
    value = valueRange.Max();
  }
  valueStored = value;
  isValueCurrent = true;
  return value;
}
