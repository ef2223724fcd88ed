#pragma once
// A component that runs two optional callbacks: one each frame and one after each frame. Screens that are
// no components add it to their objects for their per-frame work.

#include <functional>

#include "engine/scene/component.h"

class UpdateDelegate : public engine::Component {
 public:
  using OnUpdate = std::function<void()>;

  OnUpdate m_onUpdate;
  OnUpdate m_onLateUpdate;

  // The object's UpdateDelegate, added when it has none; null for a null object.
  static UpdateDelegate* Get(engine::GameObject* object);

  void Update() override;
  void LateUpdate() override;
};
