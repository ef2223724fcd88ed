#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/time/time.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/detail/ui_frame.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace detail {

Matrix4 LocalMatrix(const Transform* t) {
  const Vector3& p = t->LocalPosition();
  const Quaternion& q = t->LocalRotation();
  const Vector3& s = t->LocalScale();
  Matrix4 m = glm::mat4_cast(q);
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vector4(p, 1.0f);
  return m;
}

Matrix4 UIFrameContext::World(const Transform* t) {
  if (const Matrix4* known = worlds.Find(t)) return *known;
  Matrix4 m = LocalMatrix(t);
  if (const Transform* parent = t->Parent()) {
    const Matrix4 p = World(parent);
    // Parent times child, column by column.
    Matrix4 out;
    for (int c = 0; c < 4; ++c) out[c] = p[0] * m[c][0] + p[1] * m[c][1] + p[2] * m[c][2] + p[3] * m[c][3];
    m = out;
  }
  worlds.Insert(t, m);
  return m;
}

}  // namespace detail

// What a pass reads that changes without moving a watched transform: the hierarchy, everything counted
// by UIChanges, the text atlas generation, the panels' draw epoch (a panel went away), the window size.
struct detail::UIPassInputs {
  uint64_t hierarchy = 0;
  uint64_t changes = 0;
  uint64_t text = 0;
  uint64_t epoch = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  bool operator==(const UIPassInputs&) const = default;

  static UIPassInputs Now() {
    return {Transform::WatchedHierarchyChanges(), UIChanges::Count(), detail::TextEngine::Instance().Generation(),
            UIPanel::DrawEpoch(), Device::ScreenWidth(), Device::ScreenHeight()};
  }
};

namespace {

using PassInputs = detail::UIPassInputs;

// The state kept from pass to pass. A full pass lays out every panel from the inputs above; while they
// stay as they were, a frame redoes only the anchors and the panels whose transforms moved since.
struct Kept {
  bool valid = false;       // a full pass has run since the last Reset
  PassInputs inputs;        // what the last full pass started from
  uint64_t fullAt = 0;      // the watched transforms' change count when it started
  uint64_t seenAt = 0;      // that count when the last pass of any kind started
  bool anchorsUnfound = false;  // an anchor's target path found nothing: it is looked for each frame
  std::vector<int> order;   // indices into UIPanel::All() in drawing order
  std::vector<std::vector<UIWidget*>> perPanel;  // each panel's widgets (by index into UIPanel::All())
  detail::UIFrameContext context;
  detail::PassMap<GameObject, int> panelIndex;
};

Kept& State() {
  static Kept kept;
  return kept;
}

void WatchChain(const Transform* t) {
  for (; t; t = t->Parent()) t->Watch();
}

// Whether a transform or one of its parents moved after the count `at`.
bool ChainMovedAfter(const Transform* t, uint64_t at) {
  for (; t; t = t->Parent()) {
    if (t->ChangedAt() > at) return true;
  }
  return false;
}

// Whether a root or a camera moved: every panel's view and every anchor to the screen follows them.
bool ViewsMovedAfter(uint64_t at) {
  for (UIRoot* root : UIRoot::List()) {
    if (ChainMovedAfter(root->GetTransform(), at)) return true;
  }
  for (UICamera* camera : UICamera::List()) {
    if (ChainMovedAfter(camera->GetTransform(), at)) return true;
  }
  return false;
}

}  // namespace

bool UISystem::AnchorsMovedAfter(const UIWidget& w, uint64_t at) {
  if (ChainMovedAfter(w.GetTransform(), at)) return true;
  for (const UIAnchorPoint& a : w.m_anchors) {
    if (!a.enabled) continue;
    const Transform* target = a.target.Get();
    if (!target && !a.targetPath.empty()) return true;  // the path is searched again
    if (ChainMovedAfter(target, at)) return true;
  }
  return false;
}

bool UISystem::ApplyAnchors(UIWidget& w) {
  w.m_anchoredAt = Transform::WatchedChanges();
  w.m_anchorsFound = w.ApplyAnchors();
  return w.m_anchorsFound;
}

