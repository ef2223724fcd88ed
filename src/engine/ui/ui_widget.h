#pragma once
// Widgets: the rectangles the toolkit draws and hits. A widget has a size (width, height in UI units),
// a pivot, a depth inside its panel, a colour with alpha, and optional anchors that tie its edges to
// another rectangle. It belongs to the nearest UIPanel above it (on its own object or a parent).
//
// Order. Within a panel, higher depth draws later (on top) and takes hits first; panels order among
// themselves by their own depth (engine/ui/ui_panel.h). Positions along z never change the order.
//
// Anchors. Each edge may follow a target: the target widget's rectangle, else the target panel's clip
// region, else (no target) the whole screen as the UI camera sees it. The edge lies at
// lerp(target's low edge, target's high edge, relative) + absolute, with `absolute` in UI units (pixels
// of the design resolution). Anchors are applied each frame before drawing (UpdateAnchorsEveryFrame) or
// once when the widget starts.
//
// Template properties: "width", "height" (int), "pivot" (a UIPivot name such as "Center"), "depth" (int),
// "color" ([r, g, b, a] 0..1), "alpha" (float), and the anchors "leftAnchor", "rightAnchor",
// "bottomAnchor", "topAnchor": { "relative": 0..1, "absolute": units, "path": "child/path" } with the
// target given by "path" or by "leftAnchorTarget" (and so on: {"object": id}), or neither for the screen;
// "anchorEveryFrame" (bool).

#include <memory>
#include <optional>
#include <string>

#include "engine/math/types.h"
#include "engine/render/color_target.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class UIPanel;
class UIDrawCall;

struct UIAnchorPoint {
  bool enabled = false;
  Handle<Transform> target;  // null with `enabled`: the screen
  std::string targetPath;    // a child path from the widget's object, used when `target` is not set
  float relative = 0.0f;     // 0 the target's low edge (left or bottom), 1 its high edge
  float absolute = 0.0f;     // UI units added after
};

// Widgets are colour targets, so clip animations can drive their colour like a renderer's.
class UIWidget : public Component, public ColorTarget {
 public:
  UIWidget();
  ~UIWidget() override;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Sizes below the widget's minimum (2 by default) are raised to it.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);
  Vector2 LocalSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

  UIPivot Pivot() const { return m_pivot; }
  Vector2 PivotOffset() const;
  // Changes the pivot; with keepPlace the rectangle stays where it is on screen (the object moves).
  void SetPivot(UIPivot pivot, bool keepPlace = false);

  int Depth() const { return m_depth; }
  void SetDepth(int depth);

  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color);
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha);
  Color AnimatedColor() const override { return m_color; }
  void SetAnimatedColor(const Color& color) override { SetColor(color); }
  // The alpha it draws with: its own times its parent widgets' and its panel's.
  float FinalAlpha() const;

  // The rectangle in the widget's local units, relative to its object's origin.
  UIRect LocalRect() const;
  // The four world corners: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vector3 (&corners)[4]) const;
  // The world-space rectangle that holds the corners (UI trees are not rotated in depth).
  UIRect WorldRect() const;

  // The panel it belongs to (found again when the hierarchy changes); null outside any panel.
  UIPanel* Panel() const;
  // The draw call that drew it in the last drawn frame, and that call's render queue (0 when not drawn).
  UIDrawCall* DrawBatch() const;
  int RenderQueue() const;
  // Whether it was drawn in the last frame (culled widgets are not).
  bool IsVisible() const;

  UIAnchorPoint& LeftAnchor() { return m_anchors[0]; }
  UIAnchorPoint& RightAnchor() { return m_anchors[1]; }
  UIAnchorPoint& BottomAnchor() { return m_anchors[2]; }
  UIAnchorPoint& TopAnchor() { return m_anchors[3]; }
  bool HasAnchors() const;
  bool AnchorsEveryFrame() const { return m_anchorEveryFrame; }
  void SetAnchorsEveryFrame(bool everyFrame) {
    if (everyFrame != m_anchorEveryFrame) UIChanges::Note();
    m_anchorEveryFrame = everyFrame;
  }
  // Applies the anchors now (the toolkit does it before drawing).
  void UpdateAnchors();

  // The image it draws from (null: nothing to draw) and its triangles in local units. Subclasses fill.
  virtual std::shared_ptr<UIImage> MainImage() const { return nullptr; }
  virtual void Fill(UIGeometry& geometry) {}
  // Sets the size that shows its content at one UI unit per image pixel (sprites, textures, labels).
  virtual void MakePixelPerfect() {}
  // Asks for the geometry to be rebuilt before the next draw.
  void MarkChanged() const {
    m_changed = true;
    UIChanges::Note();
  }
  bool HasChanged() const { return m_changed; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Properties(PropertyIO& io);

  // Every enabled widget of an active object, in the order they were enabled.
  static const std::vector<UIWidget*>& All();

 protected:
  // Called when the size changes (labels re-lay their text).
  virtual void OnResize() {}
  int MinWidth() const { return 2; }

  int m_width = 100;
  int m_height = 100;
  UIPivot m_pivot = UIPivot::Center;
  int m_depth = 0;
  Color m_color{1, 1, 1, 1};
  UIAnchorPoint m_anchors[4];
  bool m_anchorEveryFrame = true;
  mutable bool m_changed = true;

 private:
  friend class UISystem;
  friend class UIPanel;
  // UpdateAnchors, answering false while an anchor names a path that finds nothing yet (it is searched
  // for again at the next call). Marks the transforms the anchors read as watched.
  bool ApplyAnchors();
  std::string m_pivotName = "Center";
  UIGeometry m_geometry;  // local units, rebuilt when changed
  bool m_visible = false;
  UIDrawCall* m_drawCall = nullptr;
  uint64_t m_drawFrame = 0;
  uint64_t m_anchoredAt = 0;   // the watched transforms' change count its anchors were applied at
  bool m_anchorsFound = false;  // every anchor's target path found something then
  mutable UIPanel* m_panel = nullptr;
  mutable bool m_panelKnown = false;
  int m_allIndex = -1;
};

}  // namespace engine
