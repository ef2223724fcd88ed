#include "run/game_manager.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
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
#include "ball/portal_anim.h"
#include "ball/prop_base.h"
#include "ball/prop_manager.h"
#include "ball/prop_state.h"
#include "ball/snow_mode.h"
#include "engine/input/input.h"
#include "engine/render/animation.h"
#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/back_key.h"
#include "run/ball_run_services.h"
#include "run/camera_control.h"
#include "run/collect_managers.h"
#include "run/debug_panel.h"
#include "run/end_game_tools.h"
#include "run/game_display.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/music_player.h"
#include "run/run_shell_services.h"
#include "run/share_record.h"
#include "run/track_run_services.h"
#include "run/track_walls.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/debug_config.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/level_entries.h"
#include "save/records/lives_manager.h"
#include "save/records/player_profiler.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "save/records/user_settings.h"
#include "track/ball_tile_hooks.h"
#include "track/get_ball_current_tile_by_audio.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/segment_tracker.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

PropManager& Props() { return Singleton<PropManager>::GetSingleton(); }

namespace {
// The run's gems and crowns when the ball reached its last checkpoint, and when the revive-in-place
// snapshot was last taken: a revive resumes the count from there (the pickups after it come back on the
// rebuilt track, so they are counted once).
int GemsAtCheckpoint = 0;
int CrownsAtCheckpoint = 0;
int GemsAtInSitu = 0;
int CrownsAtInSitu = 0;
}  // namespace

// The run's checkpoint controller and revive cushion, which the class-wide pointers name.
std::unique_ptr<ArchivingController> s_archivingController;
std::unique_ptr<ArchivingCushion> s_archivingCushion;
// The run's wall managers, which the class-wide pointers name.
std::unique_ptr<LevelFragManager> s_levelFragManager;
std::unique_ptr<ClimbingTowerWallManager> s_climbingTowerManager;
// The HUD's parts, built at a set-up that does not reuse the scene.
HudParts hudParts;
// The HUD button the last press while playing hit.
ButtonUtils::Name gameOverButtonPressed = ButtonUtils::Name::Null;

// The run's board, made once for the process and reset at every set-up.
SmartBoard& Board() {
  static SmartBoard board;
  return board;
}

// The themes in which only a forward move of the ball counts as a new row (their tracks step backwards).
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

engine::TextMesh* TextOf(engine::Transform* t) {
  return t ? t->GetGameObject()->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}

void Play(engine::AudioSource* source) {
  if (source && UserSettings::IsSoundOn() && !RunView::DisableSounds()) source->Play();
}

