#pragma once
// What one layout pass of the toolkit knows while it runs: world matrices computed once per object, the
// camera view, and the frame number.

#include <unordered_map>

#include "engine/math/types.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_types.h"

namespace engine::detail {

struct UIFrameContext {
  uint64_t frame = 0;
  std::unordered_map<const Transform*, Matrix4> worlds;

  // The object's local-to-world matrix, from its parent's (each computed once per pass).
  const Matrix4& World(const Transform* t);
};

Matrix4 LocalMatrix(const Transform* t);

}  // namespace engine::detail
