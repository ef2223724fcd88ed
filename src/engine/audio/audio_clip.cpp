/*
 * Turns encoded sound bytes into clips that either hold 16-bit samples, stream from their asset,
 * or know only their length. Decode picks the form: a stream for long sounds when a decoder and an
 * opener are installed, then full decoding, then a silent clip of the right length when no decoder
 * exists. A clip that keeps its asset in m_source can drop its samples with ReleaseSamples and
 * decode them again with RestoreSamples. The constructors, the destructor and these two methods
 * keep the shared live-clip and held-byte counters in step.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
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

AudioClip::StreamOpener& InstalledOpener() {
  static AudioClip::StreamOpener opener;
  return opener;
}

// Little-endian whatever the machine: bytes 44 AC 00 00 (hex) give 44100. Each char goes through
// uint8_t first, since a signed one of 80 hex or more would otherwise spread its sign into the
// higher bytes.
uint32_t ReadU32(const char* p) {
  return static_cast<uint32_t>(static_cast<uint8_t>(p[0])) | static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}
uint16_t ReadU16(const char* p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}

// Clips live and the bytes of samples they hold, over every thread (tracks are decoded off the main one).
std::atomic<int64_t> g_liveClips{0};
std::atomic<int64_t> g_heldBytes{0};

int64_t BytesOf(const std::vector<int16_t>& samples) { return static_cast<int64_t>(samples.size() * sizeof(int16_t)); }

// Encoded bytes to samples: the installed decoder's reading, else the engine's own of PCM WAV.
bool DecodeSamples(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
  const AudioClip::Decoder& decoder = InstalledDecoder();
  return (decoder && decoder(bytes, samples, channels, frequency)) ||
         AudioClip::DecodeWav(bytes, samples, channels, frequency);
}

// A clip's name: the last part of its asset's path, as a player would see it.
std::string NameOf(const AudioClipAsset& asset) {
  const std::string& path = asset.Path();
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A channel count or rate that is not positive falls back to 1 or 22050, which also keeps the
// division valid. The frame count reads m_samples and m_channels, so both must be declared before
// m_frames. With 88200 samples in two channels it is 44100.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : m_name(std::move(name)), m_samples(std::move(samples)), m_channels(channels > 0 ? channels : 1),
      m_frequency(frequency > 0 ? frequency : 22050), m_frames(static_cast<int64_t>(m_samples.size()) / m_channels) {
  ++g_liveClips;
  g_heldBytes += BytesOf(m_samples);
}

AudioClip::AudioClip(std::string name, int64_t frames, int channels, int frequency)
    : m_name(std::move(name)), m_channels(channels > 0 ? channels : 1), m_frequency(frequency > 0 ? frequency : 22050),
      m_frames(std::max<int64_t>(0, frames)) {
  ++g_liveClips;
}

AudioClip::~AudioClip() {
  --g_liveClips;
  // Released samples were already subtracted and leave an empty vector, so they are not counted
  // off twice.
  g_heldBytes -= BytesOf(m_samples);
}

AudioClip::StoreStats AudioClip::Live() { return StoreStats{g_liveClips.load(), g_heldBytes.load()}; }

void AudioClip::SetDecoder(Decoder decoder) { InstalledDecoder() = std::move(decoder); }

bool AudioClip::HasDecoder() { return static_cast<bool>(InstalledDecoder()); }

void AudioClip::SetStreamOpener(StreamOpener opener) { InstalledOpener() = std::move(opener); }

std::unique_ptr<AudioStream> AudioClip::OpenStream() const {
  // Clips that were decoded whole have m_streams unset and answer null here, even when they have a
  // source.
  if (!m_streams || !m_source || !InstalledOpener()) return nullptr;
  std::unique_ptr<AudioStream> stream = InstalledOpener()(m_source);
  // Another opener installed since may read the bytes otherwise; a sound of another shape is not this clip's.
  if (stream && (stream->Channels() != m_channels || stream->Frequency() != m_frequency)) return nullptr;
  return stream;
}

// Walks the pages without decoding audio and takes the length from the last granule position of
// the first page's stream, which for Vorbis counts frames: 441000 at 44100 Hz is ten seconds.
// Pages of other serials are passed over. A cut-off page ends the walk, and the length found so
// far stands.
bool AudioClip::ReadOggVorbisLength(std::string_view bytes, int64_t& frames, int& channels, int& frequency) {
  // A page: "OggS", version, flags, granule position (8), serial (4), sequence (4), checksum (4), the
  // segment count and its table, then the body. The first page's first packet is the identification
  // header: 1, "vorbis", version (4), channels (1), rate (4).
  constexpr size_t kHeader = 27;
  size_t pos = 0;
  bool first = true;
  uint32_t serial = 0;
  int64_t last = -1;
  while (pos + kHeader <= bytes.size() && std::memcmp(bytes.data() + pos, "OggS", 4) == 0) {
    const char* page = bytes.data() + pos;
    const size_t segments = static_cast<uint8_t>(page[26]);
    if (pos + kHeader + segments > bytes.size()) break;
    size_t body = 0;
    // The body's size is the sum of the segment table: entries 255, 255 and 40 make 550 bytes.
    for (size_t i = 0; i < segments; ++i) body += static_cast<uint8_t>(page[kHeader + i]);
    const size_t start = pos + kHeader + segments;
    if (start + body > bytes.size()) break;
    const int64_t granule = static_cast<int64_t>(static_cast<uint64_t>(ReadU32(page + 6)) |
                                                 static_cast<uint64_t>(ReadU32(page + 10)) << 32);
    const uint32_t pageSerial = ReadU32(page + 14);
    if (first) {
      const char* id = bytes.data() + start;
      // The fields read below end at byte 16 of the packet, hence the minimum size.
      if (body < 16 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return false;
      channels = static_cast<uint8_t>(id[11]);
      frequency = static_cast<int>(ReadU32(id + 12));
      if (channels <= 0 || frequency <= 0) return false;
      serial = pageSerial;
      first = false;
    } else if (pageSerial == serial && granule >= 0) {
      // -1 marks a page on which no packet ends.
      last = granule;
    }
    pos = start + body;
  }
  // Still set when not even one complete page was found.
  if (first) return false;
  frames = std::max<int64_t>(0, last);
  return true;
}

// Walks the RIFF chunks until the data chunk, which ends the search either way. The format chunk
// must come before it, as the checks there rely on its values. The output arguments may have been
// changed even when the answer is false.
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
    // Only the data chunk may claim more bytes than there are; it is then cut to what is present,
    // so a truncated sound still plays up to its end.
    if (body + size > bytes.size() && std::memcmp(chunk, "data", 4) != 0) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = ReadU16(bytes.data() + body);
      channels = ReadU16(bytes.data() + body + 2);
      frequency = static_cast<int>(ReadU32(bytes.data() + body + 4));
      bits = ReadU16(bytes.data() + body + 14);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Format 1 is plain PCM; other encodings and bit depths are refused.
      if (format != 1 || channels <= 0 || (bits != 16 && bits != 8)) return false;
      const size_t available = std::min<size_t>(size, bytes.size() - body);
      samples.clear();
      if (bits == 16) {
        samples.resize(available / 2);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(ReadU16(bytes.data() + body + 2 * i));
      } else {
        samples.resize(available);
        for (size_t i = 0; i < available; ++i) {
          // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
          // becomes 32512.
          samples[i] = static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(bytes[body + i])) - 128) << 8);
        }
      }
      return true;
    }
    // Chunks are padded to an even length, and the pad byte is not part of the size: a chunk of 5
    // bytes moves the position by 8 + 5 + 1 = 14.
    pos = body + size + (size & 1);
  }
  return false;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name, bool logFailure) {
  std::vector<int16_t> samples;
  int channels = 0, frequency = 0;
  const bool ok = DecodeSamples(bytes, samples, channels, frequency);
  // With a decoder installed, a failure is reported as one instead of being hidden behind silence.
  if (!ok && !HasDecoder()) {
    // No decoder here (headless): a compressed stream plays as silence of its own length.
    int64_t frames = 0;
    if (ReadOggVorbisLength(bytes, frames, channels, frequency)) {
      return std::make_shared<AudioClip>(std::move(name), frames, channels, frequency);
    }
  }
  if (!ok) {
    if (logFailure) LogError(fmt::format("AUDI: ERROR: the sound \"{0}\" cannot be decoded", name));
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::shared_ptr<const AudioClipAsset> asset, std::string name, bool logFailure) {
  if (!asset) return nullptr;
  // A long sound is read as it plays: the clip keeps the bytes and the stream's shape, not its samples.
  if (HasDecoder() && InstalledOpener()) {
    if (std::unique_ptr<AudioStream> stream = InstalledOpener()(asset)) {
      // The threshold is compared in frames, so at 44100 Hz each second of it stands for 44100. A
      // shorter sound, or a stream without a usable shape, falls through to full decoding.
      if (stream->Channels() > 0 && stream->Frequency() > 0 &&
          static_cast<double>(stream->FrameCount()) >= static_cast<double>(kStreamFromSeconds) * stream->Frequency()) {
        auto clip = std::make_shared<AudioClip>(std::move(name), stream->FrameCount(), stream->Channels(), stream->Frequency());
        clip->m_source = std::move(asset);
        clip->m_streams = true;
        return clip;
      }
    }
  }
  auto clip = Decode(asset->Bytes(), std::move(name), logFailure);
  if (clip && !clip->m_samples.empty()) clip->m_source = std::move(asset);
  return clip;
}

bool AudioClip::ReleaseSamples() {
  // Without a source the samples could never be decoded again, so clips made from bare bytes or by
  // Silence keep theirs.
  if (!m_source || m_released || m_samples.empty()) return false;
  m_released = true;
  // Must precede the swap, which empties the vector the size is taken from.
  g_heldBytes -= BytesOf(m_samples);
  // Swapping with a temporary gives the memory back; clear() would keep the capacity.
  std::vector<int16_t>().swap(m_samples);
  return true;
}

bool AudioClip::RestoreSamples() {
  // A clip that was never released has nothing to decode; the answer just says whether it holds
  // samples, which is false for a streaming one.
  if (!m_released) return !m_samples.empty();
  std::vector<int16_t> samples;
  int channels = 0, frequency = 0;
  const bool ok = DecodeSamples(m_source->Bytes(), samples, channels, frequency);
  // The same bytes decode to the same sound; anything else (the decoder changed to one that reads less)
  // leaves the clip without samples rather than with a sound of another length.
  if (!ok || channels != m_channels || frequency != m_frequency ||
      static_cast<int64_t>(samples.size()) != m_frames * m_channels) {
    LogError(fmt::format("AUDI: ERROR: the sound \"{0}\" cannot be decoded again", m_name));
    // m_released stays set, so a later call tries again.
    return false;
  }
  m_samples = std::move(samples);
  g_heldBytes += BytesOf(m_samples);
  m_released = false;
  return true;
}

size_t AudioClip::SoundBytes() const {
  return m_released || m_streams ? static_cast<size_t>(m_frames) * static_cast<size_t>(m_channels) * sizeof(int16_t)
                    : m_samples.size() * sizeof(int16_t);
}

// Passes only the bytes on, so the clip neither streams nor can release its samples; Load hands
// over the asset itself and allows both.
std::shared_ptr<AudioClip> AudioClip::FromAsset(const AudioClipAsset& asset) {
  return Decode(asset.Bytes(), NameOf(asset));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  // Weak references let callers share a clip while one of them holds it, without the cache keeping
  // it alive. An expired entry is replaced by the next successful load, and failures are not
  // remembered.
  static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  auto asset = Resources::Instance().Load<AudioClipAsset>(path);
  if (!asset) return nullptr;
  auto clip = Decode(asset, NameOf(*asset));
  if (clip) cache[std::string(path)] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int frequency) {
  // Adding 0.5 rounds to the nearest frame, so 0.1 s at 22050 Hz is 2205 frames; negative lengths
  // give an empty clip.
  const size_t frames = static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(frequency) + 0.5f);
  return std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>(frames, 0), 1, frequency);
}

}  // namespace engine
