// Tile sounds: the main source through the limiter, the alternate source, and one-shot sounds on a lent
// sound object.

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "runstate/run_state.h"
#include "track/geometry_pools.h"
#include "save/records/user_settings.h"
#include "track/tile.h"
#include "track/tile_val.h"

namespace {

constexpr float kLimitedVolume = 0.5f;
constexpr float kLaserTriggerVolume = 1.0f;
constexpr float kJumpVolume = 0.6f;
constexpr float kSoftJumpVolume = 0.25f;

bool SoundsAllowed() { return UserSettings::IsSoundOn() && !RunView::DisableSounds(); }

// One limiter slot: up to maxCount sounds back to back; once the window has passed since the latest
// accepted sound the count starts again at 1, whatever it had reached. The window is looked at first on
// purpose: counting on below the limit regardless of time would let a lone sound of long ago use up half
// of the next burst, so a row of two risers firing together would be heard as one.
bool Admit(int& count, float& last, int maxCount, float window, float now) {
  if (now - last > window) {
    count = 1;
  } else if (count < maxCount) {
    ++count;
  } else {
    return false;
  }
  last = now;
  return true;
}

}  // namespace

bool Tile::PlaySound() {
  if (!SoundsAllowed() || !RunView::GameStarted()) return false;
  if (!HasAudio) {
    Debuger::Log(fmt::format("TILE: ERROR: Attempt to PlaySound() on a tile WITHOUT a predefined sound effect: {0}",
                             ToString()));
    return false;
  }
  if (!AudioPlayer) {
    Debuger::Log(fmt::format("Tile: No Audio Player attached when Has Audio Set to true with danger type: {0}",
                             danger_types::Name(dangerType)));
    return false;
  }
  if (!hasLimitedAudioPlay) {
    const bool laserTrigger = TypeVal == static_cast<int>(TileVal::TriggerRedLaser) ||
                              TypeVal == static_cast<int>(TileVal::TriggerGreenLaser);
    AudioPlayer->SetVolume(laserTrigger ? kLaserTriggerVolume : kLimitedVolume);
    AudioPlayer->Play();
    return true;
  }
  const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
  if (IsMover) {
    if (!Admit(currentMoverPlayingAudioSources, currentMoverPlayLast, max_mover_time_played,
               max_mover_time_between_plays, now)) {
      return false;
    }
  } else {
    const int slot = static_cast<int>(dangerType);
    if (slot < 0 || slot >= danger_types::Count) return false;
    if (!Admit(currentPlayingAudioSources[static_cast<size_t>(slot)], timePlayLasts[static_cast<size_t>(slot)],
               max_times_played, max_time_between_plays, now)) {
      return false;
    }
  }
  AudioPlayer->SetVolume(kLimitedVolume);
  AudioPlayer->Play();
  return true;
}

bool Tile::PlayAltSound() {
  if (!SoundsAllowed()) return false;
  if (!HasAltAudio) {
    Debuger::LogError(fmt::format(
        "TILE: ERROR: Attempt to PlayAltSound() on a tile WITHOUT a predefined sound effect: {0}", ToString()));
    return false;
  }
  if (!AltAudioPlayer) return false;
  AltAudioPlayer->SetVolume(kLimitedVolume);
  AltAudioPlayer->Play();
  return true;
}

bool Tile::PlayNewSound(AudioName soundName) {
  if (!SoundsAllowed()) return false;
  engine::Transform* lent = GeometryPools::Current().GetGeo(::PrefabID(PrefabType::General, PrefabName::Sound));
  engine::AudioSource* source = lent ? lent->GetGameObject()->GetComponent<engine::AudioSource>() : nullptr;
  if (!source) return false;
  lent->SetParent(RootTransform, false);
  lent->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  const auto clip = RunView::Sounds().find(soundName);
  source->SetClip(clip != RunView::Sounds().end() ? clip->second : nullptr);
  if (soundName == AudioName::Jump) {
    source->SetVolume(TypeVal == static_cast<int>(TileVal::BeanLv34Jump1Tile) ? kSoftJumpVolume : kJumpVolume);
  }
  source->Play();
  return true;
}
