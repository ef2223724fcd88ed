/*
 * Checks the static helpers that place, move, scale, turn, align and measure transforms. The
 * fixture puts a child under a parent shifted along x, so world and local results differ and a
 * mix-up of the two shows. Tests apply a helper and read the transform back, often carrying its
 * state on from one call to the next, so the order of calls inside a test matters. Missing objects
 * are covered too: some helpers skip them silently, while others log an error and answer a fixed
 * value.
 */
#include <cmath>
#include <functional>

#include "engine/scene/handle.h"
#include "scene_fixture.h"
#include "support/log_capture.h"
#include "util/math/math_utils.h"
#include "util/scene/transform_utils.h"

namespace scene_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using TU = TransformUtils;

class TransformAxesTest : public SceneTest {
 protected:
  // A child at world (12, 3, 4) under a parent at world x 10.
  void SetUp() override {
    SceneTest::SetUp();
    parent = Node("Parent", nullptr, Vector3(10, 0, 0));
    child = Node("Child", parent, Vector3(2, 3, 4));
  }
  engine::Transform* parent = nullptr;
  engine::Transform* child = nullptr;
};

TEST_F(TransformAxesTest, PositionSettersWriteWorldOrLocalCoordinates) {
  // Without the flag x is a world coordinate, and under the parent at 10 a world 5 is a local -5.
  // The trailing true below writes local coordinates instead.
  TU::SetX(child, 5.0f);
  EXPECT_FLOAT_EQ(child->Position().x, 5.0f);
  EXPECT_FLOAT_EQ(child->LocalPosition().x, -5.0f);
  TU::SetX(child, 5.0f, true);
  EXPECT_FLOAT_EQ(child->LocalPosition().x, 5.0f);
  ExpectVec(child->LocalPosition(), Vector3(5, 3, 4));

  // The object and component forms reach the same transform.
  TU::SetY(child->GetGameObject(), 7.0f);
  EXPECT_FLOAT_EQ(child->Position().y, 7.0f);
  TU::SetZ(static_cast<engine::Component*>(child), 1.0f, true);
  EXPECT_FLOAT_EQ(child->LocalPosition().z, 1.0f);
}

