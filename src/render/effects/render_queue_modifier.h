#pragma once
// Keeps a 3D or particle object shown inside the 2D interface drawing just in front of or just behind
// one widget: on each fixed step it puts its renderers' own materials one render queue above or below the
// widget's draw batch, and touches them only when that batch moves to another queue.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/templates/property_io.h"
#include "engine/ui/ui_widget.h"

namespace engine {
class Renderer;
}

class RenderQueueModifier : public engine::Component {
 public:
  enum class RenderType : int { Front = 0, Back = 1 };

  engine::Handle<engine::UIWidget> target;
  RenderType type = RenderType::Front;
  std::vector<engine::Renderer*> renderers;
  int lastQueue = 0;

  void Start() override;
  void FixedUpdate() override;
  void Properties(engine::PropertyIO& io);
};
