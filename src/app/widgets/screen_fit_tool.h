#pragma once
// Fitting widgets to the screen's edges: the screen's anchor points as world points, stretching a widget
// to the screen's width or height (plus an offset), and fitting a widget, a scroll view or a clipping panel
// to the screen less margins (each margin moves its edge inwards). Missing targets are skipped.

#include "engine/math/types.h"

namespace engine {
class GameObject;
class UIPanel;
class UIScrollView;
class UIWidget;
}  // namespace engine

class ScreenFitTool {
 public:
  enum class Side { BottomLeft = 0, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
  enum class Arrangement { Horizontal = 0, Vertical, Both, EqualRatioHorizontal, EqualRatioVertical };

  struct Points {
    engine::Vector3 left, right, top, bottom, center;
  };

  static engine::Vector3 GetAnchorPosition(Side side);
  // The side's point in the target's local space; zero without a target.
  static engine::Vector3 GetLocalDistance(engine::GameObject* target, Side side);
  static engine::Vector3 GetAnchorPositionForLeft(int offset);
  static engine::Vector3 GetAnchorPositionForRight(int offset);
  static engine::Vector3 GetAnchorPositionForTop(int offset);
  static engine::Vector3 GetAnchorPositionForBottom(int offset);
  static Points GetPositionsByOffset(int left, int right, int top, int bottom);
  static engine::Vector3 GetCenterByDatas(const engine::Vector3& left, const engine::Vector3& right,
                                          const engine::Vector3& top, const engine::Vector3& bottom);

  static void SetArrangement(engine::UIWidget* widget, Arrangement arrangement, int offset);
  static void SetArrangement(engine::UIWidget* widget, int left, int right, int top, int bottom);
  static void SetArrangement(engine::UIScrollView* scrollView, int left, int right, int top, int bottom);
  static void SetArrangement(engine::UIPanel* panel, int left, int right, int top, int bottom);
};
