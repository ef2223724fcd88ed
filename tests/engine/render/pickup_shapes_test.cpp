// The generated gem and crown meshes the pickups are drawn with: named like the other shapes, as large as
// asked, and wound so that their faces look outward (a face turned inward would be culled and leave a hole).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/mesh.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

TEST(PickupShapes, GemAndCrownAreNamedAndFillTheirSize) {
  for (PrimitiveType type : {PrimitiveType::Gem, PrimitiveType::Crown}) {
    PrimitiveType parsed = PrimitiveType::Box;
    ASSERT_TRUE(engine::PrimitiveTypeFromName(engine::PrimitiveTypeName(type), parsed));
    EXPECT_EQ(parsed, type);
    const auto mesh = Mesh::Primitive(type, Vector3(0.4f, 0.6f, 0.4f));
    ASSERT_FALSE(mesh->indices.empty());
    const Vector3 size = mesh->LocalBounds().Max() - mesh->LocalBounds().Min();
    EXPECT_NEAR(size.x, 0.4f, 1e-4f) << engine::PrimitiveTypeName(type);
    EXPECT_NEAR(size.y, 0.6f, 1e-4f) << engine::PrimitiveTypeName(type);
    EXPECT_NEAR(size.z, 0.4f, 1e-4f) << engine::PrimitiveTypeName(type);
  }
}

TEST(PickupShapes, TheGemsFacesLookOutward) {
  const auto gem = Mesh::Primitive(PrimitiveType::Gem, Vector3(1, 1, 1));
  for (size_t i = 0; i + 2 < gem->indices.size(); i += 3) {
    const Vector3 a = gem->positions[gem->indices[i]], b = gem->positions[gem->indices[i + 1]],
                  c = gem->positions[gem->indices[i + 2]];
    const Vector3 wound = glm::cross(b - a, c - a);
    // A convex solid round its middle: every face turns away from the centre.
    EXPECT_GT(glm::dot(wound, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
    EXPECT_GT(glm::dot(wound, gem->normals[gem->indices[i]]), 0.0f) << "triangle " << i / 3;
  }
}

TEST(PickupShapes, TheCrownsOuterWallLooksOutAndItsInnerWallIn) {
  const auto crown = Mesh::Primitive(PrimitiveType::Crown, Vector3(1, 1, 1));
  int outer = 0, inner = 0;
  for (size_t i = 0; i + 2 < crown->indices.size(); i += 3) {
    const Vector3 a = crown->positions[crown->indices[i]], b = crown->positions[crown->indices[i + 1]],
                  c = crown->positions[crown->indices[i + 2]];
    const Vector3 wound = glm::cross(b - a, c - a);
    auto radius = [](const Vector3& p) { return glm::length(Vector3(p.x, 0, p.z)); };
    const float lo = std::min({radius(a), radius(b), radius(c)}), hi = std::max({radius(a), radius(b), radius(c)});
    if (hi - lo > 0.01f) continue;  // the rim's top and the foot span both walls
    const Vector3 centre = (a + b + c) / 3.0f;
    const float out = glm::dot(wound, Vector3(centre.x, 0, centre.z));
    // The outer wall lies at the full radius, the inner one within it.
    if (lo > 0.45f) {
      EXPECT_GT(out, 0.0f) << "triangle " << i / 3;
      ++outer;
    } else {
      EXPECT_LT(out, 0.0f) << "triangle " << i / 3;
      ++inner;
    }
  }
  EXPECT_GT(outer, 0);
  EXPECT_EQ(outer, inner);
}

}  // namespace
