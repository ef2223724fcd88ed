#pragma once
// AssetBundleManager: the downloaded asset bundles of the content repository. A bundle path such as
// "Pack/World/Level23/Enemies/166_Level23TileDown" or "Pack/Music/Music5" names the file bundle folder +
// path + ".ab" (the bundle folder is the persistent data folder + "Repositorys/ANDROID/Resources/"); the
// bundle's main asset is what the game takes from it (engine/resources/asset_bundle.h has the format).
//
// Bundles of one build unit (AssetBundleBase) may lean on the unit's shared bundle "<folder><unit>_Common":
// when its file exists it is opened first, and cached under its own path, so that the unit's templates can
// nest its templates. Open bundles stay cached by path until Unload, which takes every cache key holding a
// text (a unit folder closes the whole unit with its shared bundle).
//
// Used by the geometry pools in downloaded-content mode, so it needs nothing above the engine, the routine
// host and the unit table. Main thread only.

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "app/core/my_coroutine.h"
#include "engine/log.h"
#include "engine/resources/asset.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/resources.h"
#include "engine/routines/routine.h"
#include "engine/templates/template.h"
#include "net/asset_bundle_base.h"
#include "net/path_manager.h"
#include "render/pools/downloaded_templates.h"

class AssetBundleManager {
 public:
  using AssetBundleFinished = std::function<void(const std::string& path, std::shared_ptr<engine::Asset> obj)>;
  // 0 to 1.
  using AssetBundleProcess = std::function<void(float process)>;

  // Bundle path (or a shared bundle's name) -> open bundle.
  static inline std::map<std::string, std::shared_ptr<engine::AssetBundle>> m_assetBundles;

  static std::string BundleFile(std::string_view path) {
    return PathManager::m_localAssetBundlePath() + std::string(path) + ".ab";
  }

  static bool Exists(std::string_view path) {
    std::error_code ec;
    return engine::Resources::IsSafeRelativePath(path) && std::filesystem::is_regular_file(BundleFile(path), ec);
  }

