#pragma once
// Small course services of the ball's subsystem that the tile rules call: particle bursts, the snow ball's
// snowman form, the states remembered for a revive in place and the run's progress. Their real forms come
// with the ball; until then each records what it was asked (tests read the records).

#include <vector>

#include "ball/ball_state.h"
#include "ball/ball_tile_hooks.h"
#include "render/prefab_name.h"

class ParticleManager {
 public:
  // Plays a burst of that kind at the default target.
  static void Detonate(PrefabName explosionType) { Detonated.push_back(explosionType); }
  static inline std::vector<PrefabName> Detonated;
};

class SnowMode {
 public:
  // Turns the snow ball into its snowman form.
  static void GetSnowMode() { ++snowmanForms; }
  static inline int snowmanForms = 0;

  // The ball's own snowman companion: until the snowman exists it has no form to build, move or drop.
  void Destory() {}
  void init() {}
  void Update(BallState /*state*/) {}
  void jump(BallJumpState /*jumpState*/) {}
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
