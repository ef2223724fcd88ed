#include "engine/ui/ui_system.h"

#include <algorithm>
#include <unordered_map>

#include "engine/time/time.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/detail/ui_frame.h"
#include "engine/ui/ui_panel.h"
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

const Matrix4& UIFrameContext::World(const Transform* t) {
  auto it = worlds.find(t);
  if (it != worlds.end()) return it->second;
  Matrix4 m = LocalMatrix(t);
  if (const Transform* parent = t->Parent()) {
    const Matrix4& p = World(parent);
    // Parent times child, column by column.
    Matrix4 out;
    for (int c = 0; c < 4; ++c) out[c] = p[0] * m[c][0] + p[1] * m[c][1] + p[2] * m[c][2] + p[3] * m[c][3];
    m = out;
  }
  return worlds.emplace(t, m).first->second;
}

}  // namespace detail

void UISystem::Update(bool force) {
  uint64_t frame = Time::FrameCount();
  if (!force && frame == s_lastFrame && s_updates > 0) return;
  s_lastFrame = frame;
  ++s_updates;
  ++UIPanel::s_drawEpoch;

  // Anchors first: they move widgets that the panels then batch.
  for (UIWidget* w : UIWidget::All()) {
    if (w->AnchorsEveryFrame() && w->HasAnchors()) w->UpdateAnchors();
  }

  static detail::UIFrameContext context;
  context.frame = frame;
  context.worlds.clear();

  const std::vector<UIPanel*>& panels = UIPanel::All();
  std::unordered_map<const GameObject*, int> panelIndex;
  panelIndex.reserve(panels.size() * 2);
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) panelIndex[panels[i]->GetGameObject()] = i;

  static std::vector<std::vector<UIWidget*>> perPanel;
  if (perPanel.size() < panels.size()) perPanel.resize(panels.size());
  for (auto& list : perPanel) list.clear();

  UIStats stats;
  for (UIWidget* w : UIWidget::All()) {
    w->m_visible = false;
    w->m_drawCall = nullptr;
    ++stats.widgets;
    for (const Transform* t = w->GetTransform(); t; t = t->Parent()) {
      auto it = panelIndex.find(t->GetGameObject());
      if (it != panelIndex.end()) {
        perPanel[it->second].push_back(w);
        break;
      }
    }
  }

  std::vector<int> order(panels.size());
  for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (panels[a]->Depth() != panels[b]->Depth()) return panels[a]->Depth() < panels[b]->Depth();
    return panels[a]->m_enableOrder < panels[b]->m_enableOrder;
  });

  // A label that finds the text atlas full clears it, and the labels batched before it this frame would
  // show wiped pixels: then the batching runs once more (those labels lay their text out again).
  auto& text = detail::TextEngine::Instance();
  int drawn = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = text.Generation();
    s_drawList.clear();
    int queue = UIPanel::kFirstRenderQueue;
    drawn = 0;
    for (int index : order) {
      UIPanel* panel = panels[index];
      panel->BuildDrawCalls(context, perPanel[index], queue);
      for (int i = 0; i < panel->m_drawCallCount; ++i) {
        UIDrawCall* call = panel->m_drawCallPool[i].get();
        s_drawList.push_back(call);
        drawn += static_cast<int>(call->Widgets().size());
      }
    }
    if (text.Generation() == generation) break;
  }
  stats.culled = stats.widgets - drawn;
  stats.drawCalls = static_cast<int>(s_drawList.size());
  s_stats = stats;
}

void UISystem::Reset() {
  s_drawList.clear();
  s_stats = {};
  s_lastFrame = UINT64_MAX;
  s_updates = 0;
}

}  // namespace engine
