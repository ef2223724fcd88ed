#pragma once
// A small list with a capacity fixed at construction: values are appended until the capacity is reached,
// removed by value with the later entries closing the gap, searched by equality, drawn at random and
// handed out as a cached copy of exactly the current entries. Refusals answer false or the default value.

#include <memory>
#include <string>
#include <vector>

#include "app/core/debuger.h"
#include "collections/element_traits.h"
#include "util/math/randomizer.h"

namespace ArrayUtils {

template <class T>
class Dynarray {
 public:
  explicit Dynarray(int maximumArrayLength) : m_maxLength(maximumArrayLength) { Clear(); }
  explicit Dynarray(const std::vector<T>& startingValues)
      : Dynarray(static_cast<int>(startingValues.size()), startingValues) {}
  // Values beyond the capacity are dropped.
  Dynarray(int maximumLength, const std::vector<T>& startingValues) : m_maxLength(maximumLength) {
    Clear();
    for (const T& value : startingValues) {
      if (IsFull()) break;
      Add(value);
    }
  }

  // The capacity.
  int MaxLength() const { return m_maxLength; }
  int Length() const { return m_length; }
  bool IsEmpty() const { return m_isEmpty; }
  bool IsNotEmpty() const { return !m_isEmpty; }
  bool IsFull() const { return m_isFull; }
  bool IsNotFull() const { return !m_isFull; }

  // Drops the backing array and the handed-out copy.
  void Clear() {
    m_values.clear();
    m_valuesNotInitialized = true;
    m_storedValues.reset();
    Reset();
  }
  // Forgets the entries and keeps the backing array.
  void Reset() {
    m_length = 0;
    m_isEmpty = true;
    m_isFull = false;
    m_storedValuesUpToDate = false;
  }

  // False when full. A capacity below 1 can hold nothing: such an Add is reported and refused.
  bool Add(const T& newValue) {
    if (m_isFull) return false;
    if (m_maxLength < 1) {
      Debuger::LogErrorFormat("ARUT: DYNA: Attempt to Add() to a Dynarray whose capacity is {0}.  Returning false",
                              m_maxLength);
      return false;
    }
    if (m_isEmpty) {
      if (m_valuesNotInitialized) {
        m_values.assign(static_cast<size_t>(m_maxLength), T{});
        m_valuesNotInitialized = false;
      }
      m_isEmpty = false;
    }
    m_values[static_cast<size_t>(m_length)] = newValue;
    ++m_length;
    if (m_length == m_maxLength) m_isFull = true;
    m_storedValuesUpToDate = false;
    return true;
  }
  bool AddNew(const T& newValue) { return Contains(newValue) ? false : Add(newValue); }

  // Removes the first equal entry.
  bool Remove(const T& valueToRemove) {
    int found;
    if (!Contains(valueToRemove, found)) return false;
    for (int i = found; i < m_length - 1; ++i) m_values[static_cast<size_t>(i)] = m_values[static_cast<size_t>(i + 1)];
    --m_length;
    m_isFull = false;
    if (m_length == 0) m_isEmpty = true;
    m_storedValuesUpToDate = false;
    return true;
  }

  bool Contains(const T& queryValue) const {
    int found;
    return Contains(queryValue, found);
  }
  bool Contains(const T& queryValue, int& foundAtIndex) const {
    foundAtIndex = -1;
    if (m_isEmpty) return false;
    for (int i = 0; i < m_length; ++i) {
      if (ElementsEqual(m_values[static_cast<size_t>(i)], queryValue)) {
        foundAtIndex = i;
        return true;
      }
    }
    return false;
  }
  bool ContainsNot(const T& queryValue) const { return !Contains(queryValue); }
  bool ContainsNot(const T& queryValue, int& foundAtIndex) const { return !Contains(queryValue, foundAtIndex); }

  // A copy of exactly the current entries, shared by every caller until the next change; none when empty.
  std::shared_ptr<const std::vector<T>> GetStored() {
    if (!m_storedValuesUpToDate) {
      m_storedValues =
          m_isEmpty ? nullptr : std::make_shared<const std::vector<T>>(m_values.begin(), m_values.begin() + m_length);
      m_storedValuesUpToDate = true;
    }
    return m_storedValues;
  }

  // Draws nothing from the random source when empty.
  bool CanGetRandom(T& randomValue) const {
    if (m_isEmpty) {
      randomValue = T{};
      return false;
    }
    randomValue = m_values[static_cast<size_t>(Randomizer::GetRandomIndex(m_length))];
    return true;
  }
  bool CannotGetRandom(T& randomValue) const { return !CanGetRandom(randomValue); }
  T GetRandom() const {
    T value{};
    CanGetRandom(value);
    return value;
  }

  // "Null" when empty, else the entries' texts joined by ", " (empty texts vanish at the front).
  std::string ToString() const {
    if (m_isEmpty) return "Null";
    std::string text;
    for (int i = 0; i < m_length; ++i) text = ConcatListed(text, ElementText(m_values[static_cast<size_t>(i)]));
    return text;
  }

 private:
  static std::string ConcatListed(const std::string& oldString, const std::string& newString) {
    return oldString.empty() ? newString : oldString + ", " + newString;
  }

  int m_maxLength;
  std::vector<T> m_values;
  bool m_valuesNotInitialized = true;
  std::shared_ptr<const std::vector<T>> m_storedValues;
  bool m_storedValuesUpToDate = false;
  int m_length = 0;
  bool m_isEmpty = true;
  bool m_isFull = false;
};

}  // namespace ArrayUtils
