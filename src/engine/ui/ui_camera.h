#pragma once
// The UI camera: draws its root's widget tree and turns the pointer into widget events.
//
// It lives on the UI root's first child. Its view is the window, in UI units: centred on the camera
// object's position, as wide and high as UIRoot::ViewSize. Drawing and hits both stop when its object is
// inactive or the component disabled (the camera's own switch); hits also stop while the global input
// switch is off (SetInputEnabled), which leaves drawing on.
//
// Pointer. Each frame it reads the first touch (engine/input/input.h) when a finger is down or has just
// lifted, else the mouse's left button, and sends the events of engine/ui/ui_events.h to the object hit.
// The object hit is the one whose collider contains the pointer and that lies on top: highest panel depth,
// then highest widget depth (engine/ui/ui_box_collider.h); z plays no part. Colliders outside their
// panel's clip region are not hit. A drag starts once the pointer has moved more than DragThreshold
// window pixels (touch) or MouseDragThreshold (mouse) from where it went down; after that no click follows.
//
// Template properties: "useTouch", "useMouse" (bool), "dragThreshold", "mouseDragThreshold" (pixels).

#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class UIBoxCollider;
class UIRoot;

struct UIHit {
  GameObject* object = nullptr;
  UIBoxCollider* collider = nullptr;
  Vector3 point{0, 0, 0};  // world UI units
};

class UICamera : public Component {
 public:
  // The global input switch: off, no camera hits or sends anything.
  static bool InputEnabled() { return s_inputEnabled; }
  static void SetInputEnabled(bool enabled);

  // The camera of the first UI root, or of the first enabled camera when no root has one.
  static UICamera* Main();
  static const std::vector<UICamera*>& List();

  // Whether the pointer (first touch, else the mouse) is over a widget with a collider, and the object it
  // is over (for touches: while the finger is down; for the mouse: the hovered object). Null when none.
  static bool IsOverUI();
  static GameObject* HoveredObject();
  // The object the pointer went down on and has not yet released; null when none.
  static GameObject* PressedObject();

  // Delivers an event to every UIEventReceiver of the object (OnClick for UIEventKind::Click).
  static void Notify(GameObject* object, UIEventKind kind, const Vector2& delta = {0, 0});

  // The root it belongs to (its parent's UIRoot).
  UIRoot* Root() const;
  // The window pixel at a world UI point, and back (the screen plane, z of the camera).
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector2& screen) const;
  // The world rectangle it sees.
  UIRect ViewRect() const;
  // The top object under a window pixel, by the rules above; false when nothing is hit.
  bool Raycast(const Vector2& screen, UIHit& hit) const;

  // Runs the pointer handling of this frame again (after a collider was switched off, say, so that the tap
  // reaches what lies below). Press and release of this frame are delivered anew.
  void ProcessTouchAgain();

  bool UsesTouch() const { return m_useTouch; }
  bool UsesMouse() const { return m_useMouse; }
  void SetUseTouch(bool use) { m_useTouch = use; }
  void SetUseMouse(bool use) { m_useMouse = use; }
  float DragThreshold() const { return m_dragThreshold; }
  float MouseDragThreshold() const { return m_mouseDragThreshold; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Properties(PropertyIO& io);

 private:
  struct Pointer {
    bool down = false;
    bool dragging = false;
    bool fromTouch = false;
    Vector2 downPosition{0, 0};
    Vector2 lastPosition{0, 0};
    Handle<GameObject> pressed;
    Handle<GameObject> hovered;
  };
  void ProcessPointer(bool reprocess);

  static inline bool s_inputEnabled = true;
  bool m_useTouch = true;
  bool m_useMouse = true;
  float m_dragThreshold = 40.0f;
  float m_mouseDragThreshold = 4.0f;
  Pointer m_pointer;
  Handle<GameObject> m_mouseHover;
  // What this frame's pointer handling saw, so it can be processed again.
  bool m_frameDown = false, m_frameWentDown = false, m_frameWentUp = false, m_frameTouch = false;
  Vector2 m_framePosition{0, 0};
  bool m_frameHasPointer = false;
};

}  // namespace engine
