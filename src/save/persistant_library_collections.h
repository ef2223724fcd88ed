#pragma once
// The collection library's fixed array, growable list and sliding window kept in the preference store, one
// entry per element under the key followed by the element's index in at least two digits (A00, A01, ...),
// through TypeUtils::PreferencesInterface. There is no count entry: an array or buffer reads back as many
// slots as it has, a list as many as it is made with.
//
// The stored entries follow the elements: made from the store (a stored element wins over a starting value),
// written on every element change that differs, on every addition and insertion, rewritten after removals
// (vacated entries deleted) and deleted by a clear.

#include <span>
#include <string_view>
#include <vector>

#include "collections/array.h"
#include "collections/buffer.h"
#include "collections/list.h"
#include "save/persistant_collection.h"
#include "save/preferences_interface.h"

namespace persisted_detail {

// The hooks the three persisted kinds share; C is the collection, reached through its protected slots.
template <class T, class C>
struct EntryHooks {
  static void Fill(C& c, TypeUtils::PreferencesInterface<T>& prefs, const std::vector<T>* startingValues) {
    std::vector<T> slots(static_cast<size_t>(c.SlotCount()));
    prefs.ReadStartingValues(std::span<T>(slots), startingValues);
    for (int i = 0; i < c.SlotCount(); ++i) c.SlotAt(i) = slots[static_cast<size_t>(i)];
  }
  static void RewriteFrom(C& c, TypeUtils::PreferencesInterface<T>& prefs, int first) {
    for (int i = std::max(first, 0); i < c.Length(); ++i) prefs.Write(c.SlotAt(i), i);
  }
};

}  // namespace persisted_detail

template <class T>
class PersistantCollection::Array : public ArrayUtils::Array<T> {
  using Base = ArrayUtils::Array<T>;
  friend struct persisted_detail::EntryHooks<T, Array>;

 public:
  static constexpr const char* classCode = "PTAR";
  static constexpr const char* className = "Persistant Array";
  static constexpr bool startFull = true;

  Array(std::string_view preferencesKey, int length) : preferencesInterface(preferencesKey) {
    Base::InitializeSmartCollection(length, startFull, classCode, className);
  }
  Array(std::string_view preferencesKey, const std::vector<T>& startingValues) : preferencesInterface(preferencesKey) {
    Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
  }

 protected:
  using Hooks = persisted_detail::EntryHooks<T, Array>;
  void OnInitialize(const std::vector<T>* startingValues) override {
    Hooks::Fill(*this, preferencesInterface, startingValues);
  }
  void PreClear(bool removeEntries) override {
    if (removeEntries) preferencesInterface.RemoveAll(SlotCount());
  }
  void PreChange(int index, const T& value) override {
    preferencesInterface.WriteNew(value, std::span<const T>(&SlotAt(0), static_cast<size_t>(SlotCount())), index);
  }
  void OnAdd(int indexAdded, bool) override { Hooks::RewriteFrom(*this, preferencesInterface, indexAdded); }
  void OnContract(int indexRemoved, int totalRemoved) override {
    if (this->Length() == 0) return;
    Hooks::RewriteFrom(*this, preferencesInterface, indexRemoved);
    for (int i = this->Length(); i < this->Length() + totalRemoved; ++i) preferencesInterface.Remove(i);
  }

 private:
  int SlotCount() const { return Base::size(); }
  T& SlotAt(int i) { return Base::Slot(i); }
  TypeUtils::PreferencesInterface<T> preferencesInterface;
};

template <class T>
class PersistantCollection::List : public ArrayUtils::List<T> {
  using Base = ArrayUtils::List<T>;
  friend struct persisted_detail::EntryHooks<T, List>;

 public:
  static constexpr const char* classCode = "PTLT";
  static constexpr const char* className = "Persistant List";
  static constexpr bool startFull = false;

  explicit List(std::string_view preferencesKey) : preferencesInterface(preferencesKey) {
    Base::InitializeSmartCollection(startFull, classCode, className);
  }
  List(std::string_view preferencesKey, int startingSize) : preferencesInterface(preferencesKey) {
    Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
  }
  List(std::string_view preferencesKey, const std::vector<T>& startingValues) : preferencesInterface(preferencesKey) {
    Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
  }

 protected:
  using Hooks = persisted_detail::EntryHooks<T, List>;
  void OnInitialize(const std::vector<T>* startingValues) override {
    Hooks::Fill(*this, preferencesInterface, startingValues);
  }
  void PreClear(bool removeEntries) override {
    if (removeEntries) preferencesInterface.RemoveAll(SlotCount());
  }
  void PreChange(int index, const T& value) override {
    preferencesInterface.WriteNew(value, std::span<const T>(&SlotAt(0), static_cast<size_t>(SlotCount())), index);
  }
  void OnAdd(int indexAdded, bool) override { Hooks::RewriteFrom(*this, preferencesInterface, indexAdded); }
  void OnContract(int indexRemoved, int totalRemoved) override {
    if (this->Length() == 0) return;
    Hooks::RewriteFrom(*this, preferencesInterface, indexRemoved);
    for (int i = this->Length(); i < this->Length() + totalRemoved; ++i) preferencesInterface.Remove(i);
  }

 private:
  int SlotCount() const { return Base::size(); }
  T& SlotAt(int i) { return Base::Slot(i); }
  TypeUtils::PreferencesInterface<T> preferencesInterface;
};

template <class T>
class PersistantCollection::Buffer : public ArrayUtils::Buffer<T> {
  using Base = ArrayUtils::Buffer<T>;
  friend struct persisted_detail::EntryHooks<T, Buffer>;

 public:
  // The buffer is set up as a plain sliding window, so its messages carry the plain buffer's code and name;
  // these name the persisted kind.
  static constexpr const char* classCode = "PTBF";
  static constexpr const char* className = "Persistant Buffer";
  static constexpr bool startFull = false;

  Buffer(std::string_view preferencesKey, int startingSize) : preferencesInterface(preferencesKey) {
    Base::InitializeBuffer(startingSize);
  }

 protected:
  using Hooks = persisted_detail::EntryHooks<T, Buffer>;
  void OnInitialize(const std::vector<T>* startingValues) override {
    Hooks::Fill(*this, preferencesInterface, startingValues);
  }
  void PreClear(bool removeEntries) override {
    if (removeEntries) preferencesInterface.RemoveAll(SlotCount());
  }
  void PreChange(int index, const T& value) override {
    preferencesInterface.WriteNew(value, std::span<const T>(&SlotAt(0), static_cast<size_t>(SlotCount())), index);
  }
  // A full window slides every entry, so every entry is rewritten.
  void OnAdd(int, bool) override { Hooks::RewriteFrom(*this, preferencesInterface, 0); }
  void OnContract(int indexRemoved, int totalRemoved) override {
    if (this->Length() == 0) return;
    Hooks::RewriteFrom(*this, preferencesInterface, indexRemoved);
    for (int i = this->Length(); i < this->Length() + totalRemoved; ++i) preferencesInterface.Remove(i);
  }

 private:
  int SlotCount() const { return Base::size(); }
  T& SlotAt(int i) { return Base::Slot(i); }
  TypeUtils::PreferencesInterface<T> preferencesInterface;
};
