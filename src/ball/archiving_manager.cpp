/*
 * Turns the checkpoint layouts into per-level lists in track coordinates and hands them out by
 * level number. The first lookup loads and parses the asset and builds the whole table; later
 * lookups only search it. The table is derived from m_scriptable, whose presence marks the layouts
 * as loaded, so the two must be replaced and emptied together. A list handed out is shared, so it
 * stays alive for its holder after an unload.
 */
#include "ball/archiving_manager.h"

#include <string>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"

float ArchivingManager::MapLastRow(int levelNumber) { return levelNumber == 46 || levelNumber == 48 ? 1699.0f : 1199.0f; }

engine::Vector3 ArchivingManager::ToTrackPosition(int levelNumber, const engine::Vector3& mapPosition) {
  // Map point (2.5, 200) in level 1 becomes x = 2.0 and y = 1199 - 200 + 0.5 = 999.5; in level 46
  // the same point lands at y = 1499.5. The map's z is dropped.
  return {mapPosition.x - 0.5f, MapLastRow(levelNumber) - mapPosition.y + 0.5f, 0.0f};
}

std::map<int, ArchivingManager::Checkpoints> ArchivingManager::GetDatasByArchivingScriptable(
    const ArchivingScriptable& scripttable) {
  std::map<int, Checkpoints> table;
  for (const ArchivingScriptableData& data : scripttable.m_datas) {
    auto list = std::make_shared<std::vector<ArchivingData>>();
    list->reserve(data.m_nodes.size());
    for (const auto& node : data.m_nodes) {
      ArchivingData record;
      record.m_position = ToTrackPosition(data.m_levelNumber, node.m_archivingPosition);
      list->push_back(record);
    }
    // emplace keeps the first entry, so a level number that occurs twice uses its first list.
    table.emplace(data.m_levelNumber, std::move(list));
  }
  return table;
}

bool ArchivingManager::TryLoadScriptable() {
  auto& resources = engine::Resources::Instance();
  const auto asset = resources.Exists(m_archivingScriptablePath)
                         ? resources.Load<engine::DataAsset>(m_archivingScriptablePath)
                         : nullptr;
  if (!asset) {
    Debuger::LogError(fmt::format("ARCH: ERROR: no checkpoint layouts at \"{0}\"; levels have no checkpoints",
                                  m_archivingScriptablePath));
    return false;
  }
  std::string error;
  std::optional<ArchivingScriptable> scriptable = ArchivingScriptable::FromJson(asset->Data(), &error);
  if (!scriptable) {
    Debuger::LogError(fmt::format("ARCH: ERROR: {0} ({1}); levels have no checkpoints", error, m_archivingScriptablePath));
    return false;
  }
  for (const std::string& problem : scriptable->problems) {
    Debuger::LogError(fmt::format("ARCH: ERROR: {0}: {1}, skipped", m_archivingScriptablePath, problem));
  }
  // Reached only after parsing has succeeded, so a failed load changes neither static.
  m_scriptable = std::move(scriptable);
  m_archivingDatas = GetDatasByArchivingScriptable(*m_scriptable);
  return true;
}

ArchivingManager::Checkpoints ArchivingManager::GetArchivingDatasByLevelNumber(int levelNumber) {
  // The layouts are tested, not the table: an asset without levels gives an empty table and still
  // counts as loaded, so it is not read again at each lookup.
  if (!m_scriptable && !TryLoadScriptable()) return nullptr;
  const auto it = m_archivingDatas.find(levelNumber);
  return it == m_archivingDatas.end() ? nullptr : it->second;
}

void ArchivingManager::LoadArchivingDatas() {
  m_archivingDatas.clear();
  // With the layouts already loaded the table is built again from them: an emptied table would leave
  // every level without its checkpoints until the layouts were unloaded.
  if (m_scriptable) {
    m_archivingDatas = GetDatasByArchivingScriptable(*m_scriptable);
  } else {
    TryLoadScriptable();
  }
}

void ArchivingManager::UnLoadArchivingDatas() {
  m_archivingDatas.clear();
  m_scriptable.reset();
  engine::Resources::Instance().Release(m_archivingScriptablePath);
  engine::Resources::Instance().UnloadUnused();
}
