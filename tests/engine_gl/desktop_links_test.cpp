// The window backend's link opener: a link the desktop cannot open is reported as not opened, with the
// opener's answer in the log, instead of passing for a success. The desktop's opener is a fake on PATH.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/log.h"
#include "engine/platform/url_opener.h"
#include "support/temp_folder.h"

namespace {

TEST(DesktopLinks, ALinkTheDesktopCannotOpenIsReportedAndLogged) {
  testing_support::TempFolder folder("tr-links");
  const std::string args = (folder.Path() / "args.txt").string();
  const char* oldPath = getenv("PATH");
  const std::string previous = oldPath ? oldPath : "";
  setenv("PATH", (folder.Path() / "bin").c_str(), 1);
  engine::sdl::InstallDesktopServices();
  std::vector<std::string> lines;
  const engine::LogSink sink = engine::SetLogSink(
      [&lines](engine::LogLevel, std::string_view text, const void*) { lines.emplace_back(text); });
  struct Case {
    int exitCode;
    bool opened;
  };
  for (const Case c : {Case{0, true}, Case{3, false}}) {
    SCOPED_TRACE(c.exitCode);
    lines.clear();
    const auto opener = folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + args + "'\nexit " + std::to_string(c.exitCode) + "\n");
    chmod(opener.c_str(), 0755);
    EXPECT_EQ(engine::OpenUrl("https://example.org/en/policies/privacy-policy?hl=en"), c.opened);
    std::ifstream in(args);
    std::string given;
    std::getline(in, given);
    EXPECT_EQ(given, "https://example.org/en/policies/privacy-policy?hl=en");
    const std::vector<std::string> expected =
        c.opened ? std::vector<std::string>{}
                 : std::vector<std::string>{"LINK: xdg-open exited with status 3",
                                            "LINK: the desktop could not open https://example.org/en/policies/privacy-policy?hl=en"};
    EXPECT_EQ(lines, expected);
  }
  // A desktop without an opener at all.
  lines.clear();
  setenv("PATH", (folder.Path() / "none").c_str(), 1);
  EXPECT_FALSE(engine::OpenUrl("https://example.org"));
  EXPECT_EQ(lines, (std::vector<std::string>{"LINK: no xdg-open on PATH to open links with", "LINK: the desktop could not open https://example.org"}));
  engine::SetLogSink(sink);
  setenv("PATH", previous.c_str(), 1);
  engine::UrlOpener::SetHandler(nullptr);
  engine::UrlOpener::ClearOpened();
}

}  // namespace
