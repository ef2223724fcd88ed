/*
 * Connects a component to its object and, through it, to the scene. Names and tags are read from
 * the object, while enabling, frame hooks and routines are handed to the scene. Without an object,
 * names are empty and hook or routine calls have no effect on a scene. The enabled flag is kept
 * here even while the object is inactive.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/routines/detail/routine_scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Name and Tag return references, so the empty answer needs an object that outlives the call.
const std::string kNoName;
}

Component::~Component() = default;

Transform* Component::GetTransform() const { return m_gameObject ? m_gameObject->GetTransform() : nullptr; }

const std::string& Component::Name() const { return m_gameObject ? m_gameObject->Name() : kNoName; }
const std::string& Component::Tag() const { return m_gameObject ? m_gameObject->Tag() : kNoName; }
bool Component::CompareTag(std::string_view tag) const { return m_gameObject && m_gameObject->CompareTag(tag); }

void Component::SkipFrameHook(uint8_t hook) {
  if (m_liveIndex < 0 || !m_gameObject) return;
  Scene* scene = m_gameObject->GetScene();
  if (scene && static_cast<size_t>(m_liveIndex) < scene->m_liveHooks.size() &&
      scene->m_live[static_cast<size_t>(m_liveIndex)] == this) {
    uint8_t& hooks = scene->m_liveHooks[static_cast<size_t>(m_liveIndex)];
    // Each hook bit that goes leaves a stale entry in that hook's list.
    for (size_t list = 0; list < scene->m_hookStale.size(); ++list) {
      // Only bits still set are counted, so skipping a hook twice adds one stale entry. With hooks
      // 011 and hook 110, only list 1 is counted and 001 remains.
      if ((hook & hooks & (1u << list)) != 0) ++scene->m_hookStale[list];
    }
    hooks &= static_cast<uint8_t>(~hook);
  }
}

void Component::ResumeFrameHook(uint8_t hook) {
  if (m_liveIndex < 0 || !m_gameObject) return;
  if (Scene* scene = m_gameObject->GetScene()) scene->ResumeFrameHook(this, hook);
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  if (dynamic_cast<Transform*>(this)) return;  // a Transform is always on
  m_enabled = enabled;
  // On an inactive object only the flag changes and the scene is not called.
  if (!m_gameObject || !m_gameObject->ActiveInHierarchy() || IsDestroying()) return;
  Scene* scene = m_gameObject->GetScene();
  if (enabled) {
    scene->EnableComponent(this);
  } else {
    scene->DisableComponent(this);
  }
}

bool Component::IsActiveAndEnabled() const { return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not tested, so a disabled component on an active object
  // can start routines. A refused routine is destroyed with the parameter, without running.
  if (!m_gameObject || !m_gameObject->ActiveInHierarchy() || IsDestroying()) {
    LogWarning(fmt::format(
        "StartRoutine: the routine could not be started because the object \"{0}\" is inactive",
        Name()));
    return {};
  }
  return m_gameObject->GetScene()->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
  detail::RoutineState* s = routine.State();
  // A finished routine gives a null state, and one hosted by another component is left alone.
  if (!s || s->host != this || !m_gameObject) return;
  m_gameObject->GetScene()->Routines().Stop(s);
}

void Component::StopAllRoutines() {
  if (!m_gameObject || m_routines.empty()) return;
  // Passing false keeps the host pointer of a routine that is inside its step. Child routines stop
  // too, as they are in the same host list.
  m_gameObject->GetScene()->Routines().StopAll(this, false);
}

}  // namespace engine
