#pragma once
// Typed persisted values: objects bound to one preference key that read their entry the first time they
// are needed, keep it as the held value and write it through to the store on every change.
//
// Store layout of the plain kinds (K is the value's key):
//   Int    integer entry K            Float  float entry K
//   Bool   integer entry K, 1 or 0 (only 1 reads as true)
//   String text entry K (a value with no text is stored as empty text)
// Every store access goes through PlayerPrefences, so its off switch reaches every persisted value.
//
// A value reads the store at most once per process. Tests that simulate a restart over the same store
// call Persistant::SimulateRestart(): every existing value then forgets what it holds and loads again.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "app/core/debuger.h"
#include "collections/smart_dict.h"
#include "engine/scene/component.h"
#include "save/number_format.h"
#include "save/player_prefences.h"

// Also a scene component: placed on a scene object, it asks the store to save when the application quits,
// pauses or resumes, and when a level is loaded.
class Persistant : public engine::Component {
 public:
  template <class T>
  class Nullable;
  class ClassTypePersistant;
  template <class T>
  class ClassTypePersistantBasic;
  template <class T>
  class ClassTypePersistantNumeric;
  class Int;
  class Float;
  class Bool;
  class String;
  class DateTime;

  using KeyCatalogue = ArrayUtils::SmartDict<std::string, std::string>;
  // Every configured key mapped to the display name of the first value configured on it (no duplicates).
  static KeyCatalogue& AllKeys() { return allKeys(); }

  // The store commits every write; kept for the quit, pause and resume calls that ask for it.
  static void Save() { PlayerPrefences::Save(); }
  void OnApplicationQuit() override { Save(); }
  void OnApplicationPause(bool) override { Save(); }
  void OnLevelLoad() { Save(); }

  // Makes every persisted value of this process load its entry again at its next use, as after a
  // restart of the game over the same store. The key catalogue is kept.
  static void SimulateRestart() { ++processGeneration(); }

  // Approximate float equality used wherever persisted values compare floats.
  static bool ApproximatelyEqual(float a, float b);

  // "name", or "owner's name"; an empty variable name falls back to the key.
  static std::string DisplayName(std::string_view key, std::string_view variableName, std::string_view ownerName);

 private:
  friend class ClassTypePersistant;
  static KeyCatalogue& allKeys();
  static std::uint64_t& processGeneration();
};

template <class T>
std::string PersistantTypeName();
template <>
inline std::string PersistantTypeName<int>() {
  return "Int32";
}
template <>
inline std::string PersistantTypeName<float>() {
  return "Single";
}
template <>
inline std::string PersistantTypeName<bool>() {
  return "Boolean";
}
template <>
inline std::string PersistantTypeName<std::string>() {
  return "String";
}

template <class T>
std::string PersistantDefaultText() {
  if constexpr (std::is_same_v<T, bool>) {
    return "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return "0";
  } else {
    return "";
  }
}

// An optional value, copied on assignment.
template <class T>
class Persistant::Nullable {
 public:
  Nullable() = default;
  explicit Nullable(T startingValue) : localValue(std::move(startingValue)), HasValue(true) {}

  T Value() const {
    if (!HasValue) {
      Debuger::LogErrorFormat(
          "PSNL: Attempt to get Nullable<{0}>'s value before any value was defined!  Returning {1} instead",
          PersistantTypeName<T>(), PersistantDefaultText<T>());
      return T{};
    }
    return localValue;
  }
  void SetValue(T value) {
    localValue = std::move(value);
    HasValue = true;
  }
  bool HasNotValue() const { return !HasValue; }
  void Nullify() { HasValue = false; }

  T localValue{};
  bool HasValue = false;
};

class Persistant::ClassTypePersistant {
 public:
  virtual ~ClassTypePersistant() = default;
  ClassTypePersistant(const ClassTypePersistant&) = delete;
  ClassTypePersistant& operator=(const ClassTypePersistant&) = delete;

  void ConfigurePersistant(std::string_view preferencesKey, std::string_view variableName = {},
                           std::string_view ownerName = {});

  const std::string& GetName() const { return Name; }
  void SetName(std::string name) { Name = std::move(name); }
  const std::string& GetPreferencesKey() const { return preferencesKey; }
  void SetPreferencesKey(std::string key) { preferencesKey = std::move(key); }

  // Loads when not yet held, then tells whether a stored value was found or a value was written.
  bool HasValue();
  void SetHasValue(bool value) { hasValue = value; }

  // Loads when not yet held; true when the value was already held.
  bool TryLoadValue();

  // Writes the held value through.
  void SaveValue();

  // Kept without a caller: one of the operations ClassTypePersistant offers; nothing in the game uses it yet.
  std::string GetDebugWritingString(std::string_view debugValue, bool success) const;
  // Kept without a caller: one of the operations ClassTypePersistant offers; nothing in the game uses it yet.
  std::string GetDebugReadingString(bool storeSuccess, bool localSuccess) const;

