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
    Debuger::LogError(fmt::format("NET: ERROR: the server settings {0} have no \"{1}\" block; the network keeps its defaults", kPath, kBlock));
    return s;
  }
  auto number = [block](const char* name, auto& out, long long least) {
    auto it = block->find(name);
    if (it == block->end()) return;
    if (!it->is_number_integer() || it->template get<long long>() < least) {
      Debuger::LogError(fmt::format("NET: ERROR: the network setting \"{0}\" wants a whole number of at least {1}; keeping {2}", name, least, out));
      return;
    }
    out = static_cast<std::remove_reference_t<decltype(out)>>(it->template get<long long>());
  };
  number("connectTimeoutMs", s.connectTimeoutMs, 1);
  number("stallTimeoutMs", s.stallTimeoutMs, 1);
  number("maxBodyBytes", s.maxBodyBytes, 1);
  number("maxPictureBytes", s.maxPictureBytes, 1);
  number("maxPictureSide", s.maxPictureSide, 1);
  number("maxRedirects", s.maxRedirects, 0);
  if (auto it = block->find("caFile"); it != block->end() && it->is_string() && !it->get<std::string>().empty()) {
    std::filesystem::path ca = it->get<std::string>();
    if (ca.is_relative()) ca = std::filesystem::path(engine::Device::PersistentDataFolder()) / ca;
    s.caFile = ca.string();
  }
  return s;
}

void NetworkSettings::Apply() {
  auto& client = engine::net::HttpClient::Instance();
  if (!client.Configured()) client.Configure(Read());
}
