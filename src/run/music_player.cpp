#include "run/music_player.h"

#include <fmt/format.h>

#include <malloc.h>

#include <chrono>
#include <future>

#include "app/core/debuger.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {

// A menu track decoded off the main thread. play: it is still the track the menu asked for last. The
// decode starts once the request has waited `wait` seconds, so paging quickly past worlds decodes none
// of them; `result` is valid from then on.
struct Decoding {
  int number = 0;
  std::optional<float> skip;
  bool play = true;
  float wait = 0.0f;
  std::shared_ptr<engine::AudioClipAsset> asset;
  std::future<std::shared_ptr<engine::AudioClip>> result;
};

void Launch(Decoding& decoding) {
  if (decoding.result.valid()) return;
  decoding.result = std::async(std::launch::async, [asset = std::move(decoding.asset),
                                                    name = "Music" + std::to_string(decoding.number)] {
    return engine::AudioClip::Decode(asset, name, false);
  });
}

// Made at the first decode, after the decoder it runs (a future of std::async waits for its thread when
// it is destroyed, so no decode outlives what it uses).
std::vector<std::unique_ptr<Decoding>>& Decodings() {
  static std::vector<std::unique_ptr<Decoding>> list;
  return list;
}

// Whether a menu track other than the default is being decoded now. Only one at a time: paging on while a
// track decodes would otherwise start one decode per world passed, each holding a whole track's samples
// until it ends, far beyond what the menu keeps.
bool MenuDecodeRunning() {
  for (const auto& decoding : Decodings()) {
    if (decoding->number != MusicPlayer::DefaultTrack && decoding->result.valid()) return true;
  }
  return false;
}

bool PendingDecodeOf(int number) {
  for (const auto& decoding : Decodings()) {
    if (decoding->number == number) return true;
  }
  return false;
}

// The decoded sound a clip stands for, held by the clip or by the sound device it gave its samples to.
size_t SampleBytes(const std::shared_ptr<engine::AudioClip>& clip) { return clip ? clip->SoundBytes() : 0; }

// A decoded clip (a silent stand-in without a decoder holds nothing worth letting go).
bool AudioClipHasSamples(const std::shared_ptr<engine::AudioClip>& clip) { return SampleBytes(clip) > 0; }

