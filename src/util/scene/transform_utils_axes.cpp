// The axis half of TransformUtils: per-axis setters, movers and scalers, alignment, facing and distances.

#include <fmt/format.h>

#include <cmath>

#include "app/core/debuger.h"
#include "engine/device/device.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "util/math/error_strings.h"
#include "util/math/math_utils.h"
#include "util/scene/transform_utils.h"

namespace {

// The named components of `values` replace those of `target`.
engine::Vector3 Replaced(engine::Vector3 target, uint8_t axes, float x, float y, float z) {
  // Bits 1, 2 and 4 choose x, y and z. The Apply methods pass their kX, kY and kZ masks straight
  // in, so those constants have to keep these values. With axes 5 and target (1, 2, 3), the
  // arguments (7, 8, 9) give (7, 2, 9).
  if (axes & 1) target.x = x;
  if (axes & 2) target.y = y;
  if (axes & 4) target.z = z;
  return target;
}

// A vector's text for the log: "(x, y, z)".
struct VectorText {
  engine::Vector3 v;
  std::string ToString() const {
    return fmt::format("({0}, {1}, {2})", number_text::General(v.x), number_text::General(v.y), number_text::General(v.z));
  }
};

// Called once either pointer is known to be null. It hands over both pointers with their names, so
// callers need not work out which one is missing.
void LogMissingPair(engine::Transform* first, std::string_view firstName, engine::Transform* second,
                    std::string_view secondName) {
  Debuger::LogError(ErrorStrings::ValueNull(first, firstName, second, secondName, {}));
}

}  // namespace

// ---- Family cores ---------------------------------------------------------------------------------------

void TransformUtils::ApplyPosition(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local) {
  // Null is ignored without a log, so the methods built on this one can pass their transform
  // straight through.
  if (!t) return;
  if (local) {
    // A full mask needs no read of the current position. A partial one reads it first and writes
    // it back with only the named axes replaced, so the arguments for the other axes have no
    // effect.
    t->SetLocalPosition(axes == kXYZ ? engine::Vector3(x, y, z) : Replaced(t->LocalPosition(), axes, x, y, z));
  } else {
    t->SetPosition(axes == kXYZ ? engine::Vector3(x, y, z) : Replaced(t->Position(), axes, x, y, z));
  }
}

// Adds the amounts to the position in the chosen space and writes it back once. The axes of a
// local move are those of the parent's space, not the transform's own turned axes, because the
// amounts are added to LocalPosition.
void TransformUtils::ApplyMove(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local,
                               bool reverse) {
  if (!t) return;
  // Negating all three is harmless for axes outside the mask, since they are never added. A move
  // of 3 on x from 10 ends at 13, or at 7 when reversed.
  if (reverse) {
    x = -x;
    y = -y;
    z = -z;
  }
  engine::Vector3 p = local ? t->LocalPosition() : t->Position();
  if (axes & kX) p.x += x;
  if (axes & kY) p.y += y;
  if (axes & kZ) p.z += z;
  if (local) {
    t->SetLocalPosition(p);
  } else {
    t->SetPosition(p);
  }
}

// Treats the amounts as units per second and turns them into this frame's step, so it has to be
// called every frame to keep something moving. At 4 units per second and a delta of 0.02 the step
// is 0.08. The null check is left to ApplyMove.
void TransformUtils::ApplySpeed(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local,
                                bool reverse) {
  const float dt = engine::Time::SmoothDeltaTime();
  ApplyMove(t, axes, x * dt, y * dt, z * dt, local, reverse);
}

// Sets the local scale outright, while ApplyScaleBy multiplies what is there. Reverse stores the
// negated values, which mirrors the object along the named axes.
void TransformUtils::ApplyScale(engine::Transform* t, uint8_t axes, float x, float y, float z, bool reverse) {
  if (!t) return;
  if (reverse) {
    x = -x;
    y = -y;
    z = -z;
  }
  t->SetLocalScale(axes == kXYZ ? engine::Vector3(x, y, z) : Replaced(t->LocalScale(), axes, x, y, z));
}

