/*
 * Puts a finish wall and a highscore wall across the track, breaks each when the ball reaches it,
 * and turns the ball's distance to the goal into the run's progress. Initialize must come first:
 * it sets the goal, the track centre and the counters that both walls share, then rebuilds the
 * walls. UpdateGoals then moves each wall through waiting, visible, ready and shattering, and the
 * tiles animate themselves from the wall's timer. Wall models are borrowed from BufferManager and
 * handed back in Clear. Progress is recorded when the finish wall breaks, or through OnDeath or
 * RecordTrialEnd.
 */
#include "ball/finish_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "ball/ball_sides.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "render/pools/buffer_manager.h"
#include "runstate/run_state.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "util/scene/transform_utils.h"

namespace {
constexpr float kPi = 3.14159265f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float BallX() { return Ball::Position.x; }
float BallY() { return Ball::Position.y; }
// False when there is no ball, so a wall can break without one.
bool BallJumping() { return RunView::TheBall() && RunView::TheBall()->IsJumping(); }

// The blocks of a wall: the descendants of its first "anim" whose names start with "block", in hierarchy order.
std::vector<engine::Transform*> FindBlocks(engine::Transform* wall) {
  std::vector<engine::Transform*> blocks;
  engine::Transform* anim = TransformUtils::FindChild(wall, "anim");
  // A wall without an "anim" child yields no blocks; it is still shown and timed, but nothing on
  // it moves.
  if (!anim) return blocks;
  if (const auto children = TransformUtils::GetChildren(anim)) {
    for (engine::Transform* child : *children) {
      if (FinishManager::StartsWith(child->GetGameObject()->Name(), FinishManager::wallTileName)) blocks.push_back(child);
    }
  }
  return blocks;
}
}  // namespace

// ---- WallTile ----------------------------------------------------------------------------------------------

FinishManager::WallTile::WallTile(engine::Transform* t, int number, bool isHighscore)
    : firstFrame(isHighscore ? 2 : 0), fullAnim(!isHighscore), transform(t) {
  // The pose found here becomes the tile's rest pose, which Reset restores, so the block must be
  // at rest when the tile is built.
  startPosition = t->LocalPosition();
  startRotation = t->LocalEulerAngles();
  xPercent = (startPosition.x + 0.5f) / -goalWidth;
  // Even numbers count as the top row, so the order in which the blocks are collected decides
  // which tiles rise early.
  onTopRow = number % 2 == 0;
  block = FrameAnim::SequenceAuto(t, FrameAnim::SequenceAuto::defaultSwitchNameStart);
  // Each look is a pair of frames: firstFrame + 1 at rest and firstFrame when highlighted. Finish
  // tiles use 1 and 0, highscore tiles 3 and 2.
  block.ShowIfHas(firstFrame + 1);
}

void FinishManager::WallTile::SetHitPoint(float ballXPos, bool ballJumping) {
  animDirection = ballJumping ? -1.0f : 1.0f;
  // Signed sideways offset between tile and ball in units of goalWidth; its sign pushes the tile
  // left or right, and its size delays the tile's animation.
  proximity = xPercent + (ballXPos + 2.5f) / -goalWidth;
  proximityAbs = std::fabs(proximity);
  moveVector = engine::Vector3(proximity * 0.1f, 1.0f, 0.0f);
  riseSpeedMax = -0.1f;
  risingUp = false;
  risingUpFast = false;
  // Eases the delay from 0 at the hit point to 1 at a proximity of 1, so the break spreads
  // outwards. Halfway, at 0.5, sin(-45 degrees) + 1 gives about 0.29. The top row gets 0.1 less
  // and so leads the row below.
  const float s = std::sin((proximityAbs - 1.0f) * kPi / 2.0f) + 1.0f;
  riseDelay = (onTopRow ? s - 0.1f : s) * shatterRiseDelayMax;
  Highlight();
}