void UISystem::Update(bool force) {
  uint64_t frame = Time::FrameCount();
  if (!force && frame == s_lastFrame && s_updates > 0) return;
  s_lastFrame = frame;
  ++s_updates;

  Kept& kept = State();
  const PassInputs inputs = PassInputs::Now();
  const uint64_t moves = Transform::WatchedChanges();
  if (force || !kept.valid || !(inputs == kept.inputs) || ViewsMovedAfter(kept.fullAt)) {
    kept.seenAt = moves;
    FullPass(true, inputs, moves);
    return;
  }
  // Nothing but watched poses can have changed; when none has since the last pass began (and that pass
  // moved none either), this pass would find what the last one found.
  if (moves == kept.seenAt && !kept.anchorsUnfound) return;
  kept.seenAt = moves;

  // Anchors first: they move widgets that the panels then batch. Each is applied again when its own
  // transform, a parent or a target moved since it was last applied.
  bool unfound = false;
  for (UIWidget* w : UIWidget::All()) {
    if (!w->AnchorsEveryFrame() || !w->HasAnchors()) continue;
    if (!w->m_anchorsFound || AnchorsMovedAfter(*w, w->m_anchoredAt)) unfound = !ApplyAnchors(*w) || unfound;
  }
  kept.anchorsUnfound = unfound;
  // An anchor that resized its widget changed more than poses: every panel is batched again (the anchors
  // stand; the next frame, seeing the change, runs a full pass).
  if (!(PassInputs::Now() == inputs)) {
    FullPass(false, inputs, moves);
    return;
  }

  const std::vector<UIPanel*>& panels = UIPanel::All();
  auto& text = detail::TextEngine::Instance();
  const uint64_t generation = text.Generation();
  kept.context.frame = frame;
  kept.context.worlds.Clear();
  bool built = false;
  int queue = UIPanel::kFirstRenderQueue;
  for (int index : kept.order) {
    UIPanel* panel = panels[index];
    std::vector<UIWidget*>& widgets = kept.perPanel[index];
    bool moved = false;
    for (UIWidget* w : widgets) {
      if (ChainMovedAfter(w->GetTransform(), panel->m_builtAt)) {
        moved = true;
        break;
      }
    }
    if (moved) {
      panel->m_builtAt = Transform::WatchedChanges();
      panel->BuildDrawCalls(kept.context, widgets, queue);
      built = true;
      continue;
    }
    // Kept as they are, under the render queues that follow the panels before it.
    if (panel->m_startingRenderQueue > 0) queue = panel->m_startingRenderQueue;
    for (int i = 0; i < panel->m_drawCallCount; ++i) panel->m_drawCallPool[i]->m_renderQueue = queue++;
  }
  if (!built) return;
  ++s_layouts;
  // A label batched now found the text atlas full and cleared it: every label lays its text out again.
  if (text.Generation() != generation) {
    FullPass(false, inputs, moves);
    return;
  }
  CollectDrawList();
}

void UISystem::FullPass(bool anchors, const PassInputs& inputs, uint64_t moves) {
  Kept& kept = State();
  ++s_layouts;
  ++UIPanel::s_drawEpoch;
  kept.valid = true;
  kept.inputs = inputs;
  kept.inputs.epoch = UIPanel::DrawEpoch();
  kept.fullAt = moves;

  // The views of the roots and cameras.
  for (UIRoot* root : UIRoot::List()) WatchChain(root->GetTransform());
  for (UICamera* camera : UICamera::List()) WatchChain(camera->GetTransform());

  // Anchors first: they move widgets that the panels then batch.
  if (anchors) {
    bool unfound = false;
    for (UIWidget* w : UIWidget::All()) {
      if (w->AnchorsEveryFrame() && w->HasAnchors()) unfound = !ApplyAnchors(*w) || unfound;
    }
    kept.anchorsUnfound = unfound;
  }

  detail::UIFrameContext& context = kept.context;
  context.frame = s_lastFrame;
  context.worlds.Clear();

  const std::vector<UIPanel*>& panels = UIPanel::All();
  detail::PassMap<GameObject, int>& panelIndex = kept.panelIndex;
  panelIndex.Clear();
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
    panelIndex.Insert(panels[i]->GetGameObject(), i);
    WatchChain(panels[i]->GetTransform());
  }

  std::vector<std::vector<UIWidget*>>& perPanel = kept.perPanel;
  if (perPanel.size() < panels.size()) perPanel.resize(panels.size());
  for (auto& list : perPanel) list.clear();

  for (UIWidget* w : UIWidget::All()) {
    w->m_visible = false;
    w->m_drawCall = nullptr;
    bool placed = false;
    // The whole chain is watched, past the panel too: each of its poses moves the widget.
    for (const Transform* t = w->GetTransform(); t; t = t->Parent()) {
      t->Watch();
      if (placed) continue;
      if (const int* index = panelIndex.Find(t->GetGameObject())) {
        perPanel[*index].push_back(w);
        placed = true;
      }
    }
  }

  // Panels in depth order, ties in the order they were enabled (each panel's enable order is its own).
  std::vector<int>& order = kept.order;
  order.resize(panels.size());
  for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    if (panels[a]->Depth() != panels[b]->Depth()) return panels[a]->Depth() < panels[b]->Depth();
    return panels[a]->m_enableOrder < panels[b]->m_enableOrder;
  });

  // A label that finds the text atlas full clears it, and the labels batched before it this frame would
  // show wiped pixels: then the batching runs once more (those labels lay their text out again).
  auto& text = detail::TextEngine::Instance();
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = text.Generation();
    int queue = UIPanel::kFirstRenderQueue;
    for (int index : order) {
      UIPanel* panel = panels[index];
      panel->m_builtAt = Transform::WatchedChanges();
      panel->BuildDrawCalls(context, perPanel[index], queue);
    }
    if (text.Generation() == generation) break;
  }
  CollectDrawList();
}

void UISystem::CollectDrawList() {
  const Kept& kept = State();
  const std::vector<UIPanel*>& panels = UIPanel::All();
  s_drawList.clear();
  int drawn = 0;
  for (int index : kept.order) {
    UIPanel* panel = panels[index];
    for (int i = 0; i < panel->m_drawCallCount; ++i) {
      UIDrawCall* call = panel->m_drawCallPool[i].get();
      s_drawList.push_back(call);
      drawn += static_cast<int>(call->Widgets().size());
    }
  }
  UIStats stats;
  stats.widgets = static_cast<int>(UIWidget::All().size());
  stats.culled = stats.widgets - drawn;
  stats.drawCalls = static_cast<int>(s_drawList.size());
  s_stats = stats;
}

void UISystem::Reset() {
  State().valid = false;
  s_drawList.clear();
  s_stats = {};
  s_lastFrame = UINT64_MAX;
  s_updates = 0;
}

}  // namespace engine
