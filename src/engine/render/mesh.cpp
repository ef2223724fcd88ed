#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr const char* kNames[] = {"Box", "Sphere", "Cylinder", "Cone", "Pyramid", "Quad", "Plane", "Gem", "Crown"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] + 32) : a[i];
    const char y = (b[i] >= 'A' && b[i] <= 'Z') ? char(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

// Appends one flat quad (four corners counter-clockwise seen from the front) with its own normal.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  m.positions.insert(m.positions.end(), {a, b, c, d});
  m.normals.insert(m.normals.end(), {n, n, n, n});
  m.uvs.insert(m.uvs.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddTriangle(Mesh& m, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  m.positions.insert(m.positions.end(), {a, b, c});
  m.normals.insert(m.normals.end(), {n, n, n});
  m.uvs.insert(m.uvs.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(0.5f, 1)});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void BuildBox(Mesh& m, Vector3 h) {
  // Front faces wind counter-clockwise seen from outside.
  AddQuad(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z});      // +z
  AddQuad(m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z});  // -z
  AddQuad(m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z});      // +x
  AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z});  // -x
  AddQuad(m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z});      // +y
  AddQuad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z});  // -y
}

// Segments around and rings from pole to pole of the generated sphere and of its coarser versions.
struct SphereDetail {
  int segments, rings;
};
constexpr SphereDetail kSphereFull{20, 12};
constexpr SphereDetail kSphereCoarser[] = {{12, 8}, {8, 6}};

void BuildSphere(Mesh& m, Vector3 h, SphereDetail detail = kSphereFull) {
  const int seg = detail.segments, rings = detail.rings;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / rings;
    const float phi = v * kPi;
    // The poles are one point exactly, so no sliver triangle there points the wrong way.
    const float ringRadius = (r == 0 || r == rings) ? 0.0f : std::sin(phi);
    const float ringHeight = r == 0 ? -1.0f : (r == rings ? 1.0f : -std::cos(phi));
    for (int s = 0; s <= seg; ++s) {
      const float u = static_cast<float>(s) / seg;
      const float theta = u * 2.0f * kPi;
      const Vector3 dir(ringRadius * std::cos(theta), ringHeight, ringRadius * std::sin(theta));
      m.positions.push_back(dir * h);
      m.normals.push_back(glm::normalize(dir / glm::max(h, Vector3(1e-6f))));
      m.uvs.emplace_back(u, v);
    }
  }
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < seg; ++s) {
      const uint32_t a = r * (seg + 1) + s, b = a + seg + 1;
      m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
}

// A cylinder or cone along y: the top radius scales the ring at the top (0 for a cone).
void BuildRevolved(Mesh& m, Vector3 h, float topScale, int seg) {
  for (int s = 0; s < seg; ++s) {
    const float t0 = 2.0f * kPi * s / seg, t1 = 2.0f * kPi * (s + 1) / seg;
    const Vector3 b0(std::cos(t0) * h.x, -h.y, std::sin(t0) * h.z), b1(std::cos(t1) * h.x, -h.y, std::sin(t1) * h.z);
    const Vector3 u0(b0.x * topScale, h.y, b0.z * topScale), u1(b1.x * topScale, h.y, b1.z * topScale);
    if (topScale > 0.0f) {
      AddQuad(m, b1, b0, u0, u1);
      AddTriangle(m, Vector3(0, h.y, 0), u1, u0);
    } else {
      AddTriangle(m, b1, b0, Vector3(0, h.y, 0));
    }
    AddTriangle(m, Vector3(0, -h.y, 0), b0, b1);
  }
}

// How far the outline of a sphere of radius 1 built with that detail can fall inside the round one: the
// deepest edge midpoint (the outline seen from anywhere runs along edges, each deepest at its middle).
float SphereOutlineError(SphereDetail d) {
  Mesh unit;
  BuildSphere(unit, Vector3(1, 1, 1), d);
  float worst = 0.0f;
  for (size_t i = 0; i + 2 < unit.indices.size(); i += 3) {
    for (int e = 0; e < 3; ++e) {
      const Vector3 a = unit.positions[unit.indices[i + e]], b = unit.positions[unit.indices[i + (e + 1) % 3]];
      worst = std::max(worst, 1.0f - glm::length((a + b) * 0.5f));
    }
  }
  return std::max(worst, 1e-6f);
}

void BuildPyramid(Mesh& m, Vector3 h) {
  const Vector3 top(0, h.y, 0);
  const Vector3 c[4] = {{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}};
  for (int i = 0; i < 4; ++i) AddTriangle(m, c[i], c[(i + 1) % 4], top);
  AddQuad(m, c[3], c[2], c[1], c[0]);
}

// A cut gem along y: a flat eight-sided table on top, a short crown of facets down to the widest ring (the
// girdle, a quarter of the height above the middle) and a pointed pavilion below it. The look belongs to
// the pickups alone, so a gem never reads as a danger's pyramid.
void BuildGem(Mesh& m, Vector3 h) {
  constexpr int kSides = 8;
  const float girdleY = h.y * 0.25f, table = 0.55f;
  const Vector3 top(0, h.y, 0), culet(0, -h.y, 0);
  for (int s = 0; s < kSides; ++s) {
    const float t0 = 2.0f * kPi * s / kSides, t1 = 2.0f * kPi * (s + 1) / kSides;
    const Vector3 g0(std::cos(t0) * h.x, girdleY, std::sin(t0) * h.z), g1(std::cos(t1) * h.x, girdleY, std::sin(t1) * h.z);
    const Vector3 u0(g0.x * table, h.y, g0.z * table), u1(g1.x * table, h.y, g1.z * table);
    AddTriangle(m, top, u1, u0);
    AddQuad(m, g1, g0, u0, u1);
    AddTriangle(m, culet, g0, g1);
  }
}

