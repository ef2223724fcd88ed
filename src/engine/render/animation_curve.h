#pragma once
// Animation curves: keyframes of a value over time, evaluated between keys by cubic Hermite interpolation
// with each key's tangents (a key with `constant` holds its value until the next key). Before the first and
// after the last key the curve holds the end values (Clamp) or repeats (Loop, PingPong).
// JSON: {"keys": [[time, value], [time, value, inTangent, outTangent], ...], "preWrap": "clamp",
// "postWrap": "loop"}; a key of two numbers gets tangents that make the curve smooth (Catmull-Rom style).

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"

namespace engine {

class PropertyIO;

enum class CurveWrap { Clamp, Loop, PingPong };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  bool constant = false;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float time) const;
  // Adds a key (kept in time order); answers its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value);
  // Recomputes the tangents of every key added without its own as smooth ones.
  void SmoothTangents();
  const std::vector<Keyframe>& Keys() const { return m_keys; }
  int Length() const { return static_cast<int>(m_keys.size()); }
  float StartTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }
  float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }
  CurveWrap preWrap = CurveWrap::Clamp;
  CurveWrap postWrap = CurveWrap::Clamp;

  // The largest time or value a curve read from JSON may hold (either sign).
  static constexpr double kMaxKeyNumber = 1e9;
  // False (with `error`) when the JSON is not a curve: keys that are not [time, value], [time, value,
  // inTangent, outTangent] or that plus true/false, times or values beyond kMaxKeyNumber, tangents (given or
  // made smooth) that are not finite floats.
  static bool FromJson(const nlohmann::json& json, AnimationCurve& out, std::string* error = nullptr);
  nlohmann::json ToJson() const;

 private:
  std::vector<Keyframe> m_keys;
};

// A curve as a component, so templates can carry curves that game code evaluates at a time.
// Template property: "curve" (the JSON form above).
class AnimationCurveComponent : public Component {
 public:
  AnimationCurve curve;
  float Evaluate(float time) const { return curve.Evaluate(time); }
  void Properties(PropertyIO& io);
};

}  // namespace engine
