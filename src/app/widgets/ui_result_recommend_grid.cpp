/*
 * Lays out grid children, optionally around a card at the top of the first column's rows.
 * Reposition first places each child by CellPosition, tracking the largest indices used, and then
 * shifts all of them so that the pivot lands on the origin. Its vertical extent repeats the
 * formula of CellPosition, so the two must be changed together.
 */
#include "app/widgets/ui_result_recommend_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/templates/property_io.h"
#include "engine/ui/spring_position.h"

void UIResultRecommendGrid::Properties(engine::PropertyIO& io) {
  UIGrid::Properties(io);
  io.Field("hasNativeAd", mHasNativeAd);
  io.Field("nativeHeight", mNativeHeight);
  io.Field("interval", mInterval);
}

engine::Vector2 UIResultRecommendGrid::CellPosition(int x, int y) const {
  if (m_arrangement == Arrangement::Horizontal) return {m_cellWidth * x, -m_cellHeight * y};
  if (!mHasNativeAd) return {m_cellWidth * y, -m_cellHeight * x};
  if (x == 0) return {m_cellWidth * y, -mNativeHeight * 0.25f};
  // With a cell height of 100, a card of 350 and an interval of 10, row 0 lies at -87.5, row 1 at
  // -230 - 87.5 = -317.5, and row 2 one cell lower at -417.5.
  return {m_cellWidth * y,
          -(m_cellHeight + mNativeHeight + mInterval) * 0.5f - m_cellHeight * (x - 1) - mNativeHeight * 0.25f};
}

void UIResultRecommendGrid::Reposition() {
  m_repositionNow = false;
  int x = 0, y = 0, maxX = 0, maxY = 0;
  const std::vector<engine::Transform*> children = GetChildList();
  for (engine::Transform* child : children) {
    const float z = child->LocalPosition().z;
    engine::Vector3 position;
    if (m_arrangement == Arrangement::CellSnap) {
      position = child->LocalPosition();
      // Snaps to the nearest multiple of the cell: 130 with a width of 100 becomes 100. A size of
      // 0 leaves that axis alone and avoids a division by zero.
      if (m_cellWidth > 0) position.x = std::nearbyint(position.x / m_cellWidth) * m_cellWidth;
      if (m_cellHeight > 0) position.y = std::nearbyint(position.y / m_cellHeight) * m_cellHeight;
    } else {
      const engine::Vector2 cell = CellPosition(x, y);
      position = {cell.x, cell.y, z};
    }
    PlaceChild(child, position);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    ++x;
    // x counts along a line and y counts lines; a limit of 0 keeps all children on one line.
    if (m_maxPerLine > 0 && x >= m_maxPerLine) {
      x = 0;
      ++y;
    }
  }
  if (m_pivot == engine::UIPivot::TopLeft) {
    m_onReposition.Invoke();
    return;
  }
  const engine::Vector2 p = engine::PivotOffset(m_pivot);
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  float fx, fy;
  if (m_arrangement == Arrangement::Horizontal) {
    fx = lerp(0, m_cellWidth * maxX, p.x);
    fy = lerp(-m_cellHeight * maxY, 0, p.y);
  } else {
    float fromY = -m_cellHeight * maxX, toY = 0;
    if (mHasNativeAd && maxX >= 1) {
      // This is the y of the last row as CellPosition gives it: with the numbers used there and
      // maxX 2, -230 - 100 - 87.5 = -417.5.
      fromY = -(m_cellHeight + mNativeHeight + mInterval) * 0.5f + m_cellHeight * (1 - maxX) - mNativeHeight * 0.25f;
    } else if (mHasNativeAd) {
      fromY = 0;
      toY = mNativeHeight * 0.25f;
    }
    fx = lerp(0, m_cellWidth * maxY, p.x);
    fy = lerp(fromY, toY, p.y);
  }
  for (engine::Transform* child : children) {
    if (auto* spring = child->GetGameObject()->GetComponent<engine::SpringPosition>(); spring && spring->Enabled()) {
      // An enabled spring is still moving the child, so its target is shifted; a shifted position
      // alone would be pulled back to the old target.
      spring->SetTarget(spring->Target() - engine::Vector3(fx, fy, 0));
    } else {
      child->SetLocalPosition(child->LocalPosition() - engine::Vector3(fx, fy, 0));
    }
  }
  m_onReposition.Invoke();
}
