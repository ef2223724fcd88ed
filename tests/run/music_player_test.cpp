// The music: which track plays for the menu and the run, the playback time through pause and resume, and
// the switch that silences every request. The tracks are short WAV files in a package of the test's own.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "run/music_player.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"
#include "support/process_reset.h"

namespace {

// A mono 16-bit WAV of silence.
std::string Wav(float seconds, int rate = 8000) {
  const uint32_t samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
  const uint32_t data = samples * 2;
  std::string out;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
  out += "RIFF";
  u32(36 + data);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(data);
  out.append(data, '\0');
  return out;
}

class MusicPlayerTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int n : {1, 2, 36}) package.Write("Base/Music/Music" + std::to_string(n) + ".wav", Wav(30.0f));
    previousPackage = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, package.Path());
    ProcessReset::Forget<MusicPlayer>();
    MusicPlayer::init();
  }
  void TearDown() override {
    ProcessReset::Forget<MusicPlayer>();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, previousPackage);
    EngineTest::TearDown();
  }
  static std::string ClipName() {
    engine::AudioSource* s = MusicPlayer::m_Player->GetAudioSource();
    return s ? s->ClipName() : "";
  }

  testing_support::TempFolder package{"tr-music"};
  std::filesystem::path previousPackage;
};

TEST_F(MusicPlayerTest, PauseAndResumeContinueFromTheSavedTime) {
  MusicPlayer::loadGameMusic(2);
  MusicPlayer::PlayScencGameMusic(2);
  EXPECT_EQ(ClipName(), "Music2");
  Frames(60);
  const float playing = MusicPlayer::GetCurrentTime();
  EXPECT_NEAR(playing, 1.0f, 0.05f);
  MusicPlayer::Pause();
  Frames(60);
  MusicPlayer::Unpause();
  EXPECT_NEAR(MusicPlayer::GetCurrentTime(), playing, 1e-3f);
  Frames(30);
  EXPECT_NEAR(MusicPlayer::GetCurrentTime(), playing + 0.5f, 0.05f);
}

TEST_F(MusicPlayerTest, ResumingAtTheStartRestartsTheTrack) {
  MusicPlayer::PlayScencGameMusic(2);
  MusicPlayer::Pause();  // paused at 0
  MusicPlayer::Unpause();
  EXPECT_TRUE(MusicPlayer::IsPlaying());
  EXPECT_NEAR(MusicPlayer::GetCurrentTime(), 0.0f, 1e-3f);
}

TEST_F(MusicPlayerTest, ARevivedRunSetsTheSavedTime) {
  MusicPlayer::PlayScencGameMusic(2);
  MusicPlayer::SetCurrentTime(12.5f);
  EXPECT_NEAR(MusicPlayer::GetCurrentTime(), 12.5f, 1e-3f);
}

TEST_F(MusicPlayerTest, TheRunLoadsItsTrackWhenLevelEntryDidNot) {
  MusicPlayer::PlayScencGameMusic(1);
  EXPECT_EQ(ClipName(), "Music1");
  EXPECT_TRUE(MusicPlayer::IsPlaying());
}

TEST_F(MusicPlayerTest, EnteringTheLevelTheMenuPlaysReplaysItsTrackFromTheStart) {
  MusicPlayer::PlaySceneMenuMusic(1);
  Frames(60);
  ASSERT_GT(MusicPlayer::GetCurrentTime(), 0.5f);
  MusicPlayer::loadGameMusic(1);
  MusicPlayer::PlayScencGameMusic(1);
  EXPECT_EQ(ClipName(), "Music1");
  EXPECT_NEAR(MusicPlayer::GetCurrentTime(), 0.0f, 1e-3f);
}

TEST_F(MusicPlayerTest, MenuMusicAlreadyInTheSourceKeepsPlaying) {
  MusicPlayer::PlaySceneMenuMusic(2);
  MusicPlayer::mLastComeInNumber = 7;  // another level asked for the same clip meanwhile
  Frames(30);
  const float at = MusicPlayer::GetCurrentTime();
  MusicPlayer::LoadAndPlayMenuMusic(2);
  EXPECT_NEAR(MusicPlayer::GetCurrentTime(), at, 1e-3f);
  EXPECT_EQ(MusicPlayer::mLastComeInNumber, 7);
}

