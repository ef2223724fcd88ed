/*
 * Tracks which checkpoint of a level comes next and keeps one wall per checkpoint in step with it.
 * OnRowChanged drives the flow: ReachBefore prepares the next wall as the ball comes near, and
 * Reach records the run's state and moves on. m_currentArchivingIndex links the parts, since the
 * entry after it is both the next checkpoint and the next wall. Walls are borrowed from a pool and
 * go back to it.
 */
#include "ball/archiving_controller.h"

#include <algorithm>
#include <cmath>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "ball/ball_run_services.h"
#include "ball/checkpoint_wall.h"
#include "ball/finish_manager.h"
#include "ball/pool_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/level_designer.h"

ArchivingController::ArchivingController(int levelNumber, const std::vector<int>& ignoreLevelNumbers)
    : m_levelNumber(levelNumber) {
  m_archivingDatas = std::make_shared<const std::vector<ArchivingData>>();
  const bool ignored = std::find(ignoreLevelNumbers.begin(), ignoreLevelNumbers.end(), levelNumber) !=
                       ignoreLevelNumbers.end();
  // An ignored level or a climbing run keeps the empty list set above, so it has no next
  // checkpoint and gets no walls.
  if (!ignored && !BallRunServices::Current().IsClimbing()) m_archivingDatas = ArchivingManager::GetArchivingDatasByLevelNumber(levelNumber);
  m_nextArchivingData = GetNextArchiving();
}

std::shared_ptr<ArchivingData> ArchivingController::GetNextArchiving() const {
  if (!m_archivingDatas) return nullptr;
  const int next = m_currentArchivingIndex + 1;
  if (next < 0 || next >= static_cast<int>(m_archivingDatas->size())) return nullptr;
  // A copy is handed out because Reach writes into it, while the list itself is shared and const.
  return (*m_archivingDatas)[static_cast<size_t>(next)].Copy();
}

engine::GameObject* ArchivingController::WallAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_objects.size())) return nullptr;
  return m_objects[static_cast<size_t>(index)].Get();
}

void ArchivingController::CreateArchivingObjects() {
  Debuger::Log("CreateArchivingObjects");
  // Walls from an earlier call go back to the pool first, so that indices in m_objects start again
  // from the first checkpoint.
  DestroyArchivingObjects();
  if (!m_archivingDatas) return;
  PoolItem* pool = Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::ArchiveWall);
  for (const ArchivingData& checkpoint : *m_archivingDatas) {
    engine::GameObject* wall = pool ? pool->Out() : nullptr;
    if (wall) {
      engine::Transform* t = wall->GetTransform();
      t->SetPosition({2.5f, checkpoint.m_position.y + 1.0f, 0.0f});
      t->SetLocalScale({1.0f, 1.0f, 1.0f});
      checkpoint_wall::RewindLines(wall, false);
    }
    // An empty entry is stored even when the pool gives no wall; skipping it would shift all later
    // walls against their checkpoints.
    m_objects.emplace_back(wall);
  }
}

void ArchivingController::DestroyArchivingObjects() {
  Debuger::Log("DestroyArchivingObjects");
  PoolItem* pool = Singleton<PoolManager>::GetSingleton().GetPool(EPoolName::ArchiveWall);
  for (const auto& wall : m_objects) {
    if (wall && pool) pool->In(wall.Get());
  }
  m_objects.clear();
}

void ArchivingController::CloseArchiving() {
  if (engine::GameObject* wall = WallAt(m_currentArchivingIndex)) wall->SetActive(false);
}

bool ArchivingController::IsArchiving(float, float y, float) const {
  if (!m_nextArchivingData) return false;
  // A checkpoint counts as reached half a unit early: one at y 20 is reached from 19.5 on.
  return m_nextArchivingData->m_position.y <= y + 0.5f;
}

void ArchivingController::ReachBefore() {
  if (!m_nextArchivingData) return;
  Debuger::Log("ReachBefore");
  // Remembers the checkpoint already announced, so OnRowChanged doesn't rewind its wall's lines
  // again on each row.
  m_approachedIndex = m_currentArchivingIndex + 1;
  if (engine::GameObject* wall = WallAt(m_currentArchivingIndex + 1)) checkpoint_wall::RewindLines(wall, true);
}

void ArchivingController::Reach() {
  if (m_nextArchivingData) {
    ArchivingData& next = *m_nextArchivingData;
    next.m_time = BallRunServices::Current().MusicTime();
    // Rounded down, so a checkpoint at y 20.7 is stored as row 20.
    next.m_rowNumber = static_cast<int>(std::floor(next.m_position.y));
    next.m_progress = FinishManager::ProgressPercent;
    next.m_startingDistance = LevelDesigner::WorldLengthAsFloat();
    next.m_themeIndexCurrent = LevelDesigner::CurrentWorldTheme().themeIndexCurrent;
    next.m_themeIndexGenerating = LevelDesigner::CurrentWorldTheme().themeIndexGenerating;
    // The record is a copy of its own, independent of m_nextArchivingData, which is replaced
    // below.
    m_currentArchivingData = next.Copy();
    if (engine::GameObject* wall = WallAt(m_currentArchivingIndex + 1)) {
      checkpoint_wall::PlayPass(wall, BallRunServices::Current().GameStarted());
    }
  }
  // The index moves only after the wall was looked up with index + 1, and before GetNextArchiving,
  // which reads the new value.
  ++m_currentArchivingIndex;
  m_nextArchivingData = GetNextArchiving();
}

// The approach test looks approachRows ahead and fires once per checkpoint. Reaching is a loop
// because one row change may pass several: with checkpoints at 20 and 21, a ball at 20.6 reaches
// both. The loop ends when the next checkpoint is farther on or none is left.
void ArchivingController::OnRowChanged(float ballY) {
  if (m_approachedIndex != m_currentArchivingIndex + 1 && IsArchiving(0.0f, ballY + approachRows, 0.0f)) {
    ReachBefore();
  }
  while (IsArchiving(0.0f, ballY, 0.0f)) Reach();
}
