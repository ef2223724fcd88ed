#pragma once
// Meshes: vertex positions, normals, texture coordinates and colours with triangle indices. The engine
// generates the primitives the game builds its objects from; each primitive is centred on the origin and
// sized by `size` (width x, height y, depth z):
//   Box        a box of that size
//   Sphere     an ellipsoid inside that box (20 x 12 segments)
//   Cylinder   a cylinder along y, diameter size.x by size.z (24 segments)
//   Cone       a cone along y with its tip up
//   Pyramid    a four-sided pyramid along y with its tip up
//   Quad       a rectangle in the xy plane facing -z (towards a camera looking along +z), size.x by size.y
//   Plane      a rectangle in the xz plane facing +y, size.x by size.z
// Generated meshes are shared: Mesh::Primitive answers the same object for the same type and size.
// Generated spheres also carry coarser versions for when they are drawn small: the draw picks the one
// whose outline stays within half a pixel of the round shape at the sphere's size on screen
// (CoarserVersions, ForScreenRadius); the renderer's mesh, its bounds and what it reports stay the full one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/bounds.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Cone, Pyramid, Quad, Plane, Gem, Crown };
const char* PrimitiveTypeName(PrimitiveType type);
// Case-insensitive; false for an unknown name.
bool PrimitiveTypeFromName(std::string_view name, PrimitiveType& type);

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : m_name(std::move(name)) {}

  static std::shared_ptr<Mesh> Primitive(PrimitiveType type, const Vector3& size = Vector3(1, 1, 1));

  const std::string& Name() const { return m_name; }
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;  // empty: white
  std::vector<uint32_t> indices;

  // Empties every vertex list and the indices, keeping their storage: for a mesh rebuilt every frame.
  void ClearVertices() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
  }
  // Recomputes the local bounds from the positions; call after changing them.
  void RecalculateBounds();
  const Bounds& LocalBounds() const { return m_bounds; }
  // Marks the vertex data changed so the GPU copy is rebuilt.
  void MarkChanged() { ++m_version; }
  uint64_t Version() const { return m_version; }
  uint64_t Id() const { return m_id; }

  struct GpuData {
    virtual ~GpuData() = default;
  };
  std::unique_ptr<GpuData>& Gpu() { return m_gpu; }

  // A version with fewer triangles that looks the same while the mesh's bounding radius covers at most
  // `maxRadiusPixels` on screen.
  struct Coarser {
    float maxRadiusPixels = 0.0f;
    std::shared_ptr<Mesh> mesh;
  };
  // Coarsest last (smallest `maxRadiusPixels`).
  const std::vector<Coarser>& CoarserVersions() const { return m_coarser; }
  void AddCoarserVersion(float maxRadiusPixels, std::shared_ptr<Mesh> mesh);
  // The version to draw when the mesh's bounding radius covers `radiusPixels` on screen: the coarsest
  // that still looks the same, this mesh itself when none does.
  const Mesh* ForScreenRadius(float radiusPixels) const;

 private:
  std::string m_name = "Mesh";
  Bounds m_bounds;
  uint64_t m_version = 1;
  uint64_t m_id = NextId();
  std::unique_ptr<GpuData> m_gpu;
  std::vector<Coarser> m_coarser;
  static uint64_t NextId();
};

}  // namespace engine