// Finish tiles fly off, adding to their current position every frame. Highscore tiles flip in
// place, computed afresh from the start pose, so their motion does not depend on earlier frames.
void FinishManager::WallTile::UpdateShatter(float time, float shatterTimer, float shatterPercent) {
  if (fullAnim) {
    if (shatterTimer > riseDelay) risingUp = true;
    float k = 1.0f;
    if (!risingUpFast) {
      const float q = (shatterTimer - riseDelay) / shatterRiseSmoothTime;
      if (q > 1.0f) {
        risingUpFast = true;
      } else {
        // Lift strength grows from 0 to 1 over shatterRiseSmoothTime after the delay. Before the
        // delay q is negative, but k is not used then because risingUp is still false.
        k = std::sin((q - 1.0f) * kPi / 2.0f) + 1.0f;
      }
    }
    engine::Vector3 p = transform->Position() + moveVector * shatterForce * time;
    // The lift is a step per frame, as the wall has always risen.
    if (risingUp) p.z += k * riseSpeedMax;
    transform->SetPosition(p);
    return;
  }
  // A tile starts once shatterPercent passes its proximityAbs; the full turn takes 0.5 of the
  // shatter and the hop 0.25. With proximityAbs 0.2 and shatterPercent 0.325, a is 0.25 (90
  // degrees) and b is 0.5, the top of the 0.125 hop.
  const float a = Clamp01((shatterPercent - proximityAbs) / 0.5f);
  transform->SetLocalEulerAngles({a * 360.0f * animDirection, 0.0f, 0.0f});
  const float b = Clamp01((shatterPercent - proximityAbs) / 0.25f);
  engine::Vector3 p = startPosition;
  p.y += 0.125f * (1.0f - std::cos(2.0f * kPi * b)) / 2.0f;
  transform->SetLocalPosition(p);
}

// Needed before the wall goes back to the pool: the next WallTile on this block would otherwise
// take the broken pose as its start pose.
void FinishManager::WallTile::Reset() {
  transform->SetLocalPosition(startPosition);
  transform->SetLocalEulerAngles(startRotation);
  block.ShowIfHas(firstFrame + 1);
}

void FinishManager::WallTile::Highlight() { block.ShowIfHas(firstFrame); }

// ---- GoalWall ----------------------------------------------------------------------------------------------

FinishManager::GoalWall::GoalWall(bool isHighscore) : IsHighscore(isHighscore) {
  // Reset below reads GoalAsFloat and the ball's position for the finish wall, so both must be set
  // before a GoalWall is built.
  shatterTimeMax = isHighscore ? shatterTimeHighscoreMax : shatterTimeFinishMax;
  Reset();
}

void FinishManager::GoalWall::Reset() {
  Clear();
  IsShown = false;
  state = State::Offscreen;
  if (IsFinish()) StartingDistance = CalculateBallDistanceTo(GoalAsFloat);
}

void FinishManager::GoalWall::Clear() {
  if (IsShown) {
    // The tiles are touched and the model returned only while the handle still resolves; if the
    // model is already gone, just the bookkeeping is dropped.
    if (engine::Transform* shown = wall.Get()) {
      for (WallTile& tile : wallTiles) tile.Reset();
      BufferManager::GiveGeo(shown, prefabID, false);
    }
    wall.Reset();
    wallTiles.clear();
    IsShown = false;
  }
  state = State::Offscreen;
}

void FinishManager::GoalWall::ShowAt(int tileDistance) {
  if (IsShown) {
    Debuger::LogWarning(fmt::format("FGGW: WARNING: Asked to show {0} goal twice, once at {1} and again at {2}",
                                    IsHighscore ? "highscore" : "finish", Distance, tileDistance));
    Clear();
  }
  // The highscore wall stands two rows beyond the row asked for: row 100 puts it at 102.
  // ShowHighscoreForBest repeats this offset in its own check.
  Distance = IsHighscore ? tileDistance + 2 : tileDistance;
  DistanceAsFloat = static_cast<float>(Distance);
  wall = BufferManager::GetGeo(prefabID);
  if (!wall) {
    Debuger::LogError(fmt::format("FGGW: ERROR: no {0} wall to show at {1}", IsHighscore ? "highscore" : "finish", Distance));
    return;
  }
  wallTiles.clear();
  int number = 0;
  for (engine::Transform* block : FindBlocks(wall.Get())) wallTiles.emplace_back(block, number++, IsHighscore);
  wall->SetPosition({WorldCenter, DistanceAsFloat - 0.5f, -0.5f});
  state = State::Waiting;
  IsShown = true;
}

