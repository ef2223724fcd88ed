#include "ball/archiving_scriptable.h"

#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/templates/template.h"

namespace {
bool ReadPosition(const nlohmann::json& value, engine::Vector3* position) {
  if (!value.is_array() || value.size() != 3) return false;
  float xyz[3];
  for (size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    const double v = value[i].get<double>();
    if (!std::isfinite(v) || std::fabs(v) > ArchivingScriptable::maxCoordinate) return false;
    xyz[i] = static_cast<float>(v);
  }
  *position = engine::Vector3(xyz[0], xyz[1], xyz[2]);
  return true;
}
}  // namespace

std::optional<ArchivingScriptable> ArchivingScriptable::FromJson(const nlohmann::json& document, std::string* error) {
  if (!document.is_object() || !document.contains("m_datas") || !document["m_datas"].is_array()) {
    if (error) *error = "the checkpoint layouts are not an object with an \"m_datas\" list";
    return std::nullopt;
  }
  ArchivingScriptable asset;
  std::set<int> levels;
  const nlohmann::json& datas = document["m_datas"];
  for (size_t i = 0; i < datas.size(); ++i) {
    const nlohmann::json& entry = datas[i];
    if (!entry.is_object() || !entry.contains("m_levelNumber") || !entry["m_levelNumber"].is_number_integer()) {
      asset.problems.push_back(fmt::format("entry {0} has no whole level number", i));
      continue;
    }
    const auto level = entry["m_levelNumber"].get<long long>();
    if (level < 1 || level > maxLevelNumber) {
      asset.problems.push_back(fmt::format("entry {0} names level {1}, outside 1 to {2}", i, level, maxLevelNumber));
      continue;
    }
    if (!levels.insert(static_cast<int>(level)).second) {
      asset.problems.push_back(fmt::format("entry {0} repeats level {1}; the first one is kept", i, level));
      continue;
    }
    ArchivingScriptableData data;
    data.m_levelNumber = static_cast<int>(level);
    if (entry.contains("m_nodes")) {
      const nlohmann::json& nodes = entry["m_nodes"];
      if (!nodes.is_array()) {
        asset.problems.push_back(fmt::format("level {0}: \"m_nodes\" is not a list", level));
        continue;
      }
      for (size_t n = 0; n < nodes.size(); ++n) {
        ArchivingScriptableData::Node node;
        const nlohmann::json& item = nodes[n];
        if (!item.is_object()) {
          asset.problems.push_back(fmt::format("level {0}: checkpoint {1} is not an object", level, n));
          continue;
        }
        if (item.contains("m_archivingPosition") && !ReadPosition(item["m_archivingPosition"], &node.m_archivingPosition)) {
          asset.problems.push_back(
              fmt::format("level {0}: checkpoint {1} has no position of three finite numbers within {2}", level, n,
                          maxCoordinate));
          continue;
        }
        data.m_nodes.push_back(node);
      }
    }
    asset.m_datas.push_back(std::move(data));
  }
  return asset;
}

std::optional<ArchivingScriptable> ArchivingScriptable::FromText(std::string_view text, std::string* error) {
  // The templates' reader: it refuses nesting deep enough to exhaust the stack and says where a text goes
  // wrong.
  const std::optional<nlohmann::json> document = engine::Template::ReadJson(text, error);
  if (!document) return std::nullopt;
  return FromJson(*document, error);
}

nlohmann::json ArchivingScriptable::ToJson() const {
  nlohmann::json datas = nlohmann::json::array();
  for (const ArchivingScriptableData& data : m_datas) {
    nlohmann::json nodes = nlohmann::json::array();
    for (const auto& node : data.m_nodes) {
      const engine::Vector3& p = node.m_archivingPosition;
      nodes.push_back({{"m_archivingPosition", {p.x, p.y, p.z}}});
    }
    datas.push_back({{"m_levelNumber", data.m_levelNumber}, {"m_nodes", nodes}});
  }
  return {{"m_datas", datas}};
}
