/*
 * Finds out once whether consent rules apply and keeps the answer in isApplicable.
 * IsGDPRApplicable returns a stored answer or calls Ask, which sends the request; its handlers
 * store the result for later calls. Each path without a clear reply ends in true.
 */
#include "net/eea_checker.h"

#include "app/core/debuger.h"
#include "engine/device/device.h"
#include "net/synchronize_data_manager.h"
#include "net/www_manager.h"

std::string EEAChecker::ServerURL() {
  if (!s_urlOverride.empty()) return s_urlOverride;
  const std::string host = SynchronizeDataManager::ServerAddress(kSettingName);
  return host.empty() ? std::string() : host + kPath;
}

bool EEAChecker::IsGDPRApplicable() {
  if (isApplicable) return *isApplicable;
  Ask();
  return isApplicable.value_or(true);
}

void EEAChecker::Ask() {
  if (s_asked || isApplicable) return;
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    Debuger::Log("EEAC: offline, the region is unknown");
    return;
  }
  const std::string url = ServerURL();
  if (url.empty()) {
    // With no address there is nothing to ask, so true is stored as the final answer.
    isApplicable = true;
    return;
  }
  s_asked = true;
  // A reply is dropped if the generation has changed since its request was sent.
  const int generation = s_generation;
  WWWManager::Load(
      url,
      [generation](const std::string&, const WWWResponse& www) {
        if (generation != s_generation) return;
        isApplicable = ReadReply(www.Text());
        Debuger::LogFormat("EEAC: consent rules apply: {0}", *isApplicable);
      },
      [generation](const std::string& path) {
        if (generation != s_generation) return;
        Debuger::LogWarning(fmt::format("EEAC: the region question to {0} failed; counted as inside the EEA", path));
        isApplicable = true;
      },
      kRequestKey);
}

bool EEAChecker::ReadReply(std::string_view text) {
  const std::size_t at = text.find(kMarker);
  if (at == std::string_view::npos) return true;
  std::string_view rest = text.substr(at + std::string_view(kMarker).size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r' || rest.front() == '\n'))
    rest.remove_prefix(1);
  // A marker followed by " false}" gives false; "true", "0" or a reply cut off after the marker
  // gives true.
  return !rest.starts_with("false");
}

