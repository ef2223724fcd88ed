#pragma once
// The checkpoint layouts that ship with the game: per level, its checkpoints in the order the ball meets
// them, each a position in the coordinates of the level's map (whose y runs against the track's rows).
//
// Stored as a JSON data asset, "Base/ScriptableObject/ArchivingScriptable.asset":
//   {"m_datas": [{"m_levelNumber": 1, "m_nodes": [{"m_archivingPosition": [2.5, 200, 0]}, ...]}, ...]}
// A node without a position stands at (2.5, 0, 0). The collectible layouts have the same shape, and one
// reader (ball/level_position_lists.h) reads both: it never throws, and skips each bad entry or node with a
// line in `problems`, keeping every good one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ball/level_position_lists.h"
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
  static constexpr float maxCoordinate = level_positions::kMaxCoordinate;
  static constexpr int maxLevelNumber = level_positions::kMaxLevelNumber;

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
