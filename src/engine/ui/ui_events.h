#pragma once
// How the UI camera tells objects what the pointer did. A component that implements UIEventReceiver
// beside Component hears the events of its own object's collider; every such component of the object
// hears them, in the order they were added.
//
//   OnPress(true)   the pointer went down on the object;  OnPress(false) it came up again (anywhere)
//   OnClick()       it came up over the object it went down on without having dragged
//   OnDragStart()   it moved past the drag threshold while down;  OnDrag(delta) every move after that,
//                   with the move in window pixels;  OnDragEnd() it came up after dragging
//   OnHover(bool)   the mouse (not a touch) came over or left the object
// A click message can also be delivered by code: UICamera::Notify(object, UIEventKind::Click).

#include "engine/math/types.h"

namespace engine {

class GameObject;

enum class UIEventKind { Press, Release, Click, DragStart, Drag, DragEnd, HoverIn, HoverOut };

class UIEventReceiver {
 public:
  virtual ~UIEventReceiver() = default;
  virtual void OnPress(bool pressed) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(const Vector2& delta) {}
  virtual void OnDragEnd() {}
  virtual void OnHover(bool over) {}
};

}  // namespace engine
