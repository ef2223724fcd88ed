#pragma once
// Small shared parts of the widget toolkit: pivots, rectangles and the callback lists that buttons,
// toggles, tweens and scroll views call.
//
// Units. Widgets are laid out in UI units: pixels of the portrait design resolution that UIRoot names
// (1080 x 1920 by default). UI units are the world units of the UI tree; the UI camera maps them to the
// window (engine/ui/ui_camera.h). Screen positions are window pixels, origin bottom-left, y up, as
// engine/input/input.h reports them.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/types.h"

namespace engine {

// Where a widget's own origin lies on its rectangle.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the rectangle: (0, 0) bottom-left, (1, 1) top-right.
Vector2 PivotOffset(UIPivot pivot);
// The pivot named in templates ("TopLeft", "Center", ...); Center for an unknown name.
const char* PivotName(UIPivot pivot);
UIPivot PivotFromName(const std::string& name);

// An axis-aligned rectangle by its corners.
struct UIRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  Vector2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  bool Contains(const Vector2& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  // Sharing only an edge is not overlapping.
  bool Overlaps(const UIRect& o) const { return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax; }
  bool IsEmpty() const { return xMax < xMin || yMax < yMin; }
  static UIRect FromCenter(Vector2 center, Vector2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, center.x + size.x * 0.5f, center.y + size.y * 0.5f};
  }
};

// A count of the changes to what the toolkit draws from, besides the poses of the transforms it watches
// (engine/scene/transform.h): a widget's size, colour, depth or contents, a panel's depth, alpha or
// clipping, a widget, panel, root or camera coming or going, an atlas taking a sprite. The toolkit lays
// out again only in a frame that finds this count, or the watched transforms' one, moved since its last
// layout (engine/ui/ui_system.h).
class UIChanges {
 public:
  static void Note() { ++s_count; }
  static uint64_t Count() { return s_count; }

 private:
  static inline uint64_t s_count = 0;
};

using UICallback = std::function<void()>;

// An ordered list of parameterless callbacks (the delegate lists of buttons, toggles and tweens).
// Invoking calls a snapshot, so callbacks may add, replace or clear the list while it runs.
// A one-shot callback is removed once it has run.
class UICallbackList {
 public:
  // Appends a callback and answers its id (0 for an empty callback, which is ignored).
  uint64_t Add(UICallback callback, bool oneShot = false);
  // Replaces every callback by this one (an empty callback just clears the list).
  void Set(UICallback callback);
  bool Remove(uint64_t id);
  void Clear() { m_entries.clear(); }
  bool Empty() const { return m_entries.empty(); }
  int Count() const { return static_cast<int>(m_entries.size()); }
  void Invoke();

 private:
  struct Entry {
    uint64_t id;
    UICallback callback;
    bool oneShot;
  };
  std::vector<Entry> m_entries;
  uint64_t m_nextId = 1;
};

}  // namespace engine
