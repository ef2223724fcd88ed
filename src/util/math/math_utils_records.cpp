// The MathUtils members that take or give the library's value records, the frame-time cap, the table of
// time units and the elapsed-time helpers.

#include <array>

#include "app/core/debuger.h"

#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "util/math/int_pair.h"
#include "util/math/math_utils.h"
#include "util/math/range.h"
#include "util/math/small_records.h"

namespace {

// Created on first use, units first, then the frame-rate floor.
struct MathStatics {
  std::array<MathUtils::TimeUnit, 10> timeUnits{{
      {1, "second", 60, 2},
      {1, "minute", 60, 1},
      {1, "hour", 24, 1},
      {1, "day", 7, 1},
      {1, "week", 52, 1},
      {1, "year", 10, 1},
      {1, "decade", 10, 1},
      {1, "century", 10, 1},
      {1, "millenium", 10, 1},
      {1, "eternity", 2147483648.0f, 1},
  }};
  MathUtils::FrameRate frameRateMinimum{30.0f};
};

MathStatics& Statics() {
  static MathStatics statics;
  return statics;
}

}  // namespace

std::span<const MathUtils::TimeUnit> MathUtils::timeUnits() { return Statics().timeUnits; }

float MathUtils::frameRateMin() { return Statics().frameRateMinimum.value(); }

void MathUtils::frameRateMin(float value) { Statics().frameRateMinimum.value(value); }

float MathUtils::CappedDeltaTime(float smoothedDeltaTime) {
  const float cap = Statics().frameRateMinimum.deltaTime();
  return smoothedDeltaTime < cap ? smoothedDeltaTime : cap;
}

float MathUtils::SmoothedDeltaTime() { return CappedDeltaTime(engine::Time::SmoothDeltaTime()); }

// ---- Index helpers with records ------------------------------------------------------------------------

bool MathUtils::ArrayContains(std::span<const IntPair> array, int queryIValue, int* returnJValue) {
  for (const IntPair& pair : array) {
    if (pair.x == queryIValue) {
      if (returnJValue) *returnJValue = pair.y;
      return true;
    }
  }
  if (returnJValue) *returnJValue = -1;
  return false;
}

int MathUtils::Indexed(int value, const RangeInt& range) { return Indexed(value, range.Min(), range.Max()); }
float MathUtils::IndexedFloat(float value, const Range& range) { return IndexedFloat(value, range.Min(), range.Max()); }
int MathUtils::Rebounded(int value, const RangeInt& range) { return Rebounded(value, range.Min(), range.Max()); }
float MathUtils::ReboundedFloat(float value, const Range& range) { return ReboundedFloat(value, range.Min(), range.Max()); }

MathUtils::IntPair MathUtils::ToGridPair(int number, int rowWidth, bool startAtZero) {
  int row = 0, col = 0;
  ToGrid(number, rowWidth, startAtZero, &row, &col);
  return IntPair(row, col);
}

// ---- Range tests with records --------------------------------------------------------------------------

bool MathUtils::IsWithin(int value, IntPair range, bool* wasBelow) {
  return wasBelow ? IsWithin(value, range.x, range.y, wasBelow) : IsWithin(value, range.x, range.y);
}
bool MathUtils::IsBetween(int value, IntPair range, bool* wasBelow) {
  return wasBelow ? IsBetween(value, range.x, range.y, wasBelow) : IsBetween(value, range.x, range.y);
}
bool MathUtils::IsNotWithin(int value, IntPair range, bool* wasBelow) {
  return wasBelow ? IsNotWithin(value, range.x, range.y, wasBelow) : IsNotWithin(value, range.x, range.y);
}
bool MathUtils::IsNotBetween(int value, IntPair range, bool* wasBelow) {
  return wasBelow ? IsNotBetween(value, range.x, range.y, wasBelow) : IsNotBetween(value, range.x, range.y);
}
bool MathUtils::IsWithin(int value, const RangeInt& range, bool* wasBelow) {
  return wasBelow ? IsWithin(value, range.Min(), range.Max(), wasBelow) : IsWithin(value, range.Min(), range.Max());
}
bool MathUtils::IsBetween(int value, const RangeInt& range, bool* wasBelow) {
  return wasBelow ? IsBetween(value, range.Min(), range.Max(), wasBelow) : IsBetween(value, range.Min(), range.Max());
}
bool MathUtils::IsNotWithin(int value, const RangeInt& range, bool* wasBelow) {
  return wasBelow ? IsNotWithin(value, range.Min(), range.Max(), wasBelow) : IsNotWithin(value, range.Min(), range.Max());
}
bool MathUtils::IsNotBetween(int value, const RangeInt& range, bool* wasBelow) {
  return wasBelow ? IsNotBetween(value, range.Min(), range.Max(), wasBelow) : IsNotBetween(value, range.Min(), range.Max());
}
bool MathUtils::IsWithin(float value, const Range& range, bool* wasBelow) {
  return wasBelow ? IsWithin(value, range.Min(), range.Max(), wasBelow) : IsWithin(value, range.Min(), range.Max());
}
bool MathUtils::IsBetween(float value, const Range& range, bool* wasBelow) {
  return wasBelow ? IsBetween(value, range.Min(), range.Max(), wasBelow) : IsBetween(value, range.Min(), range.Max());
}
bool MathUtils::IsNotWithin(float value, const Range& range, bool* wasBelow) {
  return wasBelow ? IsNotWithin(value, range.Min(), range.Max(), wasBelow) : IsNotWithin(value, range.Min(), range.Max());
}
bool MathUtils::IsNotBetween(float value, const Range& range, bool* wasBelow) {
  return wasBelow ? IsNotBetween(value, range.Min(), range.Max(), wasBelow) : IsNotBetween(value, range.Min(), range.Max());
}

