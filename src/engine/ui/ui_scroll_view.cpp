/*
 * Turns pointer input into movement of a panel's content and decides how it comes to rest.
 * UIDragScrollView forwards presses and drags to the nearest scroll view above it, where Drag
 * moves the content and builds up m_momentum. After release LateUpdate spends that momentum, or a
 * SpringPanel on the same object pulls the content to a target. Both end in MoveRelative, which
 * shifts the transform and the clip offset in opposite directions. Press(true) must come before
 * Drag, which otherwise does nothing, and m_watchStop carries the pending stop notice from a
 * release or CenterOn to LateUpdate.
 */
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
// Both tables are indexed by the enum's integer value in Properties, so their order must match
// Movement and DragEffect, and the reading loop there counts on three entries in each.
const char* const kMovementNames[] = {"Horizontal", "Vertical", "Unrestricted"};
const char* const kDragEffectNames[] = {"None", "Momentum", "MomentumAndSpring"};
constexpr float kRestrictStrength = 13.0f;
constexpr float kCenterStrength = 10.0f;
constexpr float kStopSpeed = 1.0f;  // UI units a second below which momentum ends

// The share of the remaining distance to cover in dt, independent of frame rate. Strength 13
// covers 13% in a 1/60 s frame; at 1/30 s it gives 1 - 0.87^2, about 24%, the same as two short
// frames. The cap at 0.99 keeps the base of the power positive.
float SpringFactor(float strength, float dt) {
  return 1.0f - std::pow(1.0f - std::min(0.99f, strength * 0.01f), dt * 60.0f);
}

UIRect WindowOf(const UIPanel* panel) {
  Vector4 r = panel->FinalClipRegion();
  return UIRect::FromCenter({r.x, r.y}, {r.z, r.w});
}

float PixelAdjustment() {
  UIRoot* root = UIRoot::First();
  return root ? root->PixelSizeAdjustment() : 1.0f;
}
}  // namespace

UIPanel* UIScrollView::Panel() const { return GetComponent<UIPanel>(); }

UIScrollView* UIScrollView::Find(GameObject* object) {
  for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    if (auto* view = t->GetGameObject()->GetComponent<UIScrollView>()) return view;
  }
  return nullptr;
}

// Corners are taken into this object's local space, the space of the clip region, so the two
// rectangles can be compared directly. Disabled widgets don't count. With no widget left the
// result is inverted (max below min), which callers test with IsEmpty.
UIRect UIScrollView::Bounds() const {
  const Transform* self = GetTransform();
  bool any = false;
  UIRect out;
  for (UIWidget* w : GetComponentsInChildren<UIWidget>()) {
    if (!w->Enabled()) continue;
    Vector3 c[4];
    w->WorldCorners(c);
    for (const auto& world : c) {
      Vector3 p = self->InverseTransformPoint(world);
      if (!any) {
        out = {p.x, p.y, p.x, p.y};
        any = true;
      }
      out.xMin = std::min(out.xMin, p.x);
      out.yMin = std::min(out.yMin, p.y);
      out.xMax = std::max(out.xMax, p.x);
      out.yMax = std::max(out.yMax, p.y);
    }
  }
  if (!any) return {0, 0, -1, -1};
  return out;
}

// True when the content is wider than the window by more than half a unit: 200.4 units in a window
// of 200 still count as fitting.
bool UIScrollView::ShouldMoveHorizontally() const {
  UIPanel* panel = Panel();
  UIRect b = Bounds();
  return panel && !b.IsEmpty() && b.Width() > WindowOf(panel).Width() + 0.5f;
}

bool UIScrollView::ShouldMoveVertically() const {
  UIPanel* panel = Panel();
  UIRect b = Bounds();
  return panel && !b.IsEmpty() && b.Height() > WindowOf(panel).Height() + 0.5f;
}

bool UIScrollView::IsMoving() const {
  if (m_pressed) return true;
  if (glm::length(m_momentum) > kStopSpeed) return true;
  auto* spring = GetComponent<SpringPanel>();
  return spring && spring->Enabled();
}

// The clip offset lives in the space that has just moved, so it takes the opposite shift: moving
// content by +20 lowers the clip offset by 20, and the window stays where it was on screen.
void UIScrollView::MoveRelative(const Vector3& offset) {
  Transform* t = GetTransform();
  t->SetLocalPosition(t->LocalPosition() + offset);
  if (UIPanel* panel = Panel()) {
    Vector2 clip = panel->ClipOffset();
    panel->SetClipOffset({clip.x - offset.x, clip.y - offset.y});
    panel->Refresh();
  }
}

Vector3 UIScrollView::ConstrainOffset() const {
  UIPanel* panel = Panel();
  UIRect b = Bounds();
  if (!panel || b.IsEmpty()) return {0, 0, 0};
  UIRect w = WindowOf(panel);
  Vector2 pivot = PivotOffset(m_contentPivot);
  Vector3 d(0, 0, 0);
  if (b.Width() <= w.Width()) {
    // Content narrower than the window sits where its pivot says.
    d.x = (w.xMin + (w.Width() - b.Width()) * pivot.x) - b.xMin;
  } else if (b.xMin > w.xMin) {
    d.x = w.xMin - b.xMin;
  } else if (b.xMax < w.xMax) {
    d.x = w.xMax - b.xMax;
  }
  if (b.Height() <= w.Height()) {
    // With a pivot.y of 1, content 80 high in a window of 200 gets its lower edge 120 above the
    // window's, so the tops meet.
    d.y = (w.yMin + (w.Height() - b.Height()) * pivot.y) - b.yMin;
  } else if (b.yMax < w.yMax) {
    d.y = w.yMax - b.yMax;
  } else if (b.yMin > w.yMin) {
    d.y = w.yMin - b.yMin;
  }
  if (m_movement == Movement::Horizontal) d.y = 0;
  if (m_movement == Movement::Vertical) d.x = 0;
  return d;
}

void UIScrollView::StartSpring(const Vector3& localTarget) {
  SpringPanel::Begin(GetGameObject(), localTarget, kRestrictStrength);
}

// Corrections under half a unit are ignored, so rounding doesn't restart a spring. The spring path
// leaves m_momentum alone; callers clear it first, or LateUpdate would push against the spring.
bool UIScrollView::RestrictWithinBounds(bool instant) {
  Vector3 d = ConstrainOffset();
  if (glm::length(d) < 0.5f) return false;
  if (instant) {
    DisableSpring();
    MoveRelative(d);
  } else {
    StartSpring(GetTransform()->LocalPosition() + d);
  }
  return true;
}

void UIScrollView::ResetPosition() {
  DisableSpring();
  UIPanel* panel = Panel();
  UIRect b = Bounds();
  if (!panel || b.IsEmpty()) return;
  UIRect w = WindowOf(panel);
  Vector2 pivot = PivotOffset(m_contentPivot);
  // Unlike ConstrainOffset this aligns the pivots even when the content is larger than the window;
  // the size difference is then negative and the same formula holds.
  Vector3 d((w.xMin + (w.Width() - b.Width()) * pivot.x) - b.xMin, (w.yMin + (w.Height() - b.Height()) * pivot.y) - b.yMin,
            0);
  if (m_movement == Movement::Horizontal) d.y = 0;
  if (m_movement == Movement::Vertical) d.x = 0;
  MoveRelative(d);
}