// The clip at a package path, or null (with one warning) when the package has none.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
  if (!engine::Resources::Instance().Exists(path)) {
    Debuger::LogWarningFormat("MUSC: no music at \"{0}\"", path);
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

engine::AudioSource* MusicPlayer::Player::createAudioPlayer(engine::GameObject* musicObject) {
  engine::AudioSource* source = musicObject->AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  return source;
}

void MusicPlayer::init() {
  if (m_IsInit && mInstance) return;
  engine::GameObject* object = engine::GameObject::Create(instanceName);
  engine::GameObject::DontDestroyOnLoad(object);
  mInstance = object->AddComponent<MusicPlayer>();
  m_Player = std::make_unique<Player>(Player::createAudioPlayer(object));
  m_GobalPitch = 1.0f;
  m_IsInit = true;
  // The default track stands in for many worlds: it is decoded at once, off the main thread where it can.
  if (!mDefaultMusic && engine::AudioClip::HasDecoder() && engine::Resources::Instance().Exists(BuiltInPath(DefaultTrack))) {
    StartMenuDecode(DefaultTrack, std::nullopt, 0.0f);
    DropPendingPlay();
  }
}

std::shared_ptr<engine::AudioClip> MusicPlayer::DefaultMusic() {
  if (!mDefaultMusic && PendingDecodeOf(DefaultTrack)) FinishDecodingOf(DefaultTrack);
  if (!mDefaultMusic) mDefaultMusic = LoadClip(BuiltInPath(DefaultTrack));
  return mDefaultMusic;
}

bool MusicPlayer::isPlayAssetBundle(int number) { return !MusicTrackSource::Current().IsBuildLevel(number); }

void MusicPlayer::PlayClip(std::shared_ptr<engine::AudioClip> clip, std::optional<float> skip) {
  if (!m_Player) return;
  m_Player->play(std::move(clip), PlayVolume, m_GobalPitch, skip);
}

void MusicPlayer::ReleaseBuiltIn(int number) {
  engine::Resources::Instance().Release(BuiltInPath(number));
  engine::Resources::Instance().UnloadUnused();
}

void MusicPlayer::ReleasePack(int number) {
  MusicTrackSource::Current().ReleaseBundleClip(PackPath(number), number);
  engine::Resources::Instance().Release(PackPath(number));
}

void MusicPlayer::LetMenuMusicGoForTheRun(int runTrack, bool giveBackFreedMemory) {
  engine::AudioSource* source = m_Player ? m_Player->GetAudioSource() : nullptr;
  const std::shared_ptr<engine::AudioClip> playing = source ? source->GetClip() : nullptr;
  // A run's track loaded for an earlier run is loaded again when a run asks for it.
  if (mGameMusicNumber != runTrack && mGameMusic != playing) {
    mGameMusic.reset();
    mGameMusicNumber = -1;
  }
  std::erase_if(mMenuClips, [&](const auto& entry) {
    return entry.second != playing && entry.second != mGameMusic && AudioClipHasSamples(entry.second);
  });
  if (mDefaultMusic && mDefaultMusic != playing && mDefaultMusic != mGameMusic && AudioClipHasSamples(mDefaultMusic)) {
    mDefaultMusic.reset();
  }
  mMenuMusicLetGo = true;
  // While the level loads behind its overlay: the freed samples and what the menu's screens left free in
  // the heap go back to the system, so that the run's resident memory is what the run holds.
  if (giveBackFreedMemory) malloc_trim(0);
}

void MusicPlayer::TakeMenuMusicBack() {
  if (!mMenuMusicLetGo) return;
  mMenuMusicLetGo = false;
  // As at start: the default track stands in for many worlds, so it is decoded again at once.
  if (!mDefaultMusic && !PendingDecodeOf(DefaultTrack) && engine::AudioClip::HasDecoder() &&
      engine::Resources::Instance().Exists(BuiltInPath(DefaultTrack))) {
    const std::string path = BuiltInPath(DefaultTrack);
    std::shared_ptr<engine::AudioClipAsset> asset = engine::Resources::Instance().Load<engine::AudioClipAsset>(path);
    if (!asset) return;
    engine::Resources::Instance().Release(path);
    // Decoded for keeping: a request of the menu plays it.
    auto decoding = std::make_unique<Decoding>();
    decoding->number = DefaultTrack;
    decoding->play = false;
    decoding->asset = std::move(asset);
    Launch(*decoding);
    Decodings().push_back(std::move(decoding));
  }
}

void MusicPlayer::PlaySceneMenuMusic(int trackNumber, std::optional<float> SkipSecond, bool) {
  if (!Ready()) return;
  TakeMenuMusicBack();
  mTryPlayMusic = -1;
  if (MusicTrackSource::Current().IsLockedTrial(trackNumber)) trackNumber = DefaultTrack;
  if (trackNumber == mLastComeInNumber) {
    DropPendingPlay();
    if (!isPlayAssetBundle(trackNumber)) {
      m_Player->RePlayMusic();
    } else {
      PlayClip(DefaultMusic(), SkipSecond);
    }
    return;
  }
  LoadAndPlayMenuMusic(trackNumber, SkipSecond);
}

void MusicPlayer::LoadAndPlayMenuMusic(int number, std::optional<float> SkipSecond) {
  if (!Ready()) return;
  TakeMenuMusicBack();
  if (number == DefaultTrack && !mDefaultMusic && engine::AudioClip::HasDecoder()) {
    StartMenuDecode(number, SkipSecond, 0.0f);
    return;
  }
  if (number == DefaultTrack || isPlayAssetBundle(number)) {
    PlayMenuClip(number, DefaultMusic(), SkipSecond);
    return;
  }
  if (std::shared_ptr<engine::AudioClip> clip = DecodedMenuClip(number)) {
    PlayMenuClip(number, std::move(clip), SkipSecond);
    return;
  }
  if (engine::AudioClip::HasDecoder()) {
    StartMenuDecode(number, SkipSecond, kDecodeSettleSeconds);
    return;
  }
  std::shared_ptr<engine::AudioClip> clip = LoadClip(BuiltInPath(number));
  if (clip) {
    KeepMenuClip(number, clip);
  } else {
    clip = DefaultMusic();
  }
  PlayMenuClip(number, std::move(clip), SkipSecond);
}

void MusicPlayer::PlayMenuClip(int number, std::shared_ptr<engine::AudioClip> clip, std::optional<float> skip) {
  DropPendingPlay();
  engine::AudioSource* source = m_Player->GetAudioSource();
  if (source && clip && source->GetClip() && source->GetClip()->Name() == clip->Name()) return;
  PlayClip(std::move(clip), skip);
  if (mLastComeInNumber > 1 && mLastComeInNumber != number) ReleaseBuiltIn(mLastComeInNumber);
  mLastComeInNumber = number;
}

std::shared_ptr<engine::AudioClip> MusicPlayer::DecodedMenuClip(int number) {
  if (number == DefaultTrack) return mDefaultMusic;
  for (auto it = mMenuClips.begin(); it != mMenuClips.end(); ++it) {
    if (it->first != number) continue;
    auto entry = std::move(*it);
    mMenuClips.erase(it);
    mMenuClips.push_back(std::move(entry));
    return mMenuClips.back().second;
  }
  return nullptr;
}

void MusicPlayer::KeepMenuClip(int number, std::shared_ptr<engine::AudioClip> clip) {
  if (!clip || number == DefaultTrack) return;
  std::erase_if(mMenuClips, [number](const auto& entry) { return entry.first == number; });
  mMenuClips.emplace_back(number, std::move(clip));
  // The oldest go first; the newest stays whatever its size. Silent clips (headless) cost nothing.
  size_t total = 0;
  for (const auto& entry : mMenuClips) total += SampleBytes(entry.second);
  while (mMenuClips.size() > 1 && total > kMenuClipBudget) {
    total -= SampleBytes(mMenuClips.front().second);
    mMenuClips.erase(mMenuClips.begin());
  }
}

void MusicPlayer::StartMenuDecode(int number, std::optional<float> skip, float wait) {
  // A request still waiting to start is not needed any more.
  std::erase_if(Decodings(), [number](const auto& decoding) {
    return decoding->number != number && decoding->number != DefaultTrack && !decoding->result.valid();
  });
  for (auto& decoding : Decodings()) {
    decoding->play = decoding->number == number;
    if (decoding->play) decoding->skip = skip;
  }
  for (auto& decoding : Decodings()) {
    if (decoding->number == number) return;  // already on its way
  }
  const std::string path = BuiltInPath(number);
  std::shared_ptr<engine::AudioClipAsset> asset;
  if (engine::Resources::Instance().Exists(path)) asset = engine::Resources::Instance().Load<engine::AudioClipAsset>(path);
  if (!asset) {
    Debuger::LogWarning(fmt::format("MUSC: no music at \"{0}\"", path));
    PlayMenuClip(number, DefaultMusic(), skip);
    return;
  }
  // The decode holds the bytes; the package's copy can go.
  engine::Resources::Instance().Release(path);
  auto decoding = std::make_unique<Decoding>();
  decoding->number = number;
  decoding->skip = skip;
  decoding->wait = wait;
  decoding->asset = std::move(asset);
  if (wait <= 0.0f) Launch(*decoding);
  Decodings().push_back(std::move(decoding));
}

void MusicPlayer::DropPendingPlay() {
  for (auto& decoding : Decodings()) decoding->play = false;
}

int MusicPlayer::PendingMenuMusic() {
  for (const auto& decoding : Decodings()) {
    if (decoding->play) return decoding->number;
  }
  return -1;
}

void MusicPlayer::Arrived(int number, std::shared_ptr<engine::AudioClip> clip, bool play, std::optional<float> skip) {
  if (!clip) {
    Debuger::LogWarning(fmt::format("MUSC: the music \"{0}\" cannot be decoded", BuiltInPath(number)));
    clip = number == DefaultTrack ? nullptr : DefaultMusic();
  } else if (number == DefaultTrack) {
    mDefaultMusic = clip;
  } else if (play) {
    KeepMenuClip(number, clip);
  }
  // A track the carousel has moved past since its decode began is not kept: what the menu holds is the
  // tracks it played, whichever decodes happened to be done when the player paged on.
  // A menu paused meanwhile (the app in the background) stays silent.
  if (play && Ready() && m_Player->mState != Player::State::Paused) PlayMenuClip(number, std::move(clip), skip);
}

void MusicPlayer::Update() {
  auto& list = Decodings();
  for (size_t i = 0; i < list.size();) {
    Decoding& decoding = *list[i];
    if (!decoding.result.valid() && !decoding.play && decoding.number != DefaultTrack) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));  // wanted no more, never started
      continue;
    }
    if (!decoding.result.valid()) {
      decoding.wait -= engine::Time::UnscaledDeltaTime();
      if (decoding.wait <= 0.0f && (decoding.number == DefaultTrack || !MenuDecodeRunning())) Launch(decoding);
      ++i;
      continue;
    }
    if (decoding.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++i;
      continue;
    }
    std::unique_ptr<Decoding> done = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    Arrived(done->number, done->result.get(), done->play, done->skip);
  }
}

