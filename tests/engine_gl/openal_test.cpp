// Sound through OpenAL Soft and libsndfile, on OpenAL Soft's file-writing backend (no sound card
// needed): clips decoded from generated WAV and Ogg Vorbis files, sources whose playback time follows
// play, pause, stop and set, and what volume, pan and mute do to the mixed output. Without any sound
// device the engine keeps its silent device and virtual clock.
#include <AL/al.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/sdl/openal_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/resources/asset.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine_gl/hidden_window.h"
#include "support/temp_folder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The OpenAL backend that writes the mix to a file; the fallback test's run names one that is not there.
constexpr const char* kFileBackend = "wave";
constexpr const char* kMissingBackend = "no-such-backend";

// Writes a sound file through libsndfile: a 440 Hz sine at half scale on the left channel and, for
// stereo, a 660 Hz one at a quarter on the right.
bool WriteSound(const std::filesystem::path& file, int format, int channels, int rate, double seconds) {
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = format;
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sf) return false;
  const int frames = static_cast<int>(seconds * rate);
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    samples[static_cast<size_t>(i) * channels] = static_cast<float>(0.5 * std::sin(2 * kPi * 440.0 * i / rate));
    if (channels > 1) {
      samples[static_cast<size_t>(i) * channels + 1] = static_cast<float>(0.25 * std::sin(2 * kPi * 660.0 * i / rate));
    }
  }
  const sf_count_t written = sf_writef_float(sf, samples.data(), frames);
  sf_close(sf);
  return written == frames;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The largest sample of each channel of a clip, 0..1.
std::vector<float> Peaks(const engine::AudioClip& clip) {
  std::vector<float> peaks(static_cast<size_t>(clip.Channels()), 0.0f);
  const auto& s = clip.Samples();
  for (size_t i = 0; i < s.size(); ++i) {
    float& p = peaks[i % peaks.size()];
    p = std::max(p, std::abs(s[i] / 32768.0f));
  }
  return peaks;
}

std::shared_ptr<engine::AudioClip> Sine(const std::string& name, double seconds, int channels = 1) {
  testing_support::TempFolder folder("tr-sound");
  const auto file = folder.Path() / (name + ".wav");
  if (!WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, 22050, seconds)) return nullptr;
  return engine::AudioClip::Decode(ReadFile(file), name);
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

