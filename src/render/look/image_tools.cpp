/*
 * Picks the picture of a world card from packaged paths or downloaded files, and releases the
 * downloaded ones again. The live MaterialManager supplies the lists and the mode, LookGame says
 * whether the level's content is present, and DownloadedTextures finds and loads the files. The
 * small helpers turn a bad index, an empty path or an absent file into null, which lets the lookup
 * move on to the next source.
 */
#include "render/look/image_tools.h"

#include <vector>

#include "bridges/resources_manager.h"
#include "render/look/downloaded_textures.h"
#include "render/look/look_game.h"
#include "render/look/material_manager.h"
#include "render/look/world_texture_names.h"

namespace {

constexpr int kCardOfLevelZero = 36;

const TextureEntry* EntryAt(const std::vector<TextureEntry>& entries, int index) {
  return index >= 0 && index < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(index)] : nullptr;
}

std::shared_ptr<engine::Texture> Packaged(const std::string& path) {
  return path.empty() ? nullptr : engine::Texture::Load(path);
}

std::shared_ptr<engine::Texture> PackagedAt(const std::vector<std::string>& paths, int index) {
  return index >= 0 && index < static_cast<int>(paths.size()) ? Packaged(paths[static_cast<size_t>(index)]) : nullptr;
}

// A downloaded picture that exists and loads; none otherwise.
std::shared_ptr<engine::Texture> Downloaded(const TextureEntry* entry) {
  const DownloadedTextures& files = DownloadedTextures::Current();
  if (!entry || !files.Exists(*entry)) return nullptr;
  return files.Load(*entry);
}

}  // namespace

std::shared_ptr<engine::Texture> ImageTools::GetWorldNodeTexture(int levelNumber, std::string defaultPath) {
  // The substitution comes before the index is computed, so level 0 reads entry 35 and the content
  // check below also asks about level 36.
  if (levelNumber < 1) levelNumber = kCardOfLevelZero;
  const int i = levelNumber - 1;
  const MaterialManager* manager = MaterialManager::m_materialManager;
  if (!manager || levelNumber > world_textures::kWorlds) return Packaged(defaultPath);
  const bool downloaded = manager->IsReadVxr();
  const bool present = LookGame::Current().IsLevelContentPresent(levelNumber);
  if (present) {
    if (!downloaded) return PackagedAt(manager->WorldShowTextures, i);
    // A show picture that is absent or fails to load does not end the search: control drops to the
    // thumbnail, and then to the caller's defaultPath, which this branch leaves unchanged.
    if (auto picture = Downloaded(EntryAt(MaterialManager::m_worldShowVxrPaths, i))) return picture;
  } else {
    if (!downloaded) return PackagedAt(manager->WorldThumbnailTextures, i);
    defaultPath = kDefaultWorldPicture;
  }
  if (auto thumbnail = Downloaded(EntryAt(MaterialManager::m_worldThumbnailVxrPaths, i))) return thumbnail;
  return Packaged(defaultPath);
}

void ImageTools::UnLoadWorldTexture(int levelNumber) {
  const MaterialManager* manager = MaterialManager::m_materialManager;
  if (manager && manager->IsReadVxr() && levelNumber > 0) {
    std::vector<std::string> paths;
    for (const auto* entries : {&MaterialManager::m_worldShowVxrPaths, &MaterialManager::m_worldThumbnailVxrPaths}) {
      if (const TextureEntry* entry = EntryAt(*entries, levelNumber - 1); entry && entry->HasFile()) paths.push_back(entry->path);
    }
    if (!paths.empty()) DownloadedTextures::Current().Unload(paths);
  }
  ResourcesManager::UnloadUnusedAssets();
}
