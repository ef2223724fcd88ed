#pragma once
// A small blocking client for one-off text downloads (the consent region check): one GET on the calling
// thread, bounded by a whole-request time-out, under the HTTP client's rules (https only, verified; offline
// it fails at once). It answers the body as text, or nothing with the reason in `error`; it never throws,
// so a caller on the frame loop cannot be ended by it.

#include <optional>
#include <string>

class RequestWebClient {
 public:
  static constexpr int kDefaultTimeOutMs = 5000;

  static std::optional<std::string> DownloadString(const std::string& address, std::string* error = nullptr,
                                                   int timeOutMs = kDefaultTimeOutMs);
};