TEST(SoundFiles, WavAndOggVorbisDecodeThroughLibsndfile) {
  engine::sdl::InstallDesktopServices();
  struct Case {
    const char* name;
    int format, channels, rate;
    float tolerance;  // of the peak level: Vorbis is lossy
  };
  const Case cases[] = {
      {"pcm16-mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 0.01f},
      {"pcm16-stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 0.01f},
      {"pcm8-mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 11025, 0.02f},
      {"float-stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000, 0.01f},
      {"vorbis-mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 0.06f},
      {"vorbis-stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 0.06f},
  };
  testing_support::TempFolder folder("tr-sound");
  for (const Case& c : cases) {
    const auto file = folder.Path() / c.name;
    ASSERT_TRUE(WriteSound(file, c.format, c.channels, c.rate, 0.5)) << c.name << ": " << sf_strerror(nullptr);
    auto clip = engine::AudioClip::Decode(ReadFile(file), c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->Name(), c.name);
    EXPECT_EQ(clip->Channels(), c.channels) << c.name;
    EXPECT_EQ(clip->Frequency(), c.rate) << c.name;
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f) << c.name;
    const std::vector<float> peaks = Peaks(*clip);
    EXPECT_NEAR(peaks[0], 0.5f, c.tolerance) << c.name << ": the left channel's level";
    if (c.channels > 1) {
      EXPECT_NEAR(peaks[1], 0.25f, c.tolerance) << c.name << ": the right channel's level";
    }
  }
  // Bytes that are no sound are refused, not played as noise.
  EXPECT_EQ(engine::AudioClip::Decode("OggS but not really a sound file", "broken.ogg"), nullptr);
}

// A window without sound hears no clip: a clip then keeps only its length, read from the stream's headers,
// not a whole track of decoded samples (the same as without a window).
TEST(SoundFiles, AWindowWithoutSoundKeepsOnlyTheClipsLengths) {
  engine::sdl::InstallDesktopServices();
  testing_support::TempFolder folder("tr-sound-off");
  const auto file = folder.Path() / "vorbis-stereo.ogg";
  ASSERT_TRUE(WriteSound(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 0.5));
  const std::string bytes = ReadFile(file);
  auto decoded = engine::AudioClip::Decode(bytes, "heard");
  ASSERT_NE(decoded, nullptr);
  ASSERT_FALSE(decoded->Samples().empty()) << "decoded while a device may play it";
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Scene scene("Quiet window");
  {
    engine::sdl::SdlBackend backend(scene, engine_gl_test::HiddenWindowSettings(90, 160, /*sound=*/false));
    ASSERT_TRUE(backend.Ok());
    auto quiet = engine::AudioClip::Decode(bytes, "unheard");
    ASSERT_NE(quiet, nullptr);
    EXPECT_TRUE(quiet->Samples().empty()) << "no samples kept that nothing plays";
    EXPECT_EQ(quiet->Channels(), decoded->Channels());
    EXPECT_EQ(quiet->Frequency(), decoded->Frequency());
    EXPECT_NEAR(quiet->Length(), decoded->Length(), 0.01f) << "the audio clock runs the same length";
    scene.Clear();
  }
  engine::sdl::InstallDesktopServices();
}

// The mix OpenAL wrote: the largest sample of each output channel.
std::vector<float> MixPeaks(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) return {};
  std::vector<float> samples(static_cast<size_t>(info.frames) * info.channels);
  const sf_count_t read = sf_readf_float(sf, samples.data(), info.frames);
  sf_close(sf);
  std::vector<float> peaks(static_cast<size_t>(info.channels), 0.0f);
  for (size_t i = 0; i < static_cast<size_t>(read) * info.channels; ++i) {
    float& p = peaks[i % peaks.size()];
    p = std::max(p, std::abs(samples[i]));
  }
  return peaks;
}

class OpenAlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // OpenAL Soft reads its backend and configuration once, when it is first used in the process.
    s_folder = new testing_support::TempFolder("tr-openal");
    s_mixFile = s_folder->Path() / "mix.wav";
    const auto conf = s_folder->Write("alsoft.conf", "[general]\nchannels = stereo\n\n[wave]\nfile = " +
                                                         s_mixFile.string() + "\n");
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", kFileBackend, 1);
    engine::sdl::InstallDesktopServices();
  }
  static void TearDownTestSuite() {
    engine::SetAudioDevice(nullptr);
    delete s_folder;
    s_folder = nullptr;
  }
  void SetUp() override {
    OpenDevice();
    m_scene = std::make_unique<engine::Scene>("Sound");
    engine::Scene::SetActive(m_scene.get());
    source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
  }
  void TearDown() override {
    m_scene->Clear();
    engine::Scene::SetActive(nullptr);
    m_scene.reset();
    engine::SetAudioDevice(nullptr);
  }
  void OpenDevice() {
    auto device = engine::sdl::OpenOpenAlDevice();
    ASSERT_NE(device, nullptr) << "OpenAL Soft's \"" << kFileBackend << "\" backend does not open";
    ASSERT_STREQ(device->Name(), "openal");
    engine::SetAudioDevice(std::move(device));
  }
  static void ExpectNoAlError(const std::string& where) { EXPECT_EQ(alGetError(), AL_NO_ERROR) << where; }

  engine::AudioSource* source = nullptr;
  static inline testing_support::TempFolder* s_folder = nullptr;
  static inline std::filesystem::path s_mixFile;

 private:
  std::unique_ptr<engine::Scene> m_scene;
};

TEST_F(OpenAlTest, PlaybackTimeFollowsPlayPauseStopAndSet) {
  auto clip = Sine("tone", 2.0);
  ASSERT_NE(clip, nullptr);
  source->SetClip(clip);
  EXPECT_EQ(source->ClipName(), "tone");
  EXPECT_EQ(source->Time(), 0.0f);

  const auto started = std::chrono::steady_clock::now();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Sleep(0.25);
  const float played = source->Time();
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_GT(played, 0.1f) << "the time runs while the clip plays";
  EXPECT_LT(played, elapsed + 0.1) << "and no faster than the clock";

  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  const float paused = source->Time();
  Sleep(0.15);
  EXPECT_NEAR(source->Time(), paused, 0.001f) << "pausing holds the time";
  source->UnPause();
  Sleep(0.15);
  EXPECT_GT(source->Time(), paused + 0.05f) << "and going on moves it again";

  source->SetTime(1.5f);
  EXPECT_NEAR(source->Time(), 1.5f, 0.1f) << "set while playing";
  EXPECT_TRUE(source->IsPlaying());

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f) << "stopping rewinds";

  // A time set while stopped reads back and is where the next play starts.
  source->SetTime(0.8f);
  EXPECT_NEAR(source->Time(), 0.8f, 0.001f);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_GE(source->Time(), 0.79f);
  EXPECT_LT(source->Time(), 1.2f);
  ExpectNoAlError("after play, pause, stop and set");
}

TEST_F(OpenAlTest, LoopingAndOneShotSourcesAtTheirEnd) {
  struct Case {
    bool loop;
    float pitch;
  };
  for (const Case c : {Case{true, 1.0f}, Case{false, 1.0f}, Case{false, 2.0f}}) {
    const std::string name = std::string(c.loop ? "looping" : "one-shot") + " at pitch " + std::to_string(c.pitch);
    auto clip = Sine("short", 0.3 * c.pitch);
    source->SetClip(clip);
    source->SetLoop(c.loop);
    source->SetPitch(c.pitch);
    source->Play();
    Sleep(0.5);
    if (c.loop) {
      EXPECT_TRUE(source->IsPlaying()) << name << ": a looping clip goes round";
      EXPECT_LT(source->Time(), clip->Length()) << name;
    } else {
      EXPECT_FALSE(source->IsPlaying()) << name << ": a one-shot clip ends";
      EXPECT_EQ(source->Time(), 0.0f) << name << ": and is back at its start";
      source->Play();
      EXPECT_TRUE(source->IsPlaying()) << name << ": and plays again";
    }
    // Stopped, a time set reads back, also on a looping source, and the next play starts there.
    source->Stop();
    source->SetTime(0.2f);
    EXPECT_NEAR(source->Time(), 0.2f, 0.001f) << name;
    source->Play();
    EXPECT_GE(source->Time(), 0.19f) << name;
    source->Stop();
  }
  ExpectNoAlError("after looping and one-shot plays");
}

TEST_F(OpenAlTest, VolumePanAndMuteShapeTheMix) {
  struct Case {
    const char* name;
    int channels;
    float volume, pan;
    bool mute;
    float left, right;  // expected peaks of the mix relative to the centred mono clip's at full volume
    float tolerance;
  };
  // A mono clip is placed on the half circle in front of the listener; a stereo clip is balanced.
  const Case cases[] = {
      {"centre", 1, 1.0f, 0.0f, false, 1.0f, 1.0f, 0.05f},
      {"quarter volume", 1, 0.25f, 0.0f, false, 0.25f, 0.25f, 0.05f},
      {"muted", 1, 1.0f, 0.0f, true, 0.0f, 0.0f, 0.01f},
      {"hard left", 1, 1.0f, -1.0f, false, -1.0f, 0.2f, 0.0f},
      {"hard right", 1, 1.0f, 1.0f, false, 0.2f, -1.0f, 0.0f},
      {"stereo hard left", 2, 1.0f, -1.0f, false, -1.0f, 0.2f, 0.0f},
      {"stereo hard right", 2, 1.0f, 1.0f, false, 0.2f, -1.0f, 0.0f},
  };
  float reference = 0.0f;
  for (const Case& c : cases) {
    // Each mix goes to a file of its own: the device writes it until it closes.
    engine::SetAudioDevice(nullptr);
    std::filesystem::remove(s_mixFile);
    OpenDevice();
    source->SetClip(Sine("tone", 1.0, c.channels));
    source->SetVolume(c.volume);
    source->SetPanStereo(c.pan);
    source->SetMute(c.mute);
    source->Play();
    Sleep(0.3);
    ExpectNoAlError(c.name);
    source->Stop();
    engine::SetAudioDevice(nullptr);
    const std::vector<float> peaks = MixPeaks(s_mixFile);
    ASSERT_EQ(peaks.size(), 2u) << c.name << ": a stereo mix in " << s_mixFile;
    if (reference == 0.0f) {
      reference = std::max(peaks[0], peaks[1]);
      ASSERT_GT(reference, 0.1f) << "the centred clip is heard";
    }
    const float left = peaks[0] / reference, right = peaks[1] / reference;
    // A negative expectation: this side carries the sound; the other stays below the given share of it.
    if (c.left < 0.0f) {
      EXPECT_GT(left, 0.3f) << c.name;
      EXPECT_LT(right, c.right * left) << c.name << ": left " << left << ", right " << right;
    } else if (c.right < 0.0f) {
      EXPECT_GT(right, 0.3f) << c.name;
      EXPECT_LT(left, c.left * right) << c.name << ": left " << left << ", right " << right;
    } else {
      EXPECT_NEAR(left, c.left, c.tolerance) << c.name;
      EXPECT_NEAR(right, c.right, c.tolerance) << c.name;
    }
  }
}

TEST_F(OpenAlTest, ClipsPlayOnADeviceOpenedAfterTheOneTheyFirstPlayedOn) {
  auto clip = Sine("tone", 1.0);
  source->SetClip(clip);
  source->Play();
  Sleep(0.1);
  EXPECT_GT(source->Time(), 0.0f);
  // A new device: the clip's sound data belonged to the old one.
  engine::SetAudioDevice(nullptr);
  OpenDevice();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Sleep(0.15);
  EXPECT_GT(source->Time(), 0.05f);
  ExpectNoAlError("playing on the second device");
}

// A track decoded from its asset is held once, by the sound library: the clip gives its samples up when the
// device has them, and decodes them again for a device opened after, which is heard as the first was.
TEST_F(OpenAlTest, ATrackFromItsAssetIsHeldOnceAndHeardAgainOnANewDevice) {
  testing_support::TempFolder folder("tr-track");
  const auto file = folder.Path() / "track.ogg";
  ASSERT_TRUE(WriteSound(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 1.0));
  auto asset = std::make_shared<engine::AudioClipAsset>(engine::AssetKind::AudioClip, "Music/track",
                                                        engine::ResourceRoot::Package, file, ReadFile(file));
  auto clip = engine::AudioClip::Decode(asset, "track");
  ASSERT_NE(clip, nullptr);
  const size_t sound = clip->SoundBytes();
  ASSERT_GT(sound, 100000u);
  std::vector<float> heard[2];
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device == 0 ? "the first device" : "a device opened after");
    engine::SetAudioDevice(nullptr);
    std::filesystem::remove(s_mixFile);
    OpenDevice();
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(clip->Samples().empty()) << "the device holds the samples";
    EXPECT_EQ(clip->SoundBytes(), sound);
    Sleep(0.3);
    ExpectNoAlError("playing the track");
    source->Stop();
    engine::SetAudioDevice(nullptr);
    heard[device] = MixPeaks(s_mixFile);
    ASSERT_EQ(heard[device].size(), 2u);
    EXPECT_GT(std::max(heard[device][0], heard[device][1]), 0.1f) << "the track is heard";
  }
  EXPECT_NEAR(heard[1][0], heard[0][0], 0.02f);
  EXPECT_NEAR(heard[1][1], heard[0][1], 0.02f);
  OpenDevice();
}

