/*
 * Keeps an int or float in the preference store beside a second text entry derived from it, and
 * compares the two on a verified read. A read runs from Get to GetAsIntKey, which loads the plain
 * value on first use, and on to SecurityString, which encodes that key and compares texts. A write
 * runs from Set through the virtual SetInsecured, where the ranged kinds clamp, and ends in
 * SecureCurrentValue, which rewrites the text if the change flag is raised. The template holds
 * this flow; the concrete kinds supply arithmetic, conversions and store access through virtual
 * methods.
 */
#pragma once
// Persisted values guarded by a companion check entry.
//
// Store layout (K is the value's key):
//   K                  the plain value (integer entry for the integer kinds, float entry for the float kinds)
//   "S" + reverse(K) + "K"   text entry: the check text of the value's int key (key GRN gives SNRGK)
//
// Every Set rewrites the check text, in one store batch with the plain entry, so that a process killed between
// the two writes keeps both or neither; every verified Get compares the two and, when they disagree (the
// plain entry was edited outside the game, or the check entry was lost), logs a "PRST: ERROR:" line (in every
// build: it is a fault of the saved data) and resets the value to whichever of the stored and the expected
// value lies nearer to zero.
//
// Check text: the int key written in base divisionUnit, least significant digit first, one character of code
// additionUnit + digit per digit. Keys from -(divisionUnit - 1) to -1 are one character below the zero digit;
// keys at or below -divisionUnit are keyNegativeMark followed by the text of their magnitude.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "save/persistant.h"
#include "util/math/range.h"

// Serves as a scope and holds no data. The nested kinds are declared here and defined below, each
// base ahead of the classes derived from it, because a base class must be complete at that point.
class PersistantSecured {
 public:
  template <class T>
  using Nullable = Persistant::Nullable<T>;
  class SecurityString;
  template <class T>
  class ClassTypePersistantSecured;
  class Int;
  template <class Ranged>
  class PercentChecks;
  class IntRanged;
  class IntPercentage;
  class Float;
  class FloatRanged;
  class Float01;
  class Float11;
};

// The check entry is a persisted string in its own right: loading and saving come from
// Persistant::String, and this class adds the derived key and the encoding. It therefore loads
// separately from the value it belongs to.
class PersistantSecured::SecurityString : public Persistant::String {
 public:
  static constexpr int divisionUnit = 32;
  static constexpr int additionUnit = 64;  // digit 0 is '@'; -1 is '?', -31 is '!', digit 31 is '_'
  // The first character alone tells the three forms apart: digits use codes 64 to 95, the
  // single-character negatives 33 to 63, and this mark is 126. New values for the constants must
  // keep these ranges apart, or texts become ambiguous.
  static constexpr char keyNegativeMark = '~';
  static constexpr const char* securityStringKeyFormat = "S{0}K";
  static constexpr const char* securityStringName = "securityString";

  SecurityString() = default;
  SecurityString(std::string_view ownerPreferencesKey, std::string_view ownerName) {
    ConfigureFor(ownerPreferencesKey, ownerName);
  }
  // Binds the check entry to the value whose key and display name are given.
  void ConfigureFor(std::string_view ownerPreferencesKey, std::string_view ownerName);

  static std::string KeyFor(std::string_view ownerPreferencesKey);
  // IsFor compares stored texts with this output character by character, so a changed base, offset
  // or digit order makes entries in existing saves disagree with their values.
  static std::string CalculateSecurityStringFor(int value);
  // The int a check text stands for: 0 for an empty text; none when the text cannot stand for a 32-bit int.
  static std::optional<int> ReverseSecurityString(std::string_view securityString);

  std::string GetFor(int value) const { return CalculateSecurityStringFor(value); }
  std::optional<int> GetAsInt() { return ReverseSecurityString(Get()); }
  void SetFor(int value) { Set(CalculateSecurityStringFor(value)); }
  // Encodes the queried key instead of decoding the text, so only the exact spelling matches: "F@"
  // also decodes to 6, but 6 is written "F". The flag is set before either false answer, which
  // lets the caller tell an absent check entry from a differing one.
  bool IsFor(int queryValue, bool& securityStringWasEmpty);
  bool IsEmpty() { return Get().empty(); }
};

