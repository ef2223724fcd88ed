/*
 * Turns a JSON layout into checked position lists by level, and such lists back into JSON. Read
 * gives up only when the document as a whole has the wrong shape; below that, a fault costs one
 * entry or node and adds a line to problems, so a returned result may still carry problems. Types
 * are tested before values are read, because the JSON library throws on a mismatched conversion.
 */
#include "ball/level_position_lists.h"

#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace level_positions {

namespace {
bool ReadPosition(const nlohmann::json& value, engine::Vector3* position) {
  if (!value.is_array() || value.size() != 3) return false;
  float xyz[3];
  for (size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    // The range is checked as a double, before narrowing, so 1e39 is refused instead of
    // overflowing a float.
    const double v = value[i].get<double>();
    if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate) return false;
    xyz[i] = static_cast<float>(v);
  }
  *position = engine::Vector3(xyz[0], xyz[1], xyz[2]);
  return true;
}
}  // namespace

std::optional<Lists> Read(const nlohmann::json& document, const Format& format, std::string* error) {
  if (!document.is_object() || !document.contains("m_datas") || !document["m_datas"].is_array()) {
    if (error) *error = format.notALayout;
    return std::nullopt;
  }
  Lists lists;
  std::set<int> levels;
  const nlohmann::json& datas = document["m_datas"];
  for (size_t i = 0; i < datas.size(); ++i) {
    const nlohmann::json& entry = datas[i];
    // A level written as 3.0 is refused too, since the library parses it as a floating-point
    // number.
    if (!entry.is_object() || !entry.contains("m_levelNumber") || !entry["m_levelNumber"].is_number_integer()) {
      lists.problems.push_back(fmt::format("entry {0} has no whole level number", i));
      continue;
    }
    // Read wide so that the range check sees the real number: 4294967297 cut to 32 bits first
    // would pass as level 1.
    const auto level = entry["m_levelNumber"].get<long long>();
    if (level < 1 || level > kMaxLevelNumber) {
      lists.problems.push_back(fmt::format("entry {0} names level {1}, outside 1 to {2}", i, level, kMaxLevelNumber));
      continue;
    }
    // A level whose entry is refused further on still counts as read, so a later entry of it is a repeat.
    if (!levels.insert(static_cast<int>(level)).second) {
      lists.problems.push_back(fmt::format("entry {0} repeats level {1}; the first one is kept", i, level));
      continue;
    }
    LevelList list;
    list.level = static_cast<int>(level);
    // An entry without "m_nodes" is kept as a level with no positions, and this is not reported.
    if (entry.contains("m_nodes")) {
      const nlohmann::json& nodes = entry["m_nodes"];
      if (!nodes.is_array()) {
        lists.problems.push_back(fmt::format("level {0}: \"m_nodes\" is not a list", level));
        continue;
      }
      for (size_t n = 0; n < nodes.size(); ++n) {
        const nlohmann::json& item = nodes[n];
        if (!item.is_object()) {
          lists.problems.push_back(fmt::format(fmt::runtime(format.nodeNotAnObject), level, n));
          continue;
        }
        // A node without the position key keeps this default, while one whose key holds a bad
        // value is skipped.
        engine::Vector3 position = format.unplaced;
        if (item.contains(format.positionKey) && !ReadPosition(item[format.positionKey], &position)) {
          lists.problems.push_back(fmt::format(fmt::runtime(format.badPosition), level, n, kMaxCoordinate));
          // Skipping closes the gap: if node 1 of three is bad, node 2 lands at index 1 of
          // positions, so the index in a problem line is the document's, not the list's.
          continue;
        }
        list.positions.push_back(position);
      }
    }
    lists.levels.push_back(std::move(list));
  }
  return lists;
}

// Returns the bare array, which the caller must put under "m_datas" before Read will take it.
// Nodes that had no position come out with their default written in full.
nlohmann::json Write(const std::vector<LevelList>& levels, const char* positionKey) {
  nlohmann::json datas = nlohmann::json::array();
  for (const LevelList& list : levels) {
    nlohmann::json nodes = nlohmann::json::array();
    for (const engine::Vector3& p : list.positions) nodes.push_back({{positionKey, {p.x, p.y, p.z}}});
    datas.push_back({{"m_levelNumber", list.level}, {"m_nodes", nodes}});
  }
  return datas;
}

}  // namespace level_positions
