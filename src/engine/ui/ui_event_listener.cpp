/*
 * Forwards each pointer event to the matching std::function together with the object, and does
 * nothing when that function is empty.
 */
#include "engine/ui/ui_event_listener.h"

namespace engine {

// Repeated calls return the existing listener, so callers share one set of callbacks and a later
// assignment replaces an earlier one.
UIEventListener* UIEventListener::Get(GameObject* object) {
  if (!object) return nullptr;
  if (auto* listener = object->GetComponent<UIEventListener>()) return listener;
  return object->AddComponent<UIEventListener>();
}

void UIEventListener::OnPress(bool pressed) {
  // Copies, so a callback may replace the listener's callbacks while it runs.
  if (auto press = onPress) press(GetGameObject(), pressed);
  if (!pressed) {
    // Read after onPress has run, so a release callback that onPress has just set is already used.
    if (auto release = onRelease) release(GetGameObject());
  }
}

void UIEventListener::OnClick() {
  if (auto click = onClick) click(GetGameObject());
}

void UIEventListener::OnDragStart() {
  if (auto start = onDragStart) start(GetGameObject());
}

void UIEventListener::OnDrag(const Vector2& delta) {
  if (auto drag = onDrag) drag(GetGameObject(), delta);
}

void UIEventListener::OnDragEnd() {
  if (auto end = onDragEnd) end(GetGameObject());
}

void UIEventListener::OnHover(bool over) {
  if (auto hover = onHover) hover(GetGameObject(), over);
}

}  // namespace engine
