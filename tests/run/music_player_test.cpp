// The music: which track plays for the menu and the run, the playback time through pause and resume, and
// the switch that silences every request. The tracks are short WAV files in a package of the test's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/resources/resources.h"
#include "run/music_player.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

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
    MusicPlayer::ResetForTests();
    MusicPlayer::init();
  }
  void TearDown() override {
    MusicPlayer::ResetForTests();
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
  MusicPlayer::isLockedTrial = [](int level) { return level == 2; };
  MusicPlayer::PlaySceneMenuMusic(2);
  EXPECT_EQ(ClipName(), "Music36");
  MusicPlayer::isLockedTrial = nullptr;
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

}  // namespace
