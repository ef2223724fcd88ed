#include "run/game_manager.h"

#include <cmath>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "anim/tile_animator.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "ball/course_effects.h"
#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/camera_control.h"
#include "run/end_game_tools.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/music_player.h"
#include "run/run_ball.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/lives_manager.h"
#include "save/records/player_profiler.h"
#include "save/records/props_shield.h"
#include "save/records/user_settings.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The themes in which only a forward move of the ball counts as a new row.
bool ForwardOnlyTheme(int theme) {
  switch (theme) {
    case 45: case 46: case 47: case 48: case 49: case 52: case 53: case 62: case 63: return true;
    default: return false;
  }
}

engine::Transform* FindPart(const char* path) {
  engine::GameObject* o = engine::GameObject::Find(path);
  return o ? o->GetTransform() : nullptr;
}

// What the ball and the tile rules call of the run.
void InstallRunEntries() {
  GameManager::KillBallHook = [](GameManager::DangerType d, bool clone) { GameManager::KillBallNow(d, clone); };
  GameManager::FallToDeathHook = [](bool clone) { GameManager::FallToDeathNow(clone); };
  GameManager::ApplyScoreForHook = [](GameManager::PickupType p, int crown) { GameManager::ApplyScoreForNow(p, crown); };
  GameManager::PlaceEndPortal = [](int row) { GameManager::CreatePortal(true, row); };
  BallRunServices& ball = BallRunServices::Current();
  ball.killBall = [](BallRunServices::DangerType d, bool clone) { GameManager::KillBall(d, clone); };
  ball.fallToDeath = [](bool clone) { GameManager::FallToDeath(clone); };
  ball.inGameSmoothDeltaTime = [] { return GameManager::SmoothedFrameTime(); };
  ball.gameOver = [] { return GameManager::GameOver; };
  ball.onWorldEnd = [] { GameManager::OnWorldEnd(); };
  ball.portalStart = [] { return GameManager::PortalStart; };
  ball.setCloneCurrentTile = [](Tile* tile) { GameManager::cloneCurrentTile = tile; };
  ball.shakeCamera = [](float force, bool postEffect) { CameraControl::ShakeCamera(force, postEffect); };
  ball.startCentering = [] { CameraControl::StartCentering(); };
  ball.switchCameraState = [](BallRunServices::CameraState s) {
    CameraControl::SwitchCameraState(static_cast<CameraControl::CameraState>(s));
  };
  ball.flightPoses = [] {
    return BallRunServices::FlightPoses{CameraControl::normalQuaternion, CameraControl::cinematicQuaternion,
                                        CameraControl::cinematicPosition};
  };
  ball.placeCamera = [](const engine::Quaternion& rotation, const engine::Vector3& position) {
    if (engine::Transform* cam = CameraControl::MainCamera) {
      cam->SetLocalRotation(rotation);
      cam->SetLocalPosition(position);
    }
  };
  ball.placeCameraAtFloor = [](float z) {
    CameraControl::SecondFloorPos.z = z;
    if (engine::Transform* cam = CameraControl::MainCamera) cam->SetLocalPosition(CameraControl::SecondFloorPos);
  };
  ball.cameraLocalZ = [] { return CameraControl::MainCamera ? CameraControl::MainCamera->LocalPosition().z : 0.0f; };
  ball.setReverse = [](bool on) { GameInput::m_IsReverse = on; };
  ball.isReverse = [] { return GameInput::m_IsReverse; };
  ball.setInitiativeChangeX = [](bool on) { GameInput::mInitiativeChangeX = on; };

  GameInput::onPress = [] { GameManager::OnPress(); };
  GameInput::onInput = [](float x) { GameManager::OnInput(x); };
  GameInput::smoothDeltaTime = [] { return GameManager::SmoothedFrameTime(); };
  GameInput::ballX = [] { return Ball::Position.x; };
  GameInput::resumingInSitu = [] { return GameManager::archivingType == EArchivingType::InSitu; };
  GameHud::unpauseGame = [] { GameManager::UnpauseGame(); };
  GameHud::videoReady = [] { return RunServices::Current().RewardedVideoReady(); };
  GameHud::ballTransform = []() -> engine::Transform* {
    return GameManager::theBall ? GameManager::theBall->GetTransform() : nullptr;
  };
}

