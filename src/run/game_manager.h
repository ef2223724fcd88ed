#pragma once
// The run controller's class-wide run state: the values other subsystems read while a run is set up and played.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "anim/tile_animator.h"
#include "app/device/device_quality_checker.h"
#include "ball/crown_random.h"
#include "collections/list.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/math/types.h"
#include "run/game_manager_run.h"
#include "run/game_manager_shell.h"
#include "run/game_manager_tile_rules.h"
#include "run/game_manager_tunables.h"
#include "run/game_manager_services.h"
#include "runstate/run_state.h"
#include "track/level_constructor.h"
#include "track/prefab_id.h"
#include "track/segment_type.h"
#include "track/tile_pool.h"
#include "util/math/int_pair.h"
#include "util/math/randomizer.h"

enum class PropState : int;
class ArchivingController;
class ArchivingData;
class ArchivingInSituData;
class ArchivingCushion;
class Ball;
class Tile;
class SmartBoard;
class TilePool;
namespace engine {
class Camera;
class Transform;
}

// GameManagerShell carries the flags and entry points the menu, the dialogs and level entry use,
// GameManagerTunables the remotely tunable values, GameManagerTileRules what the tile rules use,
// GameManagerRun the state the run's own steps write. The scene component's steps: set-up, frame, death
// and revive, end, each in its game_manager_<step>.cpp (game_manager_steps.h holds what they share).
//
// The state the layers below the run read lives in one record (runstate/run_state.h), written through
// Record() and read through RunView; a value a lower folder keeps itself (the crown pool, the outside-danger
// walls, the pools' addition parts, the animation's in-place restore, the device tier's switches, the run
// seed) is reached under its owner's name.
class GameManager : public engine::Component,
                    public GameManagerShell,
                    public GameManagerTunables,
                    public GameManagerTileRules,
                    public GameManagerRun {
 public:
  // The run's record, for the run itself and for the screens and tests above it that set a run up; the
  // layers below read it through RunView.
  static RunState& Record() { return RunView::s_state; }
  static int WorldNum() { return RunView::WorldNum(); }
  // The world's index (0-based), the index of every per-world table.
  static int WorldIndex() { return WorldNum() - 1; }
  // The playable level after the current one; the first after the last, and the first when the current
  // one is not playable.
  static int GetNextWorldNum() {
    const std::vector<int> levels = RunLevelServices::Current().PlayableLevels();
    if (levels.empty()) return 1;
    for (size_t i = 0; i < levels.size(); ++i) {
      if (levels[i] == WorldNum()) return i + 1 < levels.size() ? levels[i + 1] : levels.front();
    }
    return levels.front();
  }
  // The 0-based index of the world after the current one (the next world number − 1).
  static int GetNextWorldIndex() { return GetNextWorldNum() - 1; }
  // The starting-lives setting (the remote setting "LivesStarting" refreshes it).
  static inline int StartingLives = 15;
  // While set, the ball does not die (a developer switch).
  static inline bool Not_Death = false;

  // The End segment's row count, and the row of the exit portal (the track's last row).
  static inline int WorldEndLength = 0;
  static inline int ExitPortalRow = 0;
  // The board appended the world's End segment of worldEndLength rows; the track now has worldLength rows.
  static void SetWorldEnd(int worldEndLength, int worldLength) {
    WorldEndLength = worldEndLength;
    ExitPortalRow = worldLength - 1;
    RunTileEntries::Current().PlaceEndPortal(ExitPortalRow);
  }

  // ---- The scene component (game_manager_setup.cpp, _frame.cpp, _revive.cpp, _end.cpp) ----
  // The run's scene parts, found by name under the run's objects at the scene start.
  engine::Transform* scoreText = nullptr;
  engine::Transform* pauseButton = nullptr;
  engine::Transform* inGameAchieve = nullptr;
  engine::Transform* background = nullptr;
  // The design size this scene component worked out at its start (both 0: none, the picture is drawn at
  // the window's full size).
  int scaleWidth = 0;
  int scaleHeight = 0;
  static inline GameManager* thisScript = nullptr;
  // The revive cushion, made at every scene start.
  static inline ArchivingCushion* m_archivingCushion = nullptr;
  // The name of the launcher's UI root: a press hovering it (and no other widget) may start a run.
  static inline std::string UIRootName = "UI Root";

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  // The back key, once a frame before the set-up test, so it is heard while a run is rebuilt too.
  void onPressBackKey();
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;
  // Builds a normal run.
  void Initialize();
  // The run's first screens, half a second after the set-up.
  void OnInitialize();
  // Rebuilds the run at its checkpoint snapshot (RunView::ArchivingType() ArchivingPoint) or its in-place snapshot
  // (InSitu); the revive screens reach it through ArchivingEndGame.
  void ArchivingInitialize();
  // The revived run's first screens, half a second after its rebuild.
  static void OnArchivingInitialize();
  // Keeps the in-place snapshot on the ball's last safe tile, once a frame of a live run.
  static void UpdateArchivingInSituData();
  // The snapshot the pending revive restarts from: the checkpoint's, the in-place one, or null.
  static const ArchivingData* CheckpointSnapshot();
  static const ArchivingInSituData* InSituSnapshot();

  static void PreStartRun();
  static void showTutorial();
  static void CreatePortal(bool endingPortal, int portalRow);
  static void StartGame();
  static void TryStartGame() {
    if (!RunView::GameStarted()) StartGame();
  }
  static void OnPress();
  static void OnInput(float worldPositionPressed);
  static void UpdateMovement();
  static void UpdateProps();
  static void UpdateCurrentTile();
  static void OnMovedToNextTile();
  static void UpdateCollisions(Tile* tile, bool isClone);
  static void UpdateVelocity();
  static void StartWorldTransition(float transitionTime);
  static void UpdateWorldTransition();
  static void EndWorldTransition();
  static void KillBallNow(DangerType killingDangerType, bool isClone);
  static void FallToDeathNow(bool isClone);
  static void OnDeath(bool isClone);
  static void OnGameplayEnd();
  static void UpdateGameOver();
  static void OnGameOver();
  static void StartEndingWorld();
  static void OnWorldEnd();
  static void ApplyScoreForNow(PickupType pickupType, int crownIndex);
  static void ShowScoreFor(int value);
  static void HandleProp(const std::string& name, PropState state);
  static void PauseGame();
  static void UnpauseGame();
  static void TryPauseGame();
  static void SaveProgress();
  static void SetRecording(bool on) { IsRecording = on; }
  static void SetEnterLevelNum(int count);
  // A run that cannot be built: the message, then back to the menu.
  bool SetUpLookAndBall(int themeNumber);
  void RefuseRun(const std::string& message);

  // The letters of the difficulties, "A" for 0 to "Z" for 25.
  static constexpr std::string_view AlphaCharacters = segment_types::AlphaCharacters;
  // A difficulty as its letter: "A" for 0 to "Z" for 25, "MIN" below and "MAX" above.
  static std::string IntToChar(int integer) { return segment_types::IntToChar(integer); }

  // ---- Small queries of the run's state (game_manager_queries.cpp) ----
  // The pool keys of the run's ball and of its portal.
  static inline const PrefabID ballPrefabID{PrefabType::General, PrefabName::Ball};
  static inline const PrefabID portalPrefabID{PrefabType::General, PrefabName::Portal};
  // Sets the world of the next run and whether it fades in.
  static void SetWorldNum(int newWorldNum, bool fadeInNextWorld) {
    GameManager::Record().worldNumStored = newWorldNum;
    fadeInWorld = fadeInNextWorld;
  }
  using GameManagerShell::SetWorldNum;
  // Whether the next world fades in; the question clears the flag.
  static bool QueryAndResetFadeInWorld() {
    const bool fade = fadeInWorld;
    fadeInWorld = false;
    return fade;
  }
  // The ball's column, its share of the way through its row, and its distance along the track, read
  // through from the ball's class-wide position.
  static int BallTileNum();
  static float BallRowPercent();
  static float BallDistance();
  // Whether (row, column) lies on the run's board, and whether the board holds a tile there; false
  // without a board.
  static bool IsValidMapIndex(int rowIndex, int tileIndex);
  static bool TileIsNotNull(int rowIndex, int tileIndex);
  // After the run's first screens: the welfare page hides the tap prompt, and the tutorial postpones the
  // role gallery to a later run.
  static void AdjustMutex();
  // Opens the store's page for rating the game when the player agreed to (proceed); nothing otherwise.
  static void TryRateGame(bool proceed);

  // The scene's own parts that nothing else finds: the light that follows the ball and the run camera.
  engine::Transform* trackinglight = nullptr;
  engine::Camera* m_mainCamera = nullptr;
  // The jump and fragile-tile sounds of the scene; the run's sound table takes them under Jump and Fragile.
  std::shared_ptr<engine::AudioClip> jumpSound;
  std::shared_ptr<engine::AudioClip> fragileSound;
  // Finds the parts above under the run's objects; without sounds of its own the scene takes the table's.
  void FindSceneParts();
  // The sound table, once per process: every packaged one-shot sound, with the scene's jump and fragile
  // sounds in their slots (or, without them, the scene taking the packaged ones).
  void BuildSounds();

 private:
  // The ball's class-wide position copied into the run's read-through values.
  static void ReadBallPosition();
  static bool CushionIsOpen();
};
