#include "engine/render/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/math/rotation.h"
#include "engine/render/color_target.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

constexpr const char* kWrapNames[] = {"once", "loop", "pingpong", "clamp"};
constexpr const char* kTrackNames[] = {"position.x", "position.y", "position.z", "rotation.x", "rotation.y",
                                       "rotation.z", "scale.x",    "scale.y",    "scale.z",    "active",
                                       "color.r",    "color.g",    "color.b",    "alpha"};

ColorTarget* FindColorTarget(GameObject& object) {
  for (Component* c : object.AllComponents()) {
    if (auto* t = dynamic_cast<ColorTarget*>(c)) return t;
  }
  return nullptr;
}

}  // namespace

const char* WrapModeName(WrapMode mode) { return kWrapNames[static_cast<int>(mode)]; }

bool WrapModeFromName(std::string_view name, WrapMode& mode) {
  for (int i = 0; i < 4; ++i) {
    if (name == kWrapNames[i]) {
      mode = static_cast<WrapMode>(i);
      return true;
    }
  }
  if (name == "clampforever") {
    mode = WrapMode::ClampForever;
    return true;
  }
  return false;
}

bool TrackPropertyFromName(std::string_view name, TrackProperty& property) {
  for (int i = 0; i < 14; ++i) {
    if (name == kTrackNames[i]) {
      property = static_cast<TrackProperty>(i);
      return true;
    }
  }
  if (name == "color.a") {
    property = TrackProperty::ColorA;
    return true;
  }
  return false;
}

const char* TrackPropertyName(TrackProperty property) { return kTrackNames[static_cast<int>(property)]; }

float AnimationClip::Length() const {
  if (m_length >= 0.0f) return m_length;
  float end = 0.0f;
  for (const auto& t : m_tracks) end = std::max(end, t.curve.EndTime());
  return end;
}

void AnimationClip::AddTrack(std::string path, TrackProperty property, AnimationCurve curve) {
  m_tracks.push_back(AnimationTrack{std::move(path), property, std::move(curve)});
}

void AnimationClip::SampleAt(Transform& root, float time) const {
  time = std::clamp(time, 0.0f, Length());
  // Tracks of one object are gathered so a vector property is read and written once.
  struct Pose {
    Transform* t = nullptr;
    bool pos = false, rot = false, scale = false, color = false;
    Vector3 p, r, s;
    Color c;
    int active = -1;
  };
  std::vector<Pose> poses;
  auto poseOf = [&](const std::string& path) -> Pose* {
    Transform* t = path.empty() ? &root : root.Find(path);
    if (!t) return nullptr;
    for (auto& p : poses) {
      if (p.t == t) return &p;
    }
    Pose p;
    p.t = t;
    p.p = t->LocalPosition();
    p.r = t->LocalEulerAngles();
    p.s = t->LocalScale();
    poses.push_back(p);
    return &poses.back();
  };
  for (const auto& track : m_tracks) {
    Pose* pose = poseOf(track.path);
    if (!pose) continue;  // a missing child is skipped, as a missing binding would be
    const float v = track.curve.Evaluate(time);
    const int prop = static_cast<int>(track.property);
    if (prop <= 2) {
      pose->p[prop] = v;
      pose->pos = true;
    } else if (prop <= 5) {
      pose->r[prop - 3] = v;
      pose->rot = true;
    } else if (prop <= 8) {
      pose->s[prop - 6] = v;
      pose->scale = true;
    } else if (track.property == TrackProperty::Active) {
      pose->active = v > 0.5f ? 1 : 0;
    } else {
      if (!pose->color) {
        ColorTarget* target = FindColorTarget(*pose->t->GetGameObject());
        if (!target) continue;
        pose->c = target->AnimatedColor();
        pose->color = true;
      }
      pose->c[prop - static_cast<int>(TrackProperty::ColorR)] = v;
    }
  }
  for (auto& pose : poses) {
    if (pose.pos) pose.t->SetLocalPosition(pose.p);
    if (pose.rot) pose.t->SetLocalEulerAngles(pose.r);
    if (pose.scale) pose.t->SetLocalScale(pose.s);
    if (pose.color) {
      if (ColorTarget* target = FindColorTarget(*pose.t->GetGameObject())) target->SetAnimatedColor(pose.c);
    }
    if (pose.active >= 0 && pose.t->GetGameObject()->ActiveSelf() != (pose.active == 1)) {
      pose.t->GetGameObject()->SetActive(pose.active == 1);
    }
  }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string_view source) {
  const std::string where = "ANIM: ERROR: the clip " + std::string(source);
  if (!json.is_object()) {
    LogError(fmt::format("{0} is not a JSON object", where));
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>(json.value("name", std::string(source)));
  if (auto it = json.find("length"); it != json.end()) {
    if (it->is_number() && it->get<float>() >= 0) clip->SetLength(it->get<float>());
    else LogWarning(fmt::format("{0}: \"length\" must be seconds of 0 or more", where));
  }
  if (auto it = json.find("wrap"); it != json.end()) {
    WrapMode wrap;
    if (it->is_string() && WrapModeFromName(it->get<std::string>(), wrap)) clip->SetWrap(wrap);
    else LogWarning(fmt::format("{0}: \"wrap\" is once, loop, pingpong or clamp", where));
  }
  if (auto it = json.find("tracks"); it != json.end()) {
    if (!it->is_array()) {
      LogError(fmt::format("{0}: \"tracks\" must be an array", where));
      return nullptr;
    }
    for (const auto& t : *it) {
      TrackProperty property;
      const std::string name = t.is_object() ? t.value("property", std::string()) : std::string();
      if (!TrackPropertyFromName(name, property)) {
        LogWarning(fmt::format("{0}: a track with the property \"{1}\" is left out", where, name));
        continue;
      }
      AnimationCurve curve;
      std::string error;
      if (!AnimationCurve::FromJson(t.contains("keys") ? t["keys"] : nlohmann::json(), curve, &error)) {
        LogWarning(fmt::format("{0}: the track {1} is left out: {2}", where, name, error));
        continue;
      }
      clip->AddTrack(t.value("path", std::string()), property, std::move(curve));
    }
  }
  return clip;
}

nlohmann::json AnimationClip::ToJson() const {
  nlohmann::json tracks = nlohmann::json::array();
  for (const auto& t : m_tracks) {
    tracks.push_back({{"path", t.path}, {"property", TrackPropertyName(t.property)}, {"keys", t.curve.ToJson()["keys"]}});
  }
  nlohmann::json out = {{"name", m_name}, {"wrap", WrapModeName(m_wrap)}, {"tracks", tracks}};
  if (m_length >= 0) out["length"] = m_length;
  return out;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto asset = Resources::Instance().Load<DataAsset>(path);
  if (!asset) return nullptr;
  auto clip = FromJson(asset->Data(), path);
  if (clip) cache.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
