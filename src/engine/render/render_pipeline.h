#pragma once
// One frame's drawing. For every enabled camera in depth order:
//   1. collect: every enabled renderer of an active object whose layer the camera sees (PrepareDraw runs
//      once per frame for each), culled against the camera's view frustum by its world bounds; renderers
//      under a parked transform (a pool's copies waiting out of sight) are not looked at at all;
//   2. sort: by render queue, then opaque (queue < 2500) front to back by material and mesh so equal
//      ones are adjacent, transparent back to front; sorting order breaks ties;
//      a mesh with coarser versions (generated spheres) is drawn with the one that looks the same at its
//      size in the camera's pixels (engine/render/mesh.h);
//   3. batch: neighbours with the same mesh, material and equal overrides become one instanced draw;
//   4. with the camera's depthTexture switch on, draw the opaque batches (queue < 2500) once more into
//      the camera's depth texture first, which every shader drawn after it reads as "_CameraDepthTexture"
//      (engine/render/shader.h); a camera with the switch off draws no such pass and its shaders read
//      depth 1 (far) everywhere;
//   5. draw through the active RenderDevice (nothing without one), then the camera's image effects.
// Other hidden objects (far along x, or at -1000) fall outside the frustum and cost one bounds test.

#include <cstdint>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class Camera;
class Mesh;
class Renderer;

struct RenderStats {
  int cameras = 0;
  int renderersConsidered = 0;  // enabled and active, seen by the camera's layers
  int renderersCulled = 0;      // outside the frustum
  int renderersDrawn = 0;
  int batches = 0;              // draw calls sent to the device, the depth passes' included
  int imageEffects = 0;         // full-screen passes run
  int depthPasses = 0;          // cameras that drew a depth texture
};

struct VisibleItem {
  Renderer* renderer = nullptr;
  int materialIndex = 0;
  int queue = 0;
  float distance = 0.0f;
  const Mesh* mesh = nullptr;  // what is drawn: the renderer's mesh or a coarser version of it
};

class RenderPipeline {
 public:
  // Draws the frame with every camera; answers what it did. Without a device, it culls and sorts only.
  // With finish, it then calls FinishFrame; a backend that draws more over the scene (the widgets) passes
  // false and calls FinishFrame itself once everything is drawn.
  static RenderStats RenderFrame(RenderDevice* device, bool finish = true);
  // The end of a drawn frame: the debug overlay over everything, then pending frame captures, so that a
  // screenshot holds exactly what the player sees.
  static void FinishFrame(RenderDevice* device);
  // Steps 1 and 2 for one camera (tests read culling and order here); sizes on screen are reckoned in
  // `pixelHeight` pixels over the camera's viewport height (0: the logical screen's).
  static std::vector<VisibleItem> Collect(const Camera& camera, RenderStats* stats = nullptr, float pixelHeight = 0.0f);
  // The statistics of the last RenderFrame.
  static const RenderStats& LastStats();
  // Whether a world box is inside a camera's view.
  static bool InFrustum(const Camera& camera, const struct Bounds& bounds);
};

}  // namespace engine