// A music track streamed: twelve seconds of stereo Ogg Vorbis from its asset (long enough to stream), played
// from a queue of small buffers that the device refills once a frame; PlayFor calls the device's frame update
// every 20 ms as the game's frames do. (The cases below are OpenAlTest's: OpenAL Soft reads the file its
// backend writes once in a process.)
constexpr double kTrackSeconds = 12.0;
std::shared_ptr<engine::AudioClipAsset> TrackAsset() {
  static const std::string bytes = [] {
    testing_support::TempFolder folder("tr-stream");
    const auto file = folder.Path() / "track.ogg";
    return WriteSound(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 22050, kTrackSeconds) ? ReadFile(file) : std::string();
  }();
  return std::make_shared<engine::AudioClipAsset>(engine::AssetKind::AudioClip, "Music/track",
                                                  engine::ResourceRoot::Package, "track.ogg", bytes);
}
std::shared_ptr<engine::AudioClip> Track() { return engine::AudioClip::Decode(TrackAsset(), "track"); }
void PlayFor(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    engine::ActiveAudioDevice().Update(0.02f);
    Sleep(0.02);
  }
}

TEST_F(OpenAlTest, AStreamedTracksTimeSetReadsBackExactlyPlayingPausedOrStoppedAndPlayGoesOnFromIt) {
  auto clip = Track();
  ASSERT_NE(clip, nullptr);
  ASSERT_TRUE(clip->Streams()) << "a long track from its asset streams";
  const int64_t heldBefore = engine::AudioClip::Live().bytes;
  source->SetClip(clip);
  source->SetLoop(true);
  struct Case {
    const char* state;
    float seconds;
  };
  const Case cases[] = {
      {"stopped", 3.25f}, {"playing", 7.5f},  {"playing", 0.0f},   {"paused", 1.125f},
      {"paused", 11.9f},  {"playing", 11.99f}, {"stopped", 0.001f}, {"playing", 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.seconds));
    const std::string state = c.state;
    if (state == "stopped") {
      source->Stop();
    } else {
      source->Play();
      PlayFor(0.1);
      if (state == "paused") source->Pause();
    }
    source->SetTime(c.seconds);
    EXPECT_EQ(source->IsPlaying(), state == "playing");
    if (state == "playing") {
      // The sound library's mixer may have moved on by one of its periods since.
      EXPECT_GE(source->Time(), c.seconds) << "from the very time set";
      EXPECT_LT(source->Time(), c.seconds + 0.05f);
      PlayFor(0.2);
      const float played = source->Time() - c.seconds;
      EXPECT_GT(played < 0.0f ? played + clip->Length() : played, 0.1f) << "and it plays on from there";
      EXPECT_LT(played < 0.0f ? played + clip->Length() : played, 0.45f);
    } else {
      EXPECT_EQ(source->Time(), c.seconds) << "read back as set";
      PlayFor(0.1);
      EXPECT_EQ(source->Time(), c.seconds) << "held while " << state;
      source->Play();
      EXPECT_GE(source->Time(), c.seconds) << "a play starts there";
      EXPECT_LT(source->Time(), c.seconds + 0.1f);
    }
  }
  source->Stop();
  EXPECT_EQ(source->Time(), 0.0f) << "stopping rewinds";
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_LT(source->Time(), 0.05f) << "and the next play starts at the beginning";
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_EQ(engine::AudioClip::Live().bytes, heldBefore) << "no whole decode of the track is held";
  ExpectNoAlError("after seeks, pauses and stops of a streamed track");
}

