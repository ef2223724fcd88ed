/*
 * Lists the enabled colliders for ray casts, adding and removing in constant time; m_allIndex is a
 * collider's slot, or -1 when unlisted, which makes repeated calls harmless.
 */
#include "engine/physics/box_collider.h"

#include "engine/templates/property_io.h"

namespace engine {

namespace {
std::vector<BoxCollider*>& AllColliders() {
  static std::vector<BoxCollider*> all;
  return all;
}
uint64_t g_nextSerial = 1;
}  // namespace

const std::vector<BoxCollider*>& BoxCollider::All() { return AllColliders(); }

void BoxCollider::OnEnable() {
  if (m_allIndex >= 0) return;
  m_enableSerial = g_nextSerial++;
  m_allIndex = static_cast<int>(AllColliders().size());
  AllColliders().push_back(this);
}

void BoxCollider::OnDisable() {
  if (m_allIndex < 0) return;
  auto& all = AllColliders();
  BoxCollider* last = all.back();
  all[m_allIndex] = last;
  last->m_allIndex = m_allIndex;
  all.pop_back();
  // Cleared last, because `last` may be this collider, whose index was just written above.
  m_allIndex = -1;
}

void BoxCollider::Properties(PropertyIO& io) {
  io.Field("center", center);
  io.Field("size", size);
  io.Field("isTrigger", isTrigger);
}

}  // namespace engine
