#include "run/game_manager_shell.h"

#include <cstdlib>
#include <string>

#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "app/core/whole_number.h"
#include "app/level/scene_switcher.h"
#include "ball/archiving_controller.h"
#include "ball/ball.h"
#include "ball/course_effects.h"
#include "engine/render/display.h"
#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/camera_control.h"
#include "run/collect_managers.h"
#include "run/game_manager.h"
#include "run/track_walls.h"
#include "save/encode_config.h"
#include "track/level_constructor.h"
#include "util/math/randomizer.h"
#include "util/scene/transform_utils.h"

int GameManagerShell::EnterLevelNum() {
  const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0");
  return WholeNumber::Int(text, WholeNumber::kSignedAfterWhiteSpace).value_or(0);
}

void GameManagerShell::SetWorldNum(int worldNum) { GameManager::Record().worldNumStored = worldNum; }

void GameManagerShell::PreStart() { Randomizer::SeedRandom(Randomizer::RunSeed); }

void GameManagerShell::SetTargetFrameRate() {
  if (targetFpsSet) return;
  targetFpsSet = true;
  engine::Display::SetVSyncCount(1);
}

void GameManagerShell::TryClearWorld() {
  if (!GameManager::worldNeedsClearing) return;
  ClearWorld();
  ClearCores();
}

void GameManagerShell::ClearWorld() {
  MidgroundManager::TryClear();
  FinishManager::Clear();
  TileAnimator::Clear();
  BufferManager::Reclaim(true);
  GameManager::worldNeedsClearing = false;
}

void GameManagerShell::ClearCores() {
  if (Ball* ball = RunView::TheBall()) {
    engine::Transform* t = ball->GetTransform();
    TransformUtils::Hide(t);
    BufferManager::GiveGeo(t, GameManager::ballPrefabID);
    GameManager::ballActive = false;
  }
  if (engine::Transform* portal = GameManager::portalGeo) {
    TransformUtils::Hide(portal);
    BufferManager::GiveGeo(portal, GameManager::portalPrefabID);
    GameManager::portalActive = false;
  }
}

void GameManagerShell::ClearRunObjects() {
  GameManager::worldNeedsClearing = true;
  TileAnimator::Clear();
  CameraControl::Clear();
  BufferManager::Reclaim(false);
}

void GameManagerShell::EndGame(bool moveToNextWorld) {
  ClearRunObjects();
  if (moveToNextWorld) SetWorldNum(GameManager::GetNextWorldNum());
  Restart(moveToNextWorld);
}

void GameManagerShell::EndGame(int level) {
  ClearRunObjects();
  SetWorldNum(level);
  Restart(true);
}

void GameManagerShell::Restart(bool reloadScene) {
  GameManager::Record().debugBallKilled = false;
  // The walls beside the track belong to the run that built them; the next run appends its own.
  LevelConstructor::mOutTileDanger.Clear();
  RunPlatformServices::Current().RefreshServerConfigs();
  GameManager::isInitialized = false;
  SceneSwitcher* switcher = SceneSwitcher::Find();
  // A start screen holding the run (the tutorial, the lives screen) restarts it in place, but only in the
  // world whose templates and pools are loaded: another world's run would be built from the last world's
  // pieces, so it reloads the run set like any other world change.
  const bool heldInSameWorld = GameManager::PausedStart && BufferManager::MergedWorld() == GameManager::WorldNum();
  if (heldInSameWorld || !reloadScene || !switcher) {
    if (reloadScene && !switcher) Debuger::LogError("GMMN: ERROR: no SceneSwitcher to reload the run; it restarts in place");
    GameManager::reusingScene = true;
    if (GameManager* run = GameManager::thisScript) run->Initialize();
    return;
  }
  Debuger::Log("GMMN: DBEUG: Resetting using Restart method");
  // The run set is destroyed with whatever hangs under it: the pieces lent to the track go back to their
  // pools first when the ending that led here has not taken them back.
  if (!GameManager::worldNeedsClearing) ClearRunObjects();
  GameManager::reusingScene = false;
  switcher->ReLoadSceneMain();
}

void GameManagerShell::ExitGame() {
  ClearRunObjects();
  LevelConstructor::mOutTileDanger.Clear();
  GameManager::isInitialized = false;
  if (SceneSwitcher* switcher = SceneSwitcher::Find()) {
    switcher->SwitchToSceneMenu();
  } else {
    Debuger::LogError("GMMN: ERROR: no SceneSwitcher to leave the run; it restarts in place");
    GameManager::reusingScene = true;
    if (GameManager* run = GameManager::thisScript) run->Initialize();
  }
}

void GameManagerShell::ArchivingEndGame(bool) {
  ClearRunObjects();
  ArchivingRestart(false);
}

void GameManagerShell::ArchivingRestart(bool) {
  GameManager::Record().debugBallKilled = false;
  // The track is built again from the restart row, with the walls it holds.
  LevelConstructor::mOutTileDanger.Clear();
  RunPlatformServices::Current().RefreshServerConfigs();
  GameManager::isInitialized = false;
  GameManager::reusingScene = true;
  if (GameManager* run = GameManager::thisScript) run->ArchivingInitialize();
}

void GameManagerShell::DestroyArchivingObjects() {
  if (m_archivingController) ArchivingController::DestroyArchivingObjects();
  User::Collect::CollectViewManager::GetInstance().UnloadResource();
}

void GameManagerShell::DestroyLevelFragWall() {
  if (LevelFragManager* walls = GameManager::levelFragManager) walls->Destroy();
}

void GameManagerShell::DestroyClimbingTowerWall() {
  if (ClimbingTowerWallManager* walls = GameManager::climbingTowerManager) walls->Destroy();
}

bool GameManagerShell::HasArchivingSnapshot() {
  const ArchivingController* archiving = m_archivingController;
  return archiving && (archiving->m_currentArchivingData || archiving->m_archivingInSituData);
}
