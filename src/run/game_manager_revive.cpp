// The run controller's death and revive: a kill or a fall (unless a shield, a prop or the revive cushion
// takes it), the in-place snapshot kept as the ball rolls, and the rebuild of a revived run.

#include <cmath>
#include <limits>
#include <optional>

#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_cushion.h"
#include "ball/ball.h"
#include "ball/ball_base.h"
#include "ball/crown_random.h"
#include "ball/finish_manager.h"
#include "ball/prop_base.h"
#include "ball/prop_manager.h"
#include "ball/prop_state.h"
#include "ball/snow_mode.h"
#include "engine/render/animation.h"
#include "engine/routines/routine.h"
#include "render/scenery/midground_manager.h"
#include "run/camera_control.h"
#include "run/debug_panel.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "run/game_manager_steps.h"
#include "run/music_player.h"
#include "run/track_walls.h"
#include "save/records/player_profiler.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "track/ball_tile_hooks.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"

using namespace game_manager_steps;

namespace {

// A saved clip time this near 0 counts as none: the clip keeps its own time.
constexpr float kSnapshotTimeTolerance = 1e-5f;

// A revived run's first screens come half a second after its rebuild.
engine::Routine WaitArchivingInitialize() {
  co_await engine::WaitForSeconds(0.5f);
  GameManager::OnArchivingInitialize();
}

// An in-place revive stands still from the frame after its rebuild until the player's press.
engine::Routine WaitArchivingInSitu() {
  co_await engine::WaitForNextFrame();
  GameManager::PauseGame();
}

// The tiles of the in-place snapshot's clip grid: seven rows from the row behind firstRow + 1, five columns.
template <typename Visit>
void ForEachSnapshotTile(int firstRow, Visit visit) {
  if (!RunView::Board()) return;
  for (int i = 0; i < ArchivingInSituData::saveRowNum; ++i) {
    const int row = firstRow - 1 + i;
    for (int j = 0; j < ArchivingInSituData::columns; ++j) {
      Tile* tile = RunView::Board()->IsValid(row, j) ? RunView::Board()->Get(row, j) : nullptr;
      visit(i, j, tile && tile->newAnimTrasFromAnimation ? tile->newAnimTrasFromAnimation : nullptr);
    }
  }
}

}  // namespace

bool GameManager::CushionIsOpen() { return m_archivingCushion && m_archivingCushion->IsOpen; }

void GameManager::KillBallNow(DangerType killingDangerType, bool isClone) {
  if (Not_Death || BallTileHooks::GameNotDeath || CushionIsOpen()) return;
  if (RunView::TheBall() && RunView::TheBall()->state == Ball::State::SecondFloorJumping) return;
  PropManager& props = Props();
  // The snowman form takes the hit itself and its prop absorbs the kill.
  if (!props.IsUsing(PropNames::PropSnowManShield) && RunView::TheBall() && RunView::TheBall()->m_SnowMode.IsSnowMan()) {
    RunView::TheBall()->m_SnowMode.HitBall();
    props.SwitchPropState(PropNames::PropSnowManShield, PropState::Using);
  }
  if (props.IsUsing(PropNames::PropSnowManShield)) {
    if (!props.IsTrigger(PropNames::PropSnowManShield)) props.SwitchPropState(PropNames::PropSnowManShield, PropState::TriggerEnter);
    return;
  }
  if (PropsShield::IsUseingShield()) {
    PropsShield::TriggerShield();
    return;
  }
  BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr;
  if (skin && !props.IsUsing(PropNames::PropPassiveShield) && skin->IsCanKillBall()) {
    props.SwitchPropState(PropNames::PropPassiveShield, PropState::Using);
  }
  if (skin && props.IsUsing(PropNames::PropPassiveShield)) {
    if (!props.IsTrigger(PropNames::PropPassiveShield)) props.SwitchPropState(PropNames::PropPassiveShield, PropState::TriggerEnter);
    return;
  }
  LastRun.end = RunEnd::Killed;
  LastRun.danger = static_cast<int>(killingDangerType);
  if (RunView::TheBall()) RunView::TheBall()->Destroy(killingDangerType);
  OnDeath(isClone);
}

