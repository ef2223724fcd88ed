#pragma once
// Loading of resources by the paths the game uses, from the package folder or the persistent data folder.
//
// Paths. A resource path is relative to its root, uses '/' and normally carries no extension, for example
// "BufferInfo/geoBuffer0" or "Base/ExcelData/Level_info". It is looked up like this:
//   1. Each folder of the path is taken as written; when no folder of that name exists, the first folder
//      (in byte order of names) whose name matches ignoring ASCII case is taken.
//   2. In the folder found, a file whose whole name is the last part of the path is taken first.
//      Otherwise the file is the first, in byte order of names, whose name minus its last extension is the
//      last part ("geoBuffer0.txt" for "geoBuffer0"; "a.b.json" for "a.b"); failing that, the first whose
//      name minus its last extension matches ignoring ASCII case.
// The package is read-only, so each of its folders is listed once (until SetFolder); the persistent data
// folder is listed at each lookup, as downloads change it.
// Paths that are empty, absolute, contain "\", NUL, empty parts, "." or ".." are refused, and a file that
// resolves (through links) outside its root is refused too: a path never escapes its root.
//
// Kinds, by the file's last extension:
//   .json    a JSON document with "root" or "objects": Template (TemplateAsset, engine/templates/template.h);
//            any other JSON document (settings and the like): Data
//   .asset                                       Data      (DataAsset, a JSON document of values)
//   .png .jpg .jpeg .tga .bmp .gif .ktx          Texture   (TextureAsset, encoded bytes)
//   .ogg .wav .mp3 .flac                         AudioClip (AudioClipAsset, encoded bytes)
//   anything else (.txt .bytes .csv .xml ...)    Text      (TextAsset: its text and raw bytes)
//
// Cache. Loaded assets are cached by root and path as the caller wrote it, and handed out as shared
// pointers. Release forgets a path; UnloadUnused forgets every asset nobody else holds any more. A missing
// resource, or one of another kind than asked for, is logged and answers null; nothing is cached for it.
//
// Loading spread over frames: LoadAsync answers a request at once and reads the file in slices on each
// Update (the frame loop calls it once per frame), with its progress from 0 to 1. Cancel stops one that
// nobody waits for any more.
//
// Main thread only.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

class ResourceRequest;

class Resources {
 public:
  // Bytes read per frame by all spread loads together.
  static constexpr size_t kAsyncBytesPerFrame = 256 * 1024;

  // The process-wide instance the game and the engine use.
  static Resources& Instance();

  Resources();
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // The two roots; until set, the device's package and persistent data folders (engine/device/device.h).
  // Changing a root forgets what was cached from it.
  void SetFolder(ResourceRoot root, std::filesystem::path folder);
  std::filesystem::path Folder(ResourceRoot root) const;

