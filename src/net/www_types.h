#pragma once
// The callback and form types of the HTTP front, shared by WWWManager and its request hosts.

#include <functional>
#include <map>
#include <string>

#include "engine/net/http_client.h"

// The finished request: body as text (Text()) or bytes (body), its length (bytesReceived), the body as a
// picture (Picture()) and the client's error text (error, empty on success).
using WWWResponse = engine::net::HttpResponse;
// Field names and values of a form POST, in order.
using WWWForm = engine::net::HttpFields;

struct WWWTypes {
  // A request succeeded; `path` is the address exactly as the caller gave it.
  using WWWEvent = std::function<void(const std::string& path, const WWWResponse& www)>;
  // A request failed; it receives the address, not an error text.
  using Error = std::function<void(const std::string& path)>;
  // A chained load finished: address -> response.
  using WWWEvents = std::function<void(const std::map<std::string, WWWResponse>& wwws)>;
  // A chained load advanced; the report of an empty list (progress 1) has no address and no response.
  using ProgressEvents = std::function<void(const std::string& path, const WWWResponse* www, float progress)>;
};
