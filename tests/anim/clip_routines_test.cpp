// The clip routines on a fixed frame time of 1/60 s and a fixed number of frames: show windows, one start
// per row per frame, the replay after a revive in place, the shake, freeze and rewind variants, the break
// test and the particle phases.
#include <gtest/gtest.h>

#include "anim/tile_animator.h"
#include "ball/course_effects.h"
#include "routine_fixture.h"
#include "support/log_capture.h"
#include "util/scene/float_anim.h"
#include "support/process_reset.h"

namespace anim_test {
namespace {

// Drives the clip routines one simulated frame at a time and checks what each frame leaves on the
// model, the particles, the sound count and the recorded camera shakes. A test registers a tile,
// hangs a clip model or particles on it, then calls FrameAt with falling distances in rows,
// negative once the ball has passed. Frames build on each other: a start, a strike or a reset
// depends on the distances seen before, so the order of the FrameAt calls is part of each check.
// Tests that go through several cases call ProcessReset::Forget in between, so that one case does
// not inherit the routines' state from the last.
class ClipRoutinesTest : public RoutineTest {
 protected:
  // The most common clip trigger: shown within 20 rows, started below 10, reset past 15 rows behind.
  static Routine Play(A resetKind = A::TeslaSlider, bool sound = false) {
    // Captures by value because the routine runs after Play has returned; references to resetKind
    // and sound would dangle by then.
    return [=](int r, int t) { TileAnimator::AnimatorPlay(r, t, 20, -3, 10, -15, "anim1", sound, resetKind); };
  }
};

TEST_F(ClipRoutinesTest, TheClipTriggerShowsStartsOnceAndResetsAtItsBounds) {
  Tile* t = Registered(A::EnemyLv25Tape);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  // The offset gives the reset something to undo. It has to survive every step down to -15 and be
  // zero after the frame at -15.1; a model left at the origin would pass that last check without
  // any reset.
  clips->GetTransform()->SetLocalPosition(engine::Vector3(0.3f, 0.0f, 0.0f));
  const Routine play = Play(A::TeslaSlider, true);
  const struct {
    float d;
    bool shown, playing;
    int sounds;
  } steps[] = {
      {20.0f, false, false, 0},  // at the far limit nothing happens
      {15.0f, true, false, 0},   // shown, not started
      {10.0f, true, false, 0},   // the start distance itself is not inside
      {9.9f, true, true, 1},     // started once, with its sound
      {5.0f, true, true, 1},
      {-3.0f, true, true, 1},    // between the show window and the reset nothing changes
      {-15.0f, true, true, 1},
  };
  // All steps run on one tile in this order, so the sound count is a running total: it goes from 0
  // to 1 at 9.9 and must still be 1 at 5, -3 and -15, which rules out a second start.
  for (const auto& s : steps) {
    FrameAt(s.d, play);
    EXPECT_EQ(Shown(clips), s.shown) << "d " << s.d;
    EXPECT_EQ(clips->IsPlaying("anim1"), s.playing) << "d " << s.d;
    EXPECT_EQ(sounds, s.sounds) << "d " << s.d;
  }
  EXPECT_EQ(Where(clips), engine::Vector3(0.3f, 0.0f, 0.0f));
  // The reset bound is exclusive: -15 above still showed the model, -15.1 hides it. The second
  // frame at -18 checks that the reset state holds.
  for (float d : {-15.1f, -18.0f}) {
    FrameAt(d, play);
    EXPECT_FALSE(Shown(clips)) << "d " << d;
    EXPECT_EQ(Where(clips), engine::Vector3(0.0f, 0.0f, 0.0f)) << "put back at rest, d " << d;
  }
}

TEST_F(ClipRoutinesTest, AModelOfTheCannonsResetKindIsHiddenWhereItStands) {
  Tile* t = Registered(A::EnemyLv32Door);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  // The reset kind is passed as an argument and differs here from the kind the tile is registered
  // with. With TeslaSlider the same reset puts the model back at the origin; with this kind it
  // keeps its place.
  FrameAt(8.0f, Play(A::EnemyLv32Cannon));
  // Moved after the start and before the reset, so a reset that touched the position would show up
  // as a change from (0, 2, -1).
  clips->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 2.0f, -1.0f));
  FrameAt(-16.0f, Play(A::EnemyLv32Cannon));
  EXPECT_FALSE(Shown(clips));
  EXPECT_EQ(Where(clips), engine::Vector3(0.0f, 2.0f, -1.0f));
}

