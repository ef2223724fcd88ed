#include "engine/backend/sdl/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sndfile_decoder.h"
#include "engine/log.h"

namespace engine::sdl {

namespace {

// The serial of the device whose context is current (0: none). A clip's buffer belongs to the device
// that made it; a clip outliving its device keeps a name that means nothing to the next one.
uint64_t g_liveDevice = 0;

struct AlBuffer final : AudioClip::DeviceData {
  ALuint buffer = 0;
  uint64_t device = 0;
  ~AlBuffer() override {
    if (buffer && device == g_liveDevice) alDeleteBuffers(1, &buffer);
  }
};

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context)
      : m_device(device), m_context(context), m_stereoAngles(alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE) {
    g_liveDevice = Serial();
  }
  ~OpenAlDevice() override {
    for (auto& [id, v] : m_voices) alDeleteSources(1, &v.source);
    m_voices.clear();
    // Buffers of clips still alive are freed with the device.
    g_liveDevice = 0;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
  }
  const char* Name() const override { return "openal"; }

  VoiceId CreateVoice() override {
    Voice v;
    alGenSources(1, &v.source);
    const VoiceId id = m_next++;
    m_voices.emplace(id, v);
    return id;
  }
  void DestroyVoice(VoiceId voice) override {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    m_voices.erase(it);
  }
  void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override {
    Voice* v = Find(voice);
    if (!v) return;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    v->pendingTime = -1.0f;
    v->clip = std::move(clip);
    if (v->clip) alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferOf(*v->clip)));
  }
  void Apply(VoiceId voice, const VoiceSettings& s) override {
    Voice* v = Find(voice);
    if (!v) return;
    alSourcef(v->source, AL_GAIN, s.mute ? 0.0f : s.volume);
    alSourcef(v->source, AL_PITCH, s.pitch);
    alSourcei(v->source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // A mono clip pans on a half circle in front of the listener. OpenAL does not place clips of more
    // channels; their channels' angles (left +30 and right -30 degrees at the centre) turn together
    // towards the side instead, both reaching it at a pan of -1 or 1: a balance.
    alSourcei(v->source, AL_SOURCE_RELATIVE, AL_TRUE);
    const float angle = s.pan * kQuarterTurn;
    alSource3f(v->source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    if (m_stereoAngles) {
      const float toward = s.pan < 0.0f ? -s.pan : s.pan;
      const float near = kSixthTurn + (kQuarterTurn - kSixthTurn) * toward;   // the channel on the pan's side
      const float far = kSixthTurn - (kQuarterTurn + kSixthTurn) * toward;    // the other one, crossing over
      const ALfloat angles[2] = {s.pan <= 0.0f ? near : far, s.pan <= 0.0f ? -far : -near};
      alSourcefv(v->source, AL_STEREO_ANGLES, angles);
    }
  }
  void Play(VoiceId voice) override {
    Voice* v = Find(voice);
    if (!v) return;
    // A time set while stopped is where this play starts.
    if (v->pendingTime >= 0.0f && !Running(*v)) alSourcef(v->source, AL_SEC_OFFSET, v->pendingTime);
    v->pendingTime = -1.0f;
    alSourcePlay(v->source);
  }
  void Pause(VoiceId voice) override {
    if (Voice* v = Find(voice)) alSourcePause(v->source);
  }
  void Stop(VoiceId voice) override {
    if (Voice* v = Find(voice)) {
      alSourceStop(v->source);
      alSourceRewind(v->source);
      v->pendingTime = -1.0f;
    }
  }
  bool IsPlaying(VoiceId voice) const override {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return false;
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  float Time(VoiceId voice) const override {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return 0.0f;
    const Voice& v = it->second;
    // OpenAL answers 0 for a stopped source whatever offset its next play starts at.
    if (!Running(v)) return v.pendingTime >= 0.0f ? v.pendingTime : 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(v.source, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  void SetTime(VoiceId voice, float seconds) override {
    Voice* v = Find(voice);
    if (!v) return;
    seconds = std::max(0.0f, seconds);
    if (Running(*v)) {
      alSourcef(v->source, AL_SEC_OFFSET, seconds);
    } else {
      v->pendingTime = seconds;  // given to the source when it plays
    }
  }

 private:
  static constexpr float kQuarterTurn = 1.5707963f;  // radians
  static constexpr float kSixthTurn = 0.5235988f;    // 30 degrees, a stereo channel's angle at the centre

  struct Voice {
    ALuint source = 0;
    std::shared_ptr<AudioClip> clip;
    float pendingTime = -1.0f;  // seconds set while stopped; negative: none
  };
  // Playing or paused: the source has a position of its own.
  static bool Running(const Voice& v) {
    ALint state = AL_INITIAL;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
  }
  Voice* Find(VoiceId id) {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? nullptr : &it->second;
  }
  ALuint BufferOf(AudioClip& clip) {
    auto& data = clip.Device();
    auto* existing = dynamic_cast<AlBuffer*>(data.get());
    if (!existing || existing->device != Serial()) {
      auto b = std::make_unique<AlBuffer>();
      b->device = Serial();
      alGenBuffers(1, &b->buffer);
      const ALenum format = clip.Channels() >= 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
      // The clip's samples go to the sound library as they stand (a whole music track is many megabytes, so
      // it is not copied first); only a multichannel clip is cut down to its first two channels. A clip that
      // gave its samples to an earlier device decodes them again.
      if (clip.SamplesReleased()) clip.RestoreSamples();
      const std::vector<int16_t>& all = clip.Samples();
      std::vector<int16_t> stereo;
      if (clip.Channels() > 2) {
        stereo.reserve(all.size() / clip.Channels() * 2);
        for (size_t i = 0; i + 1 < all.size(); i += clip.Channels()) {
          stereo.push_back(all[i]);
          stereo.push_back(all[i + 1]);
        }
      }
      const std::vector<int16_t>& samples = clip.Channels() > 2 ? stereo : all;
      alBufferData(b->buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.Frequency());
      data = std::move(b);
      // The sound library keeps its own copy: the clip need not hold a second one while it lives.
      clip.ReleaseSamples();
    }
    return static_cast<AlBuffer*>(data.get())->buffer;
  }

  ALCdevice* m_device;
  ALCcontext* m_context;
  bool m_stereoAngles;  // AL_EXT_STEREO_ANGLES: clips of two channels can be balanced
  std::unordered_map<VoiceId, Voice> m_voices;
  VoiceId m_next = 1;
};

}  // namespace

namespace {

// While the sound library looks for a device, it (and ALSA under it) writes its own lines to stderr
// ("ALSA lib ... cannot find card"); they are held back, and one line of ours says what happened.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    m_saved = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (m_saved >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (m_saved >= 0) {
      ::dup2(m_saved, 2);
      ::close(m_saved);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int m_saved = -1;
};

ALCdevice* OpenDefaultDevice() {
  QuietStderr quiet;
  return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlDevice() {
  ALCdevice* device = OpenDefaultDevice();
  if (!device) {
    LogWarning("AUDI: no sound device opens; sound stays silent and keeps its clock");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    LogWarning("AUDI: the sound device has no context; sound stays silent and keeps its clock");
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(device, context);
}

void InstallSndfileDecoder() {
  AudioClip::SetDecoder([](std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
#if defined(__GLIBC__)
    // Tracks decoded before and dropped since (the menu keeps a few) leave their memory in the memory pools of
    // the threads that decoded them; it goes back to the system here, off the main thread, so paging through
    // worlds does not grow the process track by track.
    malloc_trim(0);
#endif
    return DecodeWithSndfile(bytes, samples, channels, frequency);
  });
}

}  // namespace engine::sdl