// Multiplies the current local scale, so repeated calls compound: a factor of 2 applied twice
// gives 4 times the size. Reverse flips the sign of the factor, so a scale of 2 times 3 becomes
// -6.
void TransformUtils::ApplyScaleBy(engine::Transform* t, uint8_t axes, float x, float y, float z, bool reverse) {
  if (!t) return;
  if (reverse) {
    x = -x;
    y = -y;
    z = -z;
  }
  engine::Vector3 s = t->LocalScale();
  if (axes & kX) s.x *= x;
  if (axes & kY) s.y *= y;
  if (axes & kZ) s.z *= z;
  t->SetLocalScale(s);
}

// Angles are in degrees. A partial mask keeps the other two as the engine reports them in Euler
// form, in the same space that is written.
void TransformUtils::ApplyAngles(engine::Transform* t, uint8_t axes, float x, float y, float z, bool local) {
  if (!t) return;
  if (local) {
    t->SetLocalEulerAngles(axes == kXYZ ? engine::Vector3(x, y, z) : Replaced(t->LocalEulerAngles(), axes, x, y, z));
  } else {
    t->SetEulerAngles(axes == kXYZ ? engine::Vector3(x, y, z) : Replaced(t->EulerAngles(), axes, x, y, z));
  }
}

// ---- Resetting ----------------------------------------------------------------------------------------------

void TransformUtils::FreezeTransform(engine::Transform* transform, bool preVerified, bool freezeTranslation,
                                     bool freezeRotation, bool freezeScaling) {
  // preVerified only skips the caller's check; a null transform is still never touched.
  if (!transform) return;
  // All three resets are local, so the transform ends up at its parent's origin, turned as the
  // parent is. The neutral scale is 1, as 0 would collapse the object.
  if (freezeTranslation) transform->SetLocalPosition(engine::Vector3(0.0f));
  if (freezeRotation) transform->SetLocalEulerAngles(engine::Vector3(0.0f));
  if (freezeScaling) transform->SetLocalScale(engine::Vector3(1.0f));
}

// ---- Alignment -------------------------------------------------------------------------------------------------

void TransformUtils::Align(engine::Transform* subject, engine::Transform* target, engine::Vector3 alignOnly,
                           float offset, bool leaveParented) {
  if (!subject || !target) {
    LogMissingPair(subject, "subject", target, "target");
    return;
  }
  // A zero alignOnly means full alignment. The subject is put under target, its local position and
  // rotation are cleared so it coincides with target, and it then goes back to its former parent.
  // Offset plays no part in this mode, and leaveParented matters only here.
  if (alignOnly == engine::Vector3(0.0f)) {
    // Read before the first SetParent, which overwrites it. A null former parent is handed back as
    // it is, returning the subject to the top level.
    engine::Transform* formerParent = subject->Parent();
    subject->SetParent(target, true);
    subject->SetLocalPosition(engine::Vector3(0.0f));
    subject->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (!leaveParented) subject->SetParent(formerParent, true);
    return;
  }
  // The single-axis modes copy one world coordinate and leave the rest of the subject alone. The
  // sign of alignOnly makes no difference: (1, 0, 0) and (-1, 0, 0) both put the subject at target
  // x plus offset, so target x 4 with offset 2 gives 6. Comparison is exact, so (1, 1, 0) or (0.5,
  // 0, 0) falls through to the error and moves nothing.
  const engine::Vector3 targetPosition = target->Position();
  if (alignOnly == engine::Vector3(1, 0, 0) || alignOnly == engine::Vector3(-1, 0, 0)) {
    ApplyPosition(subject, kX, targetPosition.x + offset, 0.0f, 0.0f, false);
  } else if (alignOnly == engine::Vector3(0, 1, 0) || alignOnly == engine::Vector3(0, -1, 0)) {
    ApplyPosition(subject, kY, 0.0f, targetPosition.y + offset, 0.0f, false);
  } else if (alignOnly == engine::Vector3(0, 0, 1) || alignOnly == engine::Vector3(0, 0, -1)) {
    ApplyPosition(subject, kZ, 0.0f, 0.0f, targetPosition.z + offset, false);
  } else {
    Debuger::LogError(ErrorStrings::ValueUnexpected(VectorText{alignOnly}, "alignOnly Vector"));
  }
}

// ---- Placing in front ----------------------------------------------------------------------------------------------

