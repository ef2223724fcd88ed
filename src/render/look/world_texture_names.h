#pragma once
// Where the world textures live in the package: the content tool draws them there and the look's manager
// lists them by default, so the two can never disagree on a name.

#include <array>
#include <string>

#include <fmt/format.h>

namespace world_textures {

// The eight kinds, in the order of the manager's texture kinds.
enum class Kind : int { BallQuad = 0, General, Fragile, FragileActive, Mover, MoverAuto, Enemy, Background };
inline constexpr int kKinds = 8;
inline constexpr int kThemes = 75;
inline constexpr int kWorlds = 53;
inline constexpr std::array<const char*, kKinds> kKindNames = {"BallQuad", "General", "Fragile", "FragileActive",
                                                               "Mover",    "MoverAuto", "Enemy", "Background"};

// The texture of a kind for a theme index (0-based): "Base/Texture/World/General1" for theme number 1.
inline std::string Path(Kind kind, int themeIndex) {
  return fmt::format("Base/Texture/World/{0}{1}", kKindNames[static_cast<size_t>(kind)], themeIndex + 1);
}
// A world card's picture and thumbnail by world number.
inline std::string ShowPath(int worldNum) { return fmt::format("Base/Texture/WorldShow/World{0}", worldNum); }
inline std::string ThumbnailPath(int worldNum) { return fmt::format("Base/Texture/WorldThumbnail/World{0}", worldNum); }

}  // namespace world_textures