// Holds the load, compare, store and secure flow for one value of type T. Derived kinds must call
// ConfigureSecured before use, since it binds both entries to their keys and sets the starting
// value.
template <class T>
class PersistantSecured::ClassTypePersistantSecured : public Persistant::ClassTypePersistant {
 public:
  // The verified read.
  T Get() {
    // The key is compared, not the value itself, so int and float kinds share this path; for
    // floats a difference has to show in the fourth decimal.
    if (IsCurrentValueInsecure()) {
      const int current = GetAsIntKey();
      const int expected = GetExpectedIntKey();
      // Widened before the sign change, as the lowest int has no positive counterpart in 32 bits.
      const std::int64_t currentMagnitude = current < 0 ? -static_cast<std::int64_t>(current) : current;
      const std::int64_t expectedMagnitude = expected < 0 ? -static_cast<std::int64_t>(expected) : expected;
      // A held 500 with a check text for 70 resets to 70, and a held 20 with the same text stays
      // 20. On equal magnitudes, such as 7 and -7, the expected key wins.
      const int reset = currentMagnitude < expectedMagnitude ? current : expected;
      Debuger::LogFaultFormat(
          "PRST: ERROR: Found unsecured persisted int value of {0} for {1} (expected {2}). Reseting to {3}", current,
          Name, expected, reset);
      SetInsecured(FromIntKey(reset));
    }
    return GetInsecured();
  }

  // Loads on first use but skips the comparison. The verification depends on that:
  // IsCurrentValueSecure reads through GetAsIntKey, and a call to Get there would recurse without
  // end.
  T GetInsecured() {
    TryLoadValue();
    return localValue;
  }
  T GetInsecured(bool& requiredLoading) {
    requiredLoading = TryLoadValue();
    return localValue;
  }

  bool Set(T newValue) {
    // The batch lasts until the end of the scope. The return expression is evaluated before it is
    // destroyed, so both writes fall inside it; a narrower scope would split them.
    const PlayerPrefences::Batch together;
    SetInsecured(newValue);
    return SecureCurrentValue();
  }

  // Loads first, so a write before the first read compares with what the store holds.
  virtual void SetInsecured(T newValue) {
    TryLoadValue();
    // An equal value is neither stored nor marked as changed, so a following SecureCurrentValue
    // has nothing to do.
    if (IsNotEqualTo(newValue)) {
      localValue = newValue;
      SaveValue();
    }
  }

  // Brings the check text up to date and answers whether it was rewritten; with no change pending
  // it answers false. Code that calls SetInsecured directly must call this before the next Get,
  // which would otherwise compare the new value with the old text and may reset it.
  bool SecureCurrentValue() {
    if (!valueChangedSinceSecuring) return false;
    securityString.SetFor(GetAsIntKey());
    valueChangedSinceSecuring = false;
    return true;
  }

  // The step comes from the virtual GetOneValue, so it is 1 for the plain kinds and 0.01 for
  // Float01 and Float11.
  void Append() { ShiftBy(GetOneValue(), true); }
  void Descend() { ShiftBy(GetOneValue(), false); }
  void Append(T ammount) { ShiftBy(ammount, true); }
  void Descend(T ammount) { ShiftBy(ammount, false); }
  // Ends in Set, so the ranged kinds clamp the sum and the check text follows: an IntPercentage at
  // 99 shifted up by 5 stores 100, not 104.
  void ShiftBy(T ammount, bool ammountIsPositive) { Set(GetSummed(GetInsecured(), ammount, ammountIsPositive)); }

  void Reset() { Set(GetStartingValue()); }
  void Clear() { Reset(); }

  // With no starting value configured, the kind's invalid value takes its place, so a fresh plain
  // Int reads as -1 and not as 0.
  T GetStartingValue() const { return startingValue.HasValue ? startingValue.localValue : GetInvalidValue(); }
  int GetStartingValueAsIntKey() const { return ToIntKey(GetStartingValue()); }
  int GetAsIntKey() { return ToIntKey(GetInsecured()); }

  // The key the check text stands for; the starting value's key when the text is empty or cannot be read.
  int GetExpectedIntKey() {
    const std::string text = securityString.Get();
    if (text.empty()) return GetStartingValueAsIntKey();
    const std::optional<int> decoded = SecurityString::ReverseSecurityString(text);
    return decoded ? *decoded : GetStartingValueAsIntKey();
  }

  bool IsCurrentValueSecure() {
    // Taken first because it loads the value, and loading with no stored entry runs Reset, which
    // can write the check text that the next step reads.
    const int key = GetAsIntKey();
    bool wasEmpty = false;
    if (securityString.IsFor(key, wasEmpty)) return true;
    // An empty text is accepted only beside the starting value. With a starting value of 0 this is
    // the normal fresh state: the held value is already 0, so Reset finds no difference and writes
    // neither entry.
    return wasEmpty && IsEqualTo(GetStartingValue());
  }
  bool IsCurrentValueInsecure() { return !IsCurrentValueSecure(); }

