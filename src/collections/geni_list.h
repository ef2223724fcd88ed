#pragma once
// The de-duplicating list: each distinct value is stored once, every Add appends one logical entry, and an
// added value that is already stored only gets a new entry referring to the stored copy. Writing a logical
// entry replaces the stored copy, so every entry that shares it changes too.

#include <initializer_list>
#include <string>
#include <vector>

#include "collections/reindexed_collection.h"

namespace ArrayUtils {

template <class T>
class GeniList : public ClassTypeReIndexedCollectionLight<T> {
  using Base = ClassTypeReIndexedCollectionLight<T>;

 public:
  static constexpr const char* classCode = "GNLT";
  static constexpr const char* className = "Genius List";
  static constexpr bool startFull = false;

  using Base::ToString;

  GeniList() { this->InitializeSmartCollection(startFull, classCode, className); }
  explicit GeniList(int startingSize) {
    this->InitializeSmartCollection(startingSize, startFull, classCode, className);
  }
  // Each starting value is added in order, so the list presents one logical entry per starting value and
  // stores each distinct value once.
  explicit GeniList(const std::vector<T>& startingValues) {
    this->InitializeSmartCollection(static_cast<int>(startingValues.size()), startFull, classCode, className);
    for (const T& value : startingValues) Add(value);
  }
  GeniList(std::initializer_list<T> startingValues) : GeniList(std::vector<T>(startingValues)) {}

  // Answers the storage position of the most recently stored distinct value, whether or not this call
  // stored anything.
  int Add(const T& value) {
    int found;
    if (Base::isInitialized() && Base::Contains(value, found)) {
      Base::indexList->Add(found);
    } else {
      Base::AddEntry(value);
    }
    return Base::LengthReal() - 1;
  }

  std::string ToString() const override { return Base::ArrayToString(std::string(), false); }
  std::string ToString(const std::string& entryFormat) const override {
    return Base::ArrayToString(entryFormat, false);
  }

 protected:
  void OnAdd(int indexAdded, bool addedToEnd) override { Base::AddReferences(indexAdded, addedToEnd, 1); }
  void ReIndex(int& index) const override { Base::MapThroughIndexList(index); }
};

}  // namespace ArrayUtils
