/*
 * Finds the topmost collider under the pointer and turns touch or mouse input into press, drag,
 * click and hover events. Update stores the frame's pointer values in the m_frame fields, then
 * ProcessPointer compares them with m_pointer, which carries a press from one frame to the next.
 * Raycast picks the object by HitOrder, and Notify delivers the event to its receivers.
 * ProcessTouchAgain replays the stored values, so it depends on an earlier Update having filled
 * them. Enabled cameras share one list, from which Main chooses.
 */
#include "engine/ui/ui_camera.h"

#include <algorithm>
#include <climits>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/templates/property_io.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
std::vector<UICamera*>& Cameras() {
  static std::vector<UICamera*> all;
  return all;
}

// Compares panel depth first and widget depth second: a widget of depth 0 in a panel of depth 2
// beats one of depth 50 in a panel of depth 1. The values just above LLONG_MIN serve as ranks for
// colliders that have no depth of their own.
struct HitOrder {
  long long panelDepth = LLONG_MIN;
  long long widgetDepth = LLONG_MIN;
  bool operator>(const HitOrder& o) const {
    if (panelDepth != o.panelDepth) return panelDepth > o.panelDepth;
    return widgetDepth > o.widgetDepth;
  }
};

// Where a collider lies in the drawing order (engine/ui/ui_box_collider.h has the rules).
HitOrder OrderOf(const UIBoxCollider& collider) {
  HitOrder order;
  GameObject* object = collider.GetGameObject();
  UIWidget* widget = object->GetComponent<UIWidget>();
  UIPanel* panel = widget ? widget->Panel() : nullptr;
  if (!panel) {
    // The search starts at the object itself, so a collider on a panel's own object finds that
    // panel.
    for (Transform* t = object->GetTransform(); t && !panel; t = t->Parent()) {
      panel = t->GetGameObject()->GetComponent<UIPanel>();
    }
  }
  // Without a panel, the collider ranks behind those whose panel has an ordinary depth.
  order.panelDepth = panel ? panel->Depth() : LLONG_MIN + 1;
  if (widget) {
    order.widgetDepth = widget->Depth();
  } else if (object->GetComponent<UIPanel>()) {
    order.widgetDepth = LLONG_MIN + 1;  // behind every widget of its own panel
  } else {
    // One above the rank of the panel's own collider, so a collider with no widgets below it still
    // lies in front of that one.
    long long best = LLONG_MIN + 2;
    for (UIWidget* child : object->GetComponentsInChildren<UIWidget>()) {
      // Widgets of a nested panel are left out, because their depths count within that other
      // panel.
      if (child->Panel() == panel) best = std::max<long long>(best, child->Depth());
    }
    order.widgetDepth = best;
  }
  return order;
}

// Whether a world point lies inside the clip windows of every clipping panel above a transform.
bool InsideClipping(const Transform* t, const Vector3& point) {
  for (; t; t = t->Parent()) {
    auto* panel = t->GetGameObject()->GetComponent<UIPanel>();
    // The walk goes on past a panel that contains the point, so nested clip windows must all
    // contain it. A disabled or inactive panel does not clip.
    if (panel && panel->HasClipping() && panel->IsActiveAndEnabled() && !panel->IsVisible(point)) return false;
  }
  return true;
}
}  // namespace

void UICamera::SetInputEnabled(bool enabled) { s_inputEnabled = enabled; }

const std::vector<UICamera*>& UICamera::List() { return Cameras(); }

UICamera* UICamera::Main() {
  if (UIRoot* root = UIRoot::First()) {
    UICamera* camera = root->Camera();
    if (camera && camera->IsActiveAndEnabled()) return camera;
  }
  // OnEnable appends and OnDisable erases, so the front is the camera that has been enabled
  // longest.
  return Cameras().empty() ? nullptr : Cameras().front();
}

UIRoot* UICamera::Root() const {
  Transform* parent = GetTransform()->Parent();
  return parent ? parent->GetGameObject()->GetComponent<UIRoot>() : nullptr;
}

UIRect UICamera::ViewRect() const {
  UIRoot* root = Root();
  if (!root) root = UIRoot::First();
  // With no root at all, one UI unit equals one window pixel.
  Vector2 size = root ? root->ViewSize() : Vector2(Device::ScreenWidth(), Device::ScreenHeight());
  Vector3 p = GetTransform()->Position();
  return UIRect::FromCenter({p.x, p.y}, size);
}

Vector3 UICamera::ScreenToWorldPoint(const Vector2& screen) const {
  UIRect view = ViewRect();
  // At least 1, so a window of zero size does not divide by zero.
  float w = static_cast<float>(std::max(1, Device::ScreenWidth()));
  float h = static_cast<float>(std::max(1, Device::ScreenHeight()));
  // With a view 1000 wide centred on x = 0 and a window 2000 pixels wide, pixel x = 500 gives -500
  // + 500 / 2000 * 1000 = -250. The y axis is not flipped: both grow in the same direction.
  return {view.xMin + screen.x / w * view.Width(), view.yMin + screen.y / h * view.Height(),
          GetTransform()->Position().z};
}

