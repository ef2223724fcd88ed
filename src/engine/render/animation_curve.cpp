/*
 * Evaluates a value over time from sorted keys and reads and writes such curves as JSON. Evaluate
 * brings a time outside the keys back into their range with WrapTime, finds the two keys around it
 * and blends them with their tangents. The lookup is a binary search, so the constructor and
 * AddKey both keep the keys in time order. FromJson checks everything before it touches its
 * output, and the component at the end passes its curve through that same form.
 */
#include "engine/render/animation_curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/templates/property_io.h"

namespace engine {

namespace {

// Maps any time into start to end. Without a positive span there is nothing to wrap over, and fmod
// by 0 would give NaN, so start is returned.
float WrapTime(float t, float start, float end, CurveWrap wrap) {
  const float len = end - start;
  if (len <= 0.0f) return start;
  // fmod keeps the sign of its argument, hence the added length and second fmod: over 0 to 1, a
  // time of -0.25 becomes -0.25, then 0.75.
  if (wrap == CurveWrap::Loop) return start + std::fmod(std::fmod(t - start, len) + len, len);
  if (wrap == CurveWrap::PingPong) {
    // One period is there and back, twice the length. Over 0 to 1, a time of 1.25 lies in the way
    // back and is mirrored to 0.75.
    float u = std::fmod(std::fmod(t - start, 2 * len) + 2 * len, 2 * len);
    if (u > len) u = 2 * len - u;
    return start + u;
  }
  return std::clamp(t, start, end);
}

// A missing key is fine and leaves out at its default; false means only that the value is present
// but unusable.
bool ReadWrap(const nlohmann::json& j, const char* key, CurveWrap& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_string()) return false;
  const std::string s = it->get<std::string>();
  if (s == "clamp") out = CurveWrap::Clamp;
  else if (s == "loop") out = CurveWrap::Loop;
  else if (s == "pingpong") out = CurveWrap::PingPong;
  else return false;
  return true;
}

const char* WrapName(CurveWrap w) { return w == CurveWrap::Loop ? "loop" : w == CurveWrap::PingPong ? "pingpong" : "clamp"; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
  // The stable sort keeps keys of equal time in the order given, and that order decides which
  // value holds from that time on.
  std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With both tangents equal to the slope the cubic becomes a straight line. Equal times would
  // divide by zero, so they get a slope of 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

// Inserts behind any keys of the same time and returns the new index. Tangents stay as they are,
// both the key's own and those of its neighbours.
int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  it = m_keys.insert(it, key);
  return static_cast<int>(it - m_keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey(Keyframe{time, value, 0, 0});
  // Recomputes the tangents of every key, not just the new one. No key moves, so the index stays
  // right.
  SmoothTangents();
  return index;
}

// Each tangent is the slope between the key's two neighbours; an end key uses itself in place of
// the missing one. Keys (0, 0), (1, 2), (3, 3) get slopes 2, 1 and 0.5.
void AnimationCurve::SmoothTangents() {
  const size_t n = m_keys.size();
  for (size_t i = 0; i < n; ++i) {
    float slope = 0.0f;
    if (n >= 2) {
      const Keyframe& a = m_keys[i == 0 ? 0 : i - 1];
      const Keyframe& b = m_keys[i + 1 >= n ? n - 1 : i + 1];
      if (b.time > a.time) slope = (b.value - a.value) / (b.time - a.time);
    }
    m_keys[i].inTangent = m_keys[i].outTangent = slope;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  if (m_keys.size() == 1) return m_keys.front().value;
  const float start = m_keys.front().time, end = m_keys.back().time;
  if (time < start) time = WrapTime(time, start, end, preWrap);
  else if (time > end) time = WrapTime(time, start, end, postWrap);
  // Finds the first key strictly later than the time, so the key before it is the last one at or
  // before the time. Where two keys share a time, the later one counts from that moment.
  auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (it == m_keys.begin()) return m_keys.front().value;
  // Reached when the time is exactly the last key's, since no key is later.
  if (it == m_keys.end()) return m_keys.back().value;
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  if (a.constant) return a.value;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  const float t = (time - a.time) / dt;
  // With zero tangents only the values count: from 0 to 1, a quarter of the way gives 3 * 0.0625 -
  // 2 * 0.015625, about 0.156.
  const float t2 = t * t, t3 = t2 * t;
  // Cubic Hermite between the two keys with tangents scaled to the span.
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * dt * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
         (t3 - t2) * dt * b.inTangent;
}

// Takes a bare array of keys or an object with "keys" and optional wraps. On failure out is left
// unchanged.
bool AnimationCurve::FromJson(const nlohmann::json& json, AnimationCurve& out, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  const nlohmann::json* keys = &json;
  AnimationCurve curve;
  if (json.is_object()) {
    auto it = json.find("keys");
    if (it == json.end()) return fail("a curve needs \"keys\"");
    keys = &*it;
    if (!ReadWrap(json, "preWrap", curve.preWrap) || !ReadWrap(json, "postWrap", curve.postWrap)) {
      return fail("a curve's wrap is \"clamp\", \"loop\" or \"pingpong\"");
    }
  }
  if (!keys->is_array()) return fail("a curve's keys are an array");
  // Keys are read with a mark of whether they carry their own tangents, then put in time order together.
  std::vector<std::pair<Keyframe, bool>> read;
  for (const auto& k : *keys) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4 && k.size() != 5)) {
      return fail(fmt::format("a key is [time, value] or [time, value, inTangent, outTangent]: {0}", k.dump()));
    }
    for (size_t i = 0; i < std::min<size_t>(k.size(), 4); ++i) {
      if (!k[i].is_number()) return fail(fmt::format("a key holds numbers: {0}", k.dump()));
      // Times and values beyond kMaxKeyNumber leave the curve's arithmetic no room in a float; tangents must
      // be floats at all.
      const double number = k[i].get<double>();
      // The limits are tested on the double, before the narrowing to float further down, which is
      // undefined for a value outside the float range.
      const double limit = i < 2 ? kMaxKeyNumber : std::numeric_limits<float>::max();
      if (!std::isfinite(number) || std::fabs(number) > limit) {
        return fail(fmt::format("a key's time and value lie between -{0:g} and {0:g}, its tangents are finite: {1}",
                                kMaxKeyNumber, k.dump()));
      }
    }
    if (k.size() == 5 && !k[4].is_boolean()) {
      return fail(fmt::format("a key's fifth entry, whether it holds its value, is true or false: {0}", k.dump()));
    }
    Keyframe key{k[0].get<float>(), k[1].get<float>(), 0, 0};
    const bool ownTangents = k.size() >= 4;
    if (ownTangents) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
      key.constant = k.size() == 5 && k[4].get<bool>();
    }
    read.emplace_back(key, ownTangents);
  }
  // Must order exactly as the AnimationCurve constructor does, stable and by time, because the
  // loop below pairs read[i] with m_keys[i].
  std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first.time < b.first.time; });
  std::vector<Keyframe> sorted;
  for (const auto& [key, own] : read) sorted.push_back(key);
  // The assignment replaces the whole curve, wraps included, so the wraps already read are carried
  // across it.
  const CurveWrap pre = curve.preWrap, post = curve.postWrap;
  curve = AnimationCurve(std::move(sorted));
  curve.preWrap = pre;
  curve.postWrap = post;
  // Keys given without tangents get smooth ones; keys with their own keep them.
  AnimationCurve smooth = curve;
  // Smoothing a copy uses only times and values, so a key's own tangents survive and do not affect
  // its neighbours.
  smooth.SmoothTangents();
  for (size_t i = 0; i < read.size(); ++i) {
    if (!read[i].second) curve.m_keys[i] = smooth.m_keys[i];
    // Valid keys can still give an infinite slope: values 0 and 1 at times 0 and 1e-40 would need
    // 1e40, more than a float holds.
    if (!std::isfinite(curve.m_keys[i].inTangent) || !std::isfinite(curve.m_keys[i].outTangent)) {
      return fail(fmt::format("the keys at {0:g} lie too close to their neighbours for their values",
                              curve.m_keys[i].time));
    }
  }
  out = std::move(curve);
  return true;
}

nlohmann::json AnimationCurve::ToJson() const {
  nlohmann::json keys = nlohmann::json::array();
  for (const auto& k : m_keys) {
    nlohmann::json key = {k.time, k.value, k.inTangent, k.outTangent};
    // Tangents are always written, so reading the result back keeps them instead of smoothing. The
    // fifth entry appears only for a key that holds its value.
    if (k.constant) key.push_back(true);
    keys.push_back(std::move(key));
  }
  return {{"keys", keys}, {"preWrap", WrapName(preWrap)}, {"postWrap", WrapName(postWrap)}};
}

void AnimationCurveComponent::Properties(PropertyIO& io) {
  nlohmann::json j = io.IsReading() ? nlohmann::json() : curve.ToJson();
  io.Field("curve", j);
  // If j is still null after reading, the component keeps the curve it has; a curve that cannot be
  // read also leaves it in place, with a warning.
  if (io.IsReading() && !j.is_null()) {
    std::string error;
    AnimationCurve read;
    if (AnimationCurve::FromJson(j, read, &error)) curve = std::move(read);
    else LogWarning(fmt::format("ANIM: {0}: the curve cannot be read: {1}", Name(), error));
  }
}

}  // namespace engine