void GameManager::FallToDeathNow(bool isClone) {
  if (Not_Death || BallTileHooks::GameNotDeath) return;
  if (CushionIsOpen() && RunView::ArchivingType() != EArchivingType::None) return;
  PropManager& props = Props();
  if (BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr) {
    if (!props.IsUsing(PropNames::PropPassiveFloating) && skin->IsCanFallBall()) {
      props.SwitchPropState(PropNames::PropPassiveFloating, PropState::Using);
    }
    if (props.IsUsing(PropNames::PropPassiveFloating)) {
      if (!props.IsTrigger(PropNames::PropPassiveFloating)) props.SwitchPropState(PropNames::PropPassiveFloating, PropState::TriggerEnter);
      return;
    }
  }
  LastRun.end = RunEnd::Fell;
  if (RunView::TheBall()) RunView::TheBall()->Fall();
  OnDeath(isClone);
  if (RunView::TheBall()) RunView::TheBall()->StartFakingWorldAnimations();
}

void GameManager::OnDeath(bool isClone) {
  GameHud::OnGameplayEnd();
  FinishManager::OnDeath();
  PlayerProfiler::OnDeath();
  OnGameplayEnd();
  if (RunLevelServices::Current().IsClimbing() && !isClone) PropUtil::health(PropUtil::health() - 1);
  GameOver = true;
  worldNeedsClearing = true;
  MusicPlayer::Stop();
}

const ArchivingData* GameManager::CheckpointSnapshot() {
  return m_archivingController ? m_archivingController->m_currentArchivingData.get() : nullptr;
}

const ArchivingInSituData* GameManager::InSituSnapshot() {
  return m_archivingController ? m_archivingController->m_archivingInSituData.get() : nullptr;
}

void GameManager::UpdateArchivingInSituData() {
  ArchivingController* archiving = m_archivingController;
  const bool checkpointReached = archiving && archiving->m_currentArchivingData;
  if (!checkpointReached && FinishManager::ProgressPercentage < 10) return;
  if (!archiving || GameOver || !canSaveInSituData || !currentTile || currentTile->CanKillBall()) return;
  if (!RunView::TheBall() || (RunView::TheBall()->state != Ball::State::Rolling && RunView::TheBall()->state != Ball::State::SecondFloorRolling)) return;
  if (!archiving->m_archivingInSituData) archiving->m_archivingInSituData = std::make_shared<ArchivingInSituData>();
  ArchivingInSituData& snapshot = *archiving->m_archivingInSituData;
  const engine::Vector3 delta = currentTile->position - snapshot.m_position;
  if (glm::length(delta) < std::numeric_limits<float>::denorm_min()) return;
  snapshot.m_floor = RunView::TheBall()->state == Ball::State::Rolling ? EFloor::One : EFloor::Two;
  snapshot.m_position = currentTile->position;
  snapshot.m_time = MusicPlayer::GetCurrentTime();
  snapshot.m_rowNumber = RunView::BallTilePosition().y;
  snapshot.m_progress = FinishManager::ProgressPercent;
  snapshot.m_startingDistance = static_cast<float>(LevelDesigner::WorldLength());
  snapshot.m_themeIndexCurrent = LevelDesigner::CurrentWorldTheme().themeIndexCurrent;
  snapshot.m_themeIndexGenerating = LevelDesigner::CurrentWorldTheme().themeIndexGenerating;
  GemsAtInSitu = GemsThisGame;
  CrownsAtInSitu = CrownsThisGame;
  // A tile's clip time is that of its clip under way. Every model's clip player holds the whole bank of
  // clips, of which one plays at a time, so the time of the last state in order would be the time of a clip
  // that never plays; without a clip under way it is the last state's, as before.
  ForEachSnapshotTile(static_cast<int>(std::floor(snapshot.m_position.y)), [&](int i, int j, engine::Animation* clips) {
    float& entry = snapshot.m_animationTime[static_cast<size_t>(i)][static_cast<size_t>(j)];
    entry = 0.0f;
    if (!clips) return;
    bool playing = false;
    for (engine::AnimationState* clip : clips->States()) {
      if (clip->IsPlaying()) {
        entry = clip->Time();
        playing = true;
      } else if (!playing) {
        entry = clip->Time();
      }
    }
  });
}

