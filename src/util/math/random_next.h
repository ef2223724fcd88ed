#pragma once
// Draws from a range that avoid the values drawn most recently. RandomNext draws from Min to Max;
// RandomIndex draws an index for an array of a given length; the Confirmed forms add a draw that is held
// back until the caller confirms it. RandomRoller rolls against a fixed chance. All draws come from the
// seeded random source.
//
// The window of recent picks holds HalfCeiled(range length) values; a confirmed pick takes two slots.
// A range of one value is "single mode": every draw answers it and nothing is recorded.

#include <memory>
#include <optional>
#include <string>

#include "util/math/buffer.h"
#include "util/math/randomizer.h"
#include "util/math/range.h"

class Randomizer::RandomNext {
 public:
  explicit RandomNext(int max) { ConfigureRandNext(0, max, std::nullopt, false); }
  RandomNext(int min, int max) { ConfigureRandNext(min, max, std::nullopt, false); }
  RandomNext(int min, int max, int startingAt) { ConfigureRandNext(min, max, startingAt, false); }
  virtual ~RandomNext() = default;

  virtual void Reconfigure(int max, bool clearCurrentValues = true) {
    ReconfigureRandChoice(0, max, std::nullopt, clearCurrentValues);
  }
  virtual void Reconfigure(int min, int max, bool clearCurrentValues = true) {
    ReconfigureRandChoice(min, max, std::nullopt, clearCurrentValues);
  }
  virtual void Reconfigure(int min, int max, int startingAt, bool clearCurrentValues = true) {
    ReconfigureRandChoice(min, max, startingAt, clearCurrentValues);
  }

  // A confirmed draw: recorded twice in the window.
  int GetNext() { return GetNext(true); }
  // The single value, else the newest recorded value, else a confirmed draw.
  int GetValue();
  // Records forcedValue when the range holds it; answers forcedValue either way. A chooser of a single
  // value has no range: a forced value or a start value is logged and ignored.
  int ForceTo(int forcedValue);
  // Both ends included; false in single mode.
  bool Contains(int queryValue) const { return !singleMode && m_range && m_range->HasWithin(queryValue); }

  bool IsSingleMode() const { return singleMode; }
  const MathUtils::RangeInt* GetRange() const { return m_range.get(); }
  const MathUtils::BufferInt* Previous() const { return m_previous.get(); }

  // "Rand choice: [empty]" before anything was recorded.
  virtual std::string ToString() const;

 protected:
  RandomNext() = default;
  void ConfigureRandNext(int min, int max, std::optional<int> startingAt, bool indexMode);
  void ReconfigureRandChoice(int newMin, int newMax, std::optional<int> startingAt, bool clearCurrentValues);
  int GetNext(bool confirmed);
  void ConfirmChoice();
  void ConfirmChoice(int choiceToConfirm) { Record(choiceToConfirm); }

 private:
  void Record(int value);
  void RefuseWithoutRange(const char* what, int value) const;

  std::unique_ptr<MathUtils::RangeInt> m_range;
  std::unique_ptr<MathUtils::BufferInt> m_previous;
  bool m_hasValue = false;
  bool singleMode = false;
  int m_single = 0;
  bool m_indexMode = false;
  std::optional<int> unconfirmedChoice;
};

class Randomizer::RandomNextConfirmed : public Randomizer::RandomNext {
 public:
  using RandomNext::RandomNext;
  // A draw held back until ConfirmLastChoice records it a second time.
  int GetNextUnconfirmed() { return GetNext(false); }
  // With no pending draw: logs a warning and does nothing.
  void ConfirmLastChoice() { ConfirmChoice(); }
};

class Randomizer::RandomIndex : public Randomizer::RandomNext {
 public:
  explicit RandomIndex(int arrayLength) { ConfigureRandNext(0, arrayLength, std::nullopt, true); }
  RandomIndex(int minIndex, int arrayLength) { ConfigureRandNext(minIndex, arrayLength, std::nullopt, true); }
  RandomIndex(int minIndex, int arrayLength, int startingAt) { ConfigureRandNext(minIndex, arrayLength, startingAt, true); }

  // The same as Reconfigure, named for array lengths.
  void Reconfigure(int arrayLength, bool clearCurrentValues = true) override {
    ReconfigureRandChoice(0, arrayLength, std::nullopt, clearCurrentValues);
  }
  void Reconfigure(int minIndex, int arrayLength, bool clearCurrentValues = true) override {
    ReconfigureRandChoice(minIndex, arrayLength, std::nullopt, clearCurrentValues);
  }
  void Reconfigure(int minIndex, int arrayLength, int startingAt, bool clearCurrentValues = true) override {
    ReconfigureRandChoice(minIndex, arrayLength, startingAt, clearCurrentValues);
  }
};

class Randomizer::RandomIndexConfirmed : public Randomizer::RandomIndex {
 public:
  using RandomIndex::RandomIndex;
  int GetNextUnconfirmed() { return GetNext(false); }
  void ConfirmLastChoice() { ConfirmChoice(); }
};

class Randomizer::RandomRoller {
 public:
  // A chance outside 0..1 is logged and becomes 0.5.
  explicit RandomRoller(float chance_);
  bool Roll() const { return Randomizer::RollAgainst(chance); }

  float chance;
};
