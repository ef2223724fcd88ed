/*
 * Keeps a widget's size, pivot, colour and anchors, and notes changes so that drawing can follow
 * them. Setters compare first and do nothing when the value stays the same; otherwise they store
 * it and mark the geometry changed or refresh the panel. Anchors turn target rectangles into edges
 * in the parent's space, then set the position and go through SetSize. Enabled widgets share one
 * global list, joined in OnEnable and left in OnDisable or, failing that, in the destructor.
 */
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/property_io.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"

namespace engine {

namespace {
std::vector<UIWidget*>& AllWidgets() {
  static std::vector<UIWidget*> all;
  return all;
}

// The order must match m_anchors (left, right, bottom, top): Properties pairs them by index, and
// ApplyAnchors takes indexes 0 and 1 as horizontal.
const char* const kAnchorNames[4] = {"leftAnchor", "rightAnchor", "bottomAnchor", "topAnchor"};
const char* const kAnchorTargetNames[4] = {"leftAnchorTarget", "rightAnchorTarget", "bottomAnchorTarget",
                                           "topAnchorTarget"};

// The rectangle an anchor follows, in world units.
UIRect AnchorTargetRect(Transform* target) {
  // Without a target the camera's view is used, then the first root's size centred on the origin,
  // then a fixed 1080 by 1920.
  if (!target) {
    if (UICamera* camera = UICamera::Main()) return camera->ViewRect();
    UIRoot* root = UIRoot::First();
    Vector2 size = root ? root->ViewSize() : Vector2(1080, 1920);
    return UIRect::FromCenter({0, 0}, size);
  }
  GameObject* object = target->GetGameObject();
  if (auto* widget = object->GetComponent<UIWidget>()) return widget->WorldRect();
  if (auto* panel = object->GetComponent<UIPanel>()) return panel->WorldClipRect();
  // A plain transform gives a rectangle of no size, so `relative` has no effect and only
  // `absolute` offsets the edge.
  Vector3 p = target->Position();
  return {p.x, p.y, p.x, p.y};
}
}  // namespace

UIWidget::UIWidget() = default;

UIWidget::~UIWidget() {
  // OnDisable resets the index to -1, so this runs only for a widget still listed. The index
  // serves as a flag: removing an earlier widget shifts the positions, hence the erase by value.
  if (m_allIndex >= 0) {
    UIChanges::Note();
    auto& all = AllWidgets();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
  }
}

// This is the live list, not a copy. Enabling or disabling a widget while looping over it changes
// the list and can invalidate iterators.
const std::vector<UIWidget*>& UIWidget::All() { return AllWidgets(); }

void UIWidget::SetWidth(int width) {
  // Raised before the comparison, so asking for 1 on a widget already 2 wide is no change and
  // OnResize is not called.
  width = std::max(width, MinWidth());
  if (width == m_width) return;
  m_width = width;
  MarkChanged();
  OnResize();
}

void UIWidget::SetHeight(int height) {
  height = std::max(height, MinWidth());
  if (height == m_height) return;
  m_height = height;
  MarkChanged();
  OnResize();
}

void UIWidget::SetSize(int width, int height) {
  width = std::max(width, MinWidth());
  height = std::max(height, MinWidth());
  if (width == m_width && height == m_height) return;
  m_width = width;
  m_height = height;
  MarkChanged();
  OnResize();
}

Vector2 UIWidget::PivotOffset() const { return engine::PivotOffset(m_pivot); }

void UIWidget::SetPivot(UIPivot pivot, bool keepPlace) {
  if (pivot == m_pivot) return;
  if (keepPlace) {
    Vector2 before = PivotOffset(), after = engine::PivotOffset(pivot);
    // Going from offset (0.5, 0.5) to (0, 0) on a 100 by 100 widget shifts by (-50, -50), onto the
    // old lower-left corner. The shift is in the widget's own units, so it is scaled and then
    // rotated before it is added to the position, which is in the parent's.
    Vector3 shift((after.x - before.x) * m_width, (after.y - before.y) * m_height, 0);
    Transform* t = GetTransform();
    t->SetLocalPosition(t->LocalPosition() + t->LocalRotation() * (shift * t->LocalScale()));
  }
  m_pivot = pivot;
  MarkChanged();
}

void UIWidget::SetDepth(int depth) {
  if (depth == m_depth) return;
  m_depth = depth;
  UIChanges::Note();
  if (UIPanel* panel = Panel()) panel->Refresh();
}

void UIWidget::SetColor(const Color& color) {
  if (color == m_color) return;
  m_color = color;
  MarkChanged();
}

void UIWidget::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha == m_color.a) return;
  m_color.a = alpha;
  MarkChanged();
}

