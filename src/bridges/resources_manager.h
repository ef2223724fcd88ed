#pragma once
// ResourcesManager: the one gate through which the game loads the assets that ship in the package, by
// resource path (relative to the package root, "/" separators, no extension, case as the caller writes it):
// screen templates under Prefab/UI, pooled effect objects, role models, built-in music, default pictures
// and the checkpoint and collectible data assets. It does not choose between the package and downloaded
// content; callers do.
//
// Cache. Every path asked for keeps an entry with what it found. An entry does not keep its asset alive
// by itself: the engine's cache holds the asset until the engine frees it (the sweep of unused assets, or
// the package folder changing), and an asset freed so leaves its entry empty. An empty entry (nothing was
// found, or the asset is gone) is looked up again at the next load, so content that arrives later is
// seen and a freed template is read again. Unload forgets paths and lets the engine go of them too, so
// their assets are freed once nothing else holds them; nothing the callers hold is destroyed.
//
// Loading spread over frames runs as a routine on the keyed routine host (slot Resources, the caller's
// key); UnLoadAsync stops every load of a key without calling back.
//
// A path that does not resolve answers null and logs nothing here: callers test the result.
// Main thread only.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/core/my_coroutine.h"
#include "engine/resources/resources.h"
#include "engine/routines/routine.h"

namespace engine {
class Texture;
}

// What an asynchronous load hands back: the path as asked for, and the loaded object as the type asked
// for (null when the path did not resolve or holds another kind of asset).
using ResourcesFinished = std::function<void(const std::string& path, const std::shared_ptr<engine::Asset>& obj)>;

class ResourcesManager {
 public:
  // The asset at the path as a T (engine::TextAsset for text and raw bytes, TemplateAsset, TextureAsset,
  // AudioClipAsset, DataAsset, or engine::Asset for any kind), loaded when its entry is missing or empty.
  // Null when the package has no such resource, or when it is not a T (the cached asset then stays).
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return As<T>(LoadEntry(path));
  }

  // Delivers the asset at the path as a T to `finished`: at once, before returning, when the path's entry
  // holds a live asset; otherwise from a routine under (Resources, key) that reads it over frames, stores
  // it and then calls back, even when the path did not resolve (with null). `finished` may be empty.
  template <class T>
  static void LoadAsync(std::string_view path, ResourcesFinished finished, int key = DefaultKey) {
    if (std::shared_ptr<engine::Asset> cached = Live(path)) {
      if (finished) finished(std::string(path), As<T>(cached));
      return;
    }
    MyCoroutine::CoroutineManager::CreateCoroutine(MyCoroutine::CoroutineType::Resources, key,
                                                   OnLoadAsync<T>(std::string(path), std::move(finished)));
  }

  // Stops the asynchronous loads started under the key, without calling them back; nothing for a key
  // under which nothing runs.
  static void UnLoadAsync(int key = DefaultKey);

  // Forgets each of the paths, here and in the engine's cache (a path not cached here keeps no entry); the
  // next load of it reads it again.
  static void Unload(std::initializer_list<std::string_view> paths);

  // Asks the engine to free every asset that nothing holds any more.
  static void UnloadUnusedAssets() { engine::Resources::Instance().UnloadUnused(); }

  // The picture whose encoded bytes (PNG, JPEG, TGA, BMP, GIF) are the raw-bytes asset at the path,
  // decoded into a new RGBA texture without mipmaps or GPU compression. Not cached: every call decodes
  // anew. Null when the path does not resolve or its bytes are no picture.
  static std::shared_ptr<engine::Texture> LoadTextureByBytes(std::string_view path);

  // Whether the path has an entry, and whether that entry holds a live asset.
  static bool HasEntry(std::string_view path);
  static bool IsLoaded(std::string_view path) { return Live(path) != nullptr; }

  // Forgets every entry (the package changed under the game).
  static void ClearCache();

  static constexpr int DefaultKey = static_cast<int>(MyCoroutine::CoroutineResourcesType::Default);

 private:
  using Entries = std::map<std::string, std::weak_ptr<engine::Asset>, std::less<>>;
  // Path (as the caller wrote it) to what its load found; an empty or expired entry holds nothing.
  static inline Entries m_resourcesDatas;

  template <class T>
  static std::shared_ptr<T> As(const std::shared_ptr<engine::Asset>& asset) {
    if constexpr (std::is_same_v<T, engine::Asset>) {
      return asset;
    } else {
      return asset && asset->Kind() == T::kKind ? std::static_pointer_cast<T>(asset) : nullptr;
    }
  }

  // The live asset of the path's entry, or null.
  static std::shared_ptr<engine::Asset> Live(std::string_view path);
  // The path's live asset, loaded from the package into its entry when the entry is missing or empty.
  static std::shared_ptr<engine::Asset> LoadEntry(std::string_view path);
  // The start of a spread load of the path, or null when the package has no such resource.
  static std::shared_ptr<engine::ResourceRequest> StartRead(const std::string& path);
  // Stores a spread load's result: a new entry, or into an empty one; a live asset already there stays.
  static void StoreLoaded(const std::string& path, const std::shared_ptr<engine::Asset>& asset);

  // Stops the engine's read when the routine waiting for it is stopped first.
  struct ReadGuard {
    std::shared_ptr<engine::ResourceRequest> request;
    ~ReadGuard();
  };

  template <class T>
  static engine::Routine OnLoadAsync(std::string path, ResourcesFinished finished) {
    ReadGuard read{StartRead(path)};
    while (read.request && !read.request->IsDone()) co_await engine::WaitForNextFrame();
    std::shared_ptr<engine::Asset> loaded = read.request ? As<T>(read.request->GetAsset()) : nullptr;
    StoreLoaded(path, loaded);
    if (finished) finished(path, loaded);
  }
};
