#pragma once
// The run's state as one plain record, and the one view the layers below the run read it through.
//
// The run controller (GameManager) alone hands the record out for writing (GameManager::Record(), which the
// run and the screens and tests above it use); each field has that one name. The track, the pools, the
// animation, the ball and the common dialogs include this header instead of the run's own and ask RunView. What is not a plain value (the board, the ball) is held by a pointer or a weak handle typed
// by the lower folder's own class, which this header knows only by name.

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "util/math/int_pair.h"

class Ball;
class SmartBoard;
enum class SegmentType : int;
enum class AudioName : int;
namespace engine {
class AudioClip;
}

// The kind of a revive: none, in place, or at a checkpoint.
enum class EArchivingType : int { None = 0, InSitu = 1, ArchivingPoint = 2 };

struct RunState {
  // ---- World and level ----
  // The number (1-based) of the world the run plays, as the run stored it; unset before the first run.
  std::optional<int> worldNumStored;
  // A developer override of the world, used while no world is stored.
  std::optional<int> debugWorldNum;
  // Rows between the level's first row and the run's start; 0 in an ordinary run.
  int startOffset = 0;

  // ---- The board and the ball ----
  SmartBoard* board = nullptr;
  // The absolute track row the ball is on.
  int ballRowNum = 0;
  // The ball's world position (x across the track, y along it), copied from the ball as it moves.
  engine::Vector3 ballPosition{0.0f, 0.0f, 0.0f};
  // The board cell of the tile under the ball (segment, absolute row, column).
  MathUtils::IntTrio ballTilePosition;
  // The run's ball; weak, so a scene cleared under it leaves it empty instead of dangling.
  engine::Handle<Ball> ball;

  // ---- Run flags ----
  // The first touch has started the run.
  bool gameStarted = false;
  // The run has switched its sounds off.
  bool disableSounds = false;
  // While set, tiles keep the materials their pooled pieces carry.
  bool disableMaterialSwitching = false;
  // The ball was killed by a hazard in this run.
  bool debugBallKilled = false;
  // The kind of the pending or last revive; None at a normal run's set-up. The revive screens write it just
  // before they end the run; the ball's set-up reads it (an in-place revive keeps a running speed change).
  EArchivingType archivingType = EArchivingType::None;

  // ---- Tunables, the sound table and developer switches ----
  // The lengths in rows of the four jumps of a chain.
  std::array<int, 4> successiveJumpDistance{4, 5, 4, 5};
  // The one-shot sounds by name.
  std::map<AudioName, std::shared_ptr<engine::AudioClip>> sounds;
  // A segment kind every choice takes instead of the world's rhythm, a start row, and a segment index
  // every bucket answers; empty in a normal run.
  std::optional<SegmentType> debugSegmentType;
  std::optional<int> debugStart;
  std::optional<int> debugSegmentNum;
};

// What the layers below the run read of the run's state. Every answer is read through from the one record.
class RunView {
 public:
  // The world being played (1-based; the developer override, else 1, before the first run) and its index,
  // the index of every per-world table.
  static int WorldNum() { return s_state.worldNumStored ? *s_state.worldNumStored : s_state.debugWorldNum.value_or(1); }
  static int WorldIndex() { return WorldNum() - 1; }
  static int StartOffset() { return s_state.startOffset; }

  // The run's board; null outside a run.
  static SmartBoard* Board() { return s_state.board; }
  static int BallRowNum() { return s_state.ballRowNum; }
  static const engine::Vector3& BallPosition() { return s_state.ballPosition; }
  static const MathUtils::IntTrio& BallTilePosition() { return s_state.ballTilePosition; }
  // The run's ball; null when there is none or it has been destroyed.
  static Ball* TheBall() { return s_state.ball.Get(); }

  static bool GameStarted() { return s_state.gameStarted; }
  static bool DisableSounds() { return s_state.disableSounds; }
  static bool DisableMaterialSwitching() { return s_state.disableMaterialSwitching; }
  static bool DebugBallKilled() { return s_state.debugBallKilled; }
  static EArchivingType ArchivingType() { return s_state.archivingType; }

  static const std::array<int, 4>& SuccessiveJumpDistance() { return s_state.successiveJumpDistance; }
  static const std::map<AudioName, std::shared_ptr<engine::AudioClip>>& Sounds() { return s_state.sounds; }
  static const std::optional<SegmentType>& DebugSegmentType() { return s_state.debugSegmentType; }
  static const std::optional<int>& DebugStart() { return s_state.debugStart; }
  static const std::optional<int>& DebugSegmentNum() { return s_state.debugSegmentNum; }

  // A ball being destroyed takes itself out of the run's state at once, so nothing else torn down in the
  // same step reaches it half gone.
  static void ForgetBall(const Ball* ball) {
    if (s_state.ball.Get() == ball) s_state.ball = nullptr;
  }

 private:
  // The run controller's classes name the record's fields; nothing else writes them.
  friend class GameManager;
  friend class GameManagerRun;
  friend class GameManagerTileRules;
  static inline RunState s_state;
};