TEST_F(ClipRoutinesTest, OneClipStartsPerRowPerFrameTheNextTileInTheNextFrame) {
  engine::Animation* first = ClipModel(Registered(A::EnemyLv25Tape, kRow, 1), {"anim1"});
  engine::Animation* second = ClipModel(Registered(A::EnemyLv25Tape, kRow, 3), {"anim1"});
  // At 12 both models are beyond the start distance of 10, so neither has used up a start. At 9
  // both are due at once, and column 1 goes before column 3.
  FrameAt(12.0f, Play());
  FrameAt(9.0f, Play());
  EXPECT_TRUE(first->IsPlaying("anim1"));
  EXPECT_FALSE(second->IsPlaying("anim1")) << "held back by the row's start of this frame";
  // Only a tenth of a row nearer: the held back tile is delayed by one frame and does not lose its
  // start.
  FrameAt(8.9f, Play());
  EXPECT_TRUE(second->IsPlaying("anim1"));
}

TEST_F(ClipRoutinesTest, AfterAReviveInPlaceOnlyModelsInTheRestoreBandReplayAndOnlyInTheFirstFrame) {
  // The distances below are picked around this constant, 8 being beyond 6 and 5 being within it.
  // If the constant changes, the test stops here instead of failing later for no visible reason.
  ASSERT_EQ(ArchivingInSituData::restoreAnimDistance, 6);
  // Two rows three apart: when the far one is 8 rows ahead the near one is 5.
  engine::Animation* far = ClipModel(Registered(A::EnemyLv25Tape, kRow), {"anim1"});
  engine::Animation* near = ClipModel(Registered(A::EnemyLv25Tape, kRow - 3), {"anim1"});
  // The far row is at 9.5 and 9.4 and the near one at 6.5 and 6.4, all under the start distance of
  // 10, so both clips are running before the revive.
  FrameAt(9.5f, Play());
  FrameAt(9.4f, Play());
  ASSERT_TRUE(far->IsPlaying("anim1"));
  ASSERT_TRUE(near->IsPlaying("anim1"));
  // A restarted clip and one that simply went on both report that they are playing. Moving the
  // time to 1 makes them differ: 0 after a restart, 1 otherwise.
  auto underWay = [](engine::Animation* clips) { clips->GetState("anim1")->SetTime(1.0f); };
  underWay(far);
  underWay(near);
  // Raised once and not lowered by the test. The frame at 8 replays the far model, and the frame
  // at 7.5 must not, although 7.5 is still beyond 6.
  TileAnimator::restoreAnimInSitu = true;
  FrameAt(8.0f, Play());
  EXPECT_FLOAT_EQ(far->GetState("anim1")->Time(), 0.0f) << "restarted from its beginning";
  EXPECT_TRUE(far->IsPlaying("anim1"));
  EXPECT_FLOAT_EQ(near->GetState("anim1")->Time(), 1.0f) << "nearer than the restore distance";
  // The replay has just put the time back to 0, so it is moved to 1 again; otherwise a second
  // replay in the next frame could not be seen.
  underWay(far);
  FrameAt(7.5f, Play());
  EXPECT_FLOAT_EQ(far->GetState("anim1")->Time(), 1.0f) << "only the first frame after the revive";
}

TEST_F(ClipRoutinesTest, AnEmptyClipNameOnlyShowsAndHidesTheModel) {
  Tile* t = Registered(A::BeanLv28BasketballStandsLeft);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  auto stands = [](int r, int k) { TileAnimator::AnimatorPlay(r, k, 18, -3, 10, -15, "", false, A::TeslaSlider); };
  // 5 lies inside the show window and also below the start distance of 10, where a named clip
  // would start, so this frame covers both the showing and the missing start.
  FrameAt(5.0f, stands);
  EXPECT_TRUE(Shown(clips));
  EXPECT_FALSE(clips->IsPlaying());
  FrameAt(-16.0f, stands);
  EXPECT_FALSE(Shown(clips));
}

