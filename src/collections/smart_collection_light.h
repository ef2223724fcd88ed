#pragma once
// The base of every array-backed container of the collections library.
//
// Storage is made lazily and grows by exactly one slot when a full collection takes one more entry;
// removal shifts the following entries down and leaves stale copies behind in the vacated slots, which
// ToArray shows. IsEmpty and IsFull are stored flags kept by the operations, not recomputed on reading.
// Misuse never throws: a bad index is logged through Debuger and answered with the element type's
// default value, or the write is dropped.
//
// Subclasses shape a collection through the protected steps and the hooks below; they run synchronously
// inside the operation that calls them, in the order each operation documents.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "collections/element_traits.h"
#include "collections/slot_storage.h"

namespace ArrayUtils {

template <class T>
class ClassTypeSmartCollectionLight {
 public:
  // The operation named in an index message.
  enum class Function : int { Get = 0, GetKey = 1, Set = 2, SetKey = 3, Insert = 4 };

  static constexpr int defaultStartingSize = 1;
  static constexpr const char* defaultNumericToStringFormat = "0.00f";

  // Reading and writing through operator[] on a collection, as `list[i] = v` and `T v = list[i]`.
  class ItemRef {
   public:
    ItemRef(ClassTypeSmartCollectionLight& owner, int index) : m_owner(owner), m_index(index) {}
    operator T() const { return m_owner.Item(m_index); }
    ItemRef& operator=(const T& value) {
      m_owner.SetItem(m_index, value);
      return *this;
    }
    ItemRef& operator=(const ItemRef& other) { return *this = static_cast<T>(other); }

   private:
    ClassTypeSmartCollectionLight& m_owner;
    int m_index;
  };

  virtual ~ClassTypeSmartCollectionLight() = default;

  // ---- text form (virtual slots 1 and 3) ------------------------------------------------------------

  // The stored entries in storage order, joined by ", "; "Null" without storage, "Empty" without entries.
  virtual std::string ToString() const { return ToString(std::string()); }
  // The entry format is accepted for callers that pass one; it does not change the text.
  virtual std::string ToString(const std::string& entryFormat) const { return ArrayToString(entryFormat, true); }

  // ---- sizes and flags -------------------------------------------------------------------------------

  // The number of entries a caller sees; re-indexed collections count their logical entries instead.
  virtual int Length() const { return m_length; }
  int LastIndex() const { return m_length - 1; }
  bool IsEmpty() const { return m_isEmpty; }
  bool IsNotEmpty() const { return !m_isEmpty; }
  bool IsFull() const { return m_isFull; }
  bool IsNotFull() const { return !m_isFull; }

  // ---- index access ------------------------------------------------------------------------------------

  T Item(int index) { return Get(index); }
  void SetItem(int index, const T& value) { Set(index, value); }
  ItemRef operator[](int index) { return ItemRef(*this, index); }

  // ---- clearing ------------------------------------------------------------------------------------------

  void Clear() { EnactClear(true); }
  void Reset() { EnactClear(false); }

  // ---- queries (none of them makes storage) -------------------------------------------------------------

  bool Contains(const T& value) const {
    int foundAtIndex;
    return Contains(value, foundAtIndex);
  }
  bool Contains(const T& value, int& foundAtIndex) const {
    foundAtIndex = -1;
    if (m_isEmpty) return false;
    for (int i = 0; i < m_length; ++i) {
      if (ElementsEqual(m_values[i], value)) {
        foundAtIndex = i;
        return true;
      }
    }
    return false;
  }
  bool Contains(const T& value, int& firstIndex, int& totalFound) const {
    totalFound = TotalOf(value, firstIndex);
    return totalFound > 0;
  }
  bool ContainsNot(const T& value) const { return !Contains(value); }
  bool ContainsNot(const T& value, int& foundAtIndex) const { return !Contains(value, foundAtIndex); }
  bool ContainsNot(const T& value, int& firstIndex, int& totalFound) const {
    return !Contains(value, firstIndex, totalFound);
  }
  int IndexOf(const T& value) const {
    int foundAtIndex;
    Contains(value, foundAtIndex);
    return foundAtIndex;
  }

  bool ContainsAll(const std::vector<T>& queryValues) const {
    if (queryValues.empty()) return false;
    for (const T& value : queryValues) {
      if (!ScanEntries(value)) return false;
    }
    return true;
  }
  bool ContainsNotAll(const std::vector<T>& queryValues) const { return !ContainsAll(queryValues); }
  bool ContainsAny(const std::vector<T>& queryValues) const {
    for (const T& value : queryValues) {
      if (ScanEntries(value)) return true;
    }
    return false;
  }
  bool ContainsNotAny(const std::vector<T>& queryValues) const { return !ContainsAny(queryValues); }

