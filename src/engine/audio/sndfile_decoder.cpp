#include "engine/audio/sndfile_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace engine {

namespace {

// libsndfile reading from memory.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t pos = 0;
};
sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->pos : size;
  // Offsets from a damaged header can be anything: clamp before adding, so the sum cannot overflow.
  const sf_count_t to = offset > size ? size : offset < -size ? -size : from + offset;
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

struct CloseFile {
  void operator()(SNDFILE* sf) const { sf_close(sf); }
};

constexpr sf_count_t kBlockFrames = 4096;

}  // namespace

bool DecodeWithSndfile(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency,
                       const SndfileDecodeLimits& limits) {
  samples.clear();
  try {
    MemoryFile file{bytes, 0};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, CloseFile> sf(sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!sf) return false;
    if (info.channels <= 0 || info.channels > limits.maxChannels || info.samplerate <= 0 ||
        info.samplerate > limits.maxFrequency) {
      return false;
    }
    channels = info.channels;
    frequency = info.samplerate;
    const size_t width = static_cast<size_t>(channels);
    // The header's frame count only sizes the first reservation, and only when it is within the bound: a
    // stream cut short reports an unknown count, and a damaged one any number.
    if (info.frames > 0 && static_cast<uint64_t>(info.frames) <= limits.maxSamples / width) {
      samples.reserve(static_cast<size_t>(info.frames) * width);
    }
    // Read as floats (-1..1 for every kind of file, also floating-point WAV, which libsndfile would hand
    // out as shorts unscaled, all but silent) and made 16-bit here, a block at a time.
    std::vector<float> block(static_cast<size_t>(kBlockFrames) * width);
    while (true) {
      const sf_count_t frames = sf_readf_float(sf.get(), block.data(), kBlockFrames);
      if (frames <= 0) break;
      const size_t count = static_cast<size_t>(std::min(frames, kBlockFrames)) * width;
      if (samples.size() + count > limits.maxSamples) {
        samples.clear();
        return false;
      }
      for (size_t i = 0; i < count; ++i) {
        const float v = std::isfinite(block[i]) ? std::clamp(block[i], -1.0f, 1.0f) : 0.0f;
        samples.push_back(static_cast<int16_t>(std::lrint(v * 32767.0f)));
      }
    }
    return !samples.empty();
  } catch (const std::exception&) {
    samples.clear();
    return false;
  }
}

}  // namespace engine
