#pragma once
// The triangles a widget gives to its panel's draw calls: quads of positions, texture coordinates and
// colours. Widgets fill them in their own local UI units; the panel moves them into world space.

#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Vector2 uv;  // 0..1 across the image, (0, 0) its top-left
  Color color;
};

struct UIGeometry {
  std::vector<UIVertex> vertices;  // four per quad: bottom-left, top-left, top-right, bottom-right
  void Clear() { vertices.clear(); }
  bool Empty() const { return vertices.empty(); }
  int QuadCount() const { return static_cast<int>(vertices.size() / 4); }
  // A quad from its corners (x0, y0) bottom-left to (x1, y1) top-right with uv (u0, v0) at the top-left
  // of the image region and (u1, v1) at its bottom-right.
  void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& color);
  // Any four corners in the order above (fills and rotated shapes).
  void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color& color);
};

}  // namespace engine
