#include "engine/render/bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const Matrix4& m) const {
  // The centre moves with the matrix; the extents grow by the absolute values of the rotated axes.
  const Vector3 c = Vector3(m * Vector4(center, 1.0f));
  Vector3 e(0.0f);
  for (int row = 0; row < 3; ++row) {
    e[row] = std::fabs(m[0][row]) * extents.x + std::fabs(m[1][row]) * extents.y + std::fabs(m[2][row]) * extents.z;
  }
  return {c, e};
}

}  // namespace engine
