/*
 * Turns screen edges into world points and sizes UI elements from them. Each fit follows the same
 * path: pixel anchor, world point through the main UI camera, then the target's local space, where
 * distances are in the units that widget sizes and clip regions use. The margin variants also
 * shift the anchors inwards and move the target to their centre before measuring. The class keeps
 * no state, so results follow the screen size and camera at the time of the call.
 */
#include "app/widgets/screen_fit_tool.h"

#include <cmath>

#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Moves an edge point by dx or dy in the camera's local units, not in pixels or world units.
// Without a main camera the offset is dropped and the plain anchor is returned.
engine::Vector3 OffsetAnchor(ScreenFitTool::Side side, float dx, float dy) {
  engine::UICamera* camera = engine::UICamera::Main();
  const engine::Vector3 world = ScreenFitTool::GetAnchorPosition(side);
  if (!camera) return world;
  engine::Transform* t = camera->GetTransform();
  const engine::Vector3 local = t->InverseTransformPoint(world);
  const bool horizontal = side == ScreenFitTool::Side::Left || side == ScreenFitTool::Side::Right;
  // The other axis and z are set to zero, so a left or right point carries a meaningful x only,
  // and a top or bottom point a meaningful y only. GetCenterByDatas reads just those coordinates.
  return t->TransformPoint(horizontal ? engine::Vector3(local.x + dx, 0, 0) : engine::Vector3(0, local.y + dy, 0));
}

// Centres the target between the four inset edges and gives the panel a clip region of that size
// around its origin. The clip offset is reset as well, since a leftover scroll offset would shift
// the region away from the centre.
void FitClip(engine::UIPanel* panel, engine::GameObject* target, int left, int right, int top, int bottom) {
  const ScreenFitTool::Points p = ScreenFitTool::GetPositionsByOffset(left, right, top, bottom);
  engine::Transform* t = target->GetTransform();
  // The move must come before the measuring, because InverseTransformPoint depends on the target's
  // position.
  t->SetPosition(p.center);
  const float xL = t->InverseTransformPoint(p.left).x, xR = t->InverseTransformPoint(p.right).x;
  const float yT = t->InverseTransformPoint(p.top).y, yB = t->InverseTransformPoint(p.bottom).y;
  panel->SetBaseClipRegion({0, 0, std::fabs(xL) + std::fabs(xR), std::fabs(yT) + std::fabs(yB)});
  panel->SetClipOffset({0, 0});
}

}  // namespace

engine::Vector3 ScreenFitTool::GetAnchorPosition(Side side) {
  const int w = engine::Device::ScreenWidth(), h = engine::Device::ScreenHeight();
  engine::Vector2 screen;
  switch (side) {
    case Side::BottomLeft: screen = {0, 0}; break;
    // The halves are integer divisions, so a height of 1081 pixels puts the middle at 540.
    case Side::Left: screen = {0, h / 2}; break;
    case Side::TopLeft: screen = {0, h}; break;
    case Side::Top: screen = {w / 2, h}; break;
    case Side::TopRight: screen = {w, h}; break;
    case Side::Right: screen = {w, h / 2}; break;
    case Side::BottomRight: screen = {w, 0}; break;
    case Side::Bottom: screen = {w / 2, 0}; break;
    case Side::Center: screen = {w / 2, h / 2}; break;
    default: return {0, 0, 0};
  }
  engine::UICamera* camera = engine::UICamera::Main();
  // Without a main camera the pixel coordinates themselves serve as the world point.
  return camera ? camera->ScreenToWorldPoint(screen) : engine::Vector3(screen.x, screen.y, 0);
}

engine::Vector3 ScreenFitTool::GetLocalDistance(engine::GameObject* target, Side side) {
  if (!target) return {0, 0, 0};
  return target->GetTransform()->InverseTransformPoint(GetAnchorPosition(side));
}

engine::Vector3 ScreenFitTool::GetAnchorPositionForLeft(int offset) { return OffsetAnchor(Side::Left, offset, 0); }
engine::Vector3 ScreenFitTool::GetAnchorPositionForRight(int offset) { return OffsetAnchor(Side::Right, -offset, 0); }
engine::Vector3 ScreenFitTool::GetAnchorPositionForTop(int offset) { return OffsetAnchor(Side::Top, 0, -offset); }
engine::Vector3 ScreenFitTool::GetAnchorPositionForBottom(int offset) { return OffsetAnchor(Side::Bottom, 0, offset); }