float UIWidget::FinalAlpha() const {
  float alpha = m_color.a;
  // Multiplies plain Alpha() values, since the loop visits the ancestors itself and FinalAlpha()
  // would count them twice. The first panel above ends the walk: own 0.5, parent widget 0.5 and
  // panel 0.8 give 0.2.
  for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
    GameObject* o = t->GetGameObject();
    if (auto* panel = o->GetComponent<UIPanel>()) return alpha * panel->FinalAlpha();
    if (auto* widget = o->GetComponent<UIWidget>()) alpha *= widget->Alpha();
  }
  if (auto* own = GetComponent<UIPanel>()) alpha *= own->FinalAlpha();
  return alpha;
}

UIRect UIWidget::LocalRect() const {
  Vector2 p = PivotOffset();
  float x0 = -p.x * m_width, y0 = -p.y * m_height;
  return {x0, y0, x0 + m_width, y0 + m_height};
}

void UIWidget::WorldCorners(Vector3 (&corners)[4]) const {
  UIRect r = LocalRect();
  Matrix4 m = GetTransform()->LocalToWorldMatrix();
  corners[0] = Vector3(m * Vector4(r.xMin, r.yMin, 0, 1));
  corners[1] = Vector3(m * Vector4(r.xMin, r.yMax, 0, 1));
  corners[2] = Vector3(m * Vector4(r.xMax, r.yMax, 0, 1));
  corners[3] = Vector3(m * Vector4(r.xMax, r.yMin, 0, 1));
}

UIRect UIWidget::WorldRect() const {
  Vector3 c[4];
  WorldCorners(c);
  // For a rotated widget this box is larger than the widget itself.
  UIRect out{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const auto& v : c) {
    out.xMin = std::min(out.xMin, v.x);
    out.yMin = std::min(out.yMin, v.y);
    out.xMax = std::max(out.xMax, v.x);
    out.yMax = std::max(out.yMax, v.y);
  }
  return out;
}

UIPanel* UIWidget::Panel() const {
  for (Transform* t = GetTransform(); t; t = t->Parent()) {
    if (auto* panel = t->GetGameObject()->GetComponent<UIPanel>()) return panel;
  }
  return nullptr;
}

// The epoch test makes a true m_visible left from an earlier draw count as not drawn; DrawBatch
// relies on it to hold back an old m_drawCall.
bool UIWidget::IsVisible() const { return m_visible && m_drawFrame == UIPanel::DrawEpoch(); }

UIDrawCall* UIWidget::DrawBatch() const { return IsVisible() ? m_drawCall : nullptr; }

int UIWidget::RenderQueue() const {
  UIDrawCall* call = DrawBatch();
  return call ? call->RenderQueue() : 0;
}

bool UIWidget::HasAnchors() const {
  for (const auto& a : m_anchors) {
    if (a.enabled) return true;
  }
  return false;
}

void UIWidget::UpdateAnchors() { ApplyAnchors(); }

namespace {
void WatchChain(const Transform* t) {
  for (; t; t = t->Parent()) t->Watch();
}
}  // namespace

