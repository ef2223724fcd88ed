#pragma once
// The collection base opened up for adding, and the general smart collection whose start-full flag is
// chosen per instance and whose growth, removal and clearing steps are public (the companion list of
// the parallel collections keeps itself in step through them).

#include <optional>
#include <string>
#include <vector>

#include "collections/smart_collection_light.h"

namespace ArrayUtils {

template <class T>
class ClassTypeSmartCollection : public ClassTypeSmartCollectionLight<T> {
  using Base = ClassTypeSmartCollectionLight<T>;

 public:
  // Appends the value (a full collection grows by one slot, or a sliding window drops its oldest entry)
  // and answers its index.
  int Add(const T& value) { return Base::AddEntry(value); }
  // Appends only when no entry equals the value.
  void AddNew(const T& value) { Base::AddNewEntry(value); }
  // Inserts before an existing entry; any other index is logged and changes nothing.
  void Insert(int index, const T& value) { Base::InsertEntry(index, value); }

 protected:
  ClassTypeSmartCollection() = default;
};

template <class T>
class SmartCollection : public ClassTypeSmartCollection<T> {
  using Base = ClassTypeSmartCollection<T>;

 public:
  static constexpr const char* classCode = "SMCL";
  static constexpr const char* className = "Smart Collection";

  explicit SmartCollection(bool startFull) { Base::InitializeSmartCollection(startFull, classCode, className); }
  SmartCollection(int startingSize, bool startFull) {
    Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
  }
  SmartCollection(const std::vector<T>& startingValues, bool startFull) {
    Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
  }

  using Base::Clear;
  using Base::Extend;

  // Room for one more entry, at indexToInsert when given, else at the end.
  void Extend(std::optional<int> indexToInsert) { Base::TryEnactExtend(indexToInsert); }
  void Contract(int indexToRemove, int totalToRemove) { Base::EnactContract(indexToRemove, totalToRemove); }
  // true is what Clear() passes to the clear hooks, false what Reset() passes.
  void Clear(bool removeEntries) { Base::EnactClear(removeEntries); }
};

}  // namespace ArrayUtils
