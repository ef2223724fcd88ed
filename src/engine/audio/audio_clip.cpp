#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <cstring>
#include <map>

#include "engine/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

AudioClip::Decoder& InstalledDecoder() {
  static AudioClip::Decoder decoder;
  return decoder;
}

uint32_t ReadU32(const char* p) {
  return static_cast<uint32_t>(static_cast<uint8_t>(p[0])) | static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}
uint16_t ReadU16(const char* p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : m_name(std::move(name)), m_samples(std::move(samples)), m_channels(channels > 0 ? channels : 1),
      m_frequency(frequency > 0 ? frequency : 22050) {}

void AudioClip::SetDecoder(Decoder decoder) { InstalledDecoder() = std::move(decoder); }

bool AudioClip::DecodeWav(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  int bits = 0, format = 0;
  channels = 0;
  size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const char* chunk = bytes.data() + pos;
    const uint32_t size = ReadU32(chunk + 4);
    const size_t body = pos + 8;
    if (body + size > bytes.size() && std::memcmp(chunk, "data", 4) != 0) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = ReadU16(bytes.data() + body);
      channels = ReadU16(bytes.data() + body + 2);
      frequency = static_cast<int>(ReadU32(bytes.data() + body + 4));
      bits = ReadU16(bytes.data() + body + 14);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (format != 1 || channels <= 0 || (bits != 16 && bits != 8)) return false;
      const size_t available = std::min<size_t>(size, bytes.size() - body);
      samples.clear();
      if (bits == 16) {
        samples.resize(available / 2);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(ReadU16(bytes.data() + body + 2 * i));
      } else {
        samples.resize(available);
        for (size_t i = 0; i < available; ++i) {
          samples[i] = static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(bytes[body + i])) - 128) << 8);
        }
      }
      return true;
    }
    pos = body + size + (size & 1);
  }
  return false;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name) {
  std::vector<int16_t> samples;
  int channels = 0, frequency = 0;
  bool ok = false;
  if (auto& decoder = InstalledDecoder()) ok = decoder(bytes, samples, channels, frequency);
  if (!ok) ok = DecodeWav(bytes, samples, channels, frequency);
  if (!ok) {
    LogError(fmt::format("AUDI: ERROR: the sound \"{0}\" cannot be decoded", name));
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromAsset(const AudioClipAsset& asset) {
  // The clip's name is the last part of its path, as a player would see it.
  const std::string& path = asset.Path();
  const size_t slash = path.find_last_of('/');
  return Decode(asset.Bytes(), slash == std::string::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  auto asset = Resources::Instance().Load<AudioClipAsset>(path);
  if (!asset) return nullptr;
  auto clip = FromAsset(*asset);
  if (clip) cache[std::string(path)] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int frequency) {
  const size_t frames = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(frequency) + 0.5f);
  return std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>(frames, 0), 1, frequency);
}

}  // namespace engine
