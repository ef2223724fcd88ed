// The run controller's set-up: the scene start, a new run's build and its first screens, the portal and
// the first press that starts the run; and what a revived run's rebuild shares with it.

#include <cmath>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_cushion.h"
#include "ball/ball.h"
#include "ball/crown_random.h"
#include "ball/finish_manager.h"
#include "ball/particle_manager.h"
#include "ball/portal_anim.h"
#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/camera_control.h"
#include "run/collect_managers.h"
#include "run/debug_panel.h"
#include "run/game_display.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_steps.h"
#include "run/music_player.h"
#include "run/run_shell_services.h"
#include "run/track_walls.h"
#include "save/records/level_entries.h"
#include "save/records/lives_manager.h"
#include "save/records/player_profiler.h"
#include "save/records/props_shield.h"
#include "save/records/user_settings.h"
#include "track/get_ball_current_tile_by_audio.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"

using namespace game_manager_steps;

namespace {

// The run's checkpoint controller and revive cushion, which the class-wide pointers name.
std::unique_ptr<ArchivingController> s_archivingController;

std::unique_ptr<ArchivingCushion> s_archivingCushion;

// The run's wall managers, which the class-wide pointers name.
std::unique_ptr<LevelFragManager> s_levelFragManager;

std::unique_ptr<ClimbingTowerWallManager> s_climbingTowerManager;

// The HUD's parts, built at a set-up that does not reuse the scene.
HudParts hudParts;

// The run's board, made once for the process and reset at every set-up.
SmartBoard& Board() {
  static SmartBoard board;
  return board;
}

engine::Transform* FindPart(const char* path) {
  engine::GameObject* o = engine::GameObject::Find(path);
  return o ? o->GetTransform() : nullptr;
}

engine::TextMesh* TextOf(engine::Transform* t) {
  return t ? t->GetGameObject()->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

engine::Routine WaitInitialize(GameManager* self) {
  co_await engine::WaitForSeconds(0.5f);
  self->OnInitialize();
}

// A refused run goes back to the menu at the next frame, through the run state's exit when it is active.
engine::Routine LeaveRefusedRun() {
  co_await engine::WaitForNextFrame();
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

template <typename Snapshot>
RestartPoint PointOf(const Snapshot& snapshot) {
  return {snapshot.m_position, snapshot.m_rowNumber,        snapshot.m_time,
          snapshot.m_progress, snapshot.m_startingDistance, snapshot.m_themeIndexCurrent};
}

}  // namespace

namespace game_manager_steps {

// The pending revive's restart point: the checkpoint's snapshot for a checkpoint revive, the in-place one
// for an in-place revive; nothing for a new run or a revive without its snapshot.
std::optional<RestartPoint> PendingRestart() {
  if (RunView::ArchivingType() == EArchivingType::ArchivingPoint) {
    if (const ArchivingData* checkpoint = GameManager::CheckpointSnapshot()) return PointOf(*checkpoint);
  } else if (RunView::ArchivingType() == EArchivingType::InSitu) {
    if (const ArchivingInSituData* inSitu = GameManager::InSituSnapshot()) return PointOf(*inSitu);
  }
  return std::nullopt;
}

void ShowProgress(float progress) { GameHud::DisplayProgress(static_cast<int>(std::floor(progress * 100.0f)), progress); }

// The level's collectibles, the event that says which start this is, and the server's switches.
void AnnounceTheBuild(LocalMessageType started) {
  User::Collect::CollectViewManager::GetInstance().CreateCollectObject(GameManager::WorldNum());
  Bus().DispatchEvent(started);
  RunPlatformServices::Current().RefreshServerConfigs();
}

// The level's segments, from its first row or from a revive's.
void LoadTheSegments(bool fromRow, int row) {
  LevelLoader::ReadLevelBuckets(fromRow, row);
  LevelLoader::LoadLevelBuckets(fromRow, row);
}

// The input deaf until the first screens, the HUD hidden (or built, at a set-up that does not reuse the
// scene), the main UI off and the camera at the start, on the portal or not.
void ReadyInputHudAndCamera(bool buildHud, bool fromPortal) {
  GameInput::Initialize();
  GameInput::m_isListen = false;
  if (buildHud) {
    GameHud::Initialize(hudParts);
  } else {
    GameHud::HideHud();
  }
  GameHud::ActiveMainUI(false);
  CameraControl::Initialize(fromPortal);
}

// The bursts on the ball, the video sharing, the flight overlay shown clear, and the run's clock at 0.
void ReadyEffectsAndClock() {
  ParticleManager::Initialize(RunView::TheBall()->GetTransform());
  RunPlatformServices::Current().InitializeVideoSharing();
  GameDisplay::OpenOrCloseBallFlyTx(true);
  GameDisplay::BallFlyTxAlpha(0.0f);
  GameManager::PlayTime = 0.0f;
}

// No end of the run pending, no reuse of the scene asked for, and the developer's start offset.
void ClearTheRunsEnd() {
  GameManager::GameOver = GameManager::GamePaused = GameManager::endGame = GameManager::gameOverTimeElapsed =
      GameManager::transitioningWorldNow = GameManager::reusingScene = false;
  GameManager::Record().startOffset =
      RunView::DebugStart() ? *RunView::DebugStart() - LevelLoader::ChosenSegmentStart() : 0;
}

// The first screens of a run, half a second after its set-up: the input listens, the lives screen when the
// player has none (the run waits), the level counted as entered, else the main screen. Answers whether the
// player is out of lives.
bool OpenFirstScreens() {
  GameInput::m_isListen = true;
  GameManager::m_isCanListen = true;
  const bool outOfBalls = LivesManager::OutOfLives();
  if (outOfBalls) {
    GameHud::ShowGetLives();
    Views().OpenView(ViewsName::ResultCountDownViewModule);
    GameManager::PausedStart = true;
  }
  LevelEntries::MarkEntered(GameManager::WorldNum());
  if (!outOfBalls) Views().OpenView(ViewsName::MainViewModule);
  return outOfBalls;
}

}  // namespace game_manager_steps

void GameManager::Start() {
  s_archivingCushion = std::make_unique<ArchivingCushion>();
  m_archivingCushion = s_archivingCushion.get();
  GameManager::Record().debugBallKilled = false;
  GameDisplay::setDesignContentScale(scaleWidth, scaleHeight);
  if (!RunView::Board()) GameManager::Record().board = &Board();
  scoreText = FindPart("MainCamGroup/MainCamShaker/Run Camera/HUD/ScoreText");
  pauseButton = FindPart("MainCamGroup/MainCamShaker/Run Camera/HUD/PauseButton");
  inGameAchieve = FindPart("MainCamGroup/MainCamShaker/Run Camera/HUD/InGameAchieve");
  background = FindPart("GameManager/Background");
  FindSceneParts();
  // The flight overlay waits hidden under the run's root, where a search of the active objects never sees it.
  GameDisplay::mBallFlyTx = nullptr;
  for (int i = 0, n = GetTransform()->ChildCount(); i < n; ++i) {
    if (GetTransform()->GetChild(i)->Name() == "BallFly") GameDisplay::mBallFlyTx = GetTransform()->GetChild(i)->GetGameObject();
  }
  CameraControl::background = background;
  RunShellServices::Current().EnterRunState();
  engine::Time::SetMaximumDeltaTime(maxDeltaTime);
  Initialize();
}

void GameManager::OnDestroy() {
  if (thisScript != this) return;
  thisScript = nullptr;
  // No run stands without its scene component: whoever asks (the next scene, or the next boot of the game
  // in one process) sees none until a set-up builds one.
  isInitialized = false;
}

// The world's look from this theme, the pools, and the pooled ball with its shield; a package without the
// ball's template refuses the run.
bool GameManager::SetUpLookAndBall(int themeNumber) {
  MaterialManager::Initialize(themeNumber, TextOf(hudParts[HudPart::ScoreText]));
  SwitchPostEffects();
  BufferManager::Initialize();
  WorldCenter = 2.5f;
  engine::Transform* ballGeo = BufferManager::GetGeo(ballPrefabID);
  GameManager::Record().ball = ballGeo ? ballGeo->GetGameObject()->GetComponent<Ball>() : nullptr;
  if (!RunView::TheBall()) {
    RefuseRun(fmt::format("World {0} cannot be played: the ball's template is missing.", WorldNum()));
    return false;
  }
  Ball::ConnectShield(RunView::TheBall());
  return true;
}

void GameManager::RefuseRun(const std::string& message) {
  Debuger::LogFault(fmt::format("GMMN: ERROR: {0}", message));
  ViewTools::ShowToast(message, 3.0f);
  isInitialized = false;
  StartRoutine(LeaveRefusedRun());
}

void GameManager::PreStartRun() {
  GameManager::Record().debugWorldNum.reset();
  GameManager::Record().debugStart.reset();
  GameManager::Record().debugSegmentType.reset();
  DebugDifficulty.reset();
  GameManager::Record().debugSegmentNum.reset();
  DeviceQualityChecker::DebugQuality.reset();
  PreStart();
}

void GameManager::Initialize() {
  thisScript = this;
  ArchivingInSituData::stateList.clear();
  GameManager::Record().archivingType = EArchivingType::None;
  m_Archiving_Time = 0;
  s_archivingController = std::make_unique<ArchivingController>(WorldNum());
  m_archivingController = s_archivingController.get();
  if (!RunLevelServices::Current().IsClimbing()) s_archivingController->CreateArchivingObjects();
  m_archivingCushion->Refresh();
  DestroyClimbingTowerWall();
  DestroyLevelFragWall();
  if (RunTrialServices::Current().CanShowFragWall()) {
    s_levelFragManager = std::make_unique<LevelFragManager>(WorldNum());
    levelFragManager = s_levelFragManager.get();
    levelFragManager->CreateLevelFragWall();
  }
  if (RunLevelServices::Current().IsClimbing()) {
    s_climbingTowerManager = std::make_unique<ClimbingTowerWallManager>();
    climbingTowerManager = s_climbingTowerManager.get();
    climbingTowerManager->CreateLevelFragWall();
  }
  AnnounceTheBuild(LocalMessageType::CC_ENTER_LEVEL);
  PreStartRun();
  LoadTheSegments(false, 0);
  // Nothing of the world is built for a level whose files are missing or yield no segment.
  if (!LevelLoader::CanBuildWorld()) {
    RefuseRun(fmt::format("World {0} cannot be played: its level files are missing or damaged.", WorldNum()));
    return;
  }
  GameManager::Record().gameStarted = false;
  CrownRandom::RunPool.Initialize();
  TryClearWorld();
  Ball::ResetStoredPosition();
  if (!isInitializedStatic) {
    SetTargetFrameRate();
    BuildSounds();
    isInitializedStatic = true;
  }
  if (!reusingScene) {
    hudParts = {{HudPart::ScoreText, scoreText}, {HudPart::PauseButton, pauseButton}, {HudPart::InGameAchieve, inGameAchieve}};
  }
  PromptStart = WorldNum() == RunLevelServices::Current().FirstLevel();
  PortalStart = !PromptStart;
  LevelDesigner::Reset();
  LevelLoader::Reset();
  const int startingColorNum = LevelDesigner::GetStartingThemeNumberFor(WorldNum());
  if (!SetUpLookAndBall(startingColorNum)) return;
  const float startY = RunView::DebugStart() ? 0.0f : static_cast<float>(StartingRowOffset);
  RunView::TheBall()->Initialize(2.5f, startY, 0.0f);
  ReadBallPosition();
  ballActive = true;
  lastBallRowNum = RunView::BallRowNum();
  RunView::Board()->Reset();
  animatePortals = true;
  // A run from a portal shows the ball waiting in it, which it jumps out of at the first press: hidden
  // until then, the player would see only its ground ring while the run waits.
  if (PortalStart) CreatePortal(false, static_cast<int>(startY));
  ReadyInputHudAndCamera(!reusingScene, PortalStart);
  MidgroundManager::Initialize(startingColorNum - 1);
  FinishManager::Initialize(2.5f);
  ReadyEffectsAndClock();
  GemsThisGame = CrownsThisGame = BallThisGame = ShieldThisGame = 0;
  GemsAtCheckpoint = CrownsAtCheckpoint = GemsAtInSitu = CrownsAtInSitu = 0;
  ClearTheRunsEnd();
  gameOverTimer = 0.0f;
  PausedStart = archivingInSituBeforePress = archivingPointBeforePress = m_isCanListen = false;
  StartRoutine(WaitInitialize(this));
  InGameSmoothDeltaTime.Clear();
  isInitialized = true;
  SaveProgress();  // the log starts the run empty: what the start and the home page wrote is in the file
}

void GameManager::OnInitialize() {
  const bool outOfBalls = OpenFirstScreens();
  if (!outOfBalls) {
    if (RunScreenServices::Current().WelfareCanShow()) {
      Views().OpenView(ViewsName::StartWelfareViewModule);
    } else if (RunScreenServices::Current().WelfareCanAddShowNum()) {
      RunScreenServices::Current().WelfareAddShowNum(1);
    }
  }
  if (!PausedStart && PromptStart) GameHud::ShowPrompt();
  if (!outOfBalls && RunScreenServices::Current().RoleFragOpensAtStart() && !RunLevelServices::Current().IsClimbing()) {
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
  }
  CrownRandom::RunPool.RandomPool();
  showTutorial();
  RunLevelServices::Current().TowerToast();
  DebugPanel::Show();
  AdjustMutex();
}

void GameManager::showTutorial() {
  if (LivesManager::OutOfLives()) return;
  const int n = PlayerProfiler::TutorialNumber();
  if (n > 0) return;
  const int games = PlayerProfiler::GameNumber();
  if (n < 0) {
    Debuger::LogFaultFormat("GameManager: Error: Attempt to show tutorials number {0}, which is not yet setup", n + 1);
    return;
  }
  if (games >= GamesBeforeFirstTutorial) {
    PlayerProfiler::OnTutorial();
    Debuger::Log("--------------> show Tutorial view Module!!!");
    GameHud::ShowTutorial();
    PausedStart = true;
  }
}

void GameManager::CreatePortal(bool endingPortal, int portalRow) {
  if (!portalGeo) portalGeo = BufferManager::GetGeo(portalPrefabID);
  if (!portalGeo) return;
  portalGeo->SetPosition(engine::Vector3(2.5f, static_cast<float>(portalRow), 0.0f));
  if (!portal) portal = portalGeo->GetGameObject()->GetComponent<PortalAnim>();
  if (portal) {
    portal->Initialize(endingPortal, animatePortals);
    if (!endingPortal && LivesManager::HasALife()) portal->TryActivate();
  }
  portalActive = true;
}

void GameManager::StartGame() {
  const RunLevelServices& levels = RunLevelServices::Current();
  if (!levels.IsWorldOver(WorldNum())) levels.SetGamesOfWorld(WorldNum(), levels.GamesOfWorld(WorldNum()) + 1);
  if (RunView::TheBall()) RunView::TheBall()->StartRolling();
  CameraControl::StartCamera();
  Views().CloseView(ViewsName::PromptViewModule);
  GetBallCurrentTileByAudio::StartPlay();
  GameHud::OnGameplayStart();
  PlayerProfiler::OnGameplayStart();
  if (portal) {
    portal->Deactivate();
    if (PropsShield::IsUseingShield() && RunView::TheBall()) RunView::TheBall()->ShowShield();
  }
  if (IsRecording) {
    RunPlatformServices::Current().StartRecordingVideo();
    PlayerProfiler::OnRecordingStart();
  }
  MusicPlayer::setVolume(1.0f);
  if (UserSettings::IsMusicOn()) MusicPlayer::PlayScencGameMusic(WorldNum());
  PlayTime = 0.0f;
  GameManager::Record().gameStarted = true;
  ++RunsStarted;
  LastRun = RunSummary{WorldNum(), RunEnd::None, 0, RunView::BallRowNum(), 0, 0, 0};
  if (PortalStart) {
    if (RunView::TheBall()) RunView::TheBall()->Jump(nullptr, true, false);
    ParticleManager::Detonate(PrefabName::PortalStart);
  }
  // A revived run takes its music time and progress from its snapshot again and opens the cushion.
  if (const std::optional<RestartPoint> restart = PendingRestart()) {
    MusicPlayer::SetCurrentTime(restart->time);
    ShowProgress(restart->progress);
    if (m_archivingCushion) m_archivingCushion->OnStart(m_archivingCushionDuration);
  }
}
