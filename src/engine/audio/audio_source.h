#pragma once
// A sound source on an object: a clip with play, pause, stop, loop, mute, volume, stereo pan and pitch,
// and a playback time that can be read and set at any moment (also while stopped: the next Play starts
// there, which works for looping sources as well). Disabling the source or deactivating its object stops
// it. Without a sound device the silent device keeps the time (engine/audio/audio_device.h).
// Template properties: "clip" ({"asset": path}), "playOnAwake", "loop", "mute", "volume", "panStereo",
// "pitch".

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;
class PropertyIO;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
  // Changing the clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);
  // The clip's name, "" without a clip.
  std::string ClipName() const;

  void Play();
  // Plays a clip once over the source's own, at a volume scale (a voice of its own, not tracked further).
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  // Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);

  bool Loop() const { return m_settings.loop; }
  void SetLoop(bool loop);
  bool Mute() const { return m_settings.mute; }
  void SetMute(bool mute);
  float Volume() const { return m_settings.volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float PanStereo() const { return m_settings.pan; }
  void SetPanStereo(float pan);  // clamped to -1..1
  float Pitch() const { return m_settings.pitch; }
  void SetPitch(float pitch);    // at least 0.01
  bool playOnAwake = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Properties(PropertyIO& io);

 private:
  AudioDevice::VoiceId Voice();
  std::shared_ptr<AudioClip> m_clip;
  VoiceSettings m_settings;
  AudioDevice::VoiceId m_voice = 0;
  uint64_t m_voiceDevice = 0;  // the serial of the device the voice belongs to
  float m_pendingTime = 0.0f;
  std::string m_clipPath;  // the package path the clip came from, when it came from one
};

}  // namespace engine
