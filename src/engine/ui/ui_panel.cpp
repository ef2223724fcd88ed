/*
 * Gathers the widgets of a panel into draw calls, in depth order and cut to the panel's window.
 * Enabled panels stand in one shared list, which SortedList orders by depth and then by the order
 * of enabling. BuildDrawCalls works out the visible area, sorts the widgets, refills the geometry
 * of those that changed and appends their vertices, in world space, to pooled draw calls. Widgets
 * keep plain pointers into that pool, so disabling or destroying a panel advances a shared epoch
 * that marks those pointers stale.
 */
#include "engine/ui/ui_panel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/templates/property_io.h"
#include "engine/ui/detail/ui_frame.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
std::vector<UIPanel*>& AllPanels() {
  // Holds plain pointers: OnEnable adds a panel, and OnDisable and the destructor take it out.
  static std::vector<UIPanel*> all;
  return all;
}
uint64_t g_enableCounter = 0;

UIRect BoxOf(const Vector3 (&c)[4]) {
  // Starts from the first corner. For a rotated rectangle the box is larger than the shape: a
  // square of side 2 turned by 45 degrees gives about 2.83 each way.
  UIRect r{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const auto& v : c) {
    r.xMin = std::min(r.xMin, v.x);
    r.yMin = std::min(r.yMin, v.y);
    r.xMax = std::max(r.xMax, v.x);
    r.yMax = std::max(r.yMax, v.y);
  }
  return r;
}

// A point of the z = 0 plane through a matrix, spelt out: the UI moves thousands of vertices a frame.
inline Vector3 Apply(const Matrix4& m, float x, float y) {
  return {m[0][0] * x + m[1][0] * y + m[3][0], m[0][1] * x + m[1][1] * y + m[3][1], m[0][2] * x + m[1][2] * y + m[3][2]};
}

UIRect Intersect(const UIRect& a, const UIRect& b) {
  // Rectangles that do not meet give a minimum above the maximum, as 0 to 10 and 20 to 30 give 20
  // to 10; callers test IsEmpty before they use the area.
  return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

// The view of the camera that draws a transform's tree: its root's camera, else the main one.
UIRect CameraViewFor(const Transform* t) {
  // The nearest root upwards decides, even when it has no camera; then its view size is centred on
  // the origin.
  for (const Transform* p = t; p; p = p->Parent()) {
    if (auto* root = p->GetGameObject()->GetComponent<UIRoot>()) {
      if (UICamera* camera = root->Camera()) return camera->ViewRect();
      return UIRect::FromCenter({0, 0}, root->ViewSize());
    }
  }
  if (UICamera* camera = UICamera::Main()) return camera->ViewRect();
  UIRoot* root = UIRoot::First();
  return UIRect::FromCenter({0, 0}, root ? root->ViewSize() : Vector2(1080, 1920));
}
}  // namespace

UIPanel::UIPanel() = default;

UIPanel::~UIPanel() {
  auto& all = AllPanels();
  // Erasing does nothing if OnDisable already took the panel out.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  ++s_drawEpoch;  // forgets every widget's draw call at once
  UIChanges::Note();
}

const std::vector<UIPanel*>& UIPanel::All() { return AllPanels(); }

std::vector<UIPanel*> UIPanel::SortedList() {
  // Works on a copy, so the shared list keeps its order.
  std::vector<UIPanel*> list = AllPanels();
  std::stable_sort(list.begin(), list.end(), [](const UIPanel* a, const UIPanel* b) {
    if (a->m_depth != b->m_depth) return a->m_depth < b->m_depth;
    return a->m_enableOrder < b->m_enableOrder;
  });
  return list;
}

void UIPanel::SetDepth(int depth) {
  if (depth == m_depth) return;
  m_depth = depth;
  Refresh();
}

