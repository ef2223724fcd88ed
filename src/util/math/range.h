#pragma once
// Ranges carried as objects: Range (floats: world speed ranges, slides, random durations), RangeInt
// (integers, with an index mode in which both ends count towards the length) and Index (a RangeInt in
// index mode with a current position that steps with wrap-around: pool rings, lists, world colours).
// Bounds are kept in the order given; with Min above Max every test behaves as the matching MathUtils
// helper does with reversed bounds.

#include <optional>
#include <string>
#include <vector>

#include "util/math/int_pair.h"
#include "util/math/math_utils.h"

class MathUtils::Range {
 public:
  explicit Range(float max) : Range(0.0f, max) {}
  Range(float min, float max) : m_min(min), m_max(max) { Recompute(); }
  virtual ~Range() = default;

  float Min() const { return m_min; }
  float Max() const { return m_max; }
  float Length() const { return m_length; }

  // Draws from the game's seeded random source.
  float Random() const;
  float Average() const { return (m_min + m_max) * 0.5f; }
  float Distance() const { return MathUtils::Distance(m_min, m_max); }

  virtual bool Contains(float q) const { return HasWithin(q); }
  virtual bool Contains(float q, bool* wasBelow) const { return HasWithin(q, wasBelow); }
  virtual bool Contains(float q, float* overshoot) const { return HasWithin(q, overshoot); }
  virtual bool Contains(float q, bool* wasBelow, float* overshoot) const { return HasWithin(q, wasBelow, overshoot); }
  virtual bool ContainsNot(float q) const { return HasNotWithin(q); }
  virtual bool ContainsNot(float q, bool* wasBelow) const { return HasNotWithin(q, wasBelow); }
  virtual bool ContainsNot(float q, float* overshoot) const { return HasNotWithin(q, overshoot); }
  virtual bool ContainsNot(float q, bool* wasBelow, float* overshoot) const { return HasNotWithin(q, wasBelow, overshoot); }
  virtual bool HasWithin(float q) const { return m_min <= q && q <= m_max; }
  virtual bool HasWithin(float q, bool* wasBelow) const { return MathUtils::IsWithin(q, m_min, m_max, wasBelow); }
  virtual bool HasWithin(float q, float* overshoot) const { return MathUtils::IsWithin(q, m_min, m_max, overshoot); }
  virtual bool HasWithin(float q, bool* wasBelow, float* overshoot) const { return MathUtils::IsWithin(q, m_min, m_max, wasBelow, overshoot); }
  virtual bool HasNotWithin(float q) const { return !HasWithin(q); }
  virtual bool HasNotWithin(float q, bool* wasBelow) const { return MathUtils::IsNotWithin(q, m_min, m_max, wasBelow); }
  virtual bool HasNotWithin(float q, float* overshoot) const { return MathUtils::IsNotWithin(q, m_min, m_max, overshoot); }
  virtual bool HasNotWithin(float q, bool* wasBelow, float* overshoot) const { return MathUtils::IsNotWithin(q, m_min, m_max, wasBelow, overshoot); }
  virtual bool HasBetween(float q) const { return m_min < q && q < m_max; }
  virtual bool HasBetween(float q, bool* wasBelow) const { return MathUtils::IsBetween(q, m_min, m_max, wasBelow); }
  virtual bool HasBetween(float q, float* overshoot) const { return MathUtils::IsBetween(q, m_min, m_max, overshoot); }
  virtual bool HasBetween(float q, bool* wasBelow, float* overshoot) const { return MathUtils::IsBetween(q, m_min, m_max, wasBelow, overshoot); }
  virtual bool HasNotBetween(float q) const { return !HasBetween(q); }
  virtual bool HasNotBetween(float q, bool* wasBelow) const { return MathUtils::IsNotBetween(q, m_min, m_max, wasBelow); }
  virtual bool HasNotBetween(float q, float* overshoot) const { return MathUtils::IsNotBetween(q, m_min, m_max, overshoot); }
  virtual bool HasNotBetween(float q, bool* wasBelow, float* overshoot) const { return MathUtils::IsNotBetween(q, m_min, m_max, wasBelow, overshoot); }
  // q approximately equal to either bound.
  virtual bool DoesBorder(float q) const { return MathUtils::DoesBorder(q, std::optional<float>(m_min), std::optional<float>(m_max)); }
  virtual bool DoesNotBorder(float q) const { return !DoesBorder(q); }
  virtual float Clamped(float q) const { return MathUtils::Clamp(q, m_min, m_max); }
  virtual float Indexed(float q) const { return MathUtils::IndexedFloat(q, m_min, m_max); }
  virtual float Rebounded(float q) const { return MathUtils::ReboundedFloat(q, m_min, m_max); }

  float ToPercent(float value, bool inverse = false) const { return MathUtils::ToPercent(value, m_min, m_max, inverse); }
  float ToPercent01(float value, bool inverse = false) const { return MathUtils::ToPercent01(value, m_min, m_max, inverse); }
  float FromPercent(float percent, bool inverse = false) const { return MathUtils::FromPercent(percent, m_min, m_max, inverse); }
  float FromPercent01(float percent, bool inverse = false) const { return MathUtils::FromPercent01(percent, m_min, m_max, inverse); }

