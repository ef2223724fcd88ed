#pragma once
// The level collectibles of the collection event: three per level, picked from the positions a data asset
// lists for the level, easy ones at low stages and harder ones later. The ball takes one within 0.8 units
// of it at a row it reaches; the result screen stores which were taken and tells the event how many
// (CC_COLLECT_DATA). While the event does not run (RunScreenServices::CollectEventRunning) nothing is spawned or
// saved; the start-up step still reads the asset and resets the per-level keys when its activity number
// changes.
//
// The layouts, "Base/ScriptableObject/CollectScriptable" (a JSON data asset):
//   {"m_Number": "3", "m_datas": [{"m_levelNumber": 1, "m_nodes": [{"m_CollectPosition": [2, 300, 0]}, ...]}]}
// Positions are in the level map's coordinates, converted as the checkpoints' are (the same map height and
// half-row offset). The checkpoints' reader reads them (ball/level_position_lists.h): it never throws, and a
// bad entry is skipped with a line in `problems`.
//
// Per level two enciphered keys: the save format's KEY_COLLECT_DATA_Level_<n> holds the stage, a
// whole number (anything else reads as 0); KEY_COLLECT_TAKEN_Level_<n> holds the taken flags, one "1"/"0"
// per position of the level joined by ",", so they outlive the process. An older comma list found under
// the stage key is read as the flags.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ball/level_position_lists.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class TemplateAsset;
}  // namespace engine

struct ProcessReset;

namespace User::Collect {

class LevelData {
 public:
  struct Node {
    engine::Vector3 m_CollectPosition{0.0f, 0.0f, 0.0f};
  };
  int m_levelNumber = 0;
  std::vector<Node> m_nodes;
};

class CollectDataTable {
 public:
  static constexpr float maxCoordinate = level_positions::kMaxCoordinate;
  static constexpr int maxLevelNumber = level_positions::kMaxLevelNumber;

  std::vector<LevelData> m_datas;
  std::string m_Number;
  std::vector<std::string> problems;

  // Nothing when the document is not an object with an "m_datas" list (error says why).
  static std::optional<CollectDataTable> FromJson(const nlohmann::json& document, std::string* error);
  static std::optional<CollectDataTable> FromText(std::string_view text, std::string* error);
  nlohmann::json ToJson() const;
};

// One collectible: its track position and whether it was taken.
class CollectData {
 public:
  engine::Vector3 m_position{0.0f, 0.0f, 0.0f};
  int mRowNumber = 0;
  int mIndex = 0;
  bool mIsEat = false;

  void CopyTo(CollectData* other) const;
  std::string ToString() const;
};

using CollectList = std::vector<std::shared_ptr<CollectData>>;

class CollectDataManager {
 public:
  static constexpr std::string_view m_TablePath = "Base/ScriptableObject/CollectScriptable";
  static constexpr int kLevelCount = 53;
  static inline const std::vector<int> mLevelEasy{1, 2};
  static inline const std::vector<int> mLevelNormal{3, 4, 5, 9, 10};
  static inline const std::vector<int> mLevelHard{6, 7, 8};
  static inline const std::vector<int> mLevelMax{6, 7, 8, 9, 10};

  static CollectDataManager& GetInstance();

  // Start-up: reads the asset once and builds the positions of every level.
  void Init();
  static std::map<int, CollectList> GetAllCollectData(const CollectDataTable* table);
  // The stored taken flags of a level.
  static std::vector<bool> RecordEatCollect(int level);
  // The level's three picked collectibles (the shared records), none without the level.
  CollectList GetCollectDatasByLevelNumber(int levelNumber) const;
  // Three distinct position numbers (from 1) by the level's stage.
  static std::array<int, 3> GetRandomThreeNumber(int level);
  // The stage stored for the level; 0 when absent or not a whole number.
  static int CollectPropNumber(int level);
  // Kept without a caller: one of the operations CollectDataManager offers; nothing in the game uses it yet.
  static void AddCollectPropNumber(int level, int count);
  std::string GetActivityNumber() const { return m_scriptable ? m_scriptable->m_Number : std::string(); }
  static void UnLoadArchivingDatas();

  // The key names of a level.
  static std::string StageKey(int level);
  static std::string TakenKey(int level);

  std::optional<CollectDataTable> m_scriptable;
  static inline std::unique_ptr<std::map<int, CollectList>> m_CollectDatas;

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ::ProcessReset;
};

class CollectViewManager {
 public:
  static constexpr std::string_view m_CollectObjectPath = "Base/World/Explosions/CollectGameobject";
  static constexpr float kTakeDistance = 0.8f;

  static CollectViewManager& GetInstance();

  void CreateCollectObject(int levelNumber);
  // The index of the first collectible within 0.8 units of the point, or -1.
  int IsEatCollect(float x, float y, float z) const;
  void EatCollect(int index);
  // Stores the run's taken flags and reports how many of the run's collectibles were taken.
  void SaveCollectData(int level);
  void UnloadResource();

  engine::Handle<engine::GameObject> mParentCollectObject;
  std::shared_ptr<engine::TemplateAsset> mCollectObject;
  std::unique_ptr<std::vector<engine::Handle<engine::GameObject>>> mAllCollectObjects;
  CollectList mLevelCollectData;

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ::ProcessReset;
};

}  // namespace User::Collect
