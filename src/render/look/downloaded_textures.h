#pragma once
// The door through which the world look reads downloaded textures: the online services keep the files and
// their texture cache (they sit above the look); the shell's wiring installs their side at start-up.
// Without one, nothing downloaded exists.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "app/core/seam.h"
#include "engine/render/texture.h"
#include "render/look/texture_entry.h"

class DownloadedTextures : public Seam<DownloadedTextures> {
 public:
  virtual ~DownloadedTextures() = default;

  // Whether the entry's file is in the downloaded-content folder.
  virtual bool Exists(const TextureEntry& /*entry*/) const { return false; }
  // The cached texture of the entry's file, else a new one of the entry's size decoded from the file;
  // none when the entry cannot make one.
  virtual std::shared_ptr<engine::Texture> Load(const TextureEntry& /*entry*/) const { return nullptr; }
  // Forgets the cached textures of those files.
  virtual void Unload(const std::vector<std::string>& /*paths*/) const {}
};
