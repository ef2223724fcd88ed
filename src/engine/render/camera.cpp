/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain the list that Main and AllCameras read. Screen conversions pass
 * through viewport space, and z stays the distance ahead of the camera throughout, so a point
 * taken to the screen keeps the depth needed to bring it back. Matrices are computed on each call
 * from the transform and the public fields, so changing a field needs no refresh.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"

namespace engine {

namespace {

// The pointers are not owned: a camera must leave through OnDisable before it is destroyed.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// The camera's pose without scale: scaling a camera's object does not scale what it sees.
Matrix4 PoseMatrix(const Transform& t) {
  return glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
}

// The engine's world has +Z forward; GL's view space looks down -Z. This flips one into the other.
const Matrix4 kFlipZ = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));

}  // namespace

Camera* Camera::Main() {
  for (Camera* c : EnabledCameras()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out = EnabledCameras();
  // Sorts a copy, so the enabling order that Main relies on survives. Cameras A, B, C enabled with
  // depths 1, 0, 1 come out as B, A, C.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::OnEnable() {
  // Without the search, enabling twice would list the camera twice in AllCameras.
  if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end()) EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
  auto& e = EnabledCameras();
  e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

// At least one pixel, so that Aspect and ScreenToViewportPoint do not divide by zero for an empty
// viewport.
float Camera::PixelWidth() const { return std::max(1.0f, viewport.z * static_cast<float>(Device::ScreenWidth())); }
float Camera::PixelHeight() const { return std::max(1.0f, viewport.w * static_cast<float>(Device::ScreenHeight())); }
float Camera::Aspect() const { return PixelWidth() / PixelHeight(); }

// The inverse pose gives camera space with +Z ahead, and the flip must come after it: a point 5
// units ahead ends at z = -5.
Matrix4 Camera::ViewMatrix() const { return kFlipZ * glm::inverse(PoseMatrix(*GetTransform())); }

Matrix4 Camera::ProjectionMatrix() const {
  // Keeps near above zero and far beyond near, since equal planes would divide by zero in the
  // projection. Near 0 and far 0 become 0.0001 and 0.0011.
  const float nearPlane = std::max(1e-4f, nearClipPlane);
  const float farPlane = std::max(nearPlane + 1e-3f, farClipPlane);
  if (orthographic) {
    const float h = orthographicSize, w = h * Aspect();
    return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
  }
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), Aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 clip = ViewProjectionMatrix() * Vector4(world, 1.0f);
  // Depth comes from camera space because clip z is not a distance in world units.
  const Vector3 local = Vector3(glm::inverse(PoseMatrix(*GetTransform())) * Vector4(world, 1.0f));
  const float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  return Vector3((clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
  Vector3 local;
  if (orthographic) {
    local = Vector3(nx * orthographicSize * Aspect(), ny * orthographicSize, v.z);
  } else {
    // Half the view height at distance 1. With 60 degrees t is about 0.577, so v.y = 1 at v.z = 10
    // gives a local y of about 5.77.
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = Vector3(nx * v.z * t * Aspect(), ny * v.z * t, v.z);
  }
  return Vector3(PoseMatrix(*GetTransform()) * Vector4(local, 1.0f));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const float x0 = viewport.x * Device::ScreenWidth(), y0 = viewport.y * Device::ScreenHeight();
  return Vector3((s.x - x0) / PixelWidth(), (s.y - y0) / PixelHeight(), s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const float x0 = viewport.x * Device::ScreenWidth(), y0 = viewport.y * Device::ScreenHeight();
  return Vector3(x0 + v.x * PixelWidth(), y0 + v.y * PixelHeight(), v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  const Vector3 nearPoint = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
  if (orthographic) return Ray(nearPoint, GetTransform()->Forward());
  // A second point one unit deeper gives the direction, as perspective rays spread with depth.
  const Vector3 farPoint = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane + 1.0f));
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Properties(PropertyIO& io) {
  io.Field("fieldOfView", fieldOfView);
  io.Field("nearClipPlane", nearClipPlane);
  io.Field("farClipPlane", farClipPlane);
  io.Field("backgroundColor", backgroundColor);
  io.Field("clearFlags", clearFlags);
  io.Field("cullingMask", cullingMask);
  io.Field("depth", depth);
  io.Field("orthographic", orthographic);
  io.Field("orthographicSize", orthographicSize);
  io.Field("viewport", viewport);
  io.Field("depthTexture", depthTexture);
}

}  // namespace engine
