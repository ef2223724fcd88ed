#include "run/music_player.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace {

// The clip at a package path, or null (with one warning) when the package has none.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
  if (!engine::Resources::Instance().Exists(path)) {
    Debuger::LogWarning("MUSC: no music at \"" + path + "\"");
    return nullptr;
  }
  return engine::AudioClip::Load(path);
}

}  // namespace

// ---- Player ----

void MusicPlayer::Player::play(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch,
                               std::optional<float> skipSeconds) {
  engine::AudioSource* source = GetAudioSource();
  if (!source) return;
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetTime(skipSeconds.value_or(0.0f));
  PlayMusic();
}

void MusicPlayer::Player::PlayMusic() {
  m_AudioPlayerTime = 0.0f;
  if (engine::AudioSource* source = GetAudioSource()) source->Play();
  mState = State::Playing;
}

void MusicPlayer::Player::PauseMusic() {
  if (mState == State::Paused) return;
  if (engine::AudioSource* source = GetAudioSource()) {
    m_AudioPlayerTime = source->Time();
    source->Stop();
  }
  mState = State::Paused;
}

void MusicPlayer::Player::UnPause() {
  if (m_AudioPlayerTime > 0.0f) {
    if (engine::AudioSource* source = GetAudioSource()) {
      source->SetTime(m_AudioPlayerTime);
      source->Play();
    }
    mState = State::Playing;
  } else {
    RePlayMusic();
  }
}

void MusicPlayer::Player::RePlayMusic() {
  if (engine::AudioSource* source = GetAudioSource()) {
    source->SetTime(0.0f);
    source->Play();
  }
  mState = State::Playing;
}

void MusicPlayer::Player::StopMusic() {
  if (engine::AudioSource* source = GetAudioSource()) {
    source->Stop();
    source->SetTime(0.0f);
  }
  m_AudioPlayerTime = 0.0f;
  mState = State::Ready;
}

void MusicPlayer::Player::mute(bool on) {
  if (engine::AudioSource* source = GetAudioSource()) source->SetMute(on);
}

void MusicPlayer::Player::SetVolume(float volume) {
  if (engine::AudioSource* source = GetAudioSource()) source->SetVolume(volume);
}

void MusicPlayer::Player::SetPitch(float pitch) {
  if (engine::AudioSource* source = GetAudioSource()) source->SetPitch(pitch);
}

void MusicPlayer::Player::clear() {
  if (engine::AudioSource* source = GetAudioSource()) {
    source->Stop();
    source->SetClip(nullptr);
  }
}

// ---- MusicPlayer ----

void MusicPlayer::init() {
  if (m_IsInit && mInstance) return;
  engine::GameObject* object = engine::GameObject::Create(instanceName);
  engine::GameObject::DontDestroyOnLoad(object);
  mInstance = object->AddComponent<MusicPlayer>();
  engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  m_Player = std::make_unique<Player>(source);
  m_GobalPitch = 1.0f;
  m_IsInit = true;
}

void MusicPlayer::ResetForTests() {
  if (MusicPlayer* instance = mInstance.Get()) engine::Object::DestroyImmediate(instance->GetGameObject());
  mInstance = nullptr;
  m_Player.reset();
  m_IsInit = false;
  isEnabled = true;
  mDefaultMusic.reset();
  mGameMusic.reset();
  mGameMusicNumber = -1;
  mLastComeInNumber = -1;
  mTryPlayMusic = -1;
  mAssetsLoadProcess = 0.0f;
  m_GobalPitch = 1.0f;
}

std::shared_ptr<engine::AudioClip> MusicPlayer::DefaultMusic() {
  if (!mDefaultMusic) mDefaultMusic = LoadClip(BuiltInPath(DefaultTrack));
  return mDefaultMusic;
}

bool MusicPlayer::isPlayAssetBundle(int number) { return isBuildLevel ? !isBuildLevel(number) : false; }

void MusicPlayer::PlayClip(std::shared_ptr<engine::AudioClip> clip, std::optional<float> skip) {
  if (!m_Player) return;
  m_Player->play(std::move(clip), PlayVolume, m_GobalPitch, skip);
}

void MusicPlayer::ReleaseBuiltIn(int number) {
  engine::Resources::Instance().Release(BuiltInPath(number));
  engine::Resources::Instance().UnloadUnused();
}

void MusicPlayer::ReleasePack(int number) {
  if (releaseBundleClip) releaseBundleClip(PackPath(number), number);
  engine::Resources::Instance().Release(PackPath(number));
}

void MusicPlayer::PlaySceneMenuMusic(int trackNumber, std::optional<float> skipSecond, bool) {
  if (!Ready()) return;
  mTryPlayMusic = -1;
  if (isLockedTrial && isLockedTrial(trackNumber)) trackNumber = DefaultTrack;
  if (trackNumber == mLastComeInNumber) {
    if (!isPlayAssetBundle(trackNumber)) {
      m_Player->RePlayMusic();
    } else {
      PlayClip(DefaultMusic(), skipSecond);
    }
    return;
  }
  LoadAndPlayMenuMusic(trackNumber, skipSecond);
}

