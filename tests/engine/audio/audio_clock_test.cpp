// The silent device's clock: playback time follows frame time, can be set and read, and pauses.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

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

TEST(AudioClipDecode, ReadsPcmWavAndRefusesOtherBytes) {
  // A 16-bit mono WAV of 4 samples at 8000 Hz.
  std::string wav = "RIFF";
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
  u32(36 + 8);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(16000);
  u16(2);
  u16(16);
  wav += "data";
  u32(8);
  for (int16_t s : {0, 1000, -1000, 32767}) u16(static_cast<uint16_t>(s));
  auto clip = engine::AudioClip::Decode(wav, "beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frequency(), 8000);
  EXPECT_EQ(clip->FrameCount(), 4);
  EXPECT_EQ(clip->Samples()[3], 32767);
  EXPECT_EQ(engine::AudioClip::Decode("not a sound", "junk"), nullptr);
}

}  // namespace