engine::Vector3 TransformUtils::GetPositionBefore(engine::Vector3 position, engine::Vector3 rotations,
                                                  float distance) {
  // Yaw turns about y and picks the direction in the xz plane, while a positive pitch tips the
  // point downwards. Distance is measured along the ground, not along the line of sight, hence the
  // tangent for the height. From the origin with yaw 90, pitch 45 and distance 2 the point is
  // about (2, -2, 0). The height grows without limit as pitch nears 90.
  const float yaw = rotations.y;
  const float pitch = rotations.x;
  return {position.x + MathUtils::SinFromDegrees(yaw) * distance,
          position.y - MathUtils::TanFromDegrees(pitch) * distance,
          position.z + MathUtils::CosFromDegrees(yaw) * distance};
}

engine::Vector3 TransformUtils::GetPositionBefore(engine::Transform* target, float distance) {
  // The origin returned for a null target is also a possible real result, so the log entry is the
  // only sign of failure.
  if (!target) {
    Debuger::LogError(ErrorStrings::ValueNull(target, "target"));
    return engine::Vector3(0.0f);
  }
  return GetPositionBefore(target->Position(), target->EulerAngles(), distance);
}

engine::Vector3 TransformUtils::GetPositionBefore(engine::Transform* target, engine::Transform* forwardFacer,
                                                  float distance) {
  if (!target || !forwardFacer) {
    LogMissingPair(target, "target", forwardFacer, "forwardFacer");
    return engine::Vector3(0.0f);
  }
  // The point starts at target but lies in the direction forwardFacer is turned; the position of
  // forwardFacer is not used.
  return GetPositionBefore(target->Position(), forwardFacer->EulerAngles(), distance);
}

// ---- Facing ---------------------------------------------------------------------------------------------------------

engine::Vector3 TransformUtils::GetLookAt(engine::Vector3 lookPos, engine::Vector3 fromTarget,
                                          engine::Vector3 toTarget, float weight) {
  engine::Vector3 point;
  // Weights outside 0 to 1 are held at the ends. In between, the two points are blended along a
  // straight line, not the angles: from (0, 0, 2) to (4, 0, 2) at weight 0.25 gives (1, 0, 2).
  if (weight >= 1.0f) {
    point = toTarget;
  } else if (weight <= 0.0f) {
    point = fromTarget;
  } else {
    point = fromTarget + (toTarget - fromTarget) * weight;
  }
  const engine::Vector3 d = point - lookPos;
  const float h = std::sqrt(d.x * d.x + d.z * d.z);
  if (h == 0.0f) {
    // Straight above or below (or the looker's own position): the formulas divide by zero here, so the
    // facing is taken as a plain pitch up or down with no turn.
    const float pitch = d.y > 0.0f ? -90.0f : (d.y < 0.0f ? 90.0f : 0.0f);
    return {pitch, 0.0f, 0.0f};
  }
  // Rounding can push the quotient just past 1 or -1, where the arcsine is undefined, so it is
  // clamped first.
  const float sine = MathUtils::Clamp(d.x / h, -1.0f, 1.0f);
  // Pitch is negated because a positive pitch looks down, as in GetPositionBefore. A point 5 up
  // and 5 away along the ground gives a pitch of -45. Roll comes out as 0.
  return {-MathUtils::ArcTanInDegrees(d.y / h), MathUtils::ArcSinInDegrees(sine), 0.0f};
}

engine::Vector3 TransformUtils::GetLookAt(engine::Transform* looker, engine::Transform* target, float lookWeight) {
  if (!looker || !target) {
    LogMissingPair(looker, "looker", target, "target");
    return engine::Vector3(0.0f);
  }
  // At full weight the blend ignores its start point, so the looker's own position serves as a
  // filler. Otherwise the blend starts from a point ahead of the looker, meaning its present
  // facing.
  const engine::Vector3 from = lookWeight >= 1.0f ? looker->Position() : GetPositionBefore(looker);
  return GetLookAt(looker->Position(), from, target->Position(), lookWeight);
}

