#pragma once
// Panels: groups of widgets that are ordered, clipped and batched together.
//
// Depth. Panels draw in order of depth (lower first, ties in the order they were enabled) and the widgets
// of a higher panel always lie above every widget of a lower one, for drawing and for hits alike. The
// screens' registry re-bases depths as screens open; AuthoredDepth remembers the depth the panel had as
// built: the first read stores the current depth, every later read answers that stored value.
//
// Clipping. With soft clipping the panel shows only what lies inside its clip region: a rectangle
// (centre x, centre y, width, height) in the panel's local units, moved by the clip offset (scroll views
// move the panel and shift the offset back, so the region stays put on screen while content slides).
// The softness fades widgets out over that many units inside the edges. Clipped-away widgets neither
// draw nor take hits.
//
// Culling. Widgets entirely outside the UI camera's view, or outside the clip region, are not drawn; a
// panel with nothing visible makes no draw call. So a closed screen moved to x 100000 costs nothing.
//
// Draw calls. Each frame the panel turns its visible widgets, in depth order, into draw calls: runs of
// consecutive widgets with the same image become one call. Draw calls take render queues in draw order,
// from 3000 upwards across all panels, so 3D renderers and particles placed in the UI can be drawn
// between them by giving them a queue (ask a widget for its DrawBatch()->RenderQueue()).
//
// Template properties: "depth" (int), "alpha" (float), "clipping" ("None" or "SoftClip"),
// "clipRegion" ([cx, cy, w, h]), "clipOffset" ([x, y]), "clipSoftness" ([x, y]),
// "startingRenderQueue" (int, 0: follow the panel before it).

#include <climits>
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class UIPanel;
class UIWidget;
namespace detail {
struct UIFrameContext;
}

// One batch of widget triangles drawn with one image. Positions are in world UI units.
class UIDrawCall {
 public:
  UIPanel* Panel() const { return m_panel; }
  const std::shared_ptr<UIImage>& Image() const { return m_image; }
  const std::vector<UIVertex>& Vertices() const { return m_vertices; }
  int QuadCount() const { return static_cast<int>(m_vertices.size() / 4); }
  const std::vector<UIWidget*>& Widgets() const { return m_widgets; }
  int RenderQueue() const { return m_renderQueue; }
  // Soft clipping: the clip rectangle in world units and the softness; IsClipped false means none.
  bool IsClipped() const { return m_clipped; }
  const UIRect& ClipRect() const { return m_clipRect; }
  const Vector2& ClipSoftness() const { return m_clipSoftness; }
  // The world box of its vertices.
  const UIRect& Bounds() const { return m_bounds; }

 private:
  friend class UIPanel;
  friend class UISystem;
  UIPanel* m_panel = nullptr;
  std::shared_ptr<UIImage> m_image;
  std::vector<UIVertex> m_vertices;
  std::vector<UIWidget*> m_widgets;
  int m_renderQueue = 0;
  bool m_clipped = false;
  UIRect m_clipRect;
  Vector2 m_clipSoftness{0, 0};
  UIRect m_bounds;
};

enum class UIClipping { None, SoftClip };

class UIPanel : public Component {
 public:
  static constexpr int kUnsetDepth = INT_MIN;
  static constexpr int kFirstRenderQueue = 3000;

  UIPanel();
  ~UIPanel() override;

  int Depth() const { return m_depth; }
  void SetDepth(int depth);
  // The depth as built (see above).
  int AuthoredDepth();

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { Set(m_alpha, alpha); }
  // Its alpha times the alphas of the panels above it.
  float FinalAlpha() const;

  UIClipping Clipping() const { return m_clipping; }
  void SetClipping(UIClipping clipping) { Set(m_clipping, clipping); }
  bool HasClipping() const { return m_clipping != UIClipping::None; }
  // Centre x, centre y, width, height in local units, without the offset.
  const Vector4& BaseClipRegion() const { return m_clipRegion; }
  void SetBaseClipRegion(const Vector4& region) { Set(m_clipRegion, region); }
  // The region with the offset added: where the panel's window lies in its local space.
  Vector4 FinalClipRegion() const;
  const Vector2& ClipOffset() const { return m_clipOffset; }
  void SetClipOffset(const Vector2& offset) { Set(m_clipOffset, offset); }
  const Vector2& ClipSoftness() const { return m_clipSoftness; }
  void SetClipSoftness(const Vector2& softness) { Set(m_clipSoftness, softness); }
  // The size of what the panel shows: its clip region's size, or the screen in UI units without clipping.
  Vector2 ViewSize() const;

  // The corners of its window in world units: bottom-left, top-left, top-right, bottom-right. Without
  // clipping, the screen as the UI camera sees it.
  void WorldCorners(Vector3 (&corners)[4]) const;
  UIRect WorldClipRect() const;
  // Whether a world point lies inside its window (always true without clipping).
  bool IsVisible(const Vector3& worldPoint) const;
  // Whether a widget lies at least partly inside its window and the camera's view.
  bool IsVisible(const UIWidget& widget) const;

  // The draw calls of the last drawn frame, in draw order.
  std::vector<UIDrawCall*> DrawCalls() const;
  int DrawCallCount() const { return m_drawCallCount; }
  // The render queue of its first draw call; 0 to follow the panel before it.
  int StartingRenderQueue() const { return m_startingRenderQueue; }
  void SetStartingRenderQueue(int queue) { Set(m_startingRenderQueue, queue); }

  // Every widget that belongs to this panel, active and enabled.
  std::vector<UIWidget*> Widgets() const;
  // Asks the panel to rebuild everything before the next draw.
  void Refresh() {
    m_rebuild = true;
    UIChanges::Note();
  }

  // Grows with every layout pass and whenever a panel goes away; a widget's draw call is valid only
  // for the epoch it was drawn in.
  static uint64_t DrawEpoch() { return s_drawEpoch; }

  // Every enabled panel of an active object, in depth order (ties in the order they were enabled).
  static std::vector<UIPanel*> SortedList();
  static const std::vector<UIPanel*>& All();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Properties(PropertyIO& io);

 protected:
  // Subclass hooks. OnStart runs once, from Start; OnReposition runs when the panel's place or clip
  // region changes from code (scroll views, screen fitting), before the next draw.
  virtual void OnStart() {}
  virtual void OnReposition() {}

 public:
  // Runs OnReposition now.
  void Reposition() {
    OnReposition();
    Refresh();
  }

 private:
  friend class UISystem;
  // Stores a setting; a new value counts as a change for the next layout.
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    UIChanges::Note();
  }
  void BuildDrawCalls(detail::UIFrameContext& frame, std::vector<UIWidget*>& widgets, int& nextQueue);
  int m_drawCallCount = 0;
  std::vector<std::unique_ptr<UIDrawCall>> m_drawCallPool;
  uint64_t m_builtAt = 0;  // the watched transforms' change count its draw calls were made at

  int m_depth = 0;
  int m_authoredDepth = kUnsetDepth;
  float m_alpha = 1.0f;
  UIClipping m_clipping = UIClipping::None;
  std::string m_clippingName = "None";
  Vector4 m_clipRegion{0, 0, 300, 200};
  Vector2 m_clipOffset{0, 0};
  Vector2 m_clipSoftness{4, 4};
  int m_startingRenderQueue = 0;
  bool m_rebuild = true;
  uint64_t m_enableOrder = 0;
  int m_allIndex = -1;
  static inline uint64_t s_drawEpoch = 1;
};

}  // namespace engine