int UIPanel::AuthoredDepth() {
  // Remembers the depth at the first call: asked at depth 3, it still answers 3 after
  // SetDepth(103).
  if (m_authoredDepth == kUnsetDepth) m_authoredDepth = m_depth;
  return m_authoredDepth;
}

float UIPanel::FinalAlpha() const {
  float alpha = m_alpha;
  for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
    // The nearest panel above brings in those above itself, so nested panels multiply: 0.5 inside
    // 0.5 gives 0.25. Widgets in between are not counted here.
    if (auto* panel = t->GetGameObject()->GetComponent<UIPanel>()) return alpha * panel->FinalAlpha();
  }
  return alpha;
}

Vector4 UIPanel::FinalClipRegion() const {
  // x and y are the window's centre, z and w its width and height; the offset moves the window
  // without resizing it.
  return {m_clipRegion.x + m_clipOffset.x, m_clipRegion.y + m_clipOffset.y, m_clipRegion.z, m_clipRegion.w};
}

Vector2 UIPanel::ViewSize() const {
  if (HasClipping()) return {m_clipRegion.z, m_clipRegion.w};
  UIRect view = CameraViewFor(GetTransform());
  return {view.Width(), view.Height()};
}

void UIPanel::WorldCorners(Vector3 (&corners)[4]) const {
  if (!HasClipping()) {
    // The camera's view is used as it is, without the panel's transform; only a clip window is in
    // the panel's own space.
    UIRect v = CameraViewFor(GetTransform());
    corners[0] = {v.xMin, v.yMin, 0};
    corners[1] = {v.xMin, v.yMax, 0};
    corners[2] = {v.xMax, v.yMax, 0};
    corners[3] = {v.xMax, v.yMin, 0};
    return;
  }
  Vector4 r = FinalClipRegion();
  // From centre and size to edges: a region of (0, 0, 200, 100) runs from -100 to 100 and from -50
  // to 50. Corners go bottom left, top left, top right, bottom right.
  float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
  const Transform* t = GetTransform();
  corners[0] = t->TransformPoint({x0, y0, 0});
  corners[1] = t->TransformPoint({x0, y1, 0});
  corners[2] = t->TransformPoint({x1, y1, 0});
  corners[3] = t->TransformPoint({x1, y0, 0});
}

UIRect UIPanel::WorldClipRect() const {
  Vector3 c[4];
  WorldCorners(c);
  return BoxOf(c);
}

bool UIPanel::IsVisible(const Vector3& worldPoint) const {
  // Without clipping any point passes, also one outside the camera's view; the overload for
  // widgets does test the view.
  if (!HasClipping()) return true;
  return WorldClipRect().Contains({worldPoint.x, worldPoint.y});
}

bool UIPanel::IsVisible(const UIWidget& widget) const {
  UIRect area = CameraViewFor(GetTransform());
  if (HasClipping()) area = Intersect(area, WorldClipRect());
  return !area.IsEmpty() && widget.WorldRect().Overlaps(area);
}

std::vector<UIDrawCall*> UIPanel::DrawCalls() const {
  std::vector<UIDrawCall*> out;
  out.reserve(m_drawCallCount);
  // The pool can be longer than the count; entries past it are leftovers. The pointers belong to
  // the panel, and the next build fills the same objects again.
  for (int i = 0; i < m_drawCallCount; ++i) out.push_back(m_drawCallPool[i].get());
  return out;
}

std::vector<UIWidget*> UIPanel::Widgets() const {
  std::vector<UIWidget*> out;
  // Walks every listed widget, so the cost grows with the whole UI and not with this panel.
  for (UIWidget* w : UIWidget::All()) {
    if (w->Panel() == this) out.push_back(w);
  }
  return out;
}