TEST_F(ClipRoutinesTest, TheSecondTriggerShowsItsModelOnlyAtTheStartAndHidesItInPlace) {
  Tile* t = Registered(A::EnemyLv34Door1);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  auto play2 = [](int r, int k) { TileAnimator::AnimatorPlay2(r, k, 18, -3, 8, -15, "anim1", false, A::Null); };
  // 12 is within the show distance of 18 but not yet below the start distance of 8. AnimatorPlay
  // shows its model in that stretch; this trigger waits and shows and starts it in the same frame,
  // at 7.
  FrameAt(12.0f, play2);
  EXPECT_FALSE(Shown(clips)) << "not shown before its start";
  FrameAt(7.0f, play2);
  EXPECT_TRUE(Shown(clips));
  EXPECT_TRUE(clips->IsPlaying("anim1"));
  clips->GetTransform()->SetLocalPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
  FrameAt(-15.5f, play2);
  EXPECT_FALSE(Shown(clips));
  EXPECT_EQ(Where(clips), engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(ClipRoutinesTest, TheShakingTriggerStartsInItsThreeRowWindowAndShakesOnceNearer) {
  auto cannon = [](int r, int k) {
    TileAnimator::AnimatorPlayShakeCamerastatic(r, k, 18, -3, 7, -15, "anim1", true, A::EnemyLv32Cannon);
  };
  Tile* t = Registered(A::EnemyLv32Cannon);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  // The start argument 7 is the exclusive upper end of the window, and the lower end lies three
  // rows below it, at 4.
  FrameAt(7.0f, cannon);
  EXPECT_FALSE(clips->IsPlaying("anim1")) << "the window is 4 < d < 7";
  FrameAt(6.0f, cannon);
  EXPECT_TRUE(clips->IsPlaying("anim1"));
  EXPECT_EQ(sounds, 1);
  FrameAt(4.5f, cannon);
  EXPECT_TRUE(CameraControl::Shakes.empty());
  // Two frames below 4 must give a single shake. The frame at 4.5 had started the clip's window
  // but not the shake, so the strike is tied to the lower end of the window.
  FrameAt(3.9f, cannon);
  FrameAt(2.0f, cannon);
  ASSERT_EQ(CameraControl::Shakes.size(), 1u);
  // The expected force goes through FloatAnim::Smooth as well, so the test states the input 0.8
  // and follows whatever curve that function applies.
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, FloatAnim::Smooth(0.8f, true, false));
  EXPECT_TRUE(CameraControl::Shakes[0].postEffect);

  // First seen three rows away: neither a start nor a shake.
  ProcessReset::Forget<TileAnimator>();
  // The list still holds the first part's shake, which would make the empty check at the end fail.
  CameraControl::Shakes.clear();
  engine::Animation* late = ClipModel(Registered(A::EnemyLv32Cannon, kRow, 4), {"anim1"});
  // 3 is already under the window's lower end of 4, so the start is missed, and without a start
  // the later frames must not shake either.
  for (float d : {3.0f, 2.0f, 1.0f}) FrameAt(d, cannon);
  EXPECT_FALSE(late->IsPlaying("anim1"));
  EXPECT_TRUE(CameraControl::Shakes.empty());
}

TEST_F(ClipRoutinesTest, TheRewindingTriggerFreezesWhereTheBallMeetsItAndRewindsAReusedModel) {
  auto spider = [](int r, int k) { TileAnimator::AnimatorPlayCreatReset(r, k, 18, -3, 10, -15, "anim1", false); };
  Tile* t = Registered(A::EnemyLv30SpiderDie);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  // A pooled model left half-way through its clip by an earlier registration.
  clips->GetGameObject()->SetActive(true);
  clips->Play("anim1");
  clips->GetState("anim1")->SetNormalizedTime(0.5f);
  // 19 is beyond the show distance of 18. That far branch is where the reused model is rewound:
  // the clip is stopped and its time goes from 0.5 back to 0 before the model is shown again.
  FrameAt(19.0f, spider);
  EXPECT_FALSE(clips->IsPlaying());
  EXPECT_FLOAT_EQ(clips->GetState("anim1")->NormalizedTime(), 0.0f) << "back at its first pose";
  FrameAt(9.0f, spider);
  ASSERT_TRUE(clips->IsPlaying("anim1"));
  EXPECT_FLOAT_EQ(clips->GetState("anim1")->Speed(), 1.0f);
  // The freeze is read from the speed of the clip's state: still 1 at half a row, 0 at distance 0.
  // Being hidden and stopped comes later, with the reset past -15.
  FrameAt(0.5f, spider);
  EXPECT_FLOAT_EQ(clips->GetState("anim1")->Speed(), 1.0f);
  FrameAt(0.0f, spider);
  EXPECT_FLOAT_EQ(clips->GetState("anim1")->Speed(), 0.0f) << "frozen on the ball's row";
  FrameAt(-16.0f, spider);
  EXPECT_FALSE(Shown(clips));
  EXPECT_FALSE(clips->IsPlaying());
}

TEST_F(ClipRoutinesTest, TheRewindingTriggerWithoutAClipPlayerDoesNothingFarAway) {
  // The tile gets no clip model. The rewind at 19 would use one, so this frame checks that its
  // absence is accepted there without a log line.
  Registered(A::EnemyLv30SpiderLife);
  testing_support::LogCapture log;
  FrameAt(19.0f, [](int r, int k) { TileAnimator::AnimatorPlayCreatReset(r, k, 18, -3, 10, -15, "anim1", false); });
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClipRoutinesTest, TheBreakingTriggerBreaksOnlyInTheBallsColumnAndOnlyOnce) {
  auto destroy = [](int r, int k) { TileAnimator::AnimatorDestroy(r, k, 8, "up"); };
  Ball::breakEnable = true;
  // The ball stands in column 2 of the tiles' row, so of the two tiles only the one in column 2
  // can break; the one in column 4 differs from it in nothing but the column.
  Ball::TilePosition = MathUtils::IntPair(2, kRow);
  Tile* mine = Registered(A::EnemyDestroyUp, kRow, 2);
  Tile* other = Registered(A::EnemyDestroyUp, kRow, 4);
  engine::Animation* mineClips = ClipModel(mine, {"up"});
  engine::Animation* otherClips = ClipModel(other, {"up"});
  mine->TileParticle = Particles(mine);
  FrameAt(12.0f, destroy);
  EXPECT_FALSE(Shown(mineClips)) << "shown only at its start";
  FrameAt(7.0f, destroy);
  // Both tiles are due below 8, and the row starts one clip per frame, so a second frame is needed
  // before both can be playing.
  FrameAt(6.9f, destroy);
  EXPECT_TRUE(mineClips->IsPlaying("up"));
  EXPECT_TRUE(otherClips->IsPlaying("up"));
  FrameAt(-0.5f, destroy);
  EXPECT_TRUE(mine->isBroken);
  EXPECT_FALSE(Shown(mineClips));
  EXPECT_TRUE(Shown(mine->TileParticle));
  EXPECT_FALSE(other->isBroken) << "not in the ball's column";
  EXPECT_TRUE(Shown(otherClips));
  EXPECT_EQ(sounds, 1);
  FrameAt(-0.8f, destroy);
  EXPECT_EQ(sounds, 1) << "broken once";
  EXPECT_EQ(CameraControl::Shakes.size(), 1u);
  // The tile that did not break is hidden by its reset instead. That distance is not an argument
  // of AnimatorDestroy, unlike in the triggers above.
  FrameAt(-5.5f, destroy);
  EXPECT_FALSE(Shown(otherClips));
}

TEST_F(ClipRoutinesTest, ThePendulumStartsInItsWindowAndStrikesOnceBelowThreeRows) {
  auto pendulum = [](int r, int k) { TileAnimator::AnimatorPendulum(r, k, false); };
  engine::Animation* clips = ClipModel(Registered(A::EnemyPendulumL), {"Take 001"});
  FrameAt(13.0f, pendulum);
  EXPECT_FALSE(Shown(clips));
  FrameAt(12.0f, pendulum);
  EXPECT_TRUE(clips->IsPlaying("Take 001"));
  EXPECT_EQ(sounds, 1);
  // The start has already sounded once. The frame at 5 adds nothing, 2.9 adds the strike, and 1
  // must not repeat it, so the total is 2 with one shake.
  for (float d : {5.0f, 2.9f, 1.0f}) FrameAt(d, pendulum);
  EXPECT_EQ(sounds, 2);
  ASSERT_EQ(CameraControl::Shakes.size(), 1u);
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, FloatAnim::Smooth(0.4f, true, false));
  EXPECT_FALSE(CameraControl::Shakes[0].postEffect);
  // This bound is inclusive: at exactly -5 the model is already hidden, whereas AnimatorPlay still
  // shows its model at exactly its reset distance.
  FrameAt(-5.0f, pendulum);
  EXPECT_FALSE(Shown(clips)) << "reset from 5 rows behind on";
}

