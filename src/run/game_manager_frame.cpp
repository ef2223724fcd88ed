// The run controller's frame: the ball's move and the tile under it, collisions, pickups and their score,
// the world's recolouring, the press and the pause.

#include "anim/tile_animator.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/screen_access.h"
#include "app/widgets/dialog_view_module.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_cushion.h"
#include "ball/ball.h"
#include "ball/ball_base.h"
#include "ball/collection_text_animator.h"
#include "ball/crown_random.h"
#include "ball/finish_manager.h"
#include "ball/gems_manager.h"
#include "ball/particle_manager.h"
#include "ball/prop_manager.h"
#include "ball/prop_state.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/back_key.h"
#include "run/camera_control.h"
#include "run/collect_managers.h"
#include "run/debug_panel.h"
#include "run/game_display.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_steps.h"
#include "run/music_player.h"
#include "run/track_walls.h"
#include "save/records/debug_config.h"
#include "save/records/progress_manager.h"
#include "save/records/props_shield.h"
#include "save/records/user_settings.h"
#include "track/ball_tile_hooks.h"
#include "track/level_designer.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"

using namespace game_manager_steps;

namespace {

// The HUD button the last press while playing hit.
ButtonUtils::Name gameOverButtonPressed = ButtonUtils::Name::Null;

// The themes in which only a forward move of the ball counts as a new row (their tracks step backwards).
bool ForwardOnlyTheme(int theme) {
  switch (theme) {
    case 45: case 46: case 47: case 48: case 49: case 52: case 53: case 62: case 63: return true;
    default: return false;
  }
}

// Stays silent when the source is null, the player has sound off or the run has its sounds
// disabled. Callers still test the ball first, because they read the source from one of its
// fields.
void Play(engine::AudioSource* source) {
  if (source && UserSettings::IsSoundOn() && !RunView::DisableSounds()) source->Play();
}

}  // namespace

namespace game_manager_steps {

PropManager& Props() { return Singleton<PropManager>::GetSingleton(); }

// The post-effects of the theme being generated, each on only above the lowest device tier; the tiles' flags
// say which of them is on.
void SwitchPostEffects() {
  // Everything goes off first, because the steps below only ever turn effects on; without this, an
  // effect of the previous theme would stay on when its flag comes out false.
  CameraControl::TurnOffPostEffects();
  const bool capable = DeviceQualityChecker::QualityIsNotPour();
  Tile::isFilmGrain = capable && LevelDesigner::FilmGrainEffect();
  if (Tile::isFilmGrain) CameraControl::TurnOnFilmGrainPostEffects();
  Tile::isGreenEffect = capable && LevelDesigner::GreenMonitorEffect();
  if (Tile::isGreenEffect) CameraControl::TurnOnGreenMonitorPostEffects();
  Tile::isColorEffect = capable && LevelDesigner::ColorMonitorEffect();
  if (Tile::isColorEffect) CameraControl::TurnOnColorMonitorPostEffects();
  Tile::isRetroEffect = capable && LevelDesigner::RetroEffect();
  if (Tile::isRetroEffect) CameraControl::TurnOnRetroPostEffects();
}

}  // namespace game_manager_steps

// Runs one frame in a fixed order: input, the HUD, a requested end, the ball's move, then the tile
// under it and what that tile does. The tile steps rely on the position that UpdateMovement has
// just read. Once GameOver is set, only the game-over timer runs in their place, while tile
// animation and goals go on.
void GameManager::Update() {
  InGameSmoothDeltaTime.Add(engine::Time::DeltaTime());
  GameInput::UpdateInputs();
  GameDisplay::IssueRenderEvent();
  onPressBackKey();
  if (!isInitialized) return;
  GameHud::UpdateHud();
  if (endGame) EndGame(false);
  // Asked a second time because the flag may have changed since the first test; if EndGame cleared
  // it, the rest of the frame must not touch the run.
  if (!isInitialized) return;
  if (!GamePaused) {
    UpdateMovement();
    if (RunView::GameStarted()) {
      if (GameOver) {
        UpdateGameOver();
      } else {
        UpdateCurrentTile();
        UpdateProps();
        Props().OnUpdate();
        if (m_archivingCushion) m_archivingCushion->OnUpdate();
        UpdateCollisions(currentTile, false);
        if (RunView::TheBall() && RunView::TheBall()->m_IsCloneMode) UpdateCollisions(cloneCurrentTile, true);
        // Comes after both collision passes, so that once one of them has set GameOver no snapshot
        // is taken and the last one before the death stays.
        UpdateArchivingInSituData();
      }
    }
    TileAnimator::UpdateAnimation();
    FinishManager::UpdateGoals();
  } else if (archivingInSituBeforePress) {
    // A revived run waiting for its press keeps its ball still but updated; the ball moves once a frame.
    UpdateMovement();
  }
}

