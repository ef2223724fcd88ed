#pragma once
// The sound device behind audio sources: voices that play clips. The silent device plays nothing and keeps
// each voice's playback time on a virtual clock that advances with the frame time (real, unscaled seconds,
// times the voice's pitch), so a game that reads and sets playback times behaves the same without sound;
// it serves the headless backend and machines where no sound device opens. The window backend installs an
// OpenAL device.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

struct VoiceSettings {
  float volume = 1.0f;  // 0..1
  float pan = 0.0f;     // -1 left .. 1 right
  float pitch = 1.0f;   // playback speed, > 0
  bool loop = false;
  bool mute = false;
};

class AudioDevice {
 public:
  using VoiceId = uint32_t;
  AudioDevice();
  virtual ~AudioDevice() = default;
  virtual const char* Name() const = 0;
  // A number no other device of this run has: a device made after another one was destroyed may sit
  // at the same address, and voices and clip data of the old one must not be taken for its own.
  uint64_t Serial() const { return m_serial; }
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;
  virtual void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) = 0;
  virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Play(VoiceId voice) = 0;   // from the current time
  virtual void Pause(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;   // rewinds to 0
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual float Time(VoiceId voice) const = 0;
  virtual void SetTime(VoiceId voice, float seconds) = 0;
  // Called once per frame with the frame's real seconds.
  virtual void Update(float realSeconds) {}

  // Plays a clip once on a voice of its own that the device drops after it has ended (looked at
  // whenever another one-shot is played), so a game playing many never runs out of voices.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings);

 private:
  uint64_t m_serial;
  std::vector<VoiceId> m_oneShots;
};

class SilentAudioDevice : public AudioDevice {
 public:
  SilentAudioDevice();
  ~SilentAudioDevice() override;
  const char* Name() const override { return "silent"; }
  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  void Play(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  float Time(VoiceId voice) const override;
  void SetTime(VoiceId voice, float seconds) override;
  // Advances every playing voice by seconds x pitch; a one-shot voice that passes its clip's end stops
  // and rewinds, a looping one wraps. A voice started during the current frame is not advanced by it.
  void Update(float realSeconds) override;

 private:
  struct Voice;
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The device in use: a silent device until one is installed. Installing null goes back to a silent one.
AudioDevice& ActiveAudioDevice();
void SetAudioDevice(std::unique_ptr<AudioDevice> device);
// Advances the device once per frame; audio sources call it from their Update, and only the first call of
// a frame counts, so the clock moves by exactly one frame's real time per frame.
void TickAudio();
// Whether a frame system ticks the clock early in every frame (the program registers one, see
// RegisterRenderFrameSystems): the audio sources then leave their update to it. Set with the system's id
// (FrameSystems), so that a system unregistered since is seen as gone.
void SetSoundClockSystem(int frameSystemId);
bool SoundClockIsFrameSystem();

}  // namespace engine