  float ToFloat() { return GetValueAsFloat(GetInsecured()); }
  float ToFloat(bool& requiredLoading) { return GetValueAsFloat(GetInsecured(requiredLoading)); }
  std::string ToString() { return GetValueAsString(GetInsecured()); }
  std::string ToString(bool& requiredLoading) { return GetValueAsString(GetInsecured(requiredLoading)); }
  std::string ToString(std::string_view format) { return GetValueAsString(GetInsecured(), format); }
  std::string ToString(std::string_view format, bool& requiredLoading) {
    return GetValueAsString(GetInsecured(requiredLoading), format);
  }

  bool IsNotEqualTo(T queryValue) const { return !IsEqualTo(queryValue); }

  const SecurityString& GetSecurityString() const { return securityString; }

  virtual T GetOneValue() const = 0;
  virtual T GetZeroValue() const = 0;
  virtual T GetInvalidValue() const = 0;
  virtual float GetValueAsFloat(T value) const = 0;
  virtual std::string GetValueAsString(T value) const = 0;
  virtual std::string GetValueAsString(T value, std::string_view format) const = 0;
  virtual T GetSummed(T firstValue, T secondValue, bool secondValuePositive) const = 0;
  // Compares with localValue as it stands and does not load, so callers load first, as
  // SetInsecured and IsCurrentValueSecure do.
  virtual bool IsEqualTo(T queryValue) const = 0;
  // This and FromIntKey must undo each other, or a reset in Get would hold a value whose key
  // differs from the one it chose. Int uses the value itself; Float goes from 1.25 to 12500 and
  // back, exact to four decimals.
  virtual int ToIntKey(T value) const = 0;
  virtual T FromIntKey(int intKey) const = 0;

 protected:
  ClassTypePersistantSecured() = default;

  void ConfigureSecured(std::string_view key, std::string_view variableName, std::string_view ownerName,
                        std::optional<T> start) {
    ConfigurePersistant(key, variableName, ownerName);
    startingValue = start ? Nullable<T>(*start) : Nullable<T>();
    // Starts from T{} and not from the starting value, so that Reset sees a difference and stores
    // the starting value when no entry exists. Already holding it would make SetInsecured skip the
    // write.
    localValue = T{};
    securityString.ConfigureFor(key, Name);
  }

  virtual void WriteValueToPreferences() = 0;
  virtual T ReadValueFromPreferences() = 0;

  // Writes the plain entry alone; the check text follows separately in SecureCurrentValue.
  void WriteToPreferences() override { WriteValueToPreferences(); }
  bool ReadFromPreferences() override {
    if (PlayerPrefences::HasKey(preferencesKey)) {
      localValue = ReadValueFromPreferences();
    } else {
      // An absent entry is created here: with a starting value of 5 the held 0 differs, so 5 is
      // stored and the check text becomes "E" (64 + 5 = 69).
      Reset();
    }
    // The answer says whether the value differs from the starting value, not whether an entry was
    // found: a stored 5 with a starting value of 5 answers false.
    return IsNotEqualTo(GetStartingValue());
  }
  // Raises the flag without which SecureCurrentValue does nothing, so a kind that overrides this
  // must still raise it.
  void OnValueChanged() override { valueChangedSinceSecuring = true; }
  // Drops the pending change along with the value; a flag left raised would let a later Set
  // rewrite the check text without any new change. The check entry's own held text is not touched
  // here.
  void ForgetHeldValue() override {
    localValue = T{};
    valueChangedSinceSecuring = false;
  }

  T localValue{};
  Nullable<T> startingValue;
  SecurityString securityString;
  bool valueChangedSinceSecuring = false;
};

class PersistantSecured::Int : public PersistantSecured::ClassTypePersistantSecured<int> {
 public:
  static constexpr int oneValue = 1;
  static constexpr int zeroValue = 0;
  // Doubles as the starting value when none is configured, so a stored -1 cannot be told from a
  // value that was never set.
  static constexpr int invalidValue = -1;

