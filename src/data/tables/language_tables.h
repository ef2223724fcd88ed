#pragma once
// The language tables: the interface texts by text id in the twelve languages (their column order is the
// LanguageType order behind `id` and `notes`), a Chinese text table the game never reads, and the
// selectable languages with their codes and logos.

#include "data/language_list.h"
#include "data/table_row.h"

#define TR_LANGUAGE_TEXT_COLUMN(C, Name, column, code, pickerName, tableName, localisation) C(String, column)
#define TR_LANGUAGE_TEXT_COLUMNS(C) C(Int, id) C(String, notes) TR_LANGUAGES(TR_LANGUAGE_TEXT_COLUMN, C)
TR_TABLE(Language_languagetable, "Language_languagetable", TR_LANGUAGE_TEXT_COLUMNS)
TR_TABLE(LanguageCn_languagetable, "LanguageCn_languagetable", TR_LANGUAGE_TEXT_COLUMNS)
// A second row type over the Chinese table's file; no getter serves it.
TR_TABLE(Language_cntable, "LanguageCn_languagetable", TR_LANGUAGE_TEXT_COLUMNS)

// One row per selectable language; `id` is `typeid` + 1. The field is `typeid_` because `typeid` is a C++
// keyword; its column keeps the name "typeid".
#define TR_LANGUAGE_LOGOGRAMTABLE(C) \
  C(Int, id) C(String, notes) C(Int, typeid_) C(String, logogram) C(String, languageName) C(String, logopath)
TR_TABLE(Language_logogramtable, "Language_logogramtable", TR_LANGUAGE_LOGOGRAMTABLE)
