// The run report's screen names: every screen the game registers is named as a player would say it, not by
// its registered name cut to words ("local zindle").
#include "app/run_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

// The registered screen names, read from the registry's own list: the quoted text of each
// `static constexpr const char* Name = "Text";`.
std::set<std::string> RegisteredNames() {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/src/app/framework/views_name.h");
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("static constexpr const char*") == std::string::npos) continue;
    const size_t open = line.find('"');
    const size_t close = line.find('"', open + 1);
    if (open != std::string::npos && close != std::string::npos) names.insert(line.substr(open + 1, close - open - 1));
  }
  return names;
}

TEST(RunReportTest, EveryScreenHasAPlainName) {
  const std::set<std::string> names = RegisteredNames();
  ASSERT_GT(names.size(), 40u);
  std::set<std::string> plain;
  for (const std::string& key : names) {
    const char* name = PlainScreenName(key);
    ASSERT_NE(name, nullptr) << key << " has no plain name";
    EXPECT_TRUE(plain.insert(name).second) << "two screens named \"" << name << "\"";
  }
  EXPECT_STREQ(PlainScreenName("LocalZindleViewModule"), "the newest world's announcement");
  EXPECT_STREQ(PlainScreenName("ReceiveUnlockLevelFragViewModule"), "the world pieces a run won");
  EXPECT_EQ(PlainScreenName("NoSuchViewModule"), nullptr);
}

}  // namespace