bool UIWidget::ApplyAnchors() {
  if (!HasAnchors()) return true;
  bool found = true;
  Transform* self = GetTransform();
  // Watched before anything moves: what the anchors move counts as a change, and the next pass looks again
  // (an anchor may follow a widget whose own anchors come later in the pass).
  WatchChain(self);
  Transform* parent = self->Parent();
  auto toLocal = [&](const Vector3& world) { return parent ? parent->InverseTransformPoint(world) : world; };
  Vector2 pivot = PivotOffset();
  Vector3 pos = self->LocalPosition();
  Vector3 scale = self->LocalScale();
  // A zero scale counts as 1, because the sizes below are divided by it.
  float sx = scale.x == 0 ? 1.0f : scale.x, sy = scale.y == 0 ? 1.0f : scale.y;

  // Edge positions in the parent's local units; nothing for a side without an anchor.
  float edges[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    UIAnchorPoint& a = m_anchors[i];
    if (!a.enabled) continue;
    Transform* target = a.target.Get();
    // The path is searched only while the handle is empty, and a hit is stored for later passes. A
    // miss uses the screen rectangle for now and makes the result false.
    if (!target && !a.targetPath.empty()) {
      target = self->Find(a.targetPath);
      if (target) a.target = target;
      found = found && target;
    }
    WatchChain(target);
    UIRect world = AnchorTargetRect(target);
    // Low and high are sorted again after conversion, since a mirrored parent swaps them. With
    // edges -540 and 540, relative 1 and absolute -20 give 520.
    Vector3 lo = toLocal({world.xMin, world.yMin, 0}), hi = toLocal({world.xMax, world.yMax, 0});
    float low = i < 2 ? std::min(lo.x, hi.x) : std::min(lo.y, hi.y);
    float high = i < 2 ? std::max(lo.x, hi.x) : std::max(lo.y, hi.y);
    edges[i] = low + (high - low) * a.relative + a.absolute;
  }

  int width = m_width, height = m_height;
  const UIAnchorPoint &l = m_anchors[0], &r = m_anchors[1], &b = m_anchors[2], &t = m_anchors[3];
  // Two opposite anchors set both size and position; one alone moves the widget and keeps its
  // size. Edges 100 and 400 at scale 2 give width 150, and a 0.5 pivot lands at 100 + 0.5 * 150 *
  // 2 = 250.
  if (l.enabled && r.enabled) {
    width = static_cast<int>(std::lround((edges[1] - edges[0]) / sx));
    // Uses the same minimum as SetSize, so the position fits the size the widget will really get.
    pos.x = edges[0] + pivot.x * std::max(width, MinWidth()) * sx;
  } else if (l.enabled) {
    pos.x = edges[0] + pivot.x * m_width * sx;
  } else if (r.enabled) {
    pos.x = edges[1] - (1.0f - pivot.x) * m_width * sx;
  }
  if (b.enabled && t.enabled) {
    height = static_cast<int>(std::lround((edges[3] - edges[2]) / sy));
    pos.y = edges[2] + pivot.y * std::max(height, MinWidth()) * sy;
  } else if (b.enabled) {
    pos.y = edges[2] + pivot.y * m_height * sy;
  } else if (t.enabled) {
    pos.y = edges[3] - (1.0f - pivot.y) * m_height * sy;
  }
  if (pos != self->LocalPosition()) self->SetLocalPosition(pos);
  SetSize(width, height);
  return found;
}

void UIWidget::Awake() {}

void UIWidget::OnEnable() {
  auto& all = AllWidgets();
  m_allIndex = static_cast<int>(all.size());
  all.push_back(this);
  MarkChanged();
  if (UIPanel* panel = Panel()) panel->Refresh();
}

void UIWidget::Start() {
  // Applies one-time anchors here; widgets anchored every frame are left to the regular pass.
  if (!m_anchorEveryFrame) UpdateAnchors();
}

void UIWidget::OnDisable() {
  auto& all = AllWidgets();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  m_allIndex = -1;
  m_visible = false;
  m_drawCall = nullptr;
  UIChanges::Note();
  if (UIPanel* panel = Panel()) panel->Refresh();
}

void UIWidget::Properties(PropertyIO& io) {
  io.Field("width", m_width);
  io.Field("height", m_height);
  // The pivot travels as a name, so it is refreshed before writing and turned back into the enum
  // after reading.
  if (!io.IsReading()) m_pivotName = PivotName(m_pivot);
  io.Field("pivot", m_pivotName);
  if (io.IsReading()) m_pivot = PivotFromName(m_pivotName);
  io.Field("depth", m_depth);
  io.Field("color", m_color);
  // Handled after the colour and starting from its alpha, so a separate "alpha" value wins over
  // the fourth colour component.
  float alpha = m_color.a;
  io.Field("alpha", alpha);
  m_color.a = alpha;
  for (int i = 0; i < 4; ++i) {
    UIAnchorPoint& a = m_anchors[i];
    nlohmann::json anchor = nlohmann::json::object();
    if (!io.IsReading()) {
      anchor = a.enabled ? nlohmann::json{{"relative", a.relative}, {"absolute", a.absolute}, {"path", a.targetPath}}
                         : nlohmann::json();
    }
    io.Field(kAnchorNames[i], anchor);
    // Null, which is what a disabled side writes, or an empty object leaves the anchor as it was.
    // In a filled object, a missing or non-numeric number becomes 0 and a missing path becomes
    // empty.
    if (io.IsReading() && anchor.is_object() && !anchor.empty()) {
      a.enabled = true;
      auto number = [&](const char* key) {
        auto it = anchor.find(key);
        return it != anchor.end() && it->is_number() ? it->get<float>() : 0.0f;
      };
      a.relative = number("relative");
      a.absolute = number("absolute");
      auto path = anchor.find("path");
      a.targetPath = path != anchor.end() && path->is_string() ? path->get<std::string>() : std::string();
    }
    // A target given without its anchor object is stored but does not enable that side.
    io.Field(kAnchorTargetNames[i], a.target);
  }
  io.Field("anchorEveryFrame", m_anchorEveryFrame);
  // The fields were filled directly, past the setters, so the minimum and the change mark are
  // applied here.
  m_width = std::max(m_width, MinWidth());
  m_height = std::max(m_height, MinWidth());
  MarkChanged();
}

}  // namespace engine
