/*
 * Drives a ball along the track's y and checks how the run's progress, the finish wall and the
 * highscore wall respond. Each step places the ball, runs one engine frame and then updates the
 * goals, which is where progress is measured and walls break. The goals are class-wide state, so
 * Initialize comes first in a run, after the ball's start and the best progress are set, because
 * it derives the starting distance and the highscore wall from them. Walls come from the pools,
 * built from a template made here, and the run's side records the calls they cause. The last tests
 * cover a name helper and the firework burst.
 */
#include "ball/finish_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball/ball_sides.h"
#include "ball/firework.h"
#include "course_fixture.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/smart_board.h"
#include "support/fake_best_progress.h"

namespace course_test {
namespace {

// A finish wall of five columns of two blocks, each block with its four "state" frames, laid out as the
// shipped wall is: turned half a circle about z, so block columns run against the track's x.
std::string WallTemplate() {
  std::string blocks;
  for (int k = 0; k < 10; ++k) {
    // Two blocks share a column: block 7 is in column 3 at z -0.5, with local x -4. With the
    // parent's x of 3 and the half turn, a column ends up at column - 2 from the wall's root, so
    // column 0 is leftmost at -2 and column 4 is at +2.
    const int column = k / 2;
    const float z = k % 2 == 0 ? -1.0f : -0.5f;
    // Doubled braces come out as single ones in the JSON, and each block but the first brings its
    // own leading comma.
    blocks += fmt::format(
        R"({0}{{"name": "block{1}", "position": [{2}, 0, {3}], "children": [{{"name": "state0"}}, {{"name": "state1"}}, {{"name": "state2"}}, {{"name": "state3"}}]}})",
        k == 0 ? "" : ", ", k, -column - 1, z);
  }
  return fmt::format(R"({{"root": {{"name": "FinishLine", "rotation": [0, 0, 180], "children": [{{"name": "anim", "position": [3, 0, 0], "children": [{0}]}}]}}}})",
                     blocks);
}

class FinishManagerTest : public CourseTest {
 protected:
  void SetUp() override {
    CourseTest::SetUp();
    // The template must be added before UsePools writes the package lists from it.
    AddPooled(PrefabName::FinishLine, PrefabType::General, 2, "Core/FinishLine", WallTemplate());
    UsePools();
    // With no best run there is no highscore wall, unless a test answers otherwise before
    // Initialize.
    testing_support::FakeBestProgress::Answer(0.0f);
  }
  // The ball at a track y, then one frame of the goals.
  void BallAt(float y) {
    // The position is set before the frame so that the frame and the goal update see the same
    // ball.
    Ball::Position.y = y;
    Frame();
    FinishManager::UpdateGoals();
  }
  // Frames of the goals with the ball where it is.
  void Seconds(float seconds) {
    // Steps of a sixtieth of a second, so 0.3 seconds is about 18 goal updates.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      Frame();
      FinishManager::UpdateGoals();
    }
  }
  // A block shows one look at a time through its state children: 0 and 1 are the finish wall's hit
  // and resting looks, 2 and 3 those of the highscore wall. A missing child counts as not shown.
  static bool Shows(engine::Transform* block, int frame) {
    engine::Transform* state = TransformUtils::FindChild(block, "state" + std::to_string(frame));
    return state && !TransformUtils::IsHidden(state);
  }
  using S = FinishManager::GoalWall::State;
};

TEST_F(FinishManagerTest, ThePerCentNeverFallsWithinARunAndNeverPassesOneHundred) {
  FinishManager::Initialize(2.5f);
  EXPECT_EQ(FinishManager::Goal, LevelDesigner::WorldLength());
  // The ball starts at y 0 and its own row counts as covered: 500 - (0 + 1) leaves 499.
  EXPECT_FLOAT_EQ(FinishManager::StartingDistance, FinishManager::GoalAsFloat - 1.0f);
  int last = 0;
  for (float y = 0.0f; y < 250.0f; y += 7.3f) {
    BallAt(y);
    EXPECT_GE(FinishManager::ProgressPercentage, last);
    last = FinishManager::ProgressPercentage;
  }
  // The last step is 34 × 7.3 = 248.2, about 0.497 of the way, which gives 49 because the fraction
  // is cut off and not rounded up.
  EXPECT_EQ(FinishManager::ProgressPercentage, 49);

  // The board reaches the world's length further on than the goal: progress is measured against the
  // wall's row from now on, so the fraction falls while the per cent holds.
  const float before = FinishManager::ProgressPercent;
  BoardFinish::Install(&FinishSideForBoard());  // the board's finish is the finish wall's, as the wiring says
  BoardFinish::Current().ShowFinishAt(FinishManager::Goal + 40);
  EXPECT_TRUE(FinishManager::finish.IsShown);
  BallAt(Ball::Position.y);
  EXPECT_LT(FinishManager::ProgressPercent, before);
  EXPECT_EQ(FinishManager::ProgressPercentage, 49);

  // Two per cent in one frame at the wall, then beyond it.
  BallAt(static_cast<float>(FinishManager::Goal + 38));
  BallAt(static_cast<float>(FinishManager::Goal + 50));
  EXPECT_GT(FinishManager::ProgressPercent, 1.0f) << "the fraction itself is not clamped";
  EXPECT_EQ(FinishManager::ProgressPercentage, 100);
  EXPECT_TRUE(FinishManager::GoalReached);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 100);
  // The HUD is asked only when the number grows, so frames that keep the same per cent add no
  // entry.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
}

