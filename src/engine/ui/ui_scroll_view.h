#pragma once
// Scroll views: a panel whose content the player drags.
//
// The scroll view sits on a panel's object with soft clipping. Dragging moves that object and shifts the
// panel's clip offset back by the same amount, so the window stays in place while the content slides
// under it. Content is every widget below the object; its extent is Bounds(). On release the content
// keeps its momentum and, when it has left the window (top or left edge of the content past the window's,
// or the far edge short of it while there is room), springs back. All motion after release runs on
// unscaled time.
//
// Children with a collider and a UIDragScrollView pass their drags on to the scroll view above them, so
// the whole list drags wherever it is touched.
//
// Template properties: "movement" ("Horizontal", "Vertical", "Unrestricted"), "dragEffect" ("None",
// "Momentum", "MomentumAndSpring"), "momentumAmount" (default 35), "restrictWithinPanel" (bool, default
// true), "disableDragIfFits" (bool), "contentPivot" (the pivot ResetPosition aligns to, default TopLeft).

#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class UIPanel;

class UIScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement GetMovement() const { return m_movement; }
  void SetMovement(Movement movement) { m_movement = movement; }
  DragEffect GetDragEffect() const { return m_dragEffect; }
  void SetDragEffect(DragEffect effect) { m_dragEffect = effect; }
  bool RestrictWithinPanel() const { return m_restrictWithinPanel; }
  void SetRestrictWithinPanel(bool restrict) { m_restrictWithinPanel = restrict; }
  bool DisableDragIfFits() const { return m_disableDragIfFits; }
  void SetDisableDragIfFits(bool disable) { m_disableDragIfFits = disable; }
  UIPivot ContentPivot() const { return m_contentPivot; }
  void SetContentPivot(UIPivot pivot) { m_contentPivot = pivot; }

  UIPanel* Panel() const;
  // The extent of the content in the panel's local units (empty when there is none).
  UIRect Bounds() const;
  // Whether the content fits in the window along the scrolling axes (no drag needed).
  bool ShouldMoveHorizontally() const;
  bool ShouldMoveVertically() const;
  bool IsDragging() const { return m_pressed && m_dragStarted; }
  // Whether anything (drag, momentum, spring) is still moving the content.
  bool IsMoving() const;

  // Moves the content by a local offset, keeping the window in place.
  void MoveRelative(const Vector3& offset);
  // Moves the content back inside the window; with instant at once, else by a spring. Answers whether it
  // had to move.
  bool RestrictWithinBounds(bool instant);
  // Puts the content back to its start: its pivot point aligned with the window's (top-left by default).
  void ResetPosition();
  // Moves the content so the child's centre sits at the window's centre; by a spring unless instant.
  void CenterOn(Transform* child, bool instant = false);
  // Stops the momentum and any spring.
  void DisableSpring();

  // The pointer went down (true) or up (false) on the content, and a drag by a window-pixel delta.
  void Press(bool pressed);
  void Drag(const Vector2& screenDelta);

  UICallbackList& OnDragStarted() { return m_onDragStarted; }
  UICallbackList& OnDragFinished() { return m_onDragFinished; }
  // Runs once when the content comes to rest after a drag, its momentum and spring.
  UICallbackList& OnStoppedMoving() { return m_onStoppedMoving; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void Properties(PropertyIO& io);

  // The scroll view of an object or its nearest parent that has one.
  static UIScrollView* Find(GameObject* object);

 private:
  friend class SpringPanel;
  Vector3 ConstrainOffset() const;
  void StartSpring(const Vector3& localTarget);

  Movement m_movement = Movement::Vertical;
  DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
  float m_momentumAmount = 35.0f;
  bool m_restrictWithinPanel = true;
  bool m_disableDragIfFits = false;
  UIPivot m_contentPivot = UIPivot::TopLeft;
  std::string m_movementName = "Vertical", m_dragEffectName = "MomentumAndSpring", m_contentPivotName = "TopLeft";

  bool m_pressed = false;
  bool m_dragStarted = false;
  bool m_watchStop = false;
  Vector3 m_momentum{0, 0, 0};
  UICallbackList m_onDragStarted, m_onDragFinished, m_onStoppedMoving;
};

// Moves a scroll view's panel object to a target with a spring, keeping the clip window in place.
class SpringPanel : public Component {
 public:
  static SpringPanel* Begin(GameObject* panelObject, const Vector3& localTarget, float strength);
  const Vector3& Target() const { return m_target; }
  UICallbackList& OnFinishedList() { return m_onFinished; }
  void Update() override;

 private:
  Vector3 m_target{0, 0, 0};
  float m_strength = 10.0f;
  UICallbackList m_onFinished;
};

// Passes its object's presses and drags on to the scroll view above it.
class UIDragScrollView : public Component, public UIEventReceiver {
 public:
  UIScrollView* ScrollView() const;
  void OnPress(bool pressed) override;
  void OnDrag(const Vector2& delta) override;
};

}  // namespace engine
