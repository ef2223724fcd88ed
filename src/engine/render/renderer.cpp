/*
 * Keeps two process-wide lists of raw renderer pointers, one of the enabled renderers and one of
 * those the draw looks at, and handles their materials, bounds and template properties. OnEnable
 * puts a renderer in the first list and lets OnParkedChanged decide on the second; OnDisable takes
 * it out of both. Each renderer stores its slot in either list, with -1 for absent, so joining and
 * leaving need no search. A template read applies materials and mesh through the same setters that
 * code uses.
 */
#include "engine/render/renderer.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/render/renderer_list_changes.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"

namespace engine {

namespace {
std::vector<Renderer*>& AllRenderers() {
  static std::vector<Renderer*> all;
  return all;
}
std::vector<Renderer*>& DrawnRenderers() {
  static std::vector<Renderer*> drawn;
  return drawn;
}
// Counts changes of the full list only; parking and unparking leave it as it is.
uint64_t g_listChanges = 0;
}  // namespace

uint64_t RendererListChanges() { return g_listChanges; }

Renderer::Renderer() = default;

Renderer::~Renderer() {
  // The lists hold raw pointers, so a renderer that dies while enabled must take itself out first.
  if (m_allIndex >= 0) Renderer::OnDisable();
}

const std::vector<Renderer*>& Renderer::All() { return AllRenderers(); }
const std::vector<Renderer*>& Renderer::Drawn() { return DrawnRenderers(); }

void Renderer::OnEnable() {
  if (m_allIndex >= 0) return;
  ++g_listChanges;
  m_allIndex = static_cast<int>(AllRenderers().size());
  AllRenderers().push_back(this);
  OnParkedChanged();
}

void Renderer::OnDisable() {
  if (m_allIndex < 0) return;
  ++g_listChanges;
  auto& all = AllRenderers();
  // The last entry fills the freed slot: removing A from [A, B, C] gives [C, B], and C now stores
  // slot 0. When this renderer is itself the last entry it writes its own slot back, so the reset
  // to -1 has to come after.
  Renderer* last = all.back();
  all[m_allIndex] = last;
  last->m_allIndex = m_allIndex;
  all.pop_back();
  m_allIndex = -1;
  LeaveDrawn();
  m_visible = false;
}

void Renderer::OnParkedChanged() {
  // A disabled renderer stays out of the drawn list even if its transform is unparked; OnEnable
  // calls this again.
  if (m_allIndex < 0) return;
  const bool parked = !m_preparesWhileParked && GetTransform()->InParkedSubtree();
  if (!parked) {
    JoinDrawn();
    return;
  }
  LeaveDrawn();
  m_visible = false;  // no frame draws it while it is parked
}

void Renderer::JoinDrawn() {
  if (m_drawnIndex >= 0) return;
  m_drawnIndex = static_cast<int>(DrawnRenderers().size());
  DrawnRenderers().push_back(this);
}

void Renderer::LeaveDrawn() {
  if (m_drawnIndex < 0) return;
  auto& drawn = DrawnRenderers();
  Renderer* last = drawn.back();
  drawn[m_drawnIndex] = last;
  last->m_drawnIndex = m_drawnIndex;
  drawn.pop_back();
  m_drawnIndex = -1;
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
  if (m_materials.empty()) m_materials.push_back(std::move(material));
  else m_materials.front() = std::move(material);
  m_ownCopies = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
  m_materials = std::move(materials);
  m_ownCopies = false;
}

engine::Material* Renderer::GetMaterial() {
  auto all = GetMaterials();
  return all.empty() ? nullptr : all.front();
}

std::vector<engine::Material*> Renderer::GetMaterials() {
  // Copies are made once per set of shared materials. Null entries stay null, so positions still
  // match the slots. The raw pointers returned do not own the copies; m_materials does.
  if (!m_ownCopies) {
    for (auto& m : m_materials) {
      if (m) m = Material::Copy(*m);
    }
    m_ownCopies = true;
  }
  std::vector<engine::Material*> out;
  out.reserve(m_materials.size());
  for (auto& m : m_materials) out.push_back(m.get());
  return out;
}

Matrix4 Renderer::DrawMatrix() const { return GetTransform()->LocalToWorldMatrix(); }

Bounds Renderer::WorldBounds() const {
  auto mesh = DrawMesh();
  if (!mesh) return Bounds{GetTransform()->Position(), Vector3(0)};
  return mesh->LocalBounds().Transformed(DrawMatrix());
}

bool Renderer::ShouldDraw() const { return IsActiveAndEnabled() && !m_materials.empty(); }

Color Renderer::AnimatedColor() const {
  if (auto c = m_block.Properties().FindColor("_Color")) return *c;
  auto m = GetSharedMaterial();
  return m ? m->GetColor("_Color") : Color(1, 1, 1, 1);
}

void Renderer::SetAnimatedColor(const Color& color) { m_block.SetColor("_Color", color); }

void Renderer::Properties(PropertyIO& io) {
  if (!io.IsReading()) {
    m_materialNames.clear();
    for (const auto& m : m_materials) m_materialNames.push_back(m ? m->Name() : std::string());
  }
  // Reading back the same names keeps the materials in place, along with any copies GetMaterials
  // made. Only a changed list goes through SetSharedMaterials, which marks the entries as shared
  // again.
  const auto before = m_materialNames;
  io.Field("materials", m_materialNames);
  io.Field("castShadows", m_castShadows);
  io.Field("sortingOrder", m_sortingOrder);
  if (io.IsReading() && m_materialNames != before) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const auto& name : m_materialNames) {
      // A copy's materials are found by name; a copy made at run time may be gone from the registry,
      // and then the name is only kept.
      if (auto m = Material::Find(name)) materials.push_back(std::move(m));
    }
    SetSharedMaterials(std::move(materials));
  }
}

MeshRenderer::MeshRenderer() : m_mesh(Mesh::Primitive(PrimitiveType::Box)) {}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

void MeshRenderer::SetPrimitive(PrimitiveType type, const Vector3& size) {
  m_primitiveName = PrimitiveTypeName(type);
  m_size = size;
  m_mesh = Mesh::Primitive(type, size);
}

Bounds MeshRenderer::WorldBounds() const {
  if (!m_mesh) return Bounds{GetTransform()->Position(), Vector3(0)};
  return m_mesh->LocalBounds().Transformed(GetTransform()->LocalToWorldMatrix());
}

void MeshRenderer::Properties(PropertyIO& io) {
  Renderer::Properties(io);
  io.Field("mesh", m_primitiveName);
  io.Field("size", m_size);
  if (io.IsReading()) {
    PrimitiveType type = PrimitiveType::Box;
    if (!PrimitiveTypeFromName(m_primitiveName, type)) {
      LogWarning(fmt::format("RNDR: the mesh \"{0}\" is not a primitive; a box is drawn", m_primitiveName));
    }
    // Replaces any mesh set from code, and stores the primitive's own name over the one that was
    // read.
    SetPrimitive(type, m_size);
  }
}

}  // namespace engine
