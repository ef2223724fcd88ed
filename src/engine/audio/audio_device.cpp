/*
 * Implements one-shot playback for any device, the silent device that only counts time, and the
 * slot holding the device in use. A silent voice gets its clip and settings, then Play marks it as
 * playing, and Update moves its time until the clip ends or wraps. TickAudio feeds Update the
 * unscaled frame time at most once per frame number. In the silent device, calls with an unknown
 * voice id change nothing, and queries answer false or 0.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/app/frame_systems.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Starts at 1, so a stored serial of 0 matches no device.
uint64_t g_nextDeviceSerial = 1;
}  // namespace

AudioDevice::AudioDevice() : m_serial(g_nextDeviceSerial++) {}

void AudioDevice::PlayOneShot(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) {
  // Ended one-shots are collected before the null check, so a call with a null clip still frees
  // their voices.
  std::erase_if(m_oneShots, [this](VoiceId v) {
    if (IsPlaying(v)) return false;
    DestroyVoice(v);
    return true;
  });
  if (!clip) return;
  const VoiceId voice = CreateVoice();
  // The clip goes in before Play: the silent device ignores Play on a voice without one, and its
  // SetClip stops the voice.
  SetClip(voice, std::move(clip));
  Apply(voice, settings);
  Play(voice);
  m_oneShots.push_back(voice);
}

struct SilentAudioDevice::Voice {
  std::shared_ptr<AudioClip> clip;
  VoiceSettings settings;
  bool playing = false;
  double time = 0.0;  // seconds into the clip
  uint64_t startedFrame = 0;
};

struct SilentAudioDevice::Impl {
  std::unordered_map<VoiceId, Voice> voices;
  // Ids start at 1, which leaves 0 free to mean "no voice" in AudioSource.
  VoiceId next = 1;
};

SilentAudioDevice::SilentAudioDevice() : m_impl(std::make_unique<Impl>()) {}
SilentAudioDevice::~SilentAudioDevice() = default;

AudioDevice::VoiceId SilentAudioDevice::CreateVoice() {
  const VoiceId id = m_impl->next++;
  m_impl->voices.emplace(id, Voice{});
  return id;
}

void SilentAudioDevice::DestroyVoice(VoiceId voice) { m_impl->voices.erase(voice); }

void SilentAudioDevice::SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
  auto it = m_impl->voices.find(voice);
  if (it == m_impl->voices.end()) return;
  it->second.clip = std::move(clip);
  // Setting a clip stops and rewinds the voice even when it is the same clip again.
  it->second.playing = false;
  it->second.time = 0.0;
}

void SilentAudioDevice::Apply(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = m_impl->voices.find(voice); it != m_impl->voices.end()) it->second.settings = settings;
}

void SilentAudioDevice::Play(VoiceId voice) {
  auto it = m_impl->voices.find(voice);
  if (it == m_impl->voices.end() || !it->second.clip) return;
  Voice& v = it->second;
  // A one-shot voice parked at its end starts over.
  if (!v.settings.loop && v.time >= v.clip->Length()) v.time = 0.0;
  v.playing = true;
  // Update compares this with the current frame. A start in frame 0 stores 0, which Update does
  // not hold back.
  v.startedFrame = Time::FrameCount();
}

void SilentAudioDevice::Pause(VoiceId voice) {
  if (auto it = m_impl->voices.find(voice); it != m_impl->voices.end()) it->second.playing = false;
}

void SilentAudioDevice::Stop(VoiceId voice) {
  if (auto it = m_impl->voices.find(voice); it != m_impl->voices.end()) {
    it->second.playing = false;
    it->second.time = 0.0;
  }
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = m_impl->voices.find(voice);
  return it != m_impl->voices.end() && it->second.playing;
}

float SilentAudioDevice::Time(VoiceId voice) const {
  auto it = m_impl->voices.find(voice);
  return it == m_impl->voices.end() ? 0.0f : static_cast<float>(it->second.time);
}

void SilentAudioDevice::SetTime(VoiceId voice, float seconds) {
  auto it = m_impl->voices.find(voice);
  if (it == m_impl->voices.end()) return;
  Voice& v = it->second;
  const double len = v.clip ? v.clip->Length() : 0.0;
  // With a 2 s clip, 5 becomes 2 and -1 becomes 0; without a clip the time stays 0.
  v.time = std::clamp(static_cast<double>(seconds), 0.0, len);
}

void SilentAudioDevice::Update(float realSeconds) {
  if (realSeconds <= 0.0f) return;
  for (auto& [id, v] : m_impl->voices) {
    if (!v.playing || !v.clip) continue;
    // A voice started during this frame starts counting with the next one: the frame time measured now
    // is the length of the frame before it.
    if (v.startedFrame != 0 && v.startedFrame == Time::FrameCount()) continue;
    const double len = v.clip->Length();
    v.time += static_cast<double>(realSeconds) * v.settings.pitch;
    if (v.time >= len) {
      // The length check keeps fmod from dividing by zero, so a looping clip of no length stops
      // instead. Example: at 1.5 s of a 2 s loop, a 0.5 s frame at pitch 3 gives 3.0, which wraps
      // to 1.0.
      if (v.settings.loop && len > 0.0) {
        v.time = std::fmod(v.time, len);
      } else {
        v.playing = false;
        v.time = 0.0;
      }
    }
  }
}

namespace {
std::unique_ptr<AudioDevice>& Installed() {
  // Built on the first call, so a device exists however early one is asked for.
  static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
  return device;
}
uint64_t g_lastTickFrame = 0;
int g_soundClockSystem = 0;  // the frame system that ticks the clock (ids start at 1)
}  // namespace

void SetSoundClockSystem(int frameSystemId) { g_soundClockSystem = frameSystemId; }
bool SoundClockIsFrameSystem() { return FrameSystems::IsRegistered(g_soundClockSystem); }

AudioDevice& ActiveAudioDevice() { return *Installed(); }

void SetAudioDevice(std::unique_ptr<AudioDevice> device) {
  // Null is replaced here, so ActiveAudioDevice can dereference the slot unchecked. Assigning
  // destroys the previous device along with its one-shot list.
  Installed() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

void TickAudio() {
  const uint64_t frame = Time::FrameCount();
  // The marker starts at 0, so calls during frame 0 do not advance the device.
  if (frame == g_lastTickFrame) return;
  g_lastTickFrame = frame;
  ActiveAudioDevice().Update(Time::UnscaledDeltaTime());
}

}  // namespace engine
