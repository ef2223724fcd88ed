#pragma once
// EnumUtils: operations over any enumeration whose values are 32-bit ints: test and convert an int or a
// text into a value, step to the next value with a wrap to 0, find the top of the unbroken run from 0,
// and turn a value into its int or its name.
//
// Each enumeration used with EnumUtils gives its named values through one table, a specialisation of
// EnumTable written next to the enumeration, one row per value:
//
//   template <> struct EnumTable<LoadingController::LoadingStage> {
//     static constexpr EnumEntry<LoadingController::LoadingStage> entries[] = {
//         {LoadingController::LoadingStage::Reading, "Reading"}, ...};
//   };
//
// The default value of T is the value whose int is 0, whether or not T names it.

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/log.h"
#include "util/math/parse_utils.h"
#include "util/math/type_name.h"

template <class T>
struct EnumEntry {
  T value;
  std::string_view name;
};

template <class T>
struct EnumTable;

class EnumUtils {
 public:
  // ---- From an int ----

  template <class T>
  static bool CanParseToEnum(int enumInt, T* parsedEnum = nullptr) {
    const auto* entry = Find<T>(enumInt);
    if (parsedEnum) *parsedEnum = entry ? entry->value : Default<T>();
    return entry != nullptr;
  }
  template <class T>
  static bool CannotParseToEnum(int enumInt, T* parsedEnum = nullptr) {
    return !CanParseToEnum<T>(enumInt, parsedEnum);
  }
  template <class T>
  static T ParseToEnum(int enumInt, bool* parseSuccesful = nullptr) {
    T result = Default<T>();
    const bool ok = CanParseToEnum<T>(enumInt, &result);
    if (parseSuccesful) *parseSuccesful = ok;
    return result;
  }

  // ---- From a text ----
  // With stringCanBeNumber, a text that reads as an int defined for T gives that value (stringWasNumber
  // true). Otherwise the general parse runs: case is ignored; a text that begins with a digit or a sign
  // is taken as an int even when T does not name it; any other text is one name or several names
  // separated by commas, combined by bitwise OR. A failed general parse writes one line to the engine's
  // log; a missing or empty text is refused silently.

  template <class T>
  static bool CanParseToEnum(std::string_view enumString, T* parsedEnum, bool stringCanBeNumber = false,
                             bool* stringWasNumber = nullptr) {
    return ParseText<T>(enumString, parsedEnum, stringCanBeNumber, stringWasNumber);
  }
  template <class T>
  static bool CanParseToEnum(std::string_view enumString, bool stringCanBeNumber = false, bool* stringWasNumber = nullptr) {
    return ParseText<T>(enumString, nullptr, stringCanBeNumber, stringWasNumber);
  }
  template <class T>
  static bool CannotParseToEnum(std::string_view enumString, T* parsedEnum, bool stringCanBeNumber = false,
                                bool* stringWasNumber = nullptr) {
    return !ParseText<T>(enumString, parsedEnum, stringCanBeNumber, stringWasNumber);
  }
  template <class T>
  static bool CannotParseToEnum(std::string_view enumString, bool stringCanBeNumber = false, bool* stringWasNumber = nullptr) {
    return !ParseText<T>(enumString, nullptr, stringCanBeNumber, stringWasNumber);
  }
  template <class T>
  static T ParseToEnum(std::string_view enumString, bool* parseSuccesful, bool stringCanBeNumber = false,
                       bool* stringWasNumber = nullptr) {
    T result = Default<T>();
    const bool ok = ParseText<T>(enumString, &result, stringCanBeNumber, stringWasNumber);
    if (parseSuccesful) *parseSuccesful = ok;
    return result;
  }
  template <class T>
  static T ParseToEnum(std::string_view enumString, bool stringCanBeNumber = false, bool* stringWasNumber = nullptr) {
    T result = Default<T>();
    ParseText<T>(enumString, &result, stringCanBeNumber, stringWasNumber);
    return result;
  }

  // ---- Range, stepping and conversion ----

  // k − 1 for the smallest k from 0 upward that T does not define; −1 when 0 is not defined.
  template <class T>
  static int MaxEnumAsInt() {
    int k = 0;
    while (Find<T>(k) != nullptr) ++k;
    return k - 1;
  }
  template <class T>
  static float MaxEnumAsFloat() { return static_cast<float>(MaxEnumAsInt<T>()); }
  template <class T>
  static T MaxEnum() { return ParseToEnum<T>(MaxEnumAsInt<T>()); }
  template <class T>
  static int TotalEnums() { return MaxEnumAsInt<T>() + 1; }
  template <class T>
  static float TotalEnumsAsFloat() { return MaxEnumAsFloat<T>() + 1.0f; }