TEST_F(MusicPlayerTest, ALockedTrialAndAMissingTrackPlayTheDefault) {
  // Level 2 is a locked trial.
  struct LockedTwo final : MusicTrackSource {
    bool IsLockedTrial(int level) const override { return level == 2; }
  } lockedTwo;
  MusicTrackSource::Install(&lockedTwo);
  MusicPlayer::PlaySceneMenuMusic(2);
  EXPECT_EQ(ClipName(), "Music36");
  MusicTrackSource::Reset();
  MusicPlayer::PlaySceneMenuMusic(2);
  EXPECT_EQ(ClipName(), "Music2") << "unlocked, its own track";
  MusicPlayer::PlayScencGameMusic(9);
  EXPECT_EQ(ClipName(), "Music36");
}

TEST_F(MusicPlayerTest, SwitchedOffEveryRequestIsIgnored) {
  MusicPlayer::isEnabled = false;
  MusicPlayer::PlayScencGameMusic(2);
  EXPECT_FALSE(MusicPlayer::IsPlaying());
  EXPECT_EQ(ClipName(), "");
  MusicPlayer::isEnabled = true;
  MusicPlayer::PlayScencGameMusic(2);
  MusicPlayer::isEnabled = false;
  MusicPlayer::Stop();
  EXPECT_TRUE(MusicPlayer::IsPlaying());
}

TEST_F(MusicPlayerTest, WithoutAClipThePositionIsZero) {
  EXPECT_FLOAT_EQ(MusicPlayer::GetCurrentTime(), 0.0f);
  EXPECT_FLOAT_EQ(MusicPlayer::SetCurrentTime(5.0f), 0.0f);
  EXPECT_FLOAT_EQ(MusicPlayer::GetCurrentTime(), 0.0f);
}

// Menu tracks once decoded stay decoded: paging back to a world plays the clip already in memory.
TEST_F(MusicPlayerTest, AMenuTrackPlayedBeforeIsNotDecodedAgain) {
  MusicPlayer::PlaySceneMenuMusic(1);
  const engine::AudioClip* first = MusicPlayer::m_Player->GetAudioSource()->GetClip().get();
  MusicPlayer::PlaySceneMenuMusic(2);
  EXPECT_EQ(ClipName(), "Music2");
  // The package's copy of track 1 is gone; only the decoded clip can still play it.
  package.Write("Base/Music/Music1.wav", "");
  MusicPlayer::PlaySceneMenuMusic(1);
  EXPECT_EQ(MusicPlayer::m_Player->GetAudioSource()->GetClip().get(), first);
  EXPECT_EQ(MusicPlayer::mLastComeInNumber, 1);
}

// With a real decoder (the window) a menu track is decoded off the main thread: the track in the source
// plays on until the new one is ready, a newer request or leaving the menu cancels its playing, and level
// entry takes it as the run's track. The decoder here holds each decode, once Hold() is called, until
// Release().
class MusicDecodingTest : public MusicPlayerTest {
 protected:
  void SetUp() override {
    MusicPlayerTest::SetUp();
    engine::AudioClip::SetDecoder([this](std::string_view bytes, std::vector<int16_t>& samples, int& channels,
                                         int& frequency) {
      ++decodes;
      if (holding) gate.wait();
      return engine::AudioClip::DecodeWav(bytes, samples, channels, frequency);
    });
  }
  void TearDown() override {
    Release();
    MusicPlayer::FinishDecoding();
    engine::AudioClip::SetDecoder(nullptr);
    MusicPlayerTest::TearDown();
  }
  void Hold() { holding = true; }
  void Release() {
    if (holding && !released) opened.set_value();
    released = true;
  }
  std::atomic<bool> holding{false};
  std::atomic<int> decodes{0};
  std::promise<void> opened;
  std::shared_future<void> gate = opened.get_future().share();
  bool released = false;
};

