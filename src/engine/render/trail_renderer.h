#pragma once
// A trail: a ribbon through the positions its object passed in the last `time` seconds, facing the
// camera, `startWidth` wide at the object and `endWidth` at the oldest point, with colours from
// `startColor` to `endColor`. Points closer than `minVertexDistance` to the last one are not recorded.
// Template properties: "time", "startWidth", "endWidth", "minVertexDistance", "startColor", "endColor",
// "emitting", and the renderer's own.

#include <deque>

#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;               // seconds a point stays
  float startWidth = 0.2f;         // world units
  float endWidth = 0.0f;           // world units
  float minVertexDistance = 0.05f; // world units
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  bool emitting = true;

  TrailRenderer() { m_preparesWhileParked = true; }

  // Forgets every recorded point (a pooled object reused elsewhere starts without a trail).
  void Clear();
  int PositionCount() const { return static_cast<int>(m_points.size()); }
  Vector3 GetPosition(int index) const;

  void PrepareDraw() override;
  std::shared_ptr<Mesh> DrawMesh() const override;
  Matrix4 DrawMatrix() const override { return Matrix4(1.0f); }
  Bounds WorldBounds() const override;
  void OnDisable() override;
  void Properties(PropertyIO& io);

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::deque<Point> m_points;
  std::shared_ptr<Mesh> m_mesh;
};

}  // namespace engine
