#pragma once
// Two further range classes of the library: RangeNullable, a float range whose bounds may each be absent
// (an absent bound does not limit), which can be shifted, compressed and expanded; and RangePair, a 2D
// box of two float ranges with per-axis and two-axis forms of the range operations.

#include <optional>
#include <string>

#include "engine/math/types.h"
#include "util/math/math_utils.h"
#include "util/math/range.h"

class MathUtils::RangeNullable {
 public:
  // Two present bounds are ordered (the smaller becomes Min); otherwise they are kept as given.
  RangeNullable(std::optional<float> min, std::optional<float> max) { InitializeRange(min, max); }
  RangeNullable(std::optional<int> min, std::optional<int> max);
  virtual ~RangeNullable() = default;

  std::optional<float> Min() const { return m_min; }
  std::optional<float> Max() const { return m_max; }
  bool HasValues() const { return m_hasValues; }
  bool HasAValue() const { return m_hasAValue; }
  bool HasNotValues() const { return !m_hasValues; }
  bool HasNoValues() const { return m_hasNoValues; }
  std::optional<float> Length() const { return m_length; }

  // −1 unless both bounds are present.
  float Random() const;
  float Average() const { return m_hasValues ? MathUtils::Average(*m_min, *m_max) : -1.0f; }
  float Distance() const { return m_hasValues ? MathUtils::Distance(*m_min, *m_max) : -1.0f; }
  float ToPercent(float value, bool inverse = false) const {
    return m_hasValues ? MathUtils::ToPercent(value, *m_min, *m_max, inverse) : -1.0f;
  }
  float FromPercent(float percent, bool inverse = false) const {
    return m_hasValues ? MathUtils::FromPercent(percent, *m_min, *m_max, inverse) : -1.0f;
  }

  // Within excludes the present bounds and Between includes them (see MathUtils' optional-bound tests).
  virtual bool Contains(float q) const { return HasWithin(q); }
  virtual bool Contains(float q, bool* wasBelow) const { return HasWithin(q, wasBelow); }
  virtual bool Contains(float q, float* overshoot) const { return HasWithin(q, overshoot); }
  virtual bool ContainsNot(float q) const { return HasNotWithin(q); }
  virtual bool ContainsNot(float q, bool* wasBelow) const { return HasNotWithin(q, wasBelow); }
  virtual bool ContainsNot(float q, float* overshoot) const { return HasNotWithin(q, overshoot); }
  virtual bool HasWithin(float q) const { return MathUtils::IsWithin(q, m_min, m_max); }
  virtual bool HasWithin(float q, bool* wasBelow) const { return MathUtils::IsWithin(q, m_min, m_max, wasBelow); }
  virtual bool HasWithin(float q, float* overshoot) const { return MathUtils::IsWithin(q, m_min, m_max, overshoot); }
  virtual bool HasNotWithin(float q) const { return MathUtils::IsNotWithin(q, m_min, m_max); }
  virtual bool HasNotWithin(float q, bool* wasBelow) const { return MathUtils::IsNotWithin(q, m_min, m_max, wasBelow); }
  virtual bool HasNotWithin(float q, float* overshoot) const { return MathUtils::IsNotWithin(q, m_min, m_max, overshoot); }
  virtual bool HasBetween(float q) const { return MathUtils::IsBetween(q, m_min, m_max); }
  virtual bool HasBetween(float q, bool* wasBelow) const { return MathUtils::IsBetween(q, m_min, m_max, wasBelow); }
  virtual bool HasBetween(float q, float* overshoot) const { return MathUtils::IsBetween(q, m_min, m_max, overshoot); }
  virtual bool HasNotBetween(float q) const { return MathUtils::IsNotBetween(q, m_min, m_max); }
  virtual bool HasNotBetween(float q, bool* wasBelow) const { return MathUtils::IsNotBetween(q, m_min, m_max, wasBelow); }
  virtual bool HasNotBetween(float q, float* overshoot) const { return MathUtils::IsNotBetween(q, m_min, m_max, overshoot); }
  virtual bool DoesBorder(float q) const { return MathUtils::DoesBorder(q, m_min, m_max); }
  virtual bool DoesNotBorder(float q) const { return !DoesBorder(q); }
  virtual float Clamped(float q) const { return MathUtils::Clamp(q, m_min, m_max); }

