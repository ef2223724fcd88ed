#pragma once
// Filling textures from image files: at once, or over later frames through the spread loader of
// engine/resources (the file is read in slices on the frames that follow, then decoded into the texture
// in one step). Textures are named by their native handle (Texture::NativeHandle), as native decoders
// hold them; a handle whose texture is gone by then is skipped.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"

namespace engine {

class TextureLoader {
 public:
  // Reads and decodes the file now; false (logged) when the handle, the file or the image is bad.
  static bool FillNow(uint64_t textureHandle, std::string_view path, ResourceRoot root = ResourceRoot::Package);
  // Starts reading the file; the texture takes the image in the frame the read completes. False (logged)
  // for an unknown handle.
  static bool FillOverFrames(uint64_t textureHandle, std::string_view path, ResourceRoot root = ResourceRoot::Package);
  // Fills the textures whose reads have completed; the frame's drawing calls it, and tests may.
  static void Update();
  static int PendingCount();
};

}  // namespace engine
