/*
 * Builds lists, dictionaries and averages out of single preference entries. The list and
 * dictionary templates hold the algorithms and leave element handling to virtual hooks, which the
 * int classes fill in. List methods start at TryLoadValue, work on the held vector and end a
 * change in SaveValue, with ReadFromPreferences and WriteToPreferences as the list's side of
 * loading and saving. A dictionary holds no elements itself: it drives two lists whose positions
 * must match, so it reconciles their lengths before use and adds to both in one batch. The running
 * average likewise delegates to two persisted integers.
 */
#pragma once
// Whole collections in the preference store: a list bound to one key, a key/value dictionary kept as two such
// lists, and a running average kept as a persisted sum and count.
//
// Store layout (K is the collection's key):
//   list        K = the element count; K + "[" + i + "]" = element i (plain decimal index: PlayTimes[0])
//   dictionary  nothing under K; the keys as a list under K + "Keys", the values as a list under K + "Values"
//   running     nothing under K; K + "Sum" and K + "Count" as persisted integers
//
// Stored data is checked before use: a stored count above the list's maximum (or kMaxStoredLength when it has
// none) is logged and read only that far, and a dictionary whose key and value lists disagree in length is
// read up to the shorter one.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "save/persistant.h"

// A scope without state of its own; the nested classes are defined after it, where
// kMaxStoredLength is already known to them.
class PersistantCollection {
 public:
  template <class T>
  class ClassTypePersistantList;
  class IntList;
  template <class K, class V>
  class ClassTypePersistantDict;
  class IntDict;
  class RunningValue;
  template <class T>
  class Array;
  template <class T>
  class List;
  template <class T>
  class Buffer;

  // The most elements a list without a maximum reads back from the store.
  static constexpr int kMaxStoredLength = 4096;
};

// The list algorithms, with hooks that take an index into localValues instead of an element.
// hasArray separates a list that was not set or was cleared ("Null") from one set to no elements
// ("Empty"). The hooks index without a check, so their callers must have loaded the list and
// validated the index first.
template <class T>
class PersistantCollection::ClassTypePersistantList : public Persistant::ClassTypePersistant {
 public:
  int Length() {
    TryLoadValue();
    return static_cast<int>(localValues.size());
  }

  // Answers a copy, so an element cannot be changed through it; a bad index gives the invalid
  // value instead of reading out of range.
  T operator[](int index) { return Get(index); }

  void Set(const std::vector<T>& newValues) { Set(newValues, false); }
  // Replaces the whole list. Equal contents are not saved again unless forceSet is true. An unset
  // list counts as different from an empty vector, so setting one on it does store a count of 0.
  void Set(const std::vector<T>& newValues, bool forceSet) {
    TryLoadValue();
    if (!forceSet && IsArrayEqualTo(newValues)) return;
    localValues = newValues;
    hasArray = true;
    SortAndSave();
  }
  bool Set(int index, const T& newValue) { return CanSet(index, newValue); }
  // True means the index was valid, not that something changed: storing the value already there
  // answers true without a save. IsValidIndex turns a negative index into its real position in
  // this method's own copy, which the lines after it then use.
  bool CanSet(int index, const T& newValue) {
    TryLoadValue();
    if (!IsValidIndex(index)) return false;
    if (IsValueNotEqualTo(newValue, index)) {
      localValues[index] = newValue;
      SortAndSave();
    }
    return true;
  }
  bool CannotSet(int index, const T& newValue) { return !CanSet(index, newValue); }

  T Append(int index) { return Append(index, GetOneValue()); }
  // A bad index gives the invalid value, which a real total can also equal; CanAppend is the form
  // that tells the two apart.
  T Append(int index, T appendAmmount) {
    T appended{};
    CanAppend(index, appendAmmount, appended);
    return appended;
  }
  bool CanAppend(int index) {
    T ignored{};
    return CanAppend(index, GetOneValue(), ignored);
  }
  bool CanAppend(int index, T appendAmmount) {
    T ignored{};
    return CanAppend(index, appendAmmount, ignored);
  }
  // Adds to an existing element and does not lengthen the list, which is Add's work. In an IntList
  // of {4, 6}, index -1 with amount 3 becomes index 1, and both the element and appendedValue
  // become 9.
  bool CanAppend(int index, T appendAmmount, T& appendedValue) {
    TryLoadValue();
    if (!IsValidIndex(index)) {
      Debuger::LogFormat("!4: {0}", index);
      appendedValue = GetInvalidValue();
      return false;
    }
    // The new value is taken before SortAndSave, since auto-sorting may move the element to
    // another index.
    appendedValue = AppendAndGetValue(index, appendAmmount);
    SortAndSave();
    return true;
  }
  bool CannotAppend(int index) { return !CanAppend(index); }
  bool CannotAppend(int index, T appendAmmount) { return !CanAppend(index, appendAmmount); }
  bool CannotAppend(int index, T appendAmmount, T& appendedValue) {
    return !CanAppend(index, appendAmmount, appendedValue);
  }