std::shared_ptr<engine::AudioClip> MusicPlayer::FinishDecodingOf(int number) {
  auto& list = Decodings();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->number != number) continue;
    std::unique_ptr<Decoding> done = std::move(*it);
    list.erase(it);
    Launch(*done);
    std::shared_ptr<engine::AudioClip> clip = done->result.get();
    Arrived(done->number, clip, done->play, done->skip);
    return clip;
  }
  return nullptr;
}

void MusicPlayer::FinishDecoding() {
  auto& list = Decodings();
  while (!list.empty()) {
    std::unique_ptr<Decoding> done = std::move(list.front());
    list.erase(list.begin());
    Launch(*done);
    Arrived(done->number, done->result.get(), done->play, done->skip);
  }
}

bool MusicPlayer::ifAssetMusicExists(int trackNumber) {
  const MusicTrackSource& source = MusicTrackSource::Current();
  if (!source.IsReadBundles()) return true;
  return source.BundleExists(PackPath(trackNumber));
}

void MusicPlayer::PlaySceneTryMusic(int trackNumber, std::optional<float> SkipSecond) {
  if (!Ready() || trackNumber == mTryPlayMusic || !isPlayAssetBundle(trackNumber)) return;
  TakeMenuMusicBack();
  Debuger::Log(fmt::format("PlaySceneTryMusic = {0}", trackNumber));
  DropPendingPlay();
  const std::string path = PackPath(trackNumber);
  auto arrive = [trackNumber, SkipSecond](std::shared_ptr<engine::AudioClip> clip) {
    if (!Ready()) return;
    Debuger::LogFormat("AssetBundleManager = {0}", clip ? clip->Name() : std::string("null"));
    if (!clip) clip = DefaultMusic();
    m_Player->StopMusic();
    PlayClip(clip, SkipSecond);
    if (mTryPlayMusic != trackNumber && mTryPlayMusic > 1) ReleasePack(mTryPlayMusic);
    mTryPlayMusic = trackNumber;
  };
  if (MusicTrackSource::Current().IsReadBundles()) {
    MusicTrackSource::Current().LoadBundleClip(path, trackNumber, arrive);
    return;
  }
  std::shared_ptr<engine::AudioClip> clip = LoadClip(path);
  mTryPlayMusic = trackNumber;
  m_Player->StopMusic();
  PlayClip(clip ? clip : DefaultMusic(), SkipSecond);
}

