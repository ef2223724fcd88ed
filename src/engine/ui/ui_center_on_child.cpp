/*
 * Turns the gap between a child's centre and the window's centre into a move of the scroll view.
 * Hook subscribes to the view's callbacks: a drag start sets m_afterDrag, and the next stop clears
 * it and recentres. Recentring picks the nearest active child and goes through CenterOn, which
 * announces the choice before the motion and the arrival after it.
 */
#include "engine/ui/ui_center_on_child.h"

#include <limits>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/property_io.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

// A child's centre in world space: the middle of its widget's rectangle, or its position without a widget.
Vector3 CentreOf(Transform* child) {
  if (auto* widget = child->GetGameObject()->GetComponent<UIWidget>()) {
    Vector3 c[4];
    widget->WorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
  }
  return child->Position();
}

// The offset, in the scroll view's local units, that brings a world point to the window's centre.
Vector3 OffsetToCentre(UIScrollView* view, const Vector3& world) {
  // With the window's centre at (0, 0) and the child at (120, -40), the offset is (-120, 40). A
  // view that moves only horizontally drops the y part and gets (-120, 0).
  const Vector3 p = view->GetTransform()->InverseTransformPoint(world);
  const Vector4 r = view->Panel()->FinalClipRegion();
  Vector3 d(r.x - p.x, r.y - p.y, 0);
  if (view->GetMovement() == UIScrollView::Movement::Horizontal) d.y = 0;
  if (view->GetMovement() == UIScrollView::Movement::Vertical) d.x = 0;
  return d;
}

}  // namespace

UIScrollView* UICenterOnChild::ScrollView() const { return UIScrollView::Find(GetGameObject()); }

void UICenterOnChild::Start() { Hook(); }

void UICenterOnChild::OnEnable() {
  Hook();
  // A drag that came to rest while the component was off is centred now.
  if (m_afterDrag) {
    UIScrollView* view = ScrollView();
    // A view still in motion is left alone: m_afterDrag stays set, so its stop callback recentres
    // later.
    if (view && !view->IsMoving()) {
      m_afterDrag = false;
      Recenter();
    }
  }
}

void UICenterOnChild::OnDestroy() {
  // The view may be destroyed before this component, so callbacks are removed only while the
  // handle still resolves.
  if (UIScrollView* view = m_scrollView.Get()) {
    view->OnDragStarted().Remove(m_dragHook);
    view->OnStoppedMoving().Remove(m_stopHook);
    if (auto* spring = view->GetComponent<SpringPanel>()) spring->OnFinishedList().Remove(m_springHook);
  }
  m_scrollView = nullptr;
}

void UICenterOnChild::Hook() {
  UIScrollView* view = ScrollView();
  // Start, OnEnable and CenterOn all come here; without this early return a repeated call would
  // subscribe twice to the same view.
  if (!view || m_scrollView.Get() == view) return;
  if (UIScrollView* old = m_scrollView.Get()) {
    old->OnDragStarted().Remove(m_dragHook);
    old->OnStoppedMoving().Remove(m_stopHook);
  }
  m_scrollView = view;
  // The callbacks capture a handle rather than this, since the view can outlive the component.
  Handle<UICenterOnChild> self(this);
  m_dragHook = view->OnDragStarted().Add([self] {
    if (UICenterOnChild* me = self.Get()) me->m_afterDrag = true;
  });
  m_stopHook = view->OnStoppedMoving().Add([self] {
    if (UICenterOnChild* me = self.Get()) me->OnStoppedMoving();
  });
}

void UICenterOnChild::OnStoppedMoving() {
  // A stop without a preceding drag start is ignored. While disabled the flag is kept, which is
  // what OnEnable looks for.
  if (!m_afterDrag || !Enabled()) return;
  m_afterDrag = false;
  Recenter();
}

Transform* UICenterOnChild::NearestChild() const {
  UIScrollView* view = ScrollView();
  if (!view || !view->Panel()) return nullptr;
  Transform* self = GetTransform();
  Transform* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < self->ChildCount(); ++i) {
    Transform* child = self->GetChild(i);
    if (!child || !child->GetGameObject()->ActiveInHierarchy()) continue;
    // Measured on both axes, so a child parked far off to the side is never the nearest one.
    const Vector3 p = view->GetTransform()->InverseTransformPoint(CentreOf(child));
    const Vector4 r = view->Panel()->FinalClipRegion();
    // Squared distance is enough for comparing, and the strict test below keeps the earlier child
    // on a tie.
    const float distance = (r.x - p.x) * (r.x - p.x) + (r.y - p.y) * (r.y - p.y);
    if (distance < best) {
      best = distance;
      nearest = child;
    }
  }
  return nearest;
}

void UICenterOnChild::Recenter() { CenterOn(NearestChild()); }

void UICenterOnChild::CenterOn(Transform* child, bool instant) {
  UIScrollView* view = ScrollView();
  if (!child || !view || !view->Panel()) return;
  Hook();
  const Vector3 d = OffsetToCentre(view, CentreOf(child));
  view->DisableSpring();
  // Set before the callbacks run, so a listener of OnCenter already reads the new child from
  // CenteredObject().
  m_centered = child->GetGameObject();
  m_onCenter.Invoke();
  if (instant) {
    view->MoveRelative(d);
    m_onFinished.Invoke();
    return;
  }
  SpringPanel* spring = SpringPanel::Begin(view->GetGameObject(), view->GetTransform()->LocalPosition() + d, m_springStrength);
  // The previous centring's callback is dropped first, so a spring used again does not report one
  // arrival twice.
  spring->OnFinishedList().Remove(m_springHook);
  Handle<UICenterOnChild> self(this);
  m_springHook = spring->OnFinishedList().Add(
      [self] {
        if (UICenterOnChild* me = self.Get()) me->m_onFinished.Invoke();
      },
      true);
}

void UICenterOnChild::Properties(PropertyIO& io) { io.Field("springStrength", m_springStrength); }

}  // namespace engine