  bool ContainsIndex(int index) const { return m_isInitialized && index >= 0 && index < m_length; }
  bool ContainsNotIndex(int index) const { return !ContainsIndex(index); }

  int TotalOf(const T& value) const {
    int firstIndex;
    return TotalOf(value, firstIndex);
  }
  int TotalOf(const T& value, int& firstIndex) const { return CountEqual(value, firstIndex, false); }

  // The length of the run of equal entries that begins at the first equal entry.
  int TotalConsequetiveOf(const T& value) const {
    int firstIndex;
    return TotalConsequetiveOf(value, firstIndex);
  }
  int TotalConsequetiveOf(const T& value, int& firstIndex) const { return CountEqual(value, firstIndex, true); }
  bool ContainsConsequetive(const T& value, int& firstIndex, int& totalConsequetiveFound) const {
    totalConsequetiveFound = TotalConsequetiveOf(value, firstIndex);
    return totalConsequetiveFound > 0;
  }
  bool ContainsNotConsequetive(const T& value, int& firstIndex, int& totalConsequetiveFound) const {
    return !ContainsConsequetive(value, firstIndex, totalConsequetiveFound);
  }

  // Entry 0 and the last entry. Without entries they log and answer the default value instead of
  // reading a slot that holds no entry.
  T First() const {
    if (m_isInitialized && m_length > 0) return m_values[0];
    Debuger::LogError(EmptyEndMessage("first"));
    return T{};
  }
  T Last() const {
    if (m_isInitialized && m_length > 0) return m_values[m_length - 1];
    Debuger::LogError(EmptyEndMessage("last"));
    return T{};
  }

  // The storage itself, not a copy: writes through it change the collection, and its length is the
  // capacity, which exceeds Length after removals. An empty span with no data while there is no storage.
  std::span<T> ToArray() { return m_values.Span(); }
  std::span<const T> ToArray() const { return m_values.Span(); }

  // ---- additions -------------------------------------------------------------------------------------

  // One more entry at the end, holding whatever its slot held: the default value in fresh or grown
  // storage, or a stale value that a removal left behind. No add hook runs.
  void Extend() { TryEnactExtend(std::nullopt); }

  // Every slot becomes an entry holding the value. No hook runs.
  void FillWith(const T& value) {
    if (m_isInitialized) {
      int target = std::max(m_startingSize, m_values.Capacity());
      if (m_length < target) m_length = std::min(target, m_values.Capacity());
    } else {
      Initialize();
      m_length = m_startingSize;
    }
    for (int i = 0; i < m_length; ++i) m_values[i] = value;
    m_isEmpty = false;
    m_isFull = true;
  }

  // ---- removals ------------------------------------------------------------------------------------------

  void Remove(const T& value) {
    int foundAtIndex;
    if (Contains(value, foundAtIndex)) EnactContract(foundAtIndex, 1);
  }
  void RemoveAt(int index) {
    if (IsValid(index)) EnactContract(index, 1);
  }
  // A count reaching past the last entry is cut to the entries that stand from the index on.
  void RemoveAt(int index, int totalToRemove) {
    if (IsValid(index)) EnactContract(index, totalToRemove);
  }
  void RemoveFirst() {
    if (m_isInitialized) EnactContract(0, 1);
  }
  void RemoveFirst(int totalEntriesToRemove) {
    if (!m_isInitialized) return;
    if (m_length > totalEntriesToRemove) {
      EnactContract(0, totalEntriesToRemove);
    } else {
      EnactClear(true);
    }
  }
  void RemoveLast() {
    if (m_isInitialized) EnactContract(m_length - 1, 1);
  }
  void RemoveLast(int totalEntriesToRemove) {
    if (!m_isInitialized) return;
    if (m_length > totalEntriesToRemove) {
      EnactContract(m_length - totalEntriesToRemove, totalEntriesToRemove);
    } else {
      EnactClear(true);
    }
  }
  // Removes the run of equal entries that begins at the first one.
  void RemoveConsequetive(const T& value) {
    int firstIndex, total;
    if (ContainsConsequetive(value, firstIndex, total)) RemoveAt(firstIndex, total);
  }

