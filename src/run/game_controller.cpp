/*
 * Leaves a run for the menu in two stages, split by the fade of the top view. HandleEvent turns
 * the escape event into ExitGame, which records an unfinished run, removes the run's objects and
 * swaps the open screens for the top view at once. The rest waits for the fade's callback: it
 * calls GameManager::ExitGame, then starts Wait to close the top view.
 */
#include "run/game_controller.h"

#include "anim/tile_animator.h"
#include "app/core/event_object.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/finish_manager.h"
#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"
#include "run/debug_panel.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "run/run_shell_services.h"
#include "save/records/props_shield.h"

namespace {
}  // namespace

GameController* GameController::Builder() {
  return engine::GameObject::Create("GameController")->AddComponent<GameController>();
}

void GameController::DestroyLocal() { engine::Object::Destroy(GetGameObject()); }

void GameController::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_GAME_ESC)) return;
  if (RunLevelServices::Current().IsClimbing()) RunLevelServices::Current().SetClimbing(false);
  TileAnimator::AnimationPause(false);
  ExitGame();
}

// GCC 12 in Release reports a false -Wuse-after-free in the handle copied into the fade callback below: it
// cannot see that the life record, still counted by `self`, is never deleted there. Silenced for this
// function only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
void GameController::ExitGame() {
  // A run left while it rolled ends here, where the ball stood.
  if (RunView::GameStarted() && !GameManager::GameOver && GameManager::LastRun.end == GameManager::RunEnd::None) {
    // Only a run whose end is still None gets here, so an end recorded earlier is not overwritten
    // with Left. The figures are copied before the teardown below begins.
    GameManager::RunSummary& run = GameManager::LastRun;
    run.end = GameManager::RunEnd::Left;
    run.row = RunView::BallRowNum();
    run.percent = FinishManager::ProgressPercentage;
    run.gems = GameManager::GemsThisGame;
    run.crowns = GameManager::CrownsThisGame;
  }
  GameManager::DestroyArchivingObjects();
  GameManager::DestroyLevelFragWall();
  GameManager::DestroyClimbingTowerWall();
  DebugPanel::Remove();
  GameHud::OnGameplayEnd();
  MusicPlayer::Stop();
  Views().SetUIRootActive(true);
  // Closing everything has to come before the top view is opened, or the top view would be closed
  // along with the rest.
  Views().CloseAllView();
  Views().OpenView(ViewsName::TopViewModule);
  // The callback runs later, when this component may already be destroyed, so it holds a handle
  // and not `this`. With the controller gone there is nothing to run the Wait routine on, and the
  // top view is closed directly instead of staying open over the menu.
  engine::Handle<GameController> self(this);
  auto faded = [self] {
    GameManager::ExitGame();
    if (GameController* controller = self.Get()) {
      controller->StartRoutine(controller->Wait());
    } else {
      Views().CloseView(ViewsName::TopViewModule);
    }
  };
  RunShellServices::Current().FadeTopView(faded, 0.4f, 0.0f, 1.0f);
  PropsShield::resetShield();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Holding the top view until the end of the frame keeps it open through the frame in which
// GameManager::ExitGame does its work.
engine::Routine GameController::Wait() {
  co_await engine::WaitForEndOfFrame();
  Views().CloseView(ViewsName::TopViewModule);
}
