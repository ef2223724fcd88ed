#pragma once
// Animation clips: keyframed tracks that pose a tree of objects over time.
//
// A track names an object by its path below the animated object ("" is the animated object itself, else
// a '/'-separated child path as Transform::Find reads it), a property and a curve:
//   "position.x|y|z"  local position        "rotation.x|y|z"  local Euler angles, degrees
//   "scale.x|y|z"     local scale           "active"          the object's own active flag (value > 0.5)
//   "color.r|g|b|a"   colour of the object's first ColorTarget (renderer or widget)
//   "alpha"           the same colour's alpha
// Tracks of one vector property that leave a component out keep that component as the object has it.
//
// A clip file is a JSON data asset (by convention under "Animations/"):
//   { "name": "anim1", "length": 1.0, "wrap": "once"|"loop"|"pingpong"|"clamp",
//     "tracks": [ {"path": "part1", "property": "position.y", "keys": [[0, 0], [1, 2]]} ] }
// "length" defaults to the last key's time; "name" to the clip's path. A clip with a member of the wrong type
// or out of range, a track without a known property or keys, or a bad curve, is refused whole (one line).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/animation_curve.h"

namespace engine {

class Transform;

// What happens at the end of a clip: Once stops (the state counts as stopped and rewinds), Loop starts
// over, PingPong runs back, ClampForever holds the last pose and keeps playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };
const char* WrapModeName(WrapMode mode);
bool WrapModeFromName(std::string_view name, WrapMode& mode);

enum class TrackProperty {
  PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ, Active,
  ColorR, ColorG, ColorB, ColorA
};
bool TrackPropertyFromName(std::string_view name, TrackProperty& property);
const char* TrackPropertyName(TrackProperty property);

struct AnimationTrack {
  std::string path;
  TrackProperty property = TrackProperty::PositionX;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "Clip") : m_name(std::move(name)) {}

  // A clip from a data asset in the package; null when missing or bad, logged once for its file however
  // often it is asked for.
  static std::shared_ptr<AnimationClip> Load(std::string_view path);
  // A clip from its JSON form; null when it is bad, with the reason in `error`, or logged (`source` names
  // the clip) without one.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string_view source,
                                                 std::string* error = nullptr);
  nlohmann::json ToJson() const;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // Seconds; the last key's time unless set.
  float Length() const;
  void SetLength(float seconds) { m_length = seconds; }
  WrapMode Wrap() const { return m_wrap; }
  void SetWrap(WrapMode wrap) { m_wrap = wrap; }

  void AddTrack(std::string path, TrackProperty property, AnimationCurve curve);
  const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }

  // Poses the tree under `root` at a time in seconds (clamped to the clip; wrapping is the player's).
  void SampleAt(Transform& root, float time) const;

 private:
  static std::shared_ptr<AnimationClip> Read(const nlohmann::json& json, std::string_view source, std::string& why);

  std::string m_name;
  float m_length = -1.0f;
  WrapMode m_wrap = WrapMode::Once;
  std::vector<AnimationTrack> m_tracks;
};

}  // namespace engine
