#pragma once
// Sound clips: decoded 16-bit PCM with its channel count and sample rate. Clips come from audio assets
// in the package (Ogg Vorbis and WAV through the installed decoder; the engine itself reads PCM WAV) or
// are made from samples in code.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClipAsset;

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);

  // The clip at a package path (without extension), decoded once and cached; null (logged) when missing
  // or not decodable.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  static std::shared_ptr<AudioClip> FromAsset(const AudioClipAsset& asset);
  // Decodes encoded bytes; null (logged) when no decoder reads them.
  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string name);
  // A clip of silence of a length (tests, placeholders).
  static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int frequency = 22050);

  // The decoder of encoded bytes: fills samples, channels and frequency, or answers false. The window
  // backend installs libsndfile's; until then only PCM WAV is read.
  using Decoder = std::function<bool(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency)>;
  static void SetDecoder(Decoder decoder);
  static bool DecodeWav(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency);

  const std::string& Name() const { return m_name; }
  int Channels() const { return m_channels; }
  int Frequency() const { return m_frequency; }
  // Sample frames (one per channel group).
  int64_t FrameCount() const { return m_channels > 0 ? static_cast<int64_t>(m_samples.size()) / m_channels : 0; }
  // Seconds.
  float Length() const { return m_frequency > 0 ? static_cast<float>(FrameCount()) / m_frequency : 0.0f; }
  const std::vector<int16_t>& Samples() const { return m_samples; }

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
  std::unique_ptr<DeviceData> m_device;
};

}  // namespace engine