  Int() = default;
  explicit Int(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
    ConfigureSecured(key, variableName, ownerName, std::nullopt);
  }
  Int(std::string_view key, int startingValue) { ConfigureSecured(key, {}, {}, startingValue); }
  Int(std::string_view key, std::string_view variableName, int startingValue) {
    ConfigureSecured(key, variableName, {}, startingValue);
  }
  Int(std::string_view key, std::string_view variableName, std::string_view ownerName, int startingValue) {
    ConfigureSecured(key, variableName, ownerName, startingValue);
  }

  int GetOneValue() const override { return oneValue; }
  int GetZeroValue() const override { return zeroValue; }
  int GetInvalidValue() const override { return invalidValue; }
  float GetValueAsFloat(int value) const override { return static_cast<float>(value); }
  std::string GetValueAsString(int value) const override { return save_format::IntText(value); }
  std::string GetValueAsString(int value, std::string_view format) const override {
    return save_format::FormatInt(value, format);
  }
  int GetSummed(int a, int b, bool positive) const override { return positive ? a + b : a - b; }
  bool IsEqualTo(int q) const override { return q == localValue; }
  int ToIntKey(int value) const override { return value; }
  int FromIntKey(int intKey) const override { return intKey; }

 protected:
  void WriteValueToPreferences() override { PlayerPrefences::SetInt(preferencesKey, localValue); }
  int ReadValueFromPreferences() override {
    localValue = PlayerPrefences::GetInt(preferencesKey);
    return localValue;
  }
};

// The comparisons with a fraction of the range that both ranged kinds answer, through the kind's own
// GetAsPercent.
template <class Ranged>
class PersistantSecured::PercentChecks {
 public:
  bool IsBelowPercent(float percent) { return Percent() < percent; }
  // With exclusive false, a value exactly at the limit also counts; the overload without the flag
  // behaves like exclusive true.
  bool IsBelowPercent(float percent, bool exclusive) { return exclusive ? Percent() < percent : Percent() <= percent; }
  bool IsAbovePercent(float percent) { return Percent() > percent; }
  bool IsAbovePercent(float percent, bool exclusive) { return exclusive ? Percent() > percent : Percent() >= percent; }

 private:
  // The cast is valid only because each kind passes itself as Ranged and derives from this class.
  // The call is virtual in the ranged kinds, so Float01's own fraction is used even though it
  // derives through FloatRanged.
  float Percent() { return static_cast<Ranged&>(*this).GetAsPercent(); }
};

// An integer clamped to [minimum, maximum] on every write; a value loaded from the store is held as stored.
class PersistantSecured::IntRanged : public PersistantSecured::Int,
                                    public PersistantSecured::PercentChecks<PersistantSecured::IntRanged> {
 public:
  IntRanged() = default;
  IntRanged(std::string_view key, int minimum, int maximum, std::string_view variableName = {},
            std::string_view ownerName = {}) {
    ConfigureIntRangedSecured(key, minimum, maximum, variableName, ownerName, std::nullopt);
  }
  IntRanged(std::string_view key, int minimum, int maximum, int startingValue) {
    ConfigureIntRangedSecured(key, minimum, maximum, {}, {}, startingValue);
  }
  IntRanged(std::string_view key, int minimum, int maximum, std::string_view variableName, int startingValue) {
    ConfigureIntRangedSecured(key, minimum, maximum, variableName, {}, startingValue);
  }
  IntRanged(std::string_view key, int minimum, int maximum, std::string_view variableName, std::string_view ownerName,
            int startingValue) {
    ConfigureIntRangedSecured(key, minimum, maximum, variableName, ownerName, startingValue);
  }

  // The single place where writes are clamped: Set, Reset, the shifts and the reset inside Get all
  // arrive here through the virtual call. With a range of 0 to 100, -5 becomes 0 and 130 becomes
  // 100. The clamped value is what gets compared, so setting 130 while 100 is held stores nothing.
  void SetInsecured(int newValue) override {
    if (newValue < range.Min() || newValue > range.Max())
      newValue = newValue <= range.Min() ? range.Min() : range.Max();
    Int::SetInsecured(newValue);
  }

  // Passes on the answer of Set, which is false when the value was already at the limit and its
  // text up to date.
  bool SetToMin() { return Set(range.Min()); }
  bool SetToMax() { return Set(range.Max()); }
  const MathUtils::RangeInt& Range() const { return range; }

  // Reads through Get, so asking for a percentage can log a mismatch and reset the value.
  virtual float GetAsPercent() { return range.ToPercent(Get()); }
  virtual int GetAsPercentageInt();
  bool IsMinimum() { return Get() == range.Min(); }
  bool IsMaximum() { return Get() == range.Max(); }
  bool IsNotMinimum() { return !IsMinimum(); }
  bool IsNotMaximum() { return !IsMaximum(); }
  bool IsBelowPercentageInt(int percentage) { return GetAsPercentageInt() < percentage; }
  bool IsBelowPercentageInt(int percentage, bool exclusive) {
    return exclusive ? GetAsPercentageInt() < percentage : GetAsPercentageInt() <= percentage;
  }
  bool IsAbovePercentageInt(int percentage) { return GetAsPercentageInt() > percentage; }
  bool IsAbovePercentageInt(int percentage, bool exclusive) {
    return exclusive ? GetAsPercentageInt() > percentage : GetAsPercentageInt() >= percentage;
  }

 protected:
  void ConfigureIntRangedSecured(std::string_view key, int minimum, int maximum, std::string_view variableName,
                                 std::string_view ownerName, std::optional<int> start) {
    range = MathUtils::RangeInt(minimum, maximum);
    // The minimum takes the place of an absent starting value, so a configured ranged kind starts
    // inside its limits and not at the invalid -1.
    ConfigureSecured(key, variableName, ownerName, start ? *start : minimum);
  }

  // Until a configuring constructor sets the limits, writes are clamped to 0.
  MathUtils::RangeInt range{0, 0};
};

