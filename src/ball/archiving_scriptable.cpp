/*
 * Converts checkpoint layouts between JSON and typed records. FromText parses and hands over to
 * FromJson, which leaves the checking to the shared level-list reader and repacks its result;
 * ToJson goes back through the shared writer. Both directions take the position's field name from
 * kCheckpoints, so a written asset can be read again.
 */
#include "ball/archiving_scriptable.h"

#include <nlohmann/json.hpp>

#include "ball/level_position_lists.h"
#include "engine/templates/template.h"

namespace {
// The fallback position must stay equal to the default of ArchivingScriptableData::Node, or a node
// made in code and a node read without a position would differ.
const level_positions::Format kCheckpoints{
    "m_archivingPosition",
    engine::Vector3(2.5f, 0.0f, 0.0f),
    "the checkpoint layouts are not an object with an \"m_datas\" list",
    "level {0}: checkpoint {1} is not an object",
    "level {0}: checkpoint {1} has no position of three finite numbers within {2}",
};
}  // namespace

std::optional<ArchivingScriptable> ArchivingScriptable::FromJson(const nlohmann::json& document, std::string* error) {
  std::optional<level_positions::Lists> lists = level_positions::Read(document, kCheckpoints, error);
  if (!lists) return std::nullopt;
  ArchivingScriptable asset;
  asset.problems = std::move(lists->problems);
  for (const level_positions::LevelList& list : lists->levels) {
    ArchivingScriptableData data;
    data.m_levelNumber = list.level;
    for (const engine::Vector3& position : list.positions) data.m_nodes.push_back({position});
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
  std::vector<level_positions::LevelList> levels;
  for (const ArchivingScriptableData& data : m_datas) {
    level_positions::LevelList& list = levels.emplace_back();
    list.level = data.m_levelNumber;
    for (const auto& node : data.m_nodes) list.positions.push_back(node.m_archivingPosition);
  }
  // The double braces build an object with one key. The problems are not written, so they are lost
  // in a round trip.
  return {{"m_datas", level_positions::Write(levels, kCheckpoints.positionKey)}};
}