void MusicPlayer::loadGameMusic(int number) {
  if (isPlayAssetBundle(number)) {
    const std::string path = PackPath(number);
    if (MusicTrackSource::Current().IsReadBundles()) {
      MusicTrackSource::Current().LoadBundleClip(path, number, [number](std::shared_ptr<engine::AudioClip> clip) {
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
  if (number == mLastComeInNumber && m_Player && m_Player->GetAudioSource() && m_Player->GetAudioSource()->GetClip()) {
    LetMenuMusicGoForTheRun(number, true);
    return;
  }
  // A menu track decoded (or being decoded) for this world serves the run.
  DropPendingPlay();
  std::shared_ptr<engine::AudioClip> decoded = PendingDecodeOf(number) ? FinishDecodingOf(number) : nullptr;
  mGameMusic = decoded ? std::move(decoded) : DecodedMenuClip(number);
  if (!mGameMusic) mGameMusic = LoadClip(BuiltInPath(number));
  if (!mGameMusic) mGameMusic = DefaultMusic();
  mGameMusicNumber = number;
  mAssetsLoadProcess = 1.0f;
  LetMenuMusicGoForTheRun(number, true);
}

void MusicPlayer::PlayScencGameMusic(int trackNumber, std::optional<float> SkipSecond) {
  if (!Ready()) return;
  mTryPlayMusic = -1;
  DropPendingPlay();
  engine::AudioSource* source = m_Player->GetAudioSource();
  if (trackNumber == mLastComeInNumber && !isPlayAssetBundle(trackNumber) && source && source->GetClip()) {
    m_Player->RePlayMusic();
    LetMenuMusicGoForTheRun(trackNumber);
    return;
  }
  // The track is loaded here when level entry did not load it.
  if (!mGameMusic || mGameMusicNumber != trackNumber) loadGameMusic(trackNumber);
  mLastComeInNumber = trackNumber;
  Debuger::Log("PlayScencGameMusic load");
  if (mGameMusic) PlayClip(mGameMusic, SkipSecond);
  // The run starts: what its first frames freed (the pixels of the world's textures, decoded for their
  // upload) goes back to the system too, so the run's resident memory is what it holds.
  LetMenuMusicGoForTheRun(trackNumber, true);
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
  DropPendingPlay();
  if (Ready()) m_Player->StopMusic();
}

void MusicPlayer::setPitch(float newPitch) {
  if (Ready()) m_Player->SetPitch(newPitch);
}

void MusicPlayer::setMute(bool IsMute) {
  if (Ready()) m_Player->mute(IsMute);
}

void MusicPlayer::setVolume(float v) {
  if (Ready()) m_Player->SetVolume(v);
}

bool MusicPlayer::IsPlaying() { return m_Player && m_Player->mState == Player::State::Playing; }
