/*
 * Holds the parts of the range types that need the random source, text output or logging: draws go
 * to Randomizer with the stored bounds, and Index::Set moves the current position.
 */
#include "util/math/range.h"

#include "app/core/debuger.h"
#include "util/math/number_text.h"
#include "util/math/randomizer.h"

float MathUtils::Range::Random() const { return Randomizer::GetRandom(m_min, m_max); }

std::string MathUtils::Range::ToString(bool includeLength) const {
  std::string text = "Range: " + number_text::General(m_min) + " to " + number_text::General(m_max);
  if (includeLength) text += ", length: " + number_text::General(m_length);
  return text;
}

int MathUtils::RangeInt::Random() const { return Randomizer::GetRandomInt(m_min, m_max); }

std::string MathUtils::RangeInt::ToString() const {
  return "Range: " + std::to_string(m_min) + " to " + std::to_string(m_max) + ", length: " + std::to_string(m_length);
}

bool MathUtils::Index::Set(int to) {
  if (MathUtils::IsWithin(to, Min(), Max())) {
    m_value = to;
    return true;
  }
  // In 0..4, setting 7 stores 2 and answers false, so false still means the position was set.
  m_value = Indexed(to);
  return false;
}

bool MathUtils::Index::Set(std::optional<int> to) {
  if (!to) {
    Debuger::LogError("MTUT: ERROR: NUL: recieved null int-type variable named 'to'");
    return false;
  }
  // Dereferencing selects the int overload, not this one again.
  return Set(*to);
}