TEST_F(ClipRoutinesTest, TheExtendingTileStartsWithinItsDistanceAndShowsItsPiecesOnce) {
  // The frames at 4.9 and 2.4 are chosen around the two distances: 5 starts at 4.9, while 2.5 has
  // to wait for 2.4. Either way one start has sounded after both frames.
  for (const float dis1 : {5.0f, 2.5f}) {
    ProcessReset::Forget<TileAnimator>();
    sounds = 0;
    Tile* t = Registered(A::EnemyExtendTile);
    engine::Animation* clips = ClipModel(t, {"Take 001"});
    t->extendPartices = {Child(t, "piece1"), Child(t, "piece2")};
    // Hidden first, so that the later checks see the routine showing the pieces and not their
    // state on creation.
    for (engine::Transform* p : t->extendPartices) p->GetGameObject()->SetActive(false);
    auto extend = [dis1](int r, int k) { TileAnimator::AnimatorExtendTile(r, k, dis1); };
    FrameAt(4.9f, extend);
    EXPECT_EQ(clips->IsPlaying("Take 001"), dis1 == 5.0f) << dis1;
    FrameAt(2.4f, extend);
    EXPECT_TRUE(clips->IsPlaying("Take 001")) << dis1;
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(Shown(clips)) << "the extending tile never shows its model itself";
    FrameAt(0.5f, extend);
    EXPECT_TRUE(Shown(t->extendPartices[0]));
    EXPECT_TRUE(Shown(t->extendPartices[1]));
    FrameAt(-8.5f, extend);
    EXPECT_FALSE(Shown(t->extendPartices[0]));
  }
}

