// The desktop's link opener: found on PATH, given the address as its one argument without a shell, and
// its exit status read, so a desktop that cannot open links is told apart from one that did.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/desktop_link_opener.h"
#include "support/temp_folder.h"

namespace {

using engine::DesktopLinkOpener;

// PATH set to the test's own folders while it lives, the previous one back afterwards.
class PathOverride {
 public:
  explicit PathOverride(const std::string& path) {
    if (const char* old = getenv("PATH")) m_old = old, m_had = true;
    setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() {
    if (m_had) {
      setenv("PATH", m_old.c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }
  PathOverride(const PathOverride&) = delete;
  PathOverride& operator=(const PathOverride&) = delete;

 private:
  std::string m_old;
  bool m_had = false;
};

class DesktopLinkOpenerTest : public ::testing::Test {
 protected:
  // A fake opener in bin/: writes each argument it was given on a line of args.txt, then exits with `code`.
  std::filesystem::path FakeOpener(int code, bool executable = true) {
    const std::filesystem::path args = m_folder.Path() / "args.txt";
    const std::filesystem::path opener = m_folder.Write(
        "bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + args.string() + "'; done\nexit " +
                            std::to_string(code) + "\n");
    chmod(opener.c_str(), executable ? 0755 : 0644);
    return opener;
  }
  std::vector<std::string> Arguments() const {
    std::ifstream in(m_folder.Path() / "args.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string Bin() const { return (m_folder.Path() / "bin").string(); }

  testing_support::TempFolder m_folder{"tr-opener"};
};

TEST_F(DesktopLinkOpenerTest, TheOpenersExitStatusIsTheAnswer) {
  struct Case {
    int exitCode;
    bool opened;
    std::string why;
  };
  for (const Case& c : std::vector<Case>{{0, true, ""}, {3, false, "xdg-open exited with status 3"}, {4, false, "xdg-open exited with status 4"}}) {
    SCOPED_TRACE(c.exitCode);
    std::filesystem::remove(m_folder.Path() / "args.txt");
    FakeOpener(c.exitCode);
    PathOverride path("/nonexistent-folder::" + Bin());
    const engine::DesktopOpenResult result = DesktopLinkOpener::Open("https://example.org/privacy?hl=en");
    EXPECT_EQ(result.opened, c.opened);
    EXPECT_EQ(result.why, c.why);
    EXPECT_EQ(Arguments(), std::vector<std::string>{"https://example.org/privacy?hl=en"});
  }
}

// Whatever the address holds reaches the opener as one argument, untouched: no shell splits or runs it.
TEST_F(DesktopLinkOpenerTest, TheAddressIsOneArgumentThatNoShellReads) {
  FakeOpener(0);
  PathOverride path(Bin());
  const std::string url = "https://example.org/a;touch${IFS}pwned$(id)`id`'\"&b=|c";
  EXPECT_TRUE(DesktopLinkOpener::Open(url).opened);
  EXPECT_EQ(Arguments(), std::vector<std::string>{url});
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "pwned"));
}

TEST_F(DesktopLinkOpenerTest, NoOpenerOrNoWebAddressOpensNothing) {
  {
    PathOverride path(m_folder.Path().string() + ":/nonexistent-folder");
    const engine::DesktopOpenResult result = DesktopLinkOpener::Open("https://example.org");
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.why, "no xdg-open on PATH to open links with");
  }
  {
    FakeOpener(0, /*executable=*/false);
    PathOverride path(Bin());
    EXPECT_EQ(DesktopLinkOpener::FindOnPath("xdg-open"), "");
    EXPECT_FALSE(DesktopLinkOpener::Open("https://example.org").opened);
  }
  FakeOpener(0);
  PathOverride path(Bin());
  EXPECT_EQ(DesktopLinkOpener::FindOnPath("xdg-open"), Bin() + "/xdg-open");
  EXPECT_EQ(DesktopLinkOpener::FindOnPath("../bin/xdg-open"), "") << "a name with a folder in it is not looked up";
  for (const std::string url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "ftp://example.org"}) {
    EXPECT_FALSE(DesktopLinkOpener::Open(url).opened) << url;
  }
  EXPECT_TRUE(Arguments().empty()) << "the opener was started for an address that is not a web address";
}

// An opener that keeps running (a browser started in the foreground) has taken the address: the wait ends.
TEST_F(DesktopLinkOpenerTest, AnOpenerThatRunsOnHasTakenTheAddress) {
  const std::filesystem::path opener = m_folder.Write("bin/xdg-open", "#!/bin/sh\nPATH=/usr/bin:/bin sleep 2\nexit 1\n");
  chmod(opener.c_str(), 0755);
  PathOverride path(Bin());
  EXPECT_TRUE(DesktopLinkOpener::Open("https://example.org").opened);
}

}  // namespace
