/*
 * Drives routines from their first step to the destruction of their frames. Start enters a routine
 * in m_all and in its host's list and steps it at once; the two resume passes walk m_all in start
 * order and step those whose wait is over; Finish unlinks and destroys a frame. An ended routine
 * leaves a null slot, and slots are closed up only outside passes and steps, so indexes hold while
 * either is active.
 */
#include "engine/routines/detail/routine_scheduler.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/component.h"

namespace engine::detail {

RoutineScheduler::~RoutineScheduler() {
  for (RoutineState* s : m_all) {
    if (!s) continue;
    // Hosts may outlive the scheduler, so their lists must not keep pointers to destroyed frames.
    if (s->host) {
      auto& list = s->host->m_routines;
      list.erase(std::remove(list.begin(), list.end(), s), list.end());
    }
    s->handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine, RoutineState* parent) {
  if (!routine.IsValid()) {
    LogWarning("StartRoutine: empty routine ignored");
    if (parent) parent->wait = WaitKind::NextFrame;
    return {};
  }
  Routine::HandleType h = routine.Release();
  RoutineState* s = &h.promise();
  s->handle = h;
  s->host = host;
  s->parent = parent;
  if (parent) parent->child = s;
  s->scheduleIndex = static_cast<int>(m_all.size());
  m_all.push_back(s);
  ++m_count;
  host->m_routines.push_back(s);
  // Taken before the step, since a routine that finishes in it destroys its promise and leaves s
  // dangling.
  RoutineHandle handle(s);
  Step(s);
  return handle;
}

void RoutineScheduler::Step(RoutineState* s) {
  s->wait = WaitKind::None;
  s->running = true;
  ++m_depth;
  s->handle.resume();
  --m_depth;
  s->running = false;
  // Stops requested during the step take effect here, once the coroutine is suspended and its
  // frame may be destroyed.
  if (s->handle.done() || s->stopRequested) Finish(s);
}

void RoutineScheduler::Finish(RoutineState* s) {
  if (s->host) {
    auto& list = s->host->m_routines;
    auto it = std::find(list.begin(), list.end(), s);
    if (it != list.end()) list.erase(it);
    s->host = nullptr;
  }
  if (RoutineState* parent = s->parent) {
    parent->child = nullptr;
    // The awaiting routine resumes at the next resume point.
    if (parent->wait == WaitKind::Child) parent->wait = WaitKind::Done;
  }
  // An orphaned child runs on, and its own Finish must not reach into this freed frame.
  if (RoutineState* child = s->child) child->parent = nullptr;
  if (s->scheduleIndex >= 0) {
    m_all[s->scheduleIndex] = nullptr;
    m_hasHoles = true;
  }
  --m_count;
  s->handle.destroy();  // the promise's destructor marks handles as finished
  if (m_iterating == 0 && m_depth == 0) Compact();
}

void RoutineScheduler::Stop(RoutineState* s) {
  if (!s) return;
  // A running coroutine cannot be destroyed, so Step ends it afterwards. This also covers a parent
  // whose child is taking its first step.
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  // A routine awaiting a child is resumed by nobody once stopped; the child keeps running on its own.
  Finish(s);
}

void RoutineScheduler::StopAll(Component* host, bool hostGone) {
  // Copy: finishing routines edits the host's list.
  std::vector<RoutineState*> list = host->m_routines;
  for (RoutineState* s : list) {
    if (s->running) {
      s->stopRequested = true;
      // The host is about to go, so Finish must not touch its list later.
      if (hostGone) s->host = nullptr;
    } else {
      Finish(s);
    }
  }
  if (hostGone) host->m_routines.clear();
}

void RoutineScheduler::ResumeAfterUpdate(uint64_t frame, double gameTime, double realTime) {
  ++m_iterating;
  // Routines started during the pass land beyond n and are not visited, as their first step has
  // already run. Access is by index because push_back may reallocate the vector.
  const size_t n = m_all.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = m_all[i];
    if (!s || s->running || s->stopRequested) continue;
    bool ready = false;
    switch (s->wait) {
      case WaitKind::NextFrame:
        // A wait set in frame 10, before or during this pass, is passed over in frame 10 and
        // becomes ready in frame 11.
        ready = s->frameQueued < frame;
        break;
      case WaitKind::GameTime:
        ready = s->frameQueued < frame && gameTime >= s->wakeAt;
        break;
      case WaitKind::RealTime:
        ready = s->frameQueued < frame && realTime >= s->wakeAt;
        break;
      case WaitKind::Until:
        ready = s->frameQueued < frame && (!s->predicate || s->predicate());
        break;
      case WaitKind::While:
        ready = s->frameQueued < frame && (!s->predicate || !s->predicate());
        break;
      case WaitKind::Done:
        // A child's slot always follows its parent's, so a parent whose child ends during this
        // pass has been passed already and resumes in the next one.
        ready = true;
        break;
      default:
        break;
    }
    if (ready) {
      // Cleared before the step, because the step may store a new predicate for its next wait.
      s->predicate = nullptr;
      Step(s);
    }
  }
  --m_iterating;
  if (m_iterating == 0 && m_depth == 0 && m_hasHoles) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++m_iterating;
  const size_t n = m_all.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = m_all[i];
    if (!s || s->running || s->stopRequested || s->wait != WaitKind::EndOfFrame) continue;
    Step(s);
  }
  --m_iterating;
  if (m_iterating == 0 && m_depth == 0 && m_hasHoles) Compact();
}

void RoutineScheduler::Compact() {
  if (!m_hasHoles) return;
  size_t out = 0;
  for (size_t i = 0; i < m_all.size(); ++i) {
    if (RoutineState* s = m_all[i]) {
      // Finish clears slots through this index, so it must follow every move.
      s->scheduleIndex = static_cast<int>(out);
      m_all[out++] = s;
    }
  }
  m_all.resize(out);
  m_hasHoles = false;
}

}  // namespace engine::detail
