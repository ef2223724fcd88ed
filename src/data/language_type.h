#pragma once
// The twelve interface languages. The value selects the column of the language text table, is the payload
// of the language-changed event and is the integer stored as the current language. `Normal` is the one
// value outside the twelve; every lookup treats it, like any value outside 0..11, as English.

#include <string>

enum class LanguageType {
  Normal = -1,
  English = 0,
  Spanish = 1,
  ChineseSimplified = 2,
  ChineseTraditional = 3,
  Japanese = 4,
  French = 5,
  German = 6,
  Italian = 7,
  Dutch = 8,
  Russian = 9,
  Arabic = 10,
  Korean = 11,
};

inline constexpr int kLanguageCount = 12;

// True for the twelve languages 0..11.
inline constexpr bool IsInterfaceLanguage(int value) { return value >= 0 && value < kLanguageCount; }

// The enumeration name ("English", "Normal"), or the decimal number for a value outside the enumeration.
std::string LanguageTypeName(LanguageType language);
