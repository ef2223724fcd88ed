#include "util/math/small_records.h"

#include "app/core/debuger.h"
#include "util/math/number_text.h"

MathUtils::TimeUnit::TimeUnit(int level_, std::string name_, float inNext_, int decimalPlaces)
    : level(level_), name(std::move(name_)), inNext(inNext_) {
  decimalFormat = "0.0";
  for (int i = 1; i < decimalPlaces; ++i) decimalFormat += "0";
}

std::string MathUtils::TimeUnit::Plural(std::string_view word) {
  if (word.size() <= 1) return std::string(word);
  if (word.back() != 'y') return std::string(word) + "s";
  // A vowel before the y keeps it ("days"); a consonant turns it into "ies" ("centuries").
  const char before = word[word.size() - 2];
  const bool vowel = before == 'a' || before == 'e' || before == 'i' || before == 'o' || before == 'u';
  if (vowel) return std::string(word) + "s";
  return std::string(word.substr(0, word.size() - 1)) + "ies";
}

std::string MathUtils::TimeUnit::ToString(float ammount) const {
  return number_text::Pattern(ammount, decimalFormat) + " " + Plural(name);
}

MathUtils::SteppedFloat::SteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax)
    : m_value(minValue), m_range(minValue, maxValue), m_step(stepSize), rebound(reboundOffMax) {
  if (MathUtils::Abs(stepSize) > m_range.Distance()) m_step = m_range.Indexed(stepSize);
}

float MathUtils::SteppedFloat::GetNext() {
  m_value += m_step;
  if (m_range.Contains(m_value)) return m_value;
  if (rebound) {
    m_value = m_range.Rebounded(m_value);
    m_step = -m_step;
  } else {
    m_value = m_range.Indexed(m_value);
    if (m_range.DoesNotBorder(m_value)) m_value -= m_step;
  }
  return m_value;
}

std::string MathUtils::IntFloat::ToString() const {
  return std::to_string(intValue) + ", " + number_text::General(floatValue);
}

MathUtils::IntFloatSort::IntFloatSort(int length) : sortedArray(length > 0 ? static_cast<size_t>(length) : 0u) {}

MathUtils::IntFloatSort::IntFloatSort(std::span<const float> orderedFloatValues)
    : sortedArray(orderedFloatValues.size()) {
  for (float value : orderedFloatValues) Add(value);
}

void MathUtils::IntFloatSort::Add(float nextFloat) {
  if (m_lastIndex + 1 >= Length()) {
    Debuger::LogErrorFormat("MTUT: ERROR: OOR: recieved an index with an invalid value of {0}(outside range of 0 to {1})",
                            m_lastIndex + 1, Length() - 1);
    return;
  }
  ++m_lastIndex;
  sortedArray[static_cast<size_t>(m_lastIndex)] = IntFloat(m_lastIndex, nextFloat);
  for (int j = m_lastIndex; j >= 1; --j) {
    if (sortedArray[j - 1].floatValue > sortedArray[j].floatValue) std::swap(sortedArray[j - 1], sortedArray[j]);
  }
}

int MathUtils::IntFloatSort::operator[](int index) const {
  if (index < 0 || index > m_lastIndex) return -1;
  return sortedArray[static_cast<size_t>(index)].intValue;
}

std::vector<int> MathUtils::IntFloatSort::GetAsArray() const {
  std::vector<int> result;
  for (int i = 0; i <= m_lastIndex; ++i) result.push_back(sortedArray[static_cast<size_t>(i)].intValue);
  return result;
}

std::string MathUtils::IntFloatSort::ToString(std::string_view elementSpacer) const {
  if (m_lastIndex < 0) return "Null";
  std::string text;
  for (int i = 0; i <= m_lastIndex; ++i) {
    if (i > 0) text += elementSpacer;
    text += sortedArray[static_cast<size_t>(i)].ToString();
  }
  return text;
}
