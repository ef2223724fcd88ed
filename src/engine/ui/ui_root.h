#pragma once
// The root of a widget tree. The game is laid out for a portrait design resolution (1080 x 1920 UI units
// by default); the root fits that resolution into the window: the whole design height shows, and on a
// window narrower than 9:16 the whole design width shows instead (more height is then visible). UI units
// stay the same whatever the window: only the UI camera's mapping to pixels changes.
//
// The UI camera sits on the root's first child (engine/ui/ui_camera.h). The root runs the toolkit's
// frame work after everything else has updated: anchors, grids and tables that asked to reposition, and
// the panels' draw calls (engine/ui/ui_system.h).
//
// Template properties: "designWidth", "designHeight" (int).

#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class PropertyIO;
class UICamera;

class UIRoot : public Component {
 public:
  int DesignWidth() const { return m_designWidth; }
  int DesignHeight() const { return m_designHeight; }
  void SetDesignSize(int width, int height);

  // The height of the window in UI units.
  float ActiveHeight() const;
  // The size of the window in UI units.
  Vector2 ViewSize() const;
  // UI units per window pixel.
  float PixelSizeAdjustment() const;

  // The camera on the first child, or null when it has none.
  UICamera* Camera() const;

  // The first root, and all of them (enabled, active), in the order they were enabled.
  static UIRoot* First();
  static const std::vector<UIRoot*>& List();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Properties(PropertyIO& io);

 private:
  int m_designWidth = 1080;
  int m_designHeight = 1920;
};

}  // namespace engine
