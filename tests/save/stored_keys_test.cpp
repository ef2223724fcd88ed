// Each preference key the game stores is spelled once in src/: as a name of the save-key catalogue
// (EncodeConfig::Key), or as one constant whose name holds "Key" in the header of the record that owns it.
// Everything else reaches the key through that name, so two spellings can never drift apart and a stored
// file keeps reading the same. The check reads the source tree: a declared key's text written a second time
// anywhere (a second constant, or a literal at a call), and a key handed to the preference store as a
// literal, are named with their file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "save/encode_config.h"

namespace {

namespace fs = std::filesystem;

struct SourceText {
  std::string path;  // under src/
  std::string text;
};

// The text with every comment blanked out (newlines kept, so lines still count), strings and character
// literals left as they are.
std::string WithoutComments(std::string_view text) {
  std::string out(text);
  enum class In { Code, String, Char, LineComment, BlockComment } in = In::Code;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (in) {
      case In::Code:
        if (c == '"') in = In::String;
        else if (c == '\'') in = In::Char;
        else if (c == '/' && next == '/') { in = In::LineComment; out[i] = ' '; }
        else if (c == '/' && next == '*') { in = In::BlockComment; out[i] = ' '; }
        break;
      case In::String:
      case In::Char:
        if (c == '\\') ++i;
        else if (c == (in == In::String ? '"' : '\'')) in = In::Code;
        break;
      case In::LineComment:
        if (c == '\n') in = In::Code;
        else out[i] = ' ';
        break;
      case In::BlockComment:
        if (c == '*' && next == '/') { out[i] = out[i + 1] = ' '; ++i; in = In::Code; }
        else if (c != '\n') out[i] = ' ';
        break;
    }
  }
  return out;
}

struct Literal {
  int line = 0;
  std::string text;  // as written between the quotes
};

// The string literals of a text that holds no comments.
std::vector<Literal> Literals(std::string_view code) {
  std::vector<Literal> literals;
  int line = 1;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i] == '\n') ++line;
    if (code[i] == '\'') {  // a character literal, such as '"'
      for (++i; i < code.size() && code[i] != '\''; ++i) {
        if (code[i] == '\\') ++i;
      }
      continue;
    }
    if (code[i] != '"') continue;
    std::string text;
    for (++i; i < code.size() && code[i] != '"'; ++i) {
      if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
      text += code[i];
    }
    literals.push_back({line, text});
  }
  return literals;
}

struct Declaration {
  std::string key;
  std::string where;  // "file:line"
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool HasWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || !IsWordChar(text[at - 1]);
    const bool after = at + word.size() == text.size() || !IsWordChar(text[at + word.size()]);
    if (before && after) return true;
  }
  return false;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

// The key constant on one line of code, if it holds one: `constexpr const char* kSomethingKey = "...";` and
// its forms (string_view, char[]): a constant whose name holds "Key" or "key", set to one literal.
std::optional<std::string> KeyConstant(std::string_view line) {
  for (std::size_t eq = line.find('='); eq != std::string_view::npos; eq = line.find('=', eq + 1)) {
    std::size_t open = SkipSpaces(line, eq + 1);
    if (open >= line.size() || line[open] != '"') continue;
    std::size_t close = open + 1;
    for (; close < line.size() && line[close] != '"'; ++close) {
      if (line[close] == '\\') ++close;
    }
    if (close >= line.size() || SkipSpaces(line, close + 1) >= line.size() || line[SkipSpaces(line, close + 1)] != ';') {
      continue;
    }
    std::size_t end = eq;
    while (end > 0 && line[end - 1] == ' ') --end;
    if (end >= 2 && line.substr(end - 2, 2) == "[]") end -= 2;
    while (end > 0 && line[end - 1] == ' ') --end;
    std::size_t begin = end;
    while (begin > 0 && IsWordChar(line[begin - 1])) --begin;
    const std::string_view name = line.substr(begin, end - begin);
    const std::string_view before = line.substr(0, begin);
    if (name.find("Key") == std::string_view::npos && name.find("key") == std::string_view::npos) continue;
    if (before.find_first_of("=;\"") != std::string_view::npos) continue;
    if (!HasWord(before, "constexpr") && !HasWord(before, "const")) continue;
    return std::string(line.substr(open + 1, close - open - 1));
  }
  return std::nullopt;
}

