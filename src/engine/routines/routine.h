#pragma once
// Time-sliced routines: C++20 coroutines that run on the main thread in steps, hosted by a component.
//
//   engine::Routine Blink(Lamp* lamp) {
//     for (;;) {
//       lamp->Toggle();
//       co_await engine::WaitForSeconds(0.5f);   // game time, scaled and capped like Time::DeltaTime
//     }
//   }
//   RoutineHandle h = component->StartRoutine(Blink(lamp));
//
// A routine body may co_await:
//   WaitForNextFrame()             resumes in the next frame, after Update (engine/scene/lifecycle.h)
//   WaitForEndOfFrame()            resumes at the end of this frame, after drawing
//   WaitForSeconds(s)              resumes after Update in the first frame at which s game seconds have passed
//   WaitForSecondsRealtime(s)      the same in real (unscaled, uncapped) seconds
//   WaitUntil(pred) / WaitWhile(pred)   checks the predicate after Update each frame, the first time at once
//   another Routine                runs it on the same host (its first step at once); resumes once it is done
// and ends with co_return (or by falling off the end).
//
// Lifetime: the first step runs inside StartRoutine. A routine ends when its body returns, when it is
// stopped (StopRoutine, StopAllRoutines), when its host component is destroyed, or when the host's object
// becomes inactive. Disabling the host component alone does not stop it. A routine that stops itself or
// destroys or deactivates its own host finishes its current step normally; it is then ended without
// being resumed again. An exception escaping a routine body is logged and ends that routine only.
// Coroutine frames are owned by the engine; the Routine value passed to StartRoutine gives them away.
// Pass what a routine needs as parameters (copied into its frame): a coroutine lambda's captures live in
// the lambda object, which is usually gone before the routine's later steps run.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/scene/handle.h"

namespace engine {

class Component;

namespace detail {
class RoutineScheduler;
struct RoutineState;

enum class WaitKind : uint8_t { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, While, Child, Done };
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using HandleType = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(HandleType h) : m_handle(h) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine never started is simply dropped.
  ~Routine();

  bool IsValid() const { return static_cast<bool>(m_handle); }
  // Gives the coroutine frame away (to the scheduler).
  HandleType Release() { return std::exchange(m_handle, {}); }

  // Awaiting a routine from another routine runs it as a child on the same host.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(HandleType parent);
  void await_resume() const noexcept {}

 private:
  HandleType m_handle;
};

namespace detail {

// Everything the scheduler keeps of one routine lives in its promise, so a resume touches one frame.
struct RoutineState {
  Routine::HandleType handle;
  Component* host = nullptr;
  WaitKind wait = WaitKind::None;
  bool running = false;         // inside a step now
  bool stopRequested = false;   // end it once the current step returns
  double wakeAt = 0.0;          // game or real time for the timed waits
  std::function<bool()> predicate;
  RoutineState* parent = nullptr;  // a routine awaiting this one
  RoutineState* child = nullptr;   // the routine this one awaits
  uint64_t frameQueued = 0;        // frame in which a next-frame wait was set
  LifeBlock* life = nullptr;       // read by RoutineHandle
  int scheduleIndex = -1;          // slot in the scheduler's list
};

}  // namespace detail

struct Routine::promise_type : detail::RoutineState {
  promise_type();
  ~promise_type();
  Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept;
};

// A weak reference to a started routine, for stopping it or asking whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(const RoutineHandle& other);
  RoutineHandle& operator=(RoutineHandle other) noexcept;
  ~RoutineHandle();

  bool IsRunning() const { return m_life && m_life->alive; }
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class Component;
  friend class detail::RoutineScheduler;
  RoutineHandle(detail::RoutineState* state);
  detail::RoutineState* State() const { return IsRunning() ? m_state : nullptr; }
  detail::RoutineState* m_state = nullptr;
  LifeBlock* m_life = nullptr;
};

// The waits. Each is an awaitable usable only inside a Routine body.
struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const;
  void await_suspend(Routine::HandleType h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const;
  void await_suspend(Routine::HandleType h);
  void await_resume() const noexcept {}
};

}  // namespace engine
