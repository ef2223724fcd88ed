#include "engine/backend/sdl/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace engine::sdl {

namespace {

struct AlBuffer final : AudioClip::DeviceData {
  ALuint buffer = 0;
  ~AlBuffer() override {
    if (buffer) alDeleteBuffers(1, &buffer);
  }
};

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {}
  ~OpenAlDevice() override {
    for (auto& [id, v] : m_voices) alDeleteSources(1, &v.source);
    m_voices.clear();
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
    v->clip = std::move(clip);
    if (v->clip) alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferOf(*v->clip)));
  }
  void Apply(VoiceId voice, const VoiceSettings& s) override {
    Voice* v = Find(voice);
    if (!v) return;
    alSourcef(v->source, AL_GAIN, s.mute ? 0.0f : s.volume);
    alSourcef(v->source, AL_PITCH, s.pitch);
    alSourcei(v->source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // Pan on a half circle around the listener, as a stereo balance.
    alSourcei(v->source, AL_SOURCE_RELATIVE, AL_TRUE);
    const float angle = s.pan * 1.5707963f;
    alSource3f(v->source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
  }
  void Play(VoiceId voice) override {
    if (Voice* v = Find(voice)) alSourcePlay(v->source);
  }
  void Pause(VoiceId voice) override {
    if (Voice* v = Find(voice)) alSourcePause(v->source);
  }
  void Stop(VoiceId voice) override {
    if (Voice* v = Find(voice)) {
      alSourceStop(v->source);
      alSourceRewind(v->source);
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
    ALfloat seconds = 0.0f;
    alGetSourcef(it->second.source, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  void SetTime(VoiceId voice, float seconds) override {
    // OpenAL keeps an offset set on a stopped source for its next play.
    if (Voice* v = Find(voice)) alSourcef(v->source, AL_SEC_OFFSET, std::max(0.0f, seconds));
  }

 private:
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<AudioClip> clip;
  };
  Voice* Find(VoiceId id) {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? nullptr : &it->second;
  }
  ALuint BufferOf(AudioClip& clip) {
    auto& data = clip.Device();
    if (!data) {
      auto b = std::make_unique<AlBuffer>();
      alGenBuffers(1, &b->buffer);
      const ALenum format = clip.Channels() >= 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
      std::vector<int16_t> samples = clip.Samples();
      if (clip.Channels() > 2) {
        // Only the first two channels of a multichannel clip are kept.
        std::vector<int16_t> stereo;
        for (size_t i = 0; i + 1 < samples.size(); i += clip.Channels()) {
          stereo.push_back(samples[i]);
          stereo.push_back(samples[i + 1]);
        }
        samples = std::move(stereo);
      }
      alBufferData(b->buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.Frequency());
      data = std::move(b);
    }
    return static_cast<AlBuffer*>(data.get())->buffer;
  }

  ALCdevice* m_device;
  ALCcontext* m_context;
  std::unordered_map<VoiceId, Voice> m_voices;
  VoiceId m_next = 1;
};

// libsndfile reading from memory.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t pos = 0;
};
sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->pos + offset : size + offset;
  f->pos = std::clamp<sf_count_t>(to, 0, size);
  return f->pos;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const sf_count_t n = std::min(count, static_cast<sf_count_t>(f->bytes.size()) - f->pos);
  if (n <= 0) return 0;
  std::memcpy(ptr, f->bytes.data() + f->pos, static_cast<size_t>(n));
  f->pos += n;
  return n;
}
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

bool DecodeWithSndfile(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
  MemoryFile file{bytes, 0};
  SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sf) return false;
  channels = info.channels;
  frequency = info.samplerate;
  samples.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(std::max(1, info.channels)));
  const sf_count_t read = sf_readf_short(sf, samples.data(), info.frames);
  samples.resize(static_cast<size_t>(std::max<sf_count_t>(0, read)) * static_cast<size_t>(std::max(1, info.channels)));
  sf_close(sf);
  return channels > 0 && frequency > 0;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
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

void InstallSndfileDecoder() { AudioClip::SetDecoder(DecodeWithSndfile); }

}  // namespace engine::sdl
