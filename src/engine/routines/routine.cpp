/*
 * Records what a suspended routine waits for and manages who owns its frame. Each wait writes its
 * kind, its wake time or predicate and the current frame number into the promise, where the
 * scheduler reads them to decide when to resume. Awaiting another routine starts it as a child on
 * the same host. A Routine owns its frame until released, while a RoutineHandle shares only a
 * small life block and so can outlive the frame.
 */
#include "engine/routines/routine.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/routines/detail/routine_scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this test a self-move would destroy the frame it is about to keep.
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = std::exchange(other.m_handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

bool Routine::await_suspend(HandleType parent) {
  detail::RoutineState& p = parent.promise();
  // Must be set before Start, which runs the child's first step: if the child finishes there,
  // Finish changes Child to Done, and returning false below continues the parent without
  // suspending it.
  p.wait = detail::WaitKind::Child;
  p.frameQueued = Time::FrameCount();
  Component* host = p.host;
  if (!host || !host->GetGameObject()) {
    // The parent lost its host while starting the child: the child cannot run; resume the parent next time.
    p.wait = detail::WaitKind::NextFrame;
    return true;
  }
  host->GetGameObject()->GetScene()->Routines().Start(host, std::move(*this), &p);
  // A child that finished within its first step lets the parent go on at once.
  if (p.wait == detail::WaitKind::Done) {
    p.wait = detail::WaitKind::None;
    return false;
  }
  return true;
}

Routine::promise_type::promise_type() { life = new LifeBlock(); }

Routine::promise_type::~promise_type() {
  // Handles still hold the block after the frame is gone, so they read this flag instead of the
  // promise.
  life->alive = false;
  LifeBlock::Release(life);
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrown only to sort it by type. Returning normally then takes the coroutine to its final
    // suspend point, where Step finds it done and ends it; an awaiting parent continues as after a
    // normal return.
    throw;
  } catch (const std::exception& e) {
    LogError(fmt::format("routine ended by an exception: {0}", e.what()));
  } catch (...) {
    LogError("routine ended by an exception");
  }
}

RoutineHandle::RoutineHandle(detail::RoutineState* state)
    : m_state(state), m_life(state ? LifeBlock::Acquire(state->life) : nullptr) {}
RoutineHandle::RoutineHandle(const RoutineHandle& other)
    : m_state(other.m_state), m_life(LifeBlock::Acquire(other.m_life)) {}
// The parameter is already a copy, so after the swap its destructor releases the old block, and
// self-assignment is harmless.
RoutineHandle& RoutineHandle::operator=(RoutineHandle other) noexcept {
  std::swap(m_state, other.m_state);
  std::swap(m_life, other.m_life);
  return *this;
}
RoutineHandle::~RoutineHandle() { LifeBlock::Release(m_life); }

void WaitForNextFrame::await_suspend(Routine::HandleType h) const noexcept {
  auto& p = h.promise();
  p.wait = detail::WaitKind::NextFrame;
  p.frameQueued = Time::FrameCount();
}

void WaitForEndOfFrame::await_suspend(Routine::HandleType h) const noexcept {
  auto& p = h.promise();
  p.wait = detail::WaitKind::EndOfFrame;
  p.frameQueued = Time::FrameCount();
}

void WaitForSeconds::await_suspend(Routine::HandleType h) const noexcept {
  auto& p = h.promise();
  p.wait = detail::WaitKind::GameTime;
  // At game time 12.0 a wait of 0.5 wakes at 12.5. A zero or negative wait still takes until a
  // later frame, because the scheduler also compares frameQueued.
  p.wakeAt = Time::TimeSinceStart() + static_cast<double>(seconds);
  p.frameQueued = Time::FrameCount();
}

void WaitForSecondsRealtime::await_suspend(Routine::HandleType h) const noexcept {
  auto& p = h.promise();
  p.wait = detail::WaitKind::RealTime;
  p.wakeAt = Time::RealtimeSinceStartup() + static_cast<double>(seconds);
  p.frameQueued = Time::FrameCount();
}

bool WaitUntil::await_ready() const { return !predicate || predicate(); }
void WaitUntil::await_suspend(Routine::HandleType h) {
  auto& p = h.promise();
  p.wait = detail::WaitKind::Until;
  // The scheduler polls the promise, not this awaiter, so the predicate moves there.
  p.predicate = std::move(predicate);
  p.frameQueued = Time::FrameCount();
}

bool WaitWhile::await_ready() const { return !predicate || !predicate(); }
void WaitWhile::await_suspend(Routine::HandleType h) {
  auto& p = h.promise();
  p.wait = detail::WaitKind::While;
  p.predicate = std::move(predicate);
  p.frameQueued = Time::FrameCount();
}

}  // namespace engine
