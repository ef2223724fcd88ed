#pragma once
// A pickup icon that flies to its counter on the run's HUD (0 crowns, 1 balls, 2 shields), shrinking on the
// way, and switches itself off once it is less than 0.1 from that counter. An icon of another type, or
// one whose counter is gone, is logged and removed.
//
// Template properties: "type" (int).

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
}

class IconMover : public engine::Component {
 public:
  static constexpr float kSpeed = 4.0f;            // fraction of the way per second
  static constexpr float kArriveDistance = 0.1f;   // world units
  static constexpr engine::Vector3 kEndScale{0.6f, 0.6f, 1.0f};

  // The counters the icons fly to, by type; the run's HUD sets them (GameHud::crowns, balls, shields).
  static inline engine::Handle<engine::Transform> Counters[3];

  int type = 0;
  engine::Handle<engine::Transform> Target;
  engine::Vector3 velocity{0, 0, 0};

  void Start() override;
  void Update() override;
  void Properties(engine::PropertyIO& io);
};
