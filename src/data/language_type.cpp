/*
 * Turns a language value into its name, through an array expanded from the language list so that
 * indexes match enumerator values.
 */
#include "data/language_type.h"

namespace {
#define TR_LANGUAGE_NAME(X, Name, column, code, pickerName, tableName, localisation) #Name,
constexpr const char* kNames[] = {TR_LANGUAGES(TR_LANGUAGE_NAME, _)};
#undef TR_LANGUAGE_NAME
}  // namespace

std::string LanguageTypeName(LanguageType language) {
  const int value = static_cast<int>(language);
  if (value == -1) return "Normal";
  if (IsInterfaceLanguage(value)) return kNames[value];
  return std::to_string(value);
}
