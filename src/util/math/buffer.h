#pragma once
// Smoothing windows: the last few values of a stream with their average, extremes and newest value.
// The run keeps the frame time in a window of 20 and moves the ball by its average (the smoothed frame
// time); the camera averages its speed over 10, the touch input its last 3 positions. A window fills
// slot by slot; once full, every new value shifts the older ones down and takes the last slot.
// Every query of an empty window answers −1.

#include <string>
#include <vector>

#include "util/math/math_utils.h"

class MathUtils::ClasstypeBuffers {
 public:
  virtual ~ClasstypeBuffers() = default;

  // Empties the window; the slots keep their old contents.
  void Clear() {
    m_totalStored = 0;
    m_nextFreeIndex = 0;
    m_isEmpty = true;
    m_isFilled = false;
    hasMultipleValues = false;
  }

  int NextFreeIndex() const { return m_nextFreeIndex; }
  int LengthMax() const { return m_lengthMax; }
  int TotalStored() const { return m_totalStored; }
  bool IsEmpty() const { return m_isEmpty; }
  bool IsFilled() const { return m_isFilled; }
  bool HasMultipleValues() const { return hasMultipleValues; }

  virtual std::string ToString() const = 0;

 protected:
  ClasstypeBuffers() = default;
  // A length below 1 is logged and becomes 1; returns the length in use.
  int InitializeBuffer(int length, bool clearCurrentValues);
  void AppendTotalsAndFlags() {
    ++m_nextFreeIndex;
    ++m_totalStored;
    if (m_nextFreeIndex >= m_lengthMax) m_isFilled = true;
    m_isEmpty = false;
    if (m_totalStored > 1) hasMultipleValues = true;
  }
  // The slot of the newest value.
  int LastIndex() const { return m_nextFreeIndex - 1; }
  // The number of slots that hold values of this filling, never more than the slots there are.
  int StoredSlots() const { return m_nextFreeIndex < m_lengthMax ? m_nextFreeIndex : m_lengthMax; }

 private:
  int m_nextFreeIndex = 0;
  bool m_isFilled = false;
  bool hasMultipleValues = false;
  int m_lengthMax = 1;
  int m_totalStored = 0;
  bool m_isEmpty = true;
};

class MathUtils::Buffer : public MathUtils::ClasstypeBuffers {
 public:
  enum class Operation { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3, Average = 4 };

  explicit Buffer(int length) { SetNew(length, true); }

  // New zero slots; clears the counters unless told to keep them.
  void SetNew(int newLength, bool clearCurrentValues = true);
  void Add(float valueToAdd);

  float GetAverage() const { return Get(Operation::Average); }
  float GetMinimum() const { return Get(Operation::Minimum); }
  float GetMaximum() const { return Get(Operation::Maximum); }
  // The value of least (greatest) magnitude, with its sign.
  float GetSmallest() const { return Get(Operation::Smallest); }
  float GetLargest() const { return Get(Operation::Largest); }
  float AddAndGetAverage(float v) { Add(v); return GetAverage(); }
  float AddAndGetMinimum(float v) { Add(v); return GetMinimum(); }
  float AddAndGetMaximum(float v) { Add(v); return GetMaximum(); }
  float AddAndGetSmallest(float v) { Add(v); return GetSmallest(); }
  float AddAndGetLargest(float v) { Add(v); return GetLargest(); }
  // The newest value, −1 when empty.
  float GetLast() const;
  // A stored value approximately equal to queryValue.
  bool Contains(int queryValue) const;
  const std::vector<float>& Slots() const { return m_array; }

  // "Buffer: [1.50, 0, 0]": the first slot with two decimals, the others in the general float form.
  std::string ToString() const override;

 private:
  float Get(Operation goal) const;

  std::vector<float> m_array;
};

class MathUtils::BufferInt : public MathUtils::ClasstypeBuffers {
 public:
  enum class Operation { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3 };

  explicit BufferInt(int length) { SetNewLength(length, true); }

  void SetNewLength(int newLength, bool clearCurrentValues = true);
  void Add(int valueToAdd);

  int GetMinimum() const { return Get(Operation::Minimum); }
  int GetMaximum() const { return Get(Operation::Maximum); }
  int GetSmallest() const { return Get(Operation::Smallest); }
  int GetLargest() const { return Get(Operation::Largest); }
  int AddAndGetMinimum(int v) { Add(v); return GetMinimum(); }
  int AddAndGetMaximum(int v) { Add(v); return GetMaximum(); }
  int AddAndGetSmallest(int v) { Add(v); return GetSmallest(); }
  int AddAndGetLargest(int v) { Add(v); return GetLargest(); }
  float AddAndGetAverage(int valueToAdd);
  int GetLast() const;
  bool Contains(int queryValue) const;
  const std::vector<int>& Slots() const { return m_array; }

  // "IntBuffer: [1, 2, 0]".
  std::string ToString() const override;

 private:
  int Get(Operation goal) const;

  std::vector<int> m_array;
};
