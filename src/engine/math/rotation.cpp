/*
 * Builds, converts and interpolates rotations held as quaternions. Degrees become radians on the
 * way in and degrees again on the way out, and one small threshold catches near-zero lengths and
 * angles before they are divided by. Slerp and RotateTowards both end in SlerpUnclamped, while
 * Lerp blends on its own.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative angle such as -1e-8 rounds to exactly 360 in the addition above, and this
  // brings it back to 0.
  if (d >= 360.0f) d -= 360.0f;
  // Rounding can leave a value a hair below 360 that means 0.
  if (d > 360.0f - 1e-4f) d = 0.0f;
  return d;
}
}  // namespace

Quaternion Euler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 ToEulerAngles(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[column][row]; for R = Ry * Rx * Rz the entry at row 1, column 2 is -sin(x).
  const float m12 = m[2][1];
  float x, y, z;
  // Beyond this limit x is within about 0.06 degrees of 90, where the entries used for y and z are
  // nearly zero and atan2 would return noise.
  if (std::abs(m12) < 0.9999995f) {
    x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return Vector3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const float len = glm::length(axis);
  if (len < kEpsilon) return Quaternion(1, 0, 0, 0);
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float flen = glm::length(forward);
  if (flen < kEpsilon) return Quaternion(1, 0, 0, 0);
  const Vector3 f = forward / flen;
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < kEpsilon) {
    // Up is parallel to forward (or zero): take the world axis least aligned with forward instead.
    const Vector3 alt = std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, f.y > 0 ? -1.0f : 1.0f);
    // For a forward of (0, 1, 0) the other axis is (0, 0, -1), which gives the right vector (1, 0,
    // 0). The sign chosen above gives the same right vector when looking straight down.
    r = glm::cross(alt, f);
  }
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float cosTheta = glm::dot(a, b);
  // A quaternion and its negative are the same rotation; flipping one end takes the shorter arc.
  if (cosTheta < 0.0f) {
    end = -b;
    cosTheta = -cosTheta;
  }
  // Nearly equal ends make the sine below almost zero, so they are blended linearly instead of
  // divided by it.
  if (cosTheta > 1.0f - kEpsilon) return glm::normalize(Quaternion(glm::mix(a, end, t)));
  const float angle = std::acos(cosTheta);
  const float s = std::sin(angle);
  return glm::normalize((std::sin((1.0f - t) * angle) / s) * a + (std::sin(t * angle) / s) * end);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - t) + end * t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // Rounding can push the dot product above 1, for which acos gives NaN.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle < kEpsilon) return to;
  // With 90 degrees between the two and a limit of 30, t is 1/3.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const float lf = glm::length(from), lt = glm::length(to);
  if (lf < kEpsilon || lt < kEpsilon) return Quaternion(1, 0, 0, 0);
  const Vector3 a = from / lf, b = to / lt;
  const float d = glm::dot(a, b);
  if (d > 1.0f - kEpsilon) return Quaternion(1, 0, 0, 0);
  // Opposite directions have a zero cross product, so any axis perpendicular to `from` serves for
  // the half turn.
  if (d < -1.0f + kEpsilon) {
    Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
    if (glm::length(axis) < kEpsilon) axis = glm::cross(Vector3(0, 1, 0), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const Vector3 axis = glm::cross(a, b);
  // Normalising (1 + d, cross) halves the angle without trigonometry: at 90 degrees d is 0 and w
  // becomes 0.7071, the cosine of 45.
  return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

}  // namespace engine
