/*
 * Places walls at fractions of the world length, recognises the row of the next one and marks
 * walls as passed, for two managers built alike. Creation fills a list from the pool, ReachBefore
 * rewinds the lines of the wall at mProgressIndex, and Reach plays its pass effect and moves the
 * index on. HidePassWall switches off the marked walls, which stay listed until Destroy or the
 * next creation returns them. The lists are static, so objects of one class share them while each
 * has its own index.
 */
#include "run/track_walls.h"

#include <cmath>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "ball/checkpoint_wall.h"
#include "ball/pool_manager.h"
#include "data/local_model_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "run/game_manager.h"
#include "track/level_designer.h"

namespace {

PoolItem* Pool(EPoolName kind) { return Singleton<PoolManager>::GetSingleton().GetPool(kind); }

// A wall from the pool at track y, scale 1, its lines rewound; null when the pool has no template.
engine::GameObject* PlaceWall(EPoolName kind, float y) {
  PoolItem* pool = Pool(kind);
  engine::GameObject* wall = pool ? pool->Out() : nullptr;
  if (!wall) return nullptr;
  checkpoint_wall::RewindLines(wall, false);
  engine::Transform* t = wall->GetTransform();
  t->SetLocalPosition({2.5f, y, 0.0f});
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  return wall;
}

// Dropping the fraction before adding a half puts the wall in the middle of a row: 0.4 of 203 rows
// is 81.2, which gives 81.5.
float WallY(float fraction) { return std::trunc(fraction * static_cast<float>(LevelDesigner::WorldLength())) + 0.5f; }

// A wall at 81.5 matches y from 81 up to but not including 82, so a whole y fits one row only.
bool InWallRow(float wallY, float y) { return wallY <= y + 0.5f && y + 0.5f < wallY + 1.0f; }

}  // namespace

// ---- Level-fragment walls ----

const std::map<int, std::vector<float>>& LevelFragManager::levelFragProgressData() {
  static const std::map<int, std::vector<float>> data = {
      {1, {0.4f, 0.8f}}, {2, {0.4f, 0.8f}}, {3, {0.4f, 0.8f}},
      {4, {0.3f, 0.6f, 0.9f}}, {5, {0.3f, 0.6f, 0.9f}}, {6, {0.3f, 0.6f, 0.9f}},
  };
  return data;
}

int LevelFragManager::DifficultyOf(int level) {
  const auto& rows = Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements();
  for (const auto& row : rows) {
    if (row && row->level == level) return row->LevelDifficulty;
  }
  return 1;
}

namespace {
// Row 1 must stay in the table, because at() throws without it. Difficulty 7, for example, gets
// 0.4 and 0.8.
std::vector<float> FractionsOf(int difficulty) {
  const auto& data = LevelFragManager::levelFragProgressData();
  auto it = data.find(difficulty);
  // A difficulty outside the table places the walls of the easiest levels.
  return it != data.end() ? it->second : data.at(1);
}
}  // namespace

LevelFragManager::LevelFragManager(int level) : mLevel(level), mDifficult(DifficultyOf(level)) {
  mProgress = FractionsOf(mDifficult);
}

// Walls from an earlier call, even one by another object, go back to the pool before new ones are
// taken. The difficulty is worked out again, so a change to mLevel after construction counts.
void LevelFragManager::CreateLevelFragWall() {
  pos.clear();
  mDifficult = DifficultyOf(mLevel);
  mProgress = FractionsOf(mDifficult);
  PoolItem* pool = Pool(EPoolName::LevelFragWall);
  for (const auto& wall : wallGo) {
    if (wall && pool) pool->In(wall.Get());
  }
  wallGo.clear();
  for (float fraction : mProgress) {
    const float y = WallY(fraction);
    // When no wall can be had, a null entry is still added, so that one index fits wallGo, pos and
    // mProgress.
    wallGo.emplace_back(PlaceWall(EPoolName::LevelFragWall, y));
    pos.push_back({y, false});
  }
}

// Tests only the wall at mProgressIndex. The pass flag matters for the last wall, where the index
// stops and would otherwise match again.
bool LevelFragManager::IsLevelWall(float, float y, float) const {
  if (mProgressIndex < 0 || mProgressIndex >= static_cast<int>(pos.size())) return false;
  const WallData& wall = pos[static_cast<size_t>(mProgressIndex)];
  return InWallRow(wall.pos, y) && !wall.isPass;
}