void GameManager::onPressBackKey() { BackKey::OnFrame(engine::Input::BackKeyDown()); }

// Copies the ball's own values into the run's record. In the tile trio the first number is carried
// over from the view, the second is the row (TilePosition.y) and the third the column
// (TilePosition.x).
void GameManager::ReadBallPosition() {
  GameManager::Record().ballPosition = Ball::Position;
  GameManager::Record().ballRowNum = Ball::RowNum();
  GameManager::Record().ballTilePosition = MathUtils::IntTrio(RunView::BallTilePosition().x, Ball::TilePosition.y, Ball::TilePosition.x);
}

// The play clock counts only once the run has started, but an active ball is updated before that
// too. The position is read last, so that the record holds this frame's move.
void GameManager::UpdateMovement() {
  if (RunView::GameStarted()) PlayTime += engine::Time::DeltaTime();
  if (ballActive && RunView::TheBall()) RunView::TheBall()->UpdateBall();
  ReadBallPosition();
}

void GameManager::UpdateProps() {
  if (PropsShield::IsUseingShield()) PropsShield::UpdateProps();
}

// Works in two parts: the steps that belong to a change of row run once per change, then the tiles
// under the ball and its clone are looked up anew on each call.
void GameManager::UpdateCurrentTile() {
  canSaveInSituData = false;
  currentTile = nullptr;
  const bool forwardOnly = ForwardOnlyTheme(LevelDesigner::CurrentWorldThemeNumber());
  // With the last row at 40, a step back to 39 in theme 45 is ignored and 40 stays stored, so the
  // next row to count is 41. In a theme that is not forward-only, 39 counts as a change, and so
  // does the return to 40.
  if (RunView::BallRowNum() != lastBallRowNum && (!forwardOnly || RunView::BallRowNum() >= lastBallRowNum)) {
    lastBallRowNum = RunView::BallRowNum();
    OnMovedToNextTile();
    if (ArchivingController* archiving = m_archivingController) {
      // The controller plays each wall's approach once and reaches every checkpoint the ball has crossed.
      const int reachedBefore = archiving->m_currentArchivingIndex;
      archiving->OnRowChanged(Ball::Position.y);
      // A changed index means a new checkpoint was reached, so the totals of this moment are kept;
      // ArchivingInitialize gives them back to a run revived at a checkpoint.
      if (archiving->m_currentArchivingIndex != reachedBefore) {
        GemsAtCheckpoint = GemsThisGame;
        CrownsAtCheckpoint = CrownsThisGame;
      }
    }
    const engine::Vector3 p = Ball::Position;
    if (LevelFragManager* walls = levelFragManager; walls && RunTrialServices::Current().CanShowFragWall()) {
      // The same test is made twice: approachRows ahead of the ball for the approach, then at the
      // ball itself for the arrival.
      if (walls->IsLevelWall(p.x, p.y + ArchivingController::approachRows, p.z)) walls->ReachBefore();
      if (walls->IsLevelWall(p.x, p.y, p.z)) walls->Reach();
    }
    if (ClimbingTowerWallManager* walls = climbingTowerManager; walls && RunLevelServices::Current().IsClimbing()) {
      if (walls->IsClimbingTowerWall(p.x, p.y + ArchivingController::approachRows, p.z)) walls->ReachBefore();
      if (walls->IsClimbingTowerWall(p.x, p.y, p.z)) walls->Reach();
    }
    auto& collectibles = User::Collect::CollectViewManager::GetInstance();
    if (const int index = collectibles.IsEatCollect(p.x, p.y, p.z); index >= 0) collectibles.EatCollect(index);
    // Sits inside the row change, so the event goes out at most once per row and not on each frame
    // after the trial's end.
    if (RunTrialServices::Current().TrialPlayEnded(FinishManager::ProgressPercent)) {
      Bus().DispatchEvent(LocalMessageType::CC_EXPERIENED_LEVEL_END);
    }
  }
  const int row = Ball::TilePosition.y;
  const int column = Ball::TilePosition.x;
  if (RunView::Board() && RunView::Board()->IsValid(row, column)) {
    currentTile = RunView::Board()->Get(row, column);
    canSaveInSituData = true;
    // A hidden tile counts as no tile: the collision pass gets null, which leaves only the
    // question of a fall, and no in-place snapshot can be taken here.
    if (currentTile && currentTile->IsHidden) {
      currentTile = nullptr;
      canSaveInSituData = false;
    }
  }
  cloneCurrentTile = nullptr;
  if (RunView::TheBall() && RunView::TheBall()->m_IsCloneMode && RunView::Board()) {
    const MathUtils::IntPair clone = Ball::CloneTilePosition;
    if (RunView::Board()->IsValid(clone.y, clone.x)) {
      cloneCurrentTile = RunView::Board()->Get(clone.y, clone.x);
      if (cloneCurrentTile && cloneCurrentTile->IsHidden) cloneCurrentTile = nullptr;
    }
  }
}

