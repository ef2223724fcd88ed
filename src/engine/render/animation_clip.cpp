/*
 * Poses a tree of objects from keyframed tracks and turns clips into JSON and back. Load fetches a
 * clip file through Resources, has FromJson check it by way of Read, and keeps either the clip or
 * the reason it was refused in static maps for later calls. SampleAt finds the object each track
 * names, evaluates the curve at one time, and writes the gathered values back. The name tables tie
 * the JSON words to the enums by position, so reading, writing and sampling all rely on the enum
 * order.
 */
#include "engine/render/animation_clip.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/log_faults.h"
#include "engine/math/rotation.h"
#include "engine/render/color_target.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

// Indexed by the WrapMode value, so the entries must keep the order of the enum, and
// WrapModeFromName must count as many.
constexpr const char* kWrapNames[] = {"once", "loop", "pingpong", "clamp"};
// Indexed by the TrackProperty value in both directions; a property added in the enum needs its
// name at the same place here and a larger count in TrackPropertyFromName.
constexpr const char* kTrackNames[] = {"position.x", "position.y", "position.z", "rotation.x", "rotation.y",
                                       "rotation.z", "scale.x",    "scale.y",    "scale.z",    "active",
                                       "color.r",    "color.g",    "color.b",    "alpha"};

// The members a clip and each of its tracks may hold; any other is a sign of a damaged or mistyped file.
constexpr std::array<const char*, 4> kClipMembers = {"name", "length", "wrap", "tracks"};
constexpr std::array<const char*, 3> kTrackMembers = {"path", "property", "keys"};

// The first member of an object that is not among `known`, if any.
template <size_t N>
std::optional<std::string> UnknownMember(const nlohmann::json& object, const std::array<const char*, N>& known) {
  // A JSON object iterates in key order, so with several unknown members the alphabetically first
  // is reported, not the first in the file.
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; })) return it.key();
  }
  return std::nullopt;
}

// Null when no component of the object is a ColorTarget. With several, the first in component
// order wins.
ColorTarget* FindColorTarget(GameObject& object) {
  for (Component* c : object.AllComponents()) {
    if (auto* t = dynamic_cast<ColorTarget*>(c)) return t;
  }
  return nullptr;
}

}  // namespace

const char* WrapModeName(WrapMode mode) { return kWrapNames[static_cast<int>(mode)]; }

// Leaves mode untouched when the name is unknown. "clampforever" is accepted as a second spelling,
// but WrapModeName writes "clamp" for it.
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

// "color.a" and "alpha" both give ColorA; the table holds only "alpha", so that is what a written
// clip says.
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

// A negative m_length means that no length was set, while 0 is a real length. Unset, the longest
// track decides: tracks ending at 0.5 and 2 give 2, and no tracks give 0.
float AnimationClip::Length() const {
  if (m_length >= 0.0f) return m_length;
  float end = 0.0f;
  for (const auto& t : m_tracks) end = std::max(end, t.curve.EndTime());
  return end;
}

void AnimationClip::AddTrack(std::string path, TrackProperty property, AnimationCurve curve) {
  m_tracks.push_back(AnimationTrack{std::move(path), property, std::move(curve)});
}

// Works in two passes: values are first collected per object, then written, so every path is
// looked up before this call moves or switches anything.
void AnimationClip::SampleAt(Transform& root, float time) const {
  time = std::clamp(time, 0.0f, Length());
  // Tracks of one object are gathered so a vector property is read and written once.
  struct Pose {
    // The flags record which properties some track has touched; only those are written back. An
    // active of -1 means that no track spoke about it.
    Transform* t = nullptr;
    bool pos = false, rot = false, scale = false, color = false;
    Vector3 p, r, s;
    Color c;
    int active = -1;
  };
  std::vector<Pose> poses;
  // The returned pointer points into the vector and holds only until the next push_back, so it
  // must not be kept beyond one track.
  auto poseOf = [&](const std::string& path) -> Pose* {
    Transform* t = path.empty() ? &root : root.Find(path);
    if (!t) return nullptr;
    for (auto& p : poses) {
      if (p.t == t) return &p;
    }
    // Starting from the object's present values is what keeps components without a track: an
    // object at (3, 0, 5) with only position.y at 2 ends at (3, 2, 5).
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
    // The ranges below follow the enum: 0 to 2 position, 3 to 5 rotation, 6 to 8 scale, 9 active,
    // 10 to 13 colour. RotationY is 4, so it lands in component 1.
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
      // A curve is continuous, so the flag needs a threshold; exactly 0.5 counts as inactive.
      pose->active = v > 0.5f ? 1 : 0;
    } else {
      // The colour is read only once a colour track asks for it, since many objects have no
      // ColorTarget; on those the track is skipped.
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
    // The active flag goes last, so an object being switched on already has its new pose.
    // SetActive is called only on a change, not on every sample.
    if (pose.active >= 0 && pose.t->GetGameObject()->ActiveSelf() != (pose.active == 1)) {
      pose.t->GetGameObject()->SetActive(pose.active == 1);
    }
  }
}

// The reason goes to exactly one place: into error when the caller passes one, else to the log.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string_view source,
                                                       std::string* error) {
  std::string why;
  auto clip = Read(json, source, why);
  if (clip) return clip;
  if (error) *error = why;
  else LogError(fmt::format("ANIM: ERROR: the clip {0} is refused: {1}", source, why));
  return nullptr;
}

