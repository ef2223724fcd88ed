#pragma once
// Centre-on-child: sits on a scroll view's content (any object under the scroll view's panel) and keeps one
// of that object's children centred in the view's window.
//
// On request it centres a chosen child (CenterOn) or the child nearest the window's centre (Recenter). While
// it is enabled it also recentres by itself when the scroll view comes to rest after a drag; a drag that ends
// while it is switched off is recentred when it is switched on again. The motion is a spring on the scroll
// view's panel (engine/ui/ui_scroll_view.h, SpringPanel), which runs on unscaled time, so it keeps moving
// while the game is paused; CenterOn with instant jumps at once instead.
//
// Each centring reports through OnCenter() (CenteredObject() tells which child) as soon as the child is
// chosen, and through OnFinished() once the spring has brought it there (at once for an instant jump).
//
// Template properties: "springStrength" (default 8).

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class Transform;
class UIScrollView;

class UICenterOnChild : public Component {
 public:
  float SpringStrength() const { return m_springStrength; }
  void SetSpringStrength(float strength) { m_springStrength = strength; }

  // The scroll view above this object, or null.
  UIScrollView* ScrollView() const;
  // The active child of this object whose centre lies nearest the window's centre; null when there is none.
  Transform* NearestChild() const;
  // Moves the content so the child's centre meets the window's centre (by the spring unless instant) and
  // reports it. A null child, or no scroll view above, does nothing.
  void CenterOn(Transform* child, bool instant = false);
  // Centres the nearest child.
  void Recenter();

  // The child chosen last; null before the first centring or once it is gone.
  GameObject* CenteredObject() const { return m_centered.Get(); }
  UICallbackList& OnCenter() { return m_onCenter; }
  UICallbackList& OnFinished() { return m_onFinished; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Properties(PropertyIO& io);

 private:
  void Hook();
  void OnStoppedMoving();

  float m_springStrength = 8.0f;
  Handle<GameObject> m_centered;
  Handle<UIScrollView> m_scrollView;  // the view whose callbacks are hooked
  uint64_t m_dragHook = 0, m_stopHook = 0, m_springHook = 0;
  bool m_afterDrag = false;  // a drag happened and its rest has not been recentred yet
  UICallbackList m_onCenter, m_onFinished;
};

}  // namespace engine
