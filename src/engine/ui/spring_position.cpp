/*
 * Eases an object towards a target position, covering part of the remaining distance in each
 * update. Begin finds or adds the component, sets its goal and enables it; Update moves the object
 * until it lands, then disables the component and runs the callbacks.
 */
#include "engine/ui/spring_position.h"

#include <cmath>

#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "engine/ui/ui_scroll_view.h"

namespace engine {

namespace {
// The fraction of the way a spring covers in `dt` seconds at a strength: frame-rate independent
// exponential approach (strength 10 covers about 10 % per 1/60 s).
float SpringFactor(float strength, float dt) { return 1.0f - std::pow(1.0f - std::min(0.99f, strength * 0.01f), dt * 60.0f); }
constexpr float kSnapDistance = 0.5f;  // UI units
}  // namespace

SpringPosition* SpringPosition::Begin(GameObject* object, const Vector3& target, float strength) {
  if (!object) return nullptr;
  auto* spring = object->GetComponent<SpringPosition>();
  if (!spring) spring = object->AddComponent<SpringPosition>();
  spring->m_target = target;
  spring->m_strength = strength;
  spring->SetEnabled(true);
  return spring;
}

void SpringPosition::Update() {
  float dt = Time::UnscaledDeltaTime();
  Transform* t = GetTransform();
  Vector3 current = m_worldSpace ? t->Position() : t->LocalPosition();
  // At strength 10 and 1/60 s the factor is 0.1, so 100 units away moves 10, then 9. One 1/30 s
  // frame gives 0.19, the same 19 units.
  Vector3 next = current + (m_target - current) * SpringFactor(m_strength, dt);
  bool done = glm::length(m_target - next) < kSnapDistance;
  // Each step covers only a fraction of the way, so without the snap the spring would creep on
  // without landing.
  if (done) next = m_target;
  if (m_worldSpace) t->SetPosition(next);
  else t->SetLocalPosition(next);
  if (m_updateScrollView) {
    if (UIScrollView* view = UIScrollView::Find(GetGameObject())) view->RestrictWithinBounds(true);
  }
  // Disabled before the callbacks, so that one calling Begin again is not switched off afterwards.
  if (done) {
    SetEnabled(false);
    m_onFinished.Invoke();
  }
}

void SpringPosition::Properties(PropertyIO& io) {
  io.Field("target", m_target);
  io.Field("strength", m_strength);
  io.Field("worldSpace", m_worldSpace);
  io.Field("updateScrollView", m_updateScrollView);
}

}  // namespace engine