  // Puts the value at the end, dropping from the front what a maximum leaves no room for. The
  // result is built in a separate vector because Set compares it with localValues; pushing onto
  // localValues directly would look like no change and skip the save.
  void Add(const T& newValue) {
    TryLoadValue();
    std::vector<T> next;
    if (!hasArray) {
      next.push_back(newValue);
    } else {
      size_t drop = 0;
      const size_t length = localValues.size() + 1;
      // With a maximum of 3 and {1, 2, 3} held, length is 4 and drop is 1, so adding 4 gives {2,
      // 3, 4}.
      if (maxLength && static_cast<size_t>(*maxLength) < length) drop = length - static_cast<size_t>(*maxLength);
      next.assign(localValues.begin() + static_cast<std::ptrdiff_t>(std::min(drop, localValues.size())),
                  localValues.end());
      next.push_back(newValue);
    }
    Set(next, false);
  }
  bool AddNew(const T& newValue) { return CanAddNew(newValue); }
  // Values stay unique only if they are added this way or through ContainsNew; Add itself does not
  // look for duplicates.
  bool CanAddNew(const T& newValue) {
    if (Contains(newValue)) return false;
    Add(newValue);
    return true;
  }
  bool CannotAddNew(const T& newValue) { return !CanAddNew(newValue); }

  void Sort() { Sort(true); }
  // A bubble sort through the virtual comparison: in the first pass {3, 1, 2} becomes {1, 3, 2}
  // and then {1, 2, 3}. It ends in SaveValue and not in SortAndSave, which on an auto-sorted list
  // would call back into Sort without end.
  void Sort(bool sortAscending) {
    TryLoadValue();
    const int length = static_cast<int>(localValues.size());
    if (sorted || !hasArray || length < 2) return;
    for (int pass = 0; pass < length - 1; ++pass) {
      for (int i = 0; i < length - 1; ++i) {
        // IsSmallerThanNext is also true for equal neighbours, so a descending sort swaps them.
        // That does no harm, because the number of passes is fixed and does not depend on a pass
        // without swaps.
        if (IsSmallerThanNext(i) != sortAscending) std::swap(localValues[i], localValues[i + 1]);
      }
    }
    sorted = true;
    SaveValue();
  }

  // Removes the stored entries as well as the held values. Loading comes first because the held
  // size tells which element entries to delete, and the loop must run before the vector is
  // emptied. The batch takes the elements out together with their count.
  void Clear() {
    TryLoadValue();
    if (IsEmpty()) return;
    const PlayerPrefences::Batch together;
    for (int i = 0; i < static_cast<int>(localValues.size()); ++i)
      PlayerPrefences::DeleteKey(GetPreferencesEntryNameFor(i));
    localValues.clear();
    hasArray = false;
    sorted = false;
    PlayerPrefences::DeleteKey(preferencesKey);
  }

  // The held elements (empty when none are held).
  const std::vector<T>& Get() {
    TryLoadValue();
    // This is the live vector, so later changes to the list show through the reference and can
    // invalidate iterators taken from it. Copy it to keep a snapshot.
    return localValues;
  }
  const std::vector<T>& Get(bool& wasHeld) {
    wasHeld = TryLoadValue();
    return localValues;
  }
  // Element `index`; negative indexes count from the end. The invalid value for a bad index.
  T Get(int index) {
    bool found = false;
    return Get(index, found);
  }
  // Use this form where the invalid value could also be a real element; found is what tells them
  // apart.
  T Get(int index, bool& found) {
    TryLoadValue();
    found = IsValidIndex(index);
    return found ? localValues[index] : GetInvalidValue();
  }
  // IsValidIndex maps -1 to the last position; an empty list gives the invalid value.
  T GetLast() { return Get(-1); }
  T GetLast(bool& found) { return Get(-1, found); }

