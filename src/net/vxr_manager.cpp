/*
 * Gives out one shared texture per downloaded file and leaves the decoding to NativeTexturePlugin.
 * The world look comes in through FilesForLook, which turns each TextureEntry into a VxrPathData
 * and forwards to VxrManager. Load creates a blank texture of the stated size, SetTexture passes
 * its handle and file path to the plugin, and a render event lets the plugin fill it later.
 */
#include "net/vxr_manager.h"

#include <filesystem>

#include "engine/render/render_events.h"
#include "net/path_manager.h"
#include "render/look/native_texture_plugin.h"

namespace {

// Joins the two texts without adding a separator and checks nothing itself; Exists and Load test
// the save path before they call it.
std::filesystem::path LocalPath(const std::string& savePath) {
  return std::filesystem::path(PathManager::m_localBasePath() + savePath);
}

class FilesForLook final : public DownloadedTextures {
 public:
  bool Exists(const TextureEntry& entry) const override { return VxrManager::Exists(VxrPathData(entry)); }
  std::shared_ptr<engine::Texture> Load(const TextureEntry& entry) const override {
    return VxrManager::Load(VxrPathData(entry));
  }
  void Unload(const std::vector<std::string>& paths) const override { VxrManager::Unload(paths); }
};

}  // namespace

// The entry constructor leaves m_strPath blank, so the given text is stored afterwards.
VxrPathData::VxrPathData(std::string_view text) : VxrPathData(ParseTextureEntry(text)) { m_strPath = std::string(text); }

std::map<std::string, std::shared_ptr<engine::Texture>>& VxrManager::Cache() {
  static std::map<std::string, std::shared_ptr<engine::Texture>> cache;
  return cache;
}

bool VxrManager::Exists(const VxrPathData& data) {
  if (data.m_savePath.empty() || !IsContainedRelativePath(data.m_savePath)) return false;
  std::error_code error;
  // The error_code form makes a file system error count as "not there" instead of throwing.
  return std::filesystem::is_regular_file(LocalPath(data.m_savePath), error);
}

std::shared_ptr<engine::Texture> VxrManager::Load(const VxrPathData& data) {
  if (data.m_savePath.empty() || !IsContainedRelativePath(data.m_savePath)) return nullptr;
  auto& cache = Cache();
  // The cache is asked before the size is checked, and by path alone: a second descriptor with the
  // same path but another size gets the texture made first.
  if (auto it = cache.find(data.m_savePath); it != cache.end()) return it->second;
  if (data.m_width < 1 || data.m_height < 1 || data.m_width > TextureEntry::kMaxSide ||
      data.m_height > TextureEntry::kMaxSide) {
    return nullptr;
  }
  auto texture = std::make_shared<engine::Texture>(data.m_width, data.m_height, data.m_savePath);
  SetTexture(*texture, LocalPath(data.m_savePath).string(), 1);
  cache[data.m_savePath] = texture;
  return texture;
}

void VxrManager::SetTexture(engine::Texture& texture, const std::string& filePath, int isSync) {
  if (filePath.empty()) return;
  const std::vector<uint8_t> path = NativeTexturePlugin::PathBytes(filePath);
  SetTextureData(path.data(), static_cast<int>(texture.NativeHandle()), texture.Width(), texture.Height(), isSync);
  texture.SetName(std::filesystem::path(filePath).filename().string());
  // Issued after the plugin has been given the path and handle, which the event's work depends on.
  if (isSync == 1) engine::RenderEvents::Issue(GetRenderEventFunc(), NativeTexturePlugin::kSyncEvent);
}

int VxrManager::SetTextureData(const uint8_t* pPathName, int nTexId, int texLength, int texWidth, int isSync) {
  return NativeTexturePlugin::SetTextureData(pPathName, nTexId, texLength, texWidth, isSync);
}

int VxrManager::TexClear() { return NativeTexturePlugin::TexClear(); }

engine::RenderEvents::Callback VxrManager::GetRenderEventFunc() { return NativeTexturePlugin::GetRenderEventFunc(); }

void VxrManager::Unload(const std::vector<std::string>& savePaths) {
  // Drops only the cache's share: a texture still held elsewhere lives on, while the next Load of
  // that path makes a new one. Paths that are not cached are ignored.
  for (const std::string& path : savePaths) Cache().erase(path);
}

const DownloadedTextures& VxrManager::LookDoor() {
  static const FilesForLook door;
  return door;
}