void GameManager::ArchivingInitialize() {
  thisScript = this;
  const bool atCheckpoint = RunView::ArchivingType() == EArchivingType::ArchivingPoint;
  ArchivingController* archiving = m_archivingController;
  const ArchivingInSituData* inSitu = InSituSnapshot();
  const std::optional<RestartPoint> restart = PendingRestart();
  // The router offers a revive only with its snapshot; without one the run is built afresh.
  if (!archiving || !restart) {
    Debuger::LogFault("GMMN: ERROR: a revive without its snapshot; the run starts again");
    reusingScene = true;
    Initialize();
    return;
  }
  if (RunTrialServices::Current().CanShowFragWall() && levelFragManager) levelFragManager->HidePassWall();
  if (RunLevelServices::Current().IsClimbing()) {
    if (climbingTowerManager) climbingTowerManager->HidePassWall();
  } else {
    if (atCheckpoint) ++m_Archiving_Time;
    archiving->CreateArchivingObjects();
  }
  archiving->CloseArchiving();
  if (m_archivingCushion) m_archivingCushion->Refresh();
  AnnounceTheBuild(LocalMessageType::CC_SET_REVIVEONCE);
  PreStart();
  const int startRow = restart->row - 3;
  if (atCheckpoint) ArchivingInSituData::stateList.clear();
  LoadTheSegments(true, startRow);
  GameManager::Record().gameStarted = false;
  TryClearWorld();
  CrownRandom::RunPool.RandomPool();
  Ball::ResetStoredPosition();
  PromptStart = true;
  PortalStart = false;
  LevelDesigner::Reset();
  LevelLoader::Reset();
  const int themeIndex = restart->themeIndex;
  const int themeNumber = LevelDesigner::GetThemeNumberByWorldNumberAddIndex(WorldNum(), themeIndex);
  LevelDesigner::CurrentWorldTheme().themeIndexCurrent = themeIndex;
  LevelDesigner::CurrentWorldTheme().themeIndexGenerating = themeIndex;
  if (!SetUpLookAndBall(themeNumber)) return;
  const bool secondFloor = !atCheckpoint && inSitu->m_floor == EFloor::Two;
  const engine::Vector3 at = restart->position;
  RunView::TheBall()->Initialize(at.x, at.y, secondFloor ? -6.5f : 0.0f);
  ReadBallPosition();
  ballActive = true;
  lastBallRowNum = RunView::BallRowNum();
  FinishManager::Initialize(2.5f);
  RunView::Board()->ArchivingReset(startRow);
  animatePortals = true;
  ReadyInputHudAndCamera(false, false);
  if (secondFloor && CameraControl::MainCamera) {
    const engine::Vector3 p = CameraControl::MainCamera->LocalPosition();
    CameraControl::MainCamera->SetLocalPosition(engine::Vector3(p.x, p.y, -6.0f));
  }
  MidgroundManager::Initialize(themeNumber - 1, RunView::TheBall()->GetTransform()->Position().y - 2.0f);
  FinishManager::StartingDistance = restart->startingDistance;
  ShowProgress(restart->progress);
  MusicPlayer::SetCurrentTime(restart->time);
  ReadyEffectsAndClock();
  // The revived run goes on with the gems and crowns it had where it starts again, not from nothing.
  GemsThisGame = atCheckpoint ? GemsAtCheckpoint : GemsAtInSitu;
  CrownsThisGame = atCheckpoint ? CrownsAtCheckpoint : CrownsAtInSitu;
  BallThisGame = ShieldThisGame = 0;
  GameHud::DisplayCrowns(CrownsThisGame);
  ClearTheRunsEnd();
  isInitialized = true;
  PausedStart = false;
  if (atCheckpoint) {
    archivingPointBeforePress = true;
  } else {
    TileAnimator::restoreAnimInSitu = true;
    // The clips around the ball go on from the times the snapshot kept; a time of about 0 keeps the clip's.
    ForEachSnapshotTile(RunView::BallTilePosition().y, [&](int i, int j, engine::Animation* clips) {
      if (!clips) return;
      clips->Stop();
      const float saved = inSitu->m_animationTime[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (std::abs(saved) <= kSnapshotTimeTolerance) return;
      for (engine::AnimationState* clip : clips->States()) clip->SetTime(saved);
    });
    const int beanRow = static_cast<int>(std::floor(inSitu->m_position.y));
    const int beanColumn = static_cast<int>(std::floor(inSitu->m_position.x));
    Tile* bean = RunView::Board()->IsValid(beanRow, beanColumn) ? RunView::Board()->Get(beanRow, beanColumn) : nullptr;
    ArchivingInSituData::EatBean(bean && bean->type == Tile::Type::Bean ? ArchivingInSituData::GetBallState(bean->TypeVal)
                                                                         : EBallState::None);
    StartRoutine(WaitArchivingInSitu());
    archivingInSituBeforePress = true;
    RunView::TheBall()->ShowReviveEffect(true);
  }
  m_isCanListen = false;
  StartRoutine(WaitArchivingInitialize());
  InGameSmoothDeltaTime.Clear();
}

void GameManager::OnArchivingInitialize() {
  const bool outOfBalls = OpenFirstScreens();
  if (!outOfBalls) RunScreenServices::Current().OverlayShowShield(false);
  if (!PausedStart) GameHud::ShowPrompt();
  showTutorial();
  DebugPanel::Show();
}