  // An empty list gives 0 instead of a division by zero. An IntList of {1, 2} gives 1.5, which
  // GetAverageAsInt cuts toward zero to 1.
  float GetAverage() {
    TryLoadValue();
    if (localValues.empty()) return 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < static_cast<int>(localValues.size()); ++i) sum += GetAsFloat(i);
    return sum / static_cast<float>(localValues.size());
  }
  int GetAverageAsInt() { return static_cast<int>(GetAverage()); }
  T GetSum() {
    TryLoadValue();
    T sum = GetZeroValue();
    for (int i = 0; i < static_cast<int>(localValues.size()); ++i) sum = GetSummed(sum, i);
    return sum;
  }

  bool Contains(const T& queryValue) {
    int ignored = -1;
    return Contains(queryValue, ignored);
  }
  // Scans from the front, so a duplicated value is found at its lowest index. foundAtIndex is -1
  // when nothing matches, also in an empty list.
  bool Contains(const T& queryValue, int& foundAtIndex) {
    TryLoadValue();
    foundAtIndex = -1;
    for (int i = 0; i < static_cast<int>(localValues.size()); ++i) {
      if (IsValueEqualTo(queryValue, i)) {
        foundAtIndex = i;
        return true;
      }
    }
    return false;
  }
  bool ContainsNot(const T& queryValue) { return !Contains(queryValue); }
  bool ContainsNot(const T& queryValue, int& foundAtIndex) { return !Contains(queryValue, foundAtIndex); }
  // Searches, and adds the value when it is not there; true when it was found.
  bool ContainsNew(const T& queryValue) {
    int ignored = -1;
    return ContainsNew(queryValue, ignored);
  }
  // After an addition foundAtIndex stays -1; it does not give the position of the new element.
  bool ContainsNew(const T& queryValue, int& foundAtIndex) {
    const bool found = Contains(queryValue, foundAtIndex);
    if (!found) Add(queryValue);
    return found;
  }
  // True means the value was absent and has just been added, so this call changes the list
  // although it reads like a query.
  bool ContainsNotNew(const T& queryValue) { return !ContainsNew(queryValue); }
  bool ContainsNotNew(const T& queryValue, int& foundAtIndex) { return !ContainsNew(queryValue, foundAtIndex); }

  bool IsEmpty() {
    TryLoadValue();
    return !hasArray || localValues.empty();
  }
  bool IsNotEmpty() { return !IsEmpty(); }

  std::string ToString() { return ConvertToString(std::nullopt); }
  std::string ToString(int valueIndex) { return ConvertToString(valueIndex); }
  std::string GetAsString() { return ToString(); }
  std::string GetAsString(int valueIndex) { return ToString(valueIndex); }

  // Drops held elements past `length` without writing; used when stored data disagrees with itself.
  void TruncateHeld(int length) {
    // The shortened size is also the count that a later save writes. A length at or above the held
    // size changes nothing.
    TryLoadValue();
    if (length >= 0 && static_cast<size_t>(length) < localValues.size())
      localValues.resize(static_cast<size_t>(length));
  }

 protected:
  ClassTypePersistantList() = default;

  // Supplies the key, so it must run before the list is used. A maximum below 1 is logged and
  // replaced, while auto-sort together with a maximum is logged and both stay on.
  void ConfigureList(std::string_view key, std::string_view variableName, std::string_view ownerName, bool autoSortOn,
                     std::optional<int> maximum) {
    ConfigurePersistant(key, variableName, ownerName);
    autoSort = autoSortOn;
    maxLength = maximum;
    if (maxLength && *maxLength < 1) {
      Debuger::LogErrorFormat("PSPL: ERROR: Persistant List {0} was given a maximum size below 1; using 1", Name);
      // A minimum of 1 leaves room for the element Add appends. A negative maximum would turn into
      // a huge limit when Add casts it to size_t, and nothing would be trimmed.
      maxLength = 1;
    }
    // The two conflict because Add drops from the front, which in a sorted list is the smallest
    // value and not the oldest: with a maximum of 3, {1, 5, 9} and a new 4 become {4, 5, 9}.
    if (maxLength && autoSort) {
      Debuger::LogError(
          "PSPL: ERROR: Attempt to create an auto-sorted Persistant List WITH a maximum size - these two functions are "
          "incompatible.  Check logic that allowed the creation of this invalid listtype");
    }
  }

  // The elements and the count are committed together, so a kill cannot leave a count without its elements.
  void WriteToPreferences() override {
    // An unset list writes nothing and leaves the store as it was; removing entries is the work of
    // Clear.
    if (!hasArray) return;
    const PlayerPrefences::Batch together;
    for (int i = 0; i < static_cast<int>(localValues.size()); ++i)
      WriteValueToPreferences(GetPreferencesEntryNameFor(i), i);
    // The count decides what is read back: ReadFromPreferences takes that many entries from index
    // 0, so entries left over from a longer list are ignored.
    PlayerPrefences::SetInt(preferencesKey, static_cast<int>(localValues.size()));
  }

  bool ReadFromPreferences() override {
    if (!PlayerPrefences::HasKey(preferencesKey)) return false;
    int length = PlayerPrefences::GetInt(preferencesKey);
    // A count of 0 counts as a successful read but does not set hasArray, so a list saved as
    // "Empty" reads as "Null" in a new object.
    if (length <= 0) return true;
    const int bound = maxLength ? *maxLength : kMaxStoredLength;
    // Without a maximum a stored count of 5000 is cut to 4096, so the store cannot dictate how
    // much memory is allocated below.
    if (length > bound) {
      Debuger::LogErrorFormat(
          "PSPL: ERROR: Persistant List {0} found a stored count of {1} under key {2}; reading only {3}", Name, length,
          preferencesKey, bound);
      length = bound;
    }
    // The slots must exist first, because ReadValueFromPreferences assigns by index.
    localValues.assign(static_cast<size_t>(length), GetZeroValue());
    hasArray = true;
    for (int i = 0; i < length; ++i) ReadValueFromPreferences(GetPreferencesEntryNameFor(i), i);
    return true;
  }

  void ForgetHeldValue() override {
    // Drops what is in memory and leaves the stored entries, unlike Clear. sorted goes too, since
    // values read later may be in another order.
    localValues.clear();
    hasArray = false;
    sorted = false;
  }

  void SortAndSave() {
    // sorted is reset first, or Sort would return at once and leave the changed element out of
    // place. The save after Sort is still needed, because Sort returns without saving when the
    // list holds fewer than two elements.
    sorted = false;
    if (autoSort) Sort();
    SaveValue();
  }

  // Takes the index by reference because it also rewrites it: with 3 elements -1 becomes 2, while
  // -4 becomes -1 and is refused. Callers must index with the rewritten value, and must have
  // loaded the list, since nothing is loaded here.
  bool IsValidIndex(int& queryIndex) const {
    if (!hasArray || localValues.empty()) return false;
    if (queryIndex < 0) queryIndex += static_cast<int>(localValues.size());
    return queryIndex >= 0 && queryIndex < static_cast<int>(localValues.size());
  }
  // The form without counting from the end. ConvertToString uses it, so ToString(-1) gives
  // "Invalid" where Get(-1) gives the last element.
  bool IsValidPlainIndex(int queryIndex) const {
    return hasArray && queryIndex >= 0 && queryIndex < static_cast<int>(localValues.size());
  }

  // The result is the stored key itself, so changing the pattern would leave elements saved
  // earlier unread.
  std::string GetPreferencesEntryNameFor(int index) const { return preferencesKey + "[" + std::to_string(index) + "]"; }

  // The order of the tests shows in the answers: an unset list gives "Null" even when an index is
  // asked for, and an index into an empty list gives "Invalid" and not "Empty".
  std::string ConvertToString(std::optional<int> valueIndex) {
    TryLoadValue();
    if (!hasArray) return "Null";
    if (valueIndex) return IsValidPlainIndex(*valueIndex) ? ValueToString(*valueIndex, {}) : "Invalid";
    if (localValues.empty()) return "Empty";
    std::string text;
    for (int i = 0; i < static_cast<int>(localValues.size()); ++i) {
      if (i > 0) text += ", ";
      text += ValueToString(i, {});
    }
    return text;
  }

  // An unset list is unequal even to an empty vector, which lets Set turn "Null" into "Empty".
  // Sizes are compared before the loop so that each i is a valid index for IsValueEqualTo.
  bool IsArrayEqualTo(const std::vector<T>& queryValues) {
    if (!hasArray || queryValues.size() != localValues.size()) return false;
    for (int i = 0; i < static_cast<int>(queryValues.size()); ++i) {
      if (!IsValueEqualTo(queryValues[i], i)) return false;
    }
    return true;
  }
  bool IsArrayNotEqualTo(const std::vector<T>& queryValues) { return !IsArrayEqualTo(queryValues); }
  bool IsValueNotEqualTo(const T& queryValue, int index) const { return !IsValueEqualTo(queryValue, index); }
  bool IsSmallerThanNext(int index) const { return !IsGreaterThanNext(index); }

  // The element hooks. Those taking an index expect a valid one in a loaded list, and
  // IsGreaterThanNext also reads index + 1, so it must not be given the last index.
  virtual T GetOneValue() const = 0;
  virtual T GetZeroValue() const = 0;
  virtual T GetInvalidValue() const = 0;
  virtual T GetSummed(T firstValue, int indexOfSecondValue) const = 0;
  // Changes the held element and returns its new value; saving is left to the caller.
  virtual T AppendAndGetValue(int index, T appendAmmount) = 0;
  virtual float GetAsFloat(int index) const = 0;
  virtual bool IsValueEqualTo(const T& queryValue, int index) const = 0;
  virtual bool IsGreaterThanNext(int index) const = 0;
  virtual void WriteValueToPreferences(const std::string& preferencesValueName, int index) = 0;
  virtual void ReadValueFromPreferences(const std::string& preferencesValueName, int index) = 0;
  virtual std::string ValueToString(int index, std::string_view format) const = 0;

  std::vector<T> localValues;
  // True once values were set or a count above 0 was read. An empty localValues alone could not
  // tell an unset list from one set to no elements.
  bool hasArray = false;
  bool autoSort = false;
  // Describes the held values and is not stored, so the first Sort after loading does the work
  // again.
  bool sorted = false;
  // At least 1 when present, as ConfigureList sees to it. It limits Add and the count accepted
  // from the store.
  std::optional<int> maxLength;
};

