// Music tracks through the window's decoder (libsndfile, headless here): damaged, cut-off or hostile bytes
// must answer false or a clip within the bounds, never crash, throw or ask for gigabytes. The same bytes
// streamed as the window plays a track (libvorbisfile): opened, read, sought to its middle and end and read
// again, within the same bounds. Seeded with the package's own tracks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sndfile_decoder.h"
#include "engine/audio/vorbis_stream.h"
#include "engine/log.h"
#include "engine/resources/asset.h"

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
  auto asset = std::make_shared<engine::AudioClipAsset>(engine::AssetKind::AudioClip, "Music/track",
                                                        engine::ResourceRoot::Package, "track.ogg", std::string(input));
  if (auto stream = engine::OpenVorbisStream(asset)) {
    if (stream->Channels() <= 0 || stream->Channels() > limits.maxChannels || stream->Frequency() <= 0 ||
        stream->Frequency() > limits.maxFrequency || stream->FrameCount() < 0) {
      __builtin_trap();
    }
    std::vector<int16_t> block(size_t{1024} * static_cast<size_t>(stream->Channels()));
    for (const int64_t frame : {int64_t{0}, stream->FrameCount() / 2, stream->FrameCount() - 1, stream->FrameCount()}) {
      stream->Seek(frame);
      for (int i = 0; i < 4; ++i) {
        const int64_t read = stream->Read(block.data(), 1024);
        if (read < 0 || read > 1024) __builtin_trap();
      }
    }
  }
  return 0;
}
