#pragma once
// A fixed set of values, chosen once at configuration, each marked active or inactive (and, in the pausing
// variant, paused). Besides the per-slot flags each set is kept as its own list, so the active, inactive
// and paused values can be counted, copied out and drawn at random without scanning. Values are switched
// by value: the first slot holding an equal value is the one switched. Refusals answer false, none or the
// default value; nothing is logged.

#include <memory>
#include <string>
#include <vector>

#include "collections/array_utils.h"
#include "collections/dynarray.h"
#include "collections/element_traits.h"

namespace ArrayUtils {

template <class T>
class ActiveArray {
 public:
  explicit ActiveArray(const std::vector<T>& startingValues) { ConfigureActiveArray(startingValues); }
  virtual ~ActiveArray() = default;

  bool IsValid() const { return m_isValid; }
  bool IsNotValid() const { return !m_isValid; }
  int Length() const { return m_length; }
  bool IsEmpty() const { return m_isEmpty; }
  bool IsNotEmpty() const { return !m_isEmpty; }

  bool HasActive() const { return actives.IsNotEmpty(); }
  bool NoneActive() const { return actives.IsEmpty(); }
  bool AllActive() const { return actives.IsFull(); }
  bool HasInactive() const { return inactives.IsNotEmpty(); }
  bool NoneInactive() const { return inactives.IsEmpty(); }
  bool AllInactive() const { return inactives.IsFull(); }
  int TotalActive() const { return actives.Length(); }
  int TotalInactive() const { return inactives.Length(); }

  // Forgets the values: default values in every slot, all inactive; only a new configuration fills it.
  void Clear() {
    if (!m_isValid) return;
    values.assign(static_cast<size_t>(m_length), T{});
    activeStates.assign(static_cast<size_t>(m_length), false);
    m_isEmpty = true;
    OnClear();
    Reset();
  }
  // Every value inactive (and unpaused). The lists are emptied; a value enters one again when its slot is
  // next switched.
  void Reset() {
    if (!m_isValid) return;
    activeStates.assign(static_cast<size_t>(m_length), false);
    actives.Reset();
    inactives.Reset();
    OnReset();
  }

  bool Activate(const T& value) { return SetByValue(value, true); }
  bool Deactivate(const T& value) { return SetByValue(value, false); }

  bool Contains(const T& queryValue) const {
    int found;
    return Contains(queryValue, found);
  }
  bool Contains(const T& queryValue, int& foundAtIndex) const {
    foundAtIndex = -1;
    if (!m_isValid || m_isEmpty) return false;
    for (int i = 0; i < m_length; ++i) {
      if (ElementsEqual(values[static_cast<size_t>(i)], queryValue)) {
        foundAtIndex = i;
        return true;
      }
    }
    return false;
  }
  bool ContainsNot(const T& queryValue) const { return !Contains(queryValue); }
  bool ContainsNot(const T& queryValue, int& foundAtIndex) const { return !Contains(queryValue, foundAtIndex); }

  bool IsValidIndex(int queryIndex) const { return !m_isEmpty && queryIndex >= 0 && queryIndex < m_length; }
  bool IsNotValidIndex(int queryIndex) const { return !IsValidIndex(queryIndex); }

  // Exactly the list's entries in list order, or none when it is empty.
  std::shared_ptr<const std::vector<T>> GetActives() { return actives.GetStored(); }
  std::shared_ptr<const std::vector<T>> GetInactives() { return inactives.GetStored(); }

  T GetRandomActive() const { return actives.GetRandom(); }
  T GetRandomInactive() const { return inactives.GetRandom(); }
  bool CanGetRandomActive(T& randomActive) const { return actives.CanGetRandom(randomActive); }
  bool CanGetRandomInactive(T& randomInactive) const { return inactives.CanGetRandom(randomInactive); }

  // "Null" once cleared; otherwise "Active: ..." and "Inactive: ..." for the lists that hold entries.
  virtual std::string ToString() const {
    if (m_isEmpty) return "Null";
    std::string text = HasActive() ? "Active: " + actives.ToString() : std::string();
    if (HasInactive()) text = ConcatListed(text, "Inactive: " + inactives.ToString());
    return AppendToString(text);
  }
  // Optionally followed by a line with every slot's active flag.
  std::string ToString(bool includeBooleansString) const {
    std::string text = ToString();
    if (!includeBooleansString) return text;
    std::string flags;
    for (bool state : activeStates) flags = ConcatListed(flags, state ? "True" : "False");
    return text + "\n  " + flags;
  }

