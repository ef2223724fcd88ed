// Ray casts against box colliders: nearest hit, the documented order of all hits, and what is skipped.
#include <gtest/gtest.h>

#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace {

using engine::BoxCollider;
using engine::Physics;
using engine::Ray;
using engine::Vector3;

class RaycastTest : public engine_test::EngineTest {
 protected:
  // The size belongs to the collider and is measured before the object's scale, so a size of 1 on
  // an object scaled by 2 spans 2 units.
  BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size = Vector3(1)) {
    auto* o = engine::GameObject::Create(name);
    o->GetTransform()->SetPosition(at);
    auto* c = o->AddComponent<BoxCollider>();
    c->size = size;
    return c;
  }
  static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->Name());
    return out;
  }
};

TEST_F(RaycastTest, NearestHitWithPointNormalAndDistance) {
  // The farther box is made first, so returning the first one made would be caught.
  Box("far", {0, 0, 10});
  Box("near", {0, 0, 5});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider->Name(), "near");
  // The near box is one unit deep around z = 5, so its front face lies at 4.5. The normal points
  // back towards the ray's start.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-5f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  EXPECT_EQ(hit.GetTransform(), hit.collider->GetTransform());
  // A limit of 4 ends half a unit before that face.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 4.0f)) << "beyond the maximum distance";
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit));
}

TEST_F(RaycastTest, CastAllOrdersByDistanceThenByEnablingOrder) {
  Box("c", {0, 0, 9});
  Box("a", {0, 0, 3});
  // Two boxes whose near faces are at the same distance: the one enabled first comes first.
  Box("tie1", {2, 0, 6}, Vector3(5, 1, 1));
  // Five units wide around x = 2 and x = -2, the boxes overlap from -0.5 to 0.5, so the ray at x =
  // 0 meets both at z = 5.5.
  Box("tie2", {-2, 0, 6}, Vector3(5, 1, 1));
  auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"a", "tie1", "tie2", "c"}));
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

TEST_F(RaycastTest, SkipsDisabledInactiveMaskedAndOptionallyTriggers) {
  Box("off", {0, 0, 2})->SetEnabled(false);
  // One box is switched off through its component and the other through its whole object; both
  // must be skipped.
  Box("hidden", {0, 0, 3})->GetGameObject()->SetActive(false);
  auto* layered = Box("layer8", {0, 0, 4});
  layered->GetGameObject()->SetLayer(8);
  auto* trigger = Box("trigger", {0, 0, 5});
  trigger->isTrigger = true;
  Box("solid", {0, 0, 6});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  // By default all layers and triggers are hit.
  EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"layer8", "trigger", "solid"}));
  // The mask has every bit set but that of layer 8, and the final false leaves out triggers, so
  // only the solid box remains.
  EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, ~(1u << 8), false)), (std::vector<std::string>{"solid"}));
}

TEST_F(RaycastTest, RotatedScaledBoxesAndRaysStartingInside) {
  auto* turned = Box("turned", {0, 0, 10}, Vector3(1, 1, 1));
  turned->GetTransform()->SetRotation(engine::Euler(0, 45, 0));
  turned->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // The turned cube's corner points at the ray: half its diagonal is sqrt(2) units.
  EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);
  // This ray starts at the box's centre. It still counts as a hit, at distance 0, and with no face
  // entered the normal is the reverse of the ray's direction.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 10}, {1, 0, 0}), hit));
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
}

TEST_F(RaycastTest, ARayFromTheCameraThroughATouchHitsWhatIsDrawnThere) {
  auto* camObject = engine::GameObject::Create("cam");
  camObject->SetTag("MainCamera");
  auto* cam = camObject->AddComponent<engine::Camera>();
  camObject->GetTransform()->SetPosition({0, 5, -10});
  camObject->GetTransform()->LookAt(Vector3(0, 0, 0));
  // The box stands to the side of the point the camera looks at, so a mirrored conversion would
  // miss it.
  Box("target", {1.5f, 0, 2});
  // The point goes to the screen and comes back as a ray, so the two conversions must undo each
  // other for the ray to hit.
  const Vector3 screen = cam->WorldToScreenPoint({1.5f, 0, 2});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(screen), hit));
  EXPECT_EQ(hit.collider->Name(), "target");
}

}  // namespace