TEST_F(ClipRoutinesTest, TheShowOnlyRoutinesShowTheirModelInTheirWindowAndHideItBelowTheReset) {
  Tile* t = Registered(A::EnemyLv34Snow);
  // NoAnimation is checked through this transform and NotPlayAnimation further down through the
  // clip model; both are given the same window and reset distances.
  t->m_AdditionTransform = Child(t, "addition");
  t->m_AdditionTransform->GetGameObject()->SetActive(false);
  auto snow = [](int r, int k) { TileAnimator::NoAnimation(r, k, 18, -3, -15); };
  FrameAt(18.0f, snow);
  EXPECT_FALSE(Shown(t->m_AdditionTransform));
  FrameAt(17.0f, snow);
  EXPECT_TRUE(Shown(t->m_AdditionTransform));
  // -10 lies between the window's end at -3 and the reset at -15, a stretch in which the model
  // keeps the state it had.
  FrameAt(-10.0f, snow);
  EXPECT_TRUE(Shown(t->m_AdditionTransform));
  FrameAt(-15.5f, snow);
  EXPECT_FALSE(Shown(t->m_AdditionTransform));

  ProcessReset::Forget<TileAnimator>();
  engine::Animation* wall = ClipModel(Registered(A::EnemyLv28Wall2, kRow, 0), {"anim1"});
  auto still = [](int r, int k) { TileAnimator::NotPlayAnimation(r, k, 18, -3, -15); };
  FrameAt(10.0f, still);
  EXPECT_TRUE(Shown(wall));
  EXPECT_FALSE(wall->IsPlaying());
  FrameAt(-15.5f, still);
  EXPECT_FALSE(Shown(wall));
}