TEST_F(TransformAxesTest, PairFormsUseTheComponentsTheAxesName) {
  struct Case {
    const char* form;
    std::function<void(engine::Transform*)> apply;
    Vector3 expectedLocal;
  };
  // Three different values make it visible which component ended up on which axis.
  const Vector3 v3(1, 2, 3);
  // A three-vector gives each axis its own namesake component, so XZ takes 1 and 3. A two-vector
  // is used in order, so for YZ its x goes to y and its y to z.
  const Case cases[] = {
      {"XZ from a three-vector", [&](engine::Transform* t) { TU::SetXZ(t, v3, true); }, Vector3(1, 0, 3)},
      {"YZ from a three-vector", [&](engine::Transform* t) { TU::SetYZ(t, v3, true); }, Vector3(0, 2, 3)},
      {"XY from a three-vector", [&](engine::Transform* t) { TU::SetXY(t, v3, true); }, Vector3(1, 2, 0)},
      {"XZ from a two-vector", [&](engine::Transform* t) { TU::SetXZ(t, Vector2(8, 9), true); }, Vector3(8, 0, 9)},
      {"YZ from a two-vector", [&](engine::Transform* t) { TU::SetYZ(t, Vector2(8, 9), true); }, Vector3(0, 8, 9)},
      {"XY from one float", [&](engine::Transform* t) { TU::SetXY(t, 6.0f, true); }, Vector3(6, 6, 0)},
      {"XZ from two floats", [&](engine::Transform* t) { TU::SetXZ(t, 6.0f, 7.0f, true); }, Vector3(6, 0, 7)},
      {"all from one float", [&](engine::Transform* t) { TU::Set(t, 4.0f, true); }, Vector3(4, 4, 4)},
      {"all from three floats", [&](engine::Transform* t) { TU::Set(t, 1.0f, 2.0f, 3.0f, true); }, Vector3(1, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // Starting from zero, an axis the form should leave alone must still read 0 afterwards.
    child->SetLocalPosition(Vector3(0.0f));
    c.apply(child);
    ExpectVec(child->LocalPosition(), c.expectedLocal);
  }
}

TEST_F(TransformAxesTest, MoversAndSpeedsAddAmountsReversedOnRequest) {
  // The flags are local, then reverse: the move is made in world space and subtracted, 3 - 2 = 1.
  TU::MoveY(child->GetGameObject(), 2.0f, false, true);
  EXPECT_FLOAT_EQ(child->Position().y, 1.0f);
  TU::MoveX(child, 3.0f, true);
  EXPECT_FLOAT_EQ(child->LocalPosition().x, 5.0f);
  // The 100 belongs to the unnamed y axis and is ignored: (5, 1, 4) becomes (6, 1, 6).
  TU::MoveXZ(child, Vector3(1, 100, 2), true);
  ExpectVec(child->LocalPosition(), Vector3(6, 1, 6));

  FixedFrameTime(0.5f);
  const Vector3 before = child->Position();
  // A speed is multiplied by the frame time and, with a single number, applied to all three axes:
  // 3 * 0.5 = 1.5.
  TU::Speed(child, 3.0f);
  ExpectVec(child->Position(), before + Vector3(1.5f));
  // Reversed, 4 * 0.5 = 2 is taken off y, on top of the 1.5 added before.
  TU::SpeedY(child, 4.0f, false, true);
  EXPECT_NEAR(child->Position().y, before.y + 1.5f - 2.0f, 1e-5f);
}

TEST_F(TransformAxesTest, ScaleSettersAndScalersMirrorWithReverse) {
  // For scales the trailing flag means reverse, not local as in the position setters.
  TU::SetScaleX(child, 2.0f, true);
  ExpectVec(child->LocalScale(), Vector3(-2, 1, 1));
  // The scaler multiplies what is there by the reversed factor: -2 * -2 = 4.
  TU::ScaleX(child, 2.0f, true);
  ExpectVec(child->LocalScale(), Vector3(4, 1, 1));
  TU::SetScaleXZ(child, Vector3(1, 2, 3));
  ExpectVec(child->LocalScale(), Vector3(1, 1, 3));
  TU::Scale(child, 2.0f);
  ExpectVec(child->LocalScale(), Vector3(2, 2, 6));
  TU::SetScale(child, 1.0f, 2.0f, 3.0f);
  ExpectVec(child->LocalScale(), Vector3(1, 2, 3));
}

TEST_F(TransformAxesTest, AngleSettersKeepTheOtherAngles) {
  TU::SetAngle(child, Vector3(10, 20, 30), true);
  TU::SetAngleY(child, 90.0f, true);
  ExpectVec(child->LocalEulerAngles(), Vector3(10, 90, 30), 1e-3f);
  // Without the flag the world angle is set, through the component form.
  TU::SetAngleY(static_cast<engine::Component*>(child), 45.0f);
  EXPECT_NEAR(child->EulerAngles().y, 45.0f, 1e-3f);
}

// These helpers work on plain vectors and return the edited one; no transform is involved.
TEST_F(TransformAxesTest, VectorEditsReplaceOnlyTheNamedComponents) {
  const Vector3 old(1, 2, 3);
  ExpectVec(TU::GetSetY(old, 9), Vector3(1, 9, 3));
  ExpectVec(TU::GetSetXZ(old, Vector3(7, 8, 9)), Vector3(7, 2, 9));
  ExpectVec(TU::GetSetYZ(old, Vector2(7, 8)), Vector3(1, 7, 8));
  ExpectVec(TU::GetSetXY(old, 5.0f, 6.0f), Vector3(5, 6, 3));
}

// GCC 12 in Release reports a false -Wuse-after-free here: it cannot see that the handle `gone` keeps the
// life record alive while the by-value copies passed below come and go.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
TEST_F(TransformAxesTest, MissingSubjectsAreSkipped) {
  // The handle can still be asked after the destruction, where a plain pointer would dangle.
  engine::Handle<engine::GameObject> gone(engine::GameObject::Create("Gone"));
  engine::Object::DestroyImmediate(gone.Get());
  ASSERT_FALSE(gone.IsAlive());
  // Neither a null pointer nor a handle to a destroyed object reaches a transform; nothing crashes.
  TU::SetX(static_cast<engine::Transform*>(nullptr), 1.0f);
  TU::MoveXZ(gone, 1.0f, 2.0f, true, true);
  TU::Speed(gone, 3.0f);
  TU::SetScale(static_cast<engine::GameObject*>(nullptr), 2.0f);
  TU::SetAngleY(gone, 90.0f);
  TU::Freeze(gone);
  // A live handle is as good as the pointer.
  engine::Handle<engine::Transform> live(child);
  TU::SetX(live, 1.0f, true);
  EXPECT_FLOAT_EQ(child->LocalPosition().x, 1.0f);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST_F(TransformAxesTest, FreezeZeroesPositionAndRotationButKeepsScale) {
  child->SetLocalEulerAngles(Vector3(10, 20, 30));
  child->SetLocalScale(Vector3(2, 2, 2));
  TU::Freeze(child);
  ExpectVec(child->LocalPosition(), Vector3(0.0f));
  ExpectVec(child->LocalEulerAngles(), Vector3(0.0f));
  ExpectVec(child->LocalScale(), Vector3(2.0f));
  // With the first two flags off and the last one on, just the scale is reset, and to 1 rather
  // than 0.
  TU::Freeze(child->GetGameObject(), false, false, true);
  ExpectVec(child->LocalScale(), Vector3(1.0f));
}

TEST_F(TransformAxesTest, AlignFullyOrAlongOneAxis) {
  engine::Transform* target = Node("Target", nullptr, Vector3(3, 4, 5));
  target->SetEulerAngles(Vector3(0, 90, 0));
  // The subject sits under a shifted parent with a scale of its own, so the checks show that a
  // full alignment matches world position and rotation while leaving parent and scale alone.
  engine::Transform* subject = Node("Subject", parent, Vector3(1, 1, 1));
  subject->SetLocalScale(Vector3(2.0f));

  TU::Align(subject, target);
  ExpectVec(subject->Position(), Vector3(3, 4, 5));
  EXPECT_NEAR(subject->EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(subject->Parent(), parent);
  ExpectVec(subject->LocalScale(), Vector3(2.0f));

  // The extra true also moves the subject under the target in the hierarchy.
  TU::Align(subject, target, true);
  EXPECT_EQ(subject->Parent(), target);

  engine::Transform* other = Node("Other", nullptr, Vector3(0, 0, 0));
  // The sign of the axis vector makes no difference: both passes give 3 + 0.5 = 3.5, and the
  // offset's own sign is what counts.
  for (Vector3 axis : {Vector3(-1, 0, 0), Vector3(1, 0, 0)}) {
    // Back to the origin, so the second pass cannot succeed on the result of the first.
    other->SetPosition(Vector3(0.0f));
    TU::Align(other, target, axis, 0.5f);
    ExpectVec(other->Position(), Vector3(3.5f, 0, 0));
  }
  // Only z is written, 5 + 1 = 6; x keeps the 3.5 from the loop.
  TU::Align(other, target, Vector3(0, 0, -1), 1.0f);
  ExpectVec(other->Position(), Vector3(3.5f, 0, 6));

  testing_support::LogCapture log;
  // A vector naming two axes is refused: the error is logged and the position stays as it was.
  TU::Align(other, target, Vector3(1, 1, 0), 0.5f);
  ExpectVec(other->Position(), Vector3(3.5f, 0, 6));
  EXPECT_TRUE(log.Contains("Error EXV - recieved unexpected value for 'alignOnly Vector' of '(1, 1, 0)'"));

  log.Clear();
  TU::Align(other, static_cast<engine::Transform*>(nullptr));
  EXPECT_TRUE(log.Contains("Error NUL"));
  EXPECT_TRUE(log.Contains("target"));
}

TEST_F(TransformAxesTest, PointInFrontFollowsYawAndPitch) {
  // A yaw of 90 degrees turns forward from +z to +x.
  ExpectVec(TU::GetPositionBefore(Vector3(0.0f), Vector3(0, 90, 0), 2.0f), Vector3(2, 0, 0));
  // The distance is measured along the ground and the drop is added to it, 2 * tan(45) = 2. A
  // point at a straight-line distance of 2 would be about (0, -1.41, 1.41).
  ExpectVec(TU::GetPositionBefore(Vector3(0.0f), Vector3(45, 0, 0), 2.0f), Vector3(0, -2, 2));
  // The distance defaults to 1, and a zero rotation looks along +z.
  ExpectVec(TU::GetPositionBefore(Vector3(1, 1, 1), Vector3(0, 0, 0)), Vector3(1, 1, 2));

  engine::Transform* target = Node("Target", nullptr, Vector3(1, 0, 0));
  target->SetEulerAngles(Vector3(0, 90, 0));
  engine::Transform* subject = Node("Subject");
  // The target at x 1 faces +x, so three units in front of it is x 4.
  TU::PositionBefore(subject, target, 3.0f);
  ExpectVec(subject->Position(), Vector3(4, 0, 0));

  testing_support::LogCapture log;
  ExpectVec(TU::GetPositionBefore(static_cast<engine::Transform*>(nullptr)), Vector3(0.0f));
  EXPECT_TRUE(log.Contains("Error NUL"));
}

TEST_F(TransformAxesTest, FacingAnglesAreFiniteEverywhere) {
  struct Case {
    Vector3 to;
    Vector3 expected;
  };
  // Looking up is a negative pitch. The yaw comes from an arc-sine, which stays within -90 to 90
  // degrees, so a point straight behind gives 0 instead of 180.
  const Case cases[] = {
      {Vector3(0, 0, 5), Vector3(0, 0, 0)},    {Vector3(5, 0, 0), Vector3(0, 90, 0)},
      {Vector3(0, 5, 5), Vector3(-45, 0, 0)},  {Vector3(0, 0, -5), Vector3(0, 0, 0)},  // arc-sine yaw
      {Vector3(-5, 0, 5), Vector3(0, -45, 0)},
      // Straight up, straight down and the looker's own position: no NaN.
      {Vector3(0, 5, 0), Vector3(-90, 0, 0)},  {Vector3(0, -5, 0), Vector3(90, 0, 0)},
      {Vector3(0, 0, 0), Vector3(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y << "," << c.to.z);
    // The arguments are the looker, the start point, the end point and the blend; a blend of 1
    // looks fully at the end point.
    const Vector3 angles = TU::GetLookAt(Vector3(0.0f), Vector3(0.0f), c.to, 1.0f);
    EXPECT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y));
    ExpectVec(angles, c.expected, 1e-3f);
  }
  // Half-way between two points.
  ExpectVec(TU::GetLookAt(Vector3(0.0f), Vector3(0, 0, 5), Vector3(10, 0, 5), 0.5f), Vector3(0, 45, 0), 1e-3f);
}

TEST_F(TransformAxesTest, HeadingAngleOfAPlanarOffset) {
  struct Case {
    float x, y, expected;
  };
  // Zero points along -y, and (-1, 0) gives 90. The range is not a plain -180 to 180: (1, 1)
  // answers 225, while (1, 0) answers -90. An offset of zero has no direction and gives 90.
  for (const Case& c : {Case{0, -1, 0}, Case{1, 0, -90}, Case{-1, 0, 90}, Case{0, 0, 90}, Case{0, 1, 180},
                        Case{1, 1, 225}}) {
    EXPECT_NEAR(TU::GetLookAtAngle(c.x, c.y), c.expected, 1e-4f) << c.x << ", " << c.y;
  }
}

TEST_F(TransformAxesTest, LookAtTurnsTheLookerAndBlendsFromAMadeParent) {
  engine::Transform* looker = Node("Looker");
  engine::Transform* target = Node("Target", nullptr, Vector3(5, 0, 0));
  // Without a blend the looker turns fully towards the target and gets no parent.
  TU::LookAt(looker, target);
  EXPECT_NEAR(looker->EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(looker->Parent(), nullptr);
  // Once the looker faces the target, no angle is left between them.
  EXPECT_NEAR(TU::GetLookAtDegrees(looker, target), 0.0f, 1e-3f);

  engine::Transform* blender = Node("Blender");
  engine::Transform* ahead = Node("Ahead", nullptr, Vector3(10, 0, 1));
  // A partial blend needs a facing to start from and takes it from the parent; this object has
  // none, so one is created.
  TU::LookAt(blender, ahead, 0.5f);
  ASSERT_NE(blender->Parent(), nullptr);
  EXPECT_EQ(blender->Parent()->Name(), "Blender's Parent");
  // Half-way from the parent's facing (the point (0, 0, 1)) to (10, 0, 1): the point (5, 0, 1).
  EXPECT_NEAR(blender->EulerAngles().y, MathUtils::ArcSinInDegrees(5.0f / std::sqrt(26.0f)), 1e-3f);
  engine::Transform* madeParent = blender->Parent();
  // A repeated call finds the parent made before and uses it again, so parents do not pile up.
  TU::LookAt(blender, ahead, 0.5f);
  EXPECT_EQ(blender->Parent(), madeParent);

  // A missing transform answers -1 here, which an angle of 0 for already facing the target cannot
  // be confused with.
  EXPECT_FLOAT_EQ(TU::GetLookAtDegrees(nullptr, target), -1.0f);
  EXPECT_EQ(TU::GetLookAtXY(looker, nullptr), Vector2(0.0f));
}

TEST_F(TransformAxesTest, FacingFromPointsOrTransformsAndAnotherObjectsFacing) {
  engine::Transform* looker = Node("Looker", nullptr, Vector3(0, 0, 0));
  engine::Transform* from = Node("From", nullptr, Vector3(0, 0, 5));
  engine::Transform* to = Node("To", nullptr, Vector3(10, 0, 5));
  TU::LookFromTo(looker, from, to, 0.5f);
  EXPECT_NEAR(looker->EulerAngles().y, 45.0f, 1e-3f);
  // A blend of 0 looks at the start point straight ahead, so the end point has no effect.
  TU::LookFromTo(looker, Vector3(0, 0, 5), to, 0.0f);
  EXPECT_NEAR(looker->EulerAngles().y, 0.0f, 1e-3f);
  // The blend of 1 looks along -x, a yaw of -90 degrees.
  TU::LookFromTo(looker, from, Vector3(-5, 0, 0), 1.0f);
  EXPECT_NEAR(looker->EulerAngles().y, 270.0f, 1e-3f) << "read back in [0, 360)";
  const Vector3 before = looker->EulerAngles();
  // With one end missing the looker is left as it was.
  TU::LookFromTo(looker, static_cast<engine::Transform*>(nullptr), to, 1.0f);
  ExpectVec(looker->EulerAngles(), before, 1e-3f);

  // The point in front of one object along another's facing.
  engine::Transform* facer = Node("Facer");
  facer->SetEulerAngles(Vector3(0, 90, 0));
  // The position comes from the first transform and the direction from the second: (0, 0, 5) plus
  // 2 along +x.
  ExpectVec(TU::GetPositionBefore(from, facer, 2.0f), Vector3(2, 0, 5));
  testing_support::LogCapture log;
  ExpectVec(TU::GetPositionBefore(from, nullptr), Vector3(0.0f));
  ExpectVec(TU::GetLookAt(nullptr, to), Vector3(0.0f));
  // Each of the two calls above logs its own error.
  EXPECT_EQ(log.Count("Error NUL"), 2u);
}

TEST_F(TransformAxesTest, RotationAboutAPointInTheXYPlane) {
  engine::Transform* t = Node("T", nullptr, Vector3(1, 0, 7));
  // Positive angles turn counter-clockwise, taking (1, 0) to (0, 1), and z keeps its 7.
  TU::RotateAroundXY(t, 0.0f, 0.0f, 90.0f);
  ExpectVec(t->Position(), Vector3(0, 1, 7));
  TU::RotateAroundXY(t, 0.0f, 0.0f, 90.0f);
  ExpectVec(t->Position(), Vector3(-1, 0, 7));
  engine::Transform* center = Node("Center", nullptr, Vector3(-1, 1, 0));
  // Half a turn about (-1, 1) takes (-1, 0) to (-1, 2); the centre's z is not used.
  TU::RotateAroundXY(t, center, 180.0f);
  ExpectVec(t->Position(), Vector3(-1, 2, 7));
  // Without a centre nothing moves.
  TU::RotateAroundXY(t, nullptr, 90.0f);
  ExpectVec(t->Position(), Vector3(-1, 2, 7));
}

TEST_F(TransformAxesTest, DistancesAndTheirSentinels) {
  engine::Transform* a = Node("A", nullptr, Vector3(1, 2, 3));
  engine::Transform* b = Node("B", nullptr, Vector3(4, 6, 3));
  // The distance is absolute by default. With false it is signed, the first transform's coordinate
  // minus the second's: 1 - 4 = -3.
  EXPECT_FLOAT_EQ(TU::DistanceX(a, b), 3.0f);
  EXPECT_FLOAT_EQ(TU::DistanceX(a, b, false), -3.0f);
  EXPECT_FLOAT_EQ(TU::DistanceY(b, a, false), 4.0f);
  // The offsets 3 and 4 give 5 by Pythagoras.
  EXPECT_FLOAT_EQ(TU::DistanceXY(a, b), 5.0f);
  EXPECT_FLOAT_EQ(TU::DistanceYZ(a, b), 4.0f);
  // The axis left out of the name, here y, comes back as 0 although the transforms are 4 apart on
  // it.
  ExpectVec(TU::DistanceXandZ(a, b), Vector3(3, 0, 0));
  ExpectVec(TU::DistanceXYandZ(a, b), Vector3(3, 4, 0));
  // The single-axis distances answer -1 for a missing transform, the planar and vector ones 0.
  EXPECT_FLOAT_EQ(TU::DistanceX(a, nullptr), -1.0f);
  // An absolute distance cannot be negative, so -1 stands out there; the planar 0 below reads the
  // same as two transforms at one spot.
  EXPECT_FLOAT_EQ(TU::DistanceZ(nullptr, b), -1.0f);
  EXPECT_FLOAT_EQ(TU::DistanceXY(a, nullptr), 0.0f);
  ExpectVec(TU::GetDistances(nullptr, b, true, true, true), Vector3(0.0f));
}

TEST_F(TransformAxesTest, CornerPlacementScalesByTheScreensAspect) {
  engine::Transform* button = Node("Pause", parent, Vector3(100, 5, 0));
  // The default screen has the design ratio, so the factor is 1 and x stays at 100.
  TU::SetRelativeToCorner(button, 1080.0f / 1920.0f);
  EXPECT_NEAR(button->LocalPosition().x, 100.0f, 1e-3f);

  engine::DeviceFacts tall = engine::Device::Facts();
  tall.screenWidth = 1080;
  tall.screenHeight = 2340;
  engine::Device::Set(tall);
  // The factor is the screen's ratio over the design ratio, 0.461538 / 0.5625 = 0.8205, and it is
  // applied to the local x while y is kept.
  TU::SetRelativeToCorner(button, 0.5625f);
  EXPECT_NEAR(button->LocalPosition().x, 82.05f, 0.01f);
  EXPECT_FLOAT_EQ(button->LocalPosition().y, 5.0f);
  // It multiplies whatever it finds: a second call scales again.
  TU::SetRelativeToCorner(button, 0.5625f);
  // 82.05 * 0.8205 = 67.32, so a caller that wants the placement once must call it once.
  EXPECT_NEAR(button->LocalPosition().x, 67.32f, 0.01f);
}

}  // namespace
}  // namespace scene_test