class PersistantSecured::IntPercentage : public PersistantSecured::IntRanged {
 public:
  static constexpr int minimum = 0;
  static constexpr int maximum = 100;

  IntPercentage() = default;
  explicit IntPercentage(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {})
      : IntRanged(key, minimum, maximum, variableName, ownerName) {}
  IntPercentage(std::string_view key, int startingValue) : IntRanged(key, minimum, maximum, startingValue) {}
  IntPercentage(std::string_view key, std::string_view variableName, int startingValue)
      : IntRanged(key, minimum, maximum, variableName, startingValue) {}
  IntPercentage(std::string_view key, std::string_view variableName, std::string_view ownerName, int startingValue)
      : IntRanged(key, minimum, maximum, variableName, ownerName, startingValue) {}

  // On a range of 0 to 100 the value is its own percentage, so the detour through a float fraction
  // and rounding down is left out.
  int GetAsPercentageInt() override { return Get(); }
};

// Float kinds: the int key is the value in fixed point with four decimals (keyScale), which keeps every value
// from -214748.3647 to 214748.3647 to four decimals, whatever the device's language settings.
class PersistantSecured::Float : public PersistantSecured::ClassTypePersistantSecured<float> {
 public:
  static constexpr float oneValue = 1.0f;
  static constexpr float zeroValue = 0.0f;
  static constexpr float invalidValue = -1.0f;
  static constexpr double keyScale = 10000.0;

  Float() = default;
  explicit Float(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {}) {
    ConfigureSecured(key, variableName, ownerName, std::nullopt);
  }
  Float(std::string_view key, float startingValue) { ConfigureSecured(key, {}, {}, startingValue); }
  Float(std::string_view key, std::string_view variableName, float startingValue) {
    ConfigureSecured(key, variableName, {}, startingValue);
  }
  Float(std::string_view key, std::string_view variableName, std::string_view ownerName, float startingValue) {
    ConfigureSecured(key, variableName, ownerName, startingValue);
  }

  float GetOneValue() const override { return oneValue; }
  float GetZeroValue() const override { return zeroValue; }
  float GetInvalidValue() const override { return invalidValue; }
  float GetValueAsFloat(float value) const override { return value; }
  std::string GetValueAsString(float value) const override { return save_format::FloatText(value); }
  std::string GetValueAsString(float value, std::string_view format) const override {
    return save_format::FormatFloat(value, format);
  }
  float GetSummed(float a, float b, bool positive) const override { return positive ? a + b : a - b; }
  // Compares with a tolerance, so a write that differs by less counts as no change and reaches
  // neither entry.
  bool IsEqualTo(float q) const override { return Persistant::ApproximatelyEqual(q, localValue); }
  int ToIntKey(float value) const override;
  // Divides in double and narrows only the result, so large keys keep their digits until the last
  // step.
  float FromIntKey(int intKey) const override { return static_cast<float>(intKey / keyScale); }

 protected:
  void WriteValueToPreferences() override { PlayerPrefences::SetFloat(preferencesKey, localValue); }
  float ReadValueFromPreferences() override {
    localValue = PlayerPrefences::GetFloat(preferencesKey);
    return localValue;
  }
};