// The post-effects the current theme asks for, on devices above the lowest tier.
void SwitchPostEffects() {
  CameraControl::TurnOffPostEffects();
  if (!DeviceQualityChecker::QualityIsNotPour()) return;
  if (LevelDesigner::FilmGrainEffect()) CameraControl::TurnOnFilmGrainPostEffects();
  if (LevelDesigner::GreenMonitorEffect()) CameraControl::TurnOnGreenMonitorPostEffects();
  if (LevelDesigner::ColorMonitorEffect()) CameraControl::TurnOnColorMonitorPostEffects();
  if (LevelDesigner::RetroEffect()) CameraControl::TurnOnRetroPostEffects();
}

engine::Routine WaitInitialize(GameManager* self) {
  co_await engine::WaitForSeconds(0.5f);
  self->OnInitialize();
}

}  // namespace

// ---- Scene start and set-up ----

void GameManager::Start() {
  debugBallKilled = false;
  InstallRunEntries();
  scoreText = FindPart("MainCamGroup/MainCamShaker/Run Camera/HUD/ScoreText");
  pauseButton = FindPart("MainCamGroup/MainCamShaker/Run Camera/HUD/PauseButton");
  inGameAchieve = FindPart("MainCamGroup/MainCamShaker/Run Camera/HUD/InGameAchieve");
  background = FindPart("GameManager/Background");
  CameraControl::background = background;
  engine::Time::SetMaximumDeltaTime(maxDeltaTime);
  Initialize();
}

void GameManager::OnDestroy() {
  if (thisScript == this) thisScript = nullptr;
}

void GameManager::RefuseRun(const std::string& message) {
  Debuger::LogError("GMMN: ERROR: " + message);
  isInitialized = false;
  ViewTools::ShowToast(message, 3.0f);
  worldNeedsClearing = true;
  ExitGame();
}

void GameManager::PreStartRun() {
  DebugWorldNum.reset();
  DebugStart.reset();
  DebugSegmentType.reset();
  DebugDifficulty.reset();
  DebugSegmentNum.reset();
  DebugQuality.reset();
  PreStart();
}

