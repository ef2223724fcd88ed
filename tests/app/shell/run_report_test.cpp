// The run report's screen names: every screen the game registers is named as a player would say it, not by
// its registered name cut to words ("local zindle").
#include "app/run_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

// The registered screen names, read from the registry's own list.
std::set<std::string> RegisteredNames() {
  std::ifstream in(std::string(TR_SOURCE_DIR) + "/src/app/framework/views_name.h");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::regex name(R"re(static constexpr const char\* \w+ = "(\w+)";)re");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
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