  // The asset at the path, whatever its kind; null (logged) when missing.
  std::shared_ptr<Asset> LoadAsset(std::string_view path, ResourceRoot root = ResourceRoot::Package);
  // The asset as a T (TextAsset, TemplateAsset, TextureAsset, AudioClipAsset, DataAsset); null (logged)
  // when missing or of another kind, which leaves the cache as it was.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path, ResourceRoot root = ResourceRoot::Package) {
    auto asset = LoadAsset(path, root);
    if (!asset) return nullptr;
    if (asset->Kind() != T::kKind) {
      LogWrongKind(path, *asset, T::kKind);
      return nullptr;
    }
    return std::static_pointer_cast<T>(asset);
  }

  // Starts a load spread over frames. A cached path answers a request that is already done.
  std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, ResourceRoot root = ResourceRoot::Package);
  // Advances the spread loads by one frame's slice; the frame loop calls it once per frame.
  void Update();
  // Finishes every pending spread load at once.
  void FinishPending();
  // Stops a pending spread load: its file is read no further and nothing is cached from it; the request
  // stays not done. True when it was pending.
  bool Cancel(const ResourceRequest& request);
  int PendingCount() const { return static_cast<int>(m_pending.size()); }

  // Forgets a path (true when it was cached). Holders of the asset keep it.
  bool Release(std::string_view path, ResourceRoot root = ResourceRoot::Package);
  // Forgets every cached asset that nothing outside the cache holds; answers how many.
  int UnloadUnused();
  bool IsCached(std::string_view path, ResourceRoot root = ResourceRoot::Package) const;
  int CachedCount() const { return static_cast<int>(m_cache.size()); }

  // The file a path resolves to (rules above), or nothing. Does not log.
  std::optional<std::filesystem::path> Resolve(std::string_view path, ResourceRoot root) const;
  bool Exists(std::string_view path, ResourceRoot root = ResourceRoot::Package) const;

  // Whole files by their exact relative name (extension included), for saved and downloaded files.
  // WriteFile writes under the persistent data folder through a temporary name and a rename, so a reader
  // sees the old file or the new one, never half of one; it creates missing folders and forgets cached
  // assets of that file. Both refuse (logged) a name that would leave the root.
  bool WriteFile(std::string_view relativeName, std::string_view bytes);
  std::optional<std::string> ReadFile(std::string_view relativeName, ResourceRoot root) const;
  // Deletes a file or a folder with everything in it under the persistent data folder; true when nothing
  // is left there by that name. Forgets cached assets from it.
  bool DeletePath(std::string_view relativeName);
  // Every file below a folder of a root (its relative names from the root, '/'-separated, in byte order);
  // an empty name lists the whole root.
  std::vector<std::string> ListFiles(std::string_view relativeFolder, ResourceRoot root) const;

  // The file for an exact relative name under a folder, or nothing when the name is not a safe relative
  // path (rules above). Does not touch the disk.
  static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& folder, std::string_view relative);
  static bool IsSafeRelativePath(std::string_view path);
  static AssetKind KindOfFile(const std::filesystem::path& file);
  // An asset of the kind `file`'s extension gives, made from bytes read elsewhere (a bundle's entry); null,
  // logged, when they do not decode. Nothing is cached.
  static std::shared_ptr<Asset> DecodeBytes(std::string_view path, ResourceRoot root, const std::filesystem::path& file,
                                            std::string bytes);

 private:
  friend class ResourceRequest;
  struct Pending;

  static std::string CacheKey(std::string_view path, ResourceRoot root);
  std::shared_ptr<Asset> Decode(std::string_view path, ResourceRoot root, const std::filesystem::path& file,
                                std::string bytes) const;
  std::shared_ptr<Asset> Cached(std::string_view path, ResourceRoot root) const;
  void Advance(size_t budget);
  void LogMissing(std::string_view path, ResourceRoot root) const;
  static void LogWrongKind(std::string_view path, const Asset& asset, AssetKind wanted);
  // A folder's entries (name, is-folder) in byte order of names.
  const std::vector<std::pair<std::string, bool>>& Listing(const std::filesystem::path& folder, ResourceRoot root) const;

  std::filesystem::path m_folders[2];
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_cache;
  std::vector<std::unique_ptr<Pending>> m_pending;
  mutable std::map<std::string, std::vector<std::pair<std::string, bool>>, std::less<>> m_listings;
  mutable std::vector<std::pair<std::string, bool>> m_scratch;
};

// A load spread over frames.
class ResourceRequest {
 public:
  bool IsDone() const { return m_done; }
  // 0 to 1: the share of the file read so far; 1 once done (found or not).
  float Progress() const { return m_progress; }
  // The loaded asset once done, or null (missing, unreadable, or not done yet).
  const std::shared_ptr<Asset>& GetAsset() const { return m_asset; }
  template <class T>
  std::shared_ptr<T> As() const {
    return m_asset && m_asset->Kind() == T::kKind ? std::static_pointer_cast<T>(m_asset) : nullptr;
  }
  const std::string& Path() const { return m_path; }

 private:
  friend class Resources;
  std::string m_path;
  bool m_done = false;
  float m_progress = 0.0f;
  std::shared_ptr<Asset> m_asset;
};

}  // namespace engine