void GameManager::OnMovedToNextTile() {
  BufferManager::DisplayRow();
  if (RunView::Board()) RunView::Board()->UpdateCurrentSegment(RunView::BallRowNum());
  // The recolour is started and ended in the same call, so a change of theme by row shows no blend
  // over several frames. The post-effects are switched between the two.
  if (LevelDesigner::ShouldRecolorWorld(RunView::BallRowNum())) {
    MaterialManager::StartRecolorTo(LevelDesigner::CurrentWorldThemeIndex());
    SwitchPostEffects();
    EndWorldTransition();
  }
  SegmentTracker::OnMoveForward();
  if (Ball::IsLv4OHiddenMode && RunView::Board()) {
    // Each new row uncovers the hidden tiles of one row further on: with the ball on row 20, the
    // five columns of row 26. Positions outside the board are skipped.
    const int row = RunView::BallTilePosition().y + 6;
    for (int column = 0; column < 5; ++column) {
      if (!RunView::Board()->IsValid(row, column)) continue;
      Tile* t = RunView::Board()->Get(row, column);
      if (t && t->IsHidden) t->HideRoot(false);
    }
  }
}

// Handles the kill first, then the tile's own trigger, then the fall. isClone changes nothing here
// and is only passed on to the death calls; OnDeath takes no health on a climbing level when it is
// true.
void GameManager::UpdateCollisions(Tile* tile, bool isClone) {
  if (tile && tile->CanKillBall() && !tile->IsHidden) {
    DangerType killing = DangerType::Null;
    const bool jumping = RunView::TheBall() && RunView::TheBall()->IsJumping();
    if (tile->ShouldKillBall(jumping, RunView::BallPosition(), killing)) {
      GameManager::Record().debugBallKilled = true;
      KillBall(killing, isClone);
    }
  }
  if (tile) {
    // This runs on each frame the ball spends on the tile, so the flag in each test keeps a tile
    // that is already triggered, eaten or queried from being handled again.
    if (tile->type == Tile::Type::LaserTrigger && !tile->isTrigger) {
      tile->HidenMatchTriggerLaser();
      tile->SwitchAddition(false);
      if (tile->AudioPlayer) tile->PlaySound();
    } else if (tile->type == Tile::Type::Bean && !tile->isEat) {
      tile->EatBean();
    } else if (tile->type == Tile::Type::BackwardQuery && !tile->isQuery) {
      tile->QueryEnd();
    }
  }
  const bool canFall = RunView::TheBall() && RunView::TheBall()->CanFall(tile);
  // Update passes in only tiles that were visible when looked up, so IsHidden here catches a tile
  // hidden later in the same frame.
  if ((canFall || (tile && tile->IsHidden)) && !Not_Death && !BallTileHooks::GameNotDeath) FallToDeath(isClone);
}

