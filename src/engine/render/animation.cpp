/*
 * Poses an object's transform over time from a list of named states, each with a clip, a time, a
 * speed and a wrap mode. Play marks one state as playing and wakes the late-update hook;
 * LateUpdate then moves it through Step, which settles the time and has Apply write the pose.
 * Sample poses without moving time, while Advance moves time by a given amount outside the frame
 * clock. Properties saves and restores the list and the default clip.
 */
#include "engine/render/animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"

namespace engine {

// The wrap mode is read from m_clip, not from the moved-from parameter, so m_clip must be declared
// before m_wrap.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_name(std::move(name)), m_clip(std::move(clip)), m_wrap(m_clip ? m_clip->Wrap() : WrapMode::Once) {}

void AnimationState::SetTime(float seconds) {
  m_time = seconds;
  // Lets Sample show a stopped state at a time chosen by hand; Play and Stop clear the mark.
  if (!m_playing) m_timeSetWhileStopped = true;
}

// The result is not wrapped: with a length of 2, a time of 3 gives 1.5.
float AnimationState::NormalizedTime() const {
  const float len = Length();
  return len > 0.0f ? m_time / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) { SetTime(t * Length()); }

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) { m_defaultClip = std::move(clip); }

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) {
    LogWarning(fmt::format("ANIM: {0}: a missing clip cannot be added", Name()));
    return;
  }
  if (name.empty()) name = clip->Name();
  for (auto& s : m_states) {
    if (s->Name() == name) {
      // The old state is destroyed here, so pointers to it from GetState or States become invalid.
      s = std::make_unique<AnimationState>(name, std::move(clip));
      return;
    }
  }
  m_states.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
  for (auto it = m_states.begin(); it != m_states.end(); ++it) {
    if ((*it)->Name() == name) {
      m_states.erase(it);
      return;
    }
  }
}

AnimationState* Animation::GetState(std::string_view name) {
  for (auto& s : m_states) {
    if (s->Name() == name) return s.get();
  }
  return nullptr;
}

std::vector<AnimationState*> Animation::States() {
  std::vector<AnimationState*> out;
  out.reserve(m_states.size());
  for (auto& s : m_states) out.push_back(s.get());
  return out;
}

bool Animation::Play() {
  if (!m_defaultClip) {
    LogWarning(fmt::format("ANIM: {0}: Play without a clip name needs a default clip", Name()));
    return false;
  }
  for (auto& s : m_states) {
    // The default is matched by clip, not by name, so it is found even when it was added under
    // another name.
    if (s->Clip() == m_defaultClip) return Play(s->Name());
  }
  AddClip(m_defaultClip, m_defaultClip->Name());
  return Play(m_defaultClip->Name());
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = GetState(name);
  if (!state) {
    LogWarning(fmt::format("ANIM: {0}: there is no clip \"{1}\" to play", Name(), name));
    return false;
  }
  for (auto& s : m_states) {
    if (s.get() != state && s->m_playing) {
      s->m_playing = false;
      s->m_time = 0.0f;
      s->m_timeSetWhileStopped = false;
    }
  }
  // A state that is already playing carries on from its current time. One that starts also keeps
  // its time, so SetTime before Play picks the starting point.
  if (state->m_playing) return true;
  state->m_playing = true;
  m_mayBePlaying = true;
  ResumeFrameHook(kLateUpdateHook);
  state->m_timeSetWhileStopped = false;
  // LateUpdate compares this with the current frame to make the first step zero.
  state->m_startedFrame = Time::FrameCount();
  return true;
}

// No pose is applied, so the transform stays as last written. The hook suspends itself later, once
// LateUpdate has found nothing playing.
void Animation::Stop() {
  for (auto& s : m_states) {
    s->m_playing = false;
    s->m_time = 0.0f;
    s->m_timeSetWhileStopped = false;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    s->m_playing = false;
    s->m_time = 0.0f;
    s->m_timeSetWhileStopped = false;
  }
}

// Only the time changes; a playing state goes on from zero.
void Animation::Rewind() {
  for (auto& s : m_states) s->m_time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = GetState(name)) s->m_time = 0.0f;
}

bool Animation::IsPlaying() const {
  for (const auto& s : m_states) {
    if (s->m_playing) return true;
  }
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const auto& s : m_states) {
    if (s->Name() == name) return s->m_playing;
  }
  return false;
}

