#pragma once
// Cameras. A perspective camera sees along its object's +Z with +Y up. Screen coordinates are pixels of
// the logical screen (Device::ScreenWidth x ScreenHeight), origin bottom left, y up, as touches are;
// viewport coordinates run 0..1 over the camera's viewport rectangle. A point's z in screen and viewport
// space is its distance in front of the camera along the view axis.
//
// Cameras draw in order of `depth` (lower first); each clears to its clear colour (or only depth, or
// nothing), draws the renderers whose object layer is in its culling mask, then runs the enabled image
// effects on its object in component order (engine/render/image_effect.h).
// Template properties: "fieldOfView", "nearClipPlane", "farClipPlane", "backgroundColor", "clearFlags"
// (0 colour, 1 depth only, 2 nothing), "cullingMask", "depth", "orthographic", "orthographicSize",
// "viewport" ([x, y, w, h]), "depthTexture".

#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/ray.h"
#include "engine/scene/component.h"

namespace engine {

class PropertyIO;
class RenderTexture;

enum class CameraClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;   // vertical, degrees
  float nearClipPlane = 0.3f;  // world units
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  uint32_t cullingMask = 0xffffffffu;  // bit n: layer n is drawn
  float depth = 0.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height, world units
  Vector4 viewport{0, 0, 1, 1};   // x, y, width, height in 0..1 of the screen
  // The camera also draws its opaque objects' depth into a depth texture the size of its target, which
  // its later shaders and image effects read as "_CameraDepthTexture" (engine/render/shader.h). Off: no
  // such pass, and they read far everywhere. Headless, only the flag.
  bool depthTexture = false;

  // The first enabled camera tagged "MainCamera" (in the order cameras were enabled); null when none.
  static Camera* Main();
  // Every enabled camera of active objects, sorted by depth (ties: in the order enabled).
  static std::vector<Camera*> AllCameras();

  // The viewport in pixels of the logical screen.
  float PixelWidth() const;
  float PixelHeight() const;
  float Aspect() const;

  Matrix4 ViewMatrix() const;        // world to camera (camera looks along -Z in GL view space)
  Matrix4 ProjectionMatrix() const;  // GL clip space
  Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // A screen or viewport point with z = distance in front of the camera back to the world.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;
  // The ray from the camera through a screen or viewport point (z is ignored), starting on the near plane.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewportPoint) const;

  // The image this camera draws into; null: the screen.
  RenderTexture* TargetTexture() const { return m_target; }
  void SetTargetTexture(RenderTexture* target) { m_target = target; }

  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  void OnEnable() override;
  void OnDisable() override;
  void Properties(PropertyIO& io);

 private:
  RenderTexture* m_target = nullptr;
};

}  // namespace engine
