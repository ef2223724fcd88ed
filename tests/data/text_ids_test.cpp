// The code shows an interface text by its name in data/text_ids.h, never by a bare number: the names are
// written from the text table by tools/tables/make_text_ids.py (the ctest case text_ids_header checks that
// the committed header is what the script writes), so a text that moves or goes is found by the compiler.
// The check reads src/ for Text(...) and GetInfoByID(...) calls whose argument holds a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Whether the argument text holds a bare whole number as one of its tokens ("30", "online ? 72 : 94",
// "10000 + r"), as opposed to a name or a name's part ("TextId::Go", "kIds[0]" holds 0 as an index).
bool HoldsBareNumber(std::string_view argument) {
  for (std::size_t i = 0; i < argument.size(); ++i) {
    const char c = argument[i];
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    const bool startsToken = i == 0 || !(std::isalnum(static_cast<unsigned char>(argument[i - 1])) ||
                                         argument[i - 1] == '_' || argument[i - 1] == '[');
    if (startsToken) return true;
    while (i < argument.size() && std::isalnum(static_cast<unsigned char>(argument[i]))) ++i;
  }
  return false;
}

// Every Text(...) / GetInfoByID(...) call of a text with a number in its argument, as "file:line: call".
std::vector<std::string> NumberedTextCalls(const std::string& path, std::string_view text) {
  std::vector<std::string> faults;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string code = line.substr(0, line.find("//"));
    for (std::string_view name : {"Text(", "GetInfoByID("}) {
      for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
        const std::size_t open = at + name.size();
        int depth = 1;
        std::size_t close = open;
        for (; close < code.size() && depth > 0; ++close) {
          if (code[close] == '(') ++depth;
          if (code[close] == ')') --depth;
        }
        const std::string_view argument = std::string_view(code).substr(open, close - open - 1);
        if (argument.find('"') == std::string_view::npos && HoldsBareNumber(argument)) {
          faults.push_back(path + ":" + std::to_string(n) + ": " + std::string(name) + std::string(argument) +
                           "): name the text (data/text_ids.h)");
        }
      }
    }
  }
  return faults;
}

TEST(TextIdsTest, NoScreenShowsATextByItsNumber) {
  const fs::path root = fs::path(TR_SOURCE_DIR) / "src";
  std::vector<std::string> faults;
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<std::string> found =
        NumberedTextCalls(fs::relative(entry.path(), root).generic_string(), text.str());
    faults.insert(faults.end(), found.begin(), found.end());
  }
  ASSERT_GT(files, 100u) << "no sources under " << TR_SOURCE_DIR;
  std::sort(faults.begin(), faults.end());
  std::string joined;
  for (const std::string& fault : faults) joined += fault + "\n";
  EXPECT_TRUE(faults.empty()) << joined;
}

TEST(TextIdsTest, APlantedNumberedCallIsNamedByFileAndLine) {
  struct Case {
    std::string_view text;
    std::size_t faults;
  };
  const Case cases[] = {
      {"label->SetText(Text(30));\n", 1},
      {"\n  ShowYesDialog(texts.GetInfoByID(46), texts.GetInfoByID(TextId::NoticeOk), nullptr, false);\n", 1},
      {"Text(online ? 72 : 94)\n", 1},
      {"Text(10000 + r)\n", 1},
      {"Text(TextId::WorldNameBase + r); Text(textId); Text(kToastTextIds[0]); GetInfoByID(ids[1]);\n", 0},
      {"// Text(30) in a comment\nSetText(\"label_1\"); w.Text(\"label2\");\n", 0},
      {"ContextText(3)\n", 0},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> faults = NumberedTextCalls("ui/a.cpp", c.text);
    EXPECT_EQ(faults.size(), c.faults) << c.text;
  }
  EXPECT_EQ(NumberedTextCalls("ui/a.cpp", "\n  x = GetInfoByID(46);\n").at(0),
            "ui/a.cpp:2: GetInfoByID(46): name the text (data/text_ids.h)");
}

}  // namespace