TEST_F(ClipRoutinesTest, TheParticlePhasesRunOnlyForATileFirstSeenFar) {
  struct Case {
    float first;
    bool everShown, everPlayed;
  };
  // From 16 the tile passes through the phases in order; from 10 it has missed the first one, and
  // the later ones must not run on their own.
  for (const Case c : {Case{16.0f, true, true}, Case{10.0f, false, false}}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::ParticlesLv44Lihua);
    t->AnimParticleSystem = Particles(t, "particles");
    bool shown = false;
    bool played = false;
    // Steps one row per frame down to -13. The flags collect over all frames, because looking only
    // at the last one would miss a phase that had come and gone.
    for (float d = c.first; d > -14.0f; d -= 1.0f) {
      FrameAt(d, TileAnimator::AnimatorPlayParticle);
      shown = shown || Shown(t->AnimParticleSystem);
      played = played || t->AnimParticleSystem->IsPlaying();
    }
    EXPECT_EQ(shown, c.everShown) << c.first;
    EXPECT_EQ(played, c.everPlayed) << c.first;
    FrameAt(-16.0f, TileAnimator::AnimatorPlayParticle);
    EXPECT_FALSE(Shown(t->AnimParticleSystem));
  }
}

TEST_F(ClipRoutinesTest, ThePipeFirstSeenInsideItsWindowPlaysInTwoFramesRunningThenHides) {
  Tile* t = Registered(A::Bean_603_Level50_PipeIn);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  t->AnimParticleSystem = Particles(t, "particles");
  auto pipe = [](int r, int k) { TileAnimator::AnimatorPlayParticle2(r, k, 18, -3, 10, -5, "anim1"); };
  // The very first frame is at the start distance itself and already shows and plays everything.
  // AnimatorPlay does not start at exactly its start distance.
  FrameAt(10.0f, pipe);
  EXPECT_TRUE(Shown(clips));
  EXPECT_TRUE(clips->IsPlaying("anim1"));
  EXPECT_TRUE(t->AnimParticleSystem->IsPlaying());
  // The record count goes up with each frame that plays: 1 at 10, 2 at 9. The frame at 0 is still
  // inside the window but leaves it at 2.
  EXPECT_EQ(RowOf(0).Item(0)->GetRecordCount(), 1);
  FrameAt(9.0f, pipe);
  EXPECT_EQ(RowOf(0).Item(0)->GetRecordCount(), 2);
  FrameAt(0.0f, pipe);
  EXPECT_EQ(RowOf(0).Item(0)->GetRecordCount(), 2) << "the window's phase is spent";
  FrameAt(-5.5f, pipe);
  EXPECT_FALSE(Shown(clips));
  EXPECT_FALSE(Shown(t->AnimParticleSystem));
}

TEST_F(ClipRoutinesTest, TheGyroscopeTurnsFasterOnceTheBallIsOnItsRow) {
  const struct {
    float d;
    Direction dir;
    float degrees;
  } cases[] = {{1.0f, Direction::Left, 180.0f * kDt},  {0.0f, Direction::Left, 720.0f * kDt},
               {1.0f, Direction::Right, -180.0f * kDt}, {18.2f, Direction::Left, 0.0f},
               {-5.0f, Direction::Left, 0.0f}};
  // Every case gets a new tile, so the angle read afterwards is the turn of a single frame: 180 /
  // 60 = 3 degrees ahead of the ball and 720 / 60 = 12 on its row.
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::EnemyLv25Gyroscope);
    t->direction = c.dir;
    t->AnimTransform = Child(t, "anim");
    FrameAt(c.d, TileAnimator::SpinGyroscope);
    const float turned = t->AnimTransform->LocalEulerAngles().y;
    // The angle is read back between 0 and 360, so a turn of -3 degrees is expected as 357.
    const float expected = c.degrees < 0.0f ? c.degrees + 360.0f : c.degrees;
    EXPECT_NEAR(turned, expected, 1e-3f) << "d " << c.d;
  }
}

TEST_F(ClipRoutinesTest, AMissingClipPlayerIsReportedOnceAndTheRoutineGoesOn) {
  Registered(A::EnemyLv25Tape);
  testing_support::LogCapture log;
  // The four frames fall in the show window, the start, the running clip and the reset. Each could
  // complain about the missing player, yet one report is allowed in total.
  for (float d : {12.0f, 9.0f, 5.0f, -16.0f}) FrameAt(d, Play(A::TeslaSlider, true));
  EXPECT_EQ(log.Count("lacks a clip player"), 1u);
  EXPECT_EQ(sounds, 1) << "the start still happens";
}

}  // namespace
}  // namespace anim_test
