/*
 * Applies the network settings, sends one blocking GET and turns a failed reply into a warning, an
 * optional error text and an empty optional.
 */
#include "net/request_web_client.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/net/http_client.h"
#include "net/network_settings.h"

std::optional<std::string> RequestWebClient::DownloadString(const std::string& address, std::string* error, int timeOutMs) {
  NetworkSettings::Apply();
  const engine::net::HttpResponse reply = engine::net::HttpClient::Instance().GetBlocking(address, timeOutMs);
  if (!reply.Ok()) {
    Debuger::LogWarning(fmt::format("RequestWebClient: {0} failed ({1}): {2}", address, reply.status, reply.error));
    // Written only on failure, so test the returned optional rather than this text.
    if (error) *error = reply.error;
    return std::nullopt;
  }
  return reply.Text();
}
