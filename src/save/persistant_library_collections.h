#pragma once
// The collection library's fixed array, growable list and sliding window kept in the preference store, one
// entry per element under the key followed by the element's index in at least two digits (A00, A01, ...),
// through TypeUtils::PreferencesInterface. There is no count entry: an array or buffer reads back as many
// slots as it has, a list as many as it is made with.
//
// The stored entries follow the elements: made from the store (a stored element wins over a starting value),
// written on every element change that differs, on every addition and insertion, rewritten after removals
// (vacated entries deleted) and deleted by a clear.

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "collections/array.h"
#include "collections/buffer.h"
#include "collections/list.h"
#include "save/persistant_collection.h"
#include "save/preferences_interface.h"

namespace persisted_detail {

// The entry keeping the three persisted kinds share. Base is the collection library's array, list or sliding
// window of T; its hooks mirror every slot into the store under the key.
template <class Base, class T>
class PersistedEntries : public Base {
 protected:
  explicit PersistedEntries(std::string_view preferencesKey) : preferencesInterface(preferencesKey) {}

  void OnInitialize(const std::vector<T>* startingValues) override {
    std::vector<T> slots(static_cast<size_t>(SlotCount()));
    preferencesInterface.ReadStartingValues(std::span<T>(slots), startingValues);
    for (int i = 0; i < SlotCount(); ++i) Base::Slot(i) = slots[static_cast<size_t>(i)];
  }
  void PreClear(bool removeEntries) override {
    if (removeEntries) preferencesInterface.RemoveAll(SlotCount());
  }
  void PreChange(int index, const T& value) override {
    preferencesInterface.WriteNew(value, std::span<const T>(&Base::Slot(0), static_cast<size_t>(SlotCount())), index);
  }
  void OnAdd(int indexAdded, bool) override { RewriteFrom(indexAdded); }
  void OnContract(int indexRemoved, int totalRemoved) override {
    if (this->Length() == 0) return;
    RewriteFrom(indexRemoved);
    for (int i = this->Length(); i < this->Length() + totalRemoved; ++i) preferencesInterface.Remove(i);
  }

  void RewriteFrom(int first) {
    for (int i = std::max(first, 0); i < this->Length(); ++i) preferencesInterface.Write(Base::Slot(i), i);
  }

  TypeUtils::PreferencesInterface<T> preferencesInterface;

 private:
  int SlotCount() const { return Base::size(); }
};

}  // namespace persisted_detail

template <class T>
class PersistantCollection::Array : public persisted_detail::PersistedEntries<ArrayUtils::Array<T>, T> {
  using Base = ArrayUtils::Array<T>;
  using Entries = persisted_detail::PersistedEntries<Base, T>;

 public:
  static constexpr const char* classCode = "PTAR";
  static constexpr const char* className = "Persistant Array";
  static constexpr bool startFull = true;

  Array(std::string_view preferencesKey, int length) : Entries(preferencesKey) {
    Base::InitializeSmartCollection(length, startFull, classCode, className);
  }
  Array(std::string_view preferencesKey, const std::vector<T>& startingValues) : Entries(preferencesKey) {
    Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
  }
};

template <class T>
class PersistantCollection::List : public persisted_detail::PersistedEntries<ArrayUtils::List<T>, T> {
  using Base = ArrayUtils::List<T>;
  using Entries = persisted_detail::PersistedEntries<Base, T>;

 public:
  static constexpr const char* classCode = "PTLT";
  static constexpr const char* className = "Persistant List";
  static constexpr bool startFull = false;

  explicit List(std::string_view preferencesKey) : Entries(preferencesKey) {
    Base::InitializeSmartCollection(startFull, classCode, className);
  }
  List(std::string_view preferencesKey, int startingSize) : Entries(preferencesKey) {
    Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
  }
  List(std::string_view preferencesKey, const std::vector<T>& startingValues) : Entries(preferencesKey) {
    Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
  }
};

template <class T>
class PersistantCollection::Buffer : public persisted_detail::PersistedEntries<ArrayUtils::Buffer<T>, T> {
  using Base = ArrayUtils::Buffer<T>;
  using Entries = persisted_detail::PersistedEntries<Base, T>;

 public:
  // The buffer is set up as a plain sliding window, so its messages carry the plain buffer's code and name;
  // these name the persisted kind.
  static constexpr const char* classCode = "PTBF";
  static constexpr const char* className = "Persistant Buffer";
  static constexpr bool startFull = false;

  Buffer(std::string_view preferencesKey, int startingSize) : Entries(preferencesKey) {
    Base::InitializeBuffer(startingSize);
  }

 protected:
  // A full window slides every entry, so every entry is rewritten.
  void OnAdd(int, bool) override { this->RewriteFrom(0); }
};
