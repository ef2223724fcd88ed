#pragma once
// Sound clips: decoded 16-bit PCM with its channel count and sample rate. Clips come from audio assets
// in the package (Ogg Vorbis and WAV through the installed decoder; the engine itself reads PCM WAV) or
// are made from samples in code. Without an installed decoder (headless, tests) an Ogg Vorbis asset
// becomes a silent clip of the stream's own length, read from its page headers: the silent device only
// keeps playback time, so nothing is decoded and nothing is lost.
//
// A long clip from an asset (a music track) is not decoded at all where a stream opener is installed beside
// the decoder: it keeps the asset's encoded bytes, and a sound device reads its sound a few blocks at a time
// as it plays (AudioStream), from any sample frame. A whole track decoded is 8-16 MB; its bytes are a tenth.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClipAsset;

// A clip's sound read from its encoded bytes a block at a time: what a sound device plays a long clip from.
// Seeking lands on the very sample frame asked for, and reading on from there gives the samples a whole
// decode has at that frame. One stream is one reader: each voice playing a clip opens its own.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  int Channels() const { return m_channels; }
  int Frequency() const { return m_frequency; }
  // Sample frames of the whole sound.
  int64_t FrameCount() const { return m_frames; }
  // Moves to a sample frame (0..FrameCount); false when the stream cannot (it then reads nothing more).
  virtual bool Seek(int64_t frame) = 0;
  // Up to `frames` frames of interleaved 16-bit samples into `samples`; the frames read, 0 at the end or
  // when the bytes cannot be read further.
  virtual int64_t Read(int16_t* samples, int64_t frames) = 0;

 protected:
  int m_channels = 0;
  int m_frequency = 0;
  int64_t m_frames = 0;
};

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
  // A clip with a length and no samples (it plays as silence).
  AudioClip(std::string name, int64_t frames, int channels, int frequency);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The clip at a package path (without extension), decoded once and cached; null (logged) when missing
  // or not decodable.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  static std::shared_ptr<AudioClip> FromAsset(const AudioClipAsset& asset);
  // Decodes encoded bytes; null when no decoder reads them (logged unless logFailure is false, which a
  // caller off the main thread passes: the log is the main thread's).
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string name, bool logFailure = true);
  // The same from an asset, which the clip keeps: it can decode its samples again after giving them up.
  static std::shared_ptr<AudioClip> Decode(std::shared_ptr<const AudioClipAsset> asset, std::string name,
                                           bool logFailure = true);
  // A clip of silence of a length (tests, placeholders).
  static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int frequency = 22050);

  // The decoder of encoded bytes: fills samples, channels and frequency, or answers false. The window
  // backend installs libsndfile's; until then only PCM WAV is read.
  using Decoder = std::function<bool(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency)>;
  static void SetDecoder(Decoder decoder);
  static bool HasDecoder();
  // Opens a stream over an asset's encoded bytes (which the stream keeps alive), or answers null for bytes it
  // does not read. Installed beside the decoder (the window backend installs Ogg Vorbis's); with both
  // installed, a clip decoded from an asset whose sound lasts kStreamFromSeconds or more streams.
  using StreamOpener = std::function<std::unique_ptr<AudioStream>(std::shared_ptr<const AudioClipAsset> asset)>;
  static void SetStreamOpener(StreamOpener opener);
  static constexpr float kStreamFromSeconds = 10.0f;
  // The length of an Ogg Vorbis stream from its headers: channels and rate of its identification header,
  // sample frames from the last granule position of its pages. False when the bytes are not one.
  static bool ReadOggVorbisLength(std::string_view bytes, int64_t& frames, int& channels, int& frequency);
  static bool DecodeWav(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency);

  const std::string& Name() const { return m_name; }
  int Channels() const { return m_channels; }
  int Frequency() const { return m_frequency; }
  // Sample frames (one per channel group).
  int64_t FrameCount() const { return m_frames; }
  // Seconds.
  float Length() const { return m_frequency > 0 ? static_cast<float>(FrameCount()) / m_frequency : 0.0f; }
  // The decoded samples; empty for a clip of a length without samples, a streamed clip, and while they are
  // given up.
  const std::vector<int16_t>& Samples() const { return m_samples; }
  // Whether the clip's sound is read from its encoded bytes as it plays (OpenStream) instead of held decoded.
  bool Streams() const { return m_streams; }
  // A reader of a streamed clip's sound from its first frame; null for a clip that does not stream, or when
  // the stream opener installed now does not read its bytes.
  std::unique_ptr<AudioStream> OpenStream() const;

  // A sound device that keeps its own copy of the samples gives the clip's up (a whole music track is many
  // megabytes of them): a clip decoded from an asset frees them, one made in code keeps them, as nothing
  // could make them again. True when they were freed. RestoreSamples decodes them again from the asset
  // (for a device that has no copy); false when the clip holds none afterwards.
  bool ReleaseSamples();
  bool RestoreSamples();
  bool SamplesReleased() const { return m_released; }
  // Bytes of decoded sound the clip stands for, whether it holds them, gave them up or streams them; 0 for a
  // length without samples.
  size_t SoundBytes() const;

  // How many clips live (on any thread) and the bytes of samples they hold: what a benchmark reports of
  // the sound's memory.
  struct StoreStats {
    int64_t count = 0;
    int64_t bytes = 0;
  };
  static StoreStats Live();

  // The sound device's buffer for this clip.
  struct DeviceData {
    virtual ~DeviceData() = default;
  };
  std::unique_ptr<DeviceData>& Device() { return m_device; }

 private:
  std::string m_name;
  std::vector<int16_t> m_samples;
  int m_channels;
  int m_frequency;
  int64_t m_frames;
  std::shared_ptr<const AudioClipAsset> m_source;  // what the samples were decoded from, when known
  bool m_released = false;
  bool m_streams = false;
  std::unique_ptr<DeviceData> m_device;
};

}  // namespace engine
