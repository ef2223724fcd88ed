// The run controller's end: what a run came to, the game-over delay and the result, the finish, and the
// saving of progress when the app pauses or quits.

#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "engine/time/time.h"
#include "run/end_game_tools.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "run/share_record.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/player_profiler.h"
#include "save/records/progress_manager.h"
#include "save/records/props_shield.h"
#include "track/get_ball_current_tile_by_audio.h"
#include "track/level_designer.h"

void GameManager::OnGameplayEnd() {
  LastRun.row = RunView::BallRowNum();
  LastRun.percent = FinishManager::ProgressPercentage;
  LastRun.gems = GemsThisGame;
  LastRun.crowns = CrownsThisGame;
  if (RunPlatformServices::Current().IsRecordingVideo()) {
    const int gemTotal = Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(WorldNum());
    RunPlatformServices::Current().SetVideoMetaData(
        BuildShareRecord({LevelDesigner::WorldName(), ProgressManager::GetLastProgress(),
                          ProgressManager::HighscoreWasJustBeaten(), ProgressManager::GetLastGems(), gemTotal}));
  }
  SaveProgress();
  PlayerProfiler::OnGameplayEnd();
  GetBallCurrentTileByAudio::ExportTileNumTxt();
}

void GameManager::UpdateGameOver() {
  if (gameOverTimeElapsed) return;
  gameOverTimer += engine::Time::DeltaTime();
  if (gameOverTimer > GameOverDelay) {
    gameOverTimer = 0.0f;
    gameOverTimeElapsed = true;
    OnGameOver();
  }
}

void GameManager::OnGameOver() {
  if (RunPlatformServices::Current().IsRecordingVideo()) RunPlatformServices::Current().StopRecordingVideo();
  PropsShield::resetShield();
  SetEnterLevelNum(EnterLevelNum() + 1);
  GameHud::ShowHud();
  EndGameTools::EndGame();
  SaveProgress();  // the result and what its screens stored
}

void GameManager::StartEndingWorld() {
  if (RunView::TheBall()) RunView::TheBall()->StartWorldEnd(WorldEndLength);
  GameHud::OnGameplayEnd();
}

void GameManager::OnWorldEnd() {
  if (!RunLevelServices::Current().IsWorldOver(WorldNum())) RunLevelServices::Current().SetWorldOver(WorldNum());
  GameOver = true;
  LastRun.end = RunEnd::Finished;
  OnGameplayEnd();
  gameOverTimeElapsed = true;
  OnGameOver();
}

void GameManager::SetEnterLevelNum(int count) {
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, std::to_string(count));
}

// Every write is committed already; this folds the store's log back into its file, so that the log holds no
// more than one run's writes.
void GameManager::SaveProgress() { PlayerPrefences::Flush(); }

void GameManager::OnApplicationPause(bool paused) {
  if (paused) TryPauseGame();
}

void GameManager::OnApplicationFocus(bool focus) {
  if (focus) RunLevelServices::Current().RefreshPlayerDay();
}

void GameManager::OnApplicationQuit() { SaveProgress(); }