// The list for int, with each hook a plain operation on localValues. Its invalid value, -1, is an
// ordinary int that the list may also hold.
class PersistantCollection::IntList : public PersistantCollection::ClassTypePersistantList<int> {
 public:
  static constexpr int oneValue = 1;
  static constexpr int zeroValue = 0;
  static constexpr int invalidValue = -1;

  IntList() = default;
  explicit IntList(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
    ConfigureList(key, variableName, ownerName, false, std::nullopt);
  }
  // The constraint accepts a real bool and nothing that merely converts to one. With a plain bool
  // parameter, a string literal as the second argument would pick this constructor, since C++
  // prefers pointer to bool over building a string_view. An int goes to the overload that takes a
  // maximum.
  IntList(std::string_view key, std::same_as<bool> auto autoSort) {
    ConfigureList(key, {}, {}, autoSort, std::nullopt);
  }
  IntList(std::string_view key, std::string_view variableName, std::same_as<bool> auto autoSort) {
    ConfigureList(key, variableName, {}, autoSort, std::nullopt);
  }
  IntList(std::string_view key, std::string_view variableName, std::string_view ownerName,
          std::same_as<bool> auto autoSort) {
    ConfigureList(key, variableName, ownerName, autoSort, std::nullopt);
  }
  IntList(std::string_view key, int maxLength) { ConfigureList(key, {}, {}, false, maxLength); }
  IntList(std::string_view key, std::string_view variableName, int maxLength) {
    ConfigureList(key, variableName, {}, false, maxLength);
  }
  IntList(std::string_view key, std::string_view variableName, std::string_view ownerName, int maxLength) {
    ConfigureList(key, variableName, ownerName, false, maxLength);
  }
  // Both settings at once, which the game never asks for; kept so the misconfiguration is logged.
  IntList(std::string_view key, std::string_view variableName, std::string_view ownerName,
          std::same_as<bool> auto autoSort, int maxLength) {
    ConfigureList(key, variableName, ownerName, autoSort, maxLength);
  }

 protected:
  int GetOneValue() const override { return oneValue; }
  int GetZeroValue() const override { return zeroValue; }
  int GetInvalidValue() const override { return invalidValue; }
  int GetSummed(int firstValue, int indexOfSecondValue) const override {
    return firstValue + localValues[indexOfSecondValue];
  }
  int AppendAndGetValue(int index, int appendAmmount) override { return localValues[index] += appendAmmount; }
  float GetAsFloat(int index) const override { return static_cast<float>(localValues[index]); }
  bool IsValueEqualTo(const int& queryValue, int index) const override { return queryValue == localValues[index]; }
  bool IsGreaterThanNext(int index) const override { return localValues[index] > localValues[index + 1]; }
  void WriteValueToPreferences(const std::string& name, int index) override {
    PlayerPrefences::SetInt(name, localValues[index]);
  }
  void ReadValueFromPreferences(const std::string& name, int index) override {
    localValues[index] = PlayerPrefences::GetInt(name);
  }
  std::string ValueToString(int index, std::string_view) const override { return std::to_string(localValues[index]); }
};