  // Stored as given, not reordered.
  virtual void SetMin(std::optional<float> newMin) { m_min = newMin; Recompute(); }
  virtual void SetMax(std::optional<float> newMax) { m_max = newMax; Recompute(); }
  virtual void Set(std::optional<float> newMin, std::optional<float> newMax) {
    m_min = newMin;
    m_max = newMax;
    Recompute();
  }
  // An absent bound moves only with shiftNull, and then becomes the amount itself.
  virtual void ShiftMin(float ammount, bool shiftNull = false) { AlterMinBy(ammount, shiftNull, false); Recompute(); }
  virtual void ShiftMax(float ammount, bool shiftNull = false) { AlterMaxBy(ammount, shiftNull, false); Recompute(); }
  virtual void Shift(float ammount, bool shiftNull = false) { Shift(ammount, ammount, shiftNull); }
  // Min up and Max down; a compression past the middle leaves Min above Max.
  virtual void Compress(float ammount, bool shiftNull = false) { Compress(ammount, ammount, shiftNull); }
  virtual void Expand(float ammount, bool shiftNull = false) { Expand(ammount, ammount, shiftNull); }
  virtual void Shift(float minsAmmount, float maxsAmmount, bool shiftNull) {
    AlterMinBy(minsAmmount, shiftNull, false);
    AlterMaxBy(maxsAmmount, shiftNull, false);
    Recompute();
  }
  virtual void Compress(float minsAmmount, float maxsAmmount, bool shiftNull) {
    AlterMinBy(minsAmmount, shiftNull, false);
    AlterMaxBy(maxsAmmount, shiftNull, true);
    Recompute();
  }
  virtual void Expand(float minsAmmount, float maxsAmmount, bool shiftNull) {
    AlterMinBy(minsAmmount, shiftNull, true);
    AlterMaxBy(maxsAmmount, shiftNull, false);
    Recompute();
  }

  // "2 to 8", "2 to 8, length: 6", "Null to 3" or "Null".
  virtual std::string ToString() const { return ToString(false); }
  std::string ToString(bool includeLength) const;

 private:
  void InitializeRange(std::optional<float> min, std::optional<float> max);
  static void AlterBy(std::optional<float>* bound, float ammount, bool shiftNull, bool reverseShift);
  // One bound moved by the amount (down with reverseShift); the callers recompute the length.
  void AlterMinBy(float ammount, bool shiftNull, bool reverseShift) { AlterBy(&m_min, ammount, shiftNull, reverseShift); }
  void AlterMaxBy(float ammount, bool shiftNull, bool reverseShift) { AlterBy(&m_max, ammount, shiftNull, reverseShift); }
  void Recompute();

  std::optional<float> m_min;
  std::optional<float> m_max;
  bool m_hasValues = false;
  bool m_hasAValue = false;
  bool m_hasNoValues = true;
  std::optional<float> m_length;
};

class MathUtils::RangePair {
 public:
  RangePair(float maxX, float maxY) : rangeX(maxX), rangeY(maxY) {}
  RangePair(float minX, float maxX, float minY, float maxY) : rangeX(minX, maxX), rangeY(minY, maxY) {}
  virtual ~RangePair() = default;

  float MinX() const { return rangeX.Min(); }
  float MaxX() const { return rangeX.Max(); }
  float MinY() const { return rangeY.Min(); }
  float MaxY() const { return rangeY.Max(); }
  const Range& RangeX() const { return rangeX; }
  const Range& RangeY() const { return rangeY; }

  float RandomX() const { return rangeX.Random(); }
  float RandomY() const { return rangeY.Random(); }
  // x is drawn before y.
  engine::Vector2 Random() const {
    const float x = RandomX();
    return {x, RandomY()};
  }
  float AverageX() const { return rangeX.Average(); }
  float AverageY() const { return rangeY.Average(); }
  engine::Vector2 Average() const { return {AverageX(), AverageY()}; }
  float DistanceX() const { return rangeX.Distance(); }
  float DistanceY() const { return rangeY.Distance(); }
  engine::Vector2 Distance() const { return {DistanceX(), DistanceY()}; }