 protected:
  ClassTypeSmartCollectionLight() = default;
  ClassTypeSmartCollectionLight(const ClassTypeSmartCollectionLight&) = default;
  ClassTypeSmartCollectionLight& operator=(const ClassTypeSmartCollectionLight&) = default;
  ClassTypeSmartCollectionLight(ClassTypeSmartCollectionLight&&) noexcept = default;
  ClassTypeSmartCollectionLight& operator=(ClassTypeSmartCollectionLight&&) noexcept = default;

  // ---- hooks (virtual slots 4 to 14) -------------------------------------------------------------------

  // Runs first at every initialisation of the storage, before the storage is made.
  virtual void PreInitialize() {}
  // The storage was just made; startingValues is the caller's array, or null when made without values.
  virtual void OnInitialize(const std::vector<T>* startingValues) {}
  // The storage is about to be dropped / was dropped. removeEntries is true for Clear and for a removal
  // that emptied the collection, false for Reset and for (re)configuration.
  virtual void PreClear(bool removeEntries) {}
  virtual void OnClear(bool removeEntries) {}
  // Around a write through the indexer at a valid index.
  virtual void PreChange(int indexToChange, const T& newValue) {}
  virtual void OnChange(int indexToChange, const T& newValue) {}
  // Maps a caller's index to a storage slot before Get, Set and the visible-entry text form use it.
  virtual void AdjustIndex(int& index) const {}
  // An entry was appended (adedToEnd true, at the new last index) or inserted (false, at the index).
  virtual void OnAdd(int indexAdded, bool adedToEnd) {}
  // The storage grew by one slot, with a gap at indexInserted when one was given; the count has not
  // risen yet.
  virtual void OnExtend(std::optional<int> indexInserted) {}
  // Entries were removed (also when the removal cleared the collection).
  virtual void OnContract(int indexRemoved, int totalRemoved) {}
  // May a full storage grow by one slot?
  virtual bool ShouldExtend() { return true; }

  // ---- configuration -----------------------------------------------------------------------------------

  void InitializeSmartCollection(int startingSize, const std::vector<T>* startingValues, bool startFull,
                                 std::string classCode, std::string className) {
    m_classCode = std::move(classCode);
    m_className = std::move(className);
    m_startFull = startFull;
    EnactClear(false);
    if (startingValues) {
      m_startingSize = std::max(startingSize, static_cast<int>(startingValues->size()));
      InitializeWith(*startingValues);
    } else {
      m_startingSize = startingSize;
      if (m_startFull) Initialize();
    }
  }
  void InitializeSmartCollection(bool startFull, std::string classCode, std::string className) {
    InitializeSmartCollection(defaultStartingSize, nullptr, startFull, std::move(classCode), std::move(className));
  }
  void InitializeSmartCollection(int startingSize, bool startFull, std::string classCode, std::string className) {
    InitializeSmartCollection(startingSize, nullptr, startFull, std::move(classCode), std::move(className));
  }
  void InitializeSmartCollection(const std::vector<T>& startingValues, bool startFull, std::string classCode,
                                 std::string className) {
    InitializeSmartCollection(defaultStartingSize, &startingValues, startFull, std::move(classCode),
                              std::move(className));
  }

  void TryInitialize() {
    if (!m_isInitialized) Initialize();
  }

  // ---- validated access --------------------------------------------------------------------------------

  T Get(int index) {
    TryInitialize();
    AdjustIndex(index);
    if (IsValid(index)) return m_values[index];
    Debuger::LogError(ErrorString(index, Function::Get));
    return T{};
  }
  void Set(int index, const T& value) {
    TryInitialize();
    AdjustIndex(index);
    if (!IsValid(index)) {
      Debuger::LogError(ErrorString(index, Function::Set, value));
      return;
    }
    PreChange(index, value);
    m_values[index] = value;
    OnChange(index, value);
    m_isEmpty = false;
  }
  bool IsValid(int index) const { return index >= 0 && index < m_length; }

  // ---- storage primitives ------------------------------------------------------------------------------

  void EnactClear(bool removeEntries) {
    PreClear(removeEntries);
    m_isInitialized = false;
    m_values.Drop();
    m_isEmpty = true;
    m_isFull = false;
    m_length = 0;
    OnClear(removeEntries);
  }