 protected:
  ClassTypePersistant() = default;

  virtual void WriteToPreferences() = 0;
  virtual bool ReadFromPreferences() = 0;
  virtual void OnValueChanged() {}
  // Called when a simulated restart makes the value forget what it holds: back to its unloaded start.
  virtual void ForgetHeldValue() {}

  // True while the value is not held; a simulated restart since the last load counts as not held.
  bool IsNotHeld();
  void MarkHeld();

  bool hasValue = false;
  bool hasNoLocalValue = true;
  std::string Name;
  std::string preferencesKey;

 private:
  std::uint64_t m_generation = 0;
};

template <class T>
class Persistant::ClassTypePersistantBasic : public Persistant::ClassTypePersistant {
 public:
  void ConfigurePersistantBasic(std::string_view key, std::string_view variableName, std::string_view ownerName) {
    ConfigurePersistant(key, variableName, ownerName);
    localValue = GetInvalidValue();
    startingValue.Nullify();
  }
  void ConfigurePersistantBasic(std::string_view key, std::string_view variableName, std::string_view ownerName,
                                T start) {
    ConfigurePersistant(key, variableName, ownerName);
    localValue = start;
    startingValue = Nullable<T>(start);
  }

  T Get() {
    TryLoadValue();
    return localValue;
  }
  T Get(bool& requiredLoading) {
    requiredLoading = TryLoadValue();
    return localValue;
  }

  // Loads first, so a write before the first read compares with what the store holds.
  void Set(const T& newValue) {
    TryLoadValue();
    if (IsNotEqualTo(newValue)) {
      localValue = newValue;
      SaveValue();
    }
  }
  void Reset() {
    localValue = startingValue.HasValue ? startingValue.localValue : GetInvalidValue();
    SaveValue();
  }
  void Clear() { Reset(); }
  bool IsNotEqualTo(const T& queryValue) const { return !IsEqualTo(queryValue); }

  virtual T GetInvalidValue() const = 0;
  virtual bool IsEqualTo(const T& queryValue) const = 0;

 protected:
  virtual void ReadValueFromPreferences() = 0;

  bool ReadFromPreferences() override {
    if (PlayerPrefences::HasKey(preferencesKey)) {
      ReadValueFromPreferences();
      return true;
    }
    Reset();
    return false;
  }
  void ForgetHeldValue() override {
    localValue = startingValue.HasValue ? startingValue.localValue : GetInvalidValue();
  }

  T localValue{};
  Nullable<T> startingValue;
};

template <class T>
class Persistant::ClassTypePersistantNumeric : public Persistant::ClassTypePersistantBasic<T> {
 public:
  T Append() { return Append(GetOneValue()); }
  T Append(T by) {
    this->Get();
    this->Set(GetSummedWith(by, true));
    return this->localValue;
  }
  T Desend() { return Descend(GetOneValue()); }
  T Descend(T by) {
    this->Get();
    this->Set(GetSummedWith(by, false));
    return this->localValue;
  }

  virtual T GetOneValue() const = 0;
  virtual T GetSummedWith(T valueToAdd, bool additionNotSubtraction) const = 0;
};

class Persistant::Int : public Persistant::ClassTypePersistantNumeric<int> {
 public:
  static constexpr int invalidValue = -1;
  static constexpr int oneValue = 1;

  Int() = default;
  explicit Int(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
    ConfigurePersistantBasic(key, variableName, ownerName);
  }
  Int(std::string_view key, int startingValue) { ConfigurePersistantBasic(key, {}, {}, startingValue); }
  Int(std::string_view key, std::string_view variableName, int startingValue) {
    ConfigurePersistantBasic(key, variableName, {}, startingValue);
  }
  Int(std::string_view key, std::string_view variableName, std::string_view ownerName, int startingValue) {
    ConfigurePersistantBasic(key, variableName, ownerName, startingValue);
  }

  float ToFloat() { return static_cast<float>(Get()); }
  float ToFloat(bool& requiredLoading) { return static_cast<float>(Get(requiredLoading)); }
  std::string ToString() { return save_format::IntText(Get()); }
  std::string ToString(bool& requiredLoading) { return save_format::IntText(Get(requiredLoading)); }
  std::string ToString(std::string_view format) { return save_format::FormatInt(Get(), format); }
  std::string ToString(std::string_view format, bool& requiredLoading) {
    return save_format::FormatInt(Get(requiredLoading), format);
  }

  int GetInvalidValue() const override { return invalidValue; }
  bool IsEqualTo(const int& q) const override { return q == localValue; }
  int GetOneValue() const override { return oneValue; }
  int GetSummedWith(int v, bool add) const override { return add ? localValue + v : localValue - v; }

