// The window's sound decoder, headless: the package's own tracks decode to their length, and a track cut
// short (its frame count unknown to the decoder) or too long for the bounds answers false instead of
// throwing, so the clip that asked for it is logged and the music falls back.
#include "engine/audio/sndfile_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/audio_clip.h"
#include "support/log_capture.h"

namespace {

std::string WorldOneTrack() {
  std::ifstream in(std::string(TR_PACKAGE_DIR) + "/Base/Music/Music1.ogg", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SndfileDecoderTest, AWholeTrackDecodesToTheLengthItsHeadersGive) {
  const std::string track = WorldOneTrack();
  ASSERT_GT(track.size(), 4000u);
  std::vector<int16_t> samples;
  int channels = 0, frequency = 0;
  ASSERT_TRUE(engine::DecodeWithSndfile(track, samples, channels, frequency));
  int64_t frames = 0;
  int headerChannels = 0, headerFrequency = 0;
  ASSERT_TRUE(engine::AudioClip::ReadOggVorbisLength(track, frames, headerChannels, headerFrequency));
  EXPECT_EQ(channels, headerChannels);
  EXPECT_EQ(frequency, headerFrequency);
  EXPECT_EQ(static_cast<int64_t>(samples.size()) / channels, frames);
}

TEST(SndfileDecoderTest, ATrackCutShortOrTooLongIsRefusedWithoutThrowing) {
  const std::string track = WorldOneTrack();
  struct Row {
    const char* name;
    std::string bytes;
    engine::SndfileDecodeLimits limits;
  };
  engine::SndfileDecodeLimits small;
  small.maxSamples = 22050;  // a second of mono
  const Row rows[] = {
      {"the first 4,000 bytes", track.substr(0, 4000), {}},
      {"the headers alone", track.substr(0, 200), {}},
      {"longer than the bounds", track, small},
      {"no sound file at all", std::string(5000, 'x'), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<int16_t> samples;
    int channels = 0, frequency = 0;
    bool decoded = true;
    EXPECT_NO_THROW(decoded = engine::DecodeWithSndfile(row.bytes, samples, channels, frequency, row.limits));
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(samples.empty());
  }
}

TEST(SndfileDecoderTest, WithTheDecoderInstalledAnUndecodableTrackIsLoggedInEveryBuild) {
  engine::AudioClip::SetDecoder([](std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
    return engine::DecodeWithSndfile(bytes, samples, channels, frequency);
  });
  testing_support::LogCapture log(false);
  std::shared_ptr<engine::AudioClip> clip;
  EXPECT_NO_THROW(clip = engine::AudioClip::Decode(WorldOneTrack().substr(0, 4000), "Music1"));
  engine::AudioClip::SetDecoder({});
  EXPECT_EQ(clip, nullptr) << "the music player falls back to its default track";
  EXPECT_TRUE(log.Contains("AUDI: ERROR: the sound \"Music1\" cannot be decoded"));
}

}  // namespace
