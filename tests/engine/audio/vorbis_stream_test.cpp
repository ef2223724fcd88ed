// A music track read as it plays (headless, no device): the stream's samples against libsndfile's whole
// decode of the package's own track, from the start and after seeks anywhere (the last page too, where
// libsndfile's own seek lands early), bytes it must refuse, and which clips stream once a stream opener is
// installed beside the decoder.
#include "engine/audio/vorbis_stream.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sndfile_decoder.h"
#include "engine/resources/asset.h"
#include "support/temp_folder.h"

namespace {

std::shared_ptr<engine::AudioClipAsset> AssetOf(const std::string& path, std::string bytes) {
  return std::make_shared<engine::AudioClipAsset>(engine::AssetKind::AudioClip, path, engine::ResourceRoot::Package,
                                                  path, std::move(bytes));
}

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
std::string PackageFile(const std::string& path) { return ReadFile(std::string(TR_PACKAGE_DIR) + "/" + path); }

// Two seconds of a mono tone as Ogg Vorbis, written by libsndfile.
std::string ShortVorbis() {
  testing_support::TempFolder folder("tr-vorbis");
  const std::string file = (folder.Path() / "blip.ogg").string();
  SF_INFO info{};
  info.channels = 1;
  info.samplerate = 22050;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sf) return {};
  std::vector<float> tone(44100);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.125f);
  sf_writef_float(sf, tone.data(), static_cast<sf_count_t>(tone.size()));
  sf_close(sf);
  return ReadFile(file);
}

// World 1's track, decoded whole once for every case.
class VorbisStreamTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_track = AssetOf("Base/Music/Music1", PackageFile("Base/Music/Music1.ogg"));
    s_decoded = new std::vector<int16_t>;
    ASSERT_TRUE(engine::DecodeWithSndfile(s_track->Bytes(), *s_decoded, s_channels, s_frequency));
  }
  static void TearDownTestSuite() {
    delete s_decoded;
    s_decoded = nullptr;
    s_track.reset();
  }
  static int64_t DecodedFrames() { return static_cast<int64_t>(s_decoded->size()) / s_channels; }

  static inline std::shared_ptr<engine::AudioClipAsset> s_track;
  static inline std::vector<int16_t>* s_decoded = nullptr;
  static inline int s_channels = 0, s_frequency = 0;
};

TEST_F(VorbisStreamTest, ReadFromTheStartItGivesTheWholeDecodeInSmallBlocks) {
  auto stream = engine::OpenVorbisStream(s_track);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->Channels(), s_channels);
  EXPECT_EQ(stream->Frequency(), s_frequency);
  EXPECT_EQ(stream->FrameCount(), DecodedFrames());
  std::vector<int16_t> read;
  std::vector<int16_t> block(static_cast<size_t>(1000 * s_channels));
  while (const int64_t frames = stream->Read(block.data(), 1000)) {
    read.insert(read.end(), block.begin(), block.begin() + frames * s_channels);
  }
  EXPECT_EQ(read.size(), s_decoded->size());
  EXPECT_TRUE(read == *s_decoded) << "the samples a whole decode gives";
  EXPECT_EQ(stream->Read(block.data(), 1000), 0) << "nothing after the end";
}

TEST_F(VorbisStreamTest, ASeekLandsOnTheVeryFrameAskedForAnywhereInTheTrack) {
  const int64_t n = DecodedFrames();
  ASSERT_GT(n, 100000);
  struct Case {
    const char* where;
    int64_t frame;
  };
  const Case cases[] = {
      {"the start", 0},           {"the second frame", 1},        {"a block's edge", 4095},
      {"the middle", n / 2},      {"on the last page", n - 5000}, {"the last page's start", n - 8000},
      {"the last frame", n - 1},  {"back at the start", 0},
  };
  // One stream seeks back and forth, as a voice does on every revive.
  auto stream = engine::OpenVorbisStream(s_track);
  ASSERT_NE(stream, nullptr);
  std::vector<int16_t> block(static_cast<size_t>(2048 * s_channels));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ASSERT_TRUE(stream->Seek(c.frame));
    const int64_t frames = stream->Read(block.data(), 2048);
    ASSERT_EQ(frames, std::min<int64_t>(2048, n - c.frame));
    const auto from = s_decoded->begin() + c.frame * s_channels;
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + frames * s_channels, from)) << "at frame " << c.frame;
  }
  // At the very end there is nothing to read, and a seek back reads again.
  ASSERT_TRUE(stream->Seek(n));
  EXPECT_EQ(stream->Read(block.data(), 2048), 0);
  ASSERT_TRUE(stream->Seek(n - 10));
  EXPECT_EQ(stream->Read(block.data(), 2048), 10);
}

