// The pool lists, the template path lists, the template registry and the loading of the core templates.
//
// A list is text cut into lines at every CR and LF (so CR LF, LF and CR endings all work, and blank lines are
// skipped), each line cut at commas. A pool list line is "name,type,size" and a path list line "name,path",
// names and types as the decimal values of PrefabName and PrefabType; further fields are ignored. A line with
// a missing or non-numeric field, a name outside 0..587, a type outside 0..15 or a size below 1 is logged and
// skipped, and so is a name a list already gave: the first line wins.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/device/device_quality_checker.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "render/pools/downloaded_templates.h"

namespace {

// The types of the registry's groups, in the order they are made; `Speed` and `Null` have none.
constexpr PrefabType kGroupOrder[] = {
    PrefabType::Debug,     PrefabType::Root,          PrefabType::Pickup,   PrefabType::Arrow,         PrefabType::General,
    PrefabType::Ground,    PrefabType::Jump,          PrefabType::LaserTrigger, PrefabType::Bean,      PrefabType::BackwardQuery,
    PrefabType::Midground, PrefabType::Particles,     PrefabType::Save,     PrefabType::Enemy,
};
static_assert(std::size(kGroupOrder) == 14);

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ',') {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

bool Decimal(std::string_view field, int& value) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  if (field.empty()) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size();
}

// A template name other than `Null`.
bool ValidName(int value) { return value >= 0 && value < static_cast<int>(PrefabName::Null); }

// The most copies one pool may hold. The largest measured need is a few hundred; a bigger number is a damaged
// list, which would otherwise ask for gigabytes of handles before a single copy is made.
constexpr int kMaxPoolSize = 10000;

struct PoolLine {
  PrefabName name;
  PrefabType type;
  int size;
};

// The lines of pool list n that make pools; an empty answer when the list is missing (logged).
std::vector<PoolLine> ReadPoolList(int n) {
  const std::string asset = fmt::format("BufferInfo/geoBuffer{0}", n);
  std::vector<PoolLine> out;
  auto text = engine::Resources::Instance().Load<engine::TextAsset>(asset);
  if (!text) {
    Debuger::LogFault(fmt::format("BFMN: ERROR: The pool list {0} is missing; it makes no pools", asset));
    return out;
  }
  std::vector<bool> seen(prefab_names::Count, false);
  for (std::string_view line : Lines(text->Text())) {
    const auto fields = Fields(line);
    int name = 0, type = 0, size = 0;
    if (fields.size() < 3 || !Decimal(fields[0], name) || !Decimal(fields[1], type) || !Decimal(fields[2], size) ||
        !ValidName(name) || type < 0 || type >= prefab_types::Count || size < 1 || size > kMaxPoolSize) {
      Debuger::LogFault(fmt::format("BFMN: ERROR: Skipping the line \"{0}\" of {1}: it needs a name 0..587, a type 0..15 "
                                    "and a size of 1 to {2}",
                                    line, asset, kMaxPoolSize));
      continue;
    }
    if (seen[static_cast<size_t>(name)]) {
      Debuger::LogFault(fmt::format("BFMN: ERROR: Skipping the line \"{0}\" of {1}: {2} has a pool already", line, asset,
                                    prefab_names::Name(static_cast<PrefabName>(name))));
      continue;
    }
    seen[static_cast<size_t>(name)] = true;
    out.push_back({static_cast<PrefabName>(name), static_cast<PrefabType>(type), size});
  }
  engine::Resources::Instance().UnloadUnused();
  return out;
}

void ReadPathList(const char* asset) {
  auto text = engine::Resources::Instance().Load<engine::TextAsset>(asset);
  if (!text) {
    Debuger::LogFault(fmt::format("BFMN: ERROR: The template path list {0} is missing", asset));
    return;
  }
  for (std::string_view line : Lines(text->Text())) {
    const auto fields = Fields(line);
    int name = 0;
    if (fields.size() < 2 || !Decimal(fields[0], name) || !ValidName(name) || fields[1].empty()) {
      Debuger::LogFault(fmt::format("BFMN: ERROR: Skipping the line \"{0}\" of {1}: it needs a name 0..587 and a path", line, asset));
      continue;
    }
    const auto key = static_cast<PrefabName>(name);
    if (!BufferManager::prefabPathsOnLoad.emplace(key, std::string(fields[1])).second) {
      Debuger::LogFault(fmt::format("BFMN: ERROR: Skipping the line \"{0}\" of {1}: {2} has a path already", line, asset,
                                    prefab_names::Name(key)));
    }
  }
}

}  // namespace

bool BufferManager::IsNewerTemplate(PrefabName name) {
  const int v = static_cast<int>(name);
  if (v == 244) return true;
  if (v < 251 || v > 566) return false;
  for (int excluded : {277, 296, 297, 328, 362, 363, 364, 394, 395, 406, 527}) {
    if (v == excluded) return false;
  }
  return true;
}

void BufferManager::LoadPrefabPathsOnLoad() {
  prefabPathsOnLoad.clear();
  ReadPathList("PrefabInfo/prefabNameToPath");
  ReadPathList("PrefabInfo/prefabNameToPathNew");
  engine::Resources::Instance().UnloadUnused();
}