TEST_F(FinishManagerTest, AFinishSavesThePerCentAfterItsEventAndThenTheGemsAndCrowns) {
  gems = 12;
  crowns = 2;
  FinishManager::Initialize(2.5f);
  const int goal = FinishManager::Goal;
  FinishManager::ShowFinishAt(goal + 1);
  // The crowns witness the second save (the gems a record keeps are capped by a level table this test
  // does not load).
  int percentAtEvent = -1, crownsAtEvent = -1;
  // The check runs while the event is being sent, so what it reads from the records shows which
  // saves came before it. World 1 is read at index 0, and the -1 start values tell a check that
  // never ran from a stored zero.
  EventRecorder lastMax(LocalMessageType::CC_LAST_MAX_SCORE, [&] {
    percentAtEvent = ProgressManager::GetProgress(0);
    crownsAtEvent = ProgressManager::GetCrowns(0);
  });
  int percentAtEnd = -1, crownsAtEnd = -1;
  // This runs inside StartEndingWorld, by which time both the per cent and the crowns must be
  // stored.
  atEnding = [&] {
    percentAtEnd = ProgressManager::GetProgress(0);
    crownsAtEnd = ProgressManager::GetCrowns(0);
  };
  // The wall stands at row 501 and the loop ends at 500: a wall breaks when the ball reaches the
  // row before it.
  for (float y = 0.0f; y <= static_cast<float>(goal); y += 1.0f) BallAt(y);
  ASSERT_EQ(FinishManager::finish.state, S::Shattering);
  EXPECT_EQ(lastMax.count, 1);
  EXPECT_EQ(percentAtEvent, 0) << "the event comes before the per cent is written";
  EXPECT_EQ(crownsAtEvent, 0);
  EXPECT_EQ(percentAtEnd, 100);
  EXPECT_EQ(crownsAtEnd, 2);
  EXPECT_EQ(calls, std::vector<std::string>{"StartEndingWorld"});

  // Every block shows its hit look, and the wall is given back after its four seconds.
  for (const auto& tile : FinishManager::finish.wallTiles) EXPECT_TRUE(Shows(tile.transform, 0));
  // 3.9 and then 4.1 seconds bracket the moment the wall goes back.
  Seconds(3.9f);
  EXPECT_EQ(FinishManager::finish.state, S::Shattering);
  Seconds(0.2f);
  EXPECT_EQ(FinishManager::finish.state, S::Offscreen);
  EXPECT_FALSE(FinishManager::finish.IsShown);
}