 protected:
  void WriteToPreferences() override { PlayerPrefences::SetInt(preferencesKey, localValue); }
  void ReadValueFromPreferences() override { localValue = PlayerPrefences::GetInt(preferencesKey); }
};

class Persistant::Float : public Persistant::ClassTypePersistantNumeric<float> {
 public:
  static constexpr float invalidValue = -1.0f;
  static constexpr float oneValue = 1.0f;

  Float() = default;
  explicit Float(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
    ConfigurePersistantBasic(key, variableName, ownerName);
  }
  Float(std::string_view key, float startingValue) { ConfigurePersistantBasic(key, {}, {}, startingValue); }
  Float(std::string_view key, std::string_view variableName, float startingValue) {
    ConfigurePersistantBasic(key, variableName, {}, startingValue);
  }
  Float(std::string_view key, std::string_view variableName, std::string_view ownerName, float startingValue) {
    ConfigurePersistantBasic(key, variableName, ownerName, startingValue);
  }

  int GetAsInt() { return static_cast<int>(Get()); }
  int GetAsInt(bool& requiredLoading) { return static_cast<int>(Get(requiredLoading)); }
  std::string GetAsString() { return save_format::FloatText(Get()); }
  std::string GetAsString(bool& requiredLoading) { return save_format::FloatText(Get(requiredLoading)); }
  std::string GetAsString(std::string_view format) { return save_format::FormatFloat(Get(), format); }
  std::string GetAsString(std::string_view format, bool& requiredLoading) {
    return save_format::FormatFloat(Get(requiredLoading), format);
  }

  float GetInvalidValue() const override { return invalidValue; }
  bool IsEqualTo(const float& q) const override { return ApproximatelyEqual(q, localValue); }
  float GetOneValue() const override { return oneValue; }
  float GetSummedWith(float v, bool add) const override { return add ? localValue + v : localValue - v; }

 protected:
  void WriteToPreferences() override { PlayerPrefences::SetFloat(preferencesKey, localValue); }
  void ReadValueFromPreferences() override { localValue = PlayerPrefences::GetFloat(preferencesKey); }
};

class Persistant::Bool : public Persistant::ClassTypePersistantBasic<bool> {
 public:
  static constexpr bool invalidValue = false;

  Bool() = default;
  explicit Bool(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
    ConfigurePersistantBasic(key, variableName, ownerName);
  }
  // Starting values must be bool itself, so a text literal is always taken as a name.
  Bool(std::string_view key, std::same_as<bool> auto startingValue) {
    ConfigurePersistantBasic(key, {}, {}, startingValue);
  }
  Bool(std::string_view key, std::string_view variableName, std::same_as<bool> auto startingValue) {
    ConfigurePersistantBasic(key, variableName, {}, startingValue);
  }
  Bool(std::string_view key, std::string_view variableName, std::string_view ownerName,
       std::same_as<bool> auto startingValue) {
    ConfigurePersistantBasic(key, variableName, ownerName, startingValue);
  }

  float ToInt() { return Get() ? 1.0f : 0.0f; }
  float ToInt(bool& requiredLoading) { return Get(requiredLoading) ? 1.0f : 0.0f; }
  float ToFloat() { return ToInt(); }
  float ToFloat(bool& requiredLoading) { return ToInt(requiredLoading); }
  float ToIntSign() { return Get() ? 1.0f : -1.0f; }
  float ToIntSign(bool& requiredLoading) { return Get(requiredLoading) ? 1.0f : -1.0f; }
  float ToFloatSign() { return ToIntSign(); }
  float ToFloatSign(bool& requiredLoading) { return ToIntSign(requiredLoading); }
  std::string ToString() { return Get() ? "True" : "False"; }
  std::string ToString(bool& requiredLoading) { return Get(requiredLoading) ? "True" : "False"; }

  bool GetInvalidValue() const override { return invalidValue; }
  bool IsEqualTo(const bool& q) const override { return q == localValue; }

 protected:
  void WriteToPreferences() override { PlayerPrefences::SetInt(preferencesKey, localValue ? 1 : 0); }
  void ReadValueFromPreferences() override { localValue = PlayerPrefences::GetInt(preferencesKey) == 1; }
};

// A text value. "No text" and empty text are the same here: both are stored as empty text and compare equal.
class Persistant::String : public Persistant::ClassTypePersistantBasic<std::string> {
 public:
  String() = default;
  explicit String(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
    ConfigurePersistantBasic(key, variableName, ownerName);
  }

  std::string GetInvalidValue() const override { return {}; }
  bool IsEqualTo(const std::string& q) const override { return q == localValue; }

 protected:
  void WriteToPreferences() override { PlayerPrefences::SetString(preferencesKey, localValue); }
  void ReadValueFromPreferences() override { localValue = PlayerPrefences::GetString(preferencesKey); }
};