void TransformUtils::LookAt(engine::Transform* looker, engine::Transform* target, float weight) {
  if (!looker || !target) return;
  // Full weight does not depend on a resting direction, so no parent is needed and the zero start
  // point is ignored.
  if (weight >= 1.0f) {
    LookFromTo(looker, engine::Vector3(0.0f), target, 1.0f);
    return;
  }
  // For a partial weight the parent's facing is the resting direction. Measuring from the looker's
  // own facing would start each call from the result of the last one, and repeated calls would
  // creep on towards the target.
  engine::Transform* parent = looker->Parent();
  if (!parent) {
    engine::GameObject* made =
        looker->GetGameObject()->GetScene()->CreateObject(looker->Name() + "'s Parent");
    parent = made->GetTransform();
    // Gives the new parent the looker's position and rotation. This has to come before the looker
    // is put under it: Align briefly makes the looker the parent of the new object, and the other
    // order would form a loop. Later calls find this parent and create nothing.
    Align(parent, looker, engine::Vector3(0.0f), 0.0f, false);
    looker->SetParent(parent, true);
  }
  LookFromTo(looker, GetPositionBefore(parent), target, weight);
}

void TransformUtils::LookFromTo(engine::Transform* looker, engine::Vector3 from, engine::Vector3 to, float weight) {
  if (!looker) return;
  // Writes world angles, so any roll the looker had is replaced by 0.
  looker->SetEulerAngles(GetLookAt(looker->Position(), from, to, weight));
}

void TransformUtils::LookFromTo(engine::Transform* looker, engine::Transform* from, engine::Vector3 to, float weight) {
  // A null end point leaves the looker as it was, without a log. That holds for from even at full
  // weight, where its position would not matter.
  if (!from) return;
  LookFromTo(looker, from->Position(), to, weight);
}

void TransformUtils::LookFromTo(engine::Transform* looker, engine::Vector3 from, engine::Transform* to, float weight) {
  if (!to) return;
  LookFromTo(looker, from, to->Position(), weight);
}

void TransformUtils::LookFromTo(engine::Transform* looker, engine::Transform* from, engine::Transform* to,
                                float weight) {
  if (!from || !to) return;
  LookFromTo(looker, from->Position(), to->Position(), weight);
}

engine::Vector2 TransformUtils::GetLookAtXY(engine::Transform* looker, engine::Transform* target, bool preVerified) {
  // Zero for a missing transform reads the same as already facing the target. GetLookAtDegrees
  // therefore makes its own check and returns -1, which a length cannot be.
  if (!looker || !target) return engine::Vector2(0.0f);
  const engine::Vector3 current = looker->EulerAngles();
  const engine::Vector3 facing = GetLookAt(looker, target);
  return {current.x - facing.x, current.y - facing.y};
}

float TransformUtils::GetLookAtDegrees(engine::Transform* looker, engine::Transform* target) {
  if (!looker || !target) return -1.0f;
  return MathUtils::Hypotenuse(GetLookAtXY(looker, target, true));
}

float TransformUtils::GetLookAtAngle(float xDistance, float yDistance) {
  // Guards the division below. An xDistance of 0 falls on the 90 side here.
  if (MathUtils::ApproximatelyEqual(yDistance, 0.0f)) return xDistance > 0.0f ? -90.0f : 90.0f;
  const float a = MathUtils::ArcTanInDegrees(xDistance / yDistance);
  // The arctangent covers only half a turn, so positive yDistance gets the other half: (1, -1)
  // gives -45 and (1, 1) gives 225. Results can thus reach towards 270 instead of wrapping at 180.
  return yDistance > 0.0f ? a + 180.0f : a;
}

// ---- Rotating about a point -------------------------------------------------------------------------------------

void TransformUtils::RotateAroundXY(engine::Transform* toRotate, engine::Transform* center, float degrees) {
  if (!center) return;
  const engine::Vector3 c = center->Position();
  RotateAroundXY(toRotate, c.x, c.y, degrees);
}

