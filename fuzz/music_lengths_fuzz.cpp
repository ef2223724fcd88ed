// Music tracks read without a decoder (headless): the length of an Ogg Vorbis stream from its page
// headers, and the silent clip made from it. Seeded with the package's own tracks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  int64_t frames = 0;
  int channels = 0, frequency = 0;
  if (engine::AudioClip::ReadOggVorbisLength(input, frames, channels, frequency) && (frames < 0 || channels <= 0)) {
    __builtin_trap();
  }
  if (auto clip = engine::AudioClip::Decode(input, "track", false)) (void)clip->Length();
  return 0;
}