ScreenFitTool::Points ScreenFitTool::GetPositionsByOffset(int left, int right, int top, int bottom) {
  Points p;
  p.left = GetAnchorPositionForLeft(left);
  p.right = GetAnchorPositionForRight(right);
  p.top = GetAnchorPositionForTop(top);
  p.bottom = GetAnchorPositionForBottom(bottom);
  p.center = GetCenterByDatas(p.left, p.right, p.top, p.bottom);
  return p;
}

engine::Vector3 ScreenFitTool::GetCenterByDatas(const engine::Vector3& left, const engine::Vector3& right,
                                                const engine::Vector3& top, const engine::Vector3& bottom) {
  // Edges at x -300 and 340 give a centre x of 20. The centre is put at z 0.
  return {(left.x + right.x) / 2, (top.y + bottom.y) / 2, 0};
}

// Stretches the widget where it stands. The offset is added to the measured span, so a positive
// one makes the widget larger than the screen and a negative one smaller.
void ScreenFitTool::SetArrangement(engine::UIWidget* widget, Arrangement arrangement, int offset) {
  if (!widget) return;
  engine::GameObject* target = widget->GetGameObject();
  const float xL = GetLocalDistance(target, Side::Left).x, xR = GetLocalDistance(target, Side::Right).x;
  const float yT = GetLocalDistance(target, Side::Top).y, yB = GetLocalDistance(target, Side::Bottom).y;
  // The old size is read before any setter runs, because the equal-ratio cases need the original
  // proportions.
  const int w0 = widget->Width(), h0 = widget->Height();
  // The two distances add up to the screen's width while the widget's origin lies between the
  // edges: -300 and 340 give 640, and an offset of 10 makes it 650.
  const int width = offset + RoundEven(std::fabs(xL) + std::fabs(xR));
  const int height = offset + RoundEven(std::fabs(yT) + std::fabs(yB));
  switch (arrangement) {
    case Arrangement::Horizontal: widget->SetWidth(width); break;
    case Arrangement::Vertical: widget->SetHeight(height); break;
    case Arrangement::Both: widget->SetSize(width, height); break;
    case Arrangement::EqualRatioHorizontal:
      widget->SetWidth(width);
      // The height follows the width read back from the widget: 200 by 100 stretched to a width of
      // 640 becomes 320 high.
      widget->SetHeight(RoundEven(static_cast<float>(widget->Width()) / w0 * h0));
      break;
    case Arrangement::EqualRatioVertical:
      widget->SetHeight(height);
      widget->SetWidth(RoundEven(static_cast<float>(widget->Height()) / h0 * w0));
      break;
  }
}

void ScreenFitTool::SetArrangement(engine::UIWidget* widget, int left, int right, int top, int bottom) {
  if (!widget) return;
  const Points p = GetPositionsByOffset(left, right, top, bottom);
  engine::Transform* t = widget->GetTransform();
  // Placed at the centre first, so that the local distances below are taken from the final
  // position and the resized widget lies between the inset edges.
  t->SetPosition(p.center);
  const float xL = t->InverseTransformPoint(p.left).x, xR = t->InverseTransformPoint(p.right).x;
  const float yT = t->InverseTransformPoint(p.top).y, yB = t->InverseTransformPoint(p.bottom).y;
  widget->SetSize(RoundEven(std::fabs(xL) + std::fabs(xR)), RoundEven(std::fabs(yT) + std::fabs(yB)));
}

void ScreenFitTool::SetArrangement(engine::UIScrollView* scrollView, int left, int right, int top, int bottom) {
  if (!scrollView || !scrollView->Panel()) return;
  // The scroll view's own object is moved, while the clip region is set on its panel.
  FitClip(scrollView->Panel(), scrollView->GetGameObject(), left, right, top, bottom);
}

void ScreenFitTool::SetArrangement(engine::UIPanel* panel, int left, int right, int top, int bottom) {
  if (!panel || !panel->HasClipping()) return;
  FitClip(panel, panel->GetGameObject(), left, right, top, bottom);
}