bool MathUtils::DoesBorder(int value, IntPair range) { return value == range.x || value == range.y; }
bool MathUtils::DoesBorder(int value, const RangeInt& range) { return value == range.Min() || value == range.Max(); }
bool MathUtils::DoesNotBorder(int value, IntPair range) { return !DoesBorder(value, range); }
bool MathUtils::DoesNotBorder(int value, const RangeInt& range) { return !DoesBorder(value, range); }

MathUtils::Quad MathUtils::WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg,
                                        float* distancePercent) {
  float percent = 0;
  int state = 3;
  if (distanceSigned > rangePos.Max() || distanceSigned < -rangeNeg.Max()) {
    state = 0;
  } else if (rangePos.Contains(distanceSigned)) {
    state = 1;
    percent = rangePos.ToPercent(distanceSigned);
  } else if (rangeNeg.Contains(-distanceSigned)) {
    state = 2;
    percent = rangeNeg.ToPercent(-distanceSigned);
  } else {
    percent = 1;
  }
  if (distancePercent) *distancePercent = percent;
  return Quad(state);
}

// ---- Interpolation over arrays ---------------------------------------------------------------------------

float MathUtils::Lerp(std::span<const float> array, int firstIndex, int secondIndex, float weight) {
  const int length = static_cast<int>(array.size());
  if (!IndexIsWithin(firstIndex, length) || !IndexIsWithin(secondIndex, length)) {
    Debuger::LogErrorFormat("MTUT: ERROR: OOR: recieved an index outside range of 0 to {0}", length - 1);
    return 0;
  }
  return Lerp(array[firstIndex], array[secondIndex], weight);
}

int MathUtils::Lerp(std::span<const int> array, int firstIndex, int secondIndex, float weight) {
  const int length = static_cast<int>(array.size());
  if (!IndexIsWithin(firstIndex, length) || !IndexIsWithin(secondIndex, length)) {
    Debuger::LogErrorFormat("MTUT: ERROR: OOR: recieved an index outside range of 0 to {0}", length - 1);
    return 0;
  }
  return Lerp(array[firstIndex], array[secondIndex], weight);
}

// ---- Elapsed time and duration text ------------------------------------------------------------------------

namespace {

std::chrono::seconds Since(MathUtils::DateTime given) {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Current().UtcNow() - given);
}

}  // namespace

int MathUtils::MinutesSince(DateTime givenDateTime) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(Since(givenDateTime)).count() % 60);
}

int MathUtils::SecondsSince(DateTime givenDateTime) { return static_cast<int>(Since(givenDateTime).count() % 60); }

bool MathUtils::TryGetTimeSince(std::optional<DateTime> givenDateTime, bool getInMinutes, int* totalSince) {
  if (!givenDateTime) {
    if (totalSince) *totalSince = -1;
    return false;
  }
  if (totalSince) *totalSince = getInMinutes ? MinutesSince(*givenDateTime) : SecondsSince(*givenDateTime);
  return true;
}

bool MathUtils::TryGetTimeSince(std::string_view givenDateTimeString, bool getInMinutes, int* totalSince) {
  DateTime parsed;
  if (!ParseSortableDateTime(givenDateTimeString, &parsed)) {
    if (totalSince) *totalSince = -1;
    return false;
  }
  return TryGetTimeSince(std::optional<DateTime>(parsed), getInMinutes, totalSince);
}

int MathUtils::MinutesSince(std::optional<DateTime> givenDateTime) {
  int result = -1;
  TryGetTimeSince(givenDateTime, true, &result);
  return result;
}

int MathUtils::SecondsSince(std::optional<DateTime> givenDateTime) {
  int result = -1;
  TryGetTimeSince(givenDateTime, false, &result);
  return result;
}

int MathUtils::MinutesSince(std::string_view givenDateTimeString) {
  int result = -1;
  TryGetTimeSince(givenDateTimeString, true, &result);
  return result;
}

int MathUtils::SecondsSince(std::string_view givenDateTimeString) {
  int result = -1;
  TryGetTimeSince(givenDateTimeString, false, &result);
  return result;
}

bool MathUtils::CanParseToTime(float seconds, std::string* timeString) {
  if (timeString) timeString->clear();
  const auto units = timeUnits();
  for (size_t i = 0; i < units.size(); ++i) {
    if (seconds < units[i].inNext || i + 1 == units.size()) {
      if (timeString) *timeString = units[i].ToString(seconds);
      return true;
    }
    seconds /= units[i].inNext;
  }
  return false;
}
