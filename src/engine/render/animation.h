#pragma once
// The clip player: a component holding clip states by name.
//
// Rules (each one is tested):
//   Play(name)  starts that state and stops every other state of this player. A state that is playing
//               already goes on where it is (it is not rewound). A one-shot (Once) state that reached its
//               end has stopped and rewound, so Play starts it again from 0. Answers false (logged) for
//               an unknown name. Play() plays the default clip (GetClip), adding a state for it under the
//               clip's name when it has none: a clip assigned with SetClip plays without naming it.
//   Stop()      stops every state and rewinds it to 0; Stop(name) that state only. The pose is left as it
//               is (Sample after Stop shows the first frame).
//   time        a state's time (seconds) and normalised time (time / length) can be set at any moment;
//               set while stopped, the next Play goes on from there (Play does not rewind a stopped state
//               whose time was set after it stopped).
//   Sample()    applies the current time of every playing state, and of every stopped state whose time
//               was set since it stopped, to the objects now.
//   speed       per state, 1 by default; 0 holds the state where it is (it still counts as playing);
//               negative runs backwards.
//   Length, IsPlaying() (any state), IsPlaying(name), iteration over the states (States), the default
//   clip, and each state's wrap mode (from its clip, changeable per state).
//   Time runs in game time. Playing states advance and are applied in LateUpdate, so poses set by clips
//   win over poses set in Update; a state started during a frame is applied at its start time that frame.
//   Deactivating the object (or disabling the player) stops and rewinds every state: a pooled model that
//   is reused starts clean. playAutomatically plays the default clip each time the player is enabled.
// Template properties: "clips" (array of clip data-asset paths or inline clip JSON), "clip" (the default
// clip's name, else the first clip), "playAutomatically" (bool, true).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class PropertyIO;

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);
  const std::string& Name() const { return m_name; }
  const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
  float Length() const { return m_clip ? m_clip->Length() : 0.0f; }
  float Time() const { return m_time; }
  void SetTime(float seconds);
  float NormalizedTime() const;
  void SetNormalizedTime(float t);
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  WrapMode Wrap() const { return m_wrap; }
  void SetWrap(WrapMode wrap) { m_wrap = wrap; }
  bool IsPlaying() const { return m_playing; }
  float Weight() const { return 1.0f; }

 private:
  friend class Animation;
  std::string m_name;
  std::shared_ptr<AnimationClip> m_clip;
  float m_time = 0.0f;
  float m_speed = 1.0f;
  WrapMode m_wrap = WrapMode::Once;
  bool m_playing = false;
  bool m_timeSetWhileStopped = false;
  uint64_t m_startedFrame = 0;
};

class Animation : public Component {
 public:
  bool playAutomatically = true;

  // The default clip.
  const std::shared_ptr<AnimationClip>& GetClip() const { return m_defaultClip; }
  void SetClip(std::shared_ptr<AnimationClip> clip);

  // Adds a state for a clip under a name (the clip's own name when empty); a state of that name is replaced.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(m_states.size()); }

  bool Play();
  bool Play(std::string_view name);
  // Play, for callers that ask for a fade: switches at once.
  bool CrossFade(std::string_view name, float fadeSeconds = 0.3f) { return Play(name); }
  void Stop();
  void Stop(std::string_view name);
  // Rewinds every state (or one) to 0 without stopping it.
  void Rewind();
  void Rewind(std::string_view name);
  void Sample();

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // The state of a name; null when there is none (no log: callers test for it).
  AnimationState* GetState(std::string_view name);
  AnimationState* operator[](std::string_view name) { return GetState(name); }
  // Every state in the order added.
  std::vector<AnimationState*> States();

  // Advances the playing states by a time and applies them (LateUpdate does it with the frame's game time).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Properties(PropertyIO& io);

 private:
  void Apply(AnimationState& state);
  void Step(AnimationState& state, float seconds);
  std::vector<std::unique_ptr<AnimationState>> m_states;
  // Set whenever a state starts; cleared by the frame step once it finds none playing, so a player whose
  // states all stand still costs the frame nothing.
  bool m_mayBePlaying = false;
  std::shared_ptr<AnimationClip> m_defaultClip;
  std::string m_defaultName;
};

}  // namespace engine