TEST_F(MusicDecodingTest, TheTrackPlayingGoesOnUntilTheNextIsDecoded) {
  MusicPlayer::PlaySceneMenuMusic(36);
  MusicPlayer::FinishDecoding();
  EXPECT_EQ(ClipName(), "Music36");
  Hold();
  MusicPlayer::PlaySceneMenuMusic(2);
  Frames(10);
  EXPECT_EQ(ClipName(), "Music36");
  EXPECT_TRUE(MusicPlayer::IsPlaying());
  EXPECT_EQ(MusicPlayer::PendingMenuMusic(), 2);
  MusicPlayer::PlaySceneMenuMusic(2);  // asked again while decoding: still one decode
  Release();
  MusicPlayer::FinishDecoding();
  EXPECT_EQ(ClipName(), "Music2");
  EXPECT_EQ(MusicPlayer::mLastComeInNumber, 2);
  EXPECT_EQ(MusicPlayer::PendingMenuMusic(), -1);
}

TEST_F(MusicDecodingTest, AWaitingTrackDoesNotPlayOnceSomethingElseDoes) {
  struct Case {
    const char* what;
    void (*after)();
  };
  // The run comes last: a run lets go of the menu tracks kept decoded (world 1's among them).
  const Case cases[] = {
      {"the menu music stopped for a level", [] { MusicPlayer::Stop(); }},
      {"a world decoded before", [] { MusicPlayer::PlaySceneMenuMusic(1); }},
      {"the run's own music", [] { MusicPlayer::PlayScencGameMusic(36); }},
  };
  MusicPlayer::PlaySceneMenuMusic(1);  // decoded and kept before anything is held
  MusicPlayer::FinishDecoding();
  MusicPlayer::PlaySceneMenuMusic(36);
  MusicPlayer::FinishDecoding();
  Hold();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MusicPlayer::PlaySceneMenuMusic(36);
    MusicPlayer::PlaySceneMenuMusic(2);
    EXPECT_EQ(MusicPlayer::PendingMenuMusic(), 2);
    c.after();
    EXPECT_EQ(MusicPlayer::PendingMenuMusic(), -1);
  }
  Release();
  MusicPlayer::FinishDecoding();
  EXPECT_EQ(ClipName(), "Music36") << "the last case's track, not the one decoded after it";
  EXPECT_TRUE(MusicPlayer::IsPlaying());
}

TEST_F(MusicDecodingTest, EnteringTheWorldWhoseTrackIsDecodingTakesItForTheRun) {
  Hold();
  MusicPlayer::PlaySceneMenuMusic(2);
  MusicPlayer::Stop();
  Release();
  MusicPlayer::loadGameMusic(2);
  ASSERT_NE(MusicPlayer::mGameMusic, nullptr);
  EXPECT_EQ(MusicPlayer::mGameMusic->Name(), "Music2");
  EXPECT_EQ(MusicPlayer::PendingMenuMusic(), -1);
  MusicPlayer::PlayScencGameMusic(2);
  EXPECT_EQ(ClipName(), "Music2");
  EXPECT_TRUE(MusicPlayer::IsPlaying());
}

// Paging past worlds faster than a track is worth decoding decodes only the world the carousel stops on.
TEST_F(MusicDecodingTest, PagingQuicklyPastWorldsDecodesOnlyWhereItStops) {
  MusicPlayer::PlaySceneMenuMusic(36);
  MusicPlayer::FinishDecoding();
  const int before = decodes;
  MusicPlayer::PlaySceneMenuMusic(1);
  Frames(3);
  MusicPlayer::PlaySceneMenuMusic(2);
  MusicPlayer::FinishDecoding();
  EXPECT_EQ(decodes - before, 1);
  EXPECT_EQ(ClipName(), "Music2");
}

