// Camera conversions between world, screen and viewport, the main camera, and the generated meshes.
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

// Each axis is checked on its own, so a failure says which component is off. The tolerance is
// absolute, not relative to the size of the values.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public engine_test::EngineTest {
 protected:
  // The default tag makes the camera a candidate for Camera::Main(); pass another tag for one that
  // must not be picked.
  engine::Camera* MakeCamera(const std::string& tag = "MainCamera") {
    auto* o = engine::GameObject::Create("cam");
    o->SetTag(tag);
    return o->AddComponent<engine::Camera>();
  }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  // The untagged camera comes first and is enabled, so a Main() that ignored the tag would return
  // it here.
  auto* other = MakeCamera("Untagged");
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  auto* main = MakeCamera();
  EXPECT_EQ(engine::Camera::Main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  other->depth = -1;
  main->SetEnabled(true);
  // A fatal check, because front() on an empty list is undefined.
  ASSERT_EQ(engine::Camera::AllCameras().size(), 2u);
  EXPECT_EQ(engine::Camera::AllCameras().front(), other) << "drawn in depth order";
}

TEST_F(CameraTest, CentreOfTheScreenLooksAlongForward) {
  auto* cam = MakeCamera();
  // A parented rig: the camera sits on an arm that is moved and turned.
  auto* rig = engine::GameObject::Create("rig");
  rig->GetTransform()->SetPosition({3, 4, 5});
  cam->GetTransform()->SetParent(rig->GetTransform(), false);
  cam->GetTransform()->SetLocalPosition({0, 2, 0});
  // The rig turns only after the camera is attached, so the camera's world pose must follow its
  // parent. The arm (0, 2, 0) lies on the turning axis, so the camera stays at (3, 6, 5) and only
  // its facing changes.
  rig->GetTransform()->SetEulerAngles({0, 90, 0});
  const Vector3 ahead = cam->GetTransform()->Position() + cam->GetTransform()->Forward() * 10.0f;
  const Vector3 screen = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(screen.x, engine::Device::ScreenWidth() / 2.0f, 0.01f);
  EXPECT_NEAR(screen.y, engine::Device::ScreenHeight() / 2.0f, 0.01f);
  // Screen z is the distance ahead of the camera in world units, which is what lets
  // ScreenToWorldPoint recover the point from the screen position alone.
  EXPECT_NEAR(screen.z, 10.0f, 1e-3f);
  ExpectNear(cam->ScreenToWorldPoint(screen), ahead);
}

TEST_F(CameraTest, ConversionsRoundTripAndAgreeWithEachOther) {
  auto* cam = MakeCamera();
  cam->GetTransform()->SetPosition({2.5f, -6, -12});
  cam->GetTransform()->SetEulerAngles({30, 10, 5});
  cam->fieldOfView = 50;
  // All four points lie ahead of the camera; a point in the camera's own plane has no perspective
  // projection to invert.
  const Vector3 points[] = {{0, 0, 0}, {5, 2, 3}, {-4, 1, 20}, {2.5f, -6, 30}};
  for (const Vector3& p : points) {
    const Vector3 v = cam->WorldToViewportPoint(p);
    ExpectNear(cam->ViewportToWorldPoint(v), p);
    ExpectNear(cam->ViewportToScreenPoint(v), cam->WorldToScreenPoint(p));
    ExpectNear(cam->ScreenToViewportPoint(cam->WorldToScreenPoint(p)), v);
    // The ray through the point's screen position passes through the point.
    const engine::Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
    // With a unit direction this is the distance to the point on the ray nearest to p, so
    // GetPoint(along) equals p only if the ray really passes through it.
    const float along = glm::dot(p - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), p);
  }
  // Screen corners: bottom left is (0, 0), viewport 1 is the far edge.
  const Vector3 corner = cam->ViewportToWorldPoint({1, 1, 7});
  ExpectNear(cam->WorldToScreenPoint(corner),
             Vector3(engine::Device::ScreenWidth(), engine::Device::ScreenHeight(), 7));
  // The step forward is needed because a point exactly beside the camera has no depth to divide
  // by.
  const Vector3 v = cam->WorldToViewportPoint(cam->GetTransform()->Position() + cam->GetTransform()->Right() * 0.1f +
                                              cam->GetTransform()->Forward());
  EXPECT_GT(v.x, 0.5f) << "+x of the camera is to the right of the screen";
}

