#pragma once
// The part of the run controller's class-wide state and entry points that the tile rules use: whether the
// run has started, the one-shot sound table, the death and scoring calls and the run flags the rules read
// or set. GameManager derives from it.
//
// The run's death, fall and scoring are not built yet, so those calls are hooks: each is recorded (tests
// read the records) and then handed to the matching std::function when one is installed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

#include "runstate/run_state.h"
#include "track/audio_name.h"
#include "track/ball_tile_hooks.h"
#include "track/tile_types.h"

class GameManagerTileRules {
 public:
  using DangerType = tile_types::DangerType;
  using PickupType = tile_types::PickupType;

  // The first touch has started the run.
  static inline bool& GameStarted = RunView::s_state.gameStarted;
  // The ball cannot die (it is inside a pipe).
  static inline bool& Game_Not_Death = BallTileHooks::GameNotDeath;
  // While set, tiles keep the materials their pooled pieces carry.
  static inline bool& DisableMaterialSwitching = RunView::s_state.disableMaterialSwitching;
  // The ball was killed by a hazard in this run.
  static inline bool& debugBallKilled = RunView::s_state.debugBallKilled;
  // The one-shot sounds by name.
  static inline std::map<AudioName, std::shared_ptr<engine::AudioClip>>& Sounds = RunView::s_state.sounds;
  // Fills Sounds from the package's "Sounds/<name>" clips; a missing clip is logged by the loader and left out.
  static void LoadSounds() {
    Sounds.clear();
    for (const audio_names::Entry& e : audio_names::All) {
      if (auto clip = engine::AudioClip::Load("Sounds/" + std::string(e.clip))) Sounds[e.name] = std::move(clip);
    }
  }

  struct Kill {
    DangerType killingDangerType;
    bool isClone;
    friend bool operator==(const Kill&, const Kill&) = default;
  };
  struct Score {
    PickupType pickupType;
    int crownIndex;
    friend bool operator==(const Score&, const Score&) = default;
  };
  static inline std::vector<Kill> Kills;
  static inline std::vector<bool> Falls;  // isClone of each fall
  static inline std::vector<Score> Scores;
  static inline std::function<void(DangerType, bool)> KillBallHook;
  static inline std::function<void(bool)> FallToDeathHook;
  static inline std::function<void(PickupType, int)> ApplyScoreForHook;

  // Kills the ball by that hazard.
  static void KillBall(DangerType killingDangerType, bool isClone) {
    Kills.push_back({killingDangerType, isClone});
    if (KillBallHook) KillBallHook(killingDangerType, isClone);
  }
  // The ball falls off the track and dies.
  static void FallToDeath(bool isClone) {
    Falls.push_back(isClone);
    if (FallToDeathHook) FallToDeathHook(isClone);
  }
  // A crown kind fills its crown slot; every other kind adds a gem and a point.
  static void ApplyScoreFor(PickupType pickupType, int crownIndex) {
    Scores.push_back({pickupType, crownIndex});
    if (ApplyScoreForHook) ApplyScoreForHook(pickupType, crownIndex);
  }
};
