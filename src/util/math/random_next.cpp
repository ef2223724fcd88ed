/*
 * Picks values from a range while steering round the ones in a window of recent picks. Configuring
 * builds the range and the window, or sets single mode when just one value is possible. A draw
 * takes one random value, steps upward past recent ones and records the result, so later draws
 * depend on earlier ones. A confirmed pick is recorded twice and so fills more of the window; an
 * unconfirmed one waits in unconfirmedChoice for its second entry.
 */
#include "util/math/random_next.h"

#include "app/core/debuger.h"
#include "util/math/number_text.h"

void Randomizer::RandomNext::ConfigureRandNext(int min, int max, std::optional<int> startingAt, bool indexMode) {
  m_indexMode = indexMode;
  // In index mode max is an array length, so the last value is one less: a length of 5 gives 0..4,
  // and a length of 1 from 0 gives single mode.
  const int top = indexMode ? max - 1 : max;
  if (top == min) {
    singleMode = true;
    m_single = min;
    if (startingAt) RefuseWithoutRange("start value", *startingAt);
    return;
  }
  singleMode = false;
  m_range = std::make_unique<MathUtils::RangeInt>(min, top, indexMode);
  m_previous = std::make_unique<MathUtils::BufferInt>(MathUtils::HalfCeiled(static_cast<float>(m_range->Length())));
  // Must come last: ForceTo refuses a value while there is no range or single mode is on.
  if (startingAt) ForceTo(*startingAt);
}

void Randomizer::RandomNext::ReconfigureRandChoice(int newMin, int newMax, std::optional<int> startingAt,
                                                   bool clearCurrentValues) {
  const int top = m_indexMode ? newMax - 1 : newMax;
  if (top == newMin) {
    // An existing range and window are kept for a later reconfiguration.
    singleMode = true;
    m_single = newMin;
    if (startingAt) RefuseWithoutRange("start value", *startingAt);
    return;
  }
  singleMode = false;
  // The range and window may be missing here if the chooser has been in single mode since it was
  // built.
  if (m_range) {
    m_range->SetMinMax(newMin, top);
  } else {
    m_range = std::make_unique<MathUtils::RangeInt>(newMin, top, m_indexMode);
  }
  const int windowLength = MathUtils::HalfCeiled(static_cast<float>(m_range->Length()));
  if (m_previous) {
    m_previous->SetNewLength(windowLength, clearCurrentValues);
  } else {
    m_previous = std::make_unique<MathUtils::BufferInt>(windowLength);
  }
  if (startingAt) ForceTo(*startingAt);
}

void Randomizer::RandomNext::RefuseWithoutRange(const char* what, int value) const {
  Debuger::LogErrorFormat("RNNT: ERROR: a {0} of {1} needs a range of two or more values - ignoring it", what, value);
}

void Randomizer::RandomNext::Record(int value) {
  if (!m_previous) {
    RefuseWithoutRange("choice", value);
    return;
  }
  m_previous->Add(value);
  m_hasValue = true;
}

int Randomizer::RandomNext::GetNext(bool confirmed) {
  if (singleMode || !m_range) return m_single;
  int v = m_range->Random();
  if (!m_previous->IsEmpty()) {
    // One draw, then steps of +1 with wrap-around. In 0..4 with 3 and 4 in the window, a draw of 3
    // moves to 4, then to 0, which is taken. After Length() values found in the window it draws
    // afresh and accepts that value unchecked.
    for (int i = 0;; ++i) {
      if (i >= m_range->Length()) {
        v = m_range->GetRandomWithin();
        Debuger::LogErrorFormat(
            "MTUT: ERROR: UCC: randNext class was unable to choose a new next choice after {0} attempts - clearing "
            "buffer of previous choices({1})and choosing {2} instead",
            m_range->Length(), m_previous->ToString(), v);
        // Cleared after logging, since the message prints the window's contents.
        m_previous->Clear();
        break;
      }
      if (!m_previous->Contains(v)) break;
      v = m_range->GetAppendedWithin(v);
    }
  }
  Record(v);
  if (confirmed) {
    Record(v);
  } else {
    // A second unconfirmed draw replaces the pending one, which then keeps its single entry.
    unconfirmedChoice = v;
  }
  return v;
}

void Randomizer::RandomNext::ConfirmChoice() {
  if (!unconfirmedChoice) {
    Debuger::LogWarning("RNNT: Attempt to confirm choice when no choice has been confirmed");
    return;
  }
  Record(*unconfirmedChoice);
  unconfirmedChoice.reset();
}

int Randomizer::RandomNext::GetValue() {
  if (singleMode) return m_single;
  // m_hasValue stays true once set, so the window is also tested for being empty, as a
  // reconfiguration can clear it.
  if (m_hasValue && m_previous && !m_previous->IsEmpty()) return m_previous->GetLast();
  return GetNext(true);
}

int Randomizer::RandomNext::ForceTo(int forcedValue) {
  if (!m_range || singleMode) {
    RefuseWithoutRange("forced value", forcedValue);
    return forcedValue;
  }
  if (Contains(forcedValue)) Record(forcedValue);
  return forcedValue;
}

std::string Randomizer::RandomNext::ToString() const {
  if (!m_hasValue || !m_previous || !m_range) return "Rand choice: [empty]";
  return "Rand choice: [" + std::to_string(m_previous->GetLast()) + m_range->ToString() + m_previous->ToString() + "]";
}

Randomizer::RandomRoller::RandomRoller(float chance_) : chance(chance_) {
  if (chance_ < 0 || chance_ > 1) {
    Debuger::LogFormat("MTUT: ERROR: OOR: recieved a 'chance' with a value of {0} out the expected range of 0 to 1",
                       number_text::General(chance_));
    chance = 0.5f;
  }
}
