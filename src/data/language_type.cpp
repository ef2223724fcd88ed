#include "data/language_type.h"

std::string LanguageTypeName(LanguageType language) {
  static constexpr const char* kNames[] = {"English", "Spanish", "ChineseSimplified", "ChineseTraditional",
                                           "Japanese", "French", "German", "Italian", "Dutch", "Russian",
                                           "Arabic", "Korean"};
  const int value = static_cast<int>(language);
  if (value == -1) return "Normal";
  if (IsInterfaceLanguage(value)) return kNames[value];
  return std::to_string(value);
}
