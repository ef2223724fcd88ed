#pragma once
// Grids: place the children of their object in cells, in child order, sorted by name, or sorted by where
// they stand: Horizontal orders them left to right by local x, Vertical top to bottom by local y (highest
// first). Children that stand level keep their child order, so a caller can write each child's key into
// its local position and let the grid lay them out in key order.
//
// Horizontal arrangement: child i goes to (cellWidth * x, -cellHeight * y), x counting along a line and
// y the lines; with maxPerLine above 0 a line holds that many. Vertical arrangement swaps the roles: x
// counts down a column, (cellWidth * y, -cellHeight * x). CellSnap snaps each child's own position to the
// nearest cell. Unless the pivot is top-left, the whole block is shifted so that the pivot point of its
// extent sits at the grid's origin. Children keep their z.
//
// Repositioning happens at start and whenever asked (Reposition(), or SetRepositionNow() for the next
// frame); with animateSmoothly the children spring to their cells (engine/ui/spring_position.h, strength
// 15, unscaled time) instead of jumping. Subclasses replace Reposition to lay out their own way.
//
// Template properties: "arrangement" ("Horizontal", "Vertical", "CellSnap"), "cellWidth", "cellHeight",
// "maxPerLine" (int), "pivot", "sorting" ("None", "Alphabetic", "Horizontal", "Vertical"), "hideInactive" (bool, default true),
// "animateSmoothly" (bool), "keepWithinPanel" (bool).

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;

class UIGrid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical, CellSnap };
  enum class Sorting { None, Alphabetic, Horizontal, Vertical };

  Arrangement GetArrangement() const { return m_arrangement; }
  void SetArrangement(Arrangement arrangement) { m_arrangement = arrangement; }
  float CellWidth() const { return m_cellWidth; }
  float CellHeight() const { return m_cellHeight; }
  void SetCellSize(float width, float height) { m_cellWidth = width; m_cellHeight = height; }
  int MaxPerLine() const { return m_maxPerLine; }
  void SetMaxPerLine(int count) { m_maxPerLine = count; }
  UIPivot Pivot() const { return m_pivot; }
  void SetPivot(UIPivot pivot) { m_pivot = pivot; }
  Sorting GetSorting() const { return m_sorting; }
  void SetSorting(Sorting sorting) { m_sorting = sorting; }
  bool HideInactive() const { return m_hideInactive; }
  void SetHideInactive(bool hide) { m_hideInactive = hide; }
  bool AnimateSmoothly() const { return m_animateSmoothly; }
  void SetAnimateSmoothly(bool smooth) { m_animateSmoothly = smooth; }

  // The children it places, in placing order.
  std::vector<Transform*> GetChildList() const;

  // Places the children now.
  virtual void Reposition();
  // Asks for Reposition before the next draw.
  void SetRepositionNow() { m_repositionNow = true; }
  bool RepositionRequested() const { return m_repositionNow; }
  // Runs after every reposition.
  UICallbackList& OnRepositionList() { return m_onReposition; }

  void Start() override;
  void Update() override;
  void Properties(PropertyIO& io);

 protected:
  // Moves a child to a local position: at once, or by a spring while animating smoothly and playing.
  void PlaceChild(Transform* child, const Vector3& position);
  // Shifts the placed block so the pivot's point of its extent lies at the origin.
  void ApplyPivot(const std::vector<Transform*>& children, int maxX, int maxY);

  Arrangement m_arrangement = Arrangement::Horizontal;
  float m_cellWidth = 200.0f;
  float m_cellHeight = 200.0f;
  int m_maxPerLine = 0;
  UIPivot m_pivot = UIPivot::TopLeft;
  Sorting m_sorting = Sorting::None;
  bool m_hideInactive = true;
  bool m_animateSmoothly = false;
  bool m_keepWithinPanel = false;
  bool m_repositionNow = false;
  UICallbackList m_onReposition;

 private:
  std::string m_arrangementName = "Horizontal", m_pivotName = "TopLeft", m_sortingName = "None";
};

}  // namespace engine