void UIPanel::BuildDrawCalls(detail::UIFrameContext& frame, std::vector<UIWidget*>& widgets, int& nextQueue) {
  m_drawCallCount = 0;
  m_rebuild = false;
  // A set queue restarts the numbering, and as nextQueue is the caller's variable, the count goes
  // on from there after this panel.
  if (m_startingRenderQueue > 0) nextQueue = m_startingRenderQueue;

  const Transform* self = GetTransform();
  UIRect area = CameraViewFor(self);
  // A clipped panel inside another clipped panel shows only where both windows overlap.
  bool clipped = false;
  UIRect clip = area;
  // Each clipping panel up the tree narrows the window. Its region is in its own space, so it goes
  // through that panel's matrix, and a rotated window clips by its bounding box.
  for (const Transform* t = self; t; t = t->Parent()) {
    auto* panel = t == self ? this : t->GetGameObject()->GetComponent<UIPanel>();
    if (!panel || !panel->HasClipping()) continue;
    Vector4 r = panel->FinalClipRegion();
    const Matrix4 m = frame.World(t);
    Vector3 c[4] = {Vector3(m * Vector4(r.x - r.z * 0.5f, r.y - r.w * 0.5f, 0, 1)),
                    Vector3(m * Vector4(r.x - r.z * 0.5f, r.y + r.w * 0.5f, 0, 1)),
                    Vector3(m * Vector4(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0, 1)),
                    Vector3(m * Vector4(r.x + r.z * 0.5f, r.y - r.w * 0.5f, 0, 1))};
    clip = Intersect(clip, BoxOf(c));
    clipped = true;
  }
  if (clipped) area = Intersect(area, clip);

  // Widgets in depth order, ties in the order they came in (the order they were enabled): sorted by depth
  // and place together, which needs no scratch memory of the sort's own.
  const auto byDepth = [](const UIWidget* a, const UIWidget* b) { return a->m_depth < b->m_depth; };
  // Lists already in order skip the sort.
  if (!std::is_sorted(widgets.begin(), widgets.end(), byDepth)) {
    static std::vector<std::pair<int64_t, UIWidget*>> keyed;
    keyed.clear();
    for (size_t i = 0; i < widgets.size(); ++i) {
      // The depth fills the high half and the place the low half: depth 2 at place 5 gives
      // 8589934597. Negative depths sort first, as depth -1 at place 0 gives -4294967296. The
      // scratch list is static, so two builds must not run at once.
      keyed.emplace_back(static_cast<int64_t>(widgets[i]->m_depth) * (int64_t{1} << 32) + static_cast<int64_t>(i),
                         widgets[i]);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < widgets.size(); ++i) widgets[i] = keyed[i].second;
  }
  float panelAlpha = FinalAlpha();
  UIDrawCall* current = nullptr;
  for (UIWidget* w : widgets) {
    // Reset before any test, so a widget skipped below does not keep last build's draw call. That
    // is also why an empty area continues instead of leaving the loop.
    w->m_visible = false;
    w->m_drawCall = nullptr;
    if (area.IsEmpty()) continue;
    const Transform* wt = w->GetTransform();
    const Matrix4 m = frame.World(wt);
    UIRect r = w->LocalRect();
    Vector3 c[4] = {Apply(m, r.xMin, r.yMin), Apply(m, r.xMin, r.yMax), Apply(m, r.xMax, r.yMax), Apply(m, r.xMax, r.yMin)};
    // Tested before the geometry is filled: a widget out of view costs no fill and keeps its
    // changed flag until it shows.
    if (!BoxOf(c).Overlaps(area)) continue;
    // Must come before the test of m_changed, because a label raises that flag here when the text
    // atlas has moved on.
    std::shared_ptr<UIImage> image = w->MainImage();
    if (!image) continue;
    if (w->m_changed) {
      w->m_geometry.Clear();
      w->Fill(w->m_geometry);
      // Cleared after Fill, since a label that lays itself out during Fill sets it again.
      w->m_changed = false;
    }
    if (w->m_geometry.Empty()) continue;
    // Alphas of the widgets between this one and the panel.
    float alpha = panelAlpha;
    for (const Transform* p = wt->Parent(); p && p != self; p = p->Parent()) {
      if (auto* parentWidget = p->GetGameObject()->GetComponent<UIWidget>()) alpha *= parentWidget->Alpha();
    }
    // Only neighbours in depth order share a draw call: images A, A, B, A make three, as joining
    // the last A to the first would draw it under B.
    if (!current || current->m_image != image) {
      if (m_drawCallCount == static_cast<int>(m_drawCallPool.size())) {
        // Each call is held by its own pointer, so growing the pool does not move the calls that
        // widgets already point to.
        m_drawCallPool.push_back(std::make_unique<UIDrawCall>());
      }
      current = m_drawCallPool[m_drawCallCount++].get();
      current->m_panel = this;
      current->m_image = image;
      current->m_vertices.clear();
      current->m_widgets.clear();
      current->m_renderQueue = nextQueue++;
      current->m_clipped = clipped;
      current->m_clipRect = clip;
      current->m_clipSoftness = m_clipSoftness;
      // Inside out, so the first widget's box replaces it whole.
      current->m_bounds = {1e30f, 1e30f, -1e30f, -1e30f};
    }
    auto& out = current->m_vertices;
    size_t first = out.size();
    // Grown once before dst is taken; growing inside the loop could move the array under it.
    out.resize(first + w->m_geometry.vertices.size());
    UIVertex* dst = out.data() + first;
    for (const UIVertex& v : w->m_geometry.vertices) {
      dst->position = Apply(m, v.position.x, v.position.y);
      dst->uv = v.uv;
      dst->color = v.color;
      // Alpha goes into the copy, so a fade of the panel needs no new widget geometry.
      dst->color.a *= alpha;
      ++dst;
    }
    // The widget's corners bound its vertices (fills and effects stay inside or near them).
    UIRect box = BoxOf(c);
    UIRect& b = current->m_bounds;
    b.xMin = std::min(b.xMin, box.xMin);
    b.yMin = std::min(b.yMin, box.yMin);
    b.xMax = std::max(b.xMax, box.xMax);
    b.yMax = std::max(b.yMax, box.yMax);
    current->m_widgets.push_back(w);
    w->m_visible = true;
    w->m_drawCall = current;
    // Ties the draw call pointer to the current epoch.
    w->m_drawFrame = s_drawEpoch;
  }
  for (int i = m_drawCallCount; i < static_cast<int>(m_drawCallPool.size()); ++i) {
    // Calls left from a longer build let go of their widgets and vertices but stay in the pool for
    // reuse.
    m_drawCallPool[i]->m_widgets.clear();
    m_drawCallPool[i]->m_vertices.clear();
  }
}

void UIPanel::Awake() {}

void UIPanel::OnEnable() {
  AllPanels().push_back(this);
  // A new number on each enabling, so a panel enabled again comes after others of its depth.
  m_enableOrder = ++g_enableCounter;
  Refresh();
}

void UIPanel::Start() { OnStart(); }

void UIPanel::OnDisable() {
  auto& all = AllPanels();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  m_drawCallCount = 0;
  ++s_drawEpoch;
  UIChanges::Note();
}

void UIPanel::Properties(PropertyIO& io) {
  io.Field("depth", m_depth);
  io.Field("alpha", m_alpha);
  if (!io.IsReading()) m_clippingName = m_clipping == UIClipping::SoftClip ? "SoftClip" : "None";
  io.Field("clipping", m_clippingName);
  // Any name but "SoftClip" reads as no clipping.
  if (io.IsReading()) m_clipping = m_clippingName == "SoftClip" ? UIClipping::SoftClip : UIClipping::None;
  io.Field("clipRegion", m_clipRegion);
  io.Field("clipOffset", m_clipOffset);
  io.Field("clipSoftness", m_clipSoftness);
  io.Field("startingRenderQueue", m_startingRenderQueue);
  UIChanges::Note();
}

}  // namespace engine
