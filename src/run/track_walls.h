#pragma once
// The milestone walls that stand across the track at fractions of the level's length, besides the
// checkpoints: the level-fragment walls (each one passed counts a fragment toward a trial level's unlock,
// reported on the bus as CC_PASS_LEVEL_FRAG_WALL) and the tower wall at the half-way point of a climbing-tower
// floor whose reward is still to be received. Both borrow their walls from the wall pools, play the walls'
// approach lines a few rows ahead of the ball and the pass effect at the ball, hide the passed walls after a
// revive and give every wall back at the end. The run creates them at its set-up and tests them at every
// row change (the ball's y + 8 for the approach, its y for the pass).

#include <map>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

class LevelFragManager {
 public:
  struct WallData {
    float pos = 0.0f;  // the wall's track y
    bool isPass = false;
  };

  // The level's difficulty (the level table's, 1 when the level has no row) chooses the wall fractions.
  explicit LevelFragManager(int level);

  void CreateLevelFragWall();
  bool IsLevelWall(float x, float y, float z) const;
  void ReachBefore();
  void Reach();
  void HidePassWall();
  void Destroy();

  int mLevel = 0;
  int mDifficult = 1;
  std::vector<float> mProgress;
  int mProgressIndex = 0;

  // Wall fractions of the world length by difficulty.
  static const std::map<int, std::vector<float>>& levelFragProgressData();
  static inline std::vector<engine::Handle<engine::GameObject>> wallGo;
  static inline std::vector<WallData> pos;

  // The difficulty of a level in the level table; 1 without a row.
  static int DifficultyOf(int level);
};

class ClimbingTowerWallManager {
 public:
  struct WallData {
    float pos = 0.0f;
    engine::Handle<engine::GameObject> wall;
    bool hide = false;
  };

  ClimbingTowerWallManager() = default;

  void CreateLevelFragWall();
  bool IsClimbingTowerWall(float x, float y, float z) const;
  void ReachBefore();
  void Reach();
  void HidePassWall();
  void Destroy();

  int mProgressIndex = 0;

  static inline const std::vector<float> climbingTowerProgressData{0.5f};
  static inline std::vector<WallData> wallData;
};
