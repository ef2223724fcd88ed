#pragma once
// The system's link opener. Only https addresses are opened: anything else (http, file, javascript, an
// app's own scheme, empty text or garbage) is refused with a log line, so a link from a setting or a
// download can never start a program or read a local file. The window backend installs the desktop's
// browser as the handler; headless the accepted address is only logged. Every accepted address is recorded
// so tests can read what the game asked to open.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  // Gives an accepted address to the handler (returns whether it opened); false when refused or the handler failed.
  static bool Open(std::string_view url);
  // True for "https://" (any letter case) followed by a host, without spaces or control characters.
  static bool IsAllowed(std::string_view url);
  using Handler = std::function<bool(const std::string& url)>;
  // Replaces the headless logging (empty: back to logging).
  static void SetHandler(Handler handler);
  // The addresses accepted so far, oldest first.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
};

// Opens an https address with the system's link opener (see UrlOpener).
inline bool OpenUrl(std::string_view url) { return UrlOpener::Open(url); }

}  // namespace engine
