/*
 * Builds the table of bundle paths per level in two passes. The first lays down the fixed entries:
 * a constant list for level 1, music and guide pictures for the rest. The second joins two text
 * lists of the package, one giving template numbers their paths and one per level naming the
 * numbers it uses, and appends the matches. The second pass only extends levels that the first has
 * entered, so the order matters.
 */
#include "net/asset_bundle_base.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/core/whole_number.h"
#include "data/local_model_manager.h"
#include "engine/resources/resources.h"
#include "track/prefab_name.h"

namespace {

constexpr const char* kWorldFolder = "Pack/World/";
constexpr const char* kTemplatePaths = "PrefabInfo/prefabNameToPathNew";
// The level number is appended directly: level 23 reads "BufferInfo/geoBuffer23".
constexpr const char* kPoolListPrefix = "BufferInfo/geoBuffer";

// The bundles of level 1's download: templates shared by many worlds and the worlds' shared bundles.
constexpr const char* kFirstLevelPaths[] = {
    "Pack/World/Level23/Enemies/166_Level23TileDown",
    "Pack/World/Level24/Enemies/166_Level23TileDown",
    "Pack/World/Level30/Enemies/261_Level30_Jump10Tile",
    "Pack/World/Level30/Enemies/262_Level30_Back6Tile",
    "Pack/World/Level23/Level23_Common",
    "Pack/World/Level24/Level24_Common",
    "Pack/World/Level25/Level25_Common",
    "Pack/World/Level26/Level26_Common",
    "Pack/World/Level28/Level28_Common",
    "Pack/World/Level30/Level30_Common",
    "Pack/World/Level32/Level32_Common",
    "Pack/World/Level34/Level34_Common",
    "Pack/World/Level37/Level37_Common",
    "Pack/World/Level40/Level40_Common",
    "Pack/World/Level25/Enemies/215_Level25GunLun",
    "Pack/World/Level28/Enemies/248_Level28GunLun",
    "Pack/World/Level32/Enemies/281_Level32GunLun",
    "Pack/World/Level32/Enemies/283_Level32_SliderLongColumn",
    "Pack/World/Level32/Enemies/284_Level32Riser",
    "Pack/World/Level34/Enemies/290_Level34GunLun",
    "Pack/World/Level34/Enemies/292_Level34_Tree2",
    "Pack/World/Level34/Enemies/299_Level34_Column",
    "Pack/World/Level37/Enemies/306_Level37_Forward",
    "Pack/World/Level37/Enemies/312_Level37_Gunlun",
    "Pack/World/Level42/Enemies/351_BeanLv42ClownDown",
    "Pack/World/Level44/Enemies/359_EnemyLv44Net",
};
constexpr int kLastLevel = 53;
// Levels whose download has no music of its own.
constexpr int kLevelsWithoutBundles[] = {20, 33, 35, 36, 43, 46, 47, 48};

// Splits at either line-end character and drops empty pieces, so "a\r\nb" gives "a" and "b" with
// nothing between. The pieces are views into the text, so its owner must stay alive while they are
// used.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Leaves `out` untouched when the text is not a whole number; callers skip such a line.
bool ReadInt(std::string_view text, int& out) {
  const std::optional<int> value = WholeNumber::Int(text);
  if (value) out = *value;
  return value.has_value();
}

// Template number -> path relative to "Pack/World/", from the package's list of downloadable templates.
std::map<int, std::string> ReadTemplatePaths() {
  std::map<int, std::string> paths;
  auto text = engine::Resources::Instance().Load<engine::TextAsset>(kTemplatePaths);
  if (!text) return paths;
  for (std::string_view line : Lines(text->Text())) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) continue;
    int number = 0;
    if (!ReadInt(line.substr(0, comma), number)) continue;
    std::string_view path = line.substr(comma + 1);
    // Only the second column is the path: "166,Level23/Enemies/X,more" gives 166 and
    // "Level23/Enemies/X".
    if (const size_t next = path.find(','); next != std::string_view::npos) path = path.substr(0, next);
    // emplace keeps the first path when a number is listed twice.
    paths.emplace(number, std::string(path));
  }
  return paths;
}

}  // namespace

