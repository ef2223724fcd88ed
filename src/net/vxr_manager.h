#pragma once
// The downloaded world textures: VxrPathData describes one file ("save path|width|height", the save path
// relative to the local content base path), and VxrManager keeps a texture per file, decoded once by the
// texture decoder and cached by save path. Entries come with downloaded content and are read as the look
// reads them (render/look/texture_entry.h): a path outside the content folder or an unusable size makes no
// texture. VxrManager is the world look's door to these files (render/look/downloaded_textures.h); the
// shell installs it at start-up.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/render_events.h"
#include "engine/render/texture.h"
#include "render/look/downloaded_textures.h"

struct VxrPathData {
  std::string m_strPath;  // the descriptor as given
  std::string m_savePath;
  int m_width = 0;
  int m_height = 0;

  VxrPathData() = default;
  // From an entry text; an empty text leaves it blank.
  explicit VxrPathData(std::string_view text);
  explicit VxrPathData(const TextureEntry& entry) : m_savePath(entry.path), m_width(entry.width), m_height(entry.height) {}
};

class VxrManager {
 public:
  // False for a blank save path, else whether the file exists under the local content base path.
  static bool Exists(const VxrPathData& data);
  // The cached texture of the save path, else a new RGBA texture of the descriptor's size filled from the
  // file by the texture decoder (on the next render event) and cached. None for a blank save path or an
  // unusable size.
  static std::shared_ptr<engine::Texture> Load(const VxrPathData& data);
  // Removes those save paths from the cache.
  static void Unload(const std::vector<std::string>& savePaths);
  // Fills a texture from a picture file through the decoder and names it after the file; with isSync 1 the
  // decoder's render event 2 is issued, so the picture shows after the next render events. An empty path
  // does nothing; a bad file is logged by the decoder and the texture keeps what it had.
  static void SetTexture(engine::Texture& texture, const std::string& filePath, int isSync);

  // The decoder's entry points ("nativevx").
  static constexpr const char* dllFileName = "nativevx";
  static int SetTextureData(const uint8_t* pPathName, int nTexId, int texLength, int texWidth, int isSync);
  static int TexClear();
  static engine::RenderEvents::Callback GetRenderEventFunc();

  static bool IsCached(const std::string& savePath) { return Cache().contains(savePath); }
  // VxrManager's side of the world look's door to the downloaded textures (the shell's wiring installs it).
  static const DownloadedTextures& LookDoor();
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  static std::map<std::string, std::shared_ptr<engine::Texture>>& Cache();
};
