#pragma once
// Something whose colour a clip animation can drive: renderers (through their "_Color" override) and the
// widget toolkit's widgets implement it beside Component. Animation colour and alpha tracks find the first
// component of the target object that implements it.

#include "engine/math/types.h"

namespace engine {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color AnimatedColor() const = 0;
  virtual void SetAnimatedColor(const Color& color) = 0;
};

}  // namespace engine