void GameManager::Initialize() {
  thisScript = this;
  const RunServices& services = RunServices::Current();
  archivingType = EArchivingType::None;
  m_Archiving_Time = 0;
  Bus().DispatchEvent(LocalMessageType::CC_ENTER_LEVEL);
  services.RefreshServerConfigs();
  PreStartRun();
  if (!LevelLoader::CanBuildWorld()) {
    RefuseRun("World " + std::to_string(WorldNum()) + " cannot be played: its level files are missing or damaged.");
    return;
  }
  LevelLoader::ReadLevelBuckets(false, 0);
  LevelLoader::LoadLevelBuckets(false, 0);
  GameStarted = false;
  TryClearWorld();
  RunBall::ResetStoredPosition();
  if (!isInitializedStatic) {
    SetTargetFrameRate();
    LoadSounds();
    isInitializedStatic = true;
  }
  Kills.clear();
  Falls.clear();
  Scores.clear();
  const HudParts hudParts = {{HudPart::ScoreText, scoreText},
                             {HudPart::PauseButton, pauseButton},
                             {HudPart::InGameAchieve, inGameAchieve}};
  PromptStart = WorldNum() == services.FirstLevel();
  PortalStart = !PromptStart;
  LevelDesigner::Reset();
  LevelLoader::Reset();
  const int startingColorNum = LevelDesigner::GetStartingThemeNumberFor(WorldNum());
  engine::TextMesh* scoreMesh = scoreText ? scoreText->GetGameObject()->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
  MaterialManager::Initialize(startingColorNum, scoreMesh);
  SwitchPostEffects();
  BufferManager::Initialize();
  WorldCenter = 2.5f;
  engine::Transform* ballGeo = BufferManager::GetGeo(PrefabType::General, PrefabName::Ball);
  theBall = ballGeo ? ballGeo->GetGameObject()->GetComponent<Ball>() : nullptr;
  if (!theBall && ballGeo) theBall = ballGeo->GetGameObject()->AddComponent<Ball>();
  if (!theBall) {
    RefuseRun("World " + std::to_string(WorldNum()) + " cannot be played: the ball's template is missing.");
    return;
  }
  Ball::ConnectShield(theBall);
  const float startY = DebugStart ? 0.0f : static_cast<float>(StartingRowOffset);
  RunBall::Initialize(theBall, 2.5f, startY, -0.5f);
  BallRowNum = RunBall::RowNum();
  BallTilePosition = MathUtils::IntTrio(0, BallRowNum, RunBall::TilePosition().x);
  ballActive = true;
  lastBallRowNum = BallRowNum;
  if (TileBoard) TileBoard->Reset();
  animatePortals = true;
  if (PortalStart) {
    CreatePortal(false, static_cast<int>(startY));
    RunBall::Hide(theBall);
  }
  GameInput::Initialize();
  GameInput::m_isListen = false;
  if (reusingScene) {
    GameHud::HideHud();
  } else {
    GameHud::Initialize(hudParts);
  }
  GameHud::ActiveMainUI(false);
  CameraControl::Initialize(PortalStart);
  MidgroundManager::Initialize(startingColorNum - 1);
  PlayTime = 0.0f;
  GemsThisGame = CrownsThisGame = BallThisGame = ShieldThisGame = 0;
  GameOver = GamePaused = endGame = gameOverTimeElapsed = transitioningWorldNow = reusingScene = false;
  gameOverTimer = 0.0f;
  StartOffset = DebugStart ? *DebugStart - LevelLoader::ChosenSegmentStart() : 0;
  PausedStart = archivingInSituBeforePress = archivingPointBeforePress = m_isCanListen = false;
  StartRoutine(WaitInitialize(this));
  InGameSmoothDeltaTime.Clear();
  isInitialized = true;
}

void GameManager::OnInitialize() {
  const RunServices& services = RunServices::Current();
  GameInput::m_isListen = true;
  m_isCanListen = true;
  const bool outOfBalls = LivesManager::OutOfLives();
  if (outOfBalls) {
    GameHud::ShowGetLives();
    Views().OpenView(ViewsName::ResultCountDownViewModule);
    PausedStart = true;
  }
  if (!HasEnterLevel(WorldNum())) SaveEnterLevel(WorldNum());
  if (!outOfBalls) {
    Views().OpenView(ViewsName::MainViewModule);
    if (services.WelfareCanShow()) {
      Views().OpenView(ViewsName::StartWelfareViewModule);
    } else if (services.WelfareCanAddShowNum()) {
      services.WelfareAddShowNum(1);
    }
  }
  if (!PausedStart && PromptStart) GameHud::ShowPrompt();
  if (!outOfBalls && services.RoleFragOpensAtStart() && !services.IsClimbing()) {
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
  }
  // The first tutorial.
  if (!outOfBalls) {
    const int n = PlayerProfiler::TutorialNumber();
    if (n < 0) {
      Debuger::LogErrorFormat("GameManager: Error: Attempt to show tutorials number {0}, which is not yet setup", n + 1);
    } else if (n == 0 && PlayerProfiler::GameNumber() >= GamesBeforeFirstTutorial) {
      PlayerProfiler::OnTutorial();
      Debuger::Log("--------------> show Tutorial view Module!!!");
      GameHud::ShowTutorial();
      PausedStart = true;
    }
  }
  services.TowerToast();
  if (Views().IsOpened(ViewsName::StartWelfareViewModule)) Views().CloseView(ViewsName::PromptViewModule);
}

bool GameManager::HasEnterLevel(int level) { return PlayerPrefences::GetInt("HAS_ENTER_" + std::to_string(level), 0) == 1; }

