#pragma once
// The reader and writer of the per-level position lists that ship as JSON data assets. The checkpoint
// layouts and the collectible layouts have one shape,
//   {"m_datas": [{"m_levelNumber": 1, "m_nodes": [{"<position key>": [x, y, z]}, ...]}, ...]}
// and are checked alike, so one reader serves both; each layout names its position key, where a node
// without a position stands, and its own words for the lines it reports.
//
// Reading never throws: an entry without a whole level number from 1 to the largest, a second entry of a
// level already read, an "m_nodes" that is not a list, and a node that is not an object or whose position
// is not three finite numbers within the largest coordinate are each skipped with a line in `problems`;
// every good entry is kept, in the document's order.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/types.h"

namespace level_positions {

// The largest coordinate a position may have, and the largest level number.
inline constexpr float kMaxCoordinate = 1.0e6f;
inline constexpr int kMaxLevelNumber = 100000;

// One level's positions in the order the layout lists them.
struct LevelList {
  int level = 0;
  std::vector<engine::Vector3> positions;
};

// What tells one layout from another.
struct Format {
  const char* positionKey;   // the node's position, e.g. "m_archivingPosition"
  engine::Vector3 unplaced;  // where a node without a position stands
  const char* notALayout;    // the error for a document that is not an object with an "m_datas" list
  // The lines for a bad node, format texts of the level {0} and the node's index {1}; the bad position's
  // also of the largest coordinate {2}.
  const char* nodeNotAnObject;
  const char* badPosition;
};

struct Lists {
  std::vector<LevelList> levels;
  std::vector<std::string> problems;
};

// Nothing when the document itself is not an object with an "m_datas" list (error says why).
std::optional<Lists> Read(const nlohmann::json& document, const Format& format, std::string* error);
// The "m_datas" list of the lists (what Read reads back).
nlohmann::json Write(const std::vector<LevelList>& levels, const char* positionKey);

}  // namespace level_positions
