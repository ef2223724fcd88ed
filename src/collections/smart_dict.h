#pragma once
// The library's dictionary: a list of keys and a list of values side by side, value i belonging to key i.
// Every key lookup is a linear scan from the front, first match wins; insertion order is the only order.
// A missing or duplicate key or a bad position is logged (warnings for keys, errors for positions) and
// answered with the default value or ignored.

#include <memory>
#include <span>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "collections/element_traits.h"
#include "collections/list.h"

namespace ArrayUtils {

template <class K, class V>
class SmartDict {
 public:
  // The operation named in messages.
  enum class Operation : int { Get = 0, Set = 1, Add = 2 };

  // Reading and writing by key through operator[].
  class ValueRef {
   public:
    ValueRef(SmartDict& owner, K key) : m_owner(owner), m_key(std::move(key)) {}
    operator V() const { return m_owner.Item(m_key); }
    ValueRef& operator=(const V& value) {
      m_owner.SetItem(m_key, value);
      return *this;
    }

   private:
    SmartDict& m_owner;
    K m_key;
  };

  explicit SmartDict(bool allowDuplicateKeys)
      : keys(std::make_shared<List<K>>()),
        values(std::make_shared<List<V>>()),
        allowDuplicateKeys(allowDuplicateKeys) {}

  // Adopts the two lists as they are, shared with the caller. They are meant to have equal lengths;
  // a mismatch is reported, since every positional operation assumes it.
  SmartDict(std::shared_ptr<List<K>> startingKeys, std::shared_ptr<List<V>> startingValues, bool allowDuplicateKeys)
      : keys(startingKeys ? std::move(startingKeys) : std::make_shared<List<K>>()),
        values(startingValues ? std::move(startingValues) : std::make_shared<List<V>>()),
        allowDuplicateKeys(allowDuplicateKeys) {
    if (keys->Length() != values->Length()) {
      Debuger::LogWarningFormat("SMDT: received {0} keys and {1} values for a SmartDict; they should be equal in number",
                                keys->Length(), values->Length());
    }
  }

  int Length() const { return keys->Length(); }
  int LastIndex() const { return keys->LastIndex(); }
  V Last() { return values->Item(keys->LastIndex()); }

  // The backing arrays themselves; their capacity may exceed Length, so read only the first Length
  // entries. Empty spans while the lists have no storage.
  std::span<K> Keys() { return keys->ToArray(); }
  std::span<V> Values() { return values->ToArray(); }

  bool AllowsDuplicateKeys() const { return allowDuplicateKeys; }

  // ---- by key ----------------------------------------------------------------------------------------

  V Item(const K& key) {
    int index;
    if (keys->Contains(key, index)) return values->Item(index);
    Debuger::LogWarning(KeyMessage(Operation::Get, key, V{}));
    return V{};
  }
  // Replaces the value of an existing key; a missing key stores nothing (writing never adds).
  void SetItem(const K& key, const V& value) {
    int index;
    if (keys->Contains(key, index)) {
      values->SetItem(index, value);
      return;
    }
    Debuger::LogWarning(KeyMessage(Operation::Set, key, value));
  }
  ValueRef operator[](const K& key) { return ValueRef(*this, key); }

  // ---- adding and removing ---------------------------------------------------------------------------

  // Answers the new entry's position, or, for a refused duplicate, the position of the existing key.
  int Add(const K& key, const V& value) {
    int index;
    if (!allowDuplicateKeys && keys->Contains(key, index)) {
      Debuger::LogWarning(KeyMessage(Operation::Add, key, V{}));
      return index;
    }
    keys->Add(key);
    values->Add(value);
    return keys->LastIndex();
  }
  // Never stores a second equal key, whatever the duplicates flag says; silent when the key exists.
  int AddNew(const K& key, const V& value) {
    int index;
    if (keys->Contains(key, index)) return index;
    return Add(key, value);
  }
  void Remove(const K& key) {
    int index;
    if (keys->Contains(key, index)) {
      keys->RemoveAt(index);
      values->RemoveAt(index);
    }
  }
  void RemoveAt(int index) {
    if (!keys->ContainsIndex(index)) return;
    keys->RemoveAt(index);
    values->RemoveAt(index);
  }
  void Clear() {
    keys->Clear();
    values->Clear();
  }

  // ---- queries -----------------------------------------------------------------------------------------

  bool ContainsKey(const K& key) const { return keys->Contains(key); }
  bool ContainsKey(const K& key, int& foundAtIndex) const { return keys->Contains(key, foundAtIndex); }
  bool ContainsNotKey(const K& key) const { return !ContainsKey(key); }
  bool ContainsNotKey(const K& key, int& foundAtIndex) const { return !ContainsKey(key, foundAtIndex); }
  bool ContainsValue(const V& value) const { return values->Contains(value); }
  bool ContainsValue(const V& value, int& foundAtIndex) const { return values->Contains(value, foundAtIndex); }
  bool ContainsNotValue(const V& value) const { return !ContainsValue(value); }
  bool ContainsNotValue(const V& value, int& foundAtIndex) const { return !ContainsValue(value, foundAtIndex); }
  bool ContainsIndex(int index) const { return keys->ContainsIndex(index); }
  bool ContainsNotIndex(int index) const { return keys->ContainsNotIndex(index); }
  int IndexOfKey(const K& key) const { return keys->IndexOf(key); }
  int IndexOfValue(const V& value) const { return values->IndexOf(value); }

