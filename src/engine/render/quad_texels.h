#pragma once
// The texels a filtered sample of a quad can reach: the rectangle of its four texture coordinates (from
// vertex `first`) in a texture of `width` x `height`, with a texel to spare on each side, clamped to the
// edges (a clamped texture reads past an edge at the edge texel). False where the coordinates are too far
// out to say (not finite, or 64 repeats or more) or the mesh has no four of them there. The frame recorder
// (which quads cover what is under them) and the window device (which quads show one colour) share it, so
// both look at the same texels.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/mesh.h"

namespace engine {

inline bool QuadTexels(const Mesh& mesh, size_t first, int width, int height, int& x0, int& y0, int& x1, int& y1) {
  if (first + 4 > mesh.uvs.size() || width <= 0 || height <= 0) return false;
  float s0 = mesh.uvs[first].x, s1 = s0, t0 = mesh.uvs[first].y, t1 = t0;
  for (size_t k = first + 1; k < first + 4; ++k) {
    s0 = std::min(s0, mesh.uvs[k].x);
    s1 = std::max(s1, mesh.uvs[k].x);
    t0 = std::min(t0, mesh.uvs[k].y);
    t1 = std::max(t1, mesh.uvs[k].y);
  }
  if (!(std::isfinite(s0) && std::isfinite(s1) && std::isfinite(t0) && std::isfinite(t1)) || std::fabs(s0) >= 64 ||
      std::fabs(s1) >= 64 || std::fabs(t0) >= 64 || std::fabs(t1) >= 64) {
    return false;
  }
  auto range = [](float lo, float hi, int size, int& from, int& to) {
    from = std::clamp(static_cast<int>(std::floor(lo * static_cast<float>(size) - 0.5f)) - 1, 0, size - 1);
    to = std::clamp(static_cast<int>(std::floor(hi * static_cast<float>(size) - 0.5f)) + 2, 0, size - 1);
  };
  range(s0, s1, width, x0, x1);
  range(t0, t1, height, y0, y1);
  return true;
}

}  // namespace engine
