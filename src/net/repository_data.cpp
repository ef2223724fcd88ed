#include "net/repository_data.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/core/whole_number.h"
#include "engine/resources/resources.h"
#include "net/asset_bundle_base.h"

namespace {

using json = nlohmann::json;

const std::vector<std::string>& NoKeys() {
  static const std::vector<std::string> none;
  return none;
}

// The member rules the format relies on: an absent member fails the manifest; null reads as nothing.
const json& Member(const json& object, const char* name) {
  if (!object.is_object()) throw std::runtime_error(fmt::format("\"{0}\" is read from something that is no object", name));
  auto it = object.find(name);
  if (it == object.end()) throw std::runtime_error(fmt::format("the member \"{0}\" is missing", name));
  return *it;
}

// A string member's text; any other kind reads as the empty text.
std::string Text(const json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// A number written as a string of decimal digits (a sign allowed), within 32 bits.
int Number(const json& value, const char* name) {
  const std::string text = Text(value);
  const std::optional<int> out = WholeNumber::Int(text, WholeNumber::kPlusSkipped);
  if (!out) throw std::runtime_error(fmt::format("the member \"{0}\" is not a 32-bit number text: \"{1}\"", name, text));
  return *out;
}

FileData ReadFile(const json& element) {
  FileData file;
  file.m_index = Number(Member(element, "index"), "index");
  file.m_path = Text(Member(element, "path"));
  file.m_md5 = Text(Member(element, "md5"));
  const json& scale = Member(element, "scale");
  file.m_scale = scale.is_null() ? 0 : Number(scale, "scale");
  // A manifest names files to write and read under a base folder: a path that could leave it is refused.
  if (!engine::Resources::IsSafeRelativePath(file.m_path)) {
    throw std::runtime_error(fmt::format("the file path \"{0}\" is not a safe relative path", file.m_path));
  }
  return file;
}

// Fills a level list. Entries whose "keys" is not an array are skipped, or, for thumbnail lists, end the
// list; a null "keys" fails the manifest.
void ReadLevels(const json& list, LevelMap& out, bool endAtBadKeys) {
  for (const json& element : list) {
    ThemeData::ThemeLevelData data;
    const std::string levelText = Text(Member(element, "level"));
    data.m_level = Number(Member(element, "level"), "level");
    const json& keys = Member(element, "keys");
    if (keys.is_null()) throw std::runtime_error("a level's \"keys\" is null");
    if (!keys.is_array()) {
      if (endAtBadKeys) return;
      continue;
    }
    for (const json& key : keys) data.m_keys.push_back(Text(Member(key, "index")));
    out.Set(levelText, std::move(data));
  }
}

// Reads one part. `stopAtBadList`: the theme part stops filling at a list member that is no array; the
// bundle part skips that list and goes on.
void ReadPart(const json& part, FileMap& files, LevelMap& levels, LevelMap& thumbnails, bool stopAtBadList) {
  if (part.is_null()) return;
  const json& fileList = Member(part, "files");
  if (!fileList.is_null()) {
    if (fileList.is_array()) {
      for (const json& element : fileList) {
        FileData file = ReadFile(element);
        files.Set(Text(Member(element, "index")), std::move(file));
      }
    } else if (stopAtBadList) {
      return;
    }
  }
  const json& levelList = Member(part, "levelDatas");
  if (!levelList.is_null()) {
    if (levelList.is_array()) {
      ReadLevels(levelList, levels, false);
    } else if (stopAtBadList) {
      return;
    }
  }
  const json& thumbnailList = Member(part, "thumbnailLevelDatas");
  if (thumbnailList.is_array()) ReadLevels(thumbnailList, thumbnails, true);
}

nlohmann::ordered_json WriteFiles(const FileMap& files) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [key, file] : files) {
    list.push_back({{"index", std::to_string(file.m_index)}, {"path", file.m_path}, {"md5", file.m_md5},
                    {"scale", std::to_string(file.m_scale)}});
  }
  return list;
}

nlohmann::ordered_json WriteLevels(const LevelMap& levels, bool keepEmpty) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [key, level] : levels) {
    if (!keepEmpty && level.m_keys.empty()) continue;
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (const std::string& index : level.m_keys) keys.push_back({{"index", index}});
    list.push_back({{"level", std::to_string(level.m_level)}, {"keys", std::move(keys)}});
  }
  return list;
}