const AssetBundleBase::LevelPaths& AssetBundleBase::m_thumbnailLevelDataPaths() {
  static const LevelPaths paths = {{13, {"Pack/Texture/RewardLevelGuide/RewardGuide13"}},
                                   {16, {"Pack/Texture/RewardLevelGuide/RewardGuide16"}}};
  return paths;
}

AssetBundleBase::LevelPaths AssetBundleBase::m_levelDataPaths() {
  LevelPaths paths;
  paths[1] = std::vector<std::string>(std::begin(kFirstLevelPaths), std::end(kFirstLevelPaths));
  for (int level = 2; level <= kLastLevel; ++level) {
    // The reference creates the level's entry even when the list stays empty. Level 20, for
    // example, gets no fixed path, but StatisticsPerfabInfo can still find it and add templates.
    std::vector<std::string>& list = paths[level];
    if (std::find(std::begin(kLevelsWithoutBundles), std::end(kLevelsWithoutBundles), level) != std::end(kLevelsWithoutBundles)) {
      continue;
    }
    // Level 5 gets only "Pack/Music/Music5", level 13 only its guide picture, and level 16 both.
    if (level != 13) list.push_back(fmt::format("Pack/Music/Music{0}", level));
    if (level == 13 || level == 16) list.push_back(fmt::format("Pack/Texture/RewardLevelGuide/RewardGuide{0}", level));
  }
  StatisticsPerfabInfo(paths);
  return paths;
}

void AssetBundleBase::StatisticsPerfabInfo(LevelPaths& dic) {
  const std::map<int, std::string> templatePaths = ReadTemplatePaths();
  auto& resources = engine::Resources::Instance();
  std::vector<std::string> collected;
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetAllElements()) {
    const int level = row->id;
    // The vector is reused across rows; without this a level that has no pool list would inherit
    // the previous level's templates.
    collected.clear();
    if (auto pools = resources.Load<engine::TextAsset>(fmt::format("{0}{1}", kPoolListPrefix, level))) {
      for (std::string_view line : Lines(pools->Text())) {
        int number = 0;
        // A line without a comma is read whole, since substr up to npos takes everything, so a
        // bare number counts too.
        if (!ReadInt(line.substr(0, line.find(',')), number)) continue;
        auto path = templatePaths.find(number);
        // A number missing from the path list is not a downloadable template, so it adds nothing
        // to the level's download.
        if (path == templatePaths.end()) continue;
        collected.push_back(path->second);
        Debuger::LogFormat("flx ---- prefab is hot update : {0}", prefab_names::Name(static_cast<PrefabName>(number)));
      }
    }
    // Uses find rather than operator[], so a table row whose level has no entry is passed over and
    // no new level appears in the result.
    auto list = dic.find(level);
    if (list == dic.end()) continue;
    for (const std::string& path : collected) {
      const std::string full = kWorldFolder + path;
      // Compares the full path, as the fixed entries already carry the folder. If level 1's pool
      // list names "Level23/Enemies/166_Level23TileDown", its full form is already in the constant
      // list and is not added again. The check also removes repeats within one pool list, and the
      // order of first appearance is kept.
      if (std::find(list->second.begin(), list->second.end(), full) == list->second.end()) list->second.push_back(full);
    }
  }
  // Runs after the loop, when the text assets loaded here are no longer held and the collected
  // paths are copies, so nothing in this method still points into them.
  resources.UnloadUnused();
  // The rest only logs the finished table, so the walk over every path is skipped when logging is
  // off.
  if (!Debuger::EnableLog) return;
  for (const auto& [level, list] : dic) {
    for (const std::string& path : list) Debuger::LogFormat("{0},{1}", level, path);
  }
}