// Paging through many worlds keeps at most the menu budget of decoded music beside the default track: the
// player keeps the few latest for a quick return, and nothing else (a decode of a world left behind, a
// clip held past its time) keeps the rest alive. Every decode here makes 6 MB of samples, so the budget
// holds eight; once Hold() is called each decode waits, holding its samples, until Release(), as a slow
// decode does while the player pages on.
class MusicMemoryTest : public MusicPlayerTest {
 protected:
  static constexpr int kWorlds = 30;
  static constexpr size_t kClipBytes = 6u << 20;
  void SetUp() override {
    MusicPlayerTest::SetUp();
    for (int n = 1; n <= kWorlds; ++n) package.Write("Base/Music/Music" + std::to_string(n) + ".wav", Wav(1.0f));
    engine::AudioClip::SetDecoder([this](std::string_view, std::vector<int16_t>& samples, int& channels, int& frequency) {
      samples.assign(kClipBytes / sizeof(int16_t), 0);
      channels = 1;
      frequency = 8000;
      ++running;
      if (holding) gate.wait();
      --running;
      return true;
    });
  }
  void TearDown() override {
    Release();
    MusicPlayer::FinishDecoding();
    engine::AudioClip::SetDecoder(nullptr);
    MusicPlayerTest::TearDown();
  }
  void Hold() { holding = true; }
  void Release() {
    if (holding && !released) opened.set_value();
    released = true;
  }
  // Samples of the menu tracks played so far that something still holds, and of the decodes under way.
  size_t HeldBytes() const {
    size_t total = static_cast<size_t>(running.load()) * kClipBytes;
    for (const auto& weak : played) {
      if (auto clip = weak.lock()) total += clip->Samples().size() * sizeof(int16_t);
    }
    return total;
  }
  void RememberPlaying() {
    std::shared_ptr<engine::AudioClip> clip = MusicPlayer::m_Player->GetAudioSource()->GetClip();
    if (!clip || clip->Name() == "Music36") return;
    for (const auto& weak : played) {
      if (weak.lock() == clip) return;
    }
    played.push_back(clip);
  }

  std::atomic<bool> holding{false};
  std::atomic<int> running{0};
  std::promise<void> opened;
  std::shared_future<void> gate = opened.get_future().share();
  bool released = false;
  std::vector<std::weak_ptr<engine::AudioClip>> played;
};

TEST_F(MusicMemoryTest, PagingThroughManyWorldsKeepsTheDecodedMusicWithinTheBudget) {
  MusicPlayer::PlaySceneMenuMusic(36);
  MusicPlayer::FinishDecoding();
  for (int lap = 0; lap < 2; ++lap) {
    for (int n = 1; n <= kWorlds; ++n) {
      SCOPED_TRACE("lap " + std::to_string(lap) + ", world " + std::to_string(n));
      MusicPlayer::PlaySceneMenuMusic(n);
      Frames(40);  // the world stays in view long enough for its track to be decoded
      MusicPlayer::FinishDecoding();
      ASSERT_EQ(ClipName(), "Music" + std::to_string(n));
      RememberPlaying();
      EXPECT_LE(HeldBytes(), MusicPlayer::kMenuClipBudget);
    }
  }
  // A world that comes back into view plays its own track again.
  MusicPlayer::PlaySceneMenuMusic(3);
  MusicPlayer::FinishDecoding();
  EXPECT_EQ(ClipName(), "Music3");
}

// Decodes slower than the paging: the worlds passed while a track decodes do not each start a decode of
// their own, and the world the carousel ends on still gets its track.
TEST_F(MusicMemoryTest, PagingOnWhileATrackDecodesStartsNoDecodePerWorldPassed) {
  MusicPlayer::PlaySceneMenuMusic(36);
  MusicPlayer::FinishDecoding();
  Hold();
  for (int n = 1; n <= kWorlds; ++n) {
    SCOPED_TRACE("world " + std::to_string(n));
    MusicPlayer::PlaySceneMenuMusic(n);
    Frames(40);
    EXPECT_LE(running.load(), 1);
    EXPECT_LE(HeldBytes(), MusicPlayer::kMenuClipBudget);
  }
  EXPECT_EQ(ClipName(), "Music36") << "the track playing goes on meanwhile";
  EXPECT_EQ(MusicPlayer::PendingMenuMusic(), kWorlds);
  Release();
  MusicPlayer::FinishDecoding();
  EXPECT_EQ(ClipName(), "Music" + std::to_string(kWorlds));
}

