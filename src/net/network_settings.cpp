/*
 * Turns the package's server settings into the HTTP client's configuration and tells whether they
 * name a real server. Apply reads the asset through Read, and FromSettings starts from the
 * client's defaults and overwrites just the values that pass their checks. A bad value therefore
 * costs only itself, not the rest of the block.
 */
#include "net/network_settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "engine/device/device.h"
#include "engine/resources/resources.h"

engine::net::HttpSettings NetworkSettings::Read() {
  auto& resources = engine::Resources::Instance();
  auto asset = resources.Exists(kPath) ? resources.Load<engine::DataAsset>(kPath) : nullptr;
  static const nlohmann::json kNone;
  // A missing asset is passed on as a null document, which is no object, so it takes the same
  // logged path to the defaults as a missing block.
  return FromSettings(asset ? asset->Data() : kNone);
}

engine::net::HttpSettings NetworkSettings::FromSettings(const nlohmann::json& settings) {
  engine::net::HttpSettings s;
  s.fileRoot = engine::Device::PersistentDataFolder();
  const nlohmann::json* block = nullptr;
  if (settings.is_object()) {
    auto it = settings.find(kBlock);
    if (it != settings.end() && it->is_object()) block = &*it;
  }
  if (!block) {
    Debuger::LogFaultFormat("NET: ERROR: the server settings {0} have no \"{1}\" block; the network keeps its defaults",
                            kPath, kBlock);
    return s;
  }
  // Each value within its bounds: a huge number would overflow the client's field or hold a request, a reply
  // or a picture of any size.
  auto number = [block](const char* name, auto& out, long long least, long long most) {
    auto it = block->find(name);
    // An absent setting keeps its default without a log line; only a present but unusable one is
    // reported.
    if (it == block->end()) return;
    // A number above the largest signed one is kept unsigned by the reader: it is out of bounds as it stands.
    bool whole = it->is_number_integer();
    long long value = 0;
    if (whole && it->is_number_unsigned()) {
      const unsigned long long big = it->template get<unsigned long long>();
      // Compared while still unsigned, since converting a huge value first could turn it negative.
      // For a timeout, 8000 passes the limit of 600000, 700000 does not, and -5 goes through the
      // signed branch and fails the lower bound.
      whole = big <= static_cast<unsigned long long>(most);
      value = whole ? static_cast<long long>(big) : 0;
    } else if (whole) {
      value = it->template get<long long>();
    }
    if (!whole || value < least || value > most) {
      Debuger::LogFaultFormat("NET: ERROR: the network setting \"{0}\" wants a whole number from {1} to {2}; keeping {3}",
                              name, least, most, out);
      return;
    }
    out = static_cast<std::remove_reference_t<decltype(out)>>(value);
  };
  number("connectTimeoutMs", s.connectTimeoutMs, 1, kMaxTimeoutMs);
  number("stallTimeoutMs", s.stallTimeoutMs, 1, kMaxTimeoutMs);
  number("maxBodyBytes", s.maxBodyBytes, 1, kMaxBodyBytes);
  number("maxPictureBytes", s.maxPictureBytes, 1, kMaxPictureBytes);
  number("maxPictureSide", s.maxPictureSide, 1, kMaxPictureSide);
  number("maxRedirects", s.maxRedirects, 0, kMaxRedirects);
  // An empty name or a value that is not a string leaves caFile at its default, without a log
  // line.
  if (auto it = block->find("caFile"); it != block->end() && it->is_string() && !it->get<std::string>().empty()) {
    std::filesystem::path ca = it->get<std::string>();
    if (ca.is_relative()) ca = std::filesystem::path(engine::Device::PersistentDataFolder()) / ca;
    s.caFile = ca.string();
  }
  return s;
}

void NetworkSettings::Apply() {
  auto& client = engine::net::HttpClient::Instance();
  // An earlier configuration wins, so a caller with its own settings must configure the client
  // before this runs.
  if (!client.Configured()) client.Configure(Read());
}

bool NetworkSettings::NamesARealHost() {
  auto& resources = engine::Resources::Instance();
  auto asset = resources.Exists(kPath) ? resources.Load<engine::DataAsset>(kPath) : nullptr;
  return asset && NamesARealHost(asset->Data());
}

bool NetworkSettings::NamesARealHost(const nlohmann::json& settings) {
  // Every address in the settings, at any depth (the promotions' and the hosts' lists too).
  if (settings.is_string()) {
    const std::string& text = settings.get_ref<const std::string&>();
    // rfind from position 0 tests only the start of the text, so an https address in the middle of
    // a sentence does not count.
    return text.rfind("https://", 0) == 0 && !engine::net::HttpClient::PlaceholderHost(text);
  }
  if (settings.is_object() || settings.is_array()) {
    // Iterating an object visits its values, not its keys. The first real address found ends the
    // search.
    for (const auto& value : settings) {
      if (NamesARealHost(value)) return true;
    }
  }
  return false;
}
