/*
 * Records where the object has been and rebuilds a camera-facing ribbon from those points on each
 * PrepareDraw. Points are stored oldest first, so expiry takes from the front and new positions go
 * to the back. Vertices are in world space, matching the identity draw matrix, and the mesh and
 * bounds handed out are those of the last PrepareDraw.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"

namespace engine {

void TrailRenderer::Clear() { m_points.clear(); }

// Index 0 is the oldest point; an index out of range gives the zero vector.
Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vector3(0);
  return m_points[static_cast<size_t>(index)].position;
}

// Without this, enabling the object again elsewhere could stretch the ribbon from its old place to
// the new one.
void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::PrepareDraw() {
  const double now = Time::TimeSinceStart();
  while (!m_points.empty() && now - m_points.front().born > time) m_points.pop_front();
  const Vector3 here = GetTransform()->Position();
  // Distance is measured from the last recorded point and not the last frame, so slow movement
  // adds up until it counts.
  if (emitting && (m_points.empty() || glm::length(here - m_points.back().position) >= minVertexDistance)) {
    m_points.push_back({here, now});
  }
  if (!m_mesh) m_mesh = std::make_shared<Mesh>("Trail");
  Mesh& mesh = *m_mesh;
  mesh.ClearVertices();
  const int n = PositionCount();
  if (n >= 2) {
    const Camera* camera = Camera::Main();
    // With no main camera the ribbon faces a viewpoint 10 units towards -z.
    const Vector3 eye = camera ? camera->GetTransform()->Position() : here + Vector3(0, 0, -10);
    // Newest point first, so the width and colour run from the object to the tail.
    for (int i = 0; i < n; ++i) {
      const int k = n - 1 - i;
      const Vector3 p = m_points[static_cast<size_t>(k)].position;
      // The tail has no older neighbour, so it takes the newer one and the subtraction is
      // reversed; either way the direction runs towards the tail, which keeps the ribbon from
      // twisting at its end.
      const Vector3 next = m_points[static_cast<size_t>(k > 0 ? k - 1 : k + 1)].position;
      Vector3 along = k > 0 ? next - p : p - next;
      // Coinciding points have no direction to normalize, so up stands in.
      if (glm::length(along) < 1e-6f) along = Vector3(0, 1, 0);
      Vector3 side = glm::cross(glm::normalize(along), eye - p);
      // The cross product vanishes when the view runs along the trail; the x axis is used then.
      side = glm::length(side) > 1e-6f ? glm::normalize(side) : Vector3(1, 0, 0);
      // At least two points are present, so the divisor is not zero. With 5 points and the default
      // widths, i = 1 gives t = 0.25 and a width of 0.15, so 0.075 to each side.
      const float t = static_cast<float>(i) / static_cast<float>(n - 1);
      const float w = (startWidth + (endWidth - startWidth) * t) * 0.5f;
      const Color c = startColor + (endColor - startColor) * t;
      mesh.positions.push_back(p - side * w);
      mesh.positions.push_back(p + side * w);
      mesh.normals.insert(mesh.normals.end(), {glm::normalize(eye - p), glm::normalize(eye - p)});
      mesh.uvs.insert(mesh.uvs.end(), {Vector2(t, 0), Vector2(t, 1)});
      mesh.colors.insert(mesh.colors.end(), {c, c});
      if (i > 0) {
        // Each point adds two vertices, so the previous pair starts at 2 * (i - 1). For i = 1 the
        // triangles are 0, 1, 2 and 1, 3, 2.
        const uint32_t a = static_cast<uint32_t>(2 * (i - 1));
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
      }
    }
  }
  mesh.RecalculateBounds();
}

std::shared_ptr<Mesh> TrailRenderer::DrawMesh() const { return m_mesh; }

Bounds TrailRenderer::WorldBounds() const {
  if (!m_mesh || m_mesh->positions.empty()) return Bounds{GetTransform()->Position(), Vector3(0)};
  return m_mesh->LocalBounds();
}

void TrailRenderer::Properties(PropertyIO& io) {
  Renderer::Properties(io);
  io.Field("time", time);
  io.Field("startWidth", startWidth);
  io.Field("endWidth", endWidth);
  io.Field("minVertexDistance", minVertexDistance);
  io.Field("startColor", startColor);
  io.Field("endColor", endColor);
  io.Field("emitting", emitting);
}

}  // namespace engine