// The post-effects of the theme being generated, each on only above the lowest device tier; the tiles' flags
// say which of them is on.
void SwitchPostEffects() {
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

engine::Routine WaitInitialize(GameManager* self) {
  co_await engine::WaitForSeconds(0.5f);
  self->OnInitialize();
}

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

// A refused run goes back to the menu at the next frame, through the run state's exit when it is active.
engine::Routine LeaveRefusedRun() {
  co_await engine::WaitForNextFrame();
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

// ---- What a new run and a revived run build alike ----

// Where a revive restarts, from the checkpoint's snapshot or the in-place one.
struct RestartPoint {
  engine::Vector3 position;
  int row = 0;
  float time = 0.0f;
  float progress = 0.0f;
  float startingDistance = 0.0f;
  int themeIndex = 0;
};

template <typename Snapshot>
RestartPoint PointOf(const Snapshot& snapshot) {
  return {snapshot.m_position, snapshot.m_rowNumber,        snapshot.m_time,
          snapshot.m_progress, snapshot.m_startingDistance, snapshot.m_themeIndexCurrent};
}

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

}  // namespace

// ---- Scene start and set-up ----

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

void GameManager::SetEnterLevelNum(int count) {
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, std::to_string(count));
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

// ---- Revives ----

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

// ---- Frame loop ----

void GameManager::Update() {
  InGameSmoothDeltaTime.Add(engine::Time::DeltaTime());
  GameInput::UpdateInputs();
  GameDisplay::IssueRenderEvent();
  onPressBackKey();
  if (!isInitialized) return;
  GameHud::UpdateHud();
  if (endGame) EndGame(false);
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

void GameManager::ReadBallPosition() {
  GameManager::Record().ballPosition = Ball::Position;
  GameManager::Record().ballRowNum = Ball::RowNum();
  GameManager::Record().ballTilePosition = MathUtils::IntTrio(RunView::BallTilePosition().x, Ball::TilePosition.y, Ball::TilePosition.x);
}

void GameManager::UpdateMovement() {
  if (RunView::GameStarted()) PlayTime += engine::Time::DeltaTime();
  if (ballActive && RunView::TheBall()) RunView::TheBall()->UpdateBall();
  ReadBallPosition();
}

void GameManager::UpdateProps() {
  if (PropsShield::IsUseingShield()) PropsShield::UpdateProps();
}

void GameManager::UpdateCurrentTile() {
  canSaveInSituData = false;
  currentTile = nullptr;
  const bool forwardOnly = ForwardOnlyTheme(LevelDesigner::CurrentWorldThemeNumber());
  if (RunView::BallRowNum() != lastBallRowNum && (!forwardOnly || RunView::BallRowNum() >= lastBallRowNum)) {
    lastBallRowNum = RunView::BallRowNum();
    OnMovedToNextTile();
    if (ArchivingController* archiving = m_archivingController) {
      // The controller plays each wall's approach once and reaches every checkpoint the ball has crossed.
      const int reachedBefore = archiving->m_currentArchivingIndex;
      archiving->OnRowChanged(Ball::Position.y);
      if (archiving->m_currentArchivingIndex != reachedBefore) {
        GemsAtCheckpoint = GemsThisGame;
        CrownsAtCheckpoint = CrownsThisGame;
      }
    }
    const engine::Vector3 p = Ball::Position;
    if (LevelFragManager* walls = levelFragManager; walls && RunTrialServices::Current().CanShowFragWall()) {
      if (walls->IsLevelWall(p.x, p.y + ArchivingController::approachRows, p.z)) walls->ReachBefore();
      if (walls->IsLevelWall(p.x, p.y, p.z)) walls->Reach();
    }
    if (ClimbingTowerWallManager* walls = climbingTowerManager; walls && RunLevelServices::Current().IsClimbing()) {
      if (walls->IsClimbingTowerWall(p.x, p.y + ArchivingController::approachRows, p.z)) walls->ReachBefore();
      if (walls->IsClimbingTowerWall(p.x, p.y, p.z)) walls->Reach();
    }
    auto& collectibles = User::Collect::CollectViewManager::GetInstance();
    if (const int index = collectibles.IsEatCollect(p.x, p.y, p.z); index >= 0) collectibles.EatCollect(index);
    if (RunTrialServices::Current().TrialPlayEnded(FinishManager::ProgressPercent)) {
      Bus().DispatchEvent(LocalMessageType::CC_EXPERIENED_LEVEL_END);
    }
  }
  const int row = Ball::TilePosition.y;
  const int column = Ball::TilePosition.x;
  if (RunView::Board() && RunView::Board()->IsValid(row, column)) {
    currentTile = RunView::Board()->Get(row, column);
    canSaveInSituData = true;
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
  if (LevelDesigner::ShouldRecolorWorld(RunView::BallRowNum())) {
    MaterialManager::StartRecolorTo(LevelDesigner::CurrentWorldThemeIndex());
    SwitchPostEffects();
    EndWorldTransition();
  }
  SegmentTracker::OnMoveForward();
  if (Ball::IsLv4OHiddenMode && RunView::Board()) {
    const int row = RunView::BallTilePosition().y + 6;
    for (int column = 0; column < 5; ++column) {
      if (!RunView::Board()->IsValid(row, column)) continue;
      Tile* t = RunView::Board()->Get(row, column);
      if (t && t->IsHidden) t->HideRoot(false);
    }
  }
}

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
  if ((canFall || (tile && tile->IsHidden)) && !Not_Death && !BallTileHooks::GameNotDeath) FallToDeath(isClone);
}

void GameManager::LateUpdate() {
  if (DebugConfig::RoleDebug) DebugPanel::Refresh();
  if (isInitialized && !GamePaused && RunView::GameStarted() && !GameOver) {
    UpdateWorldTransition();
    UpdateVelocity();
  }
  CameraControl::UpdateCamera(Ball::IsTrackable(), Ball::Position.x, Ball::Position.y);
  if (engine::Transform* group = CameraControl::mainCamGroup.Get()) MidgroundManager::UpdateMidground(group->Position().y);
}

void GameManager::UpdateVelocity() {
  if (LevelDesigner::VelocityIsNotMaxed()) Ball::SetVelocity(LevelDesigner::GetVelocity(RunView::BallRowNum()));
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
  if (DialogViewModule::isDialogShow) return;
  if (RunView::GameStarted()) {
    GameHud::CheckButtons(gameOverButtonPressed);
    endGame = false;
    return;
  }
  if (PausedStart || !isInitialized) return;
  // A press on one of the screens' widgets is theirs, except on the bare UI root.
  if (engine::UICamera::IsOverUI()) {
    engine::GameObject* hovered = engine::UICamera::HoveredObject();
    if (!hovered || hovered->Name() != UIRootName) return;
  }
  if (archivingPointBeforePress) {
    archivingPointBeforePress = false;
    if (RunView::TheBall()) RunView::TheBall()->ShowInvincibleEffect(true);
  }
  if (archivingInSituBeforePress) {
    UnpauseGame();
    archivingInSituBeforePress = false;
    if (RunView::TheBall()) RunView::TheBall()->ShowInvincibleEffect(true);
  }
  StartGame();
}

void GameManager::OnInput(float worldPositionPressed) {
  if (RunView::GameStarted() && !GameOver && RunView::TheBall()) RunView::TheBall()->SetTargetHorizontalWorldXPos(worldPositionPressed);
}

// ---- Death, finish and game over ----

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

void GameManager::ApplyScoreForNow(PickupType pickupType, int crownIndex) {
  const int kind = static_cast<int>(pickupType);
  const bool crownKind = kind >= 0 && kind < 32 && ((0xB8u >> kind) & 1u) != 0;
  if (crownKind) {
    if (!CrownRandom::getCrownRandomEanble()) {
      ++CrownsThisGame;
      ParticleManager::Detonate(PrefabName::Particles_PickupBig);
      if (RunView::TheBall()) Play(RunView::TheBall()->CrownSound);
      return;
    }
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
  if (!animator) animator = text->GetGameObject()->AddComponent<CollectionTextAnimator>();
  animator->Initialize(RunView::TheBall() ? RunView::TheBall()->GetTransform() : nullptr, key, value, 0.0f);
}

void GameManager::HandleProp(const std::string& name, PropState state) {
  if (BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr) skin->HandleProp(name, state);
}

void GameManager::PauseGame() {
  GamePaused = true;
  TileAnimator::AnimationPause(true);
  if (BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr) skin->PauseGame();
}

void GameManager::UnpauseGame() {
  GamePaused = false;
  TileAnimator::AnimationPause(false);
  GameHud::HidePause();
  MusicPlayer::Unpause();
  if (BallBase* skin = RunView::TheBall() ? RunView::TheBall()->GetBallBase() : nullptr) skin->UnPauseGame();
  if (RunPlatformServices::Current().IsRecordingVideoPaused()) RunPlatformServices::Current().ResumeRecordingVideo();
}

void GameManager::TryPauseGame() {
  if (RunView::GameStarted() && !GameOver) Bus().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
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