  // ---- by position ---------------------------------------------------------------------------------------

  bool TryGetKeyByIndex(int index, K& keyAtIndex) {
    if (keys->ContainsIndex(index)) {
      keyAtIndex = keys->Item(index);
      return true;
    }
    Debuger::LogError(IndexMessage(Operation::Get, index));
    keyAtIndex = K{};
    return false;
  }
  // No duplicate test: this can leave two equal keys even when duplicates are not allowed.
  bool TrySetKeyByIndex(int index, const K& replacementKey) {
    if (keys->ContainsIndex(index)) {
      keys->SetItem(index, replacementKey);
      return true;
    }
    Debuger::LogError(IndexMessage(Operation::Set, index));
    return false;
  }
  bool TryGetValueByIndex(int index, V& valueAtIndex) {
    if (values->ContainsIndex(index)) {
      valueAtIndex = values->Item(index);
      return true;
    }
    Debuger::LogError(IndexMessage(Operation::Get, index));
    valueAtIndex = V{};
    return false;
  }
  bool TrySetValueByIndex(int index, const V& replacementValue) {
    if (values->ContainsIndex(index)) {
      values->SetItem(index, replacementValue);
      return true;
    }
    Debuger::LogError(IndexMessage(Operation::Set, index));
    return false;
  }

  K GetKeyByIndex(int index) {
    K key{};
    TryGetKeyByIndex(index, key);
    return key;
  }
  K GetKeyByIndex(int index, bool& indexWasValid) {
    K key{};
    indexWasValid = TryGetKeyByIndex(index, key);
    return key;
  }
  V GetValueByIndex(int index) {
    V value{};
    TryGetValueByIndex(index, value);
    return value;
  }
  V GetValueByIndex(int index, bool& indexWasValid) {
    V value{};
    indexWasValid = TryGetValueByIndex(index, value);
    return value;
  }
  void SetKeyByIndex(int index, const K& replacementKey) { TrySetKeyByIndex(index, replacementKey); }
  void SetKeyByIndex(int index, const K& replacementKey, bool& indexWasValid) {
    indexWasValid = TrySetKeyByIndex(index, replacementKey);
  }
  void SetValueByIndex(int index, const V& replacementValue) { TrySetValueByIndex(index, replacementValue); }
  void SetValueByIndex(int index, const V& replacementValue, bool& indexWasValid) {
    indexWasValid = TrySetValueByIndex(index, replacementValue);
  }

  // ---- text ----------------------------------------------------------------------------------------------

  // "Null" when empty; otherwise key, separator, value for every position, joined by entrySeperator.
  std::string ToString(const std::string& entrySeperator, const std::string& keyToValueSeperator) const {
    if (Length() == 0) return "Null";
    std::span<const K> keyArray = std::as_const(*keys).ToArray();
    std::span<const V> valueArray = std::as_const(*values).ToArray();
    std::string text;
    for (int i = 0; i < Length(); ++i) {
      if (i > 0) text += entrySeperator;
      text += ElementText(keyArray[static_cast<size_t>(i)]);
      text += keyToValueSeperator;
      if (static_cast<size_t>(i) < valueArray.size()) text += ElementText(valueArray[static_cast<size_t>(i)]);
    }
    return text;
  }

 private:
  static std::string Pattern(Operation operation, const std::string& shownValue, const std::string& invalidPart) {
    switch (operation) {
      case Operation::Get:
        return fmt::format("SMDT: attempt to get value from a SmartDict using the invalid {0}", invalidPart);
      case Operation::Set:
        return fmt::format(
            "SMDT: attempt to set value of '{0}' for a SmartDict using the invalid {1}.  Returning {2} "
            "value of {3}",
            shownValue, invalidPart, TypeName<V>::Get(), DefaultText<V>());
      case Operation::Add:
        return fmt::format("SMDT: attempt to add a new value of '{0}' to a SmartDict using the duplicate {1}",
                           shownValue, invalidPart);
    }
    return {};
  }
  std::string KeyMessage(Operation operation, const K& key, const V& shownValue) const {
    return Pattern(operation, ElementText(shownValue), fmt::format("key: '{0}'", ElementText(key)));
  }
  std::string IndexMessage(Operation operation, int index) const {
    return Pattern(operation, DefaultText<V>(),
                   fmt::format("index: {0} (outside of current index range of 0 to {1})", index, keys->Length() - 1));
  }

  std::shared_ptr<List<K>> keys;
  std::shared_ptr<List<V>> values;
  bool allowDuplicateKeys;
};

}  // namespace ArrayUtils
