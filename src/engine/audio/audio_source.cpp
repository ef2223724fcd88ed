/*
 * Connects a component to one voice of the active audio device. The voice is made lazily by
 * Voice(), which also makes a new one when the device's serial no longer matches the stored one.
 * The clip, the settings and the last requested time are kept in the source, so they can be handed
 * to that new voice. Setters store their value first and touch the device only if the source has
 * had a voice before, so an unused source costs the device nothing.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "engine/templates/property_io.h"

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
  // The serial is compared because voice ids repeat between devices: the same number on a newer
  // device may be another source's voice.
  if (m_voice && m_voiceDevice == ActiveAudioDevice().Serial()) ActiveAudioDevice().DestroyVoice(m_voice);
}

AudioDevice::VoiceId AudioSource::Voice() {
  AudioDevice& device = ActiveAudioDevice();
  if (m_voice && m_voiceDevice == device.Serial()) return m_voice;
  // First use, or the device was replaced: a new voice with this source's state.
  m_voice = device.CreateVoice();
  m_voiceDevice = device.Serial();
  device.SetClip(m_voice, m_clip);
  device.Apply(m_voice, m_settings);
  // The new voice is positioned but not started, so a source that was playing on a replaced device
  // is silent until played again.
  if (m_pendingTime > 0.0f) device.SetTime(m_voice, m_pendingTime);
  return m_voice;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  m_clip = std::move(clip);
  m_pendingTime = 0.0f;
  // With no voice on this device nothing is sent; Voice() hands over the clip when it makes one.
  if (m_voice && m_voiceDevice == ActiveAudioDevice().Serial()) ActiveAudioDevice().SetClip(m_voice, m_clip);
}

std::string AudioSource::ClipName() const { return m_clip ? m_clip->Name() : std::string(); }

void AudioSource::Play() {
  if (!m_clip) {
    LogWarning(fmt::format("AUDI: {0}: an audio source without a clip cannot play", Name()));
    return;
  }
  ActiveAudioDevice().Play(Voice());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // One-shot voices are left to the device: they are short and end by themselves.
  VoiceSettings s = m_settings;
  s.loop = false;
  // Volume 0.5 at scale 0.5 plays at 0.25, while 0.8 at scale 2 is capped at 1. Only the copy
  // changes, so the source keeps its own loop and volume.
  s.volume = std::clamp(m_settings.volume * volumeScale, 0.0f, 1.0f);
  ActiveAudioDevice().PlayOneShot(std::move(clip), s);
}

void AudioSource::Stop() {
  // Cleared before Voice() is called, as a voice made there would otherwise be moved to the old
  // time.
  m_pendingTime = 0.0f;
  if (m_voice) ActiveAudioDevice().Stop(Voice());
}

void AudioSource::Pause() {
  if (m_voice) ActiveAudioDevice().Pause(Voice());
}

void AudioSource::UnPause() {
  if (m_voice && m_clip) ActiveAudioDevice().Play(Voice());
}

bool AudioSource::IsPlaying() const {
  // Queries compare serials instead of calling Voice(), so asking never creates a voice.
  return m_voice && m_voiceDevice == ActiveAudioDevice().Serial() && ActiveAudioDevice().IsPlaying(m_voice);
}

float AudioSource::Time() const {
  if (m_voice && m_voiceDevice == ActiveAudioDevice().Serial()) return ActiveAudioDevice().Time(m_voice);
  // Without a voice on this device the answer is the last time set, not how far playback had got.
  return m_pendingTime;
}

void AudioSource::SetTime(float seconds) {
  if (!m_clip) {
    // Rewinding a source that has nothing to play loses nothing; only a real seek is worth a warning.
    if (seconds != 0.0f) {
      LogWarning(fmt::format("AUDI: {0}: the playback time of a source without a clip stays 0", Name()));
    }
    return;
  }
  // Kept in the source as well as sent on, so a voice made later for another device starts from
  // this position.
  m_pendingTime = std::clamp(seconds, 0.0f, m_clip->Length());
  ActiveAudioDevice().SetTime(Voice(), m_pendingTime);
}

void AudioSource::SetLoop(bool loop) {
  m_settings.loop = loop;
  if (m_voice) ActiveAudioDevice().Apply(Voice(), m_settings);
}
void AudioSource::SetMute(bool mute) {
  m_settings.mute = mute;
  if (m_voice) ActiveAudioDevice().Apply(Voice(), m_settings);
}
void AudioSource::SetVolume(float volume) {
  m_settings.volume = std::clamp(volume, 0.0f, 1.0f);
  if (m_voice) ActiveAudioDevice().Apply(Voice(), m_settings);
}
void AudioSource::SetPanStereo(float pan) {
  m_settings.pan = std::clamp(pan, -1.0f, 1.0f);
  if (m_voice) ActiveAudioDevice().Apply(Voice(), m_settings);
}
void AudioSource::SetPitch(float pitch) {
  // Zero and negative pitches become 0.01, so playback time always moves forward.
  m_settings.pitch = std::max(0.01f, pitch);
  if (m_voice) ActiveAudioDevice().Apply(Voice(), m_settings);
}

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
  if (playOnAwake && m_clip) Play();
}

// Stop also rewinds, so enabling the source again with playOnAwake starts the clip from 0.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  // Every source calls this, but only the first call in a frame advances the device.
  TickAudio();
  // Ticked by a frame system early in every frame, the clock needs none of the sources (the pools park
  // thousands of them).
  if (SoundClockIsFrameSystem()) SkipFrameHook(kUpdateHook);
}

void AudioSource::Properties(PropertyIO& io) {
  AssetRef<AudioClipAsset> ref;
  if (!io.IsReading()) ref.path = m_clipPath;
  io.Field("clip", ref);
  // Reading the same path again keeps the current clip and its playback time, since SetClip would
  // stop and rewind it.
  if (io.IsReading() && ref.path != m_clipPath) {
    m_clipPath = ref.path;
    // A path that yields no asset clears the clip.
    SetClip(ref.asset ? AudioClip::Load(ref.path) : nullptr);
  }
  io.Field("playOnAwake", playOnAwake);
  // Fields are read into copies, so the stored settings only receive values limited to the same
  // ranges as in the setters.
  bool loop = m_settings.loop, mute = m_settings.mute;
  float volume = m_settings.volume, pan = m_settings.pan, pitch = m_settings.pitch;
  io.Field("loop", loop);
  io.Field("mute", mute);
  io.Field("volume", volume);
  io.Field("panStereo", pan);
  io.Field("pitch", pitch);
  if (io.IsReading()) {
    m_settings.loop = loop;
    m_settings.mute = mute;
    m_settings.volume = std::clamp(volume, 0.0f, 1.0f);
    m_settings.pan = std::clamp(pan, -1.0f, 1.0f);
    m_settings.pitch = std::max(0.01f, pitch);
  }
}

}  // namespace engine
