#pragma once
// ArchivingController: the run's checkpoints. It places a checkpoint wall at each checkpoint of the level,
// plays a wall's approach lines 8 rows before the ball reaches it, and when the ball reaches a checkpoint
// fills that checkpoint's snapshot (music time, row, progress, world length, themes) and plays the wall's
// reach effect. It is made at run set-up and kept through revives, so the index of the last reached
// checkpoint only grows within a run. It also holds the in-place revive snapshot the run keeps up to date.
//
// A checkpoint counts as reached once the ball's position has crossed it, so a frame that skips rows
// cannot skip a checkpoint or its approach.

#include <memory>
#include <vector>

#include "ball/archiving_data.h"
#include "ball/archiving_manager.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

class ArchivingController {
 public:
  static constexpr float approachRows = 8.0f;  // the approach lines play this many rows before the wall

  // The level's checkpoints, none for a level in ignoreLevelNumbers or while the player climbs the tower.
  explicit ArchivingController(int levelNumber, const std::vector<int>& ignoreLevelNumbers = {});

  // Gives every placed wall back to the pool and places one per checkpoint, its lines rewound.
  void CreateArchivingObjects();
  // Gives every placed wall back to the pool.
  static void DestroyArchivingObjects();
  // Hides the wall of the checkpoint the run restarts from.
  void CloseArchiving();

  // Whether a ball at track y has reached the next checkpoint (x and z are not used).
  bool IsArchiving(float x, float y, float z) const;
  // The approach: the next checkpoint's wall plays its two line tweens from the beginning.
  void ReachBefore();
  // The reach: the next checkpoint's snapshot is filled and becomes the current one, its wall plays the
  // reach effect, and the next checkpoint becomes the one after it.
  void Reach();
  // What the run does each time the ball enters a new row: the approach once per checkpoint, then every
  // checkpoint the ball has crossed.
  void OnRowChanged(float ballY);

  // A copy of the checkpoint after the current one, or null.
  std::shared_ptr<ArchivingData> GetNextArchiving() const;
  void SetNextArchivingData() { m_nextArchivingData = GetNextArchiving(); }

  int m_currentArchivingIndex = -1;
  int m_levelNumber = 0;
  // The level's checkpoints as the table holds them (never written), or null when the level has no entry.
  ArchivingManager::Checkpoints m_archivingDatas;
  std::shared_ptr<ArchivingData> m_nextArchivingData;
  std::shared_ptr<ArchivingData> m_currentArchivingData;
  std::shared_ptr<ArchivingInSituData> m_archivingInSituData;

  // The placed walls, one per checkpoint in order (a wall the pool could not make stays empty).
  static inline std::vector<engine::Handle<engine::GameObject>> m_objects;

 private:
  engine::GameObject* WallAt(int index) const;
  // The checkpoint whose approach has played, so it plays once.
  int m_approachedIndex = -1;
};
