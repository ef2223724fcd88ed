/*
 * Moves an icon towards its counter by a share of the remaining distance each frame, so it starts
 * fast and slows as it nears. Start copies the target from the static Counters, which must be
 * filled by then, and Update reads the target's position anew, so a moving counter is followed.
 */
#include "app/widgets/icon_mover.h"

#include <algorithm>

#include "app/core/debuger.h"
#include "engine/time/time.h"
#include "engine/templates/property_io.h"

void IconMover::Properties(engine::PropertyIO& io) { io.Field("type", type); }

void IconMover::Start() {
  switch (type) {
    case 0:
    case 1:
    case 2: Target = Counters[type]; break;
    default:
      Debuger::LogErrorFormat("ICMV: ERROR: a flying icon of unknown type {0} is removed", type);
      engine::Object::Destroy(GetGameObject());
      break;
  }
}

void IconMover::Update() {
  engine::Transform* target = Target.Get();
  if (!target) {
    Debuger::LogError("ICMV: ERROR: a flying icon has no counter to fly to and is removed");
    engine::Object::Destroy(GetGameObject());
    return;
  }
  // A frame of 0.05 s gives t = 0.2, so an icon 10 units away moves 2, then 1.6. The clamp keeps a
  // frame longer than 0.25 s from overshooting the counter.
  const float t = std::clamp(engine::Time::DeltaTime() * kSpeed, 0.0f, 1.0f);
  engine::Transform* self = GetTransform();
  const engine::Vector3 position = self->Position();
  self->SetPosition(position + (target->Position() - position) * t);
  const engine::Vector3 scale = self->LocalScale();
  self->SetLocalScale(scale + (kEndScale - scale) * t);
  // Its own counter: every icon arrives, whatever it flies to.
  if (glm::distance(self->Position(), target->Position()) < kArriveDistance) GetGameObject()->SetActive(false);
}
