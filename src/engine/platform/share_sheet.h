#pragma once
// The system's share sheet: offers one file to the apps that can take it, with a subject and a text. A
// desktop has no share sheet: it logs the request and records it, so tests (and a player reading the log)
// see what would have been shared. A handler replaces the logging (a phone backend, a test).

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ShareSheet {
 public:
  struct Request {
    std::string file;
    std::string subject;
    std::string text;
  };
  static void ShareFile(const std::string& file, const std::string& subject, const std::string& text);
  // The requests made so far, oldest first.
  static const std::vector<Request>& Requests();
  static void ClearRequests();
  using Handler = std::function<void(const Request& request)>;
  // Replaces the desktop's logging (empty: back to logging).
  static void SetHandler(Handler handler);
};

}  // namespace engine
