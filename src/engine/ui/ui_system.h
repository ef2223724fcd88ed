#pragma once
// The toolkit's frame work, run once per frame after LateUpdate by the first UI root (and by tests and
// tools that need the draw now): anchors, pending grid repositions, then every panel's draw calls in
// depth order with render queues from 3000 up.
//
// The window backend reads the result: DrawList() is every draw call of the frame in draw order, and
// each 3D renderer placed in the UI is drawn among them by its render queue. A draw hook lets the window
// backend draw the widgets without this library knowing any graphics API.
//
// A frame in which nothing the toolkit draws from has changed keeps the last frame's anchors and draw
// calls as they are: the pass runs again only after a watched transform moved (engine/scene/transform.h:
// the widgets', panels', roots', cameras' and anchor targets' transforms and their parents), a change
// counted by UIChanges (engine/ui/ui_types.h), a new text atlas generation, a panel going away, or a new
// window size.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class UIDrawCall;
class UICamera;
class UIWidget;
namespace detail {
struct UIPassInputs;
}

// Counters of the last update: widgets considered and culled, draw calls made.
struct UIStats {
  int widgets = 0;
  int culled = 0;
  int drawCalls = 0;
};

class UISystem {
 public:
  // Lays out and batches every panel now (idempotent within a frame, and in a frame with nothing
  // changed since the last pass, unless forced).
  static void Update(bool force = false);
  // The number of passes that laid out and batched (frames that kept the last pass's work add none).
  static uint64_t Layouts() { return s_layouts; }
  // The draw calls of the last update, in draw order.
  static const std::vector<UIDrawCall*>& DrawList() { return s_drawList; }
  static const UIStats& LastStats() { return s_stats; }

  // Forgets what was laid out (tests between cases).
  static void Reset();

 private:
  using PassInputs = detail::UIPassInputs;
  // Anchors, widgets sorted into their panels, and every panel's draw calls; `anchors` false keeps the
  // anchors as this frame already applied them.
  static void FullPass(bool anchors, const PassInputs& inputs, uint64_t moves);
  static void CollectDrawList();
  static bool AnchorsMovedAfter(const UIWidget& widget, uint64_t at);
  static bool ApplyAnchors(UIWidget& widget);

  static inline std::vector<UIDrawCall*> s_drawList;
  static inline UIStats s_stats;
  static inline uint64_t s_lastFrame = UINT64_MAX;
  static inline uint64_t s_updates = 0;
  static inline uint64_t s_layouts = 0;
};

}  // namespace engine
