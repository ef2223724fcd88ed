/*
 * Fits the design size into the window and keeps the enabled roots in a shared list. The size
 * methods all derive from ActiveHeight, and the list's first root runs the layout pass for every
 * tree.
 */
#include "engine/ui/ui_root.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/templates/property_io.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}
}  // namespace

void UIRoot::SetDesignSize(int width, int height) {
  // At least 1, so ActiveHeight never divides by a zero height.
  m_designWidth = std::max(1, width);
  m_designHeight = std::max(1, height);
  UIChanges::Note();
}

// For a 1080 x 1920 design, a 540 x 1200 window (0.45 against 0.5625) gives 1080 * 1200 / 540 =
// 2400 units; a 1080 x 1080 window gives 1920.
float UIRoot::ActiveHeight() const {
  float w = static_cast<float>(std::max(1, Device::ScreenWidth()));
  float h = static_cast<float>(std::max(1, Device::ScreenHeight()));
  float designAspect = static_cast<float>(m_designWidth) / m_designHeight;
  // A window narrower than the design shows the whole design width, and so more height.
  if (w / h < designAspect) return m_designWidth * h / w;
  return static_cast<float>(m_designHeight);
}

Vector2 UIRoot::ViewSize() const {
  float w = static_cast<float>(std::max(1, Device::ScreenWidth()));
  float h = static_cast<float>(std::max(1, Device::ScreenHeight()));
  float active = ActiveHeight();
  return {active * w / h, active};
}

float UIRoot::PixelSizeAdjustment() const {
  return ActiveHeight() / static_cast<float>(std::max(1, Device::ScreenHeight()));
}

UICamera* UIRoot::Camera() const {
  Transform* t = GetTransform();
  if (t->ChildCount() == 0) return nullptr;
  return t->GetChild(0)->GetGameObject()->GetComponent<UICamera>();
}

UIRoot* UIRoot::First() { return Roots().empty() ? nullptr : Roots().front(); }
const std::vector<UIRoot*>& UIRoot::List() { return Roots(); }

void UIRoot::OnEnable() {
  Roots().push_back(this);
  UIChanges::Note();
}

void UIRoot::OnDisable() {
  UIChanges::Note();
  auto& roots = Roots();
  // Keeps the order of the others, so when the first root goes, the next one enabled takes over
  // the layout pass.
  roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

void UIRoot::LateUpdate() {
  // One pass lays out every tree; the first root runs it.
  if (First() == this) UISystem::Update();
}

void UIRoot::Properties(PropertyIO& io) {
  io.Field("designWidth", m_designWidth);
  io.Field("designHeight", m_designHeight);
  // Passes the loaded values through the setter, which raises them to at least 1 and notes the
  // change.
  SetDesignSize(m_designWidth, m_designHeight);
}

}  // namespace engine