// Positive while the goal is ahead, and zero once the ball is one unit short of it: with the goal
// at 100, that is at y = 99.
float FinishManager::GoalWall::CalculateBallDistanceTo(float goal) const { return goal - (BallY() + 1.0f); }

float FinishManager::GoalWall::CalculateBallDistanceAndPercent() {
  // The finish side updates progress whether or not its wall is shown, using the level's goal
  // until there is a wall. The highscore side never touches progress.
  if (IsShown) {
    const float d = CalculateBallDistanceTo(DistanceAsFloat);
    if (IsFinish()) CalculateWorldProgress(d);
    return d;
  }
  if (IsHighscore) return -1.0f;
  const float d = CalculateBallDistanceTo(GoalAsFloat);
  CalculateWorldProgress(d);
  return d;
}

void FinishManager::GoalWall::CalculateWorldProgress(float distance) {
  // A run that starts at the goal has no way to go: its progress stays 0 rather than a division by zero.
  ProgressPercent = StartingDistance > 0.0f ? 1.0f - distance / StartingDistance : 0.0f;
  // At most 100 for every reader; ProgressPercent itself goes on past 1.
  const int p = std::min(100, static_cast<int>(std::floor(ProgressPercent * 100.0f)));
  // The percentage only climbs, and it freezes at death or at the goal, while ProgressPercent is
  // still rewritten on each call. The display is told only when the whole number rises: a starting
  // distance of 80 with 20 left gives 0.75, so 75.
  if (GoalReached || ballDead || p <= ProgressPercentage) return;
  ProgressPercentage = p;
  if (p >= 100) GoalReached = true;
  BallRunViewServices::Current().DisplayProgress(ProgressPercentage, ProgressPercent);
}

void FinishManager::GoalWall::UpdateGoalWall() {
  if (IsHighscore && !IsShown) return;
  // Runs before the IsShown test so that progress counts before the finish wall appears, and
  // before the switch so that a break records this frame's percentage.
  const float d = CalculateBallDistanceAndPercent();
  if (!IsShown) return;
  if (!wall) {
    Clear();
    return;
  }
  // At most one state change per call, so a wall shown right at the ball breaks on the third
  // update.
  switch (state) {
    case State::Waiting:
      if (d <= static_cast<float>(highlightRange.Max())) state = State::Visible;
      break;
    case State::Visible: {
      const float span = static_cast<float>(highlightRange.Max() - highlightRange.Min());
      if ((d - static_cast<float>(highlightRange.Min())) / span <= 0.0f) state = State::Ready;
      break;
    }
    case State::Ready:
      // A dead ball leaves the wall standing in Ready, so the finish cannot record a run that has
      // already ended in death.
      if (d <= 0.0f && !ballDead) {
        state = State::Shattering;
        shatterTimer = 0.0f;
        const float hit = BallX() - WorldCenter;
        const bool jumping = BallJumping();
        for (WallTile& tile : wallTiles) tile.SetHitPoint(hit, jumping);
        if (IsHighscore) {
          BallRunServices::Current().ApplyScoreForBig();
        } else {
          // The finished run's result is saved whole or not at all.
          const PlayerPrefences::Batch together;
          RecordRunEnd();
          BallRunServices::Current().StartEndingWorld();
        }
      }
      break;
    case State::Shattering: {
      const float dt = engine::Time::SmoothDeltaTime();
      shatterTimer += dt;
      // Testing the limit first caps the value at 1 and also avoids dividing by a zero
      // shatterTimeMax. The tiles get one last update at 1 before Clear puts them back.
      const float percent = shatterTimer >= shatterTimeMax ? 1.0f : shatterTimer / shatterTimeMax;
      for (WallTile& tile : wallTiles) tile.UpdateShatter(dt, shatterTimer, percent);
      if (shatterTimer >= shatterTimeMax) Clear();
      break;
    }
    case State::Offscreen:
      break;
  }
}

// ---- FinishManager -----------------------------------------------------------------------------------------