BufferManager::PoolMap BufferManager::GetLevelBufferByLevelOnLoad(int levelId) {
  PoolMap pools;
  for (const PoolLine& line : ReadPoolList(levelId)) {
    pools.Add(line.name, std::make_shared<GeoBuffer>(PrefabID(line.type, line.name), line.size));
  }
  return pools;
}

BufferManager::NameTypes BufferManager::GetPrefabNameByLevelOnLoad(int index) {
  NameTypes names;
  for (const PoolLine& line : ReadPoolList(index)) names.emplace_back(line.name, line.type);
  return names;
}

BufferManager::TemplatePtr BufferManager::GetRrefabByEnum(PrefabName name) {
  auto path = prefabPathsOnLoad.find(name);
  if (path == prefabPathsOnLoad.end()) {
    engine::LogError(fmt::format("bc === cannot find {0}", prefab_names::Name(name)));
    return nullptr;
  }
  std::string full;
  if (IsNewerTemplate(name)) {
    full = Assets_Perfab_Folder_Name + path->second;
    MaterialManager* look = MaterialManager::m_materialManager;
    if (look && look->IsReadVxr()) return ApplyPrefabMaterials(DownloadedTemplates::Current().Load(full));
  } else {
    full = Resource_Perfab_Folder_Name + path->second;
  }
  auto& resources = engine::Resources::Instance();
  if (!resources.Exists(full)) {
    engine::LogError(fmt::format("bc === cannot find {0} at {1}", prefab_names::Name(name), full));
    return nullptr;
  }
  auto asset = resources.Load<engine::TemplateAsset>(full);
  return asset ? asset->GetTemplate() : nullptr;
}

BufferManager::PrefabGroup* BufferManager::FindGroup(PrefabType type) {
  const int i = static_cast<int>(type);
  if (!s_registry || i < 0 || i >= prefab_types::Count) return nullptr;
  auto& group = s_registry->groups[static_cast<size_t>(i)];
  return group ? &*group : nullptr;
}

BufferManager::TemplatePtr BufferManager::FindPrefab(PrefabType type, PrefabName name) {
  PrefabGroup* group = FindGroup(type);
  if (!group) return nullptr;
  auto it = group->find(name);
  return it == group->end() ? nullptr : it->second;
}

void BufferManager::AddToRegistry(PrefabType type, PrefabName name, bool world) {
  // The pickup bursts have a light version for the lowest tier; both names take the one for the device,
  // in the Particles group: from a world's list whatever type it gives them, from the core list as Particles.
  const bool pickupChoice = (name == PrefabName::Particles_PickupStar || name == PrefabName::Particles_PickupBig) &&
                            (world || type == PrefabType::Particles);
  PrefabGroup* group = FindGroup(type);
  if (!group) {
    engine::LogError(fmt::format("Cannot find{0}:{1}", prefab_names::Name(name), prefab_types::Name(type)));
    return;
  }
  if (pickupChoice) {
    (*FindGroup(PrefabType::Particles))[name] = GetRrefabByEnum(DeviceQualityChecker::QualityIsPour() ? PrefabName::Particles_PickupBigLight
                                                                            : PrefabName::Particles_PickupBig);
    return;
  }
  (*group)[name] = GetRrefabByEnum(name);
}

void BufferManager::LoadPrefabByLevel(int index) {
  if (index != 0) {
    // The worlds' templates are swapped by the world switch (world_switch.cpp).
    if (index < 1 || index > 53) {
      Debuger::LogFault(fmt::format("BFMN: ERROR: There is no template set {0}", index));
      return;
    }
    if (!s_registry) LoadPrefabByLevel(0);
    for (const auto& [name, type] : levelPrefabs) {
      PrefabGroup* group = FindGroup(type);
      if (group && group->erase(name) > 0) {
        engine::LogInfo(fmt::format("bc === Remove2{0} {1}", prefab_types::Name(type), prefab_names::Name(name)));
      }
    }
    levelPrefabs.clear();
    engine::Resources::Instance().UnloadUnused();
    for (const auto& [name, type] : GetPrefabNameByLevelOnLoad(index)) {
      if (static_cast<size_t>(name) < s_coreNames.size() && s_coreNames[static_cast<size_t>(name)]) {
        // The core template serves the name; the world's line must not replace it, nor drop it on leaving.
        engine::LogWarning(fmt::format("bc === Keep core {0} {1} for world {2}", prefab_types::Name(type),
                                       prefab_names::Name(name), index));
        continue;
      }
      levelPrefabs.emplace_back(name, type);
      AddToRegistry(type, name, true);
    }
    return;
  }
  if (s_registry) return;
  s_registry.emplace();
  for (PrefabType type : kGroupOrder) s_registry->groups[static_cast<size_t>(type)].emplace();
  s_coreNames.assign(prefab_names::Count, false);
  for (const auto& [name, type] : GetPrefabNameByLevelOnLoad(0)) {
    s_coreNames[static_cast<size_t>(name)] = true;
    AddToRegistry(type, name, false);
  }
}