  bool ContainsX(float x) const { return rangeX.Contains(x); }
  bool ContainsY(float y) const { return rangeY.Contains(y); }
  bool Contains(float x, float y) const { return ContainsX(x) && ContainsY(y); }
  bool Contains(engine::Vector2 xy) const { return Contains(xy.x, xy.y); }
  bool ContainsNotX(float x) const { return rangeX.ContainsNot(x); }
  bool ContainsNotY(float y) const { return rangeY.ContainsNot(y); }
  // Both axes outside.
  bool ContainsNot(float x, float y) const { return ContainsNotX(x) && ContainsNotY(y); }
  bool ContainsNot(engine::Vector2 xy) const { return ContainsNot(xy.x, xy.y); }
  float ClampX(float x) const { return rangeX.Clamped(x); }
  float ClampY(float y) const { return rangeY.Clamped(y); }
  engine::Vector2 Clamp(float x, float y) const { return {ClampX(x), ClampY(y)}; }
  engine::Vector2 Clamp(engine::Vector2 xy) const { return Clamp(xy.x, xy.y); }
  float ToPercentX(float x, bool inverse = false) const { return rangeX.ToPercent(x, inverse); }
  float ToPercentY(float y, bool inverse = false) const { return rangeY.ToPercent(y, inverse); }
  float FromPercentX(float x, bool inverse = false) const { return rangeX.FromPercent(x, inverse); }
  float FromPercentY(float y, bool inverse = false) const { return rangeY.FromPercent(y, inverse); }
  engine::Vector2 ToPercent(float x, float y, bool inverse = false) const { return {ToPercentX(x, inverse), ToPercentY(y, inverse)}; }
  engine::Vector2 ToPercent(engine::Vector2 xy, bool inverse = false) const { return ToPercent(xy.x, xy.y, inverse); }
  engine::Vector2 FromPercent(float x, float y, bool inverse = false) const {
    return {FromPercentX(x, inverse), FromPercentY(y, inverse)};
  }
  engine::Vector2 FromPercent(engine::Vector2 xy, bool inverse = false) const { return FromPercent(xy.x, xy.y, inverse); }
  bool DoesBorderX(float x) const { return rangeX.DoesBorder(x); }
  bool DoesBorderY(float y) const { return rangeY.DoesBorder(y); }
  // With requireBoth both axes must border, else one is enough.
  bool DoesBorder(float x, float y, bool requireBoth = false) const {
    return requireBoth ? DoesBorderX(x) && DoesBorderY(y) : DoesBorderX(x) || DoesBorderY(y);
  }
  bool DoesBorder(engine::Vector2 xy, bool requireBoth = false) const { return DoesBorder(xy.x, xy.y, requireBoth); }

  virtual void SetMinX(float v) { rangeX.SetMin(v); }
  virtual void SetMaxX(float v) { rangeX.SetMax(v); }
  virtual void SetMinY(float v) { rangeY.SetMin(v); }
  virtual void SetMaxY(float v) { rangeY.SetMax(v); }
  virtual void SetX(float newMinX, float newMaxX) { rangeX.Set(newMinX, newMaxX); }
  virtual void SetY(float newMinY, float newMaxY) { rangeY.Set(newMinY, newMaxY); }
  virtual void ShiftMinX(float by) { rangeX.ShiftMin(by); }
  virtual void ShiftMaxX(float by) { rangeX.ShiftMax(by); }
  virtual void ShiftMinY(float by) { rangeY.ShiftMin(by); }
  virtual void ShiftMaxY(float by) { rangeY.ShiftMax(by); }
  virtual void ShiftMax(engine::Vector2 by) { ShiftMax(by.x, by.y); }
  virtual void ShiftMax(float byX, float byY) { rangeX.ShiftMax(byX); rangeY.ShiftMax(byY); }
  virtual void ShiftMax(float by) { ShiftMax(by, by); }
  virtual void Shift(engine::Vector2 by) { Shift(by.x, by.y); }
  virtual void Shift(float byX, float byY) { rangeX.Shift(byX); rangeY.Shift(byY); }
  virtual void Shift(float by) { Shift(by, by); }
  virtual void ShiftX(float by) { rangeX.Shift(by); }
  virtual void ShiftY(float by) { rangeY.Shift(by); }

  std::string ToStringX(bool includeLength = false) const { return rangeX.ToString(includeLength); }
  std::string ToStringY(bool includeLength = false) const { return rangeY.ToString(includeLength); }
  virtual std::string ToString() const { return ToString(true, false); }
  // "(RangePair: X 0 to 1, Y 0 to 2)" and its forms without brackets and with lengths.
  std::string ToString(bool bracket, bool includeLengths = false) const;

 private:
  Range rangeX;
  Range rangeY;
};