// The key constants of a text that holds no comments, one to a line.
std::vector<Declaration> KeyConstants(const std::string& path, std::string_view code) {
  std::vector<Declaration> found;
  std::istringstream in{std::string(code)};
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (const auto key = KeyConstant(line)) found.push_back({*key, path + ":" + std::to_string(n)});
  }
  return found;
}

// Whether a line of code calls the preference store (PlayerPrefences, the engine's Prefs(), EncodeConfig) with
// a literal as the key.
bool CallsStoreWithLiteralKey(std::string_view line) {
  for (std::string_view store : {"PlayerPrefences::", "Prefs()", "EncodeConfig::"}) {
    for (std::size_t at = line.find(store); at != std::string_view::npos; at = line.find(store, at + 1)) {
      if (at > 0 && IsWordChar(line[at - 1])) continue;
      std::size_t name = at + store.size();
      if (store == "Prefs()") {
        name = SkipSpaces(line, name);
        if (name >= line.size() || line[name] != '.') continue;
        name = SkipSpaces(line, name + 1);
      }
      std::size_t end = name;
      while (end < line.size() && IsWordChar(line[end])) ++end;
      const std::string_view function = line.substr(name, end - name);
      static constexpr std::string_view kVerbs[] = {"Get", "Set", "Has", "Delete", "get", "set"};
      const bool keyed = std::any_of(std::begin(kVerbs), std::end(kVerbs),
                                     [&](std::string_view verb) { return function.substr(0, verb.size()) == verb; });
      if (!keyed || end >= line.size() || line[end] != '(') continue;
      const std::size_t argument = SkipSpaces(line, end + 1);
      if (argument < line.size() && line[argument] == '"') return true;
    }
  }
  return false;
}

// Preference-store calls whose key is written as a literal right there.
std::vector<std::string> LiteralKeyCalls(const std::string& path, std::string_view code) {
  std::vector<std::string> faults;
  std::istringstream in{std::string(code)};
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (CallsStoreWithLiteralKey(line)) {
      faults.push_back(path + ":" + std::to_string(n) +
                       ": hands the preference store a literal key; declare the key once and use its name");
    }
  }
  return faults;
}

