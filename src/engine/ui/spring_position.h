#pragma once
// Spring motion: moves an object's local position (or world position) towards a target, fast at first
// and slowing as it nears, at a rate set by the strength (about strength * 0.1 of the way per 1/60 s).
// It runs on unscaled time, so it keeps moving while the game is paused, and switches itself off within
// half a unit of the target, snapping there and running its finish callbacks.

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;

class SpringPosition : public Component {
 public:
  // Starts (or retargets) the spring on an object, adding the component when it has none.
  static SpringPosition* Begin(GameObject* object, const Vector3& target, float strength);

  const Vector3& Target() const { return m_target; }
  void SetTarget(const Vector3& target) { m_target = target; }
  float Strength() const { return m_strength; }
  void SetStrength(float strength) { m_strength = strength; }
  bool WorldSpace() const { return m_worldSpace; }
  void SetWorldSpace(bool world) { m_worldSpace = world; }
  // Whether the scroll view above the object is told to keep its content within bounds as it moves.
  bool UpdateScrollView() const { return m_updateScrollView; }
  void SetUpdateScrollView(bool update) { m_updateScrollView = update; }
  UICallbackList& OnFinishedList() { return m_onFinished; }

  void Update() override;
  void Properties(PropertyIO& io);

 private:
  Vector3 m_target{0, 0, 0};
  float m_strength = 10.0f;
  bool m_worldSpace = false;
  bool m_updateScrollView = false;
  UICallbackList m_onFinished;
};

}  // namespace engine