  // The main asset of the bundle as a T (engine::Asset for any kind); null when the bundle is missing or
  // does not open (nothing is cached then, so a later call tries again) or the asset is of another kind.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    auto bundle = OpenBundle(path);
    if (!bundle) return nullptr;
    auto asset = bundle->MainAsset();
    if constexpr (std::is_same_v<T, engine::Asset>) {
      return asset;
    } else {
      return asset && asset->Kind() == T::kKind ? std::static_pointer_cast<T>(asset) : nullptr;
    }
  }
  // The pools' form: the bundle's main template.
  static std::shared_ptr<const engine::Template> Load(const std::string& path) {
    auto asset = Load<engine::TemplateAsset>(path);
    return asset ? asset->GetTemplate() : nullptr;
  }

  // Opens the bundle like Load, then loads its assets of T's kind over frames on the routine host (type
  // AssetBundle, `key`), reporting progress at most once a frame, and hands the first to `finished`. A
  // bundle that does not open calls `finished` with nothing before this returns.
  template <class T>
  static void LoadAsync(const std::string& path, AssetBundleFinished finished, AssetBundleProcess process, int key) {
    auto bundle = OpenBundle(path);
    if (!bundle || !bundle->IsOpen()) {
      if (finished) finished(path, nullptr);
      return;
    }
    MyCoroutine::CoroutineManager::CreateCoroutine(MyCoroutine::CoroutineType::AssetBundle, key,
                                                   OnLoadAsync(path, bundle, T::kKind, std::move(finished), std::move(process)));
  }

  static engine::Routine OnLoadAsync(std::string path, std::shared_ptr<engine::AssetBundle> bundle, engine::AssetKind kind,
                                     AssetBundleFinished finished, AssetBundleProcess process) {
    auto request = bundle->LoadAllAssetsAsync(kind);
    float last = 0.0f;
    if (!process) {
      while (!request->IsDone()) {
        request->Step();
        co_await engine::WaitForNextFrame();
      }
    } else {
      process(0.0f);
      while (!request->IsDone()) {
        const float progress = static_cast<float>(std::nearbyint(request->Progress() * 100.0) / 100.0);
        if (std::abs(progress - 1.0f) > 1e-4f && std::abs(progress - last) > 1e-4f) {
          process(progress);
          last = progress;
        }
        request->Step();
        co_await engine::WaitForNextFrame();
      }
    }
    if (process) process(1.0f);
    std::shared_ptr<engine::Asset> first = request->Assets().empty() ? nullptr : request->Assets().front();
    if (finished) finished(path, first);
  }

  // Stops the asynchronous loads under `key`; their callbacks are not called.
  static void UnLoadAsync(int key) {
    MyCoroutine::CoroutineManager::DestroyCoroutine(static_cast<int>(MyCoroutine::CoroutineType::AssetBundle), key);
  }

  // Closes and forgets every cached bundle whose key contains the text; assets taken stay with their holders.
  static void Unload(std::string_view path) {
    for (auto it = m_assetBundles.begin(); it != m_assetBundles.end();) {
      if (it->first.find(path) == std::string::npos) {
        ++it;
        continue;
      }
      if (it->second) it->second->Unload();
      it = m_assetBundles.erase(it);
    }
  }
  static void Unload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) Unload(std::string_view(path));
    engine::Resources::Instance().UnloadUnused();
  }

  // The shared bundle of the path's unit when its file exists ("Pack/World/Level23/Level23_Common"), else
  // empty; the first unit whose folder occurs in the path decides.
  static std::string GetCommonPathName(std::string_view filePath) {
    for (const auto& [name, unit] : AssetBundleBase::m_allBuildUnits()) {
      if (filePath.find(unit.m_directory) == std::string_view::npos) continue;
      const std::string common = unit.m_directory + name + "_Common";
      return Exists(common) ? common : std::string();
    }
    return {};
  }

  // A bundle's address back to its bundle path: without "file://" + the bundle folder and without its
  // extension.
  static std::string GetPathByAssetBundlePath(std::string assetBundlePath) {
    RemoveAll(assetBundlePath, "file://" + PathManager::m_localAssetBundlePath());
    const size_t dot = assetBundlePath.rfind('.');
    const size_t slash = assetBundlePath.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
      RemoveAll(assetBundlePath, assetBundlePath.substr(dot));
    }
    return assetBundlePath;
  }

  static bool IsLoaded(const std::string& key) { return m_assetBundles.contains(key); }
  static void ResetForTests() {
    for (auto& [key, bundle] : m_assetBundles) {
      if (bundle) bundle->Unload();
    }
    m_assetBundles.clear();
  }

 private:
  static void RemoveAll(std::string& text, const std::string& what) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  }

  // The cached or newly opened bundle of the path, its unit's shared bundle first.
  static std::shared_ptr<engine::AssetBundle> OpenBundle(const std::string& path) {
    if (auto it = m_assetBundles.find(path); it != m_assetBundles.end()) return it->second;
    if (!engine::Resources::IsSafeRelativePath(path)) {
      engine::LogWarning(fmt::format("Load ------>{0},the path is not a plain relative path", path));
      return nullptr;
    }
    const std::string common = GetCommonPathName(path);
    if (!common.empty() && common != path && !m_assetBundles.contains(common)) {
      auto shared = engine::AssetBundle::Open(BundleFile(common), common);
      if (!shared) return nullptr;
      m_assetBundles[common] = shared;
    }
    if (!Exists(path)) return nullptr;
    auto bundle = engine::AssetBundle::Open(BundleFile(path), path);
    if (!bundle) return nullptr;
    m_assetBundles[path] = bundle;
    return bundle;
  }
};

// The downloaded bundles as the geometry pools' newer templates; the shell installs it.
class BundledTemplates final : public DownloadedTemplates {
 public:
  std::shared_ptr<const engine::Template> Load(const std::string& path) const override {
    return AssetBundleManager::Load(path);
  }
  void Unload(std::string_view path) const override { AssetBundleManager::Unload(path); }
};
