#pragma once
// The remaining small records of the math library: a frame rate with its frame time, a time unit for
// duration text, running minimum and maximum trackers, a float stepped through a range, and a sorter that
// keeps floats in order and answers the order in which they arrived.

#include <string>
#include <string_view>
#include <vector>

#include "util/math/math_utils.h"
#include "util/math/range.h"

class MathUtils::FrameRate {
 public:
  explicit FrameRate(float value) { this->value(value); }

  float value() const { return m_valueStored; }
  // A rate of 0 gives an infinite frame time.
  void value(float rate) {
    m_valueStored = rate;
    m_deltaTime = 1.0f / rate;
  }
  float deltaTime() const { return m_deltaTime; }

 private:
  float m_valueStored = 0;
  float m_deltaTime = 0;
};

struct MathUtils::TimeUnit {
  int level = 0;
  std::string name;
  // How many of this unit make one of the next.
  float inNext = 0;

  TimeUnit() = default;
  // decimalPlaces 2 gives the format 0.00; 0 or 1 give 0.0.
  TimeUnit(int level_, std::string name_, float inNext_, int decimalPlaces = 1);

  // "1.50 seconds": the amount in the unit's format and the English plural of the name.
  std::string ToString(float ammount) const;
  // The English plural: "day" gives "days", "century" gives "centuries"; a one-letter name stays as it is.
  static std::string Plural(std::string_view name);

 private:
  std::string decimalFormat = "0.0";
};

// The smallest (minMode) or largest value seen so far; −1 before any value. A value equal to the
// current result never replaces it.
class MathUtils::RunningInt {
 public:
  explicit RunningInt(bool minMode) : m_minMode(minMode) {}
  bool CheckAgainst(int checkValue) {
    if (m_firstValue || (m_minMode ? checkValue < m_result : checkValue > m_result)) {
      m_firstValue = false;
      m_result = checkValue;
      return true;
    }
    return false;
  }
  void Add(int newValue) { CheckAgainst(newValue); }
  int result() const { return m_result; }

 private:
  bool m_minMode;
  bool m_firstValue = true;
  int m_result = -1;
};

class MathUtils::RunningFloat {
 public:
  explicit RunningFloat(bool minMode) : m_minMode(minMode) {}
  bool CheckAgainst(float checkValue) {
    if (m_firstValue || (m_minMode ? checkValue < m_result : checkValue > m_result)) {
      m_firstValue = false;
      m_result = checkValue;
      return true;
    }
    return false;
  }
  void Add(float newValue) { CheckAgainst(newValue); }
  float result() const { return m_result; }

 private:
  bool m_minMode;
  bool m_firstValue = true;
  float m_result = -1;
};

// A float walked through a range step by step, wrapping to the other end (or bouncing back with
// reboundOffMax) when a step leaves it.
class MathUtils::SteppedFloat {
 public:
  static constexpr float defaultStepSize = 0.25f;

  explicit SteppedFloat(float stepSize = defaultStepSize, float minValue = 0.0f, float maxValue = 1.0f)
      : SteppedFloat(stepSize, minValue, maxValue, false) {}
  SteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax);

  float GetNext();
  float value() const { return m_value; }
  float step() const { return m_step; }

 private:
  float m_value;
  Range m_range;
  float m_step;
  bool rebound;
};

struct MathUtils::IntFloat {
  int intValue = 0;
  float floatValue = 0;

  IntFloat() = default;
  explicit IntFloat(int intValue_) : intValue(intValue_) {}
  IntFloat(int intValue_, float floatValue_) : intValue(intValue_), floatValue(floatValue_) {}

  // "1, 0.2".
  std::string ToString() const;
  bool operator==(const IntFloat&) const = default;
};

// Keeps floats sorted as they arrive (smallest first, equal floats in arrival order) and answers the
// arrival numbers in sorted order. It holds at most the room it was made with: an Add beyond that is
// logged and refused.
class MathUtils::IntFloatSort {
 public:
  explicit IntFloatSort(int length);
  explicit IntFloatSort(std::span<const float> orderedFloatValues);

  void Add(float nextFloat);
  // The arrival number at sorted position index; −1 outside 0..LastIndex.
  int operator[](int index) const;
  std::vector<int> GetAsArray() const;
  void Clear() { m_lastIndex = -1; }
  int Length() const { return static_cast<int>(sortedArray.size()); }
  int LastIndex() const { return m_lastIndex; }

  // "Null" with no entry; else the entries' texts in sorted order.
  std::string ToString(std::string_view elementSpacer = ", ") const;

 private:
  std::vector<IntFloat> sortedArray;
  int m_lastIndex = -1;
};
