#pragma once
// MusicPlayer: the one music component of the process, a class-wide front over a persistent object
// "MusicPlayer" with one looping source (wrapped by Player). It picks the track for the menu, a preview
// and the run, loads it from the package ("Base/Music/Music<n>", the default track 36) or from downloaded
// content ("Pack/Music/Music<n>"), and offers pause, resume, stop, mute, volume, pitch and the playback
// position that checkpoints store and revives restore. Every request is ignored while isEnabled is false.
//
// What the level tables and the downloaded content answer comes through MusicTrackSource below, answered by
// the home screen's level catalogue (installed by the shell's wiring); without it every track is built in and no trial is locked.
//
// Menu tracks stay decoded once played (the default track always, the latest others up to a memory
// budget), so paging back and forth through the carousel decodes nothing again. Where a real decoder is
// installed (the window), a menu track not yet decoded is decoded off the main thread once its world has
// stayed in view a moment (with the window's stream opener, "decoded" is the stream opened: the clip keeps
// the track's encoded bytes): the track playing keeps playing until the new one is ready, so a carousel move
// never waits for a decode, and a decode the carousel has moved past is dropped when it ends, so what the
// menu holds does not depend on how fast decodes were. Without one
// (headless) the clip is a silent one of the track's length, made at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/seam.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

// Where the music player's tracks come from: the level tables and the downloaded content.
class MusicTrackSource : public Seam<MusicTrackSource> {
 public:
  virtual ~MusicTrackSource() = default;
  // Whether the level's track is built into the package; true.
  virtual bool IsBuildLevel(int level) const { return true; }
  // Whether the level is a trial level that is not unlocked yet (its menu music is the default track); false.
  virtual bool IsLockedTrial(int level) const { return false; }
  // Whether downloaded content is in use (downloaded tracks then come from bundles); false.
  virtual bool IsReadBundles() const { return false; }
  // Starts loading a downloaded track's bundle under a key; done is called with the clip or null. Nothing.
  virtual void LoadBundleClip(const std::string& path, int key,
                              std::function<void(std::shared_ptr<engine::AudioClip>)> done) const {}
  // Releases a downloaded track's bundle and stops its load; nothing.
  virtual void ReleaseBundleClip(const std::string& path, int key) const {}
  // Whether a downloaded track's bundle is on the device (asked only while downloaded content is in use);
  // false.
  virtual bool BundleExists(const std::string& path) const { return false; }
};

class MusicPlayer : public engine::Component {
 public:
  static constexpr const char* instanceName = "MusicPlayer";
  static constexpr const char* Resource_Music_Folder_Name = "Base/Music";
  static constexpr const char* Assets_Music_Folder_Name = "Pack/Music";
  static constexpr int DefaultTrack = 36;
  // The built-in tracks are this path followed by the track number; the default track's path in full.
  static constexpr const char* BuiltInMusicPath = "Base/Music/Music";
  static constexpr const char* DefaultMusicPath = "Base/Music/Music36";
  static constexpr float PlayVolume = 0.9f;
  static constexpr float defaultFadeTime = 2.0f;

  // The wrapper of the one source.
  class Player {
   public:
    enum class State : int { Ready = 0, Playing = 1, FadingIn = 2, FadingOut = 3, Paused = 4 };
    explicit Player(engine::AudioSource* source) : m_Player(source) {}
    // The music object's looping source (a source plays only when asked).
    static engine::AudioSource* createAudioPlayer(engine::GameObject* musicObject);
    engine::AudioSource* GetAudioSource() const { return m_Player.Get(); }
    void play(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch, std::optional<float> skipSeconds);
    void PlayMusic();
    void PauseMusic();
    void RePlayMusic();
    void UnPause();
    void StopMusic();
    void mute(bool on);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void clear();
    State mState = State::Ready;
    float m_AudioPlayerTime = 0.0f;

   private:
    engine::Handle<engine::AudioSource> m_Player;
  };

  // The sound of the menu tracks kept beside the default track (about three tracks of three minutes), held
  // decoded, by the sound device or as a stream's encoded bytes (AudioClip::SoundBytes).
  static constexpr size_t kMenuClipBudget = 48u << 20;
  // How long a world stays in view before its menu track is decoded (real seconds): paging quickly past
  // worlds decodes none of them, and the track playing goes on meanwhile.
  static constexpr float kDecodeSettleSeconds = 0.35f;

