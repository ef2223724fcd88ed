#pragma once
// The request host of one key of the HTTP front: a component on its own object "wwwscript<key>" under
// "wwwParent", kept across scene changes. Each request runs as a routine on it; the requests of one host run
// side by side and answer in the order they finish. Stopping the host's routines (WWWManager::UnLoad)
// abandons their requests: no callback of theirs ever runs.
//
// The front logs each request's address, status and length, never a body or a form.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "net/www_types.h"

class WWWScript : public engine::Component, public WWWTypes {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error);
  void Load(const std::vector<std::string>& wwwPaths, WWWEvents wwwEvents, ProgressEvents progress, Error errorEvent);
  void Send(const std::string& wwwPath, WWWForm form, WWWEvent wwwEvent, Error error);
  void SendHeaders(const std::string& wwwPath, std::vector<std::uint8_t> bytes, std::map<std::string, std::string> headers,
                   WWWEvent wwwEvent, Error error);

  // The routines behind the requests.
  static engine::Routine WWWLoad(WWWScript* host, std::string wwwPath, WWWEvent wwwEvent, Error error);
  // A download into `downPath` that was never written: it ends at once, requests nothing and writes
  // nothing. Files are downloaded through DownloadManager.
  static engine::Routine WWWLoad(std::string url, std::string downPath);
  static engine::Routine WWWSend(WWWScript* host, std::string wwwPath, WWWForm form, WWWEvent wwwEvent, Error error);
  static engine::Routine WWWSendHeaders(WWWScript* host, std::string wwwPath, std::vector<std::uint8_t> bytes,
                                        std::map<std::string, std::string> headers, WWWEvent wwwEvent, Error error);
  // One link of a chained load: the address at `current`, then the next one.
  void RecursiveLoad(std::vector<std::string> wwwPaths, std::size_t current, std::map<std::string, WWWResponse> wwws,
                     WWWEvents wwwEvents, ProgressEvents progress, Error errorEvent);

  // The request every routine above waits on.
  static engine::Routine Request(WWWScript* host, engine::net::HttpRequest request, WWWEvent wwwEvent, Error error);

 private:
  std::set<engine::net::HttpClient::Id> m_requests;  // in flight
};