TEST_F(VorbisStreamTest, BytesThatAreNoSingleVorbisStreamOpenNone) {
  const std::string track(s_track->Bytes());
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"nothing", ""},
      {"no sound at all", std::string(5000, 'x')},
      {"the headers cut", track.substr(0, 200)},
      {"a WAV file", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(40, '\0')},
      {"two tracks chained", track + track},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::OpenVorbisStream(AssetOf("Music/bad", c.bytes)), nullptr) << c.what;
  }
  EXPECT_EQ(engine::OpenVorbisStream(nullptr), nullptr);
  // A track cut short opens and reads what it has, then ends.
  auto cut = engine::OpenVorbisStream(AssetOf("Music/cut", track.substr(0, track.size() / 3)));
  if (cut) {
    std::vector<int16_t> block(static_cast<size_t>(4096 * cut->Channels()));
    int64_t total = 0;
    for (int64_t read = 1; read > 0 && total <= DecodedFrames(); total += read) read = cut->Read(block.data(), 4096);
    EXPECT_LT(total, DecodedFrames());
  }
}

// With a decoder and a stream opener installed, a clip decoded from its asset streams once its sound lasts
// ten seconds: it keeps no samples and stands for as much sound as its decode; a shorter one is decoded
// whole, and without an opener everything is.
TEST_F(VorbisStreamTest, OnlyALongClipFromItsAssetStreams) {
  engine::AudioClip::SetDecoder([](std::string_view bytes, std::vector<int16_t>& samples, int& channels, int& frequency) {
    return engine::DecodeWithSndfile(bytes, samples, channels, frequency);
  });
  engine::AudioClip::SetStreamOpener(engine::OpenVorbisStream);
  const int64_t heldBefore = engine::AudioClip::Live().bytes;
  auto streamed = engine::AudioClip::Decode(s_track, "Music1");
  ASSERT_NE(streamed, nullptr);
  EXPECT_TRUE(streamed->Streams());
  EXPECT_TRUE(streamed->Samples().empty());
  EXPECT_EQ(streamed->FrameCount(), DecodedFrames());
  EXPECT_EQ(streamed->Channels(), s_channels);
  EXPECT_EQ(streamed->Frequency(), s_frequency);
  EXPECT_EQ(streamed->SoundBytes(), s_decoded->size() * sizeof(int16_t));
  EXPECT_EQ(engine::AudioClip::Live().bytes, heldBefore) << "no samples held";
  EXPECT_FALSE(streamed->ReleaseSamples());
  auto reader = streamed->OpenStream();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->FrameCount(), streamed->FrameCount());

  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case shortOnes[] = {{"two seconds of Ogg Vorbis", ShortVorbis()}, {"a sound effect", PackageFile("Sounds/Jump.wav")}};
  for (const Case& c : shortOnes) {
    auto clip = engine::AudioClip::Decode(AssetOf("Sounds/short", c.bytes), "short");
    ASSERT_NE(clip, nullptr) << c.what;
    EXPECT_FALSE(clip->Streams()) << c.what << " is decoded whole";
    EXPECT_FALSE(clip->Samples().empty()) << c.what;
    EXPECT_EQ(clip->OpenStream(), nullptr) << c.what;
  }
  engine::AudioClip::SetStreamOpener(nullptr);
  auto whole = engine::AudioClip::Decode(s_track, "Music1");
  ASSERT_NE(whole, nullptr);
  EXPECT_FALSE(whole->Streams());
  EXPECT_TRUE(whole->Samples() == *s_decoded);
  EXPECT_EQ(streamed->OpenStream(), nullptr) << "without an opener a streamed clip opens nothing";
  engine::AudioClip::SetDecoder(nullptr);
}

}  // namespace
