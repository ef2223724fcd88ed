#pragma once
// AssetBundleManager: the downloaded bundles of newer templates, as the geometry pools use them in
// downloaded-content mode. A bundle is a template file in the downloaded-content folder at its key (for
// example "Pack/World/Level23/Enemies/173_Level23Poker1"); its main asset is that template. Loaded bundles are
// kept by key until unloaded. The verified download and unpacking of bundles is the hot-update road's; this
// is the least of it the pools need.
//
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "engine/templates/template.h"

class AssetBundleManager {
 public:
  // The main asset of the bundle at the key; null (logged by the resources) when there is no such bundle.
  static std::shared_ptr<const engine::Template> Load(const std::string& key) {
    if (auto it = Loaded().find(key); it != Loaded().end()) return it->second;
    auto& resources = engine::Resources::Instance();
    if (!resources.Exists(key, engine::ResourceRoot::PersistentData)) return nullptr;
    auto asset = resources.Load<engine::TemplateAsset>(key, engine::ResourceRoot::PersistentData);
    if (!asset || !asset->GetTemplate()) return nullptr;
    Loaded()[key] = asset->GetTemplate();
    return asset->GetTemplate();
  }

  // Unloads every loaded bundle whose key contains the text.
  static void Unload(std::string_view path) {
    for (auto it = Loaded().begin(); it != Loaded().end();) {
      if (it->first.find(path) != std::string::npos) {
        engine::Resources::Instance().Release(it->first, engine::ResourceRoot::PersistentData);
        it = Loaded().erase(it);
      } else {
        ++it;
      }
    }
  }

  static bool IsLoaded(const std::string& key) { return Loaded().contains(key); }
  static void ResetForTests() { Loaded().clear(); }

 private:
  static std::map<std::string, std::shared_ptr<const engine::Template>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const engine::Template>> loaded;
    return loaded;
  }
};
