// The clip-trigger enemies on a fixed frame time and frame count: each one's range, show window, start and
// reset, the ghosts shown only below their range, the hammers' and the UFO's strike, hidden box tiles and
// the skeleton's sound.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "routine_fixture.h"
#include "util/scene/float_anim.h"
#include "support/process_reset.h"

namespace anim_test {
namespace {

// Runs each enemy routine directly on a registered tile and walks it through falling distances,
// checking visibility, clip, position and sound after every frame. The first test sends most
// routines through one table of distances; the others take up what the table cannot express, such
// as strikes, hidden tiles, turning and optional audio. Registry state, the sound count and the
// list of shakes carry over from frame to frame, so loops over several cases clear what they
// compare before each one.
class EnemyRoutinesTest : public RoutineTest {};

TEST_F(EnemyRoutinesTest, EachEnemyShowsStartsAndResetsWithinItsOwnDistances) {
  struct Case {
    const char* name;
    void (*routine)(int, int);
    const char* clip;
    float range, shownMax, start, reset;
    bool sound;
  };
  const Case cases[] = {
      {"rotating block", TileAnimator::EnemyRotateFourBlock, "blocksRotate", 20, 20, 16, -8, false},
      {"snake", TileAnimator::EnemyRetroSnaker01, "snake", 20, 20, 16, -8, true},
      {"wall snake", TileAnimator::EnemySnakerWallRight, "snake", 20, 20, 16, -8, true},
      {"front snake", TileAnimator::EnemySnakerFrontMove, "snake", 16, 16, 16, -8, true},
      {"coiled snake", TileAnimator::EnemySnakerCoiled01, "snake", 26, 26, 25, -8, true},
      {"side snake", TileAnimator::EnemySnakerLeftMove, "snake", 15, 15, 15, -8, true},
      {"cannon", TileAnimator::EnemyVerticalCannon, "verticalCannon", 20, 20, 8, -8, false},
      {"box", TileAnimator::EnemyJumpRtoL, "Box_one_RtoL", 16, 16, 16, -20, false},
      {"double box", TileAnimator::JumpFromL2, "Box_Two_LtoR", 16, 16, 16, -8, false},
      {"leaning riser", TileAnimator::LeaningRiser, "Restore", 20, 20, 20, -8, false},
      {"miracle", TileAnimator::EnemyMiracle, "Sign", 17, 17, 8, -8, false},
      {"leaning tower", TileAnimator::LeaningTower, "enemyTower_UP", 14, 14, 14, -8, false},
      {"collapsing tower", TileAnimator::CollapseTower, "enemyTower_down", 12, 12, 12, -10, false},
      {"tower", TileAnimator::EnemyTower, "enemyTower", 17, 17, 8, -8, true},
      {"tombstone", TileAnimator::EnemyTombstone, "anim01", 15, 15, 10, -15, false},
      {"ghost", TileAnimator::EnemyGhost, "anim01", 15, 8, 7, -14, true},
      {"side ghost", TileAnimator::EnemyGhostR, "anim01", 15, 13, 12, -16, true},
  };
  // The distances are probed at a bound and 0.01 past it. For the cannon that is 20 (nothing),
  // 19.99 (shown), 7.99 (started), -5 (unchanged), -8 (still shown) and -8.01 (hidden and back at
  // the origin).
  for (const Case& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    sounds = 0;
    // Every case uses the same tile kind, because the routine under test is called directly and is
    // not chosen by the kind.
    Tile* t = Registered(A::EnemyTombstone);
    engine::Animation* clips = ClipModel(t, {c.clip});
    // An offset for the reset to remove, so that the final position check does not pass on an
    // untouched model.
    clips->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.7f));
    FrameAt(c.range, c.routine);
    EXPECT_FALSE(Shown(clips)) << c.name << ": nothing at its range";
    FrameAt(c.shownMax - 0.01f, c.routine);
    EXPECT_TRUE(Shown(clips)) << c.name;
    // Where the start is not below the show distance, the clip must already run in the first shown
    // frame, as for the front snake with 16 and 16. For the coiled snake, with 26 and 25, the
    // frame at 25.99 only shows it.
    EXPECT_EQ(clips->IsPlaying(c.clip), c.start >= c.shownMax) << c.name << ": an at-once start";
    FrameAt(c.start - 0.01f, c.routine);
    EXPECT_TRUE(clips->IsPlaying(c.clip)) << c.name;
    EXPECT_EQ(sounds, c.sound ? 1 : 0) << c.name;
    // -5 is nearer than each reset distance in the table, the nearest of which is -8, so the model
    // has to stay.
    FrameAt(-5.0f, c.routine);
    EXPECT_TRUE(Shown(clips)) << c.name << ": between the window and the reset nothing changes";
    FrameAt(c.reset, c.routine);
    EXPECT_TRUE(Shown(clips)) << c.name << ": the reset distance itself is not past";
    FrameAt(c.reset - 0.01f, c.routine);
    EXPECT_FALSE(Shown(clips)) << c.name;
    EXPECT_EQ(Where(clips), engine::Vector3(0.0f, 0.0f, 0.0f)) << c.name;
    EXPECT_EQ(sounds, c.sound ? 1 : 0) << c.name << ": started once";
  }
}

