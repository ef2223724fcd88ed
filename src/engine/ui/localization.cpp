/*
 * Turns a comma-separated text table into a map from key to one text per language, and answers
 * lookups from it. Bytes go through ParseCsv; Load then matches the header names to column numbers
 * and fills the rows, and Get reads a row at the column cached for the current language. That
 * cached column depends on both the language list and the current name, so Load, SetLanguage and
 * Clear set it again after changing either. The state is static, so the whole program shares one
 * table.
 */
#include "engine/ui/localization.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Keys already reported as missing, so a label redrawn every frame logs once.
std::set<std::string, std::less<>>& ReportedMissing() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

std::string UnescapeLineBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound check keeps a lone backslash at the end of a text. Other pairs, such as a
    // backslash and t, pass through as two characters.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}
}  // namespace

std::vector<std::vector<std::string>> Localization::ParseCsv(std::string_view bytes) {
  std::vector<std::vector<std::string>> rows;
  // Left in place, the mark would become part of the first header cell, which would then not equal
  // "KEY", and Load would refuse the table.
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // byte order mark
  std::vector<std::string> row;
  std::string field;
  // fieldStarted is set by the first character or opening quote of a field, so a quote further in
  // is plain text: ab"c stays as written.
  bool quoted = false, fieldStarted = false;
  auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
    fieldStarted = false;
  };
  auto endRow = [&] {
    endField();
    // An empty line arrives here as one empty field. A line holding just a comma has two, so it is
    // kept, and Load skips it for its empty key.
    bool blank = row.size() == 1 && row[0].empty();
    if (!blank) rows.push_back(std::move(row));
    row.clear();
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
          field.push_back('"');
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field.push_back(c);
      }
      continue;
    }
    if (c == '"' && !fieldStarted) {
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      endField();
    } else if (c == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      endRow();
    } else if (c == '\n') {
      endRow();
    } else {
      field.push_back(c);
      fieldStarted = true;
    }
  }
  if (quoted) LogWarning("UIKT: the localisation text ends inside a quoted field");
  // Ends a last line that has no line break after it; after a final line break both are empty and
  // no row is added.
  if (!field.empty() || !row.empty()) endRow();
  return rows;
}

bool Localization::Load(std::string_view bytes, bool merge) {
  auto rows = ParseCsv(bytes);
  // Checked before the table is touched, so a bad file leaves the old one in use. Requiring two
  // cells ensures at least one language, which the front() call below relies on.
  if (rows.empty() || rows[0].size() < 2 || rows[0][0] != "KEY") {
    LogError("UIKT: ERROR: the localisation text needs a first row \"KEY,<language>,...\"; nothing loaded");
    return false;
  }
  std::vector<std::string> languages(rows[0].begin() + 1, rows[0].end());
  if (!merge) {
    s_rows.clear();
    s_languages = languages;
  }
  // Merging maps the new columns onto the known languages, adding any new ones.
  std::vector<int> columnOf(languages.size());
  // With English and French known, merging a header of KEY, French, German gives columnOf {1, 2}:
  // French is found at 1 and German is appended at 2.
  for (size_t i = 0; i < languages.size(); ++i) {
    auto it = std::find(s_languages.begin(), s_languages.end(), languages[i]);
    if (it == s_languages.end()) {
      s_languages.push_back(languages[i]);
      columnOf[i] = static_cast<int>(s_languages.size()) - 1;
    } else {
      columnOf[i] = static_cast<int>(it - s_languages.begin());
    }
  }
  for (size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (row.empty() || row[0].empty()) continue;
    auto& texts = s_rows[row[0]];
    // Rows loaded before a language was added are shorter than the list. Growing keeps their
    // texts, and rows the merge does not mention stay short, which Get allows for.
    if (texts.size() < s_languages.size()) texts.resize(s_languages.size());
    // Cells beyond the header are ignored, and a short row leaves its remaining languages as they
    // were.
    for (size_t i = 1; i < row.size() && i - 1 < columnOf.size(); ++i) {
      texts[columnOf[i - 1]] = UnescapeLineBreaks(row[i]);
    }
  }
  // A key reported before may exist now, and one still lacking is reported once more against the
  // new table.
  ReportedMissing().clear();
  // A language chosen before the first load is kept; the first column's name is taken only when
  // none was set.
  if (s_language.empty()) s_language = s_languages.front();
  auto it = std::find(s_languages.begin(), s_languages.end(), s_language);
  s_column = it == s_languages.end() ? 0 : static_cast<int>(it - s_languages.begin());
  // Runs last, so that callbacks calling Get read the new rows and column.
  s_onLocalize.Invoke();
  return true;
}

bool Localization::LoadResource(std::string_view path, bool merge) {
  auto text = Resources::Instance().Load<TextAsset>(path);
  if (!text) return false;
  return Load(text->Text(), merge);
}

// Runs no change callbacks. The language name is dropped too, so the next Load starts in its first
// language unless SetLanguage comes before it.
void Localization::Clear() {
  s_rows.clear();
  s_languages.clear();
  s_language.clear();
  s_column = 0;
  ReportedMissing().clear();
}

void Localization::SetLanguage(std::string_view language) {
  // Compared before the name is overwritten; setting the same language again runs no callbacks.
  bool changed = language != s_language;
  s_language = std::string(language);
  s_column = 0;
  auto it = std::find(s_languages.begin(), s_languages.end(), s_language);
  if (it != s_languages.end()) {
    s_column = static_cast<int>(it - s_languages.begin());
  } else if (!s_languages.empty()) {
    LogWarning(fmt::format("UIKT: the localisation has no language \"{0}\"; texts show in {1}", s_language,
                           s_languages.front()));
  }
  if (changed) s_onLocalize.Invoke();
}

bool Localization::Exists(std::string_view key) { return s_rows.find(key) != s_rows.end(); }

std::string Localization::Get(std::string_view key) {
  auto it = s_rows.find(key);
  if (it == s_rows.end()) {
    // Labels built before the start-up has loaded the table show their key until the load re-localises
    // them; only a key the loaded table lacks is missing.
    if (!s_languages.empty() && ReportedMissing().insert(std::string(key)).second) {
      LogWarning(fmt::format("UIKT: no localised text for the key \"{0}\"", key));
    }
    return std::string(key);
  }
  const auto& texts = it->second;
  // The size test covers rows shorter than the language list, and an empty cell counts as a
  // missing translation.
  if (s_column < static_cast<int>(texts.size()) && !texts[s_column].empty()) return texts[s_column];
  return texts.empty() ? std::string() : texts.front();
}

}  // namespace engine
