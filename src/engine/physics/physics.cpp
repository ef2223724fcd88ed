/*
 * Casts rays by testing each listed box in its own space, where it is axis-aligned, and turning
 * the hit back into world space. Raycast takes the first entry of RaycastAll, so both follow the
 * same filters and tie rule. RaycastCollider tests geometry alone: layer, trigger and enabled
 * checks are made by RaycastAll.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
constexpr float kTieDistance = 1e-5f;
}

Transform* RaycastHit::GetTransform() const { return collider ? collider->GetTransform() : nullptr; }

bool Physics::RaycastCollider(const BoxCollider& collider, const Ray& ray, float maxDistance, RaycastHit& hit) {
  if (glm::length(ray.direction) <= 0.0f) return false;
  // In the collider's own space the box is axis-aligned; distances are measured back in world space.
  const Matrix4 toWorld = collider.GetTransform()->LocalToWorldMatrix();
  const Matrix4 toLocal = glm::inverse(toWorld);
  const Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1.0f));
  // Not normalised again, so a given t names the same point along the ray in both spaces, even
  // under scaling.
  const Vector3 d = Vector3(toLocal * Vector4(ray.direction, 0.0f));
  const Vector3 lo = collider.center - collider.size * 0.5f;
  const Vector3 hi = collider.center + collider.size * 0.5f;
  float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: there is nothing to divide by, so the origin must already
    // lie between them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    // With faces at -0.5 and 0.5, an origin at -5 and direction 1, the ray enters at t1 = 4.5 and
    // leaves at t2 = 5.5.
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    float s = -1.0f;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      sign = s;
    }
    tFar = std::min(tFar, t2);
    // The ray left one pair of faces before entering another, so it misses the box.
    if (tNear > tFar) return false;
  }
  if (tFar < 0.0f) return false;
  Vector3 localNormal(0);
  float t = tNear;
  const bool inside = tNear < 0.0f;
  if (inside) t = 0.0f;
  else if (axis >= 0) localNormal[axis] = sign;
  const Vector3 localPoint = o + d * t;
  const Vector3 point = Vector3(toWorld * Vector4(localPoint, 1.0f));
  const float distance = glm::length(point - ray.origin);
  if (distance > maxDistance) return false;
  hit.point = point;
  hit.distance = distance;
  hit.collider = const_cast<BoxCollider*>(&collider);
  if (inside) {
    hit.normal = -ray.direction;
  } else {
    // Normals go through the inverse transpose, which keeps them perpendicular to the face when
    // the scale is uneven.
    const Vector3 n = Vector3(glm::transpose(toLocal) * Vector4(localNormal, 0.0f));
    hit.normal = glm::length(n) > 0 ? glm::normalize(n) : n;
  }
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  for (BoxCollider* c : BoxCollider::All()) {
    if (!c->IsActiveAndEnabled() || (c->isTrigger && !hitTriggers)) continue;
    const int layer = c->GetGameObject()->Layer();
    // The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined.
    if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
    RaycastHit hit;
    if (RaycastCollider(*c, ray, maxDistance, hit)) hits.push_back(hit);
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (std::fabs(a.distance - b.distance) > kTieDistance) return a.distance < b.distance;
    return a.collider->EnableSerial() < b.collider->EnableSerial();
  });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, bool hitTriggers) {
  auto hits = RaycastAll(ray, maxDistance, layerMask, hitTriggers);
  if (hits.empty()) return false;
  // Written only on a hit; after a miss the caller's `hit` keeps its old contents.
  hit = hits.front();
  return true;
}

}  // namespace engine
