#pragma once
// The desktop's own link opener (xdg-open on Linux desktops), started the safe way: found on PATH before
// anything is started, run without a shell with the address as its one argument, and its exit status
// read, so a desktop that cannot open a link says so instead of being taken for a success.

#include <string>
#include <string_view>

namespace engine {

struct DesktopOpenResult {
  bool opened = false;  // the opener took the address (exited with 0, or still runs after the wait)
  std::string why;      // why not, one line for the log; empty when opened
};

class DesktopLinkOpener {
 public:
  static constexpr const char* kProgram = "xdg-open";
  // How long an opener that does not return at once is waited for; one that runs on is taken as having
  // handed the address on (a browser started in the foreground), and its end is collected aside.
  static constexpr int kWaitMilliseconds = 1500;

  // The program named `program` in one of PATH's folders, executable and a regular file; empty when none.
  static std::string FindOnPath(std::string_view program);
  // Hands an http or https address to the opener and waits for its answer.
  static DesktopOpenResult Open(const std::string& url);
};

}  // namespace engine