void UIScrollView::CenterOn(Transform* child, bool instant) {
  UIPanel* panel = Panel();
  if (!child || !panel) return;
  Vector3 p = GetTransform()->InverseTransformPoint(child->Position());
  if (auto* w = child->GetGameObject()->GetComponent<UIWidget>()) {
    Vector3 c[4];
    w->WorldCorners(c);
    // Opposite corners give the widget's true centre, whereas its transform position depends on
    // its pivot.
    p = GetTransform()->InverseTransformPoint((c[0] + c[2]) * 0.5f);
  }
  Vector4 r = panel->FinalClipRegion();
  Vector3 d(r.x - p.x, r.y - p.y, 0);
  if (m_movement == Movement::Horizontal) d.y = 0;
  if (m_movement == Movement::Vertical) d.x = 0;
  m_momentum = {0, 0, 0};
  if (instant) {
    DisableSpring();
    MoveRelative(d);
  } else {
    SpringPanel::Begin(GetGameObject(), GetTransform()->LocalPosition() + d, kCenterStrength);
  }
  m_watchStop = true;
}

void UIScrollView::DisableSpring() {
  if (auto* spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
  m_momentum = {0, 0, 0};
}

void UIScrollView::Press(bool pressed) {
  if (pressed) {
    m_pressed = true;
    m_dragStarted = false;
    DisableSpring();
    return;
  }
  // A release without a matching press is ignored.
  if (!m_pressed) return;
  m_pressed = false;
  if (m_dragStarted) {
    m_dragStarted = false;
    // Both flags are already cleared here, so a listener sees IsDragging() as false.
    m_onDragFinished.Invoke();
  }
  // Drag gathers momentum whatever the effect is, so it has to be dropped here for None.
  if (m_dragEffect == DragEffect::None) m_momentum = {0, 0, 0};
  if (m_restrictWithinPanel && m_dragEffect == DragEffect::MomentumAndSpring && glm::length(ConstrainOffset()) >= 0.5f) {
    m_momentum = {0, 0, 0};
    RestrictWithinBounds(false);
  } else if (m_restrictWithinPanel && m_dragEffect != DragEffect::MomentumAndSpring) {
    RestrictWithinBounds(true);
  }
  // Set on a release without a drag too, so LateUpdate reports the stop once nothing moves.
  m_watchStop = true;
}

void UIScrollView::Drag(const Vector2& screenDelta) {
  if (!m_pressed) return;
  if (m_disableDragIfFits && !ShouldMoveHorizontally() && !ShouldMoveVertically()) return;
  if (!m_dragStarted) {
    m_dragStarted = true;
    m_onDragStarted.Invoke();
  }
  Vector3 offset(screenDelta.x * PixelAdjustment(), screenDelta.y * PixelAdjustment(), 0);
  if (m_movement == Movement::Horizontal) offset.y = 0;
  if (m_movement == Movement::Vertical) offset.x = 0;
  if (m_restrictWithinPanel && m_dragEffect == DragEffect::MomentumAndSpring) {
    // Past the edge the content follows the finger at half speed, so the player feels the end.
    Vector3 c = ConstrainOffset();
    if (std::fabs(c.x) > 0.5f) offset.x *= 0.5f;
    if (std::fabs(c.y) > 0.5f) offset.y *= 0.5f;
  }
  MoveRelative(offset);
  // The floor of 1/120 s avoids a division by zero and huge speeds from very short frames.
  float dt = std::max(Time::UnscaledDeltaTime(), 1.0f / 120.0f);
  Vector3 velocity = offset / dt * (m_momentumAmount / 35.0f);
  // Averaging with the previous value smooths uneven pointer steps. At the default amount of 35,
  // 12 units in 1/60 s are 720 units a second; starting from rest the momentum becomes 360, then
  // 540 after a second such step.
  m_momentum = m_momentum * 0.5f + velocity * 0.5f;
  if (m_restrictWithinPanel && m_dragEffect == DragEffect::None) RestrictWithinBounds(true);
}

void UIScrollView::Awake() {}

void UIScrollView::Start() {}

void UIScrollView::LateUpdate() {
  float dt = Time::UnscaledDeltaTime();
  if (!m_pressed && m_dragEffect != DragEffect::None && glm::length(m_momentum) > kStopSpeed) {
    MoveRelative(m_momentum * dt);
    // Exponential decay doesn't depend on frame rate; at 60 frames a second about 86% of the speed
    // is left after each frame.
    m_momentum *= std::exp(-9.0f * dt);
    if (m_restrictWithinPanel && glm::length(ConstrainOffset()) >= 0.5f) {
      m_momentum = {0, 0, 0};
      if (m_dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
      else RestrictWithinBounds(true);
    }
    if (glm::length(m_momentum) <= kStopSpeed) m_momentum = {0, 0, 0};
  }
  if (m_watchStop && !IsMoving()) {
    // Cleared before the callback, so a listener that calls CenterOn can arm the next notice
    // without losing it.
    m_watchStop = false;
    m_onStoppedMoving.Invoke();
  }
}

void UIScrollView::Properties(PropertyIO& io) {
  if (!io.IsReading()) {
    m_movementName = kMovementNames[static_cast<int>(m_movement)];
    m_dragEffectName = kDragEffectNames[static_cast<int>(m_dragEffect)];
    m_contentPivotName = PivotName(m_contentPivot);
  }
  io.Field("movement", m_movementName);
  io.Field("dragEffect", m_dragEffectName);
  io.Field("momentumAmount", m_momentumAmount);
  io.Field("restrictWithinPanel", m_restrictWithinPanel);
  io.Field("disableDragIfFits", m_disableDragIfFits);
  io.Field("contentPivot", m_contentPivotName);
  if (io.IsReading()) {
    // A name that matches no entry leaves the current value unchanged.
    for (int i = 0; i < 3; ++i) {
      if (m_movementName == kMovementNames[i]) m_movement = static_cast<Movement>(i);
      if (m_dragEffectName == kDragEffectNames[i]) m_dragEffect = static_cast<DragEffect>(i);
    }
    m_contentPivot = PivotFromName(m_contentPivotName);
  }
}

// --- SpringPanel ---

SpringPanel* SpringPanel::Begin(GameObject* panelObject, const Vector3& localTarget, float strength) {
  if (!panelObject) return nullptr;
  auto* spring = panelObject->GetComponent<SpringPanel>();
  // One spring is reused for each object, so a new call redirects a running spring instead of
  // adding a second that would compete with it.
  if (!spring) spring = panelObject->AddComponent<SpringPanel>();
  spring->m_target = localTarget;
  spring->m_strength = strength;
  spring->SetEnabled(true);
  return spring;
}

void SpringPanel::Update() {
  float dt = Time::UnscaledDeltaTime();
  Transform* t = GetTransform();
  Vector3 current = t->LocalPosition();
  Vector3 next = current + (m_target - current) * SpringFactor(m_strength, dt);
  // The eased step never quite arrives, so within half a unit it snaps to the target. The delta is
  // taken afterwards to include that last bit.
  bool done = glm::length(m_target - next) < 0.5f;
  if (done) next = m_target;
  Vector3 delta = next - current;
  if (auto* view = GetComponent<UIScrollView>()) {
    view->MoveRelative(delta);
  } else {
    t->SetLocalPosition(next);
    // Without a scroll view the clip offset is shifted here, as MoveRelative would do.
    if (auto* panel = GetComponent<UIPanel>()) {
      Vector2 clip = panel->ClipOffset();
      panel->SetClipOffset({clip.x - delta.x, clip.y - delta.y});
    }
  }
  if (done) {
    // Disabled before the callback, so a listener may call Begin again and the new spring stays
    // on. A spring halted by DisableSpring doesn't reach this callback.
    SetEnabled(false);
    m_onFinished.Invoke();
  }
}

// --- UIDragScrollView ---

UIScrollView* UIDragScrollView::ScrollView() const { return UIScrollView::Find(GetGameObject()); }

// The view is looked up on each event, so an object moved to another list reports to its new
// parent; with no view above, the event is dropped.
void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* view = ScrollView()) view->Press(pressed);
}

void UIDragScrollView::OnDrag(const Vector2& delta) {
  if (UIScrollView* view = ScrollView()) view->Drag(delta);
}

}  // namespace engine
