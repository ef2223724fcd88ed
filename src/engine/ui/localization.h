#pragma once
// The toolkit's own text localisation: one comma-separated table, keyed by name, with a column per
// language, and a current language chosen by its column name.
//
// The file: the first row is "KEY" followed by the language names ("English", "ChineseSimplified",
// "Arabic", ...); every further row is a key followed by its text in each language. Fields may be quoted
// with '"' to hold commas, line breaks and doubled quotes (""); a "\n" written in a text becomes a line
// break. Empty lines are skipped; a later row of the same key replaces the earlier; a text missing in a
// language falls back to the first language's column.
//
// Loading replaces the whole table (Load with merge false) or adds to it (merge true). Setting the language
// runs the change callbacks, and labels that show a key (UILabel::SetKey) follow at once.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_types.h"

namespace engine {

class Localization {
 public:
  // Reads a table from the file's bytes; false (logged, table unchanged) when it has no header row.
  static bool Load(std::string_view bytes, bool merge = false);
  // Reads the package text resource at a path ("Localization" at start-up); false when missing.
  static bool LoadResource(std::string_view path, bool merge = false);
  static void Clear();

  // The language names of the table's header, in column order.
  static const std::vector<std::string>& KnownLanguages() { return s_languages; }
  static const std::string& Language() { return s_language; }
  // Sets the current language by name. An unknown name (or none loaded yet) is kept as asked, and texts
  // fall back to the first language's column; the change callbacks run when the name changes.
  static void SetLanguage(std::string_view language);

  // The text of a key in the current language; the key itself (logged once) when the table lacks it.
  static std::string Get(std::string_view key);
  static bool Exists(std::string_view key);
  static int KeyCount() { return static_cast<int>(s_rows.size()); }

  // Callbacks run after every change of language or table; the id removes one.
  static uint64_t AddOnLocalize(UICallback callback) { return s_onLocalize.Add(std::move(callback)); }
  static void RemoveOnLocalize(uint64_t id) { s_onLocalize.Remove(id); }

  // Splits one comma-separated line set into rows of fields (exposed for the content checks and tests).
  static std::vector<std::vector<std::string>> ParseCsv(std::string_view bytes);

 private:
  static inline std::vector<std::string> s_languages;
  static inline std::map<std::string, std::vector<std::string>, std::less<>> s_rows;
  static inline std::string s_language;
  static inline int s_column = 0;
  static inline UICallbackList s_onLocalize;
};

}  // namespace engine