Vector2 UICamera::WorldToScreenPoint(const Vector3& world) const {
  UIRect view = ViewRect();
  float w = static_cast<float>(std::max(1, Device::ScreenWidth()));
  float h = static_cast<float>(std::max(1, Device::ScreenHeight()));
  return {(world.x - view.xMin) / view.Width() * w, (world.y - view.yMin) / view.Height() * h};
}

bool UICamera::Raycast(const Vector2& screen, UIHit& hit) const {
  // Cleared first, so a miss never leaves an earlier result in the caller's hit.
  hit = {};
  Vector3 point = ScreenToWorldPoint(screen);
  if (!ViewRect().Contains({point.x, point.y})) return false;
  UIRoot* root = Root();
  const Transform* rootTransform = root ? root->GetTransform() : nullptr;
  HitOrder best;
  bool found = false;
  for (UIBoxCollider* collider : UIBoxCollider::All()) {
    if (!collider->IsActiveAndEnabled()) continue;
    const Transform* t = collider->GetTransform();
    // A camera under a root hits only that root's tree; one without a root considers every
    // collider.
    if (rootTransform && !t->IsChildOf(rootTransform)) continue;
    if (!collider->WorldRect().Contains({point.x, point.y})) continue;
    // The clip test and OrderOf climb the hierarchy, so they run only for colliders that already
    // contain the point.
    if (!InsideClipping(t, point)) continue;
    HitOrder order = OrderOf(*collider);
    // Among equals the collider made later lies on top.
    if (!found || order > best || !(best > order)) {
      best = order;
      hit.object = collider->GetGameObject();
      hit.collider = collider;
      hit.point = point;
      found = true;
    }
  }
  return found;
}

void UICamera::Notify(GameObject* object, UIEventKind kind, const Vector2& delta) {
  if (!object) return;
  Handle<GameObject> keep(object);
  // The receivers are collected as handles before any is called, because a handler may destroy the
  // object or change its components. A component added by a handler does not get this event.
  std::vector<Handle<Component>> receivers;
  for (Component* c : object->AllComponents()) {
    if (dynamic_cast<UIEventReceiver*>(c)) receivers.emplace_back(c);
  }
  for (const auto& handle : receivers) {
    Component* c = handle.Get();
    // Checked again before each call: once a handler deactivates the object, the remaining
    // receivers are skipped.
    if (!c || !keep.Get() || !c->IsActiveAndEnabled()) continue;
    auto* r = dynamic_cast<UIEventReceiver*>(c);
    switch (kind) {
      case UIEventKind::Press: r->OnPress(true); break;
      case UIEventKind::Release: r->OnPress(false); break;
      case UIEventKind::Click: r->OnClick(); break;
      case UIEventKind::DragStart: r->OnDragStart(); break;
      case UIEventKind::Drag: r->OnDrag(delta); break;
      case UIEventKind::DragEnd: r->OnDragEnd(); break;
      case UIEventKind::HoverIn: r->OnHover(true); break;
      case UIEventKind::HoverOut: r->OnHover(false); break;
    }
  }
}

bool UICamera::IsOverUI() { return HoveredObject() != nullptr; }

GameObject* UICamera::HoveredObject() {
  UICamera* camera = Main();
  if (!camera || !s_inputEnabled) return nullptr;
  UIHit hit;
  if (camera->m_useTouch && Input::TouchCount() > 0) {
    const Touch* t = Input::FirstTouch();
    // Casts afresh on each call instead of returning m_mouseHover, so a collider switched off
    // earlier in the frame no longer counts.
    return camera->Raycast(t->position, hit) ? hit.object : nullptr;
  }
  if (!camera->m_useMouse) return nullptr;
  return camera->Raycast(Input::MousePosition(), hit) ? hit.object : nullptr;
}

GameObject* UICamera::PressedObject() {
  UICamera* camera = Main();
  return camera ? camera->m_pointer.pressed.Get() : nullptr;
}

void UICamera::ProcessTouchAgain() {
  // The hit collider should be off before this call, or the same object is found and notified
  // again.
  if (!IsActiveAndEnabled() || !s_inputEnabled || !m_frameHasPointer) return;
  ProcessPointer(true);
}

void UICamera::OnEnable() {
  Cameras().push_back(this);
  UIChanges::Note();
}

void UICamera::OnDisable() {
  UIChanges::Note();
  auto& all = Cameras();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // With down reset, a release that arrives after the camera is enabled again sends nothing for
  // the old press.
  m_pointer = {};
  m_mouseHover = nullptr;
}

