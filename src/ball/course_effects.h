#pragma once
// Small course services of the ball's subsystem that the tile rules call: particle bursts, the states
// remembered for a revive in place and the run's progress (the ball's snowman form is snow_mode.h). Their
// real forms come with the ball; until then each records what it was asked (tests read the records).

#include <vector>

#include "ball/ball_state.h"
#include "ball/ball_tile_hooks.h"
#include "ball/snow_mode.h"
#include "render/prefab_name.h"

class ParticleManager {
 public:
  // Plays a burst of that kind at the default target.
  static void Detonate(PrefabName explosionType) { Detonated.push_back(explosionType); }
  static inline std::vector<PrefabName> Detonated;
};

// The ball states a revive in place restores.
enum class EBallState : int {
  reverse = 0,
};

class ArchivingInSituData {
 public:
  static void AddState(EBallState state) {
    for (EBallState s : States) {
      if (s == state) return;
    }
    States.push_back(state);
  }
  static void RemoveState(EBallState state) { std::erase(States, state); }
  static inline std::vector<EBallState> States;
  // In the first frame after a revive in place, clip models at least this many rows ahead restart their
  // clips; nearer ones are left as they are.
  static inline int restoreAnimDistance = 6;
};

class FinishManager {
 public:
  // The run's progress in per cent.
  static inline float ProgressPercent = 0.0f;
};