void GameManager::LateUpdate() {
  if (DebugConfig::RoleDebug) DebugPanel::Refresh();
  if (isInitialized && !GamePaused && RunView::GameStarted() && !GameOver) {
    UpdateWorldTransition();
    UpdateVelocity();
  }
  // Outside the test above, so the camera and the midground keep following the ball's position
  // while the game is paused, before the start and after the end.
  CameraControl::UpdateCamera(Ball::IsTrackable(), Ball::Position.x, Ball::Position.y);
  if (engine::Transform* group = CameraControl::mainCamGroup.Get()) MidgroundManager::UpdateMidground(group->Position().y);
}

void GameManager::UpdateVelocity() {
  // Once the level reports its top speed, nothing is set any more and the ball keeps the last
  // velocity it was given.
  if (LevelDesigner::VelocityIsNotMaxed()) Ball::SetVelocity(LevelDesigner::GetVelocity(RunView::BallRowNum()));
}

void GameManager::StartWorldTransition(float transitionTime) {
  // The timer counts down while the other value keeps the full length as the divisor for the
  // blend.
  transitioningWorldTime = transitioningWorldTimer = transitionTime;
  transitioningWorldNow = true;
}

void GameManager::UpdateWorldTransition() {
  if (!transitioningWorldNow) return;
  transitioningWorldTimer -= engine::Time::SmoothDeltaTime();
  if (transitioningWorldTimer <= 0.0f) {
    EndWorldTransition();
  } else {
    // The share done runs from 0 to 1: with 0.5 s left of a 2 s transition it is 1 - 0.5 / 2 =
    // 0.75. A transition of zero length ends in the branch above and never reaches this division.
    MaterialManager::Recolor(1.0f - transitioningWorldTimer / transitioningWorldTime);
  }
}

// Also called from OnMovedToNextTile with no timed transition under way, so it must not rely on
// the timer's values.
void GameManager::EndWorldTransition() {
  MaterialManager::EndRecolor(false);
  transitioningWorldNow = false;
  MidgroundManager::StartGeneratingFor(LevelDesigner::CurrentWorldThemeIndex());
}

// During a run a press only goes to the HUD's buttons. Before it, the press starts the run, unless
// a dialog, a paused start, an unfinished build or a widget under it stands in the way.
void GameManager::OnPress() {
  if (DialogViewModule::isDialogShow) return;
  if (RunView::GameStarted()) {
    GameHud::CheckButtons(gameOverButtonPressed);
    endGame = false;
    return;
  }
  if (PausedStart || !isInitialized) return;
  // A press on one of the screens' widgets is theirs, except on the bare UI root.
  if (engine::UICamera::IsOverUI()) {
    // With the pointer over the UI but no object known, the press counts as a widget's and is
    // dropped.
    engine::GameObject* hovered = engine::UICamera::HoveredObject();
    if (!hovered || hovered->Name() != UIRootName) return;
  }
  if (archivingPointBeforePress) {
    archivingPointBeforePress = false;
    if (RunView::TheBall()) RunView::TheBall()->ShowInvincibleEffect(true);
  }
  if (archivingInSituBeforePress) {
    // Lifts the pause that WaitArchivingInSitu set after the rebuild; without this the run would
    // start with Update still skipping its collisions.
    UnpauseGame();
    archivingInSituBeforePress = false;
    if (RunView::TheBall()) RunView::TheBall()->ShowInvincibleEffect(true);
  }
  StartGame();
}

void GameManager::OnInput(float worldPositionPressed) {
  if (RunView::GameStarted() && !GameOver && RunView::TheBall()) RunView::TheBall()->SetTargetHorizontalWorldXPos(worldPositionPressed);
}