// A frame longer than the queue (a level loading): the sound breaks off where the queue ran out and the time
// waits there, and the next frame's refill goes on from it, neither skipping nor starting over.
TEST_F(OpenAlTest, AStreamedTrackRefilledAfterAStallGoesOnFromWhereTheSoundBrokeOff) {
  source->SetClip(Track());
  source->SetTime(2.0f);
  source->Play();
  PlayFor(0.2);
  const float before = source->Time();
  Sleep(2.5);  // no frame: nothing refills the second and a half queued
  const float stalled = source->Time();
  EXPECT_TRUE(source->IsPlaying()) << "the track is still meant to play";
  EXPECT_GT(stalled, before + 1.0f) << "what was queued was played";
  EXPECT_LT(stalled, before + 2.2f) << "and no more";
  Sleep(0.2);
  EXPECT_EQ(source->Time(), stalled) << "the time waits with the sound";
  PlayFor(0.3);
  EXPECT_GT(source->Time(), stalled + 0.15f) << "the refill plays on from there";
  EXPECT_LT(source->Time(), stalled + 0.5f);
  ExpectNoAlError("after a stall");
}

TEST_F(OpenAlTest, AtItsEndAStreamedOneShotTrackStopsAndALoopingOneGoesRound) {
  struct Case {
    bool loop;
    float pitch;
    float after;  // the time expected 0.8 s after a start 0.4 s (of the wall clock) before the track's end
  };
  for (const Case c : {Case{false, 1.0f, 0.0f}, Case{true, 1.0f, 0.4f}, Case{true, 2.0f, 0.8f}}) {
    SCOPED_TRACE(std::string(c.loop ? "looping" : "one-shot") + " at pitch " + std::to_string(c.pitch));
    auto clip = Track();
    source->SetClip(clip);
    source->SetLoop(c.loop);
    source->SetPitch(c.pitch);
    source->SetTime(clip->Length() - 0.4f * c.pitch);
    source->Play();
    PlayFor(0.8);
    EXPECT_EQ(source->IsPlaying(), c.loop);
    if (c.loop) {
      EXPECT_NEAR(source->Time(), c.after, 0.15f) << "round past the end";
    } else {
      EXPECT_EQ(source->Time(), 0.0f) << "back at its start";
      source->Play();
      EXPECT_TRUE(source->IsPlaying()) << "and it plays again";
      EXPECT_LT(source->Time(), 0.05f);
    }
    source->Stop();
  }
  ExpectNoAlError("at the ends of streamed tracks");
}

