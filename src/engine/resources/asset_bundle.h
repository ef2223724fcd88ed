#pragma once
// Asset bundles: files of downloaded content that each carry a few assets of the package's kinds.
//
// A bundle file is a zip archive. Its entry "bundle.json" is the index, {"main": "<entry name>"}, naming
// the main asset; every other entry is an asset whose kind follows from its extension as in the package
// (engine/resources/resources.h): "Main.json" a template, "Music5.ogg" an audio clip, and so on. Entry
// names must be plain relative paths ("a/b.png"; no "..", "\", absolute or empty parts); a bundle holding
// another name, or whose index is missing, unreadable or names no entry, does not open.
//
// An open bundle hands out its assets by entry name (with or without the extension), decoded once and then
// shared, and loads all assets of a kind spread over frames. While it is open, templates may nest its
// templates by the path "<bundle name>/<entry name without extension>" (the nesting of a unit's bundles on
// their shared bundle). Unload closes the archive; assets already taken stay with their holders.
//
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

class ZipReader;
class AssetBundleRequest;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  static constexpr const char* kIndexName = "bundle.json";

  // Opens the bundle file under a name (the bundle path the game knows it by); null, logged, when the file
  // is missing or is no bundle.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file, std::string name);
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& Name() const { return m_name; }
  bool IsOpen() const { return m_reader != nullptr; }
  // The asset entries (the index excluded), in archive order.
  const std::vector<std::string>& AssetNames() const { return m_names; }
  const std::string& MainName() const { return m_main; }

  // The main asset; null when the bundle was unloaded or the entry does not decode (logged).
  std::shared_ptr<Asset> MainAsset();
  // An asset by entry name, with or without its extension; null when there is none.
  std::shared_ptr<Asset> LoadAsset(std::string_view entry);
  // Every asset of a kind, decoded one entry per Step (the caller steps once per frame).
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(AssetKind kind);

  // Closes the archive. Assets taken from it stay alive with whoever holds them.
  void Unload();

  // A template of an open bundle by nesting path ("<bundle name>/<entry>"); null when no open bundle has it.
  static std::shared_ptr<TemplateAsset> FindOpenTemplate(std::string_view path);
  static int OpenCount();

 private:
  AssetBundle() = default;
  std::shared_ptr<Asset> Decode(size_t index);
  std::optional<size_t> Find(std::string_view entry) const;

  std::string m_name;
  std::filesystem::path m_file;
  std::unique_ptr<ZipReader> m_reader;
  std::vector<std::string> m_names;     // asset entry names
  std::vector<size_t> m_entryIndexes;   // their indexes in the archive
  std::string m_main;
  std::map<size_t, std::shared_ptr<Asset>> m_decoded;

  friend class AssetBundleRequest;
};

// All assets of one kind of a bundle, decoded over frames.
class AssetBundleRequest {
 public:
  // Decodes the next asset of the kind; nothing once done.
  void Step();
  bool IsDone() const { return m_next >= m_indexes.size(); }
  // 0 to 1: the share of the kind's assets decoded.
  float Progress() const;
  // The decoded assets of the kind, in archive order (what decoded).
  const std::vector<std::shared_ptr<Asset>>& Assets() const { return m_assets; }

 private:
  friend class AssetBundle;
  std::weak_ptr<AssetBundle> m_bundle;
  std::vector<size_t> m_indexes;  // positions in the bundle's asset list
  size_t m_next = 0;
  std::vector<std::shared_ptr<Asset>> m_assets;
};

// Writes bundle files (the content tool and tests).
class AssetBundleWriter {
 public:
  struct Entry {
    std::string name;  // a plain relative path with its extension
    std::string bytes;
  };
  // False, with `error` set, when a name is unsafe, the main entry is not among the entries, or the file
  // cannot be written.
  static bool Write(const std::filesystem::path& file, std::string_view mainName, const std::vector<Entry>& entries,
                    std::string* error = nullptr);
};

}  // namespace engine