class PersistantSecured::FloatRanged : public PersistantSecured::Float,
                                      public PersistantSecured::PercentChecks<PersistantSecured::FloatRanged> {
 public:
  FloatRanged() = default;
  FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName = {},
              std::string_view ownerName = {}) {
    ConfigureFloatRangedSecured(key, minimum, maximum, variableName, ownerName, std::nullopt);
  }
  FloatRanged(std::string_view key, float minimum, float maximum, float startingValue) {
    ConfigureFloatRangedSecured(key, minimum, maximum, {}, {}, startingValue);
  }
  FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName, float startingValue) {
    ConfigureFloatRangedSecured(key, minimum, maximum, variableName, {}, startingValue);
  }
  FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName,
              std::string_view ownerName, float startingValue) {
    ConfigureFloatRangedSecured(key, minimum, maximum, variableName, ownerName, startingValue);
  }

  // Same clamping as the integer kind, again in the one method that every write passes through.
  void SetInsecured(float newValue) override {
    if (newValue < range.Min() || newValue > range.Max())
      newValue = newValue <= range.Min() ? range.Min() : range.Max();
    Float::SetInsecured(newValue);
  }

  const MathUtils::Range& Range() const { return range; }
  virtual float GetAsPercent() { return range.ToPercent(Get()); }
  // Not virtual, yet it follows the derived kind because it calls the virtual GetAsPercent: a
  // Float01 holding 0.5 gives 50.
  int GetAsPercentageInt();
  // Uses the tolerance of IsEqualTo, since a float that went through the store or the fixed-point
  // key need not equal the limit bit for bit.
  bool IsMinimum() { return Persistant::ApproximatelyEqual(Get(), range.Min()); }
  bool IsMaximum() { return Persistant::ApproximatelyEqual(Get(), range.Max()); }

 protected:
  void ConfigureFloatRangedSecured(std::string_view key, float minimum, float maximum, std::string_view variableName,
                                   std::string_view ownerName, std::optional<float> start) {
    range = MathUtils::Range(minimum, maximum);
    ConfigureSecured(key, variableName, ownerName, start ? *start : minimum);
  }

  MathUtils::Range range{0.0f, 0.0f};
};

class PersistantSecured::Float01 : public PersistantSecured::FloatRanged {
 public:
  static constexpr float minimum = 0.0f;
  static constexpr float maximum = 1.0f;
  // Hides the base constant but does not change the step by itself, because Append() asks the
  // virtual GetOneValue. The override below is what turns 0.5 into 0.51 and not into a clamped 1.
  static constexpr float oneValue = 0.01f;

  explicit Float01(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {})
      : FloatRanged(key, minimum, maximum, variableName, ownerName) {}
  Float01(std::string_view key, float startingValue) : FloatRanged(key, minimum, maximum, startingValue) {}
  Float01(std::string_view key, double startingValue)
      : FloatRanged(key, minimum, maximum, static_cast<float>(startingValue)) {}
  Float01(std::string_view key, std::string_view variableName, std::string_view ownerName, float startingValue)
      : FloatRanged(key, minimum, maximum, variableName, ownerName, startingValue) {}

  float GetOneValue() const override { return oneValue; }
  // With limits of 0 and 1 the value already is the fraction, so no conversion by the range is
  // needed.
  float GetAsPercent() override { return Get(); }
};

// Unlike Float01, this kind keeps the inherited GetAsPercent: from -1 to 1 the value is not its
// own fraction of the range and has to be converted.
class PersistantSecured::Float11 : public PersistantSecured::FloatRanged {
 public:
  static constexpr float minimum = -1.0f;
  static constexpr float maximum = 1.0f;
  static constexpr float oneValue = 0.01f;

  explicit Float11(std::string_view key, std::string_view variableName = {}, std::string_view ownerName = {})
      : FloatRanged(key, minimum, maximum, variableName, ownerName) {}
  Float11(std::string_view key, float startingValue) : FloatRanged(key, minimum, maximum, startingValue) {}
  Float11(std::string_view key, double startingValue)
      : FloatRanged(key, minimum, maximum, static_cast<float>(startingValue)) {}
  Float11(std::string_view key, std::string_view variableName, std::string_view ownerName, float startingValue)
      : FloatRanged(key, minimum, maximum, variableName, ownerName, startingValue) {}

  // Needed for the same reason as in Float01: without it Append() would step by 1, half of the
  // whole range.
  float GetOneValue() const override { return oneValue; }
};