// Every second spelling of a stored key and every literal key at a store call, as "file:line: what".
// `catalogue` holds the catalogue's names, which its own table in save/encode_config.cpp spells.
std::vector<std::string> KeyFaults(const std::vector<SourceText>& files, const std::vector<std::string>& catalogue) {
  constexpr std::string_view kCatalogueFile = "save/encode_config.cpp";
  std::map<std::string, std::string> declared;  // key text -> where it is declared
  for (const std::string& name : catalogue) declared.emplace(name, "the save-key catalogue");
  std::set<std::string> declarationSites;
  std::vector<std::string> faults;
  std::vector<std::pair<std::string, std::vector<Literal>>> literals;
  for (const SourceText& file : files) {
    const std::string code = WithoutComments(file.text);
    for (const Declaration& d : KeyConstants(file.path, code)) {
      declarationSites.insert(d.where);
      const auto [it, added] = declared.emplace(d.key, d.where);
      if (!added) faults.push_back(d.where + ": declares \"" + d.key + "\" again; " + it->second + " declares it");
    }
    const std::vector<std::string> calls = LiteralKeyCalls(file.path, code);
    faults.insert(faults.end(), calls.begin(), calls.end());
    literals.emplace_back(file.path, Literals(code));
  }
  // Outside its declaration a declared key's text is not written again.
  for (const auto& [path, list] : literals) {
    for (const Literal& literal : list) {
      const auto it = declared.find(literal.text);
      if (it == declared.end()) continue;
      const std::string where = path + ":" + std::to_string(literal.line);
      if (declarationSites.count(where) || (path == kCatalogueFile && it->second == "the save-key catalogue")) continue;
      faults.push_back(where + ": spells the stored key \"" + literal.text + "\" again; " + it->second +
                       " declares it, use that name");
    }
  }
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

std::vector<std::string> CatalogueNames() {
  std::vector<std::string> names;
  for (const EncodeConfig::KeyRow& row : EncodeConfig::AllKeys()) names.emplace_back(row.name);
  return names;
}

std::vector<SourceText> ReadSourceTree() {
  const fs::path root = fs::path(TR_SOURCE_DIR) / "src";
  std::vector<SourceText> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inc")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
  }
  std::sort(files.begin(), files.end(), [](const SourceText& a, const SourceText& b) { return a.path < b.path; });
  return files;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(StoredKeysTest, EveryStoredKeyInTheSourceTreeIsSpelledOnce) {
  const std::vector<SourceText> files = ReadSourceTree();
  ASSERT_GT(files.size(), 100u) << "no sources under " << TR_SOURCE_DIR;
  const std::vector<std::string> faults = KeyFaults(files, CatalogueNames());
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Planted trees: what the check answers for a few files.
struct PlantedCase {
  std::string_view name;
  std::vector<SourceText> files;
  std::vector<std::string_view> faults;  // a piece of each expected fault, in the order reported
};

TEST(StoredKeysTest, APlantedSecondSpellingIsNamedByFileAndLine) {
  const std::string catalogueTable = "const Row rows[] = {\n  {Key::KEY_DEATH_NUM, \"KEY_DEATH_NUM\"},\n};\n";
  const std::string owner = "class EndGameTools {\n  static constexpr const char* PassLevelKey = \"Pass_Level\";\n};\n";
  const PlantedCase cases[] = {
      {"declared once, used by name",
       {{"run/end.h", owner},
        {"ui/results/a.cpp", "int a = PlayerPrefences::GetInt(EndGameTools::PassLevelKey + n, 0);\n"}},
       {}},
      {"declared by two owners",
       {{"run/end.h", owner},
        {"ui/results/data.h", "struct R {\n\n  static constexpr const char* kPassLevelKey = \"Pass_Level\";\n};\n"}},
       {"ui/results/data.h:3: declares \"Pass_Level\" again; run/end.h:2 declares it"}},
      {"a declared key as a literal elsewhere",
       {{"run/end.h", owner}, {"ui/results/a.cpp", "std::string key = std::string(\"Pass_Level\") + n;\n"}},
       {"ui/results/a.cpp:1: spells the stored key \"Pass_Level\" again; run/end.h:2 declares it"}},
      {"a declared key in a comment",
       {{"run/end.h", owner}, {"ui/results/a.cpp", "// stores \"Pass_Level\" + level\n/* \"Pass_Level\" */\n"}},
       {}},
      {"a catalogue name as a literal",
       {{"save/encode_config.cpp", catalogueTable},
        {"ui/home/a.cpp", "Log(\"KEY_DEATH_NUM holds no number\");\nint x = Read(\"KEY_DEATH_NUM\");\n"}},
       {"ui/home/a.cpp:2: spells the stored key \"KEY_DEATH_NUM\" again; the save-key catalogue declares it"}},
      {"a literal key at a store call",
       {{"ui/store/a.cpp",
         "void F() {\n  PlayerPrefences::SetInt(\"key_show_shield_ad_count\", 1);\n  engine::Prefs().GetInt(\"x\" + s, "
         "0);\n  EncodeConfig::GetConfigUnecode(\"KEY_X\", \"0\");\n}\n"}},
       {"ui/store/a.cpp:2: hands the preference store a literal key", "ui/store/a.cpp:3: hands the preference store",
        "ui/store/a.cpp:4: hands the preference store"}},
      {"a value, not a key, at a store call",
       {{"ui/store/a.cpp", "PlayerPrefences::SetString(key, \"today\");\nText(\"'\"); char q = '\"';\n"}},
       {}},
  };
  for (const PlantedCase& c : cases) {
    const std::vector<std::string> faults = KeyFaults(c.files, {"KEY_DEATH_NUM"});
    ASSERT_EQ(faults.size(), c.faults.size()) << c.name << ":\n" << Joined(faults);
    for (std::size_t i = 0; i < faults.size(); ++i) {
      EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << c.name << ": " << faults[i];
    }
  }
}

}  // namespace