  // The value one above, or the value 0 (wrappedToZero) when T does not define the one above; gaps are
  // never jumped over.
  template <class T>
  static T NextEnum(T enumValue, bool* wrappedToZero = nullptr) { return GetNextEnum<T>(ToInt(enumValue), wrappedToZero); }
  template <class T>
  static T NextEnum(int enumInt, bool* wrappedToZero = nullptr) { return GetNextEnum<T>(enumInt, wrappedToZero); }
  template <class T>
  static T NextEnum(T* enumValue, bool* wrappedToZero = nullptr) {
    *enumValue = GetNextEnum<T>(ToInt(*enumValue), wrappedToZero);
    return *enumValue;
  }

  template <class T>
  static int ToInt(T enumValue) { return static_cast<int>(enumValue); }

  // The value's name (an unnamed value gives its decimal text); with addSpaces every character after the
  // first that is not a lower-case letter begins a new word: "ThreeWordName" gives "Three Word Name".
  template <class T>
  static std::string ToString(T enumValue, bool addSpaces = false) {
    const auto* entry = Find<T>(ToInt(enumValue));
    const std::string name = entry ? std::string(entry->name) : std::to_string(ToInt(enumValue));
    if (!addSpaces) return name;
    std::string running;
    std::string word;
    for (size_t i = 0; i < name.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(name[i]);
      if (i > 0 && std::toupper(c) == c) {
        AddWord(&running, word);
        word.clear();
      }
      word += static_cast<char>(c);
    }
    AddWord(&running, word);
    return running;
  }

 private:
  template <class T>
  static constexpr T Default() { return static_cast<T>(0); }

  template <class T>
  static const EnumEntry<T>* Find(int enumInt) {
    for (const auto& entry : EnumTable<T>::entries) {
      if (static_cast<int>(entry.value) == enumInt) return &entry;
    }
    return nullptr;
  }

  template <class T>
  static T GetNextEnum(int enumInt, bool* wrappedToZero) {
    const bool overflow = enumInt == 2147483647;
    const auto* next = overflow ? nullptr : Find<T>(enumInt + 1);
    if (wrappedToZero) *wrappedToZero = next == nullptr;
    return next ? next->value : Default<T>();
  }

  static void AddWord(std::string* runningString, const std::string& newWord) {
    if (runningString->empty()) {
      *runningString = newWord;
    } else {
      *runningString += " " + newWord;
    }
  }

  static std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
  }

  // An optional sign then decimal digits, the whole (trimmed) text; nothing else.
  static std::optional<int> ReadInt(std::string_view trimmed) { return ParseUtils::ParseToNullableInt(trimmed, false); }

  static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
  }

  template <class T>
  static bool ParseText(std::string_view enumString, T* parsedEnum, bool stringCanBeNumber, bool* stringWasNumber) {
    if (stringWasNumber) *stringWasNumber = false;
    if (parsedEnum) *parsedEnum = Default<T>();
    if (enumString.empty()) return false;
    const std::string_view trimmed = Trim(enumString);
    if (stringCanBeNumber) {
      const auto number = ReadInt(trimmed);
      if (number && Find<T>(*number)) {
        if (parsedEnum) *parsedEnum = Find<T>(*number)->value;
        if (stringWasNumber) *stringWasNumber = true;
        return true;
      }
    }
    std::optional<int> parsed;
    if (!trimmed.empty() && (std::isdigit(static_cast<unsigned char>(trimmed.front())) || trimmed.front() == '+' ||
                             trimmed.front() == '-')) {
      parsed = ReadInt(trimmed);
    } else if (!trimmed.empty()) {
      unsigned combined = 0;
      bool allFound = true;
      std::string_view rest = trimmed;
      while (allFound) {
        const auto comma = rest.find(',');
        const std::string_view name = Trim(rest.substr(0, comma));
        const EnumEntry<T>* match = nullptr;
        for (const auto& entry : EnumTable<T>::entries) {
          if (EqualsIgnoreCase(entry.name, name)) {
            match = &entry;
            break;
          }
        }
        if (!match) {
          allFound = false;
          break;
        }
        combined |= static_cast<unsigned>(static_cast<int>(match->value));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
      }
      if (allFound) parsed = static_cast<int>(combined);
    }
    if (!parsed) {
      engine::LogInfo(fmt::format("EnumUtils: unable to parse '{0}' into a {1} value", enumString, TypeName<T>()));
      return false;
    }
    if (parsedEnum) *parsedEnum = static_cast<T>(*parsed);
    return true;
  }
};
