// The silent device's clock: playback time follows frame time, can be set and read, and pauses.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_systems.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/asset.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

class AudioClockTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SetAudioDevice(nullptr);  // a fresh silent device
    auto* object = engine::GameObject::Create("music");
    source = object->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Silence("song", 2.0f, 1000));
    Frame(0.5f);  // the game is running: calls below come between frames
  }
  engine::AudioSource* source = nullptr;
};

TEST_F(AudioClockTest, TimeAdvancesWithFrameTime) {
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Frame(0.25f);
  EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
  Frames(3, 0.25f);
  EXPECT_NEAR(source->Time(), 1.0f, 1e-5f);
}

// Plays its source from inside a frame's Update.
struct PlayInUpdate : engine::Component {
  engine::AudioSource* target = nullptr;
  bool done = false;
  void Update() override {
    if (!done) target->Play();
    done = true;
  }
};

TEST_F(AudioClockTest, TheFrameASourceStartsInDoesNotCount) {
  auto* starter = engine::GameObject::Create("starter")->AddComponent<PlayInUpdate>();
  starter->target = source;
  Frame(0.25f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  Frame(0.25f);
  EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
}

TEST_F(AudioClockTest, TheClockTickedByAFrameSystemKeepsTimeWithTheSourcesLeftOutOfTheUpdate) {
  // As the program runs: a frame system ticks the clock early in every frame, and the sources leave
  // their update to it.
  const engine::FrameSystems::Id clock =
      engine::FrameSystems::Register(engine::FramePhase::EarlyUpdate, "sound clock", [] { engine::TickAudio(); });
  engine::SetSoundClockSystem(clock);
  source->Play();
  Frames(4, 0.25f);
  EXPECT_NEAR(source->Time(), 1.0f, 1e-5f);
  engine::FrameSystems::Unregister(clock);
  engine::SetSoundClockSystem(0);
}

TEST_F(AudioClockTest, PitchScalesTheClockAndTimeScaleDoesNot) {
  source->SetPitch(2.0f);
  source->Play();
  Frame(0.1f);
  engine::Time::SetTimeScale(0.0f);
  Frames(2, 0.1f);
  EXPECT_NEAR(source->Time(), 0.6f, 1e-5f);
}

TEST_F(AudioClockTest, SetAndGetPlaybackTime) {
  source->SetTime(1.5f);
  EXPECT_NEAR(source->Time(), 1.5f, 1e-5f) << "set while stopped";
  source->Play();
  Frames(3, 0.1f);
  EXPECT_NEAR(source->Time(), 1.8f, 1e-5f) << "plays on from the set time";
  source->SetTime(0.5f);
  Frame(0.1f);
  EXPECT_NEAR(source->Time(), 0.6f, 1e-5f);
  source->SetTime(99.0f);
  EXPECT_NEAR(source->Time(), 2.0f, 1e-5f) << "clamped to the clip";
}

// A source without a clip keeps time 0: rewinding it (as stopping music does) is quiet, a real seek warns.
TEST_F(AudioClockTest, ACliplessSourceWarnsOnlyOfASeekItCannotMake) {
  source->SetClip(nullptr);
  testing_support::LogCapture log(false);
  source->SetTime(0.0f);
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Texts());
  source->SetTime(1.0f);
  EXPECT_TRUE(log.Contains("the playback time of a source without a clip stays 0"));
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioClockTest, PauseHoldsTimeAndStopRewinds) {
  source->Play();
  Frames(4, 0.1f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Frames(5, 0.1f);
  EXPECT_NEAR(source->Time(), 0.4f, 1e-5f);
  source->UnPause();
  Frames(2, 0.1f);
  EXPECT_NEAR(source->Time(), 0.6f, 1e-5f);
  source->Stop();
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioClockTest, OneShotEndsAndLoopWraps) {
  source->Play();
  Frames(21, 0.1f);
  EXPECT_FALSE(source->IsPlaying()) << "past its end a one-shot source stops";
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);

  source->SetLoop(true);
  source->SetTime(1.9f);  // a stopped looping source takes a time too
  source->Play();
  Frames(3, 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
}

TEST_F(AudioClockTest, DeactivatingStopsAndSettingsAreClamped) {
  source->Play();
  Frames(3, 0.1f);
  source->GetGameObject()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->SetVolume(3.0f);
  source->SetPanStereo(-4.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(source->PanStereo(), -1.0f);
  EXPECT_EQ(source->ClipName(), "song");
  source->SetMute(true);
  EXPECT_TRUE(source->Mute());
}

// A 16-bit mono WAV of its samples at 8000 Hz.
std::string MonoWav(const std::vector<int16_t>& samples) {
  std::string wav = "RIFF";
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  const auto bytes = static_cast<uint32_t>(samples.size() * 2);
  u32(36 + bytes);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  wav += "data";
  u32(bytes);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return wav;
}

TEST(AudioClipDecode, ReadsPcmWavAndRefusesOtherBytes) {
  auto clip = engine::AudioClip::Decode(MonoWav({0, 1000, -1000, 32767}), "beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), 8000);
  EXPECT_EQ(clip->FrameCount(), 4);
  EXPECT_EQ(clip->Samples()[3], 32767);
  EXPECT_EQ(engine::AudioClip::Decode("not a sound", "junk"), nullptr);
}

// A clip decoded from an asset gives its samples up to a device that keeps a copy and decodes them again for
// one that has none; a clip made from bytes alone, or a length without samples, keeps what it has. The sound
// it stands for stays the same size throughout.
TEST(AudioClipDecode, OnlyAClipThatCanDecodeItsSamplesAgainGivesThemUp) {
  const std::vector<int16_t> tone{0, 1000, -1000, 32767, 5, -5};
  const std::string wav = MonoWav(tone);
  auto asset = std::make_shared<engine::AudioClipAsset>(engine::AssetKind::AudioClip, "Music/beep", engine::ResourceRoot::Package,
                                                        "beep.wav", wav);
  auto clip = engine::AudioClip::Decode(asset, "beep");
  ASSERT_NE(clip, nullptr);
  const int64_t heldBefore = engine::AudioClip::Live().bytes;
  ASSERT_TRUE(clip->ReleaseSamples());
  EXPECT_TRUE(clip->SamplesReleased());
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_EQ(clip->SoundBytes(), tone.size() * sizeof(int16_t)) << "the sound it stands for";
  EXPECT_EQ(clip->FrameCount(), 6);
  EXPECT_EQ(engine::AudioClip::Live().bytes, heldBefore - static_cast<int64_t>(tone.size() * sizeof(int16_t)));
  EXPECT_FALSE(clip->ReleaseSamples()) << "nothing left to give up";
  ASSERT_TRUE(clip->RestoreSamples());
  EXPECT_EQ(clip->Samples(), tone);
  EXPECT_FALSE(clip->SamplesReleased());
  EXPECT_EQ(engine::AudioClip::Live().bytes, heldBefore);

  struct Case {
    const char* what;
    std::shared_ptr<engine::AudioClip> clip;
    size_t soundBytes;
  };
  const Case keepers[] = {
      {"made from bytes", engine::AudioClip::Decode(wav, "beep"), tone.size() * sizeof(int16_t)},
      {"made in code", engine::AudioClip::Silence("quiet", 0.01f, 8000), 80 * sizeof(int16_t)},
      {"a length without samples", std::make_shared<engine::AudioClip>("track", int64_t{22050}, 2, 22050), 0},
  };
  for (const Case& c : keepers) {
    ASSERT_NE(c.clip, nullptr) << c.what;
    const std::vector<int16_t> samples = c.clip->Samples();
    EXPECT_FALSE(c.clip->ReleaseSamples()) << c.what;
    EXPECT_EQ(c.clip->Samples(), samples) << c.what;
    EXPECT_EQ(c.clip->SoundBytes(), c.soundBytes) << c.what;
  }

  // Bytes that no longer decode to the same sound (another decoder) leave the clip without samples, said.
  ASSERT_TRUE(clip->ReleaseSamples());
  engine::AudioClip::SetDecoder([](std::string_view, std::vector<int16_t>& samples, int& channels, int& frequency) {
    samples.assign(3, 0);
    channels = 1;
    frequency = 8000;
    return true;
  });
  {
    testing_support::LogCapture log(false);
    EXPECT_FALSE(clip->RestoreSamples());
    EXPECT_TRUE(log.Contains("AUDI: ERROR: the sound \"beep\" cannot be decoded again")) << testing::PrintToString(log.Texts());
  }
  engine::AudioClip::SetDecoder(nullptr);
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_TRUE(clip->RestoreSamples()) << "the same bytes through the decoder that made them";
  EXPECT_EQ(clip->Samples(), tone);
}

// An Ogg stream of pages; each page is (granule position, serial, body).
struct Page {
  int64_t granule;
  uint32_t serial;
  std::string body;
};
std::string Ogg(const std::vector<Page>& pages) {
  std::string out;
  for (const Page& p : pages) {
    out += "OggS";
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(static_cast<uint64_t>(p.granule) >> (8 * i)));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(p.serial >> (8 * i)));
    out.append(8, '\0');  // sequence and checksum
    std::vector<uint8_t> lacing;
    size_t left = p.body.size();
    while (left >= 255) {
      lacing.push_back(255);
      left -= 255;
    }
    lacing.push_back(static_cast<uint8_t>(left));
    out.push_back(static_cast<char>(lacing.size()));
    for (uint8_t l : lacing) out.push_back(static_cast<char>(l));
    out += p.body;
  }
  return out;
}
// The identification packet: 1, "vorbis", version 0, channels, rate and the rest of its 30 bytes.
std::string VorbisId(int channels, uint32_t rate) {
  std::string id = "\x01vorbis";
  id.append(4, '\0');
  id.push_back(static_cast<char>(channels));
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<char>(rate >> (8 * i)));
  id.append(14, '\0');
  return id;
}

