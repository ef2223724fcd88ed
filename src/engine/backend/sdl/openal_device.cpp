#include "engine/backend/sdl/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sndfile_decoder.h"
#include "engine/audio/vorbis_stream.h"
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
    for (auto& [id, v] : m_voices) DeleteVoice(v);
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
    m_voices.emplace(id, std::move(v));
    return id;
  }
  void DestroyVoice(VoiceId voice) override {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    DeleteVoice(it->second);
    m_voices.erase(it);
  }
  void SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) override {
    Voice* v = Find(voice);
    if (!v) return;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    DeleteStream(*v);
    v->pendingTime = -1.0f;
    v->clip = std::move(clip);
    if (!v->clip) return;
    if (!v->clip->Streams()) {
      alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferOf(*v->clip)));
      alSourcei(v->source, AL_LOOPING, v->loop ? AL_TRUE : AL_FALSE);
      return;
    }
    // A long clip plays from a queue of small buffers, filled from its stream as they are played.
    std::unique_ptr<AudioStream> reader = v->clip->OpenStream();
    if (!reader) {
      LogError(fmt::format("AUDI: ERROR: the sound \"{0}\" cannot be streamed", v->clip->Name()));
      return;
    }
    v->stream = std::make_unique<Stream>();
    v->stream->reader = std::move(reader);
    v->stream->chunkFrames = std::max<int64_t>(kStreamChunkMinFrames, v->clip->Frequency() / kStreamChunksPerSecond);
    alGenBuffers(kStreamBuffers, v->stream->buffers);
    v->stream->free.assign(v->stream->buffers, v->stream->buffers + kStreamBuffers);
    alSourcei(v->source, AL_LOOPING, AL_FALSE);
  }
  void Apply(VoiceId voice, const VoiceSettings& s) override {
    Voice* v = Find(voice);
    if (!v) return;
    alSourcef(v->source, AL_GAIN, s.mute ? 0.0f : s.volume);
    alSourcef(v->source, AL_PITCH, s.pitch);
    v->loop = s.loop;
    // A streamed voice loops by reading its stream from the start again: the queue itself never loops.
    alSourcei(v->source, AL_LOOPING, s.loop && !v->stream ? AL_TRUE : AL_FALSE);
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
    if (v->stream) {
      PlayStream(*v);
      return;
    }
    // A time set while stopped is where this play starts.
    if (v->pendingTime >= 0.0f && !Running(*v)) alSourcef(v->source, AL_SEC_OFFSET, v->pendingTime);
    v->pendingTime = -1.0f;
    alSourcePlay(v->source);
  }
  void Pause(VoiceId voice) override {
    Voice* v = Find(voice);
    if (!v) return;
    if (!v->stream) {
      alSourcePause(v->source);
    } else if (v->stream->state == Stream::State::Playing) {
      alSourcePause(v->source);
      v->stream->state = Stream::State::Paused;
    }
  }
  void Stop(VoiceId voice) override {
    if (Voice* v = Find(voice)) {
      if (v->stream) {
        ClearQueue(*v);
        v->stream->state = Stream::State::Stopped;
      } else {
        alSourceStop(v->source);
        alSourceRewind(v->source);
      }
      v->pendingTime = -1.0f;
    }
  }
  bool IsPlaying(VoiceId voice) const override {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return false;
    const Voice& v = it->second;
    // A streamed voice whose queue ran dry before a refill is still playing: the next frame's refill goes on.
    if (v.stream) return v.stream->state == Stream::State::Playing && !AtStreamEnd(v);
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  float Time(VoiceId voice) const override {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return 0.0f;
    const Voice& v = it->second;
    if (v.stream) return static_cast<float>(StreamTime(v));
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
    if (v->stream && v->stream->state != Stream::State::Stopped) {
      StartStream(*v, seconds, v->stream->state == Stream::State::Playing);
    } else if (!v->stream && Running(*v)) {
      alSourcef(v->source, AL_SEC_OFFSET, seconds);
    } else {
      v->pendingTime = seconds;  // given to the source when it plays
    }
  }
  // Streamed voices that play have the buffers they played refilled, and one whose queue ran dry meanwhile
  // (a frame longer than the queue) goes on from where it was; one that reached its end stops.
  void Update(float) override {
    for (auto& [id, v] : m_voices) {
      if (!v.stream || v.stream->state != Stream::State::Playing) continue;
      FillQueue(v);
      if (SourceState(v) == AL_PLAYING) continue;
      if (!v.stream->queued.empty() && !AtStreamEnd(v)) {
        alSourcePlay(v.source);
      } else {
        ClearQueue(v);
        v.stream->state = Stream::State::Stopped;
      }
    }
  }

 private:
  static constexpr float kQuarterTurn = 1.5707963f;  // radians
  static constexpr float kSixthTurn = 0.5235988f;    // 30 degrees, a stereo channel's angle at the centre
  // A streamed voice's queue: six buffers of a quarter of a second each (at least 2,048 frames), so a
  // second and a half is queued ahead of what is heard, and only a frame longer than that breaks the sound
  // off; a whole track is never held.
  static constexpr int kStreamBuffers = 6;
  static constexpr int64_t kStreamChunksPerSecond = 4;
  static constexpr int64_t kStreamChunkMinFrames = 2048;

  // What a streamed voice plays from. Its playback time is counted in the frames it has played since it
  // started at startFrame (the time set there is read back as it was set), so it is exact whatever the
  // queue does; the clip's end wraps the count when the voice loops.
  struct Stream {
    enum class State { Stopped, Playing, Paused };
    std::unique_ptr<AudioStream> reader;
    ALuint buffers[kStreamBuffers] = {};
    std::vector<ALuint> free;    // buffers not in the queue
    std::deque<int64_t> queued;  // the frames of each buffer in the queue, the oldest first
    int64_t chunkFrames = 0;
    int64_t startFrame = 0;      // the clip's frame the voice started or was set at
    double startSeconds = 0.0;   // the time it was set to there
    int64_t played = 0;          // frames of buffers played and taken off the queue since
    bool ended = false;          // the reader has given the last frame of a clip that does not loop
    State state = State::Stopped;
    std::vector<int16_t> samples;  // a chunk read, before it goes to its buffer
    std::vector<int16_t> stereo;   // the same cut to two channels for a clip of more
  };
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<AudioClip> clip;
    float pendingTime = -1.0f;  // seconds set while stopped; negative: none
    bool loop = false;
    std::unique_ptr<Stream> stream;  // a streamed clip's; null for a clip in one buffer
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
  static ALint SourceState(const Voice& v) {
    ALint state = AL_INITIAL;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state;
  }
  void DeleteVoice(Voice& v) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
    DeleteStream(v);
  }
  // The source lets go of its buffers first: OpenAL refuses to delete a buffer still queued.
  static void DeleteStream(Voice& v) {
    if (!v.stream) return;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteBuffers(kStreamBuffers, v.stream->buffers);
    v.stream.reset();
  }
  // Stops a streamed voice and empties its queue; the source is back at its start.
  static void ClearQueue(Voice& v) {
    Stream& st = *v.stream;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alSourceRewind(v.source);
    st.free.assign(st.buffers, st.buffers + kStreamBuffers);
    st.queued.clear();
  }
  // The voice has played the last frame of a clip that does not loop.
  static bool AtStreamEnd(const Voice& v) {
    if (!v.stream->ended) return false;
    const ALint state = SourceState(v);
    return state == AL_STOPPED || (state == AL_INITIAL && v.stream->queued.empty());
  }
  static double StreamTime(const Voice& v) {
    const Stream& st = *v.stream;
    if (st.state == Stream::State::Stopped) return v.pendingTime >= 0.0f ? v.pendingTime : 0.0;
    // At its end a voice is back at its start, as one whose clip is in one buffer.
    if (AtStreamEnd(v)) return 0.0;
    int64_t inQueue = 0;
    const ALint state = SourceState(v);
    if (state == AL_PLAYING || state == AL_PAUSED) {
      ALint offset = 0;
      alGetSourcei(v.source, AL_SAMPLE_OFFSET, &offset);
      inQueue = offset;
    } else if (state == AL_STOPPED) {
      for (int64_t frames : st.queued) inQueue += frames;  // ran dry: all of it was played
    }
    const int64_t played = st.played + inQueue;
    const int64_t length = v.clip->FrameCount();
    const double rate = v.clip->Frequency();
    if (st.startFrame + played < length || length <= 0) return st.startSeconds + static_cast<double>(played) / rate;
    return static_cast<double>((st.startFrame + played) % length) / rate;
  }
  // Starts a streamed voice at a time (from its stream's very frame there), playing or held.
  static void StartStream(Voice& v, double seconds, bool play) {
    Stream& st = *v.stream;
    ClearQueue(v);
    const int64_t length = v.clip->FrameCount();
    int64_t frame = std::clamp<int64_t>(std::llround(seconds * v.clip->Frequency()), 0, length);
    // A looping clip set to its very end goes on from its start.
    if (frame >= length && v.loop) {
      frame = 0;
      seconds = 0.0;
    }
    st.startFrame = frame;
    st.startSeconds = seconds;
    st.played = 0;
    st.ended = !st.reader->Seek(frame) || frame >= length;
    FillQueue(v);
    if (play && !st.queued.empty()) alSourcePlay(v.source);
  }
  void PlayStream(Voice& v) {
    Stream& st = *v.stream;
    switch (st.state) {
      case Stream::State::Paused:
        FillQueue(v);
        if (!AtStreamEnd(v) && !st.queued.empty()) {
          if (SourceState(v) != AL_PLAYING) alSourcePlay(v.source);
          break;
        }
        StartStream(v, 0.0, true);  // paused at its end: a play starts over, as for a clip in one buffer
        break;
      case Stream::State::Playing:
        StartStream(v, 0.0, true);  // OpenAL restarts a playing source from its start; so does this
        break;
      case Stream::State::Stopped:
        StartStream(v, v.pendingTime >= 0.0f ? v.pendingTime : 0.0f, true);
        break;
    }
    v.pendingTime = -1.0f;
    st.state = Stream::State::Playing;
  }
  // Takes the buffers played off the queue and fills the free ones from the stream.
  static void FillQueue(Voice& v) {
    Stream& st = *v.stream;
    ALint processed = 0;
    alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !st.queued.empty(); --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(v.source, 1, &buffer);
      st.played += st.queued.front();
      st.queued.pop_front();
      st.free.push_back(buffer);
    }
    // A source whose queue ran dry is back at its start, so that the buffers queued now are what it plays
    // next (OpenAL counts every buffer of a stopped source as played).
    if (SourceState(v) == AL_STOPPED) alSourceRewind(v.source);
    while (!st.free.empty() && !st.ended) {
      const int64_t frames = ReadChunk(v);
      if (frames == 0) break;
      const int channels = v.clip->Channels();
      const std::vector<int16_t>* samples = &st.samples;
      if (channels > 2) {
        // Only the first two channels are played, as for a clip in one buffer.
        st.stereo.resize(static_cast<size_t>(frames) * 2);
        for (int64_t i = 0; i < frames; ++i) {
          st.stereo[static_cast<size_t>(2 * i)] = st.samples[static_cast<size_t>(i * channels)];
          st.stereo[static_cast<size_t>(2 * i + 1)] = st.samples[static_cast<size_t>(i * channels + 1)];
        }
        samples = &st.stereo;
      }
      const int outChannels = std::min(channels, 2);
      const ALuint buffer = st.free.back();
      st.free.pop_back();
      alBufferData(buffer, outChannels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples->data(),
                   static_cast<ALsizei>(frames * outChannels * static_cast<int64_t>(sizeof(int16_t))), v.clip->Frequency());
      alSourceQueueBuffers(v.source, 1, &buffer);
      st.queued.push_back(frames);
    }
  }
  // A chunk of the stream into st.samples; a looping voice reads on from the clip's start at its end.
  static int64_t ReadChunk(Voice& v) {
    Stream& st = *v.stream;
    const int channels = v.clip->Channels();
    st.samples.resize(static_cast<size_t>(st.chunkFrames * channels));
    int64_t got = 0;
    bool rewound = false;  // read from the start and nothing came yet: a stream with nothing to loop
    while (got < st.chunkFrames) {
      const int64_t read = st.reader->Read(st.samples.data() + got * channels, st.chunkFrames - got);
      got += read;
      if (read > 0) {
        rewound = false;
        continue;
      }
      if (v.loop && !rewound && st.reader->Seek(0)) {
        rewound = true;
        continue;
      }
      st.ended = true;
      break;
    }
    return got;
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
  // No effect sends: the game uses no effects, and each of the context's voices would keep the mixing
  // state of two (three quarters of a megabyte in all).
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    LogWarning("AUDI: the sound device has no context; sound stays silent and keeps its clock");
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(device, context);
}

void InstallSndfileDecoder() {
  AudioClip::SetStreamOpener(OpenVorbisStream);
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