TEST_F(FinishManagerTest, ABallDyingInTheLastRowBeforeTheWallLeavesItStandingAndSavesNothingThere) {
  FinishManager::Initialize(2.5f);
  const int wallRow = FinishManager::Goal + 1;
  FinishManager::ShowFinishAt(wallRow);
  EventRecorder lastMax(LocalMessageType::CC_LAST_MAX_SCORE);
  // Stops at 499, two rows before the wall at 501. One more row would break it.
  for (float y = 0.0f; y <= static_cast<float>(wallRow - 2); y += 1.0f) BallAt(y);
  ASSERT_EQ(FinishManager::finish.state, S::Ready);
  FinishManager::OnDeath();  // the death saves the run once
  // Read after the death, so that the moves below can be compared with it.
  const int frozen = FinishManager::ProgressPercentage;
  // These rows would break the wall of a living ball. After a death the goal update leaves wall,
  // per cent and calls alone.
  BallAt(static_cast<float>(wallRow));
  BallAt(static_cast<float>(wallRow + 1));
  EXPECT_EQ(FinishManager::finish.state, S::Ready);
  // The single event is the death's own save.
  EXPECT_EQ(lastMax.count, 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(FinishManager::ProgressPercentage, frozen);
  EXPECT_FALSE(FinishManager::GoalReached);
  for (const auto& tile : FinishManager::finish.wallTiles) EXPECT_TRUE(Shows(tile.transform, 1)) << "resting look";
}

TEST_F(FinishManagerTest, TheHighscoreWallStandsTwoRowsBeyondTheBestRunWhenThereIsRoomForIt) {
  struct Case {
    const char* name;
    float best;      // the best run's progress fraction
    float ballY;     // where the ball starts (a revive starts further in)
    int wallRow;     // 0: no wall
  };
  // The best row is the fraction of 500 rows and the wall stands two beyond it: 0.6 gives row 300
  // and a wall at 302. Rows under 50 get none, nor does a best run with fewer than five rows left
  // to the goal, so 495 has a wall and 496 has not. In the last case the best row is 150 and the
  // ball is already at 200.
  const Case cases[] = {
      {"no best run", 0.0f, 0.0f, 0},
      {"best run before the minimum", 49.0f / 500.0f, 0.0f, 0},
      {"best run at the minimum", 50.0f / 500.0f, 0.0f, 52},
      {"best run well in", 0.6f, 0.0f, 302},
      {"best run at the gap before the goal", 495.0f / 500.0f, 0.0f, 497},
      {"best run inside the gap", 496.0f / 500.0f, 0.0f, 0},
      {"a completed level", 1.0f, 0.0f, 0},
      {"a revive beyond the best run", 0.3f, 200.0f, 0},
  };
  for (const Case& c : cases) {
    Ball::Position.y = c.ballY;
    testing_support::FakeBestProgress::Answer(c.best);
    FinishManager::Initialize(2.5f);
    if (c.wallRow == 0) {
      EXPECT_FALSE(FinishManager::highscore.IsShown) << c.name;
    } else {
      ASSERT_TRUE(FinishManager::highscore.IsShown) << c.name;
      EXPECT_EQ(FinishManager::highscore.Distance, c.wallRow) << c.name;
      // The wall object sits half a row before its row number, at 301.5 for row 302.
      EXPECT_FLOAT_EQ(FinishManager::highscore.wall->Position().y, static_cast<float>(c.wallRow) - 0.5f) << c.name;
    }
    // Takes the wall down so that it cannot be mistaken for the next case's.
    FinishManager::Clear();
  }
}

TEST_F(FinishManagerTest, BreakingTheHighscoreWallScoresABigPickupAndFlipsItsBlocksAway) {
  testing_support::FakeBestProgress::Answer(0.2f);  // row 100, wall at 102
  FinishManager::Initialize(2.5f);
  ASSERT_TRUE(FinishManager::highscore.IsShown);
  for (const auto& tile : FinishManager::highscore.wallTiles) EXPECT_TRUE(Shows(tile.transform, 3));
  Ball::Position.x = 0.5f;  // the left column
  // Ends at 101, the row before the wall at 102, where it breaks.
  for (float y = 80.0f; y <= 101.0f; y += 1.0f) BallAt(y);
  ASSERT_EQ(FinishManager::highscore.state, S::Shattering);
  EXPECT_EQ(calls, std::vector<std::string>{"ApplyScoreForBig"});
  for (const auto& tile : FinishManager::highscore.wallTiles) EXPECT_TRUE(Shows(tile.transform, 2));
  // The blocks nearest the ball turn first.
  Seconds(0.3f);
  const auto& near = FinishManager::highscore.wallTiles.front();
  const auto& far = FinishManager::highscore.wallTiles.back();
  // With the ball at x 0.5 the first tile is in the nearest column and the last in the farthest.
  // The turn starts later with distance, so after 0.3 seconds one has moved and the other still
  // has its start rotation.
  EXPECT_LT(near.proximityAbs, far.proximityAbs);
  EXPECT_NE(near.transform->LocalEulerAngles(), near.startRotation);
  EXPECT_EQ(far.transform->LocalEulerAngles(), far.startRotation);
  // Brings the total to 1.1 seconds, just past the wall's second.
  Seconds(0.8f);
  EXPECT_FALSE(FinishManager::highscore.IsShown) << "given back after one second";
}

TEST_F(FinishManagerTest, ARunStartingAtTheGoalHasNoProgressToDivide) {
  Ball::Position.y = 499.0f;  // goal − (y + 1) = 0
  FinishManager::Initialize(2.5f);
  EXPECT_FLOAT_EQ(FinishManager::StartingDistance, 0.0f);
  BallAt(500.0f);
  // Dividing by the zero starting distance would give infinity or NaN, and this comparison fails
  // on both.
  EXPECT_EQ(FinishManager::ProgressPercent, 0.0f);
  EXPECT_EQ(FinishManager::ProgressPercentage, 0);
}

TEST_F(FinishManagerTest, ShowingAWallTwiceWarnsAndShowsItOnceAtTheNewRow) {
  FinishManager::Initialize(2.5f);
  testing_support::LogCapture log;
  FinishManager::ShowFinishAt(480);
  FinishManager::ShowFinishAt(501);
  EXPECT_TRUE(log.Contains("FGGW: WARNING: Asked to show finish goal twice, once at 480 and again at 501"));
  EXPECT_EQ(FinishManager::finish.Distance, 501);
  EXPECT_EQ(FinishManager::finish.state, S::Waiting);
  // Ten tiles and not twenty: the second call replaces the tiles instead of collecting them again.
  EXPECT_EQ(FinishManager::finish.wallTiles.size(), 10u);
}

TEST(FinishManagerNameTest, StartsWithNeedsBothTexts) {
  // Matching is case-sensitive, and an empty text or prefix never matches, unlike the usual rule
  // that an empty prefix fits everything.
  EXPECT_TRUE(FinishManager::StartsWith("block (3)", "block"));
  EXPECT_FALSE(FinishManager::StartsWith("Block", "block"));
  EXPECT_FALSE(FinishManager::StartsWith("", "block"));
  EXPECT_FALSE(FinishManager::StartsWith("block", ""));
  EXPECT_FALSE(FinishManager::StartsWith("blo", "block"));
}

class FireworkTest : public engine_test::EngineTest {
 protected:
  Firework* Make() {
    engine::GameObject* object = engine::GameObject::Create("spark");
    // The size is set before the Firework is added, because the component remembers it as the
    // burst's full size and then shrinks the object to zero.
    object->GetTransform()->SetLocalScale(engine::Vector3(2.0f));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "spark"));
    return object->AddComponent<Firework>();
  }
};