// A dictionary as two parallel lists: the value for the key at position i is at position i of the
// value list. This class keeps that pairing, and keeps keys unique by looking a key up before
// adding it; the hooks below reach the lists. A lookup scans the keys, so its cost grows with the
// number of entries.
template <class K, class V>
class PersistantCollection::ClassTypePersistantDict : public Persistant::ClassTypePersistant {
 public:
  // Both suffixes are part of the stored keys: "Scores" gives "ScoresKeys" and "ScoresValues".
  // Changing one would cut existing data off.
  static constexpr const char* keysSuffix = "Keys";
  static constexpr const char* valuesSuffix = "Values";
  static constexpr const char* stringFormat = "{0}:{1}";

  int Length() {
    Reconcile();
    return static_cast<int>(GetStoredKeys().size());
  }
  // Returns a copy. Unlike std::map, looking up a missing key gives the default value without
  // adding an entry.
  V operator[](const K& key) { return Get(key); }

  // An existing key is updated in place, which leaves the key order alone, and an equal value is
  // not written again. A missing key is added.
  void Set(const K& key, const V& newValue) {
    int index = -1;
    if (ContainsKey(key, index)) {
      if (!IsValueEqualTo(GetStoredValues()[index], newValue)) SetStoredValue(index, newValue);
    } else {
      AddKeyValueAndSort(key, newValue);
    }
  }
  // A duplicate key is refused and the old value kept. The caller learns of it only from the log,
  // so use CanAdd where the outcome matters and Set to overwrite.
  void Add(const K& newKey, const V& newValue) {
    if (!CanAdd(newKey, newValue)) {
      Debuger::LogErrorFormat(
          "PSID: ERROR: Attempted to add duplicate key of {0} to Persistant.IntDict {1}\nCurrent values are: {2}",
          KeyText(newKey), Name, ToString());
    }
  }
  bool CanAdd(const K& newKey, const V& newValue) {
    if (ContainsKey(newKey)) return false;
    AddKeyValueAndSort(newKey, newValue);
    return true;
  }
  bool CannotAdd(const K& newKey, const V& newValue) { return !CanAdd(newKey, newValue); }

  V Append(const K& key) { return Append(key, oneValue); }
  // A missing key starts from the appended amount itself, without the default value: Append(7, 3)
  // with no key 7 stores and returns 3, even if the default is 10.
  V Append(const K& key, const V& appendAmmount) {
    int index = -1;
    if (ContainsKey(key, index)) return AppendStoredValue(index, appendAmmount);
    AddKeyValueAndSort(key, appendAmmount);
    return appendAmmount;
  }

  void SortKeys() { SortKeys(true); }
  // Works on copies, so the lists stay untouched until the order is final, and swaps each value
  // along with its key. Keys {3, 1} with values {30, 10} become {1, 3} with {10, 30}.
  void SortKeys(bool sortAscending) {
    const int length = Length();
    if (sorted || length < 2) return;
    std::vector<K> keys = GetStoredKeys();
    std::vector<V> values = GetStoredValues();
    for (int pass = 0; pass < length - 1; ++pass) {
      for (int j = 0; j < length - 1; ++j) {
        if (sortAscending != IsKeyLesserThan(keys[j], keys[j + 1])) {
          std::swap(keys[j], keys[j + 1]);
          std::swap(values[j], values[j + 1]);
        }
      }
    }
    sorted = true;
    SetStoredKeys(keys);
    SetStoredValues(values);
  }

  void Clear() {
    ClearStored();
    sorted = false;
  }

  // Returns a copy in stored order. Entry i belongs to entry i of GetValues as long as the
  // dictionary is not changed between the two calls.
  std::vector<K> GetKeys() {
    Reconcile();
    return GetStoredKeys();
  }
  std::vector<V> GetValues() {
    Reconcile();
    return GetStoredValues();
  }
  V Get(const K& key) {
    bool found = false;
    return Get(key, found);
  }
  // The default can equal a stored value, so found is what shows whether the key exists.
  V Get(const K& key, bool& found) {
    int index = -1;
    found = ContainsKey(key, index);
    return found ? GetStoredValues()[index] : defaultValue;
  }
  // The index must lie in 0 .. Length() - 1; outside it the default key or value is answered with a log.
  K GetKeyByIndex(int index) {
    // IsValidIndex goes through Length, so the lists are reconciled before one of them is indexed.
    if (!IsValidIndex(index)) {
      Debuger::LogErrorFormat("PSID: ERROR: {0} has no entry at index {1}", Name, index);
      return K{};
    }
    return GetStoredKeys()[index];
  }
  V GetValueByIndex(int index) {
    if (!IsValidIndex(index)) {
      Debuger::LogErrorFormat("PSID: ERROR: {0} has no entry at index {1}", Name, index);
      return defaultValue;
    }
    return GetStoredValues()[index];
  }