  static inline engine::Handle<MusicPlayer> mInstance;
  static inline std::unique_ptr<Player> m_Player;
  static inline float m_GobalPitch = 1.0f;
  static inline bool isEnabled = true;
  static inline bool m_IsInit = false;
  static inline std::shared_ptr<engine::AudioClip> mDefaultMusic;
  static inline std::shared_ptr<engine::AudioClip> mGameMusic;
  // The track mGameMusic holds; -1 before the first load.
  static inline int mGameMusicNumber = -1;
  static inline int mLastComeInNumber = -1;
  static inline int mTryPlayMusic = -1;
  static inline float mAssetsLoadProcess = 0.0f;

  // Creates the music object once.
  static void init();
  static void PlaySceneMenuMusic(int trackNumber, std::optional<float> SkipSecond = std::nullopt, bool isGoheavy = false);
  static void LoadAndPlayMenuMusic(int number, std::optional<float> SkipSecond = std::nullopt);
  static void PlaySceneTryMusic(int trackNumber, std::optional<float> SkipSecond = std::nullopt);
  // Loads the run's track before the level is entered.
  static void loadGameMusic(int number);
  // Plays the run's track from the start (or SkipSecond).
  static void PlayScencGameMusic(int trackNumber, std::optional<float> SkipSecond = std::nullopt);
  static float GetCurrentTime();
  static float SetCurrentTime(float time);
  static void Pause();
  static void Unpause();
  static void Stop();
  // Kept without a caller: one of the operations MusicPlayer offers; nothing in the game uses it yet.
  static void setPitch(float newPitch);
  static void setMute(bool IsMute);
  static void setVolume(float v);
  static bool isPlayAssetBundle(int number);
  // The progress (0 to 1) of the run track's bundle load, as the bundle loader reports it.
  static void assetBundleProcess(float f) { mAssetsLoadProcess = f; }
  // While downloaded content is in use, whether the level's track bundle is on the device; else true.
  static bool ifAssetMusicExists(int trackNumber);
  // The menu track waiting for its decode, -1 when none.
  static int PendingMenuMusic();
  // Waits for every decode in progress and plays what it was for (tests, and level entry).
  static void FinishDecoding();
  // Polls the decodes in progress.
  void Update() override;
  // Whether the music is playing now (the player is in its playing state).
  static bool IsPlaying();
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

  static std::string BuiltInPath(int number) {
    return number == DefaultTrack ? std::string(DefaultMusicPath) : BuiltInMusicPath + std::to_string(number);
  }
  static std::string PackPath(int number) { return std::string(Assets_Music_Folder_Name) + "/Music" + std::to_string(number); }

 private:
  static bool Ready() { return isEnabled && m_Player != nullptr; }
  static std::shared_ptr<engine::AudioClip> DefaultMusic();
  static void PlayClip(std::shared_ptr<engine::AudioClip> clip, std::optional<float> skip);
  static void ReleaseBuiltIn(int number);
  static void ReleasePack(int number);
  // The menu track's clip if it is decoded already (the default track's for 36).
  static std::shared_ptr<engine::AudioClip> DecodedMenuClip(int number);
  static void KeepMenuClip(int number, std::shared_ptr<engine::AudioClip> clip);
  static void PlayMenuClip(int number, std::shared_ptr<engine::AudioClip> clip, std::optional<float> skip);
  static void StartMenuDecode(int number, std::optional<float> skip, float wait);
  // A menu track still decoding stops waiting to be played (something else plays now).
  static void DropPendingPlay();
  // The clip the decode of a track gave (null when none was under way or it failed).
  static std::shared_ptr<engine::AudioClip> FinishDecodingOf(int number);
  static void Arrived(int number, std::shared_ptr<engine::AudioClip> clip, bool play, std::optional<float> skip);
  // A run plays its own track: the menu tracks kept decoded (the default one too, unless the run plays
  // it) are let go for the run, and decoded again when the menu asks for them (the default at once, in
  // the background, at the menu's first request).
  static void LetMenuMusicGoForTheRun(int runTrack, bool giveBackFreedMemory = false);
  static void TakeMenuMusicBack();
  static inline bool mMenuMusicLetGo = false;
  // Decoded menu tracks, the most recently played last.
  static inline std::vector<std::pair<int, std::shared_ptr<engine::AudioClip>>> mMenuClips;
};
