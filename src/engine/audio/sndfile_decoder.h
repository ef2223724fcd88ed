#pragma once
// The libsndfile decoder of sound files (Ogg Vorbis, WAV, FLAC, ...) from bytes in memory, into 16-bit PCM.
// It needs no sound device, so the window backend installs it as the clips' decoder and tests and the fuzz
// targets call it headless.
//
// A file that cannot be decoded answers false and never throws: an unknown or lying frame count (a cut-off
// stream reports none) is read in blocks until the stream ends, and a track whose channels, rate or decoded
// size lie outside the bounds below is refused, so a damaged or hostile file costs neither a crash nor
// gigabytes. Safe off the main thread (it logs nothing; AudioClip::Decode logs the failure).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct SndfileDecodeLimits {
  int maxChannels = 8;
  int maxFrequency = 384000;
  // 16-bit samples kept: 64 Mi (128 MB), over eleven minutes of 48 kHz stereo.
  size_t maxSamples = size_t{64} << 20;
};

bool DecodeWithSndfile(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency,
                       const SndfileDecodeLimits& limits);
inline bool DecodeWithSndfile(std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
  return DecodeWithSndfile(bytes, samples, channels, frequency, SndfileDecodeLimits{});
}

}  // namespace engine
