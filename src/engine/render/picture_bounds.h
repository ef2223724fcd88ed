#pragma once
// The largest picture the game decodes, whatever reads it (textures, interface images): a side of at most
// 8,192 pixels and at most 64 MB decoded (RGBA). A small file can describe a huge picture (a 389 KB PNG of
// 20,000 x 20,000 pixels decodes to 1.6 GB), so the size in the file's header is checked before decoding.

#include <cstddef>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace engine {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr size_t kMaxPictureDecodedBytes = size_t{64} << 20;

// Empty when a picture of these sides may be decoded, else why not.
inline std::string PictureSizeRefusal(int width, int height) {
  if (width <= 0 || height <= 0) return fmt::format("it has a size of {0}x{1}", width, height);
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    return fmt::format("it is {0}x{1} pixels, more than {2} a side", width, height, kMaxPictureSide);
  }
  const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
  if (bytes > kMaxPictureDecodedBytes) {
    return fmt::format("it is {0}x{1} pixels, {2} MB decoded, more than {3} MB", width, height, bytes >> 20,
                       kMaxPictureDecodedBytes >> 20);
  }
  return {};
}

}  // namespace engine
