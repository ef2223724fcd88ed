#pragma once
// A component that turns an object's pointer events into callbacks, for objects that need no component
// of their own: UIEventListener::Get(object)->onClick = [](GameObject* go) { ... }. Each callback, when
// set, gets the object; onPress gets whether the pointer went down (true) or up (false), onRelease runs
// on the way up only, onDrag gets the move in window pixels.

#include <functional>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_events.h"

namespace engine {

class UIEventListener : public Component, public UIEventReceiver {
 public:
  // The object's listener, added when it has none; null for a null object.
  static UIEventListener* Get(GameObject* object);

  std::function<void(GameObject*)> onClick;
  std::function<void(GameObject*, bool)> onPress;
  std::function<void(GameObject*)> onRelease;
  std::function<void(GameObject*)> onDragStart;
  std::function<void(GameObject*, Vector2)> onDrag;
  std::function<void(GameObject*)> onDragEnd;
  std::function<void(GameObject*, bool)> onHover;

  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(const Vector2& delta) override;
  void OnDragEnd() override;
  void OnHover(bool over) override;
};

}  // namespace engine