  bool Contains(const K& queryKey) { return ContainsKey(queryKey); }
  bool Contains(const K& queryKey, int& foundAtIndex) { return ContainsKey(queryKey, foundAtIndex); }
  bool ContainsNot(const K& queryKey) { return !Contains(queryKey); }
  bool ContainsNot(const K& queryKey, int& foundAtIndex) { return !Contains(queryKey, foundAtIndex); }
  bool ContainsValue(const V& queryValue) {
    int ignored = -1;
    return ContainsValue(queryValue, ignored);
  }
  // Values may repeat, and the first match is reported. The index can be given to GetKeyByIndex to
  // find the key, until an addition, a sort or a clear moves entries.
  bool ContainsValue(const V& queryValue, int& foundAtIndex) {
    Reconcile();
    return ContainsStoredValue(queryValue, foundAtIndex);
  }
  bool ContainsNotValue(const V& queryValue) { return !ContainsValue(queryValue); }
  bool ContainsNotValue(const V& queryValue, int& foundAtIndex) { return !ContainsValue(queryValue, foundAtIndex); }

  bool IsEmpty() { return Length() == 0; }
  bool IsNotEmpty() { return !IsEmpty(); }
  std::string ToString() { return ConvertToString(std::nullopt); }
  std::string ToString(int index) { return ConvertToString(index); }
  std::string GetAsString() { return ToString(); }
  std::string GetAsString(int index) { return ToString(index); }

 protected:
  ClassTypePersistantDict() = default;

  // Call this from the constructor body of a derived class: it uses the virtual
  // CreateKeysAndValues, which is still pure while this class's own constructor runs.
  void ConfigureDict(std::string_view key, std::string_view variableName, std::string_view ownerName, bool autoSortOn,
                     V defaultValueIn, V oneValueIn) {
    const std::string name(variableName.empty() ? key : variableName);
    ConfigurePersistant(key, name, ownerName);
    const std::string k(key);
    CreateKeysAndValues(k + keysSuffix, name + "'s Keys", k + valuesSuffix, name + "'s Values");
    autoSort = autoSortOn;
    defaultValue = defaultValueIn;
    oneValue = oneValueIn;
  }

  // The two lists load and save themselves, so this object has no entry of its own to write or
  // read.
  void WriteToPreferences() override {}
  bool ReadFromPreferences() override { return false; }

  // Stored keys and values must pair up by position; extra entries on the longer side are not read.
  void Reconcile() {
    const size_t keys = GetStoredKeys().size();
    const size_t values = GetStoredValues().size();
    // With 5 keys and 3 values, both lists are cut to 3 in memory and the store is not touched
    // here. The sizes then agree, so later calls return at this line without logging again.
    if (keys == values) return;
    Debuger::LogErrorFormat("PSID: ERROR: {0} has {1} stored keys but {2} stored values; reading the first {3}", Name,
                            keys, values, std::min(keys, values));
    TruncateStored(static_cast<int>(std::min(keys, values)));
  }

  bool ContainsKey(const K& key) {
    int ignored = -1;
    return ContainsKey(key, ignored);
  }
  // Reconciling before the search makes the index valid in both lists, so callers use it on the
  // values without another check.
  bool ContainsKey(const K& key, int& index) {
    Reconcile();
    return ContainsStoredKey(key, index);
  }

  // The key list and the value list are committed together, so they keep pairing up by position.
  void AddKeyValueAndSort(const K& newKey, const V& newValue) {
    // Expects a key that is not present; the callers look it up first. Lists of unequal length
    // would take the new key and its value at different positions, so they are evened out before
    // either grows.
    Reconcile();
    const PlayerPrefences::Batch together;
    AddKeyValue(newKey, newValue);
    // SortKeys does nothing while sorted is set, so the flag is cleared first. The batch lasts
    // until the function returns and so also covers what SortKeys rewrites.
    sorted = false;
    if (autoSort) SortKeys();
  }

  // Negative indexes are refused here; counting from the end works on the lists but not on a
  // dictionary.
  bool IsValidIndex(int queryIndex) { return queryIndex >= 0 && queryIndex < Length(); }

  // There is no "Null" case as in the lists: an unset dictionary and a cleared one both give
  // "Empty". An index into either gives "Invalid".
  std::string ConvertToString(std::optional<int> valueIndex) {
    const int length = Length();
    if (valueIndex) return IsValidIndex(*valueIndex) ? KeyValueAsString(*valueIndex) : "Invalid";
    if (length == 0) return "Empty";
    std::string text;
    for (int i = 0; i < length; ++i) {
      if (i > 0) text += ", ";
      text += KeyValueAsString(i);
    }
    return text;
  }
  // Indexes both lists without a check, so the caller must have tested the index against Length.
  std::string KeyValueAsString(int preVerifiedIndex) {
    return KeyText(GetStoredKeys()[preVerifiedIndex]) + ":" + ValueText(GetStoredValues()[preVerifiedIndex]);
  }

