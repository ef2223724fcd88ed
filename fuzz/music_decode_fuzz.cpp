// Music tracks through the window's decoder (libsndfile, headless here): damaged, cut-off or hostile bytes
// must answer false or a clip within the bounds, never crash, throw or ask for gigabytes. Seeded with the
// package's own tracks.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sndfile_decoder.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  // Only the first 64 KB of an input is decoded: a track cut off is the fault that matters, and a whole
  // track (several hundred kilobytes) would take the fuzzer a second an input.
  const std::string_view input(reinterpret_cast<const char*>(data), size < (size_t{64} << 10) ? size : size_t{64} << 10);
  // Smaller bounds than the game's keep each input quick; the bounds themselves are what is checked.
  engine::SndfileDecodeLimits limits;
  limits.maxSamples = size_t{8} << 20;
  std::vector<int16_t> samples;
  int channels = 0, frequency = 0;
  if (engine::DecodeWithSndfile(input, samples, channels, frequency, limits)) {
    if (channels <= 0 || channels > limits.maxChannels || frequency <= 0 || frequency > limits.maxFrequency ||
        samples.empty() || samples.size() > limits.maxSamples) {
      __builtin_trap();
    }
    engine::AudioClip clip("track", std::move(samples), channels, frequency);
    if (clip.FrameCount() < 0) __builtin_trap();
  }
  return 0;
}
