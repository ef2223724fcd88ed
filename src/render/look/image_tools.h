#pragma once
// ImageTools: the pictures of the world cards on the level-select, tower, sale, gift and share screens. With
// built-in pictures a world card shows its packaged picture while the level's content is on the device and
// its thumbnail otherwise; in downloaded-content mode both come from downloaded files, falling back to the
// thumbnail and then to a packaged default picture.

#include <memory>
#include <string>

#include "engine/render/texture.h"

class ImageTools {
 public:
  // The packaged picture of a world whose content is not on the device, in downloaded-content mode.
  static constexpr const char* kDefaultWorldPicture = "Base/Texture/default_world";

  // The picture of a world card (a level number below 1 is world 36); `defaultPath` is the packaged
  // picture shown when no other is found. A world past the last one shows the default picture.
  static std::shared_ptr<engine::Texture> GetWorldNodeTexture(int levelNumber, std::string defaultPath);
  // Releases a world card's downloaded pictures (downloaded-content mode, level numbers above 0), then asks
  // the platform to free what nothing uses any more.
  static void UnLoadWorldTexture(int levelNumber);
};
