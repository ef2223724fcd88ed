/*
 * Records each share request in a process-wide list, then passes it to the installed handler or,
 * without one, logs it.
 */
#include "engine/platform/share_sheet.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace engine {

namespace {
std::vector<ShareSheet::Request>& Recorded() {
  static std::vector<ShareSheet::Request> requests;
  return requests;
}
ShareSheet::Handler& CurrentHandler() {
  static ShareSheet::Handler handler;
  return handler;
}
}  // namespace

void ShareSheet::ShareFile(const std::string& file, const std::string& subject, const std::string& text) {
  Request request{file, subject, text};
  // Recorded before the handler runs, so the request stays in the list even when the handler
  // throws.
  Recorded().push_back(request);
  if (auto& handler = CurrentHandler()) {
    handler(request);
    return;
  }
  LogInfo(fmt::format("SHAR: the share sheet would offer {0} (subject \"{1}\", text \"{2}\")", file, subject, text));
}

// The reference is to the live list: later shares and ClearRequests change what it shows.
const std::vector<ShareSheet::Request>& ShareSheet::Requests() { return Recorded(); }
void ShareSheet::ClearRequests() { Recorded().clear(); }
void ShareSheet::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

}  // namespace engine
