/*
 * Runs HTTP requests as routines on a host component and reports each result through callbacks.
 * Load, Send and SendHeaders start a routine whose builder fills in an HttpRequest, and Request
 * sends it, waits frame by frame and then calls either the success or the failure callback. A list
 * of addresses is loaded one after another by RecursiveLoad, where each success starts the next
 * link. m_requests holds the ids still in flight, so that OnDestroy can cancel them.
 */
#include "net/www_script.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "net/network_settings.h"


// Under "wwwParent" the host is kept with its parent; marking it itself would lift it to the root.
void WWWScript::Awake() {
  if (!GetTransform()->Parent()) engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

// The routines end with their host; their transfers are abandoned with them.
void WWWScript::OnDestroy() {
  for (auto id : m_requests) engine::net::HttpClient::Instance().Cancel(id);
  m_requests.clear();
}

// The parameters are taken by value because the routine goes on after its caller has returned. The
// host is a plain pointer used again after the wait, so the routine must not outlive it.
engine::Routine WWWScript::Request(WWWScript* host, engine::net::HttpRequest request, WWWEvent wwwEvent, Error error) {
  NetworkSettings::Apply();
  // Copied first, since the request is moved away below while the log lines and callbacks still
  // need the address.
  const std::string path = request.url;
  // The box is shared by the routine and the client's callback, so a reply that comes after the
  // routine was stopped still has a valid place to land.
  auto reply = std::make_shared<std::optional<WWWResponse>>();
  const auto id = engine::net::HttpClient::Instance().Send(std::move(request), [reply](const WWWResponse& r) { *reply = r; });
  host->m_requests.insert(id);
  while (!reply->has_value()) co_await engine::WaitForNextFrame();
  // Removed before the callbacks run, so a finished request is no longer among those OnDestroy
  // cancels.
  host->m_requests.erase(id);
  const WWWResponse& www = **reply;
  if (!www.Ok()) {
    Debuger::LogWarning(fmt::format("www: {0} failed ({1}): {2}", path, www.status, www.error));
    // The callback learns only the address; status and error text go to the log line alone.
    if (error) error(path);
    co_return;
  }
  Debuger::Log(fmt::format("www: {0} answered {1}, {2} bytes", path, www.status, www.bytesReceived));
  if (wwwEvent) wwwEvent(path, www);
}

// The three forms only build their request; the one routine that waits is Request.
engine::Routine WWWScript::WWWLoad(WWWScript* host, std::string wwwPath, WWWEvent wwwEvent, Error error) {
  engine::net::HttpRequest request;
  request.url = std::move(wwwPath);
  return Request(host, std::move(request), std::move(wwwEvent), std::move(error));
}

engine::Routine WWWScript::WWWLoad(std::string /*url*/, std::string /*downPath*/) { co_return; }

engine::Routine WWWScript::WWWSend(WWWScript* host, std::string wwwPath, WWWForm form, WWWEvent wwwEvent, Error error) {
  engine::net::HttpRequest request;
  request.method = engine::net::HttpMethod::PostForm;
  request.url = std::move(wwwPath);
  request.form = std::move(form);
  return Request(host, std::move(request), std::move(wwwEvent), std::move(error));
}

engine::Routine WWWScript::WWWSendHeaders(WWWScript* host, std::string wwwPath, std::vector<std::uint8_t> bytes,
                                          std::map<std::string, std::string> headers, WWWEvent wwwEvent, Error error) {
  engine::net::HttpRequest request;
  request.method = engine::net::HttpMethod::PostBytes;
  request.url = std::move(wwwPath);
  request.body = std::move(bytes);
  // The map holds each name once and sorted, so the headers are added in name order.
  for (auto& [name, value] : headers) request.headers.emplace_back(name, value);
  return Request(host, std::move(request), std::move(wwwEvent), std::move(error));
}

void WWWScript::Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error) {
  StartRoutine(WWWLoad(this, wwwPath, std::move(wwwEvent), std::move(error)));
}

void WWWScript::Send(const std::string& wwwPath, WWWForm form, WWWEvent wwwEvent, Error error) {
  StartRoutine(WWWSend(this, wwwPath, std::move(form), std::move(wwwEvent), std::move(error)));
}

void WWWScript::SendHeaders(const std::string& wwwPath, std::vector<std::uint8_t> bytes, std::map<std::string, std::string> headers,
                            WWWEvent wwwEvent, Error error) {
  StartRoutine(WWWSendHeaders(this, wwwPath, std::move(bytes), std::move(headers), std::move(wwwEvent), std::move(error)));
}

void WWWScript::Load(const std::vector<std::string>& wwwPaths, WWWEvents wwwEvents, ProgressEvents progress, Error errorEvent) {
  // An empty list finishes within this call: the result callback gets an empty map, then progress
  // gets 1 with a null response, which a progress callback must accept.
  if (wwwPaths.empty()) {
    if (wwwEvents) wwwEvents({});
    if (progress) progress({}, nullptr, 1.0f);
    return;
  }
  RecursiveLoad(wwwPaths, 0, {}, std::move(wwwEvents), std::move(progress), std::move(errorEvent));
}

// Loads the address at index current, which must be below the list's size. The responses so far
// travel by value from link to link, with nothing kept in the host. A failed link ends the chain:
// errorEvent gets its address, and the responses already collected are not delivered.
void WWWScript::RecursiveLoad(std::vector<std::string> wwwPaths, std::size_t current, std::map<std::string, WWWResponse> wwws,
                              WWWEvents wwwEvents, ProgressEvents progress, Error errorEvent) {
  const std::string path = wwwPaths[current];
  // A handle instead of a plain pointer, because the progress callback may destroy the host; the
  // chain then stops without a further callback.
  engine::Handle<WWWScript> self(this);
  auto onLink = [self, wwwPaths, current, wwws, wwwEvents, progress, errorEvent](const std::string& p, const WWWResponse& www) mutable {
    // An address listed twice is loaded twice, but emplace keeps the first response, so the final
    // map can have fewer entries than the list. The end is therefore judged by index and not by
    // map size.
    wwws.emplace(p, www);
    const std::size_t n = wwwPaths.size();
    const std::size_t k = current + 1;
    // With four addresses the values are 0.25, 0.5, (4 - 1 + 0.9) / 4 = 0.975 and 1; with two they
    // are 0.95 and 1.
    if (progress) {
      // The last but one link reports nine tenths of the way to the last.
      const float value = k == n ? 1.0f : k == n - 1 ? (static_cast<float>(n) - 1.0f + 0.9f) / static_cast<float>(n)
                                                      : static_cast<float>(k) / static_cast<float>(n);
      progress(p, &www, value);
    }
    if (k == n) {
      if (wwwEvents) wwwEvents(wwws);
    } else if (WWWScript* host = self.Get()) {
      // The captured values can be moved on because Request calls this link's callback at most
      // once.
      host->RecursiveLoad(std::move(wwwPaths), k, std::move(wwws), std::move(wwwEvents), std::move(progress), std::move(errorEvent));
    }
  };
  // errorEvent is copied here, as onLink already carries its own copy for the later links.
  StartRoutine(WWWLoad(this, path, std::move(onLink), errorEvent));
}
