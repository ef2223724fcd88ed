#pragma once
// ArchivingManager: the checkpoints of every level, converted once from the shipped layouts into track
// positions. A level's checkpoints are one shared, never-written list; every snapshot a run keeps is a
// copy of an entry.
//
// The conversion: track x = map x − 0.5, track y = K − map y + 0.5, where K is the map's last row, 1699 in
// levels 46 and 48 and 1199 in every other level.

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ball/archiving_data.h"
#include "ball/archiving_scriptable.h"

class ArchivingManager {
 public:
  using Checkpoints = std::shared_ptr<const std::vector<ArchivingData>>;

  static constexpr std::string_view m_archivingScriptablePath = "Base/ScriptableObject/ArchivingScriptable";

  // The map's last row, by level.
  static float MapLastRow(int levelNumber);
  // A checkpoint's track position from its map position.
  static engine::Vector3 ToTrackPosition(int levelNumber, const engine::Vector3& mapPosition);

  // The level's checkpoints, or null when the layouts have no entry for it. Loads the layouts and builds
  // the table on first use (and tries again while the layouts cannot be read).
  static Checkpoints GetArchivingDatasByLevelNumber(int levelNumber);
  // The table of a layout asset: per level, one record per checkpoint in order, only the position set.
  static std::map<int, Checkpoints> GetDatasByArchivingScriptable(const ArchivingScriptable& scripttable);
  // Builds the table afresh: from the loaded layouts, or after loading them.
  // Kept without a caller: one of the operations ArchivingManager offers; nothing in the game uses it yet.
  static void LoadArchivingDatas();
  // Empties the table, forgets the layouts and lets the resource layer release what nothing uses.
  static void UnLoadArchivingDatas();

  static inline std::map<int, Checkpoints> m_archivingDatas;
  static inline std::optional<ArchivingScriptable> m_scriptable;

 private:
  static bool TryLoadScriptable();
};
