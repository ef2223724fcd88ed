#pragma once
// Collections that separate what is stored from what is presented: values sit once each in the base's
// storage, and an index list of storage positions gives the logical entries (logical entry i is the stored
// value at indexList[i]). Searching, removal, First, Last and ToArray work on the stored values; the
// indexer, Length and the logical text form work on the logical entries.

#include <memory>
#include <string>
#include <vector>

#include "collections/list.h"
#include "collections/smart_collection_light.h"

namespace ArrayUtils {

template <class T>
class ClassTypeReIndexedCollectionLight : public ClassTypeSmartCollectionLight<T> {
  using Base = ClassTypeSmartCollectionLight<T>;

 public:
  using Base::ToString;

  // The number of logical entries; 0 while there is no storage (before the first add and after a clear).
  int Length() const override { return Base::isInitialized() && indexList ? indexList->Length() : 0; }
  // The number of stored values.
  int LengthReal() const { return Base::length(); }

  // The stored values in storage order when showRealEntries is true, else the logical entries.
  std::string ToString(bool showRealEntries) const { return Base::ArrayToString(std::string(), showRealEntries); }
  std::string ToString(bool showRealEntries, const std::string& entryFormat) const {
    return Base::ArrayToString(entryFormat, showRealEntries);
  }
  // Keeps a text format from being taken for the flag above.
  std::string ToString(const char* entryFormat) const { return ToString(std::string(entryFormat)); }

 protected:
  ClassTypeReIndexedCollectionLight() = default;

  // Maps a logical index to a storage position.
  virtual void ReIndex(int& index) const = 0;

  void AdjustIndex(int& index) const override { ReIndex(index); }

  void OnInitialize(const std::vector<T>* startingValues) override {
    indexList = startingValues ? std::make_unique<List<int>>(static_cast<int>(startingValues->size()))
                               : std::make_unique<List<int>>();
  }

  // Drops the references to the removed positions and renumbers those past them, so every logical entry
  // still refers to the value it referred to.
  void OnContract(int indexRemoved, int totalRemoved) override {
    if (!indexList || totalRemoved < 1) return;
    for (int i = indexList->Length() - 1; i >= 0; --i) {
      int position = indexList->Item(i);
      if (position >= indexRemoved && position < indexRemoved + totalRemoved) {
        indexList->RemoveAt(i);
      } else if (position >= indexRemoved + totalRemoved) {
        indexList->SetItem(i, position - totalRemoved);
      }
    }
  }

  // Appends `times` references to a storage position; an insert before the end first moves the references
  // to the stored values it shifted up.
  void AddReferences(int indexAdded, bool addedToEnd, int times) {
    if (!indexList) return;
    if (!addedToEnd) {
      for (int i = 0; i < indexList->Length(); ++i) {
        int position = indexList->Item(i);
        if (position >= indexAdded) indexList->SetItem(i, position + 1);
      }
    }
    for (int k = 0; k < times; ++k) indexList->Add(indexAdded);
  }

  // The logical-to-storage mapping through the index list's own indexer. A logical index outside the list
  // is reported by the list ("LIST") and mapped to a position the storage refuses, so a read answers the
  // default value and a write is dropped.
  void MapThroughIndexList(int& index) const {
    if (indexList && indexList->ContainsIndex(index)) {
      index = indexList->Item(index);
      return;
    }
    if (indexList) (void)indexList->Item(index);
    if (index >= 0 && index < Base::length()) index = -1;
  }

  std::unique_ptr<List<int>> indexList;
};

template <class T>
class ClassTypeReIndexedCollection : public ClassTypeReIndexedCollectionLight<T> {
  using Base = ClassTypeReIndexedCollectionLight<T>;

 public:
  // Stores the value after the last stored one and answers its storage position.
  int Add(const T& value) { return Base::AddEntry(value); }
  void AddNew(const T& value) { Base::AddNewEntry(value); }
  // Inserts before an existing storage position.
  void Insert(int index, const T& value) { Base::InsertEntry(index, value); }

 protected:
  ClassTypeReIndexedCollection() = default;
};

}  // namespace ArrayUtils
