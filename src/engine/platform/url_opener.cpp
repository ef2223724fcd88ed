/*
 * Filters addresses down to https ones, records those that pass and gives them to the installed
 * handler, or logs them when there is none. Open runs the check first, so the handler and the list
 * see only accepted addresses.
 */
#include "engine/platform/url_opener.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace engine {

namespace {
UrlOpener::Handler& CurrentHandler() {
  static UrlOpener::Handler handler;
  return handler;
}
std::vector<std::string>& OpenedList() {
  static std::vector<std::string> opened;
  return opened;
}
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// A refused address as one short log line: control characters shown as '?', long text cut.
std::string Printable(std::string_view url) {
  constexpr size_t kMax = 200;
  std::string out;
  for (const char c : url.substr(0, kMax)) {
    const auto byte = static_cast<unsigned char>(c);
    // Line breaks become '?', so a refused address cannot add lines of its own to the log.
    out.push_back(byte < 0x20 || byte == 0x7f ? '?' : c);
  }
  if (url.size() > kMax) out += "...";
  return out;
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  // Demands at least one character after the scheme, which also keeps the indexing here and at the
  // host check in range.
  if (url.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    if (Lower(url[i]) != kScheme[i]) return false;
  }
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;  // spaces and control characters split or hide a command line
  }
  const char first = url[kScheme.size()];
  return first != '/' && first != '?' && first != '#' && first != '@' && first != ':';  // a host must follow
}

void UrlOpener::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

const std::vector<std::string>& UrlOpener::Opened() { return OpenedList(); }

void UrlOpener::ClearOpened() { OpenedList().clear(); }

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    LogWarning(fmt::format("LINK: refused to open \"{0}\": only https addresses are opened", Printable(url)));
    return false;
  }
  std::string address(url);
  // Recorded before the handler answers, so an address it fails to open is listed too.
  OpenedList().push_back(address);
  if (auto& handler = CurrentHandler()) {
    if (handler(address)) return true;
    LogWarning(fmt::format("LINK: the desktop could not open {0}", address));
    return false;
  }
  LogInfo(fmt::format("LINK: would open {0} (no browser headless)", address));
  return true;
}

}  // namespace engine
