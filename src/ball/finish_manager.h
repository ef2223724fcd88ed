#pragma once
// FinishManager: how far the ball has come toward the end of the level, the finish wall at the end of the
// track and the high-score wall at the row of the player's best run, and the saving of a run's progress,
// gems and crowns. All of its state is static and set afresh by Initialize at the start of a run and of
// every revive.
//
// Progress is measured against the world length until the finish wall is shown, then against the wall's
// row. ProgressPercent is the fraction itself (not clamped, it passes 1 beyond the goal);
// ProgressPercentage is the best whole per cent of the run, never lowered within it, at most 100, and
// frozen by the ball's death or by reaching 100.
//
// Both walls are lent `FinishLine` templates: the blocks under their "anim" child, each with four "state"
// frames (1 and 0 the finish wall's resting and hit looks, 3 and 2 the high-score wall's). Track space:
// y along the track, x across it (its centre at WorldCenter), −z up.

#include <functional>
#include <string_view>
#include <vector>

#include "app/core/seam.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "track/prefab_id.h"
#include "util/math/range.h"
#include "util/scene/frame_anim.h"

namespace engine {
class Transform;
}

// The player's best progress fraction in the level being played, for which FinishManager::Initialize places
// the high-score wall: the records' answer (FinishManager::BestProgressOnRecord). Tests install their own.
class BestProgress : public Seam<BestProgress> {
 public:
  static constexpr std::string_view kWhyBuiltIn = "the records sit below the ball and answer it; tests set the best";
  virtual ~BestProgress() = default;
  virtual float Fraction() const;
};

class FinishManager {
 public:
  static constexpr std::string_view wallTileName = "block";
  static constexpr float shatterForce = 5.0f;
  static constexpr float shatterRiseDelayMax = 1.5f;
  static constexpr float shatterRiseSmoothTime = 0.5f;
  static constexpr float shatterTimeFinishMax = 4.0f;
  static constexpr float shatterTimeHighscoreMax = 1.0f;
  static constexpr float goalWidth = 5.0f;
  // The high-score wall stands only when the best run's row is this far in, and this far before the goal.
  static constexpr int minimumGoal = 50;
  static constexpr int finishToHighscoreGap = 5;

  class WallTile {
   public:
    WallTile(engine::Transform* transform, int number, bool isHighscore);
    // The impact: how far across the wall from the ball the block stands, and when it starts to rise.
    void SetHitPoint(float ballXPos, bool ballJumping);
    void UpdateShatter(float time, float shatterTimer, float shatterPercent);
    // Back to the place and angles it had when the wall was shown.
    void Reset();
    // The hit look.
    void Highlight();

    int firstFrame = 0;
    bool fullAnim = true;
    engine::Transform* transform = nullptr;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 startRotation{0.0f};
    float xPercent = 0.0f;
    bool onTopRow = false;
    float riseDelay = 0.0f;
    float proximity = 0.0f;
    float proximityAbs = 0.0f;
    float animDirection = 1.0f;
    engine::Vector3 moveVector{0.0f};
    float riseSpeedMax = 0.0f;
    bool risingUp = false;
    bool risingUpFast = false;
    FrameAnim::SequenceAuto block;
  };

  class GoalWall {
   public:
    enum class State : int { Offscreen = 0, Waiting = 1, Visible = 2, Ready = 3, Shattering = 4 };

    explicit GoalWall(bool isHighscore);
    // A wall that was never shown, for the state before the first Initialize.
    static GoalWall Unshown(bool isHighscore) {
      GoalWall w;
      w.IsHighscore = isHighscore;
      w.shatterTimeMax = isHighscore ? shatterTimeHighscoreMax : shatterTimeFinishMax;
      return w;
    }
    // Clears a shown wall; the finish wall also takes the ball's distance to the goal as the run's
    // starting distance.
    void Reset();
    // Gives a shown wall back to the pools with its blocks put back; the state is Offscreen.
    void Clear();
    void ShowAt(int tileDistance);
    void UpdateGoalWall();
    // The ball's distance to a row: goal − (ball y + 1).
    float CalculateBallDistanceTo(float goal) const;
    // A shown wall's distance; the finish wall also advances the progress (against the world length while
    // it is not shown). A high-score wall that is not shown answers −1.
    float CalculateBallDistanceAndPercent();
    static void CalculateWorldProgress(float distance);

    bool IsFinish() const { return !IsHighscore; }

    engine::Handle<engine::Transform> wall;  // gone with a scene that was torn down under it
    std::vector<WallTile> wallTiles;
    State state = State::Offscreen;
    float shatterTimer = 0.0f;
    float shatterTimeMax = 0.0f;
    int Distance = 0;
    float DistanceAsFloat = 0.0f;
    bool IsHighscore = false;
    bool IsShown = false;
    static inline float WorldCenter = 2.5f;

   private:
    GoalWall() = default;
  };

  // Start of a run and of every revive: the goal, the progress and both walls afresh.
  static void Initialize(float worldCenterX);
  static void ShowFinishAt(int tileDistance);
  // Shows the high-score wall two rows beyond tileDistance.
  static void ShowHighscoreAt(int tileDistance);
  // Places the high-score wall for a best run's progress fraction when its row lies at least minimumGoal
  // rows in, at least finishToHighscoreGap rows before the goal and ahead of the ball; answers whether it
  // did.
  static bool ShowHighscoreForBest(float bestFraction);
  // The records' answer: this session's best in a completed level, else the stored best.
  static float BestProgressOnRecord();
  static void UpdateGoals();
  static void Clear();
  // The ball's death: the run's result is recorded (RecordRunEnd) and the walls stop for good.
  static void OnDeath();
  // The one road by which a run's result reaches the records, once for each end of a run: at the finish
  // wall and at the ball's death. CC_LAST_MAX_SCORE goes out first, so that the screens can take the best
  // before this run; then the per cent (with the completion streak), gems and crowns are stored in one
  // preference batch. The screens after the end (revive offers, their refusal, the result) record nothing.
  static void RecordRunEnd();
  // A trial stopped at its end point: CC_LAST_MAX_SCORE, then its per cent alone; a trial keeps no gems or
  // crowns.
  static void RecordTrialEnd();
  static void OnReload() {}
  static bool StartsWith(std::string_view text, std::string_view query);

  static inline int Goal = 0;
  static inline float GoalAsFloat = 0.0f;
  static inline float StartingDistance = 0.0f;
  static inline float ProgressPercent = 0.0f;
  static inline int ProgressPercentage = 0;
  static inline bool GoalReached = false;
  static inline bool ballDead = false;
  static inline GoalWall highscore = GoalWall::Unshown(true);
  static inline GoalWall finish = GoalWall::Unshown(false);
  static inline MathUtils::RangeInt highlightRange{1, 10};
  static inline PrefabID prefabID{PrefabType::General, PrefabName::FinishLine};
};
