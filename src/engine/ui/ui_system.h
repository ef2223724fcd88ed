#pragma once
// The toolkit's frame work, run once per frame after LateUpdate by the first UI root (and by tests and
// tools that need the draw now): anchors, pending grid repositions, then every panel's draw calls in
// depth order with render queues from 3000 up.
//
// The window backend reads the result: DrawList() is every draw call of the frame in draw order, and
// each 3D renderer placed in the UI is drawn among them by its render queue. A draw hook lets the window
// backend draw the widgets without this library knowing any graphics API.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class UIDrawCall;
class UICamera;

// Counters of the last update: widgets considered and culled, draw calls made.
struct UIStats {
  int widgets = 0;
  int culled = 0;
  int drawCalls = 0;
};

class UISystem {
 public:
  // Lays out and batches every panel now (idempotent within a frame unless forced).
  static void Update(bool force = false);
  // The draw calls of the last update, in draw order.
  static const std::vector<UIDrawCall*>& DrawList() { return s_drawList; }
  static const UIStats& LastStats() { return s_stats; }

  // Forgets what was laid out (tests between cases).
  static void Reset();

 private:
  static inline std::vector<UIDrawCall*> s_drawList;
  static inline UIStats s_stats;
  static inline uint64_t s_lastFrame = UINT64_MAX;
  static inline uint64_t s_updates = 0;
};

}  // namespace engine
