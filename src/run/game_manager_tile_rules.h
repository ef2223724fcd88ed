#pragma once
// The part of the run controller's class-wide state and entry points that the tile rules use: whether the
// run has started, the one-shot sound table, the death and scoring calls and the run flags the rules read
// or set. GameManager derives from it.
//
// The tile rules' death, fall and scoring calls are recorded (tests read the records) and then handed to
// the run controller through RunTileEntries, which the shell's wiring installs; a test installs its own.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/seam.h"
#include "engine/audio/audio_clip.h"

#include "runstate/run_state.h"
#include "track/audio_name.h"
#include "track/ball_tile_hooks.h"
#include "track/tile_types.h"

// Where the tile rules' kills, falls and scores and the board's end portal go: the run controller's entries.
// Each operation here is the answer while nobody is installed: nothing happens.
class RunTileEntries : public Seam<RunTileEntries> {
 public:
  using DangerType = tile_types::DangerType;
  using PickupType = tile_types::PickupType;
  virtual ~RunTileEntries() = default;
  virtual void KillBall(DangerType /*killingDangerType*/, bool /*isClone*/) const {}
  virtual void FallToDeath(bool /*isClone*/) const {}
  virtual void ApplyScoreFor(PickupType /*pickupType*/, int /*crownIndex*/) const {}
  // Places the exit portal at the track's last row.
  virtual void PlaceEndPortal(int /*row*/) const {}
};

class GameManagerTileRules {
 public:
  using DangerType = tile_types::DangerType;
  using PickupType = tile_types::PickupType;

  // Fills the run's sound table from the package's "Sounds/<name>" clips; a missing clip is logged by the loader and left out.
  static void LoadSounds() {
    std::map<AudioName, std::shared_ptr<engine::AudioClip>>& sounds = RunView::s_state.sounds;
    sounds.clear();
    for (const audio_names::Entry& e : audio_names::All) {
      if (auto clip = engine::AudioClip::Load("Sounds/" + std::string(e.clip))) sounds[e.name] = std::move(clip);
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

  // Kills the ball by that hazard.
  static void KillBall(DangerType killingDangerType, bool isClone) {
    Kills.push_back({killingDangerType, isClone});
    RunTileEntries::Current().KillBall(killingDangerType, isClone);
  }
  // The ball falls off the track and dies.
  static void FallToDeath(bool isClone) {
    Falls.push_back(isClone);
    RunTileEntries::Current().FallToDeath(isClone);
  }
  // A crown kind fills its crown slot; every other kind adds a gem and a point.
  static void ApplyScoreFor(PickupType pickupType, int crownIndex) {
    Scores.push_back({pickupType, crownIndex});
    RunTileEntries::Current().ApplyScoreFor(pickupType, crownIndex);
  }
};