// The track streamed is heard as its whole decode is, also on devices opened after the clip was made (a clip
// decoded before any device, then a second device): each voice streams from the track's bytes anew.
TEST_F(OpenAlTest, AStreamedTrackIsHeardAsItsWholeDecodeOnEveryDeviceOpenedAfterIt) {
  engine::SetAudioDevice(nullptr);
  auto streamed = Track();
  ASSERT_TRUE(streamed->Streams());
  auto whole = engine::AudioClip::Decode(TrackAsset()->Bytes(), "whole");
  ASSERT_FALSE(whole->Streams());
  std::vector<float> heard[3];
  const std::shared_ptr<engine::AudioClip> played[3] = {whole, streamed, streamed};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i == 0 ? "decoded whole" : i == 1 ? "streamed on a device opened after the clip" : "on a second device");
    std::filesystem::remove(s_mixFile);
    OpenDevice();
    source->SetClip(played[i]);
    source->SetTime(4.0f);
    source->Play();
    PlayFor(0.4);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(source->Time(), 4.2f);
    ExpectNoAlError("playing the track");
    source->Stop();
    engine::SetAudioDevice(nullptr);
    heard[i] = MixPeaks(s_mixFile);
    ASSERT_EQ(heard[i].size(), 2u);
  }
  EXPECT_GT(heard[0][0], 0.1f) << "the track is heard";
  for (int i = 1; i < 3; ++i) {
    EXPECT_NEAR(heard[i][0], heard[0][0], 0.02f) << i;
    EXPECT_NEAR(heard[i][1], heard[0][1], 0.02f) << i;
  }
  EXPECT_TRUE(streamed->Samples().empty());
  OpenDevice();
}