void TransformUtils::RotateAroundXY(engine::Transform* toRotate, float centerX, float centerY, float degrees) {
  if (!toRotate) return;
  // A plain 2D rotation of the offset from the centre. Turning (3, 1) about (1, 1) by 90 degrees
  // takes the offset (2, 0) to (0, 2), so the result is (1, 3). Only the position changes: z and
  // the object's own rotation stay.
  const float r = MathUtils::ToRadians(degrees);
  const engine::Vector3 p = toRotate->Position();
  const float dx = p.x - centerX;
  const float dy = p.y - centerY;
  const float c = MathUtils::Cos(r);
  const float s = MathUtils::Sin(r);
  ApplyPosition(toRotate, kXY, centerX + dx * c - dy * s, centerY + dx * s + dy * c, 0.0f, false);
}

// ---- Distances -----------------------------------------------------------------------------------------------------

namespace {

float AxisDistance(engine::Transform* first, engine::Transform* second, int axis, bool returnAbs) {
  // With returnAbs, -1 can only mean a missing transform. A signed result is first minus second,
  // so 2 against 5 gives -3, and there -1 may also be a real difference.
  if (!first || !second) return -1.0f;
  const float d = first->Position()[axis] - second->Position()[axis];
  return returnAbs ? std::fabs(d) : d;
}

}  // namespace

float TransformUtils::DistanceX(engine::Transform* firstTransform, engine::Transform* secondTransform, bool returnAbs,
                                bool preVerified) {
  return AxisDistance(firstTransform, secondTransform, 0, returnAbs);
}

float TransformUtils::DistanceY(engine::Transform* firstTransform, engine::Transform* secondTransform, bool returnAbs,
                                bool preVerified) {
  return AxisDistance(firstTransform, secondTransform, 1, returnAbs);
}

float TransformUtils::DistanceZ(engine::Transform* firstTransform, engine::Transform* secondTransform, bool returnAbs,
                                bool preVerified) {
  return AxisDistance(firstTransform, secondTransform, 2, returnAbs);
}

engine::Vector3 TransformUtils::GetDistances(engine::Transform* firstTransform, engine::Transform* secondTransform,
                                             bool calcX, bool calcY, bool calcZ, bool preVerified) {
  // Missing transforms give zeros here, not the -1 of the single-axis methods. An axis that was
  // not asked for is also 0, the same as no distance.
  if (!firstTransform || !secondTransform) return engine::Vector3(0.0f);
  const engine::Vector3 a = firstTransform->Position();
  const engine::Vector3 b = secondTransform->Position();
  return {calcX ? std::fabs(a.x - b.x) : 0.0f, calcY ? std::fabs(a.y - b.y) : 0.0f,
          calcZ ? std::fabs(a.z - b.z) : 0.0f};
}

float TransformUtils::DistanceXY(engine::Transform* firstTransform, engine::Transform* secondTransform) {
  // The distance as seen along z: offsets of 3 and 4 give 5 however far apart the two are in
  // depth.
  const engine::Vector3 d = DistanceXandY(firstTransform, secondTransform);
  return MathUtils::Hypotenuse(d.x, d.y);
}

float TransformUtils::DistanceXZ(engine::Transform* firstTransform, engine::Transform* secondTransform) {
  const engine::Vector3 d = DistanceXandZ(firstTransform, secondTransform);
  return MathUtils::Hypotenuse(d.x, d.z);
}

float TransformUtils::DistanceYZ(engine::Transform* firstTransform, engine::Transform* secondTransform) {
  const engine::Vector3 d = DistanceYandZ(firstTransform, secondTransform);
  return MathUtils::Hypotenuse(d.y, d.z);
}

// ---- Screen corners ----------------------------------------------------------------------------------------------

void TransformUtils::SetRelativeToCorner(engine::Transform* transform, float workingAspectRatio, bool preVerified) {
  if (!transform) return;
  // The casts keep the fraction, as integer division would turn 1920 by 1080 into 1.
  const float screenRatio =
      static_cast<float>(engine::Device::ScreenWidth()) / static_cast<float>(engine::Device::ScreenHeight());
  // Scales the x designed for workingAspectRatio to the real screen. A layout made for 16:9 and
  // shown at 4:3 has a factor of 0.75, so x 8 becomes 6. The current x is the input, so a second
  // call scales again, to 4.5; call it once per placed layout.
  const float x = transform->LocalPosition().x * (screenRatio / workingAspectRatio);
  ApplyPosition(transform, kX, x, 0.0f, 0.0f, true);
}