std::vector<FileData> FilesOfKeys(const std::vector<std::string>& keys, const FileMap* fileDatas) {
  std::vector<FileData> out;
  if (!fileDatas) return out;
  for (const std::string& key : keys) {
    if (const FileData* file = fileDatas->Find(key)) out.push_back(*file);
  }
  return out;
}

template <class T>
std::vector<std::shared_ptr<engine::Texture>> TexturesOfKeys(const std::vector<std::string>& keys, const T& textures) {
  std::vector<std::shared_ptr<engine::Texture>> out;
  for (const std::string& key : keys) {
    if (const auto* texture = textures.Find(key)) out.push_back(*texture);
  }
  return out;
}

std::vector<int> LevelsUpTo(int maxLevel) {
  std::vector<int> levels;
  for (int level = 1; level <= maxLevel; ++level) levels.push_back(level);
  return levels;
}

}  // namespace

// ---- Queries ----

const std::vector<std::string>& ExtendedRepository::GetIndexsByLevel(const LevelMap* levelDatas, int level) {
  if (!levelDatas) return NoKeys();
  const ThemeData::ThemeLevelData* data = levelDatas->Find(std::to_string(level));
  return data ? data->m_keys : NoKeys();
}

std::vector<FileData> ExtendedRepository::GetFileDatasByLevel(const LevelMap* levelDatas, const FileMap* fileDatas, int level) {
  return FilesOfKeys(GetIndexsByLevel(levelDatas, level), fileDatas);
}

std::vector<FileData> ExtendedRepository::GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas,
                                                               const std::vector<int>& levels) {
  std::vector<std::string> keys;
  std::unordered_set<std::string> seen;
  for (int level : levels) {
    for (const std::string& key : GetIndexsByLevel(levelDatas, level)) {
      if (seen.insert(key).second) keys.push_back(key);
    }
  }
  return FilesOfKeys(keys, fileDatas);
}

std::vector<FileData> ExtendedRepository::GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas, int maxLevel) {
  return GetFileDatasByLevels(levelDatas, fileDatas, LevelsUpTo(maxLevel));
}

// ---- Texture index ----

std::vector<std::shared_ptr<engine::Texture>> ThemeData::GetAllTextures() const {
  std::vector<std::shared_ptr<engine::Texture>> out;
  for (const auto& [key, texture] : m_textures) out.push_back(texture);
  return out;
}
const std::vector<std::string>& ThemeData::GetIndexsByLevel(int level) const {
  return ExtendedRepository::GetIndexsByLevel(&m_themeLevelDatas, level);
}
std::vector<std::shared_ptr<engine::Texture>> ThemeData::GetTexturesByLevel(int level) const {
  return TexturesOfKeys(GetIndexsByLevel(level), m_textures);
}
const std::vector<std::string>& ThemeData::GetThumbnailIndexsByLevel(int level) const {
  return ExtendedRepository::GetIndexsByLevel(&m_thumbnailLevelDatas, level);
}
std::vector<std::shared_ptr<engine::Texture>> ThemeData::GetThumbnailTexturesByLevel(int level) const {
  return TexturesOfKeys(GetThumbnailIndexsByLevel(level), m_textures);
}

// ---- Theme part ----

void RepositoryThemeData::RefrshRepositoryThemeData(const json& jsonData) {
  ReadPart(Member(jsonData, "theme"), m_themeFiles, m_themeLevelDatas, m_thumbnailLevelDatas, true);
}

void RepositoryThemeData::RefrshJsonData(nlohmann::ordered_json& root) const {
  nlohmann::ordered_json part;
  part["files"] = WriteFiles(m_themeFiles);
  part["levelDatas"] = WriteLevels(m_themeLevelDatas, true);
  part["thumbnailLevelDatas"] = WriteLevels(m_thumbnailLevelDatas, false);
  root["theme"] = std::move(part);
}

