#pragma once
// A box collider: a box of `size` around `center` in the object's space, turned and scaled with the
// object. Rays hit it while it is enabled and its object active (engine/physics/physics.h).
// Template properties: "center", "size", "isTrigger".

#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class PropertyIO;

class BoxCollider : public Component {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  bool isTrigger = false;

  // Every enabled collider of active objects, in no fixed order.
  static const std::vector<BoxCollider*>& All();
  // Grows each time a collider is enabled; ties between hits go to the lower number.
  uint64_t EnableSerial() const { return m_enableSerial; }

  void OnEnable() override;
  void OnDisable() override;
  ~BoxCollider() override { OnDisable(); }
  void Properties(PropertyIO& io);

 private:
  int m_allIndex = -1;
  uint64_t m_enableSerial = 0;
};

}  // namespace engine