// A crown along y: a band open at the top whose rim rises to five points, with an outer and an inner wall
// (seen from inside too), the rim's top and a flat foot ring.
void BuildCrown(Mesh& m, Vector3 h) {
  constexpr int kSegments = 40, kPoints = 5;
  constexpr float kInner = 0.82f;
  auto rim = [&](int s) {
    // 0 at the dips between points, 1 at the tips.
    const float phase = std::fmod(static_cast<float>(s) * kPoints / kSegments, 1.0f);
    const float tip = 1.0f - std::abs(phase * 2.0f - 1.0f);
    return -h.y + 2.0f * h.y * (0.45f + 0.55f * tip);
  };
  for (int s = 0; s < kSegments; ++s) {
    const float t0 = 2.0f * kPi * s / kSegments, t1 = 2.0f * kPi * (s + 1) / kSegments;
    const float y0 = rim(s), y1 = rim(s + 1);
    const Vector3 o0(std::cos(t0) * h.x, 0, std::sin(t0) * h.z), o1(std::cos(t1) * h.x, 0, std::sin(t1) * h.z);
    const Vector3 i0 = o0 * kInner, i1 = o1 * kInner;
    auto at = [](Vector3 p, float y) { return Vector3(p.x, y, p.z); };
    AddQuad(m, at(o1, -h.y), at(o0, -h.y), at(o0, y0), at(o1, y1));  // outer wall
    AddQuad(m, at(i0, -h.y), at(i1, -h.y), at(i1, y1), at(i0, y0));  // inner wall, facing the middle
    AddQuad(m, at(o1, y1), at(o0, y0), at(i0, y0), at(i1, y1));      // the rim's top
    AddQuad(m, at(i1, -h.y), at(i0, -h.y), at(o0, -h.y), at(o1, -h.y));  // the foot
  }
}

}  // namespace

const char* PrimitiveTypeName(PrimitiveType type) { return kNames[static_cast<int>(type)]; }

bool PrimitiveTypeFromName(std::string_view name, PrimitiveType& type) {
  for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
    if (EqualsIgnoreCase(name, kNames[i])) {
      type = static_cast<PrimitiveType>(i);
      return true;
    }
  }
  return false;
}

uint64_t Mesh::NextId() {
  static uint64_t next = 1;
  return next++;
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    m_bounds = {};
    return;
  }
  Vector3 lo = positions.front(), hi = positions.front();
  for (const Vector3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  m_bounds = Bounds::FromMinMax(lo, hi);
  MarkChanged();
}

void Mesh::AddCoarserVersion(float maxRadiusPixels, std::shared_ptr<Mesh> mesh) {
  if (!mesh) return;
  m_coarser.push_back({maxRadiusPixels, std::move(mesh)});
  std::stable_sort(m_coarser.begin(), m_coarser.end(),
                   [](const Coarser& a, const Coarser& b) { return a.maxRadiusPixels > b.maxRadiusPixels; });
}

const Mesh* Mesh::ForScreenRadius(float radiusPixels) const {
  for (auto it = m_coarser.rbegin(); it != m_coarser.rend(); ++it) {
    if (radiusPixels <= it->maxRadiusPixels) return it->mesh.get();
  }
  return this;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type, const Vector3& size) {
  static std::map<std::tuple<int, float, float, float>, std::shared_ptr<Mesh>> cache;
  const auto key = std::make_tuple(static_cast<int>(type), size.x, size.y, size.z);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto mesh = std::make_shared<Mesh>(PrimitiveTypeName(type));
  const Vector3 h = size * 0.5f;
  switch (type) {
    case PrimitiveType::Box: BuildBox(*mesh, h); break;
    case PrimitiveType::Sphere:
      BuildSphere(*mesh, h);
      // Each coarser version serves while its outline stays within half a pixel of the round shape.
      for (const SphereDetail& d : kSphereCoarser) {
        auto coarse = std::make_shared<Mesh>(PrimitiveTypeName(type));
        BuildSphere(*coarse, h, d);
        coarse->RecalculateBounds();
        mesh->AddCoarserVersion(0.5f / SphereOutlineError(d), std::move(coarse));
      }
      break;
    case PrimitiveType::Cylinder: BuildRevolved(*mesh, h, 1.0f, 24); break;
    case PrimitiveType::Cone: BuildRevolved(*mesh, h, 0.0f, 24); break;
    case PrimitiveType::Pyramid: BuildPyramid(*mesh, h); break;
    // A quad faces -z: seen from a camera at -z looking along +z its corners run counter-clockwise.
    case PrimitiveType::Quad: AddQuad(*mesh, {h.x, -h.y, 0}, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0});
      std::swap(mesh->uvs[0], mesh->uvs[1]);
      std::swap(mesh->uvs[2], mesh->uvs[3]);
      break;
    case PrimitiveType::Plane: AddQuad(*mesh, {-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, 0, -h.z}, {-h.x, 0, -h.z}); break;
    case PrimitiveType::Gem: BuildGem(*mesh, h); break;
    case PrimitiveType::Crown: BuildCrown(*mesh, h); break;
  }
  mesh->RecalculateBounds();
  cache.emplace(key, mesh);
  return mesh;
}

}  // namespace engine
