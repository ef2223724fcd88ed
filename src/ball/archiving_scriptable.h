#pragma once
// The checkpoint layouts that ship with the game: per level, its checkpoints in the order the ball meets
// them, each a position in the coordinates of the level's map (whose y runs against the track's rows).
//
// Stored as a JSON data asset, "Base/ScriptableObject/ArchivingScriptable.asset":
//   {"m_datas": [{"m_levelNumber": 1, "m_nodes": [{"m_archivingPosition": [2.5, 200, 0]}, ...]}, ...]}
// A node without a position stands at (2.5, 0, 0). Reading never throws: an entry that is not of this
// shape, a second entry of a level already read, and a position that is not three finite numbers within
// the map are each skipped with a line in `problems`, and every good entry is kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/types.h"

class ArchivingScriptableData {
 public:
  struct Node {
    engine::Vector3 m_archivingPosition{2.5f, 0.0f, 0.0f};
  };
  int m_levelNumber = 0;
  std::vector<Node> m_nodes;
};

class ArchivingScriptable {
 public:
  // The largest coordinate a checkpoint may have, and the largest level number.
  static constexpr float maxCoordinate = 1.0e6f;
  static constexpr int maxLevelNumber = 100000;

  std::vector<ArchivingScriptableData> m_datas;
  // What was skipped while reading, one line each.
  std::vector<std::string> problems;

  // Reads a parsed document; nothing when the document itself is not an object with an "m_datas" list
  // (error says why).
  static std::optional<ArchivingScriptable> FromJson(const nlohmann::json& document, std::string* error);
  // Parses a text first; a text that is not JSON answers nothing with the reader's message.
  static std::optional<ArchivingScriptable> FromText(std::string_view text, std::string* error);
  // The document form of an asset (what FromJson reads back).
  nlohmann::json ToJson() const;
};
