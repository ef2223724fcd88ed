// The world switch: entering the run object set adds the current world's templates and pools beside the core
// ones, leaving it drops them again. The core templates and pools live for the whole process; a world list
// that repeats a core name leaves the core template and pool in charge ("Buffer Conflict:" for the pool).

#include <string>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/templates/template.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "render/pools/downloaded_templates.h"
#include "runstate/run_state.h"

namespace {

bool DownloadedContentMode() {
  MaterialManager* look = MaterialManager::m_materialManager;
  return look && look->IsReadVxr();
}

// The bundles' own material names and the master material that replaces each.
struct MaterialSwap {
  const char* bundleName;
  MaterialName master;
};
constexpr MaterialSwap kSwaps[] = {
    {"5_Enemy", MaterialName::Enemy},
    {"1A_General", MaterialName::General},
    {"15_mogu", MaterialName::Props},
};

std::string MasterName(MaterialName name) {
  if (MaterialManager::Materials.ContainsKey(name)) {
    if (std::shared_ptr<engine::Material> m = MaterialManager::Materials.Item(name)) return m->Name();
  }
  return std::string(material_names::Name(name));
}

void SwapMaterials(nlohmann::json& node) {
  if (auto components = node.find("components"); components != node.end() && components->is_array()) {
    for (auto& component : *components) {
      auto properties = component.find("properties");
      if (properties == component.end() || !properties->is_object()) continue;
      auto materials = properties->find("materials");
      if (materials == properties->end() || !materials->is_array()) continue;
      for (auto& material : *materials) {
        if (!material.is_string()) continue;
        for (const MaterialSwap& swap : kSwaps) {
          if (material.get<std::string>() == swap.bundleName) material = MasterName(swap.master);
        }
      }
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (auto& child : *children) SwapMaterials(child);
  }
}

}  // namespace

BufferManager::TemplatePtr BufferManager::ApplyPrefabMaterials(const TemplatePtr& obj) {
  if (!obj) return nullptr;
  // Every renderer of the tree, not only the last of each name: a bundle's copies all draw with the live
  // master materials the look recolours.
  nlohmann::json document = obj->ToJson();
  if (auto root = document.find("root"); root != document.end()) SwapMaterials(*root);
  if (auto objects = document.find("objects"); objects != document.end() && objects->is_array()) {
    for (auto& object : *objects) SwapMaterials(object);
  }
  auto swapped = engine::Template::FromJson(document, obj->Source());
  return swapped ? swapped : obj;
}

void BufferManager::mergeBuffers() {
  const int world = RunView::WorldNum();
  LoadPrefabByLevel(world);
  levGeoBuffers = GetLevelBufferByLevelOnLoad(world);
  s_mergedWorld = world;
  for (const auto& [name, pool] : levGeoBuffers.Entries()) {
    if (geoBuffers().ContainsKey(name)) {
      engine::LogError(fmt::format("Buffer Conflict:{0}", prefab_names::Name(name)));
      continue;
    }
    geoBuffers().Add(name, pool);
  }
}

void BufferManager::splitBuffers() {
  const bool downloaded = DownloadedContentMode();
  for (const auto& [name, pool] : levGeoBuffers.Entries()) {
    pool->Reset();
    const PoolPtr* shared = geoBuffers().FindShared(name);
    if (shared && *shared == pool) geoBuffers().Remove(name);
    if (downloaded && IsNewerTemplate(name)) {
      if (auto path = prefabPathsOnLoad.find(name); path != prefabPathsOnLoad.end()) DownloadedTemplates::Current().Unload(path->second);
    }
  }
  for (const auto& [name, type] : levelPrefabs) {
    if (PrefabGroup* group = FindGroup(type)) group->erase(name);
  }
  levelPrefabs.clear();
  s_mergedWorld = 0;
  engine::Resources::Instance().UnloadUnused();
}