TEST_F(CameraTest, OrthographicCamerasMapLinearly) {
  auto* cam = MakeCamera();
  cam->orthographic = true;
  cam->orthographicSize = 10;
  const Vector3 top = cam->ViewportToWorldPoint({0.5f, 1.0f, 5});
  // The size is half the view's height: viewport y 1.0 is half a view above the centre, (1.0 -
  // 0.5) * 2 * 10 = 10 units.
  ExpectNear(top, Vector3(0, 10, 5));
  const engine::Ray ray = cam->ViewportPointToRay({0.25f, 0.5f, 0});
  // The ray starts off centre, yet stays parallel to the camera's forward axis; a perspective
  // camera's would fan out.
  ExpectNear(ray.direction, Vector3(0, 0, 1));
}

TEST(RenderSettingsFog, LinearBetweenStartAndEnd) {
  // The settings are static and this test has no fixture, so it resets them here and again at the
  // end to keep fog out of other tests.
  engine::RenderSettings::Reset();
  EXPECT_FLOAT_EQ(engine::RenderSettings::FogFactor(500), 0.0f) << "fog off";
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogStartDistance(10);
  engine::RenderSettings::SetFogEndDistance(30);
  EXPECT_FLOAT_EQ(engine::RenderSettings::FogFactor(5), 0.0f);
  // (20 - 10) / (30 - 10) = 0.5; the distances 5 and 99 on either side are clamped to 0 and 1.
  EXPECT_FLOAT_EQ(engine::RenderSettings::FogFactor(20), 0.5f);
  EXPECT_FLOAT_EQ(engine::RenderSettings::FogFactor(99), 1.0f);
  engine::RenderSettings::Reset();
}

TEST(GeneratedMeshes, ClosedShapesFaceOutwardAndFitTheirSize) {
  using engine::PrimitiveType;
  // Three different extents, so that swapped axes show up in the bounds.
  const Vector3 size(2, 4, 6);
  for (PrimitiveType t : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Cone,
                          PrimitiveType::Pyramid}) {
    SCOPED_TRACE(engine::PrimitiveTypeName(t));
    auto mesh = engine::Mesh::Primitive(t, size);
    // An empty mesh would pass the winding loop below without testing a triangle.
    ASSERT_FALSE(mesh->indices.empty());
    EXPECT_EQ(mesh->Primitive(t, size), mesh) << "shared for equal sizes";
    ExpectNear(mesh->LocalBounds().Size(), size, 1e-3f);
    ExpectNear(mesh->LocalBounds().center, Vector3(0), 1e-3f);
    int inward = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const Vector3 a = mesh->positions[mesh->indices[i]], b = mesh->positions[mesh->indices[i + 1]],
                    c = mesh->positions[mesh->indices[i + 2]];
      // The winding decides which way this normal points. The shapes are convex and centred on the
      // origin, so the triangle's centroid serves as the outward direction, and a negative dot
      // product means the face is wound inward.
      const Vector3 n = glm::cross(b - a, c - a);
      if (glm::length(n) < 1e-9f) continue;  // the sphere's poles
      if (glm::dot(n, (a + b + c) / 3.0f) < 0) ++inward;
    }
    EXPECT_EQ(inward, 0);
  }
  auto quad = engine::Mesh::Primitive(PrimitiveType::Quad, {2, 3, 1});
  ExpectNear(quad->normals[0], Vector3(0, 0, -1));
  // A quad is flat, so the z size of 1 it was asked for does not appear in its bounds.
  ExpectNear(quad->LocalBounds().Size(), Vector3(2, 3, 0));
  auto plane = engine::Mesh::Primitive(PrimitiveType::Plane, {4, 1, 5});
  ExpectNear(plane->normals[0], Vector3(0, 1, 0));
  engine::PrimitiveType parsed;
  EXPECT_TRUE(engine::PrimitiveTypeFromName("cylinder", parsed));
  EXPECT_EQ(parsed, PrimitiveType::Cylinder);
  EXPECT_FALSE(engine::PrimitiveTypeFromName("donut", parsed));
}

}  // namespace
