#pragma once
// The twelve interface languages, listed once, in the order of their numbers 0..11 (the number is the
// column of the text tables, the payload of the language-changed event and the stored current language).
// LanguageType, Localizer::Language, the text tables' columns, the logogram checks and the launcher's
// localisation set-up are expanded from it, and tools/tables/make_tables.py reads the same rows.
//
// TR_LANGUAGES(L, X) expands L(X, Name, column, code, pickerName, tableName, localisation) once per language:
//   Name          the enumerator of LanguageType and Localizer::Language
//   column        the column of the text tables (Language_languagetable)
//   code          the language code of the logogram table and of Localizer::GetJaneByLanguage
//   pickerName    the language's own name in Localizer::GetLanguages
//   tableName     the language's own name in the logogram table's languageName column
//   localisation  the second half of the launcher's localisation entry "Name#localisation"
// X is passed through untouched, so that an expansion can carry a macro of its own.
// Keep one row per line: the table generator reads these lines.

#define TR_LANGUAGES(L, X)                                                                          \
  L(X, English, english, "en", "English", "English", "English")                                     \
  L(X, Spanish, spanish, "es", "Español", "Español", "Spanish")                                     \
  L(X, ChineseSimplified, chinesesimplified, "zh_cn", "简体中文", "简体中文", "ChineseSimplified")  \
  L(X, ChineseTraditional, chinesetraditional, "zh_tw", "繁體中文", "繁體中文", "ChineseTraditional") \
  L(X, Japanese, japanese, "ja", "日本語", "日本語", "Japanese")                                    \
  L(X, French, french, "fr", "Français", "Français", "French")                                      \
  L(X, German, german, "de", "Deutsche", "Deutsch", "Germany")                                      \
  L(X, Italian, italian, "it", "Italiano", "Italiano", "Italian")                                   \
  L(X, Dutch, dutch, "nl", "Nederlands", "Nederlands", "Dutch")                                     \
  L(X, Russian, russian, "ru", "русский", "Русский", "Russian")                                     \
  L(X, Arabic, arabic, "ar", "ﺔﻴﺑﺮﻌﻟﺍ", "العربية", "Arabic")                                        \
  L(X, Korean, korean, "ko", "한국어", "한국어", "Korean")

// Helpers for the usual expansions.
#define TR_LANGUAGE_ENUMERATOR(X, Name, column, code, pickerName, tableName, localisation) Name,
#define TR_LANGUAGE_ONE(X, Name, column, code, pickerName, tableName, localisation) +1
