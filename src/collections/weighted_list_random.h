#pragma once
// The weighted random chooser. Draws a logical entry with the game's seeded random source, so stored
// values come out in proportion to their weights, and GetRandomNext avoids the values it returned
// recently: the storage positions of its last picks sit in a sliding window, so a heavy value counts as
// one pick.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/debuger.h"
#include "collections/buffer.h"
#include "collections/weighted_collection.h"
#include "util/math/math_utils.h"
#include "util/math/randomizer.h"

namespace ArrayUtils {

template <class T>
class WeightedListRandom : public ClassTypeWeightedCollection<T> {
  using Base = ClassTypeWeightedCollection<T>;

 public:
  static constexpr const char* classCode = "WTLR";
  static constexpr const char* className = "Weighted List Random";
  static constexpr bool startFull = false;

  // Without a window size the window holds HalfIntCeiled(starting size) picks, 1 for the default size.
  WeightedListRandom() { this->InitializeSmartCollection(startFull, classCode, className); }
  explicit WeightedListRandom(int startingSize) {
    this->InitializeSmartCollection(startingSize, startFull, classCode, className);
  }
  WeightedListRandom(int startingSize, int previousSize) : previousSize(previousSize) {
    this->InitializeSmartCollection(startingSize, startFull, classCode, className);
  }
  explicit WeightedListRandom(const std::vector<T>& startingValues) : WeightedListRandom() {
    this->SmartAdd(startingValues);
  }
  // WeightedListRandom<int>{3} counts the single value 3; WeightedListRandom<int>(3) sets a starting size.
  WeightedListRandom(std::initializer_list<T> startingValues) : WeightedListRandom(std::vector<T>(startingValues)) {}

  // Forgets the remembered picks; the window keeps its capacity.
  void ClearPrevious() {
    if (previous) previous->Clear();
  }

  int GetRandomIndex() {
    if (Base::IsEmpty()) {
      Debuger::LogError(
          "ARUT.WTRN: ERROR: Attempt to GetRandomIndex() from WeightedListRandom BEFORE any entries were added.  "
          "Returning index of -1 instead");
      return -1;
    }
    return GetRandomIndexPreverified();
  }

  // A weighted draw that neither reads nor changes the window.
  T GetRandom() {
    int indexOfEntry;
    return GetRandom(indexOfEntry);
  }
  T GetRandom(int& indexOfEntry) {
    if (Base::IsEmpty()) {
      indexOfEntry = -1;
      Debuger::LogError(EmptyMessage("GetRandom()"));
      return T{};
    }
    indexOfEntry = GetRandomIndexPreverified();
    return Base::Item(indexOfEntry);
  }

  // A weighted draw that avoids the remembered picks and records its own. Draws up to Length times; when
  // every draw meets a remembered pick it probes the logical entries after the last draw, wrapping once;
  // when every entry refers to a remembered pick it warns and takes one unconstrained draw.
  T GetRandomNext() {
    if (Base::IsEmpty()) {
      Debuger::LogError(EmptyMessage("GetRandomNext()"));
      return T{};
    }
    const int n = Base::Length();
    int chosen = -1;
    int lastDraw = 0;
    for (int attempt = 0; attempt < n && chosen < 0; ++attempt) {
      lastDraw = GetRandomIndexPreverified();
      if (!previous->Contains(PositionOf(lastDraw))) chosen = lastDraw;
    }
    for (int j = 1; j < n && chosen < 0; ++j) {
      int probe = MathUtils::Indexed(lastDraw + j, n);
      if (!previous->Contains(PositionOf(probe))) chosen = probe;
    }
    if (chosen < 0) {
      Debuger::LogWarningFormat(
          "ARUT.WTRN: ERROR: Unable to GetRandomNext() entry for WeightedListRandom, as there are apparently NO "
          "available entries that have not recently been returned\n  Total entries: {0}\n  Total previous tracked "
          "indexes: {1}\n  Entries: {2}\n  Previously tracked indexes: {3}",
          Base::LengthReal(), previous->Length(), Base::ToString(true), previous->ToString());
      chosen = GetRandomIndexPreverified();
    }
    int position = PositionOf(chosen);
    T value = Base::Slot(position);
    previous->Add(position);
    return value;
  }

  // The window's capacity once known.
  std::optional<int> PreviousSize() const { return previousSize; }
  // The remembered storage positions, oldest first; "Null" before the first initialisation.
  std::string PreviousToString() const { return previous ? previous->ToString() : "Null"; }

 protected:
  void OnInitialize(const std::vector<T>* startingValues) override {
    Base::indexList = std::make_unique<List<int>>();
    if (!previousSize) previousSize = MathUtils::HalfIntCeiled(Base::startingSize());
    previous = std::make_unique<Buffer<int>>(*previousSize);
  }

 private:
  int GetRandomIndexPreverified() const { return Randomizer::GetRandomIndex(Base::Length()); }
  int PositionOf(int logicalIndex) const { return Base::indexList->Item(logicalIndex); }

  std::string EmptyMessage(const char* operation) const {
    return std::string("ARUT.WTRN: ERROR: Attempt to ") + operation +
           " from WeightedListRandom BEFORE any entries were added.  Returning default " + TypeName<T>::Get() +
           " value of '" + DefaultText<T>() + "' instead";
  }

  std::unique_ptr<Buffer<int>> previous;
  std::optional<int> previousSize;
};

}  // namespace ArrayUtils