void GameManager::SaveEnterLevel(int level) {
  PlayerPrefences::SetInt("HAS_ENTER_" + std::to_string(level), 1);
  PlayerPrefences::Save();
}

void GameManager::SetEnterLevelNum(int count) {
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, std::to_string(count));
}

void GameManager::CreatePortal(bool endingPortal, int portalRow) {
  if (!portalGeo) portalGeo = BufferManager::GetGeo(PrefabType::General, PrefabName::Portal);
  if (!portalGeo) return;
  portalGeo->SetPosition(engine::Vector3(2.5f, static_cast<float>(portalRow), 0.0f));
  (void)endingPortal;
  portalActive = true;
}

void GameManager::StartGame() {
  const RunServices& services = RunServices::Current();
  if (!services.IsWorldOver(WorldNum())) services.SetGamesOfWorld(WorldNum(), services.GamesOfWorld(WorldNum()) + 1);
  RunBall::StartRolling(theBall);
  CameraControl::StartCamera();
  Views().CloseView(ViewsName::PromptViewModule);
  GameHud::OnGameplayStart();
  PlayerProfiler::OnGameplayStart();
  if (portalGeo && PropsShield::IsUseingShield() && theBall) theBall->ShowShield();
  if (IsRecording) PlayerProfiler::OnRecordingStart();
  MusicPlayer::setVolume(1.0f);
  if (UserSettings::IsMusicOn()) MusicPlayer::PlayScencGameMusic(WorldNum());
  PlayTime = 0.0f;
  GameStarted = true;
  if (PortalStart) {
    RunBall::JumpOutOfPortal(theBall);
    ParticleManager::Detonate(PrefabName::PortalStart);
  }
}

// ---- Frame loop ----

void GameManager::Update() {
  InGameSmoothDeltaTime.Add(engine::Time::DeltaTime());
  GameInput::UpdateInputs();
  if (!isInitialized) return;
  GameHud::UpdateHud();
  if (endGame) EndGame(false);
  if (!isInitialized) return;
  bool moved = false;
  if (!GamePaused) {
    UpdateMovement();
    moved = true;
    if (GameStarted) {
      if (GameOver) {
        UpdateGameOver();
      } else {
        UpdateCurrentTile();
        if (PropsShield::IsUseingShield()) PropsShield::UpdateProps();
        UpdateCollisions(currentTile, false);
        if (RunBall::IsCloneMode(theBall)) UpdateCollisions(cloneCurrentTile, true);
      }
    }
    TileAnimator::UpdateAnimation();
  }
  // The ball moves once a frame: a revived run waiting for its press moves it here only while paused.
  if (archivingInSituBeforePress && !moved) UpdateMovement();
}

void GameManager::UpdateMovement() {
  if (GameStarted) PlayTime += engine::Time::DeltaTime();
  if (ballActive) RunBall::Update(theBall);
  BallRowNum = RunBall::RowNum();
  const MathUtils::IntPair cell = RunBall::TilePosition();
  BallTilePosition = MathUtils::IntTrio(BallTilePosition.x, cell.y, cell.x);
}

void GameManager::UpdateCurrentTile() {
  canSaveInSituData = false;
  currentTile = nullptr;
  const bool forwardOnly = ForwardOnlyTheme(LevelDesigner::CurrentWorldThemeNumber());
  if (BallRowNum != lastBallRowNum && (!forwardOnly || BallRowNum >= lastBallRowNum)) {
    lastBallRowNum = BallRowNum;
    OnMovedToNextTile();
    if (RunServices::Current().TrialPlayEnded(FinishManager::ProgressPercent)) {
      Bus().DispatchEvent(LocalMessageType::CC_EXPERIENED_LEVEL_END);
    }
  }
  const MathUtils::IntPair cell = RunBall::TilePosition();
  if (TileBoard && TileBoard->IsValid(cell.y, cell.x)) {
    currentTile = TileBoard->Get(cell.y, cell.x);
    canSaveInSituData = true;
    if (currentTile && currentTile->IsHidden) {
      currentTile = nullptr;
      canSaveInSituData = false;
    }
  }
  cloneCurrentTile = nullptr;
  if (RunBall::IsCloneMode(theBall) && TileBoard) {
    const MathUtils::IntPair clone = RunBall::CloneTilePosition();
    if (TileBoard->IsValid(clone.y, clone.x)) {
      cloneCurrentTile = TileBoard->Get(clone.y, clone.x);
      if (cloneCurrentTile && cloneCurrentTile->IsHidden) cloneCurrentTile = nullptr;
    }
  }
}

