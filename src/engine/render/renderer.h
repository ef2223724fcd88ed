#pragma once
// Renderers: components that draw something with one or more materials.
//
// Materials. A renderer draws with its shared materials, one per sub-draw (a generated mesh has one; extra
// materials draw the same mesh again on top, in order). GetSharedMaterial(s) answers them as they are;
// GetMaterial(s) first replaces each shared material by a copy of its own (once; later calls answer the
// copy), so changes to it (render queue included) touch this renderer only. SetSharedMaterial(s) drops
// the copies.
// Overrides. SetPropertyBlock lays property values over the materials for this renderer only, without
// copying them; GetPropertyBlock reads them back; an empty block removes them.
// Switch. Component::SetEnabled(false) hides the renderer and it costs nothing in the draw; so does an
// inactive object. A renderer outside every camera's view is culled before it is sorted or drawn; one
// under a parked transform (engine/scene/transform.h) is not even looked at: it is left out of Drawn().
//
// Template properties (all renderers): "materials" (array of shared material names), "enabled" via the
// component's own flag, "castShadows" (kept, not drawn), "sortingOrder" (int, breaks ties in a queue).

#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/bounds.h"
#include "engine/render/color_target.h"
#include "engine/render/material.h"
#include "engine/render/material_properties.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class PropertyIO;

class Renderer : public Component, public ColorTarget {
 public:
  Renderer();
  ~Renderer() override;

  // --- Materials ---
  std::shared_ptr<engine::Material> GetSharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<engine::Material> material);
  const std::vector<std::shared_ptr<engine::Material>>& GetSharedMaterials() const { return m_materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials);
  // This renderer's own copy of its first material (made on first use); null when it has none.
  engine::Material* GetMaterial();
  std::vector<engine::Material*> GetMaterials();
  // True once GetMaterial(s) made copies and no SetSharedMaterial(s) replaced them since.
  bool HasOwnMaterials() const { return m_ownCopies; }

  // --- Per-renderer overrides ---
  void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
  const MaterialPropertyBlock& PropertyBlock() const { return m_block; }
  bool HasPropertyBlock() const { return !m_block.IsEmpty(); }

  // --- Drawing ---
  // The world box of what it draws, for culling.
  virtual Bounds WorldBounds() const;
  // What it draws: a mesh and the model matrix (text and particles rebuild theirs before each draw).
  virtual std::shared_ptr<Mesh> DrawMesh() const { return nullptr; }
  virtual Matrix4 DrawMatrix() const;
  // Called once per frame before culling while the renderer is enabled and active (trails record points,
  // particles and text rebuild their meshes).
  virtual void PrepareDraw() {}
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  // Whether the last drawn frame drew it (it was enabled, active and inside a camera's view).
  bool IsVisible() const { return m_visible; }
  void SetVisibleForFrame(bool visible) { m_visible = visible; }
  // Enabled, active, and with something to draw.
  bool ShouldDraw() const;

  // Colour driven by clip animations: the "_Color" of the override block over the first material.
  Color AnimatedColor() const override;
  void SetAnimatedColor(const Color& color) override;

  // Every enabled renderer of active objects, in no fixed order (the draw sorts them).
  static const std::vector<Renderer*>& All();
  // Those of All() that the draw looks at: all but the ones lying under a parked transform.
  static const std::vector<Renderer*>& Drawn();
  // Left out of Drawn() now (enabled and under a parked transform).
  bool Parked() const { return m_allIndex >= 0 && m_drawnIndex < 0; }

  void OnEnable() override;
  void OnDisable() override;
  void OnParkedChanged() override;
  void Properties(PropertyIO& io);

 protected:
  std::vector<std::shared_ptr<engine::Material>> m_materials;
  std::vector<std::string> m_materialNames;  // as the template names them
  MaterialPropertyBlock m_block;
  bool m_ownCopies = false;
  bool m_visible = false;
  bool m_castShadows = false;
  int m_sortingOrder = 0;
  // A renderer whose PrepareDraw keeps a record of where it stood (a trail) is looked at even when
  // parked, so that the record is the same whether or not it was.
  bool m_preparesWhileParked = false;

 private:
  void JoinDrawn();
  void LeaveDrawn();

  int m_allIndex = -1;
  int m_drawnIndex = -1;
};

// A renderer of a mesh: a generated primitive with its size, or any mesh set from code.
// Template properties: "mesh" (a primitive name: "Box", "Sphere", "Cylinder", "Cone", "Pyramid", "Quad",
// "Plane"), "size" ([x, y, z]), and the renderer's own.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer();
  void SetMesh(std::shared_ptr<Mesh> mesh);
  void SetPrimitive(PrimitiveType type, const Vector3& size = Vector3(1, 1, 1));
  const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
  std::shared_ptr<Mesh> DrawMesh() const override { return m_mesh; }
  Bounds WorldBounds() const override;
  void Properties(PropertyIO& io);

 private:
  std::shared_ptr<Mesh> m_mesh;
  std::string m_primitiveName = "Box";
  Vector3 m_size{1, 1, 1};
};

}  // namespace engine