TEST_F(FireworkTest, ABurstGrowsByHalfwayFadesAndASecondDetonationChangesNothing) {
  Firework* spark = Make();
  EXPECT_EQ(spark->GetTransform()->LocalScale().x, 0.0f) << "invisible until detonated";
  spark->emit(true);
  Frames(15);  // a quarter of the burst
  const float quarter = spark->GetTransform()->LocalScale().x;
  EXPECT_GT(quarter, 0.0f);
  EXPECT_LT(quarter, 2.0f);
  // A restarted burst would reset this timer, so an unchanged value shows that the second call did
  // nothing.
  const float timer = spark->animTimer;
  spark->emit(true);
  EXPECT_EQ(spark->animTimer, timer) << "a second detonation while bursting is ignored";
  // 45 frames in, past the halfway point at 30, so the spark has its full size of 2.
  Frames(30);
  EXPECT_FLOAT_EQ(spark->GetTransform()->LocalScale().x, 2.0f);
  // 65 frames in, past the burst's 60, so the fade has begun.
  Frames(20);
  EXPECT_TRUE(spark->fading);
  EXPECT_FLOAT_EQ(spark->material->GetFloat(Firework::explodeFloatName), 1.0f);
  Frames(60);
  const float alpha = spark->material->GetFloat(Firework::fadeFloatName);
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  // Stopping in the middle of a fade hides the spark and puts the fade value back to 1, so the
  // next burst does not start half faded.
  spark->emit(false);
  EXPECT_FALSE(spark->emit());
  EXPECT_EQ(spark->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(spark->material->GetFloat(Firework::fadeFloatName), 1.0f);
}

}  // namespace
}  // namespace course_test