TEST_F(EnemyRoutinesTest, AGhostIsNotShownBelowItsRangeUntilItsWindow) {
  engine::Animation* clips = ClipModel(Registered(A::EnemyGhost), {"anim01"});
  // 10 is within the ghost's range of 15 but above its show distance of 8. At 7.5 it is shown and
  // still waits for its start at 7.
  FrameAt(10.0f, TileAnimator::EnemyGhost);
  EXPECT_FALSE(Shown(clips));
  EXPECT_EQ(sounds, 0);
  FrameAt(7.5f, TileAnimator::EnemyGhost);
  EXPECT_TRUE(Shown(clips));
  EXPECT_FALSE(clips->IsPlaying());
}

TEST_F(EnemyRoutinesTest, TwoSnakesOfOneRowStartInConsecutiveFramesLowerTileFirst) {
  engine::Animation* low = ClipModel(Registered(A::EnemyRetroSnaker01, kRow, 0), {"snake"});
  engine::Animation* high = ClipModel(Registered(A::EnemyRetroSnaker01, kRow, 4), {"snake"});
  // Both snakes are due at 15, below their start distance of 16, but the row gives out one start
  // per frame, so column 4 follows in the next.
  FrameAt(15.0f, TileAnimator::EnemyRetroSnaker01);
  EXPECT_TRUE(low->IsPlaying("snake"));
  EXPECT_FALSE(high->IsPlaying("snake"));
  FrameAt(14.9f, TileAnimator::EnemyRetroSnaker01);
  EXPECT_TRUE(high->IsPlaying("snake"));
}

TEST_F(EnemyRoutinesTest, HammersAndTheUfoStrikeOnceAfterTheirStartAndNeverWithoutIt) {
  struct Case {
    const char* name;
    void (*routine)(int, int);
    const char* clip;
    float first;  // the distance at which the tile is first seen
    bool starts;
  };
  const Case cases[] = {
      {"hammer", TileAnimator::FallHammerL, "HammerTower", 14.0f, true},
      {"right hammer", TileAnimator::FallHammerR, "HammerTower_R", 10.0f, true},
      {"hammer whose start was missed", TileAnimator::FallHammerL, "HammerTower", 2.0f, false},
      {"UFO", TileAnimator::EnemyUFO, "001", 7.5f, true},
      {"UFO first seen at 2.5", TileAnimator::EnemyUFO, "001", 2.5f, false},
  };
  for (const Case& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    CameraControl::Shakes.clear();
    sounds = 0;
    engine::Animation* clips = ClipModel(Registered(A::EnemyFallHammerL), {c.clip});
    // Half-row steps down to -3.5 give many frames below the strike distance, so a strike that
    // repeated would be counted. For the third and fifth case even the first frame is too late:
    // 2.5 is already under the UFO's lower start bound of 3.
    for (float d = c.first; d > -4.0f; d -= 0.5f) FrameAt(d, c.routine);
    EXPECT_EQ(clips->IsPlaying(c.clip), c.starts) << c.name;
    EXPECT_EQ(sounds, c.starts ? 1 : 0) << c.name << ": the strike's sound, the start has none";
    // Asserted, not merely expected, because the first entry is read right after it.
    ASSERT_EQ(CameraControl::Shakes.size(), c.starts ? 1u : 0u) << c.name;
    if (c.starts) {
      EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, FloatAnim::Smooth(0.4f, true, false)) << c.name;
      EXPECT_FALSE(CameraControl::Shakes[0].postEffect) << c.name;
    }
  }
}