void GameManager::OnMovedToNextTile() {
  BufferManager::DisplayRow();
  if (TileBoard) TileBoard->UpdateCurrentSegment(BallRowNum);
  if (LevelDesigner::ShouldRecolorWorld(BallRowNum)) {
    MaterialManager::StartRecolorTo(LevelDesigner::CurrentWorldThemeIndex());
    SwitchPostEffects();
    EndWorldTransition();
  }
  SegmentTracker::OnMoveForward();
  if (Ball::IsLv4OHiddenMode && TileBoard) {
    for (int column = 0; column < 5; ++column) {
      const int row = BallTilePosition.y + 6;
      if (!TileBoard->IsValid(row, column)) continue;
      Tile* t = TileBoard->Get(row, column);
      if (t && t->IsHidden) t->HideRoot(false);
    }
  }
}

void GameManager::UpdateCollisions(Tile* tile, bool isClone) {
  if (tile && tile->CanKillBall() && !tile->IsHidden) {
    DangerType killing = DangerType::Null;
    if (tile->ShouldKillBall(RunBall::IsJumping(theBall), Ball::Position, killing)) {
      debugBallKilled = true;
      KillBall(killing, isClone);
    }
  }
  if (tile) {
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
  const bool falls = RunBall::CanFall(theBall, tile) || (tile && tile->IsHidden);
  if (falls && !Not_Death && !Game_Not_Death) FallToDeath(isClone);
}

void GameManager::LateUpdate() {
  if (isInitialized && !GamePaused && GameStarted && !GameOver) {
    UpdateWorldTransition();
    UpdateVelocity();
  }
  CameraControl::UpdateCamera(RunBall::IsTrackable(theBall) && !GameOver, Ball::Position.x, Ball::Position.y);
  if (engine::Transform* group = CameraControl::mainCamGroup.Get()) MidgroundManager::UpdateMidground(group->Position().y);
}

void GameManager::UpdateVelocity() {
  if (LevelDesigner::VelocityIsNotMaxed()) RunBall::SetVelocity(theBall, LevelDesigner::GetVelocity(BallRowNum));
}

void GameManager::StartWorldTransition(float transitionTime) {
  transitioningWorldTime = transitioningWorldTimer = transitionTime;
  transitioningWorldNow = true;
}

void GameManager::UpdateWorldTransition() {
  if (!transitioningWorldNow) return;
  transitioningWorldTimer -= engine::Time::SmoothDeltaTime();
  if (transitioningWorldTimer <= 0.0f) {
    EndWorldTransition();
  } else {
    MaterialManager::Recolor(1.0f - transitioningWorldTimer / transitioningWorldTime);
  }
}

void GameManager::EndWorldTransition() {
  MaterialManager::EndRecolor(false);
  transitioningWorldNow = false;
  MidgroundManager::StartGeneratingFor(LevelDesigner::CurrentWorldThemeIndex());
}

void GameManager::OnPress() {
  if (isDialogShow) return;
  if (GameStarted) {
    ButtonUtils::Name pressed = ButtonUtils::Name::Null;
    GameHud::CheckButtons(pressed);
    endGame = false;
    return;
  }
  if (PausedStart || !isInitialized) return;
  if (archivingPointBeforePress) {
    archivingPointBeforePress = false;
    RunBall::ShowInvincibleEffect(theBall);
  }
  if (archivingInSituBeforePress) {
    UnpauseGame();
    archivingInSituBeforePress = false;
    RunBall::ShowInvincibleEffect(theBall);
  }
  StartGame();
}

void GameManager::OnInput(float worldPositionPressed) {
  if (GameStarted && !GameOver) RunBall::SetTarget(theBall, worldPositionPressed);
}

// ---- Death, finish and game over ----

void GameManager::KillBallNow(DangerType killingDangerType, bool isClone) {
  if (Not_Death || Game_Not_Death || RunBall::IsSecondFloorJumping(theBall)) return;
  if (GameOver || !GameStarted) return;
  if (PropsShield::IsUseingShield()) {
    PropsShield::TriggerShield();
    return;
  }
  RunBall::Destroy(theBall, static_cast<int>(killingDangerType));
  OnDeath(isClone);
}

void GameManager::FallToDeathNow(bool isClone) {
  if (Not_Death || Game_Not_Death) return;
  if (GameOver || !GameStarted) return;
  RunBall::Fall(theBall);
  OnDeath(isClone);
  RunBall::StartFakingWorldAnimations(theBall);
}

void GameManager::OnDeath(bool isClone) {
  GameHud::OnGameplayEnd();
  FinishManager::OnDeath();
  PlayerProfiler::OnDeath();
  OnGameplayEnd();
  (void)isClone;
  GameOver = true;
  worldNeedsClearing = true;
  MusicPlayer::Stop();
}

void GameManager::OnGameplayEnd() {
  SaveProgress();
  PlayerProfiler::OnGameplayEnd();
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
  PropsShield::resetShield();
  SetEnterLevelNum(EnterLevelNum() + 1);
  GameHud::ShowHud();
  EndGameTools::EndGame();
}

void GameManager::StartEndingWorld() {
  RunBall::StartWorldEnd(theBall, WorldEndLength);
  GameHud::OnGameplayEnd();
}

void GameManager::OnWorldEnd() {
  const RunServices& services = RunServices::Current();
  if (!services.IsWorldOver(WorldNum())) services.SetWorldOver(WorldNum());
  GameOver = true;
  OnGameplayEnd();
  gameOverTimeElapsed = true;
  OnGameOver();
}

void GameManager::ApplyScoreForNow(PickupType pickupType, int crownIndex) {
  const int kind = static_cast<int>(pickupType);
  const bool crownKind = kind >= 0 && kind < 32 && ((0xB8u >> kind) & 1u) != 0;
  const bool sound = UserSettings::IsSoundOn() && !DisableSounds;
  (void)sound;
  if (crownKind) {
    if (CrownRandom::getCrownRandomEanble()) {
      switch (m_CrownRandom.GetCrownType(crownIndex)) {
        case CrownRandom::CrownType::CROWN:
          ++CrownsThisGame;
          GameHud::DisplayCrowns(CrownsThisGame);
          ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
          break;
        case CrownRandom::CrownType::BOX:
          ParticleManager::Detonate(PrefabName::Particles_PickupBox);
          ++BallThisGame;
          GameHud::DisplayBalls(BallThisGame);
          break;
        case CrownRandom::CrownType::NOTHING:
          break;
      }
    } else {
      ++CrownsThisGame;
      ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    }
    return;
  }
  ++GemsThisGame;
  ParticleManager::Detonate(PrefabName::Particles_PickupBig);
  ShowScoreFor(1);
}

void GameManager::ShowScoreFor(int) {}

void GameManager::PauseGame() {
  GamePaused = true;
  TileAnimator::AnimationPause(true);
}

void GameManager::UnpauseGame() {
  GamePaused = false;
  TileAnimator::AnimationPause(false);
  GameHud::HidePause();
  MusicPlayer::Unpause();
}

void GameManager::TryPauseGame() {
  if (GameStarted && !GameOver) Bus().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
}

void GameManager::SaveProgress() { PlayerPrefences::Save(); }

void GameManager::OnApplicationPause(bool paused) {
  if (paused) TryPauseGame();
}

void GameManager::OnApplicationFocus(bool focus) {
  if (focus) RunServices::Current().RefreshPlayerDay();
}

void GameManager::OnApplicationQuit() { SaveProgress(); }
