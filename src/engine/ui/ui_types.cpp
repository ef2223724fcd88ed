/*
 * Answers pivot lookups from one constant table and runs the callback lists. Callback ids count up
 * from 1 and are not reused after a removal or a clear, which leaves 0 free to mean that nothing
 * was added.
 */
#include "engine/ui/ui_types.h"

#include <array>
#include <string_view>

namespace engine {

namespace {
struct PivotRow {
  UIPivot pivot;
  const char* name;
  Vector2 offset;
};
// One row per pivot, in enumeration order.
constexpr std::array<PivotRow, 9> kPivots{{
    {UIPivot::TopLeft, "TopLeft", {0.0f, 1.0f}},
    {UIPivot::Top, "Top", {0.5f, 1.0f}},
    {UIPivot::TopRight, "TopRight", {1.0f, 1.0f}},
    {UIPivot::Left, "Left", {0.0f, 0.5f}},
    {UIPivot::Center, "Center", {0.5f, 0.5f}},
    {UIPivot::Right, "Right", {1.0f, 0.5f}},
    {UIPivot::BottomLeft, "BottomLeft", {0.0f, 0.0f}},
    {UIPivot::Bottom, "Bottom", {0.5f, 0.0f}},
    {UIPivot::BottomRight, "BottomRight", {1.0f, 0.0f}},
}};
}  // namespace

// The enum value is the row index, so the argument must be one of the nine pivots: Center is 4 and
// gives (0.5, 0.5).
Vector2 PivotOffset(UIPivot pivot) { return kPivots[static_cast<int>(pivot)].offset; }

const char* PivotName(UIPivot pivot) { return kPivots[static_cast<int>(pivot)].name; }

// The match is exact and case-sensitive: "left" gives Center, not Left.
UIPivot PivotFromName(const std::string& name) {
  for (const auto& row : kPivots) {
    if (name == row.name) return row.pivot;
  }
  return UIPivot::Center;
}

uint64_t UICallbackList::Add(UICallback callback, bool oneShot) {
  if (!callback) return 0;
  uint64_t id = m_nextId++;
  m_entries.push_back({id, std::move(callback), oneShot});
  return id;
}

void UICallbackList::Set(UICallback callback) {
  m_entries.clear();
  Add(std::move(callback));
}

bool UICallbackList::Remove(uint64_t id) {
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (it->id == id) {
      m_entries.erase(it);
      return true;
    }
  }
  return false;
}

void UICallbackList::Invoke() {
  if (m_entries.empty()) return;
  // One-shot entries leave before anything runs, so a callback that invokes the list again cannot run
  // them twice.
  std::vector<Entry> snapshot = m_entries;
  for (const auto& e : snapshot) {
    if (e.oneShot) Remove(e.id);
  }
  // A callback that an earlier one removes during this run is still called, as the snapshot holds
  // it; one added now waits for the next Invoke.
  for (auto& e : snapshot) e.callback();
}

}  // namespace engine
