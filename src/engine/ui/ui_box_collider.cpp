/*
 * Keeps a registry of live hit boxes, filled by the constructor and emptied by the destructor, and
 * works out each box's world rectangle on request. UICamera::Raycast walks the registry and tests
 * the pointer against WorldRect. While m_fitWidget is set and the object has a widget, the
 * widget's rectangle takes the place of the stored centre and size.
 */
#include "engine/ui/ui_box_collider.h"

#include <algorithm>

#include "engine/templates/property_io.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
std::vector<UIBoxCollider*>& Colliders() {
  static std::vector<UIBoxCollider*> all;
  return all;
}
}  // namespace

UIBoxCollider::UIBoxCollider() {
  Colliders().push_back(this);
  m_registered = true;
}

UIBoxCollider::~UIBoxCollider() {
  auto& all = Colliders();
  // std::remove keeps the others in creation order, which settles ties in UICamera::Raycast.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<UIBoxCollider*>& UIBoxCollider::All() { return Colliders(); }

void UIBoxCollider::FitToWidget() {
  auto* widget = GetComponent<UIWidget>();
  if (!widget) return;
  UIRect r = widget->LocalRect();
  Vector2 c = r.Center();
  m_center = {c.x, c.y, 0};
  m_size = {r.Width(), r.Height(), 0};
}

UIRect UIBoxCollider::WorldRect() const {
  Vector3 center = m_center, size = m_size;
  if (m_fitWidget) {
    if (auto* widget = GetComponent<UIWidget>()) {
      UIRect r = widget->LocalRect();
      Vector2 c = r.Center();
      center = {c.x, c.y, 0};
      size = {r.Width(), r.Height(), 0};
    }
  }
  const Transform* t = GetTransform();
  // The corners are sorted again because a negative scale swaps them: local x from -50 to 50
  // scaled by -1 gives a.x = 50 and b.x = -50.
  Vector3 a = t->TransformPoint(center - size * 0.5f), b = t->TransformPoint(center + size * 0.5f);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void UIBoxCollider::Awake() {
  if (m_fitWidget && m_size == Vector3(0, 0, 0)) FitToWidget();
}

void UIBoxCollider::OnDestroy() {}

void UIBoxCollider::Properties(PropertyIO& io) {
  io.Field("center", m_center);
  io.Field("size", m_size);
  io.Field("fitWidget", m_fitWidget);
}

}  // namespace engine
