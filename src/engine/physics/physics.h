#pragma once
// Ray casts against box colliders.
//
// Raycast answers the nearest hit along the ray within maxDistance; RaycastAll answers every hit. Order
// of RaycastAll: by distance from the ray's origin, nearest first; hits at the same distance (within
// 1e-5) in the order their colliders were enabled. A ray that starts inside a box hits it at distance 0
// with the normal opposite to the ray. Colliders whose object's layer is not in layerMask, disabled ones,
// those on inactive objects and (unless asked) triggers are skipped.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/ray.h"

namespace engine {

class BoxCollider;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0.0f;
  BoxCollider* collider = nullptr;
  Transform* GetTransform() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                      bool hitTriggers = true);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            uint32_t layerMask = kAllLayers, bool hitTriggers = true);
  // The hit of one collider, if any.
  static bool RaycastCollider(const BoxCollider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);
};

}  // namespace engine
