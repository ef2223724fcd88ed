#pragma once
// Weighted collections: a value added with weight w is stored once and its storage position stands w
// times in the index list, so a uniform draw over the logical entries picks stored values in proportion
// to their weights.

#include <initializer_list>
#include <string>
#include <vector>

#include "app/core/debuger.h"
#include "collections/list.h"
#include "collections/reindexed_collection.h"
#include "util/math/int_pair.h"

namespace ArrayUtils {

template <class T>
class ClassTypeWeightedCollection : public ClassTypeReIndexedCollection<T> {
  using Base = ClassTypeReIndexedCollection<T>;

 public:
  using Base::Add;
  using Base::ToString;

  // Stores the value once with the given weight and answers its storage position. Weight 0 stores
  // nothing; a negative weight is reported. Both answer -1. Equal values are not merged.
  int Add(const T& value, int weights) {
    if (weights < 0) {
      Debuger::LogErrorFormat("{0}: Input error: received invalid value of {1} for weights in {2}.Add() - please enter a value of 1 or more",
                              Base::ClassCode(), weights, Base::ClassName());
      return -1;
    }
    if (weights == 0) return -1;
    int position = Base::Add(value);
    for (int k = 1; k < weights; ++k) Base::indexList->Add(position);
    return position;
  }

  // Adds every distinct value once, in order of first appearance, weighted by its number of occurrences;
  // answers the number of distinct values.
  int SmartAdd(const std::vector<T>& values) {
    // (index of the first appearance, count) per distinct value
    List<MathUtils::IntPair> tally(static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
      bool counted = false;
      for (int t = 0; t < tally.Length(); ++t) {
        MathUtils::IntPair entry = tally.Item(t);
        if (ElementsEqual(values[static_cast<size_t>(entry.x)], values[i])) {
          tally.SetItem(t, MathUtils::IntPair(entry.x, entry.y + 1));
          counted = true;
          break;
        }
      }
      if (!counted) tally.Add(MathUtils::IntPair(static_cast<int>(i), 1));
    }
    for (int t = 0; t < tally.Length(); ++t) {
      MathUtils::IntPair entry = tally.Item(t);
      Add(values[static_cast<size_t>(entry.x)], entry.y);
    }
    return tally.Length();
  }

  // The logical entries: each stored value as often as its weight.
  std::string ToString() const override { return Base::ArrayToString(std::string(), false); }
  std::string ToString(const std::string& entryFormat) const override {
    return Base::ArrayToString(entryFormat, false);
  }

 protected:
  ClassTypeWeightedCollection() = default;

  void OnAdd(int indexAdded, bool addedToEnd) override { Base::AddReferences(indexAdded, addedToEnd, 1); }
  void ReIndex(int& index) const override { Base::MapThroughIndexList(index); }
};

template <class T>
class WeightedList : public ClassTypeWeightedCollection<T> {
 public:
  static constexpr const char* classCode = "WTLT";
  static constexpr const char* className = "Weighted List";
  static constexpr bool startFull = false;

  WeightedList() { this->InitializeSmartCollection(startFull, classCode, className); }
  explicit WeightedList(int startingSize) {
    this->InitializeSmartCollection(startingSize, startFull, classCode, className);
  }
  explicit WeightedList(const std::vector<T>& startingValues) : WeightedList() { this->SmartAdd(startingValues); }
  WeightedList(std::initializer_list<T> startingValues) : WeightedList(std::vector<T>(startingValues)) {}
};

}  // namespace ArrayUtils
