#pragma once
// The two revive snapshots of a run and what a revive in place restores besides them.
//
// ArchivingData is the snapshot of a checkpoint: the checkpoint's own track position, filled with the
// run's row, music time, progress, world length and themes when the ball reaches it. ArchivingInSituData
// is the snapshot the run controller keeps up to date while the ball rolls, for a revive in place, with
// the clip times of the tiles around the ball. The ball states a revive in place must restore (reversed
// steering) are remembered class-wide, without duplicates.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "runstate/run_state.h"  // EArchivingType, the kind of a revive
// The ball states a revive in place restores.
enum class EBallState : int { None = 0, reverse = 1 };
// The floor the ball was on.
enum class EFloor : int { One = 0, Two = 1 };

class ArchivingData {
 public:
  engine::Vector3 m_position{0.0f, 0.0f, 0.0f};
  int m_rowNumber = 0;
  float m_time = 0.0f;
  float m_progress = 0.0f;
  float m_startingDistance = 0.0f;
  float m_speed = 0.0f;  // never filled
  int m_themeIndexCurrent = 0;
  int m_themeIndexGenerating = 0;

  // Copies all eight fields into data; nothing when data is missing.
  void CopyTo(ArchivingData* data) const;
  // A new record holding a copy of this one.
  std::shared_ptr<ArchivingData> Copy() const;
  std::string ToString() const;
};

class ArchivingInSituData {
 public:
  static constexpr int saveRowNum = 7;  // rows of the clip-time grid, from the row behind the ball
  static constexpr int columns = 5;
  // The distance the tile animations use when they replay their clips after a revive in place.
  static inline int restoreAnimDistance = 6;

  engine::Vector3 m_position{0.0f, 0.0f, 0.0f};
  int m_rowNumber = 0;
  float m_time = 0.0f;
  float m_progress = 0.0f;
  float m_startingDistance = 0.0f;
  int m_themeIndexCurrent = 0;
  int m_themeIndexGenerating = 0;
  // [i][j]: the clip time of the tile in track row floor(m_position.y) - 1 + i, column j; 0 without a clip.
  std::array<std::array<float, columns>, saveRowNum> m_animationTime{};
  EFloor m_floor = EFloor::One;

  // The remembered ball states, in the order they were first met.
  static inline std::vector<EBallState> stateList;

  // Remembers a state once; a second add of the same state changes nothing.
  static void AddState(EBallState state);
  static void RemoveState(EBallState state);
  // The tile-code forms act only for the reverse-start bean, adding or removing reversed steering.
  static void AddState(int tileCode);
  static void RemoveState(int tileCode);
  // The state a bean tile sets: reverse for the reverse-start bean, else None.
  static EBallState GetBallState(int tileCode);
  // Re-applies the remembered reversed steering after a revive in place, except the state of the bean the
  // ball is revived on (which the ball eats again): each flips the touch input's reversed flag and shows
  // or hides the ball's reversed-controls effect to match.
  static void EatBean(EBallState except);
};
