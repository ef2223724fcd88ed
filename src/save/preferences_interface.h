/*
 * Turns a key, a key with an index or a key with a postfix into one full entry name, then passes
 * that name to the private functions that write, read, find or remove it. Those pick the gate
 * calls by storedType(), so both constructors run StoreType before the object can be used. A read
 * looks for the entry first and answers m_defaultValue when it is absent. The object holds no
 * stored values of its own, so each call asks the gate again.
 */
#pragma once
// A typed adapter over single preference entries for one element type. Entries are the key, the key followed
// by an index written with at least two digits ("A" and 7 give "A07"), or the key followed by a postfix.
//
// Element coding: int an integer entry; integer pair two integer entries, entry + ".x" and entry + ".y";
// float a float entry; text a text entry; bool an integer entry 1 or 0 (only 1 reads as true). Any other
// element type is neither written nor read, with a "PCPM: ERROR:" line. All access goes through the gate.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "collections/type_interface.h"
#include "save/player_prefences.h"
#include "save/type_utils.h"

namespace TypeUtils {

template <class T>
class PreferencesInterface : public TypeInterface<T> {
  using Base = TypeInterface<T>;
  using StoredType = typename Base::StoredType;

 public:
  static constexpr const char* indexFormat = "D2";

  // The base is built with its deferring tag and StoreType runs here in the body, because virtual
  // calls made inside the base constructor would not yet reach this class's TryDebugError. With no
  // starting value given, absent entries read as T{}.
  explicit PreferencesInterface(std::string_view preferencesKey) : Base(typename Base::DeferStoreType{}) {
    Base::StoreType();
    ConfigurePreferencesInterface(preferencesKey, T{});
  }
  // startingValue only becomes the answer for absent entries; constructing the object writes
  // nothing to the store.
  PreferencesInterface(std::string_view preferencesKey, T startingValue) : Base(typename Base::DeferStoreType{}) {
    Base::StoreType();
    ConfigurePreferencesInterface(preferencesKey, std::move(startingValue));
  }

  const T& DefaultValue() const { return m_defaultValue; }
  const std::string& Key() const { return key; }

  void Write(const T& value) { WriteToPreferences(key, value); }
  void Write(const T& value, int keyIndex) { WriteToPreferences(ToKey(keyIndex), value); }
  void Write(const T& value, std::string_view keyPostfix) { WriteToPreferences(ToKey(keyPostfix), value); }
  // firstIndex is a position in both the values and the entries, not an offset added to the
  // entries. With four values and firstIndex 2, values[2] and values[3] go to the entries of index
  // 2 and 3, and entries 0 and 1 stay as they are.
  void Write(std::span<const T> values, int firstIndex) {
    for (int i = firstIndex; i < static_cast<int>(values.size()); ++i) Write(values[static_cast<size_t>(i)], i);
  }
  // Skips the write only when the old value at this index equals the new one. The comparison is
  // with the caller's oldValues, not with the store, so that span has to mirror what is stored. An
  // index outside it has nothing to compare with and is written.
  void WriteNew(const T& newValue, std::span<const T> oldValues, int index) {
    if (index >= 0 && index < static_cast<int>(oldValues.size()) &&
        ArrayUtils::ElementsEqual(oldValues[static_cast<size_t>(index)], newValue)) {
      return;
    }
    Write(newValue, index);
  }

  void Remove() { RemoveFromPreferences(key); }
  void Remove(int keyIndex) { RemoveFromPreferences(ToKey(keyIndex)); }
  void Remove(std::string_view keyPostfix) { RemoveFromPreferences(ToKey(keyPostfix)); }
  void RemoveAll(int arrayLength) {
    for (int i = 0; i < arrayLength; ++i) Remove(i);
  }
  void RemoveAll(std::span<const T> values) { RemoveAll(static_cast<int>(values.size())); }
  void RemoveFirst(int totalToRemove) {
    for (int i = 0; i < totalToRemove; ++i) Remove(i);
  }
  // Removes the tail of an array by index: RemoveLast(2, 5) removes entries 3 and 4. Asking for
  // more than there is starts below zero, so RemoveLast(5, 3) counts from -2 and skips -2 and -1
  // before removing 0, 1 and 2.
  void RemoveLast(int totalToRemove, int arrayLength) {
    if (totalToRemove <= 0) return;
    for (int i = arrayLength - totalToRemove; i < arrayLength; ++i) {
      if (i >= 0) Remove(i);
    }
  }

  bool CanFind() { return CanFindInPreferences(key); }
  bool CanFind(int keyIndex) { return CanFindInPreferences(ToKey(keyIndex)); }
  bool CanFind(std::string_view keyPostfix) { return CanFindInPreferences(ToKey(keyPostfix)); }
  bool CanFind(T& foundValue) { return CanFindInPreferences(key, foundValue); }
  bool CanFind(int keyIndex, T& foundValue) { return CanFindInPreferences(ToKey(keyIndex), foundValue); }
  bool CanFind(std::string_view keyPostfix, T& foundValue) {
    return CanFindInPreferences(ToKey(keyPostfix), foundValue);
  }

  T Read() { return ReadFromPreferences(key); }
  T Read(int keyIndex) { return ReadFromPreferences(ToKey(keyIndex)); }
  T Read(std::string_view keyPostfix) { return ReadFromPreferences(ToKey(keyPostfix)); }

