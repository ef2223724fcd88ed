#pragma once
// What the drawing needs from a GPU backend. The frame's drawing (engine/render/render_pipeline.h) culls,
// sorts and batches, then hands the device batches of equal mesh, material and overrides with one model
// matrix per instance. The window backend implements it with OpenGL; without one nothing is drawn and the
// pipeline's statistics still say what would have been.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class Camera;
class Material;
class MaterialProperties;
class Mesh;
class RenderTexture;
class Texture;

struct DrawBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const MaterialProperties* overrides = nullptr;  // null: none
  const Matrix4* models = nullptr;                // `count` model matrices
  int count = 0;
};

struct CameraFrame {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 position{0, 0, 0};
  Color clearColor{0, 0, 0, 1};
  bool clearColorBuffer = true;
  bool clearDepth = true;
  Vector4 viewportPixels{0, 0, 1, 1};  // x, y, w, h in target pixels
  RenderTexture* target = nullptr;     // null: the screen (or the frame's offscreen image when effects run)
  float nearClip = 0.3f;               // the camera's clip planes, for shaders that read depth
  float farClip = 1000.0f;
  bool orthographic = false;
  // The light of the lit shaders: the direction toward it in world space ("tr_LightDirection", unit
  // length) and the ambient colour ("tr_Ambient"). The 3D cameras draw with the world's light and the
  // scene's ambient (engine/render/render_settings.h); the interface pass has a light of its own.
  Vector3 lightDirection = WorldLightDirection();
  Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
  // Whether the scene's fog (render_settings.h) shades its draws. The interface pass takes none: its eye
  // stands far in front of the tree, where the fog would paint a 3D preview in it one flat colour.
  bool fog = true;

  // The world's light: from above, a little from the right and from in front of the run's camera.
  static Vector3 WorldLightDirection() { return glm::normalize(Vector3(0.3f, 0.8f, -0.5f)); }
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  // The start of a drawn frame, before its first camera.
  virtual void BeginFrame() {}
  // Size of the drawable in pixels (the window's, scaled by the render scale).
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void BeginCamera(const CameraFrame& frame) = 0;
  virtual void Draw(const DrawBatch& batch) = 0;
  virtual void EndCamera() {}
  // A camera's depth pass (Camera::depthTexture): the draws between these two write only depth, into a
  // depth texture the size of the frame's target, viewport and clip planes as the frame says. From
  // EndDepthPass on, every shader drawn reads it as "_CameraDepthTexture", until the next depth pass, a
  // DropDepthTexture or the next frame.
  virtual void BeginDepthPass(const CameraFrame& frame) {}
  virtual void EndDepthPass() {}
  // Later shaders read "_CameraDepthTexture" as 1 (far) everywhere. Costs nothing.
  virtual void DropDepthTexture() {}
  // A full-screen pass: draws `source` through the material (null: a plain copy) into `destination`
  // (null: the screen).
  virtual void Blit(Texture* source, RenderTexture* destination, const Material* material) = 0;
  // Copies the last frame's screen pixels into a texture of its size (bottom row first).
  virtual bool ReadScreen(Texture& into) = 0;
  // Whether full-screen image effects can run.
  virtual bool SupportsImageEffects() const { return true; }
  // Ensures a shader can be used (compiled); false when it cannot.
  virtual bool Prepare(class Shader& shader) { return true; }
  // Text lines drawn over the frame at the end (the debug overlay).
  virtual void DrawOverlayText(const std::vector<std::string>& lines) {}
};

// The device in use; null without a window backend.
RenderDevice* ActiveRenderDevice();
void SetActiveRenderDevice(RenderDevice* device);

}  // namespace engine
