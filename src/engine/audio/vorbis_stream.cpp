#include "engine/audio/vorbis_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/audio/sndfile_decoder.h"
#include "engine/resources/asset.h"

namespace engine {

namespace {

// libvorbisfile reading from memory.
struct MemoryFile {
  std::string_view bytes;
  size_t pos = 0;
};
size_t MemRead(void* ptr, size_t size, size_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  if (size == 0) return 0;
  const size_t items = std::min(count, (f->bytes.size() - f->pos) / size);
  std::memcpy(ptr, f->bytes.data() + f->pos, items * size);
  f->pos += items * size;
  return items;
}
int MemSeek(void* user, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto size = static_cast<ogg_int64_t>(f->bytes.size());
  const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos) : size;
  // Offsets from a damaged stream can be anything: clamp before adding, so the sum cannot overflow.
  const ogg_int64_t to = offset > size ? size + 1 : offset < -size ? -1 : from + offset;
  if (to < 0 || to > size) return -1;
  f->pos = static_cast<size_t>(to);
  return 0;
}
long MemTell(void* user) { return static_cast<long>(static_cast<MemoryFile*>(user)->pos); }

// Whether the bytes hold one logical stream: no page after the first begins a stream (the flag 2 of a page's
// header type). libvorbisfile reads chains of streams, but loses memory on some damaged ones, and a track is
// never one; a chain is decoded whole instead. Every capture pattern counts, also one inside a page's data:
// at worst a track is then decoded whole.
bool OneLogicalStream(std::string_view bytes) {
  constexpr std::string_view kCapture = "OggS";
  for (size_t at = bytes.find(kCapture, 1); at != std::string_view::npos; at = bytes.find(kCapture, at + 1)) {
    if (at + 5 < bytes.size() && (static_cast<uint8_t>(bytes[at + 5]) & 0x02) != 0) return false;
  }
  return true;
}

class VorbisStream final : public AudioStream {
 public:
  explicit VorbisStream(std::shared_ptr<const AudioClipAsset> asset) : m_asset(std::move(asset)) {
    m_memory.bytes = m_asset->Bytes();
  }
  ~VorbisStream() override {
    if (m_open) ov_clear(&m_file);
  }
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  bool Open() {
    if (!OneLogicalStream(m_memory.bytes)) return false;
    const ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    if (ov_open_callbacks(&m_memory, &m_file, nullptr, 0, callbacks) != 0) return false;
    m_open = true;
    const SndfileDecodeLimits limits;
    const vorbis_info* info = ov_info(&m_file, -1);
    const ogg_int64_t total = ov_pcm_total(&m_file, -1);
    if (!info || ov_streams(&m_file) != 1 || ov_seekable(&m_file) == 0 || info->channels <= 0 ||
        info->channels > limits.maxChannels || info->rate <= 0 || info->rate > limits.maxFrequency || total < 0) {
      return false;
    }
    m_channels = info->channels;
    m_frequency = static_cast<int>(info->rate);
    m_frames = total;
    return true;
  }

  bool Seek(int64_t frame) override {
    frame = std::clamp<int64_t>(frame, 0, m_frames);
    // The end itself is no frame to decode from: nothing is read after it.
    m_failed = frame < m_frames && ov_pcm_seek(&m_file, frame) != 0;
    m_atEnd = frame >= m_frames;
    return !m_failed;
  }

  int64_t Read(int16_t* samples, int64_t frames) override {
    int64_t done = 0;
    int holes = 0;
    while (done < frames && !m_failed && !m_atEnd) {
      float** pcm = nullptr;
      int section = 0;
      const long read = ov_read_float(&m_file, &pcm, static_cast<int>(std::min<int64_t>(frames - done, 4096)), &section);
      if (read == OV_HOLE && ++holes < 8) continue;  // a gap in the data, read past; a run of them ends it
      if (read <= 0) {
        m_atEnd = read == 0;
        m_failed = read < 0;
        break;
      }
      // Made 16-bit as libsndfile's decode makes them, so a streamed clip sounds like a decoded one.
      int16_t* out = samples + done * m_channels;
      for (long i = 0; i < read; ++i) {
        for (int c = 0; c < m_channels; ++c) {
          const float v = std::isfinite(pcm[c][i]) ? std::clamp(pcm[c][i], -1.0f, 1.0f) : 0.0f;
          out[i * m_channels + c] = static_cast<int16_t>(std::lrint(v * 32767.0f));
        }
      }
      done += read;
    }
    return done;
  }

 private:
  std::shared_ptr<const AudioClipAsset> m_asset;  // the bytes read
  MemoryFile m_memory;
  OggVorbis_File m_file{};
  bool m_open = false;
  bool m_failed = false;
  bool m_atEnd = false;
};

}  // namespace

std::unique_ptr<AudioStream> OpenVorbisStream(std::shared_ptr<const AudioClipAsset> asset) {
  if (!asset) return nullptr;
  auto stream = std::make_unique<VorbisStream>(std::move(asset));
  if (!stream->Open()) return nullptr;
  return stream;
}

}  // namespace engine