// Without a decoder (headless) an Ogg Vorbis track is a silent clip of its own length, read from the
// identification header and the last granule position of its own stream; anything else is no track.
TEST(AudioClipDecode, AnOggVorbisStreamWithoutADecoderIsSilenceOfItsLength) {
  const std::string audio(600, 'a');
  struct Case {
    const char* what;
    std::string bytes;
    bool reads;
    int64_t frames;
    int channels;
    int rate;
  };
  const Case cases[] = {
      {"two pages", Ogg({{0, 7, VorbisId(2, 22050)}, {44100, 7, audio}}), true, 44100, 2, 22050},
      {"a last page on which no packet ends", Ogg({{0, 7, VorbisId(1, 8000)}, {16000, 7, audio}, {-1, 7, audio}}), true,
       16000, 1, 8000},
      {"another stream's pages", Ogg({{0, 7, VorbisId(2, 22050)}, {22050, 7, audio}, {999999, 8, audio}}), true, 22050, 2,
       22050},
      {"a cut last page", Ogg({{0, 7, VorbisId(2, 22050)}, {22050, 7, audio}, {44100, 7, audio}}).substr(0, 700), true,
       22050, 2, 22050},
      {"headers only", Ogg({{0, 7, VorbisId(2, 44100)}}), true, 0, 2, 44100},
      {"not Ogg", "not a sound at all, not even close to one", false, 0, 0, 0},
      {"another codec", Ogg({{0, 7, "OpusHead" + std::string(20, '\0')}}), false, 0, 0, 0},
      {"no channels", Ogg({{0, 7, VorbisId(0, 22050)}}), false, 0, 0, 0},
      {"a cut identification page", Ogg({{0, 7, VorbisId(2, 22050)}}).substr(0, 40), false, 0, 0, 0},
  };
  ASSERT_FALSE(engine::AudioClip::HasDecoder());
  for (const Case& c : cases) {
    int64_t frames = -1;
    int channels = 0, rate = 0;
    EXPECT_EQ(engine::AudioClip::ReadOggVorbisLength(c.bytes, frames, channels, rate), c.reads) << c.what;
    auto clip = engine::AudioClip::Decode(c.bytes, "track");
    if (!c.reads) {
      EXPECT_EQ(clip, nullptr) << c.what;
      continue;
    }
    EXPECT_EQ(frames, c.frames) << c.what;
    ASSERT_NE(clip, nullptr) << c.what;
    EXPECT_EQ(clip->FrameCount(), c.frames) << c.what;
    EXPECT_EQ(clip->Channels(), c.channels) << c.what;
    EXPECT_EQ(clip->Frequency(), c.rate) << c.what;
    EXPECT_TRUE(clip->Samples().empty()) << c.what;
  }
  // With a decoder installed that cannot read it, the stream is no track (the window's decoder decides).
  engine::AudioClip::SetDecoder([](std::string_view, std::vector<int16_t>&, int&, int&) { return false; });
  EXPECT_TRUE(engine::AudioClip::HasDecoder());
  EXPECT_EQ(engine::AudioClip::Decode(cases[0].bytes, "track", false), nullptr);
  engine::AudioClip::SetDecoder(nullptr);
}

// A silent clip of a length plays on the silent device's clock like any other and loops at its end.
TEST_F(AudioClockTest, ASilentClipOfALengthKeepsTimeAndLoops) {
  source->SetClip(std::make_shared<engine::AudioClip>("long", int64_t{3000}, 2, 1000));
  source->SetLoop(true);
  source->Play();
  Frame(2.0f);
  EXPECT_NEAR(source->Time(), 2.0f, 1e-3f);
  Frame(1.5f);
  EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
}

}  // namespace
