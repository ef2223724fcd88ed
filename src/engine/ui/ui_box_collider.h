#pragma once
// The hit area of a widget or panel: a box in the object's local units. The UI camera only hits objects
// with an enabled collider on an active object. It can be switched on and off while its object is
// inactive. A collider on an object with a widget takes that widget's depth; a collider on a panel's own
// object lies behind all of that panel's widgets (so tapping beside a dialog's buttons reaches the panel);
// any other collider takes the highest depth of the widgets below it.
//
// Template properties: "center" ([x, y, z]), "size" ([x, y, z]), "fitWidget" (bool, default true: the box
// follows the widget on the same object each frame).

#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;

class UIBoxCollider : public Component {
 public:
  UIBoxCollider();
  ~UIBoxCollider() override;

  const Vector3& Center() const { return m_center; }
  void SetCenter(const Vector3& center) { m_center = center; }
  const Vector3& Size() const { return m_size; }
  void SetSize(const Vector3& size) { m_size = size; }
  bool FitsWidget() const { return m_fitWidget; }
  void SetFitsWidget(bool fit) { m_fitWidget = fit; }

  // Sets the box to the widget on the same object (nothing when there is none).
  void FitToWidget();
  // The box in world units on the screen plane.
  UIRect WorldRect() const;

  // Every collider, enabled or not, on active objects or not.
  static const std::vector<UIBoxCollider*>& All();

  void Awake() override;
  void OnDestroy() override;
  void Properties(PropertyIO& io);

 private:
  Vector3 m_center{0, 0, 0};
  Vector3 m_size{0, 0, 0};
  bool m_fitWidget = true;
  bool m_registered = false;
};

}  // namespace engine