// Every member is checked before the clip is made: a clip that holds anything it cannot use is refused whole,
// so that a damaged file never half plays (and never throws at whoever asks for it).
std::shared_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& json, std::string_view source,
                                                   std::string& why) {
  if (!json.is_object()) {
    why = "it is not a JSON object";
    return nullptr;
  }
  if (const auto member = UnknownMember(json, kClipMembers)) {
    why = fmt::format("\"{0}\" is not a member of a clip (those are {1})", *member, fmt::join(kClipMembers, ", "));
    return nullptr;
  }
  // The source serves as the name until the JSON gives one; an empty name is refused rather than
  // replaced.
  std::string name(source);
  if (auto it = json.find("name"); it != json.end()) {
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
      why = "\"name\" must be a text that is not empty";
      return nullptr;
    }
    name = it->get<std::string>();
  }
  auto clip = std::make_shared<AnimationClip>(std::move(name));
  if (auto it = json.find("length"); it != json.end()) {
    // A value that is not a number becomes -1 and fails the same range test. The test is written
    // as a negated "in range" so that NaN fails too.
    const double length = it->is_number() ? it->get<double>() : -1.0;
    if (!(length >= 0.0 && length <= AnimationCurve::kMaxKeyNumber)) {
      why = fmt::format("\"length\" must be seconds from 0 to {0:g}", AnimationCurve::kMaxKeyNumber);
      return nullptr;
    }
    clip->SetLength(static_cast<float>(length));
  }
  if (auto it = json.find("wrap"); it != json.end()) {
    WrapMode wrap;
    if (!it->is_string() || !WrapModeFromName(it->get_ref<const std::string&>(), wrap)) {
      why = "\"wrap\" must be once, loop, pingpong or clamp";
      return nullptr;
    }
    clip->SetWrap(wrap);
  }
  auto tracks = json.find("tracks");
  // A clip without tracks is valid; it poses nothing, and its length is 0 unless given.
  if (tracks == json.end()) return clip;
  if (!tracks->is_array()) {
    why = "\"tracks\" must be an array";
    return nullptr;
  }
  for (size_t i = 0; i < tracks->size(); ++i) {
    const nlohmann::json& t = (*tracks)[i];
    const std::string which = fmt::format("track {0}", i + 1);
    if (!t.is_object()) {
      why = which + " is not an object";
      return nullptr;
    }
    if (const auto member = UnknownMember(t, kTrackMembers)) {
      why = fmt::format("{0}: \"{1}\" is not a member of a track (those are {2})", which, *member,
                        fmt::join(kTrackMembers, ", "));
      return nullptr;
    }
    TrackProperty property;
    auto prop = t.find("property");
    // The checks run left to right, so property is set whenever this test lets the track through.
    if (prop == t.end() || !prop->is_string() || !TrackPropertyFromName(prop->get_ref<const std::string&>(), property)) {
      why = fmt::format("{0}: \"property\" must name one of {1}", which, fmt::join(kTrackNames, ", "));
      return nullptr;
    }
    std::string path;
    if (auto p = t.find("path"); p != t.end()) {
      if (!p->is_string()) {
        why = which + ": \"path\" must be a text (\"\" for the animated object itself)";
        return nullptr;
      }
      path = p->get<std::string>();
    }
    auto keys = t.find("keys");
    if (keys == t.end()) {
      why = which + " has no \"keys\"";
      return nullptr;
    }
    AnimationCurve curve;
    std::string curveError;
    // The keys may be a bare array or an object with wraps of its own. Those wraps matter when a
    // track is shorter than the clip: a looping track from 0 to 1 in a 2 second clip reads its
    // value at 0.5 when sampled at 1.5.
    if (!AnimationCurve::FromJson(*keys, curve, &curveError)) {
      why = which + ": " + curveError;
      return nullptr;
    }
    clip->AddTrack(std::move(path), property, std::move(curve));
  }
  return clip;
}

nlohmann::json AnimationClip::ToJson() const {
  nlohmann::json tracks = nlohmann::json::array();
  for (const auto& t : m_tracks) {
    tracks.push_back({{"path", t.path}, {"property", TrackPropertyName(t.property)}, {"keys", t.curve.ToJson()["keys"]}});
  }
  nlohmann::json out = {{"name", m_name}, {"wrap", WrapModeName(m_wrap)}, {"tracks", tracks}};
  // An unset length is left out, so the clip read back again takes its length from its keys.
  if (m_length >= 0) out["length"] = m_length;
  return out;
}

// Every caller with the same path gets the same clip object, so a change made through one is seen
// by all. The cache holds a reference, which keeps a loaded clip alive until the program ends.
std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // A refused clip is remembered with its reason, so that each object asking for it again only counts
  // the same fault again instead of reading the file anew.
  static std::map<std::string, std::pair<std::string, std::string>, std::less<>> refused;
  if (auto it = refused.find(path); it != refused.end()) {
    LogFileFault(LogLevel::Error, it->second.first, it->second.second);
    return nullptr;
  }
  auto asset = Resources::Instance().Load<DataAsset>(path);
  // A missing asset is not remembered, unlike a refused one, so the next call asks Resources
  // again.
  if (!asset) return nullptr;
  std::string why;
  // Passing a place for the reason keeps FromJson from logging, so the fault is reported once
  // below, with the file's name.
  auto clip = FromJson(asset->Data(), path, &why);
  if (!clip) {
    const std::string file = asset->File().string();
    const std::string line = fmt::format("ANIM: ERROR: the clip file {0} is refused: {1}", file, why);
    LogFileFault(LogLevel::Error, file, line);
    refused.emplace(std::string(path), std::make_pair(file, line));
    return nullptr;
  }
  cache.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
