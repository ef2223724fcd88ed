#pragma once
// The part of the run controller's class-wide state that the run's own steps write: how the run started
// and stands (initialised, started, over, paused, the start screens), its counters, the frame-time window,
// the tile under the ball, the portal, the world transition and the debug overrides. Each run
// initialisation resets the run fields. GameManager derives from it.

#include <optional>

#include "engine/scene/handle.h"
#include "runstate/run_state.h"
#include "util/math/buffer.h"

class Tile;
class PortalAnim;
class LevelFragManager;
class ClimbingTowerWallManager;
namespace engine {
class Transform;
}

// How a run ended, and what it came to.
// Left: the player left a rolling run (the pause's Home, the back key) before it ended.
enum class RunEndKind : int { None = 0, Killed = 1, Fell = 2, Finished = 3, Left = 4 };
struct RunSummaryRecord {
  int world = 0;
  RunEndKind end = RunEndKind::None;
  int danger = 0;  // the killing danger's number (Tile::DangerType) of a kill
  int row = 0;     // the ball's row when the run ended
  int percent = 0;
  int gems = 0;
  int crowns = 0;
};

class GameManagerRun {
 public:
  static constexpr float maxDeltaTime = 0.0555555559694767f;  // the engine's frame-time cap, 1/18 s
  static constexpr int StartingRowOffset = 2;                  // the ball's start row
  static constexpr int InGameSmoothDeltaTimeCount = 20;
  static constexpr int TotalWorlds = 53;
  static constexpr float m_archivingCushionDuration = 3.0f;
  static constexpr float m_archivingCushionInsituDuration = 3.0f;

  // ---- How the run stands ----
  static inline bool isInitialized = false;
  static inline bool isInitializedStatic = false;
  static inline bool reusingScene = false;
  static inline bool GameOver = false;
  static inline bool GamePaused = false;
  static inline float gameOverTimer = 0.0f;
  static inline bool gameOverTimeElapsed = false;
  // The level starts with a tap prompt (the first level, and after every revive) or from a portal.
  static inline bool PromptStart = false;
  static inline bool PortalStart = false;
  // A start screen (out of balls, the tutorial) holds the start: a press does not start play.
  static inline bool PausedStart = false;
  static inline bool IsRecording = false;
  // The previous world must be cleared before the next run is built.
  static inline bool worldNeedsClearing = false;
  // The back key is handled.
  static inline bool m_isCanListen = false;
  // Unlimited checkpoint revives (a developer switch).
  static inline bool Not_Archiving = false;
  static inline int sGUIShowText = 0;
  static inline bool ActivityEnable = false;
  static inline bool fadeInWorld = false;
  // A revived run waits for the player's press.
  static inline bool archivingInSituBeforePress = false;
  static inline bool archivingPointBeforePress = false;
  static inline bool canSaveInSituData = false;

  // ---- Counters of this attempt ----
  static inline float PlayTime = 0.0f;
  static inline int GemsThisGame = 0;
  static inline int CrownsThisGame = 0;
  static inline int BallThisGame = 0;
  static inline int ShieldThisGame = 0;
  // Checkpoint revives taken in this level run.
  static inline int m_Archiving_Time = 0;

  // ---- Ball and board ----
  static inline bool ballActive = false;
  static inline Tile* currentTile = nullptr;
  static inline Tile* cloneCurrentTile = nullptr;
  static inline int lastBallRowNum = 0;
  // The track's centre x.
  static inline float WorldCenter = 2.5f;
  // The last 20 frame times; their average is the run's smoothed frame time.
  static inline MathUtils::Buffer InGameSmoothDeltaTime{InGameSmoothDeltaTimeCount};
  static float SmoothedFrameTime() {
    return InGameSmoothDeltaTime.IsEmpty() ? 0.0f : InGameSmoothDeltaTime.GetAverage();
  }

  // ---- Portal ----
  // The pooled portal and its animation; weak, so a scene cleared under them (a second boot of the game in
  // one process) leaves them empty instead of dangling.
  static inline engine::Handle<engine::Transform> portalGeo;
  static inline engine::Handle<PortalAnim> portal;
  static inline bool portalActive = false;
  static inline bool animatePortals = false;

  // ---- Walls: the fragment walls and the tower walls of the run, or null; the set-up replaces them ----
  static inline LevelFragManager* levelFragManager = nullptr;
  static inline ClimbingTowerWallManager* climbingTowerManager = nullptr;

  // ---- World transition ----
  static inline bool transitioningWorldNow = false;
  static inline float transitioningWorldTimer = 0.0f;
  static inline float transitioningWorldTime = 0.0f;

  // ---- What the last run came to, for reports and tests ----
  using RunEnd = RunEndKind;
  using RunSummary = RunSummaryRecord;
  static inline RunSummary LastRun;
  static inline int RunsStarted = 0;

  // ---- Developer overrides, empty in a normal run ----
  static inline std::optional<int> DebugDifficulty;
};