void UICamera::Update() {
  // Reset before the input check, so ProcessTouchAgain does nothing while input is off.
  m_frameHasPointer = false;
  if (!s_inputEnabled) return;
  // The first touch when a finger is down or has just lifted, else the mouse.
  if (m_useTouch && Input::TouchCount() > 0) {
    const Touch* t = Input::FirstTouch();
    bool ended = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled;
    m_frameTouch = true;
    m_frameWentDown = t->phase == TouchPhase::Began;
    m_frameWentUp = ended;
    // A lifted touch still supplies its position, which the release needs for its click test.
    m_frameDown = !ended;
    m_framePosition = t->position;
    m_frameHasPointer = true;
  } else if (m_useMouse) {
    m_frameTouch = false;
    m_frameWentDown = Input::GetMouseButtonDown(0);
    m_frameWentUp = Input::GetMouseButtonUp(0);
    m_frameDown = Input::GetMouseButton(0);
    m_framePosition = Input::MousePosition();
    m_frameHasPointer = true;
  }
  if (m_frameHasPointer) ProcessPointer(false);
}

void UICamera::ProcessPointer(bool reprocess) {
  Vector2 pos = m_framePosition;
  if (!m_frameTouch) {
    // Hover follows the mouse whether or not a button is held.
    UIHit hit;
    GameObject* over = Raycast(pos, hit) ? hit.object : nullptr;
    // Hover is settled before press and release, so a button's OnPress(false) already knows
    // whether the mouse is still over it.
    if (over != m_mouseHover.Get()) {
      if (GameObject* old = m_mouseHover.Get()) Notify(old, UIEventKind::HoverOut);
      m_mouseHover = over;
      if (over) Notify(over, UIEventKind::HoverIn);
    }
  }
  if (reprocess) {
    // The tap of this frame again, for what lies below now.
    UIHit hit;
    GameObject* target = Raycast(pos, hit) ? hit.object : nullptr;
    // The new target takes over the press, so later drags and the release go to it.
    if (m_frameWentDown && !m_frameWentUp) {
      m_pointer.pressed = target;
      m_pointer.down = true;
      m_pointer.dragging = false;
      m_pointer.downPosition = m_pointer.lastPosition = pos;
      if (target) Notify(target, UIEventKind::Press);
    } else if (m_frameWentUp && target) {
      // The touch is already over, so the new target gets the whole tap at once and m_pointer
      // stays untouched.
      Notify(target, UIEventKind::Press);
      Notify(target, UIEventKind::Release);
      Notify(target, UIEventKind::Click);
    }
    return;
  }
  if (m_frameWentDown) {
    UIHit hit;
    GameObject* target = Raycast(pos, hit) ? hit.object : nullptr;
    m_pointer.down = true;
    m_pointer.dragging = false;
    m_pointer.fromTouch = m_frameTouch;
    m_pointer.downPosition = m_pointer.lastPosition = pos;
    m_pointer.pressed = target;
    if (target) Notify(target, UIEventKind::Press);
  } else if (m_pointer.down && m_frameDown) {
    Vector2 delta = pos - m_pointer.lastPosition;
    // Updated even when nothing was pressed or no drag has begun, so each delta covers one step.
    m_pointer.lastPosition = pos;
    if (GameObject* pressed = m_pointer.pressed.Get()) {
      float threshold = m_pointer.fromTouch ? m_dragThreshold : m_mouseDragThreshold;
      // The distance must exceed the threshold. With 40 pixels, a touch from x = 100 to 130 stays
      // a tap; moving on to 145 sends DragStart and then a Drag of 45, not 15.
      if (!m_pointer.dragging && glm::length(pos - m_pointer.downPosition) > threshold) {
        m_pointer.dragging = true;
        Notify(pressed, UIEventKind::DragStart);
        // The first drag carries the whole way moved since the press.
        delta = pos - m_pointer.downPosition;
      }
      // The object pressed keeps getting drags after the pointer has left it; a still pointer
      // sends none.
      if (m_pointer.dragging && (delta.x != 0 || delta.y != 0)) Notify(pressed, UIEventKind::Drag, delta);
    }
  }
  // Not an else branch: a mouse button that goes down and up within one frame must run both the
  // press above and this release.
  if (m_frameWentUp && m_pointer.down) {
    m_pointer.down = false;
    GameObject* pressed = m_pointer.pressed.Get();
    // Cleared before the events go out, so a handler that asks PressedObject() gets null.
    m_pointer.pressed = nullptr;
    if (pressed) {
      Notify(pressed, UIEventKind::Release);
      if (m_pointer.dragging) {
        Notify(pressed, UIEventKind::DragEnd);
      } else {
        UIHit hit;
        // Cast after Release has been delivered, so a handler that moves or disables the collider
        // can prevent the click. Letting go over another object sends no click either.
        if (Raycast(pos, hit) && hit.object == pressed) Notify(pressed, UIEventKind::Click);
      }
    }
    m_pointer.dragging = false;
  }
}

// Covers the settings alone; the pointer state and the global input switch are not template data.
void UICamera::Properties(PropertyIO& io) {
  io.Field("useTouch", m_useTouch);
  io.Field("useMouse", m_useMouse);
  io.Field("dragThreshold", m_dragThreshold);
  io.Field("mouseDragThreshold", m_mouseDragThreshold);
}

}  // namespace engine
