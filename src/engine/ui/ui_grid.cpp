/*
 * Lays out an object's children in cells. Reposition takes the ordered list from GetChildList,
 * works out a cell for each child and passes it to PlaceChild, which jumps or starts a spring;
 * ApplyPivot then shifts the whole block. Start lays out once, and Update does so again when a
 * request is pending, so several requests in one frame cost one layout.
 */
#include "engine/ui/ui_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/templates/property_io.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/ui_scroll_view.h"

namespace engine {

namespace {
// Both name tables are indexed by enum value, so their order and the loop counts in Properties
// must follow the enums.
const char* const kArrangementNames[] = {"Horizontal", "Vertical", "CellSnap"};
const char* const kSortingNames[] = {"None", "Alphabetic", "Horizontal", "Vertical"};
constexpr float kGridSpringStrength = 15.0f;

// Rounds to the nearest whole number, halves to even.
float RoundHalfEven(float v) { return std::nearbyint(v); }
}  // namespace

std::vector<Transform*> UIGrid::GetChildList() const {
  std::vector<Transform*> list;
  Transform* self = GetTransform();
  for (int i = 0; i < self->ChildCount(); ++i) {
    Transform* child = self->GetChild(i);
    // Tests the child's own active flag, so a grid under an inactive parent still lays out its
    // children.
    if (m_hideInactive && !child->GetGameObject()->ActiveSelf()) continue;
    list.push_back(child);
  }
  switch (m_sorting) {
    case Sorting::None:
      break;
    case Sorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->GetGameObject()->Name() < b->GetGameObject()->Name(); });
      break;
    case Sorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->LocalPosition().x < b->LocalPosition().x; });
      break;
    case Sorting::Vertical:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->LocalPosition().y > b->LocalPosition().y; });
      break;
  }
  return list;
}

void UIGrid::PlaceChild(Transform* child, const Vector3& position) {
  if (m_animateSmoothly && !Application::IsQuitting() && IsActiveAndEnabled()) {
    SpringPosition* spring = SpringPosition::Begin(child->GetGameObject(), position, kGridSpringStrength);
    spring->SetUpdateScrollView(true);
  } else {
    // A spring left from an earlier smooth layout would go on pulling the child away from the
    // position set here.
    if (auto* spring = child->GetGameObject()->GetComponent<SpringPosition>()) spring->SetEnabled(false);
    child->SetLocalPosition(position);
  }
}

void UIGrid::ApplyPivot(const std::vector<Transform*>& children, int maxX, int maxY) {
  if (m_pivot == UIPivot::TopLeft || children.empty()) return;
  // The extent runs between first and last cell positions, not cell edges. Three 200-wide cells in
  // one row give maxX 2; a pivot offset of 0.5 makes fx 200, so x positions 0, 200, 400 become
  // -200, 0, 200.
  Vector2 p = PivotOffset(m_pivot);
  float fx, fy;
  if (m_arrangement == Arrangement::Horizontal) {
    fx = (m_cellWidth * maxX) * p.x;
    fy = -m_cellHeight * maxY + (m_cellHeight * maxY) * p.y;
  } else {
    // Here maxX counts down a column and maxY counts columns, so the width comes from maxY.
    fx = (m_cellWidth * maxY) * p.x;
    fy = -m_cellHeight * maxX + (m_cellHeight * maxX) * p.y;
  }
  for (Transform* child : children) {
    auto* spring = child->GetGameObject()->GetComponent<SpringPosition>();
    // A child on a spring has not arrived yet, so its target is shifted rather than its current
    // position.
    if (spring && spring->Enabled()) {
      Vector3 target = spring->Target();
      spring->SetTarget({target.x - fx, target.y - fy, target.z});
    } else {
      Vector3 pos = child->LocalPosition();
      child->SetLocalPosition({pos.x - fx, pos.y - fy, pos.z});
    }
  }
}

void UIGrid::Reposition() {
  // Cleared first, so a request made by a callback during this layout survives until the next
  // Update.
  m_repositionNow = false;
  std::vector<Transform*> children = GetChildList();
  int x = 0, y = 0, maxX = 0, maxY = 0;
  for (Transform* child : children) {
    float z = child->LocalPosition().z;
    Vector3 pos;
    switch (m_arrangement) {
      case Arrangement::Horizontal:
        pos = {m_cellWidth * x, -m_cellHeight * y, z};
        break;
      case Arrangement::Vertical:
        pos = {m_cellWidth * y, -m_cellHeight * x, z};
        break;
      case Arrangement::CellSnap: {
        Vector3 own = child->LocalPosition();
        // With a width of 200, x 290 gives 1.45 and snaps to 200, while 300 gives 1.5 and snaps to
        // 400. A size of zero leaves that axis alone and avoids the division.
        if (m_cellWidth > 0) own.x = RoundHalfEven(own.x / m_cellWidth) * m_cellWidth;
        if (m_cellHeight > 0) own.y = RoundHalfEven(own.y / m_cellHeight) * m_cellHeight;
        pos = own;
        break;
      }
    }
    PlaceChild(child, pos);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    // The increment must stay left of the &&, because x has to advance even when maxPerLine is 0
    // and lines never wrap. With 3 per line, the fifth child gets x 1, y 1.
    if (++x >= m_maxPerLine && m_maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  ApplyPivot(children, maxX, maxY);
  if (m_keepWithinPanel) {
    if (UIScrollView* view = UIScrollView::Find(GetGameObject())) view->RestrictWithinBounds(true);
  }
  m_onReposition.Invoke();
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
  if (m_repositionNow) Reposition();
}

void UIGrid::Properties(PropertyIO& io) {
  if (!io.IsReading()) {
    m_arrangementName = kArrangementNames[static_cast<int>(m_arrangement)];
    m_sortingName = kSortingNames[static_cast<int>(m_sorting)];
    m_pivotName = PivotName(m_pivot);
  }
  io.Field("arrangement", m_arrangementName);
  io.Field("cellWidth", m_cellWidth);
  io.Field("cellHeight", m_cellHeight);
  io.Field("maxPerLine", m_maxPerLine);
  io.Field("pivot", m_pivotName);
  io.Field("sorting", m_sortingName);
  io.Field("hideInactive", m_hideInactive);
  io.Field("animateSmoothly", m_animateSmoothly);
  io.Field("keepWithinPanel", m_keepWithinPanel);
  if (io.IsReading()) {
    // An unknown arrangement name keeps the current arrangement, whereas an unknown sorting name
    // falls back to None.
    for (int i = 0; i < 3; ++i) {
      if (m_arrangementName == kArrangementNames[i]) m_arrangement = static_cast<Arrangement>(i);
    }
    m_sorting = Sorting::None;
    for (int i = 0; i < 4; ++i) {
      if (m_sortingName == kSortingNames[i]) m_sorting = static_cast<Sorting>(i);
    }
    m_pivot = PivotFromName(m_pivotName);
  }
}

}  // namespace engine