TEST_F(EnemyRoutinesTest, TheUfoStartsOnlyBetweenThreeAndEightRows) {
  engine::Animation* clips = ClipModel(Registered(A::EnemyUFO), {"001"});
  FrameAt(12.0f, TileAnimator::EnemyUFO);
  EXPECT_TRUE(Shown(clips));
  EXPECT_FALSE(clips->IsPlaying());
  FrameAt(7.9f, TileAnimator::EnemyUFO);
  EXPECT_TRUE(clips->IsPlaying("001"));
  // At exactly -18 the model stays shown; the reset needs a distance beyond it.
  FrameAt(-18.0f, TileAnimator::EnemyUFO);
  EXPECT_TRUE(Shown(clips));
  FrameAt(-18.1f, TileAnimator::EnemyUFO);
  EXPECT_FALSE(Shown(clips));
}

TEST_F(EnemyRoutinesTest, AHiddenBoxTileIsNeitherShownStartedNorReset) {
  Tile* t = Registered(A::EnemyJumpFromL1);
  engine::Animation* clips = ClipModel(t, {"Box_one_LtoR"});
  clips->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 1.0f, 0.0f));
  t->IsHidden = true;
  FrameAt(10.0f, TileAnimator::EnemyJumpLtoR);
  EXPECT_FALSE(Shown(clips));
  EXPECT_FALSE(clips->IsPlaying());
  // Shown by hand, because a reset that wrongly ran on the hidden tile could not be seen on a
  // model that is already off. The offset set above serves the same purpose for the position.
  clips->GetGameObject()->SetActive(true);
  FrameAt(-21.0f, TileAnimator::EnemyJumpLtoR);
  EXPECT_TRUE(Shown(clips)) << "not reset while hidden";
  EXPECT_EQ(Where(clips), engine::Vector3(0.0f, 1.0f, 0.0f));
  // The distance stays at -21, past the reset at -20, so the hidden flag is the only thing that
  // changes and must be what held the reset back.
  t->IsHidden = false;
  FrameAt(-21.0f, TileAnimator::EnemyJumpLtoR);
  EXPECT_FALSE(Shown(clips));
}

TEST_F(EnemyRoutinesTest, TurningEnemiesSwingTheirTileBackUnlessItIsAnAnimationChild) {
  for (const bool child : {false, true}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::EnemyLeaningRiser);
    ClipModel(t, {"Restore"});
    t->yAngle = 90.0f;
    // Marks the angle as not yet applied. At 6 rows the tile stands at 45, half of its 90 degrees,
    // while an animation child keeps the 0 it was given.
    t->yAngleIsInit = false;
    t->IsAnimChild = child;
    t->GetTransform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    FrameAt(6.0f, TileAnimator::LeaningRiser);
    EXPECT_NEAR(t->GetTransform()->EulerAngles().y, child ? 0.0f : 45.0f, 1e-3f) << "child " << child;
  }
}

TEST_F(EnemyRoutinesTest, TheSkeletonSoundsOnlyWhenItsTileHasAudio) {
  // This routine takes its distances as arguments: range 16, window end -5, start 15 and reset -8.
  // The frames at 16, 15.5, 14.9 and -8.5 check each side of them.
  auto skeleton = [](int r, int k) { TileAnimator::EnemySkeleton(r, k, 16, -5, 15, -8); };
  for (const bool audible : {false, true}) {
    ProcessReset::Forget<TileAnimator>();
    sounds = 0;
    Tile* t = Registered(A::EnemySkeleton1);
    engine::Animation* clips = ClipModel(t, {"anim01"});
    t->HasAudio = audible;
    // The flag and the player change together: either both are there or neither is. The clip must
    // start in both cases and only the sound may differ.
    t->AudioPlayer = audible ? Child(t, "sound")->GetGameObject()->AddComponent<engine::AudioSource>() : nullptr;
    FrameAt(16.0f, skeleton);
    EXPECT_FALSE(Shown(clips));
    FrameAt(15.5f, skeleton);
    EXPECT_TRUE(Shown(clips));
    EXPECT_FALSE(clips->IsPlaying());
    FrameAt(14.9f, skeleton);
    EXPECT_TRUE(clips->IsPlaying("anim01"));
    EXPECT_EQ(sounds, audible ? 1 : 0);
    FrameAt(-8.5f, skeleton);
    EXPECT_FALSE(Shown(clips));
  }
}

}  // namespace
}  // namespace anim_test
