// Positions, rotations, scale and re-parenting of transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/rotation.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kTol = 1e-4f;

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = kTol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
// Two quaternions for the same rotation may differ in sign.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
  // For unit quaternions this dot product is the cosine of half the angle between them. A
  // tolerance of 1e-5 therefore accepts a difference of about half a degree.
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << "angle " << engine::Angle(a, b);
}

class TransformTest : public engine_test::EngineTest {
 protected:
  engine::Transform* Make(const char* name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->GetTransform();
  }
};

TEST_F(TransformTest, EulerAnglesFollowTheDocumentedOrderAndReadBackInRange) {
  struct Row {
    Vector3 set;
    Vector3 readBack;
  };
  // Angles come back in the range from 0 up to but not including 360: 725 loses two full turns and
  // gives 5, and -90 becomes 270. With x at 90 only y minus z matters, so {90, 0, 30} reads back
  // as y = 0 - 30, which is 330.
  const Row rows[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-90, 0, 0}, {270, 0, 0}},
      {{0, -30, 0}, {0, 330, 0}},
      {{0, 360, 0}, {0, 0, 0}},
      {{0, 725, 0}, {0, 5, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{89, 10, 0}, {89, 10, 0}},
      {{180, 0, 0}, {0, 180, 180}},  // the same rotation, read back in the canonical form
      {{90, 30, 0}, {90, 30, 0}},    // straight down: y and z share an axis, all of it goes to y
      {{90, 0, 30}, {90, 330, 0}},
      {{270, 10, 0}, {270, 10, 0}},
  };
  for (const Row& row : rows) {
    const Vector3 back = engine::ToEulerAngles(engine::Euler(row.set));
    // The tolerance is in degrees and wider than kTol, because floats near 360 are already about
    // 3e-5 apart before any trigonometry adds its own error.
    ExpectNear(back, row.readBack, 2e-3f);
    for (float v : {back.x, back.y, back.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
    // Rows such as {180, 0, 0} come back as other numbers, so the rotation itself is compared too.
    ExpectSameRotation(engine::Euler(back), engine::Euler(row.set));
  }
  // z first, then x, then y.
  const Quaternion q = engine::Euler(30, 45, 60);
  // The rightmost factor of a quaternion product acts first, so this reads z, x, y from right to
  // left.
  const Quaternion manual = engine::AngleAxis(45, {0, 1, 0}) * engine::AngleAxis(30, {1, 0, 0}) *
                            engine::AngleAxis(60, {0, 0, 1});
  ExpectSameRotation(q, manual);
  // Positive turns: +Z towards +X about +Y, +Y towards +Z about +X, +X towards +Y about +Z.
  ExpectNear(engine::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
  ExpectNear(engine::Euler(90, 0, 0) * Vector3(0, 1, 0), {0, 0, 1});
  ExpectNear(engine::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
}

TEST_F(TransformTest, WorldAndLocalValuesThroughAParentChain) {
  auto* parent = Make("p");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  auto* child = Make("c", parent);
  child->SetLocalPosition({0, 0, 1});
  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the parent's yaw to (2, 0, 0) and
  // moved by 10 along x.
  ExpectNear(child->Position(), {12, 0, 0});
  ExpectNear(child->Forward(), {1, 0, 0});
  ExpectNear(child->LossyScale(), {2, 2, 2});

  child->SetPosition({10, 4, 0});
  // Relative to the parent the point is (0, 4, 0); the yaw leaves y alone and the scale of 2
  // halves it.
  ExpectNear(child->LocalPosition(), {0, 2, 0});
  child->SetRotation(engine::Euler(0, 0, 0));
  // To face the world's +Z the child must undo the parent's 90 degrees, and -90 reads back as 270.
  ExpectNear(child->LocalEulerAngles(), {0, 270, 0});

  // The three conversions differ in what they apply: a point takes scale, rotation and position, a
  // direction only rotation, and a vector rotation and scale. Hence 12, 1 and 2 for the same
  // input.
  ExpectNear(parent->TransformPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
  ExpectNear(parent->TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(parent->InverseTransformVector({2, 0, 0}), {0, 0, 1});
  const engine::Matrix4 m = child->LocalToWorldMatrix();
  // The fourth component of 1 makes the matrix apply its translation, so the child's origin lands
  // on its world position.
  ExpectNear(Vector3(m * engine::Vector4(0, 0, 0, 1)), child->Position());
  ExpectNear(Vector3(child->WorldToLocalMatrix() * engine::Vector4(child->Position(), 1)), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
  auto* parent = Make("p");
  parent->SetPosition({5, 0, 0});
  parent->SetEulerAngles({0, 0, 90});
  // The scale is uneven on purpose of the check: under a turned parent a kept pose would need
  // shear, which position, rotation and scale cannot express, so the loop compares position and
  // rotation but no scale.
  parent->SetLocalScale({1, 3, 1});

  for (bool stays : {true, false}) {
    auto* t = Make(stays ? "kept" : "reset");
    t->SetPosition({1, 2, 3});
    t->SetEulerAngles({10, 20, 30});
    const Vector3 pos = t->Position();
    const Quaternion rot = t->Rotation();
    t->SetParent(parent, stays);
    if (stays) {
      ExpectNear(t->Position(), pos);
      ExpectSameRotation(t->Rotation(), rot);
    } else {
      // The object had no parent before, so its old world values are its local values, and without
      // world stays they are simply reread in the parent's space. (1, 2, 3) is scaled to (1, 6,
      // 3), turned to (-6, 1, 3) and moved to (-1, 1, 3).
      ExpectNear(t->LocalPosition(), {1, 2, 3});
      ExpectSameRotation(t->LocalRotation(), rot);
      ExpectNear(t->Position(), parent->TransformPoint({1, 2, 3}));
    }
    t->SetParent(nullptr, true);
    EXPECT_EQ(t->Parent(), nullptr);
  }
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  testing_support::LogCapture log;
  auto* a = Make("a");
  auto* b = Make("b", a);
  auto* c = Make("c", b);
  // c is a grandchild of a, so the check has to follow the whole chain upwards and not only look
  // at the direct parent. Both refused calls write one line each, hence the count of 2.
  a->SetParent(c);
  a->SetParent(a);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(log.Count("cannot become a child of itself"), 2u);
  EXPECT_TRUE(c->IsChildOf(a));
  EXPECT_FALSE(a->IsChildOf(c));
  EXPECT_EQ(c->Root(), a);
}

TEST_F(TransformTest, RotateAboutOwnAxisAndWorldAxis) {
  auto* t = Make("t");
  t->SetEulerAngles({0, 90, 0});  // forward is +X
  t->Rotate({1, 0, 0}, 90, engine::Space::Self);  // pitch about its own right axis (world -Z)
  ExpectNear(t->Forward(), {0, -1, 0});
  auto* w = Make("w");
  w->SetEulerAngles({0, 90, 0});
  w->Rotate({1, 0, 0}, 90, engine::Space::World);  // about world +X: forward (+X) stays
  ExpectNear(w->Forward(), {1, 0, 0});
  ExpectNear(w->Up(), {0, 0, 1});
  auto* e = Make("e");
  // Two turns of 45 degrees must add up instead of the second replacing the first.
  e->Rotate(Vector3(0, 45, 0));
  e->Rotate(Vector3(0, 45, 0));
  ExpectNear(e->EulerAngles(), {0, 90, 0}, 1e-3f);

  auto* orbit = Make("orbit");
  orbit->SetPosition({1, 0, 0});
  // The offset from the pivot is turned along: a yaw of 90 takes +X to -Z.
  orbit->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(orbit->Position(), {0, 0, -1});

  auto* mover = Make("mover");
  mover->SetEulerAngles({0, 90, 0});
  // Without a space argument the step follows the object's own axes, so 2 forward is 2 along world
  // +X here.
  mover->Translate({0, 0, 2});
  ExpectNear(mover->Position(), {2, 0, 0});
  mover->Translate({0, 0, 2}, engine::Space::World);
  ExpectNear(mover->Position(), {2, 0, 2});
}

TEST_F(TransformTest, LookAtAndLookRotation) {
  auto* t = Make("t");
  t->SetPosition({1, 1, 1});
  t->LookAt(Vector3(1, 1, 5));
  ExpectNear(t->Forward(), {0, 0, 1});
  ExpectNear(t->Up(), {0, 1, 0});
  t->LookAt(Vector3(-4, 1, 1));
  ExpectNear(t->Forward(), {-1, 0, 0});
  ExpectNear(t->Up(), {0, 1, 0});

  struct Row {
    Vector3 forward, up;
  };
  // The third row looks straight along its own up vector, which leaves the roll undefined; the
  // last has an up that is not perpendicular to forward and must be straightened.
  const Row rows[] = {{{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 1, 0}},
                      {{0, -1, 0}, {0, 0, 1}}, {{1, 2, 3}, {0, 1, 0}}, {{0, 0, 1}, {1, 1, 0}}};
  for (const Row& row : rows) {
    const Quaternion q = engine::LookRotation(row.forward, row.up);
    ExpectNear(q * Vector3(0, 0, 1), glm::normalize(row.forward));
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    // Up stays in the plane of forward and the asked-for up, on its side.
    const Vector3 up = q * Vector3(0, 1, 0);
    EXPECT_NEAR(glm::dot(up, glm::normalize(row.forward)), 0.0f, 1e-5f);
    // Parallel vectors have a zero cross product and no side to compare, so the third row skips
    // this check.
    if (glm::length(glm::cross(row.up, row.forward)) > 1e-3f) {
      EXPECT_GT(glm::dot(up, row.up), 0.0f);
    }
  }
  ExpectSameRotation(engine::LookRotation({0, 0, 0}), Quaternion(1, 0, 0, 0));
}

TEST_F(TransformTest, SlerpTakesTheShortArcAndClamps) {
  const Quaternion a = engine::Euler(0, 0, 0);
  const Quaternion b = engine::Euler(0, 90, 0);
  ExpectSameRotation(engine::Slerp(a, b, 0.5f), engine::Euler(0, 45, 0));
  // b and -b are the same rotation. Blending without first flipping the sign would take the long
  // way round and give -135 degrees at the halfway point instead of 45.
  ExpectSameRotation(engine::Slerp(a, -b, 0.5f), engine::Euler(0, 45, 0));
  ExpectSameRotation(engine::Slerp(a, b, 2.0f), b);
  ExpectSameRotation(engine::Slerp(a, b, -1.0f), a);
  ExpectSameRotation(engine::SlerpUnclamped(a, b, 2.0f), engine::Euler(0, 180, 0));
  EXPECT_NEAR(engine::Angle(a, b), 90.0f, 1e-3f);
  ExpectSameRotation(engine::RotateTowards(a, b, 30.0f), engine::Euler(0, 30, 0));
  ExpectNear(engine::FromToRotation({1, 0, 0}, {0, 1, 0}) * Vector3(1, 0, 0), {0, 1, 0});
  // Opposite vectors have no cross product to use as the axis, so any perpendicular axis will do,
  // and only the place where the vector lands is checked.
  ExpectNear(engine::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), {-1, 0, 0});
}

}  // namespace
