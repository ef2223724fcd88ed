#pragma once
// ResourcesManager: loading of the game's assets from the package by resource path (no extension).
// Loaded assets are cached by path for the process; a path that found nothing is looked up again on the
// next request, so content that arrives later is seen.

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"

class ResourcesManager {
 public:
  // The package resource at the path as a T (engine::TextAsset for text and raw bytes), or null when the
  // package holds no such resource or it is not a T.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    auto& cache = Cache();
    const auto it = cache.find(path);
    if (it != cache.end() && it->second) {
      return it->second->Kind() == T::kKind ? std::static_pointer_cast<T>(it->second) : nullptr;
    }
    std::shared_ptr<engine::Asset> asset;
    auto& resources = engine::Resources::Instance();
    if (resources.Exists(path)) asset = resources.LoadAsset(path);
    cache[std::string(path)] = asset;
    return asset && asset->Kind() == T::kKind ? std::static_pointer_cast<T>(asset) : nullptr;
  }

  // Drops those paths from the cache (here and in the engine's) so that their assets can be released.
  static void Unload(std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) {
      auto& cache = Cache();
      if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
      engine::Resources::Instance().Release(path);
    }
  }

  // Asks the engine to free every loaded asset nothing holds any more.
  static void UnloadUnusedAssets() { engine::Resources::Instance().UnloadUnused(); }

  // Forgets every cached asset (the package changed under the game).
  static void ClearCache() { Cache().clear(); }

 private:
  static std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>>& Cache();
};