  // Makes room for one more entry, at indexToInsert when it names an entry, else at the end.
  void TryEnactExtend(std::optional<int> indexToInsert) {
    TryInitialize();
    bool inserting = indexToInsert && *indexToInsert >= 0 && *indexToInsert < m_length;
    if (m_length >= m_values.Capacity()) {
      if (!ShouldExtend()) {
        m_isEmpty = false;
        return;
      }
      std::optional<int> gap = inserting ? indexToInsert : std::nullopt;
      m_values.GrowByOne(gap);
      OnExtend(gap);
    } else if (inserting) {
      for (int i = m_length; i > *indexToInsert; --i) m_values[i] = std::move(m_values[i - 1]);
      m_values[*indexToInsert] = T{};
    }
    ++m_length;
    m_isFull = m_length == m_values.Capacity();
    m_isEmpty = false;
  }

  // Removes totalToRemove entries from indexToRemove on. A run that reaches past the last entry is cut to
  // the entries that stand there (with a log) rather than losing entries before the index; a start outside
  // the entries removes nothing. Removing every entry clears the collection. OnContract runs after any
  // removal, with the count actually removed.
  void EnactContract(int indexToRemove, int totalToRemove = 1) {
    if (!m_isInitialized) return;
    if (m_length > 0) {
      if (totalToRemove < 1 || indexToRemove < 0 || indexToRemove >= m_length) {
        Debuger::LogError(RemovalRefusedMessage(indexToRemove, totalToRemove));
        return;
      }
      if (indexToRemove + totalToRemove > m_length) {
        int standing = m_length - indexToRemove;
        Debuger::LogError(RemovalCutMessage(indexToRemove, totalToRemove, standing));
        totalToRemove = standing;
      }
    }
    if (m_length > totalToRemove) {
      for (int i = indexToRemove; i < m_length - totalToRemove; ++i) m_values[i] = m_values[i + totalToRemove];
      m_length -= totalToRemove;
      m_isFull = false;
    } else {
      EnactClear(true);
    }
    OnContract(indexToRemove, totalToRemove);
  }

  // ---- entry steps that subclasses publish ---------------------------------------------------------------

  int AddEntry(const T& value) {
    TryEnactExtend(std::nullopt);
    int last = LastIndex();
    m_values[last] = value;
    OnAdd(last, true);
    return last;
  }
  void AddNewEntry(const T& value) {
    if (ContainsNot(value)) AddEntry(value);
  }
  // Only an existing entry's index is valid, so this never adds to an empty collection.
  void InsertEntry(int index, const T& value) {
    if (!IsValid(index)) {
      Debuger::LogError(ErrorString(index, Function::Insert, value));
      return;
    }
    TryEnactExtend(index);
    m_values[index] = value;
    OnAdd(index, false);
  }

  // ---- text ----------------------------------------------------------------------------------------------

  std::string ArrayToString(const std::string& entryFormat, bool useRealLength) const {
    std::string text;
    if (!CanReturnString(text)) return text;
    int total = useRealLength ? m_length : Length();
    for (int i = 0; i < total; ++i) {
      int slot = i;
      if (!useRealLength) AdjustIndex(slot);
      if (i > 0) text += ", ";
      if (slot >= 0 && slot < m_values.Capacity()) text += ElementText(m_values[slot]);
    }
    return text;
  }
  // False with "Null" (no storage) or "Empty" (no entries) when there is nothing to list.
  bool CanReturnString(std::string& returnString) const {
    if (!m_isInitialized) {
      returnString = "Null";
      return false;
    }
    if (m_length == 0) {
      returnString = "Empty";
      return false;
    }
    returnString.clear();
    return true;
  }

  // ---- messages -----------------------------------------------------------------------------------------

  std::string ErrorString(int index, Function operation) const {
    return GetErrorString(std::to_string(index), operation, T{});
  }
  std::string ErrorString(int index, Function operation, const T& value) const {
    return GetErrorString(std::to_string(index), operation, value);
  }
  std::string ErrorString(const std::string& indexString, Function operation) const {
    return GetErrorString(indexString, operation, T{});
  }

  // ---- state for subclasses ------------------------------------------------------------------------------

  bool isInitialized() const { return m_isInitialized; }
  bool isNotInitialized() const { return !m_isInitialized; }
  int length() const { return m_length; }
  int startingSize() const { return m_startingSize; }
  int size() const { return m_values.Capacity(); }
  const std::string& ClassCode() const { return m_classCode; }
  const std::string& ClassName() const { return m_className; }
  bool StartFull() const { return m_startFull; }
  void SetIsEmpty(bool isEmpty) { m_isEmpty = isEmpty; }
  void SetIsFull(bool isFull) { m_isFull = isFull; }

