#pragma once
// The per-frame render-event hook: native code (a texture decoder) registers one callback and the game
// issues events by number; the engine runs them on the drawing thread at the start of the next draw, in
// the order issued, with the event number. Main thread; the drawing runs there too.

#include <functional>

namespace engine {

class RenderEvents {
 public:
  using Callback = std::function<void(int eventId)>;
  // Queues an event for the next draw.
  static void Issue(Callback callback, int eventId);
  // Runs and clears the queued events (the frame's drawing calls it; headless runs call it too, so a
  // decoder fills its textures either way).
  static void RunPending();
  static int PendingCount();
  static void Clear();
};

}  // namespace engine