TEST_F(OpenAlTest, OneShotsThatHaveEndedGiveTheirVoicesBack) {
  // OpenAL Soft has 255 sources; far more short one-shots than that over a game.
  auto blip = Sine("blip", 0.02);
  for (int i = 0; i < 400; ++i) {
    source->PlayOneShot(blip, 0.5f);
    if (i % 50 == 49) Sleep(0.1);
  }
  ExpectNoAlError("after 400 one-shots");
  source->SetClip(Sine("tone", 1.0));
  source->Play();
  EXPECT_TRUE(source->IsPlaying()) << "a source made after them still has a voice";
  ExpectNoAlError("playing after the one-shots");
}

TEST_F(OpenAlTest, TheWindowBackendPlaysThroughOpenAl) {
  engine::SetAudioDevice(nullptr);
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  engine::Device::Set(facts);
  engine::Scene scene("Window");
  const engine::sdl::SdlSettings settings = engine_gl_test::HiddenWindowSettings(90, 160, /*sound=*/true);
  engine::sdl::SdlBackend backend(scene, settings);
  ASSERT_TRUE(backend.Ok());
  EXPECT_STREQ(engine::ActiveAudioDevice().Name(), "openal");
  EXPECT_TRUE(engine::AudioClip::HasDecoder()) << "what it plays is decoded";
}

// Run by its own test entry with OpenAL pointed at a backend that does not exist: the engine keeps the
// silent device, whose clock moves with the frames' real time.
TEST(OpenAlFallback, WithoutASoundDeviceTheSilentClockKeepsTime) {
  const char* drivers = getenv("ALSOFT_DRIVERS");
  if (!drivers || std::string(drivers) != kMissingBackend) {
    GTEST_SKIP() << "needs ALSOFT_DRIVERS=" << kMissingBackend << " before OpenAL starts (its own test entry)";
  }
  EXPECT_EQ(engine::sdl::OpenOpenAlDevice(), nullptr);

  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  engine::Device::Set(facts);
  engine::Scene scene("Silent");
  engine::Scene::SetActive(&scene);
  const engine::sdl::SdlSettings settings = engine_gl_test::HiddenWindowSettings(90, 160, /*sound=*/true);
  {
    engine::sdl::SdlBackend backend(scene, settings);
    ASSERT_TRUE(backend.Ok());
    EXPECT_STREQ(engine::ActiveAudioDevice().Name(), "silent");
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetClip(engine::AudioClip::Silence("quiet", 5.0f));
    source->SetLoop(true);
    backend.Step();
    source->Play();  // between frames: the next frame's time counts
    double counted = 0.0;
    for (int i = 0; i < 10; ++i) {
      backend.Step();
      counted += engine::Time::UnscaledDeltaTime();
    }
    EXPECT_GT(counted, 0.1);
    EXPECT_NEAR(source->Time(), counted, 0.002);
    source->Pause();
    const float paused = source->Time();
    for (int i = 0; i < 3; ++i) backend.Step();
    EXPECT_EQ(source->Time(), paused);
    source->Stop();
    source->SetTime(2.5f);
    EXPECT_EQ(source->Time(), 2.5f) << "a stopped looping source keeps the time set";
    scene.Clear();
  }
  engine::Scene::SetActive(nullptr);
}

}  // namespace