  virtual void SetMin(float newMin) { m_min = newMin; Recompute(); }
  virtual void SetMax(float newMax) { m_max = newMax; Recompute(); }
  virtual void Set(float newMin, float newMax) { m_min = newMin; m_max = newMax; Recompute(); }
  virtual void ShiftMin(float by) { m_min += by; Recompute(); }
  virtual void ShiftMax(float by) { m_max += by; Recompute(); }
  virtual void Shift(float by) { m_min += by; m_max += by; Recompute(); }

  // "Range: 5 to 15", or "Range: 5 to 15, length: 10" with the length.
  virtual std::string ToString() const { return ToString(false); }
  std::string ToString(bool includeLength) const;

 private:
  void Recompute() { m_length = MathUtils::Abs(m_max - m_min); }

  float m_min = 0;
  float m_max = 0;
  float m_length = 0;
};

class MathUtils::RangeInt {
 public:
  explicit RangeInt(int max) : RangeInt(0, max, false) {}
  RangeInt(int min, int max) : RangeInt(min, max, false) {}
  RangeInt(int max, bool indexMode) : RangeInt(0, max, indexMode) {}
  RangeInt(int min, int max, bool indexMode) : m_indexMode(indexMode), m_min(min), m_max(max) { Recompute(); }
  virtual ~RangeInt() = default;

  int Min() const { return m_min; }
  int Max() const { return m_max; }
  // |Max − Min|, plus 1 in index mode.
  int Length() const { return m_length; }
  bool IndexMode() const { return m_indexMode; }

  float MinAsFloat() const {
    if (!m_minFloat) m_minFloat = static_cast<float>(m_min);
    return *m_minFloat;
  }
  float MaxAsFloat() const {
    if (!m_maxFloat) m_maxFloat = static_cast<float>(m_max);
    return *m_maxFloat;
  }

  // Draws from the game's seeded random source; the top value Max comes less often.
  int Random() const;
  int GetRandomWithin() const { return Random(); }

  virtual bool Contains(int q) const { return HasWithin(q); }
  virtual bool Contains(int q, bool* wasBelow) const { return HasWithin(q, wasBelow); }
  virtual bool Contains(int q, int* overshoot) const { return HasWithin(q, overshoot); }
  virtual bool ContainsNot(int q) const { return HasNotWithin(q); }
  virtual bool ContainsNot(int q, bool* wasBelow) const { return HasNotWithin(q, wasBelow); }
  virtual bool ContainsNot(int q, int* overshoot) const { return HasNotWithin(q, overshoot); }
  virtual bool HasWithin(int q) const { return MathUtils::IsWithin(q, m_min, m_max); }
  virtual bool HasWithin(int q, bool* wasBelow) const { return MathUtils::IsWithin(q, m_min, m_max, wasBelow); }
  virtual bool HasWithin(int q, int* overshoot) const { return MathUtils::IsWithin(q, m_min, m_max, overshoot); }
  virtual bool HasNotWithin(int q) const { return MathUtils::IsNotWithin(q, m_min, m_max); }
  virtual bool HasNotWithin(int q, bool* wasBelow) const { return MathUtils::IsNotWithin(q, m_min, m_max, wasBelow); }
  virtual bool HasNotWithin(int q, int* overshoot) const { return MathUtils::IsNotWithin(q, m_min, m_max, overshoot); }
  virtual bool HasBetween(int q) const { return MathUtils::IsBetween(q, m_min, m_max); }
  virtual bool HasBetween(int q, bool* wasBelow) const { return MathUtils::IsBetween(q, m_min, m_max, wasBelow); }
  virtual bool HasBetween(int q, int* overshoot) const { return MathUtils::IsBetween(q, m_min, m_max, overshoot); }
  virtual bool HasNotBetween(int q) const { return MathUtils::IsNotBetween(q, m_min, m_max); }
  virtual bool HasNotBetween(int q, bool* wasBelow) const { return MathUtils::IsNotBetween(q, m_min, m_max, wasBelow); }
  virtual bool HasNotBetween(int q, int* overshoot) const { return MathUtils::IsNotBetween(q, m_min, m_max, overshoot); }
  virtual bool DoesBorder(int q) const { return q == m_min || q == m_max; }
  virtual bool DoesNotBorder(int q) const { return !DoesBorder(q); }
  virtual int Clamped(int q) const { return MathUtils::Clamp(q, m_min, m_max); }
  // q wrapped into the range, both ends included.
  virtual int Indexed(int q) const { return MathUtils::Indexed(q, m_min, m_max); }
  virtual int Rebounded(int q) const { return MathUtils::Rebounded(q, m_min, m_max); }

  float ToPercent(float value, bool inverse = false) const { return MathUtils::ToPercent(value, MinAsFloat(), MaxAsFloat(), inverse); }
  float ToPercent(int value, bool inverse = false) const { return ToPercent(static_cast<float>(value), inverse); }
  // Min + (Max − Min) × percent as a float.
  float FromPercent(float percent, bool inverse = false) const { return MathUtils::FromPercentInt(percent, m_min, m_max, inverse); }

