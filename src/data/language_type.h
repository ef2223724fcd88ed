#pragma once
// The twelve interface languages (data/language_list.h). The value selects the column of the language text
// table, is the payload of the language-changed event and is the integer stored as the current language.
// `Normal` is the one value outside the twelve; every lookup treats it, like any value outside 0..11, as
// English.

#include <string>

#include "data/language_list.h"

enum class LanguageType {
  Normal = -1,
  TR_LANGUAGES(TR_LANGUAGE_ENUMERATOR, _)
};

inline constexpr int kLanguageCount = 0 TR_LANGUAGES(TR_LANGUAGE_ONE, _);
static_assert(kLanguageCount == 12 && static_cast<int>(LanguageType::Korean) == 11);

// True for the twelve languages 0..11.
inline constexpr bool IsInterfaceLanguage(int value) { return value >= 0 && value < kLanguageCount; }

// The enumeration name ("English", "Normal"), or the decimal number for a value outside the enumeration.
std::string LanguageTypeName(LanguageType language);