void MusicPlayer::LoadAndPlayMenuMusic(int number, std::optional<float> skipSecond) {
  if (!Ready()) return;
  std::shared_ptr<engine::AudioClip> clip =
      number != DefaultTrack && !isPlayAssetBundle(number) ? LoadClip(BuiltInPath(number)) : DefaultMusic();
  if (!clip) clip = DefaultMusic();
  engine::AudioSource* source = m_Player->GetAudioSource();
  if (source && clip && source->GetClip() && source->GetClip()->Name() == clip->Name()) return;
  PlayClip(clip, skipSecond);
  if (mLastComeInNumber > 1 && mLastComeInNumber != number) ReleaseBuiltIn(mLastComeInNumber);
  mLastComeInNumber = number;
}

void MusicPlayer::PlaySceneTryMusic(int trackNumber, std::optional<float> skipSecond) {
  if (!Ready() || trackNumber == mTryPlayMusic || !isPlayAssetBundle(trackNumber)) return;
  Debuger::Log(fmt::format("PlaySceneTryMusic = {0}", trackNumber));
  const std::string path = PackPath(trackNumber);
  auto arrive = [trackNumber, skipSecond](std::shared_ptr<engine::AudioClip> clip) {
    if (!Ready()) return;
    Debuger::Log(std::string("AssetBundleManager = ") + (clip ? clip->Name() : "null"));
    if (!clip) clip = DefaultMusic();
    m_Player->StopMusic();
    PlayClip(clip, skipSecond);
    if (mTryPlayMusic != trackNumber && mTryPlayMusic > 1) ReleasePack(mTryPlayMusic);
    mTryPlayMusic = trackNumber;
  };
  if (isReadBundles && isReadBundles() && loadBundleClip) {
    loadBundleClip(path, trackNumber, arrive);
    return;
  }
  std::shared_ptr<engine::AudioClip> clip = LoadClip(path);
  mTryPlayMusic = trackNumber;
  m_Player->StopMusic();
  PlayClip(clip ? clip : DefaultMusic(), skipSecond);
}

void MusicPlayer::loadGameMusic(int number) {
  if (isPlayAssetBundle(number)) {
    const std::string path = PackPath(number);
    if (isReadBundles && isReadBundles() && loadBundleClip) {
      loadBundleClip(path, number, [number](std::shared_ptr<engine::AudioClip> clip) {
        mGameMusic = clip ? clip : DefaultMusic();
        mGameMusicNumber = number;
        if (number != mLastComeInNumber && mLastComeInNumber > 1) ReleasePack(mLastComeInNumber);
        mLastComeInNumber = number;
        mAssetsLoadProcess = 1.0f;
      });
      return;
    }
    mGameMusic = LoadClip(path);
    if (!mGameMusic) mGameMusic = DefaultMusic();
    mGameMusicNumber = number;
    mAssetsLoadProcess = 1.0f;
    return;
  }
  // The track the menu already plays is reused.
  if (number == mLastComeInNumber && m_Player && m_Player->GetAudioSource() && m_Player->GetAudioSource()->GetClip()) return;
  mGameMusic = LoadClip(BuiltInPath(number));
  if (!mGameMusic) mGameMusic = DefaultMusic();
  mGameMusicNumber = number;
  mAssetsLoadProcess = 1.0f;
}

void MusicPlayer::PlayScencGameMusic(int trackNumber, std::optional<float> skipSecond) {
  if (!Ready()) return;
  mTryPlayMusic = -1;
  engine::AudioSource* source = m_Player->GetAudioSource();
  if (trackNumber == mLastComeInNumber && !isPlayAssetBundle(trackNumber) && source && source->GetClip()) {
    m_Player->RePlayMusic();
    return;
  }
  // The track is loaded here when level entry did not load it.
  if (!mGameMusic || mGameMusicNumber != trackNumber) loadGameMusic(trackNumber);
  mLastComeInNumber = trackNumber;
  Debuger::Log("PlayScencGameMusic load");
  if (mGameMusic) PlayClip(mGameMusic, skipSecond);
}

float MusicPlayer::GetCurrentTime() {
  if (!m_Player) return 0.0f;
  engine::AudioSource* source = m_Player->GetAudioSource();
  return source && source->GetClip() ? source->Time() : 0.0f;
}

float MusicPlayer::SetCurrentTime(float time) {
  if (!m_Player) return 0.0f;
  engine::AudioSource* source = m_Player->GetAudioSource();
  if (source && source->GetClip()) source->SetTime(time);
  return 0.0f;
}

void MusicPlayer::Pause() {
  if (Ready()) m_Player->PauseMusic();
}

void MusicPlayer::Unpause() {
  if (Ready()) m_Player->UnPause();
}

void MusicPlayer::Stop() {
  if (Ready()) m_Player->StopMusic();
}

void MusicPlayer::setPitch(float newPitch) {
  if (Ready()) m_Player->SetPitch(newPitch);
}

void MusicPlayer::setMute(bool isMute) {
  if (Ready()) m_Player->mute(isMute);
}

void MusicPlayer::setVolume(float v) {
  if (Ready()) m_Player->SetVolume(v);
}

bool MusicPlayer::IsPlaying() { return m_Player && m_Player->mState == Player::State::Playing; }
