#pragma once
// The HTTP client's settings from the package's server settings ("Settings/servers", its "network" block):
//
//   "network": { "connectTimeoutMs": 8000, "stallTimeoutMs": 10000, "maxBodyBytes": 8388608,
//                "maxPictureBytes": 4194304, "maxPictureSide": 4096, "maxRedirects": 5, "caFile": "" }
//
// A wrong value (not a whole number, or outside its bounds below) is logged in every build and keeps the
// client's default. "caFile" names an extra trusted
// authority (PEM); a relative name is read below the persistent data folder. "file://" addresses may read
// only the persistent data folder.

#include <nlohmann/json_fwd.hpp>

#include "engine/net/http_client.h"

class NetworkSettings {
 public:
  static constexpr const char* kPath = "Settings/servers";
  static constexpr const char* kBlock = "network";
  // The largest values taken: ten minutes, 256 MB of a reply, 64 MB of an encoded picture, the pictures' own
  // bound on a side, 20 redirects.
  static constexpr long long kMaxTimeoutMs = 600000;
  static constexpr long long kMaxBodyBytes = 256ll << 20;
  static constexpr long long kMaxPictureBytes = 64ll << 20;
  static constexpr long long kMaxPictureSide = 8192;
  static constexpr long long kMaxRedirects = 20;

  // The settings as the package gives them.
  static engine::net::HttpSettings Read();
  // The settings from a server settings document (its "network" block), the defaults where it has none.
  static engine::net::HttpSettings FromSettings(const nlohmann::json& settings);
  // Whether the server settings name a real host: an https address whose host is no placeholder
  // (HttpClient::PlaceholderHost). The package's settings name only placeholders while the game has no real
  // servers, so it plays offline.
  static bool NamesARealHost();
  static bool NamesARealHost(const nlohmann::json& settings);
  // Configures the client from Read() unless something (a test) configured it already.
  static void Apply();
};