namespace {

class FinishWallForBoard final : public BoardFinish {
 public:
  void ShowFinishAt(int tileDistance) const override { FinishManager::ShowFinishAt(tileDistance); }
};

}  // namespace

const BoardFinish& FinishSideForBoard() {
  // One stateless object for the whole program, so callers may keep the reference.
  static const FinishWallForBoard wall;
  return wall;
}

float BestProgress::Fraction() const { return FinishManager::BestProgressOnRecord(); }

void FinishManager::Initialize(float worldCenterX) {
  // The goal and centre come before the new walls, because the finish wall measures
  // StartingDistance as it is built. The ball must already stand at its starting place, or the
  // percentages will be scaled wrongly.
  Goal = LevelDesigner::WorldLength();
  GoalAsFloat = static_cast<float>(Goal);
  GoalWall::WorldCenter = worldCenterX;
  ProgressPercent = 0.0f;
  ProgressPercentage = 0;
  GoalReached = false;
  // Walls still shown from an earlier run go back to the pools before they are replaced.
  Clear();
  highscore = GoalWall(true);
  finish = GoalWall(false);
  ballDead = false;
  ShowHighscoreForBest(BestProgress::Current().Fraction());
}

float FinishManager::BestProgressOnRecord() {
  const int index = RunView::WorldIndex();
  // Outside the known levels the best is 0, which ShowHighscoreForBest treats as no wall to show.
  if (index < 0 || index >= ProgressManager::kLevelCount) return 0.0f;
  // A completed level shows the best of this session, so a finished level still has a wall to beat.
  return ProgressManager::IsWorldComplete(index) ? ProgressManager::GetProgressFloatThisSession(index)
                                                 : ProgressManager::GetProgressFloat(index);
}

void FinishManager::ShowFinishAt(int tileDistance) { finish.ShowAt(tileDistance); }

void FinishManager::ShowHighscoreAt(int tileDistance) { highscore.ShowAt(tileDistance); }

bool FinishManager::ShowHighscoreForBest(float bestFraction) {
  // NaN and infinity are turned away here because converting them to int below would be undefined.
  if (!std::isfinite(bestFraction) || bestFraction <= 0.0f) return false;
  // A best of 0.5 on a 200-row level gives row 100. The row must be at least minimumGoal and stay
  // finishToHighscoreGap clear of the finish.
  const int bestRow = static_cast<int>(std::floor(bestFraction * GoalAsFloat));
  if (bestRow < minimumGoal || bestRow > Goal - finishToHighscoreGap) return false;
  // A wall at or behind the ball (a revive beyond the best run) would be broken at once for nothing.
  if (highscore.CalculateBallDistanceTo(static_cast<float>(bestRow + 2)) <= 0.0f) return false;
  ShowHighscoreAt(bestRow);
  // ShowAt can fail when the pool has no wall, so the result is read back from the wall itself.
  return highscore.IsShown;
}

void FinishManager::UpdateGoals() {
  highscore.UpdateGoalWall();
  finish.UpdateGoalWall();
}

void FinishManager::Clear() {
  highscore.Clear();
  finish.Clear();
}

void FinishManager::OnDeath() {
  // Recorded with the percentage reached so far; setting ballDead then stops further progress and
  // keeps both walls from breaking.
  RecordRunEnd();
  ballDead = true;
}

void FinishManager::RecordRunEnd() {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_LAST_MAX_SCORE);
  ProgressManager::RecordRunResult(RunView::WorldIndex(), ProgressPercentage, BallRunServices::Current().GemsThisGame(),
                                   BallRunServices::Current().CrownsThisGame());
}

// A trial stores progress only, without gems or crowns, and leaves ballDead as it is.
void FinishManager::RecordTrialEnd() {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_LAST_MAX_SCORE);
  ProgressManager::RecordTrialProgress(RunView::WorldIndex(), ProgressPercentage);
}

bool FinishManager::StartsWith(std::string_view text, std::string_view query) {
  // An empty query matches nothing here, unlike the usual prefix rule where it matches everything.
  if (text.empty() || query.empty()) return false;
  return text.size() >= query.size() && text.substr(0, query.size()) == query;
}