  // The storage hooks. Those taking an index expect one already found to be valid. AddKeyValue
  // must lengthen both sides by one entry at the end, or keys and values stop pairing up.
  virtual void CreateKeysAndValues(const std::string& keysPreferencesKey, const std::string& keysVariableName,
                                   const std::string& valuesPreferencesKey, const std::string& valuesVariableName) = 0;
  virtual const std::vector<K>& GetStoredKeys() = 0;
  virtual const std::vector<V>& GetStoredValues() = 0;
  virtual void SetStoredKeys(const std::vector<K>& newKeys) = 0;
  virtual void SetStoredValues(const std::vector<V>& newValues) = 0;
  virtual void SetStoredValue(int index, const V& newValue) = 0;
  virtual V AppendStoredValue(int index, const V& appendAmmount) = 0;
  virtual bool ContainsStoredKey(const K& queryKey, int& foundAtIndex) = 0;
  virtual bool ContainsStoredValue(const V& queryValue, int& foundAtIndex) = 0;
  virtual void AddKeyValue(const K& newKey, const V& newValue) = 0;
  virtual void ClearStored() = 0;
  // Must shorten both sides in memory to the given length, since Reconcile relies on it to make
  // the sizes equal.
  virtual void TruncateStored(int length) = 0;
  virtual bool IsKeyLesserThan(const K& queryKey, const K& comparissonKey) const = 0;
  virtual bool IsValueEqualTo(const V& queryValue, const V& comparissonValue) const = 0;
  virtual std::string KeyText(const K& key) const = 0;
  virtual std::string ValueText(const V& value) const = 0;

  bool autoSort = false;
  // Says that SortKeys has run since the last addition. Changing a value does not clear it,
  // because no key moves.
  bool sorted = false;
  V defaultValue{};
  // The amount Append adds when the caller gives none.
  V oneValue{};
};

// Backs the dictionary with two IntLists and passes each hook on to one or both of them.
class PersistantCollection::IntDict : public PersistantCollection::ClassTypePersistantDict<int, int> {
 public:
  static constexpr int defaultDefaultValue = 0;
  static constexpr int oneValueConstant = 1;

  IntDict() = default;
  explicit IntDict(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {})
      : IntDict(key, variableName, ownerName, false, defaultDefaultValue) {}
  // As in IntList, the constraint keeps a string literal from selecting auto-sort; an int in this
  // place is the default value instead.
  IntDict(std::string_view key, std::same_as<bool> auto autoSort)
      : IntDict(key, {}, {}, autoSort, defaultDefaultValue) {}
  IntDict(std::string_view key, std::string_view variableName, std::same_as<bool> auto autoSort)
      : IntDict(key, variableName, {}, autoSort, defaultDefaultValue) {}
  IntDict(std::string_view key, std::string_view variableName, std::string_view ownerName,
          std::same_as<bool> auto autoSort)
      : IntDict(key, variableName, ownerName, autoSort, defaultDefaultValue) {}
  IntDict(std::string_view key, int defaultValue) : IntDict(key, {}, {}, false, defaultValue) {}
  IntDict(std::string_view key, std::string_view variableName, int defaultValue)
      : IntDict(key, variableName, {}, false, defaultValue) {}
  IntDict(std::string_view key, std::string_view variableName, std::string_view ownerName, int defaultValue)
      : IntDict(key, variableName, ownerName, false, defaultValue) {}
  IntDict(std::string_view key, std::same_as<bool> auto autoSort, int defaultValue)
      : IntDict(key, {}, {}, autoSort, defaultValue) {}
  IntDict(std::string_view key, std::string_view variableName, std::same_as<bool> auto autoSort, int defaultValue)
      : IntDict(key, variableName, {}, autoSort, defaultValue) {}
  // The other constructors that take a key end here. When this body runs, the members keys and
  // values already exist, so ConfigureDict can fill them through CreateKeysAndValues.
  IntDict(std::string_view key, std::string_view variableName, std::string_view ownerName,
          std::same_as<bool> auto autoSort, int defaultValue) {
    ConfigureDict(key, variableName, ownerName, autoSort, defaultValue, oneValueConstant);
  }

 protected:
  void CreateKeysAndValues(const std::string& keysKey, const std::string&, const std::string& valuesKey,
                           const std::string&) override {
    // Both lists are made without auto-sort and without a maximum, because sorting or trimming one
    // alone would shift its positions against the other. Ordering is left to SortKeys, which moves
    // both.
    keys.emplace(keysKey);
    values.emplace(valuesKey);
  }
  const std::vector<int>& GetStoredKeys() override { return keys->Get(); }
  const std::vector<int>& GetStoredValues() override { return values->Get(); }
  // Set compares before saving, so sorting a dictionary that is already in order writes nothing.
  void SetStoredKeys(const std::vector<int>& newKeys) override { keys->Set(newKeys); }
  void SetStoredValues(const std::vector<int>& newValues) override { values->Set(newValues); }
  void SetStoredValue(int index, const int& newValue) override { values->CanSet(index, newValue); }
  int AppendStoredValue(int index, const int& appendAmmount) override { return values->Append(index, appendAmmount); }
  bool ContainsStoredKey(const int& queryKey, int& foundAtIndex) override {
    return keys->Contains(queryKey, foundAtIndex);
  }
  bool ContainsStoredValue(const int& queryValue, int& foundAtIndex) override {
    return values->Contains(queryValue, foundAtIndex);
  }
  void AddKeyValue(const int& newKey, const int& newValue) override {
    // Add is used and not AddNew: the key is already known to be absent, and equal values must
    // each take a position of their own or the lists would drift apart.
    keys->Add(newKey);
    values->Add(newValue);
  }
  void ClearStored() override {
    // One batch, so the store does not keep keys whose values are already gone.
    const PlayerPrefences::Batch together;
    keys->Clear();
    values->Clear();
  }
  void TruncateStored(int length) override {
    // Only the longer list changes, as TruncateHeld ignores a length that is not shorter than what
    // is held.
    keys->TruncateHeld(length);
    values->TruncateHeld(length);
  }
  bool IsKeyLesserThan(const int& a, const int& b) const override { return a < b; }
  bool IsValueEqualTo(const int& a, const int& b) const override { return a == b; }
  std::string KeyText(const int& key) const override { return std::to_string(key); }
  std::string ValueText(const int& value) const override { return std::to_string(value); }