// The index stays put, so that Reach later finds the same wall.
void LevelFragManager::ReachBefore() {
  if (mProgressIndex >= static_cast<int>(mProgress.size())) return;
  Debuger::Log("ReachBefore");
  if (mProgressIndex < static_cast<int>(wallGo.size())) {
    if (engine::GameObject* wall = wallGo[static_cast<size_t>(mProgressIndex)].Get()) checkpoint_wall::RewindLines(wall, true);
  }
}

// An empty handle sends no event and sets no pass flag, yet the index still moves on.
void LevelFragManager::Reach() {
  if (mProgressIndex >= 0 && mProgressIndex < static_cast<int>(wallGo.size())) {
    engine::GameObject* wall = wallGo[static_cast<size_t>(mProgressIndex)].Get();
    if (wall) {
      Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL);
      if (mProgressIndex < static_cast<int>(pos.size())) pos[static_cast<size_t>(mProgressIndex)].isPass = true;
      checkpoint_wall::PlayPass(wall, RunView::GameStarted());
    }
  }
  // Stops at the last wall: two fractions take the index from 0 to 1 and no further.
  if (mProgressIndex < static_cast<int>(mProgress.size()) - 1) ++mProgressIndex;
}

void LevelFragManager::HidePassWall() {
  for (size_t i = 0; i < wallGo.size() && i < pos.size(); ++i) {
    if (pos[i].isPass) {
      if (engine::GameObject* wall = wallGo[i].Get()) wall->SetActive(false);
    }
  }
}

void LevelFragManager::Destroy() {
  PoolItem* pool = Pool(EPoolName::LevelFragWall);
  for (const auto& wall : wallGo) {
    if (wall && pool) pool->In(wall.Get());
  }
  pos.clear();
  wallGo.clear();
}

// ---- Tower walls ----

void ClimbingTowerWallManager::CreateLevelFragWall() {
  PoolItem* pool = Pool(EPoolName::ClimbTowerWall);
  for (const WallData& data : wallData) {
    if (data.wall && pool) pool->In(data.wall.Get());
  }
  wallData.clear();
  for (float fraction : climbingTowerProgressData) {
    // Once the reward is received no wall is placed, and the empty list leaves the other methods
    // nothing to act on.
    if (RunLevelServices::Current().TowerRewardReceived()) break;
    const float y = WallY(fraction);
    wallData.push_back({y, engine::Handle<engine::GameObject>(PlaceWall(EPoolName::ClimbTowerWall, y)), false});
  }
  mProgressIndex = 0;
}

bool ClimbingTowerWallManager::IsClimbingTowerWall(float, float y, float) const {
  if (mProgressIndex < 0 || mProgressIndex >= static_cast<int>(wallData.size())) return false;
  return InWallRow(wallData[static_cast<size_t>(mProgressIndex)].pos, y);
}

void ClimbingTowerWallManager::ReachBefore() {
  if (mProgressIndex >= static_cast<int>(wallData.size())) return;
  Debuger::Log("ReachBefore");
  if (engine::GameObject* wall = wallData[static_cast<size_t>(mProgressIndex)].wall.Get()) checkpoint_wall::RewindLines(wall, true);
}

void ClimbingTowerWallManager::Reach() {
  if (mProgressIndex >= 0 && mProgressIndex < static_cast<int>(wallData.size())) {
    WallData& data = wallData[static_cast<size_t>(mProgressIndex)];
    if (engine::GameObject* wall = data.wall.Get()) checkpoint_wall::PlayPass(wall, RunView::GameStarted());
    // Only a mark: the wall stays active for its pass effect until HidePassWall.
    data.hide = true;
  }
  if (mProgressIndex < static_cast<int>(wallData.size()) - 1) ++mProgressIndex;
}

void ClimbingTowerWallManager::HidePassWall() {
  for (const WallData& data : wallData) {
    if (data.hide) {
      if (engine::GameObject* wall = data.wall.Get()) wall->SetActive(false);
    }
  }
}

// The list is emptied once the walls are back, so a second call returns none of them twice.
void ClimbingTowerWallManager::Destroy() {
  PoolItem* pool = Pool(EPoolName::ClimbTowerWall);
  for (const WallData& data : wallData) {
    if (data.wall && pool) pool->In(data.wall.Get());
  }
  wallData.clear();
}