 protected:
  void ConfigureActiveArray(const std::vector<T>& startingValues) {
    m_length = static_cast<int>(startingValues.size());
    m_isValid = m_length > 0;
    Clear();
    if (m_isValid) {
      values = startingValues;
      m_isEmpty = false;
    }
    actives = Dynarray<T>(m_length);
    inactives = Dynarray<T>(startingValues);
  }

  virtual std::string AppendToString(const std::string& returnString) const { return returnString; }
  virtual void OnClear() {}
  virtual void OnReset() {}

  static std::string ConcatListed(const std::string& oldString, const std::string& newString) {
    return oldString.empty() ? newString : oldString + ", " + newString;
  }

  std::vector<T> values;
  std::vector<bool> activeStates;
  Dynarray<T> actives{0};
  Dynarray<T> inactives{0};

 private:
  bool SetByValue(const T& value, bool newState) {
    int found;
    if (!Contains(value, found)) return false;
    return SetByIndex(found, newState, true);
  }
  bool SetByIndex(int index, bool newState, bool preVerified) {
    if (!preVerified && !IsValidIndex(index)) return false;
    if (activeStates[static_cast<size_t>(index)] == newState) return false;
    activeStates[static_cast<size_t>(index)] = newState;
    const T& value = values[static_cast<size_t>(index)];
    (newState ? actives : inactives).Add(value);
    (newState ? inactives : actives).Remove(value);
    return true;
  }

  bool m_isValid = false;
  int m_length = 0;
  bool m_isEmpty = false;
};

// The active array with a pause flag per slot and a list of the paused values.
template <class T>
class ActiveArrayAdv : public ActiveArray<T> {
  using Base = ActiveArray<T>;

 public:
  explicit ActiveArrayAdv(const std::vector<T>& startingValues) : Base(std::vector<T>{}) {
    ConfigureActiveAdvArray(startingValues);
  }

  bool HasPaused() const { return paused.IsNotEmpty(); }
  bool NonePaused() const { return paused.IsEmpty(); }
  bool AllPaused() const { return paused.IsFull(); }
  int TotalPaused() const { return paused.Length(); }

  bool Pause(const T& value) { return PauseByValue(value, true); }
  bool Unpause(const T& value) { return PauseByValue(value, false); }

 protected:
  void ConfigureActiveAdvArray(const std::vector<T>& startingValues) {
    Base::ConfigureActiveArray(startingValues);
    paused = Dynarray<T>(static_cast<int>(startingValues.size()));
  }

  std::string AppendToString(const std::string& returnString) const override {
    return HasPaused() ? Base::ConcatListed(returnString, "Paused: " + paused.ToString()) : returnString;
  }
  void OnClear() override { pauseStates.assign(static_cast<size_t>(Base::Length()), false); }
  void OnReset() override {
    pauseStates.assign(static_cast<size_t>(Base::Length()), false);
    paused.Reset();
  }

 private:
  bool PauseByValue(const T& value, bool newPauseState) {
    int found;
    if (!Base::Contains(value, found)) return false;
    return PauseByIndex(found, newPauseState, true);
  }
  bool PauseByIndex(int index, bool newPauseState, bool preVerified) {
    if (!preVerified && !Base::IsValidIndex(index)) return false;
    if (pauseStates[static_cast<size_t>(index)] == newPauseState) return false;
    pauseStates[static_cast<size_t>(index)] = newPauseState;
    const T& value = Base::values[static_cast<size_t>(index)];
    Dynarray<T>& stateList = Base::activeStates[static_cast<size_t>(index)] ? Base::actives : Base::inactives;
    if (newPauseState) {
      paused.Add(value);
      stateList.Remove(value);
    } else {
      paused.Remove(value);
      stateList.Add(value);
    }
    return true;
  }

  std::vector<bool> pauseStates;
  Dynarray<T> paused{0};
};

// Active arrays over the consecutive integers startCountingAt to countUpTo (none when countUpTo is below
// startCountingAt, which leaves the array not valid).
class ActiveCount : public ActiveArray<int> {
 public:
  ActiveCount(int countUpTo, int startCountingAt) : ActiveArray<int>(std::vector<int>{}) {
    ConfigureActiveArray(CountOutArray(countUpTo, startCountingAt).value_or(std::vector<int>{}));
  }
};

class ActiveAdvCount : public ActiveArrayAdv<int> {
 public:
  ActiveAdvCount(int countUpTo, int startCountingAt) : ActiveArrayAdv<int>(std::vector<int>{}) {
    ConfigureActiveAdvArray(CountOutArray(countUpTo, startCountingAt).value_or(std::vector<int>{}));
  }
};

}  // namespace ArrayUtils
