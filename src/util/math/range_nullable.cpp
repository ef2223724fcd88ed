#include "util/math/range_nullable.h"

#include <fmt/format.h>

#include "util/math/number_text.h"
#include "util/math/randomizer.h"

namespace {

std::optional<float> ToFloat(std::optional<int> value) {
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace

MathUtils::RangeNullable::RangeNullable(std::optional<int> min, std::optional<int> max) {
  InitializeRange(ToFloat(min), ToFloat(max));
}

void MathUtils::RangeNullable::InitializeRange(std::optional<float> min, std::optional<float> max) {
  if (min && max && *max < *min) std::swap(min, max);
  m_min = min;
  m_max = max;
  Recompute();
}

void MathUtils::RangeNullable::AlterBy(std::optional<float>* bound, float ammount, bool shiftNull, bool reverseShift) {
  if (!bound->has_value()) {
    if (shiftNull) *bound = ammount;
    return;
  }
  **bound = reverseShift ? **bound - ammount : **bound + ammount;
}

void MathUtils::RangeNullable::Recompute() {
  m_hasValues = m_min.has_value() && m_max.has_value();
  m_hasAValue = m_min.has_value() || m_max.has_value();
  m_hasNoValues = !m_hasAValue;
  m_length = m_hasValues ? std::optional<float>(MathUtils::Abs(*m_max - *m_min)) : std::nullopt;
}

float MathUtils::RangeNullable::Random() const { return m_hasValues ? Randomizer::GetRandom(*m_min, *m_max) : -1.0f; }

std::string MathUtils::RangeNullable::ToString(bool includeLength) const {
  if (m_hasNoValues) return "Null";
  const auto text = [](std::optional<float> v) { return v ? number_text::General(*v) : std::string("Null"); };
  std::string result = text(m_min) + " to " + text(m_max);
  if (m_hasValues && includeLength) result += ", length: " + number_text::General(*m_length);
  return result;
}

std::string MathUtils::RangePair::ToString(bool bracket, bool includeLengths) const {
  const auto n = [](float v) { return number_text::General(v); };
  if (includeLengths) {
    if (bracket) {
      return fmt::format("(RangePair: X {0} to {1}, length: {2}; Y {3} to {4}, length: {5})", n(MinX()), n(MaxX()),
                         n(rangeX.Length()), n(MinY()), n(MaxY()), n(rangeY.Length()));
    }
    return fmt::format("RangePair: X {0} to {1}, length: {2}, Y {3} to {4}, length: {5}", n(MinX()), n(MaxX()),
                       n(rangeX.Length()), n(MinY()), n(MaxY()), n(rangeY.Length()));
  }
  if (bracket) return fmt::format("(RangePair: X {0} to {1}, Y {2} to {3})", n(MinX()), n(MaxX()), n(MinY()), n(MaxY()));
  return fmt::format("RangePair: X {0} to {1}, Y {2} to {3}", n(MinX()), n(MaxX()), n(MinY()), n(MaxY()));
}
