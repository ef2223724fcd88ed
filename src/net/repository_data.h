#pragma once
// The content manifest in memory: the repository's files with their digests and sizes and, per level,
// which files the level needs for play and for its thumbnail. Two parts of the same shape: theme files
// (paths relative to the persistent data folder) and asset-bundle files (paths relative to the local
// bundle folder). ThemeJson (net/theme_json.h) reads and writes the manifest text.
//
// Maps keep their entries in the order they were first added; storing under a key that is there already
// replaces the value in place.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Texture;
}

// A map from text keys that lists its entries in the order they were added.
template <class V>
class InsertionMap {
 public:
  using Entry = std::pair<std::string, V>;

  V& operator[](const std::string& key) {
    if (auto it = m_index.find(key); it != m_index.end()) return m_entries[it->second].second;
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(key, V{});
    return m_entries.back().second;
  }
  void Set(const std::string& key, V value) { (*this)[key] = std::move(value); }
  const V* Find(std::string_view key) const {
    auto it = m_index.find(std::string(key));
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  void clear() {
    m_entries.clear();
    m_index.clear();
  }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  std::vector<Entry> m_entries;
  std::unordered_map<std::string, size_t> m_index;
};

// One file of the manifest.
struct FileData {
  int m_index = 0;     // the file's number; its part's map is keyed by this number's text as written
  std::string m_path;  // relative to its part's base folder; always a safe relative path once read
  std::string m_md5;   // Base64 of the file's 16-byte MD5
  int m_scale = 0;     // size in bytes; 0 when the manifest gives null
};

// A failed file check: the file (local path or server address), its size and its expected digest.
struct CheckFileData {
  CheckFileData(std::string path, int scale, std::string md5) : m_path(std::move(path)), m_scale(scale), m_md5(std::move(md5)) {}
  std::string m_path;
  int m_scale = 0;
  std::string m_md5;
};

// A texture index of the manifest's shape, for holders of loaded textures.
class ThemeData {
 public:
  // Per level, the file indexes it needs, in manifest order.
  struct ThemeLevelData {
    int m_level = 0;
    std::vector<std::string> m_keys;
  };
  using LevelMap = InsertionMap<ThemeLevelData>;

  InsertionMap<std::shared_ptr<engine::Texture>> m_textures;
  LevelMap m_themeLevelDatas;
  LevelMap m_thumbnailLevelDatas;

  std::vector<std::shared_ptr<engine::Texture>> GetAllTextures() const;
  const std::vector<std::string>& GetIndexsByLevel(int level) const;
  std::vector<std::shared_ptr<engine::Texture>> GetTexturesByLevel(int level) const;
  const std::vector<std::string>& GetThumbnailIndexsByLevel(int level) const;
  std::vector<std::shared_ptr<engine::Texture>> GetThumbnailTexturesByLevel(int level) const;
};

using FileMap = InsertionMap<FileData>;
using LevelMap = ThemeData::LevelMap;

// The theme part ("theme").
struct RepositoryThemeData {
  FileMap m_themeFiles;
  LevelMap m_themeLevelDatas;
  LevelMap m_thumbnailLevelDatas;

  // Fills the part from the manifest object's "theme" member; raises std::exception on a breach of the
  // format (the reader turns it into an unreadable manifest).
  void RefrshRepositoryThemeData(const nlohmann::json& jsonData);
  // Adds "theme" to the manifest object being written.
  void RefrshJsonData(nlohmann::ordered_json& root) const;

  const std::vector<std::string>& GetIndexsByLevel(int level) const;
  const std::vector<std::string>& GetThumbnailIndexsByLevel(int level) const;
  std::vector<FileData> GetFileDatasByLevel(int level) const;
  std::vector<FileData> GetThumbnailFileDatasByLevel(int level) const;
  std::vector<FileData> GetFileDatasByLevels(const std::vector<int>& levels) const;
  std::vector<FileData> GetFileDatasByLevels(int maxLevel) const;
  std::vector<FileData> GetThumbnailFileDatasByLevels(const std::vector<int>& levels) const;
  std::vector<FileData> GetThumbnailFileDatasByLevels(int maxLevel) const;
};

// The asset-bundle part ("assetbundle").
struct RepositoryAssetBundleData {
  FileMap m_asseteBundleFiles;
  LevelMap m_levelDatas;
  LevelMap m_thumbnailLevelDatas;

  void RefrshAssetBundleData(const nlohmann::json& jsonData);
  // Rebuilds the level lists from the bundle tables (AssetBundleBase) and adds "assetbundle", unless the
  // part has no file (then nothing is written).
  void RefrshJsonData(nlohmann::ordered_json& root);

  // Per level of `dataPaths`: the indexes of the files whose path holds one of the level's bundle names
  // (or their units' shared-bundle names) followed by ".ab".
  LevelMap GetLevelDataByLevelPaths(const std::map<int, std::vector<std::string>>& dataPaths) const;
  // The shared bundle of the unit a path lies in (folder + unit + "_Common"), or empty when it lies in no
  // unit's folder.
  static std::string GetCommonPathName(std::string_view filePath);

  const std::vector<std::string>& GetIndexsByLevel(int level) const;
  const std::vector<std::string>& GetThumbnailIndexsByLevel(int level) const;
  std::vector<FileData> GetFileDatasByLevel(int level) const;
  std::vector<FileData> GetThumbnailFileDatasByLevel(int level) const;
  std::vector<FileData> GetFileDatasByLevels(const std::vector<int>& levels) const;
  std::vector<FileData> GetFileDatasByLevels(int maxLevel) const;
  std::vector<FileData> GetThumbnailFileDatasByLevels(const std::vector<int>& levels) const;
  std::vector<FileData> GetThumbnailFileDatasByLevels(int maxLevel) const;
};

struct RepositorysData {
  std::string m_version;  // three dot-separated parts once read
  RepositoryThemeData m_themeData;
  RepositoryAssetBundleData m_assetBundleData;
};

// The per-level queries over a part's maps; a level is looked up by its number's decimal text.
class ExtendedRepository {
 public:
  // The level's stored key list itself, or an empty list.
  static const std::vector<std::string>& GetIndexsByLevel(const LevelMap* levelDatas, int level);
  // The files under the level's keys in order (keys without a file skipped, repeated keys repeated).
  static std::vector<FileData> GetFileDatasByLevel(const LevelMap* levelDatas, const FileMap* fileDatas, int level);
  // The levels' keys in order, each key once (its first place), and the files under them.
  static std::vector<FileData> GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas,
                                                    const std::vector<int>& levels);
  // The same over levels 1 to maxLevel (none below 1).
  static std::vector<FileData> GetFileDatasByLevels(const LevelMap* levelDatas, const FileMap* fileDatas, int maxLevel);
};