void Animation::Apply(AnimationState& state) {
  if (!state.m_clip) return;
  const float len = state.Length();
  float t = state.m_time;
  switch (state.m_wrap) {
    case WrapMode::Loop:
      // The second fmod handles negative times: with a length of 2, -0.5 becomes 1.5. A time equal
      // to the length becomes 0.
      t = len > 0.0f ? std::fmod(std::fmod(t, len) + len, len) : 0.0f;
      break;
    case WrapMode::PingPong:
      if (len > 0.0f) {
        t = std::fmod(std::fmod(t, 2 * len) + 2 * len, 2 * len);
        // The second half of the double-length cycle runs backwards: with a length of 2, a time of
        // 3 samples at 1.
        if (t > len) t = 2 * len - t;
      } else {
        t = 0.0f;
      }
      break;
    default:
      break;
  }
  // Only the local t was wrapped, so m_time keeps its running total.
  state.m_clip->SampleAt(*GetTransform(), t);
}

void Animation::Sample() {
  for (auto& s : m_states) {
    if (s->m_playing || s->m_timeSetWhileStopped) Apply(*s);
  }
}

void Animation::Step(AnimationState& s, float seconds) {
  s.m_time += seconds * s.m_speed;
  const float len = s.Length();
  const bool pastEnd = s.m_speed >= 0 ? s.m_time >= len : s.m_time <= 0.0f;
  // A zero step never ends a state, so one started at its end is still shown for a frame, and a
  // speed of zero holds it in place.
  if (s.m_wrap == WrapMode::Once && pastEnd && seconds * s.m_speed != 0.0f) {
    // The last pose is shown, then the state has ended: stopped and rewound.
    s.m_time = s.m_speed >= 0 ? len : 0.0f;
    Apply(s);
    s.m_playing = false;
    s.m_time = 0.0f;
    return;
  }
  // The state stays playing and holds its end pose, while its time stops growing.
  if (s.m_wrap == WrapMode::ClampForever) s.m_time = std::clamp(s.m_time, 0.0f, len);
  Apply(s);
}

void Animation::Advance(float seconds) {
  // A clip may deactivate objects (and so stop this player), so the states are walked by index.
  for (size_t i = 0; i < m_states.size(); ++i) {
    if (m_states[i]->m_playing) Step(*m_states[i], seconds);
  }
}

void Animation::LateUpdate() {
  // With no clip playing it has nothing to step until Play, which brings this call back.
  if (!m_mayBePlaying) {
    SkipFrameHook(kLateUpdateHook);
    return;
  }
  const uint64_t frame = Time::FrameCount();
  const float dt = Time::DeltaTime();
  bool playing = false;
  for (size_t i = 0; i < m_states.size(); ++i) {
    AnimationState& s = *m_states[i];
    if (!s.m_playing) continue;
    // Set before Step, so a Play call made while a clip is being applied is not lost when
    // m_mayBePlaying is overwritten below. A state that ends in this step still counts for this
    // frame.
    playing = true;
    // A state started this frame shows its start time this frame.
    Step(s, s.m_startedFrame == frame ? 0.0f : dt);
  }
  m_mayBePlaying = playing;
}

void Animation::OnEnable() {
  if (playAutomatically && m_defaultClip) Play();
}

// Stop also rewinds, so automatic play on the next enable begins at zero unless a time is set in
// between.
void Animation::OnDisable() { Stop(); }

void Animation::Properties(PropertyIO& io) {
  io.Field("playAutomatically", playAutomatically);
  nlohmann::json clips = nlohmann::json::array();
  std::string defaultName;
  if (!io.IsReading()) {
    for (auto& s : m_states) {
      if (!s->Clip()) continue;
      nlohmann::json c = s->Clip()->ToJson();
      // Reading names each state after its clip, so the state's own name replaces the clip's in
      // the saved data.
      c["name"] = s->Name();
      clips.push_back(std::move(c));
    }
    for (auto& s : m_states) {
      if (s->Clip() == m_defaultClip) defaultName = s->Name();
    }
  }
  io.Field("clips", clips);
  io.Field("clip", defaultName);
  if (!io.IsReading()) return;
  if (clips.is_array()) {
    for (const auto& c : clips) {
      std::shared_ptr<AnimationClip> clip;
      // A string entry is loaded as a clip by that name; any other entry holds the clip's data
      // itself.
      if (c.is_string()) clip = AnimationClip::Load(c.get<std::string>());
      else clip = AnimationClip::FromJson(c, Name());
      if (clip) AddClip(clip, clip->Name());
    }
  }
  if (!defaultName.empty()) {
    if (AnimationState* s = GetState(defaultName)) m_defaultClip = s->Clip();
    else LogWarning(fmt::format("ANIM: {0}: the default clip \"{1}\" is not among its clips", Name(), defaultName));
  }
  // Without a usable default, the first state's clip takes the role.
  if (!m_defaultClip && !m_states.empty()) m_defaultClip = m_states.front()->Clip();
}

}  // namespace engine