  // Direct slot access for subclasses that have already checked the index.
  T& Slot(int index) { return m_values[index]; }
  const T& Slot(int index) const { return m_values[index]; }

 private:
  void Initialize() {
    PreInitialize();
    if (m_startingSize < 1) m_startingSize = 1;
    m_values.Create(m_startingSize);
    if (m_startFull) {
      m_length = m_startingSize;
      m_isEmpty = false;
      m_isFull = true;
    } else {
      m_length = 0;
      m_isEmpty = true;
      m_isFull = false;
    }
    m_isInitialized = true;
    OnInitialize(nullptr);
  }

  void InitializeWith(const std::vector<T>& startingValues) {
    PreInitialize();
    int count = static_cast<int>(startingValues.size());
    m_values.Create(m_startingSize);
    for (int i = 0; i < count; ++i) m_values[i] = startingValues[static_cast<size_t>(i)];
    if (m_startFull) {
      m_length = m_startingSize;
      m_isEmpty = false;
      m_isFull = true;
    } else {
      m_length = count;
      m_isEmpty = count == 0;
      m_isFull = m_length >= m_startingSize;
    }
    m_isInitialized = true;
    OnInitialize(&startingValues);
  }

  // The entries equal to value, first noted in firstIndex (-1: none); with runOnly, only the run of equal
  // entries that begins at the first.
  int CountEqual(const T& value, int& firstIndex, bool runOnly) const {
    firstIndex = -1;
    if (m_isEmpty) return 0;
    int total = 0;
    for (int i = 0; i < m_length; ++i) {
      if (ElementsEqual(m_values[i], value)) {
        if (total == 0) firstIndex = i;
        ++total;
      } else if (runOnly && total > 0) {
        break;
      }
    }
    return total;
  }

  bool ScanEntries(const T& value) const {
    for (int i = 0; i < m_length; ++i) {
      if (ElementsEqual(m_values[i], value)) return true;
    }
    return false;
  }

  // The game's own texts: only the write at an index closes with the type's default value; the read and the
  // two key forms end at the index or key.
  std::string GetErrorString(const std::string& indexString, Function operation, const T& value) const {
    switch (operation) {
      case Function::Get:
        return fmt::format(
            "{0}: attempt to get value from {1} using the invalid index: {2} (outside of current index range 0 to {3} "
            "({4})",
            m_classCode, m_className, indexString, Length(), m_length);
      case Function::Set:
        return fmt::format(
            "{0}: attempt to set value of {1} for {2} using the invalid index: {3} (outside of current index range 0 "
            "to {4} ({5}).  Returning default {6} value of {7}",
            m_classCode, ElementText(value), m_className, indexString, Length(), m_length, TypeName<T>::Get(),
            DefaultText<T>());
      case Function::Insert:
        return fmt::format(
            "{0}: attempt to insert new value of {1} into {2} using the invalid index: {3} (outside of current index "
            "range 0 to {4} ({5})",
            m_classCode, ElementText(value), m_className, indexString, Length(), m_length);
      case Function::GetKey:
        return fmt::format("{0}: attempt to get value from {1} using the unound key: {2}", m_classCode, m_className,
                           indexString);
      case Function::SetKey:
        return fmt::format("{0}: attempt to set value of {1} for {2} using the unound key: {3}", m_classCode,
                           ElementText(value), m_className, indexString);
    }
    return {};
  }

  std::string EmptyEndMessage(const char* end) const {
    return fmt::format(
        "{0}: attempt to read the {1} entry of {2} while it holds no entries.  Returning default {3} value of {4}",
        m_classCode, end, m_className, TypeName<T>::Get(), DefaultText<T>());
  }
  std::string RemovalRefusedMessage(int index, int total) const {
    return fmt::format(
        "{0}: attempt to remove {1} entries from {2} at index {3} (current index range 0 to {4});  nothing removed",
        m_classCode, total, m_className, index, m_length - 1);
  }
  std::string RemovalCutMessage(int index, int total, int standing) const {
    return fmt::format(
        "{0}: attempt to remove {1} entries from {2} at index {3}, but only {4} stand from there (length {5});  "
        "removing {4}",
        m_classCode, total, m_className, index, standing, m_length);
  }

  bool m_isInitialized = false;
  SlotStorage<T> m_values;
  std::string m_classCode;
  std::string m_className;
  bool m_startFull = false;
  bool m_isEmpty = true;
  bool m_isFull = false;
  int m_length = 0;
  int m_startingSize = defaultStartingSize;
};

}  // namespace ArrayUtils