// A track whose decode the carousel has moved past is dropped when it arrives, however late that is: the
// menu holds the tracks it played, not whichever decodes happened to be done.
TEST_F(MusicMemoryTest, ADecodeTheCarouselHasMovedPastIsNotKept) {
  MusicPlayer::PlaySceneMenuMusic(36);
  MusicPlayer::FinishDecoding();
  const int64_t withTheDefault = engine::AudioClip::Live().bytes;
  Hold();
  MusicPlayer::PlaySceneMenuMusic(1);
  Frames(40);
  // The decode has begun on its own thread.
  for (int i = 0; i < 5000 && running.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(running.load(), 1) << "world 1's track is decoding";
  MusicPlayer::PlaySceneMenuMusic(2);
  Frames(40);
  Release();
  MusicPlayer::FinishDecoding();
  EXPECT_EQ(ClipName(), "Music2");
  EXPECT_EQ(engine::AudioClip::Live().bytes, withTheDefault + static_cast<int64_t>(kClipBytes))
      << "world 2's track beside the default one, and not world 1's";
}

// A run lets go of the menu tracks it does not play (the default one too, unless it plays it), and the menu
// after the run gets each of them back: the world just played at once, the others and the default track
// decoded again.
TEST_F(MusicMemoryTest, ARunKeepsOnlyItsOwnTrackAndTheMenuAfterItPlaysEveryTrackAgain) {
  struct Case {
    int world;             // the world run; past kWorlds it has no track of its own and plays the default one
    const char* runTrack;  // what the run plays
    bool fromItsMenu;      // the menu played the world's track before the run (else another world's)
  };
  for (const Case& c : {Case{5, "Music5", true}, Case{3, "Music3", false}, Case{kWorlds + 1, "Music36", true}}) {
    SCOPED_TRACE(std::string("a run of world ") + std::to_string(c.world));
    MusicPlayer::PlaySceneMenuMusic(36);
    MusicPlayer::FinishDecoding();
    std::vector<std::weak_ptr<engine::AudioClip>> menu{MusicPlayer::mDefaultMusic};
    for (int n = 1; n <= 5; ++n) {
      MusicPlayer::PlaySceneMenuMusic(n);
      Frames(40);
      MusicPlayer::FinishDecoding();
      ASSERT_EQ(ClipName(), "Music" + std::to_string(n));
      menu.push_back(MusicPlayer::m_Player->GetAudioSource()->GetClip());
    }
    if (c.fromItsMenu) {
      MusicPlayer::PlaySceneMenuMusic(c.world);
      Frames(40);
      MusicPlayer::FinishDecoding();
    }
    MusicPlayer::loadGameMusic(c.world);
    MusicPlayer::PlayScencGameMusic(c.world);
    ASSERT_EQ(ClipName(), c.runTrack);
    const std::shared_ptr<engine::AudioClip> run = MusicPlayer::m_Player->GetAudioSource()->GetClip();
    for (const auto& weak : menu) {
      const auto clip = weak.lock();
      EXPECT_TRUE(!clip || clip == run) << (clip ? clip->Name() : std::string()) << " is still held during the run";
    }
    Frames(30);
    EXPECT_EQ(ClipName(), c.runTrack) << "the run's track plays on";
    // Back in the menu: the world just played, then every other track, then the world again.
    for (int n : {c.world, 2, 36, 4, c.world}) {
      MusicPlayer::PlaySceneMenuMusic(n);
      Frames(40);
      MusicPlayer::FinishDecoding();
      EXPECT_EQ(ClipName(), n > kWorlds ? "Music36" : "Music" + std::to_string(n)) << "the menu of world " << n;
      EXPECT_TRUE(MusicPlayer::IsPlaying());
    }
    EXPECT_NE(MusicPlayer::mDefaultMusic, nullptr) << "the default track is kept again";
  }
}

}  // namespace