#define TR_PART_QUERIES(Part, levels, thumbnails, files)                                                              \
  const std::vector<std::string>& Part::GetIndexsByLevel(int level) const {                                           \
    return ExtendedRepository::GetIndexsByLevel(&levels, level);                                                      \
  }                                                                                                                   \
  const std::vector<std::string>& Part::GetThumbnailIndexsByLevel(int level) const {                                  \
    return ExtendedRepository::GetIndexsByLevel(&thumbnails, level);                                                  \
  }                                                                                                                   \
  std::vector<FileData> Part::GetFileDatasByLevel(int level) const {                                                  \
    return ExtendedRepository::GetFileDatasByLevel(&levels, &files, level);                                           \
  }                                                                                                                   \
  std::vector<FileData> Part::GetThumbnailFileDatasByLevel(int level) const {                                         \
    return ExtendedRepository::GetFileDatasByLevel(&thumbnails, &files, level);                                       \
  }                                                                                                                   \
  std::vector<FileData> Part::GetFileDatasByLevels(const std::vector<int>& list) const {                              \
    return ExtendedRepository::GetFileDatasByLevels(&levels, &files, list);                                           \
  }                                                                                                                   \
  std::vector<FileData> Part::GetFileDatasByLevels(int maxLevel) const {                                              \
    return ExtendedRepository::GetFileDatasByLevels(&levels, &files, maxLevel);                                       \
  }                                                                                                                   \
  std::vector<FileData> Part::GetThumbnailFileDatasByLevels(const std::vector<int>& list) const {                     \
    return ExtendedRepository::GetFileDatasByLevels(&thumbnails, &files, list);                                       \
  }                                                                                                                   \
  std::vector<FileData> Part::GetThumbnailFileDatasByLevels(int maxLevel) const {                                     \
    return ExtendedRepository::GetFileDatasByLevels(&thumbnails, &files, maxLevel);                                   \
  }

TR_PART_QUERIES(RepositoryThemeData, m_themeLevelDatas, m_thumbnailLevelDatas, m_themeFiles)
TR_PART_QUERIES(RepositoryAssetBundleData, m_levelDatas, m_thumbnailLevelDatas, m_asseteBundleFiles)
#undef TR_PART_QUERIES

// ---- Asset-bundle part ----

void RepositoryAssetBundleData::RefrshAssetBundleData(const json& jsonData) {
  ReadPart(Member(jsonData, "assetbundle"), m_asseteBundleFiles, m_levelDatas, m_thumbnailLevelDatas, false);
}

void RepositoryAssetBundleData::RefrshJsonData(nlohmann::ordered_json& root) {
  if (m_asseteBundleFiles.empty()) return;
  m_levelDatas = GetLevelDataByLevelPaths(AssetBundleBase::m_levelDataPaths());
  m_thumbnailLevelDatas = GetLevelDataByLevelPaths(AssetBundleBase::m_thumbnailLevelDataPaths());
  nlohmann::ordered_json part;
  part["files"] = WriteFiles(m_asseteBundleFiles);
  part["levelDatas"] = WriteLevels(m_levelDatas, true);
  part["thumbnailLevelDatas"] = WriteLevels(m_thumbnailLevelDatas, true);
  root["assetbundle"] = std::move(part);
}

LevelMap RepositoryAssetBundleData::GetLevelDataByLevelPaths(const std::map<int, std::vector<std::string>>& dataPaths) const {
  LevelMap out;
  for (const auto& [level, paths] : dataPaths) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const std::string& path : paths) {
      add(path);
      add(GetCommonPathName(path));
    }
    ThemeData::ThemeLevelData data;
    data.m_level = level;
    std::unordered_set<std::string> seen;
    for (const std::string& name : names) {
      const std::string needle = name + ".ab";
      for (const auto& [key, file] : m_asseteBundleFiles) {
        if (file.m_path.find(needle) == std::string::npos) continue;
        std::string index = std::to_string(file.m_index);
        if (seen.insert(index).second) data.m_keys.push_back(std::move(index));
      }
    }
    out.Set(std::to_string(level), std::move(data));
  }
  return out;
}

std::string RepositoryAssetBundleData::GetCommonPathName(std::string_view filePath) {
  for (const auto& [name, unit] : AssetBundleBase::m_allBuildUnits()) {
    if (filePath.find(unit.m_directory) != std::string_view::npos) return unit.m_directory + name + "_Common";
  }
  return {};
}