  // Fills every slot: the stored element i, else starting value i when there is one, else the default value.
  void ReadStartingValues(std::span<T> slots, const std::vector<T>* startingValues) {
    // The choice rests on whether the entry exists, not on its value, so a stored value equal to
    // the default still wins. With three slots, starting values {5, 6}, default 0 and only entry 1
    // stored as 9, the slots become 5, 9, 0.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      bool found = false;
      T value = ReadFromPreferences(ToKey(i), found);
      if (!found) {
        value = startingValues && i < static_cast<int>(startingValues->size())
                    ? (*startingValues)[static_cast<size_t>(i)]
                    : m_defaultValue;
      }
      slots[static_cast<size_t>(i)] = value;
    }
  }

 protected:
  void TryDebugError(const std::string& debugAction) override {
    Debuger::LogErrorFormat(
        "PCPM: ERROR: Attempt to {0} a PreferencesInterface of type '{1}' for Persistant variable with a Preferences "
        "key of '{2}'.   However, this specific type of PreferencesInterface which has not yet been configured",
        debugAction, ArrayUtils::TypeName<T>::Get(), key);
  }

 private:
  void ConfigurePreferencesInterface(std::string_view preferencesKey, T defaultValue) {
    key = std::string(preferencesKey);
    m_defaultValue = std::move(defaultValue);
  }

  // Between the element type and the type an entry is stored as.
  template <class To>
  static To ConvertTo(const T& value) {
    return Convert<T, To>(value);
  }
  template <class From>
  static T ConvertFrom(const From& value) {
    return Convert<From, T>(value);
  }

  std::string ToKey(std::string_view keyPostfix) const { return key + std::string(keyPostfix); }
  // Index and postfix names share one space: index 7 and the postfix "07" address the same entry.
  std::string ToKey(int keyIndex) const { return key + save_format::FormatInt(keyIndex, indexFormat); }

  void WriteToPreferences(const std::string& entry, const T& value) {
    switch (this->storedType()) {
      case StoredType::Integer:
        PlayerPrefences::SetInt(entry, ConvertTo<int>(value));
        return;
      case StoredType::IntegerPair:
        // This case is compiled for every T, and only IntPair is known here to have x and y; the
        // constexpr test keeps other element types compiling.
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) {
          PlayerPrefences::SetInt(entry + ".x", value.x);
          PlayerPrefences::SetInt(entry + ".y", value.y);
        }
        return;
      case StoredType::Float:
        PlayerPrefences::SetFloat(entry, ConvertTo<float>(value));
        return;
      case StoredType::String:
        PlayerPrefences::SetString(entry, ConvertTo<std::string>(value));
        return;
      case StoredType::Bool:
        PlayerPrefences::SetInt(entry, ConvertTo<bool>(value) ? 1 : 0);
        return;
      case StoredType::Null:
        TryDebugError("write to");
        return;
    }
  }

  T ReadFromPreferences(const std::string& entry) {
    bool found = false;
    return ReadFromPreferences(entry, found);
  }
  T ReadFromPreferences(const std::string& entry, bool& wasFound) {
    // Presence is settled before any value is fetched. While the gate is off HasKey answers false,
    // so the read returns m_defaultValue and the gate's own -1 or -1.0 does not come through as if
    // it were stored data.
    wasFound = CanFindInPreferences(entry);
    if (!wasFound) return m_defaultValue;
    switch (this->storedType()) {
      case StoredType::Integer:
        return ConvertFrom(PlayerPrefences::GetInt(entry));
      case StoredType::IntegerPair:
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) {
          return MathUtils::IntPair(PlayerPrefences::GetInt(entry + ".x"), PlayerPrefences::GetInt(entry + ".y"));
        }
        return T{};
      case StoredType::Float:
        return ConvertFrom(PlayerPrefences::GetFloat(entry));
      case StoredType::String:
        return ConvertFrom(PlayerPrefences::GetString(entry));
      case StoredType::Bool:
        return ConvertFrom(PlayerPrefences::GetInt(entry) == 1);
      case StoredType::Null:
        break;
    }
    // Reached for an unsupported element type when an entry of that name exists. The answer is
    // then T{}, while an absent entry has already returned m_defaultValue above, without an error
    // line.
    TryDebugError("read from");
    return T{};
  }

  // A pair counts as present only when both halves exist, because a read needs x and y together.
  bool CanFindInPreferences(const std::string& entry) {
    if (this->storedType() == StoredType::IntegerPair) {
      return PlayerPrefences::HasKey(entry + ".x") && PlayerPrefences::HasKey(entry + ".y");
    }
    return PlayerPrefences::HasKey(entry);
  }
  bool CanFindInPreferences(const std::string& entry, T& foundValue) {
    bool found = false;
    // foundValue is overwritten in either case: on a miss it receives m_defaultValue, so a caller
    // can't rely on its earlier content surviving.
    foundValue = ReadFromPreferences(entry, found);
    return found;
  }

  void RemoveFromPreferences(const std::string& entry) {
    if (!CanFindInPreferences(entry)) return;
    if (this->storedType() == StoredType::IntegerPair) {
      PlayerPrefences::DeleteKey(entry + ".x");
      PlayerPrefences::DeleteKey(entry + ".y");
    } else {
      PlayerPrefences::DeleteKey(entry);
    }
  }

  std::string key;
  T m_defaultValue{};
};

}  // namespace TypeUtils
