#pragma once
// The scheduler behind Component::StartRoutine: keeps every running routine of a scene in start order
// and resumes the ones whose wait is over at the two resume points of the frame.

#include <cstdint>
#include <vector>

#include "engine/routines/routine.h"

namespace engine::detail {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine, runs its first step and answers a handle (empty when it already finished).
  RoutineHandle Start(Component* host, Routine routine, RoutineState* parent = nullptr);
  // Ends one routine (deferred to the end of its step when it is running).
  void Stop(RoutineState* state);
  // Ends every routine of a host; `hostGone` also forgets the host at once (it is being destroyed).
  void StopAll(Component* host, bool hostGone);

  // After Update: next-frame, timed, condition and finished-child waits.
  void ResumeAfterUpdate(uint64_t frame, double gameTime, double realTime);
  // At the end of the frame: end-of-frame waits.
  void ResumeEndOfFrame();

  size_t Count() const { return m_count; }
  // True while a routine step is running (possibly nested).
  bool InStep() const { return m_depth > 0; }

 private:
  void Step(RoutineState* state);
  void Finish(RoutineState* state);
  void Compact();

  std::vector<RoutineState*> m_all;  // start order; null where a routine ended
  size_t m_count = 0;
  int m_depth = 0;
  int m_iterating = 0;
  bool m_hasHoles = false;
};

}  // namespace engine::detail