  virtual void SetMin(int newMin) { m_min = newMin; m_minFloat.reset(); Recompute(); }
  virtual void SetMax(int newMax) { m_max = newMax; m_maxFloat.reset(); Recompute(); }
  virtual void SetMinMax(int newMin, int newMax) {
    m_min = newMin;
    m_max = newMax;
    m_minFloat.reset();
    m_maxFloat.reset();
    Recompute();
  }
  virtual void ShiftMin(int by) { SetMin(m_min + by); }
  virtual void ShiftMax(int by) { SetMax(m_max + by); }
  virtual void ShiftMinMax(int by) { SetMinMax(m_min + by, m_max + by); }

  // The next value up (down); a step that leaves the range wraps to the other end, both ends included.
  virtual int GetAppendedWithin(int v) const { return Shifted(v, 1, true); }
  virtual int GetDescendedWithin(int v) const { return Shifted(v, -1, true); }
  // The same, but a step that lands on a bound answers the bound itself: in 0..4, 3 gives 4 and 4 gives 0.
  virtual int GetAppendedBetween(int v) const { return Shifted(v, 1, false); }
  virtual int GetDescendedBetween(int v) const { return Shifted(v, -1, false); }

  // "Range: 0 to 4, length: 5".
  virtual std::string ToString() const;

 protected:
  RangeInt() = default;
  void SetBounds(int min, int max, bool indexMode) {
    m_indexMode = indexMode;
    SetMinMax(min, max);
  }

 private:
  void Recompute() { m_length = MathUtils::AbsInt(m_max - m_min) + (m_indexMode ? 1 : 0); }
  int Shifted(int v, int step, bool inclusive) const {
    // Wraps instead of overflowing at the int limits; the wrap into the range follows either way.
    const int w = static_cast<int>(static_cast<unsigned>(v) + static_cast<unsigned>(step));
    if (inclusive ? HasWithin(w) : HasBetween(w)) return w;
    return MathUtils::Indexed(w, m_min, m_max);
  }

  mutable std::optional<float> m_minFloat;
  mutable std::optional<float> m_maxFloat;
  bool m_indexMode = false;
  int m_min = 0;
  int m_max = 0;
  int m_length = 0;
};

class MathUtils::Index : public MathUtils::RangeInt {
 public:
  // Positions 0 to arrayLength − 1.
  explicit Index(int arrayLength) : Index(0, arrayLength - 1, 0) {}
  Index(int arrayLength, int startAt) : Index(0, arrayLength - 1, startAt) {}
  // Positions minIndex to maxIndex.
  Index(int minIndex, int maxIndex, int startAt) { InitializeIndex(minIndex, maxIndex, startAt); }
  // Positions 0 to the array's length − 1; a null array gives an index with no valid position.
  template <class T>
  explicit Index(const std::vector<T>* array, int startAt = 0) : Index(0, MathUtils::GetLength(array) - 1, startAt) {}

  int Value() const { return m_value; }
  int StartingValue() const { return m_startingValue; }
  // Max ≥ 1, Min ≥ 0 and Max ≥ Min: an index over a single slot 0 is not valid.
  bool IsValid() const { return m_isValid; }
  bool IsntValid() const { return !m_isValid; }

  int Indexed(int v) const override { return MathUtils::Indexed(v, Min(), Max()); }

  // When not valid: false (or −1) and no change.
  bool Append() { return Move(1); }
  bool Append(int by) { return Move(by); }
  bool Descend() { return Move(-1); }
  bool Descend(int by) { return Move(-by); }
  int GetAppended() { return Move(1) ? m_value : -1; }
  int GetAppended(int by) { return Move(by) ? m_value : -1; }
  int GetDescended() { return Move(-1) ? m_value : -1; }
  int GetDescended(int by) { return Move(-by) ? m_value : -1; }
  int GetNext() { return GetAppended(); }
  int GetPrevious() { return GetDescended(); }

  // A position inside the range is taken as it is (true); any other is wrapped in (false).
  bool Set(int to);
  bool Set(const Index& to) { return Set(to.m_value); }
  // An absent value is logged and changes nothing (false).
  bool Set(std::optional<int> to);
  void Reset() { m_value = MathUtils::IsWithin(m_startingValue, Min(), Max()) ? m_startingValue : Indexed(m_startingValue); }

  std::string ToString() const override { return std::to_string(m_value); }

 private:
  void InitializeIndex(int min, int max, int startAt) {
    SetBounds(min, max, true);
    m_startingValue = startAt;
    m_isValid = max >= 1 && min >= 0 && max >= min;
    m_value = MathUtils::IsWithin(startAt, min, max) ? startAt : Indexed(startAt);
  }
  bool Move(int by) {
    if (!m_isValid) return false;
    // Whole laps are dropped first, so a large step cannot overflow.
    m_value = Indexed(m_value + by % Length());
    return true;
  }

  int m_startingValue = 0;
  int m_value = 0;
  bool m_isValid = false;
};
