#pragma once
// Collections in which every entry carries a companion value kept in a second collection, the companion
// list: companion i always belongs to value i. The hooks of the value list keep the companions in step:
// adding or inserting a value gives it a default companion at its own index, writing a value resets its
// companion, removals and clears take the companions with their values.
//
// Operations that lengthen the value list without an add (Extend, FillWith) give no companion; reading
// such a companion meets the companion list's index error and answers the default.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/smart_collection.h"

namespace ArrayUtils {

template <class T1, class T2>
class ClassTypeParallelCollectionLight : public ClassTypeSmartCollectionLight<T1> {
  using Base = ClassTypeSmartCollectionLight<T1>;

 public:
  using Base::ToString;

  // Value and companion of every entry as "value : companion", joined by ", ".
  std::string ToString() const override {
    std::string text;
    if (!Base::CanReturnString(text)) return text;
    for (int i = 0; i < Base::Length(); ++i) {
      if (i > 0) text += ", ";
      text += EntryToString(i);
    }
    return text;
  }

 protected:
  ClassTypeParallelCollectionLight() = default;

  // The companion list takes the value list's starting size and fullness, so both come back in the same
  // shape whenever they re-create their storage after a clear.
  void InitializeParallelCollection(bool startFull, std::string classCode, std::string className) {
    parallels = std::make_unique<SmartCollection<T2>>(startFull);
    Base::InitializeSmartCollection(startFull, std::move(classCode), std::move(className));
  }
  void InitializeParallelCollection(int startingSize, bool startFull, std::string classCode, std::string className) {
    parallels = std::make_unique<SmartCollection<T2>>(startingSize, startFull);
    Base::InitializeSmartCollection(startingSize, startFull, std::move(classCode), std::move(className));
  }
  void InitializeParallelCollection(const std::vector<T1>& startingValues, bool startFull, std::string classCode,
                                    std::string className) {
    parallels = std::make_unique<SmartCollection<T2>>(static_cast<int>(startingValues.size()), startFull);
    Base::InitializeSmartCollection(startingValues, startFull, std::move(classCode), std::move(className));
  }

  // Through the companion list's indexer: a bad index is reported by it ("SMCL") and reads the default.
  void SetParallel(int index, const T2& parallelValue) { parallels->SetItem(index, parallelValue); }
  T2 GetParallel(int index) const { return parallels->Item(index); }

  // "{value} : {companion}", the value read straight from storage (callers pass valid indexes).
  std::string EntryToString(int index) const {
    return ElementText(Base::Slot(index)) + " : " + ElementText(GetParallel(index));
  }

  // Starting values give the value list entries without adds; give each of them a default companion.
  // Without starting values the companion list's own lazy storage already has the value list's shape.
  void OnInitialize(const std::vector<T1>* startingValues) override {
    if (!startingValues || Base::StartFull()) return;
    parallels->Clear(false);
    for (int i = 0; i < Base::length(); ++i) parallels->Add(T2{});
  }
  void OnClear(bool removeEntries) override { parallels->Clear(removeEntries); }
  void OnChange(int indexToChange, const T1& newValue) override { parallels->SetItem(indexToChange, T2{}); }
  void OnAdd(int indexAdded, bool entryAddedToEnd) override {
    if (entryAddedToEnd) {
      parallels->Add(T2{});
    } else {
      parallels->Insert(indexAdded, T2{});
    }
  }
  void OnContract(int indexRemoved, int totalRemoved) override { parallels->Contract(indexRemoved, totalRemoved); }

  // Owned; made by the initialisation and never replaced. Held by pointer so that reading a companion,
  // which may create the companion storage lazily, also works on a const collection.
  std::unique_ptr<SmartCollection<T2>> parallels;
};

template <class T1, class T2>
class ClassTypeParallelCollection : public ClassTypeParallelCollectionLight<T1, T2> {
  using Base = ClassTypeParallelCollectionLight<T1, T2>;

 public:
  // The value with a default companion at the same index.
  int Add(const T1& value) { return Base::AddEntry(value); }
  void AddNew(const T1& value) { Base::AddNewEntry(value); }
  void Insert(int index, const T1& value) { Base::InsertEntry(index, value); }

 protected:
  ClassTypeParallelCollection() = default;

  int AddBoth(const T1& value, const T2& parallelValue) {
    int index = Add(value);
    Base::SetParallel(index, parallelValue);
    return index;
  }
};

}  // namespace ArrayUtils