  // Optional because a list can be built only once the key is known. The hooks dereference both
  // without a test, so CreateKeysAndValues must have run first.
  std::optional<IntList> keys;
  std::optional<IntList> values;
};

// A running average kept as a persisted sum and count.
class PersistantCollection::RunningValue : public Persistant::ClassTypePersistant {
 public:
  static constexpr int invalidValue = -1;
  static constexpr int defaultStartingSum = 0;
  static constexpr int defaultStartingCount = 0;
  static constexpr const char* defaultFormat = "0.0";
  // Appended to the key to name the two stored integers: "Wait" gives "WaitSum" and "WaitCount".
  static constexpr const char* sumSuffix = "Sum";
  static constexpr const char* countSuffix = "Count";

  // A starting value that is not given goes in as nullopt, and ConfigureFloat replaces it with the
  // default.
  explicit RunningValue(std::string_view key) { ConfigureFloat(key, {}, {}, std::nullopt, std::nullopt); }
  RunningValue(std::string_view key, int startingSum) { ConfigureFloat(key, {}, {}, startingSum, std::nullopt); }
  RunningValue(std::string_view key, std::string_view variableName) {
    ConfigureFloat(key, variableName, {}, std::nullopt, std::nullopt);
  }
  RunningValue(std::string_view key, std::string_view variableName, int startingSum) {
    ConfigureFloat(key, variableName, {}, startingSum, std::nullopt);
  }
  RunningValue(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    ConfigureFloat(key, variableName, ownerName, std::nullopt, std::nullopt);
  }
  RunningValue(std::string_view key, std::string_view variableName, std::string_view ownerName, int startingSum) {
    ConfigureFloat(key, variableName, ownerName, startingSum, std::nullopt);
  }
  // With two integers the starting sum comes first and the number of samples it covers second.
  RunningValue(std::string_view key, int startingSum, int startingCount) {
    ConfigureFloat(key, {}, {}, startingSum, startingCount);
  }
  RunningValue(std::string_view key, std::string_view variableName, int startingSum, int startingCount) {
    ConfigureFloat(key, variableName, {}, startingSum, startingCount);
  }
  RunningValue(std::string_view key, std::string_view variableName, std::string_view ownerName, int startingSum,
               int startingCount) {
    ConfigureFloat(key, variableName, ownerName, startingSum, startingCount);
  }

  void Append(int value) { Append(value, 1); }
  // countForValue is the number of samples that value already adds up. From a sum of 20 and a
  // count of 1, Append(30, 3) gives 50 and 4, an average of 12.5. The batch keeps the stored sum
  // and count from belonging to different appends.
  void Append(int value, int countForValue) {
    const PlayerPrefences::Batch together;
    sum->Append(value);
    count->Append(countForValue);
  }
  // Goes back to the configured starting values instead of deleting the entries, again in one
  // batch so that sum and count stay a matching pair.
  void Clear() {
    const PlayerPrefences::Batch together;
    sum->Set(startingSum);
    count->Set(startingCount);
  }

  int GetSum() { return sum->Get(); }
  int GetSum(bool& r) { return sum->Get(r); }
  float GetSumAsFloat() { return sum->ToFloat(); }
  float GetSumAsFloat(bool& r) { return sum->ToFloat(r); }
  std::string GetSumAsString() { return sum->ToString(); }
  std::string GetSumAsString(bool& r) { return sum->ToString(r); }
  int GetCount() { return count->Get(); }
  int GetCount(bool& r) { return count->Get(r); }
  float GetCountAsFloat() { return count->ToFloat(); }
  float GetCountAsFloat(bool& r) { return count->ToFloat(r); }
  std::string GetCountAsString() { return count->ToString(); }
  std::string GetCountAsString(bool& r) { return count->ToString(r); }

  float GetAverage() {
    bool r = false;
    return GetAverage(r);
  }
  float GetAverage(bool& requiredLoading);
  // The cast drops the fraction, so an average of 3.9 gives 3.
  int GetAverageAsInt() { return static_cast<int>(GetAverage()); }
  int GetAverageAsInt(bool& r) { return static_cast<int>(GetAverage(r)); }
  std::string GetAverageAsString() { return save_format::FormatFloat(GetAverage(), defaultFormat); }
  std::string GetAverageAsString(bool& r) { return save_format::FormatFloat(GetAverage(r), defaultFormat); }
  std::string GetAverageAsString(std::string_view format) { return save_format::FormatFloat(GetAverage(), format); }
  std::string GetAverageAsString(bool& r, std::string_view format) {
    return save_format::FormatFloat(GetAverage(r), format);
  }

 protected:
  // Leaves sum and count empty, so a derived class must call ConfigureFloat before it uses the
  // other methods.
  RunningValue() = default;
  void ConfigureFloat(std::string_view key, std::string_view variableName, std::string_view ownerName,
                      std::optional<int> startSum, std::optional<int> startCount);
  // The two integers handle their own entries, so there is nothing to write or read here.
  void WriteToPreferences() override {}
  bool ReadFromPreferences() override { return true; }

 private:
  // Filled by ConfigureFloat, since the entry names depend on the key; the methods above
  // dereference both without a test.
  std::optional<Persistant::Int> sum;
  std::optional<Persistant::Int> count;
  int startingSum = defaultStartingSum;
  int startingCount = defaultStartingCount;
};