void GameManager::ApplyScoreForNow(PickupType pickupType, int crownIndex) {
  const int kind = static_cast<int>(pickupType);
  // 0xB8 has bits 3, 4, 5 and 7 set, so pickup types with those values count as crowns. Type 6
  // gives 0xB8 >> 6 = 2, whose lowest bit is 0, and goes on as a gem. The range test comes first
  // because shifting a 32-bit value by 32 or more is undefined.
  const bool crownKind = kind >= 0 && kind < 32 && ((0xB8u >> kind) & 1u) != 0;
  if (crownKind) {
    if (!CrownRandom::getCrownRandomEanble()) {
      ++CrownsThisGame;
      ParticleManager::Detonate(PrefabName::Particles_PickupBig);
      if (RunView::TheBall()) Play(RunView::TheBall()->CrownSound);
      return;
    }
    // With random crowns on, the run's pool decides by index what the pickup turns out to be, so a
    // crown picked up may add nothing to the crown count.
    switch (CrownRandom::RunPool.GetCrownType(crownIndex)) {
      case CrownRandom::CrownType::CROWN:
        ++CrownsThisGame;
        GameHud::DisplayCrowns(CrownsThisGame);
        ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
        if (RunView::TheBall()) Play(RunView::TheBall()->CrownSound);
        break;
      case CrownRandom::CrownType::BOX:
        ParticleManager::Detonate(PrefabName::Particles_PickupBox);
        if (RunView::TheBall()) Play(RunView::TheBall()->BoxSound);
        if (CrownRandom::RunPool.GetRewardType() == CrownRandom::RewardType::SHIELD) {
          // A shield takes effect at once only if none is in use; otherwise it is added to the
          // run's count.
          if (!PropsShield::IsUseingShield()) {
            PropsShield::UseShieldFree();
          } else {
            ++ShieldThisGame;
            GameHud::DisplayShields(ShieldThisGame);
          }
        } else {
          ++BallThisGame;
          GameHud::DisplayBalls(BallThisGame);
        }
        break;
      case CrownRandom::CrownType::NOTHING:
        break;
    }
    return;
  }
  GemsManager::AddGem();
  ++GemsThisGame;
  ScoreManager::AddVita(1);
  ParticleManager::Detonate(PrefabName::Particles_PickupBig);
  if (RunView::TheBall()) Play(RunView::TheBall()->PickupSound);
  ShowScoreFor(1);
}

void GameManager::ShowScoreFor(int value) {
  const PrefabID key(PrefabType::Pickup, PrefabName::PickupText);
  engine::Transform* text = BufferManager::GetGeo(key);
  if (!text) return;
  auto* animator = text->GetGameObject()->GetComponent<CollectionTextAnimator>();
  // The text object comes from the buffer and may carry its animator already, so one is added only
  // where it is missing.
  if (!animator) animator = text->GetGameObject()->AddComponent<CollectionTextAnimator>();
  animator->Initialize(RunView::TheBall() ? RunView::TheBall()->GetTransform() : nullptr, key, value, 0.0f);
}

void GameManager::HandleProp(const std::string& name, PropState state) {
  if (BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr) skin->HandleProp(name, state);
}

void GameManager::PauseGame() {
  // This flag alone holds back movement, collisions and velocity in Update and LateUpdate; the
  // tile animations and the ball's skin have to be told separately.
  GamePaused = true;
  TileAnimator::AnimationPause(true);
  if (BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr) skin->PauseGame();
}

// Besides the player's resume, this serves the first press after an in-place revive. A recording
// is resumed only if it is in fact paused.
void GameManager::UnpauseGame() {
  GamePaused = false;
  TileAnimator::AnimationPause(false);
  GameHud::HidePause();
  MusicPlayer::Unpause();
  if (BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr) skin->UnPauseGame();
  if (RunPlatformServices::Current().IsRecordingVideoPaused()) RunPlatformServices::Current().ResumeRecordingVideo();
}

void GameManager::TryPauseGame() {
  // Only asks for the pause through an event and does not set GamePaused itself. Before the start
  // and after the game is over the request is dropped.
  if (RunView::GameStarted() && !GameOver) Bus().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
}
