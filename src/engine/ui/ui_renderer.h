#pragma once
// Draws the widget batches of the frame (engine/ui/ui_system.h) through the active render device, after
// the 3D cameras: one orthographic pass per UI camera, each draw call one mesh with the "UI/Widget" shader
// (content/UI/Widget.shader), its image as the texture and its panel's clip window. Renderers placed
// below the UI root (ball previews, particles) are drawn in the same pass, ordered with the batches by
// render queue: give one the queue of a widget's batch plus one (UIWidget::RenderQueue) to show it over
// that widget and under the next batch. The lit shaders see a light of the pass's own there, mostly from
// the viewer, and an ambient of its own instead of the scene's. Keep the UI layer out of the 3D cameras'
// culling masks so they are not drawn twice. Without a device (headless) nothing happens. The window backend calls Draw once per
// frame.

namespace engine {

class RenderDevice;

class UIRenderer {
 public:
  // Answers the number of draw calls sent.
  static int Draw(RenderDevice* device);
  // Forgets the meshes, materials and textures made for drawing (a new device).
  static void Reset();
};

}  // namespace engine
