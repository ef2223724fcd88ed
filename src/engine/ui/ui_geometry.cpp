/*
 * Appends quads as four vertices each, at z 0 and with one colour, without clearing what is there.
 */
#include "engine/ui/ui_geometry.h"

namespace engine {

void UIGeometry::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                         const Color& color) {
  // Positions grow upwards but v grows downwards, so the bottom edge y0 takes v1.
  vertices.push_back({{x0, y0, 0}, {u0, v1}, color});
  vertices.push_back({{x0, y1, 0}, {u0, v0}, color});
  vertices.push_back({{x1, y1, 0}, {u1, v0}, color});
  vertices.push_back({{x1, y0, 0}, {u1, v1}, color});
}

void UIGeometry::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color& color) {
  for (int i = 0; i < 4; ++i) vertices.push_back({{corners[i].x, corners[i].y, 0}, uvs[i], color});
}

}  // namespace engine
