#pragma once
// Rotation helpers on the engine's quaternions, in the axis conventions of engine/scene/transform.h:
// +X right, +Y up, +Z forward, Euler angles in degrees applied z, then x, then y (q = Ry * Rx * Rz).

#include "engine/math/types.h"

namespace engine {

// The rotation of the given Euler angles in degrees.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// The Euler angles in degrees of a rotation, each in [0, 360).
Vector3 ToEulerAngles(const Quaternion& rotation);
// A rotation of `degrees` about `axis` (normalised here; a zero axis gives the identity).
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that turns +Z onto `forward` with +Y as close to `up` as possible. A zero forward gives
// the identity; an up parallel to forward is replaced by another axis so the answer stays defined.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
// Spherical interpolation along the shorter arc; t is clamped to [0, 1]. SlerpUnclamped does not clamp.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation, t clamped.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// The angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
// Turns `from` towards `to` by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
// The rotation that turns direction `from` onto direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Rotates a vector.
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine
