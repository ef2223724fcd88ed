// Blocks, gates, the falling floater and the road lift on a fixed frame time and frame count.
#include <gtest/gtest.h>

#include "routine_fixture.h"
#include "support/log_capture.h"
#include "support/process_reset.h"

namespace anim_test {
namespace {

// Moves blocks, gates, the floater and the road through chosen distances and checks the local
// positions the routines leave, together with sounds, particles and the registration. Positions
// follow from the distance for the gates and the floater, but the road moves a step with each
// frame, so there the number of frames counts. Blocks and broken gates also take themselves out of
// the registry, which is read through RowOf.
class GateRoutinesTest : public RoutineTest {
 protected:
  // A gate's two parts: A lifts along z, B (under A) along y.
  void GateParts(Tile* t) {
    t->AnimTransform = Child(t, "part1");
    t->AltAnimTransform = engine::GameObject::Create("part2")->GetTransform();
    // Passing false keeps the part's local position instead of its world position, so its local y
    // starts from the value it was created with.
    t->AltAnimTransform->SetParent(t->AnimTransform, false);
  }
};

TEST_F(GateRoutinesTest, AFlyingBlockSoundsJumpsAndCleansUpItself) {
  Tile* t = Registered(A::OneBlockInToOff);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  t->TileParticle = Particles(t);
  // An offset that tells being left alone from being reset: it survives the frame at 11 and is
  // gone after the one at 13.
  clips->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
  FrameAt(11.0f, TileAnimator::OneBlockInToOff);
  EXPECT_EQ(Where(clips), engine::Vector3(0.0f, 0.0f, 3.0f)) << "between 10 and 12 the block is left alone";
  FrameAt(13.0f, TileAnimator::OneBlockInToOff);
  EXPECT_EQ(Where(clips), engine::Vector3(0.0f, 0.0f, 0.0f)) << "reset beyond 12 rows";
  // Two frames in the sounding stretch must give one sound. The block stays hidden there and is
  // only shown with its jump, at 7.
  FrameAt(9.0f, TileAnimator::OneBlockInToOff);
  FrameAt(8.5f, TileAnimator::OneBlockInToOff);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(Shown(clips));
  FrameAt(7.0f, TileAnimator::OneBlockInToOff);
  EXPECT_TRUE(Shown(clips));
  EXPECT_EQ(Where(clips), engine::Vector3(0.0f, 0.0f, -50.0f));
  EXPECT_TRUE(Shown(t->TileParticle));
  EXPECT_TRUE(t->TileParticle->IsPlaying());
  FrameAt(-2.5f, TileAnimator::OneBlockInToOff);
  EXPECT_FALSE(Shown(clips));
  EXPECT_FALSE(Shown(t->TileParticle));
  EXPECT_FALSE(t->TileParticle->IsPlaying());
  EXPECT_TRUE(RowOf(0).IsEmpty()) << "the block ends its registration";
}

TEST_F(GateRoutinesTest, ABlockFirstSeenBelowItsJumpNeverJumpsButStillEnds) {
  Tile* t = Registered(A::OneBlockOffToInD);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  t->TileParticle = Particles(t);
  // The tile has not been seen farther out than 9, so the jump's first phase is missed and nothing
  // sounds or shows. The clean-up past -2 does not depend on the jump and still has to run.
  for (float d : {9.0f, 5.0f, 0.0f}) FrameAt(d, TileAnimator::OneBlockOffToInD);
  EXPECT_FALSE(Shown(clips));
  EXPECT_FALSE(t->TileParticle->IsPlaying());
  EXPECT_EQ(sounds, 0);
  FrameAt(-2.1f, TileAnimator::OneBlockOffToInD);
  EXPECT_TRUE(RowOf(0).IsEmpty());
}

TEST_F(GateRoutinesTest, ARisingGateFirstSeenInsideItsFirstBandSoundsAtOnce) {
  Tile* t = Registered(A::ShintoRise);
  GateParts(t);
  const struct {
    float d;
    float az, by;
    int sounds, altSounds;
  } steps[] = {
      {6.0f, 0.2f, 0.0f, 1, 0},   // lerp(0, 0.6, 1/3)
      {5.2f, 0.0f, 0.0f, 1, 0},
      {4.0f, 0.0f, -2.0f / 3.0f, 1, 1},
      {3.0f, 0.0f, 0.0f, 1, 1},
      {1.0f, 0.0f, 0.0f, 1, 1},
  };
  // The parts move one after the other: A comes down to 0 by 5.2, and only then does B rise, from
  // -2/3 at 4 to 0 at 3. Each band sounds once, A through the first counter and B through the
  // second.
  for (const auto& s : steps) {
    FrameAt(s.d, TileAnimator::RiseShinto);
    EXPECT_NEAR(t->AnimTransform->LocalPosition().z, s.az, 1e-5f) << "d " << s.d;
    EXPECT_NEAR(t->AltAnimTransform->LocalPosition().y, s.by, 1e-5f) << "d " << s.d;
    EXPECT_EQ(sounds, s.sounds) << "d " << s.d;
    EXPECT_EQ(altSounds, s.altSounds) << "d " << s.d;
  }
}

TEST_F(GateRoutinesTest, AGateBetweenItsBandsIsNotTouched) {
  Tile* t = Registered(A::ShintoRise);
  GateParts(t);
  // 0.33 is an arbitrary height that a routine writing either end position would overwrite. 4.7
  // lies between the two bands and 7 before the first.
  t->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.33f));
  for (float d : {4.7f, 7.0f}) {
    FrameAt(d, TileAnimator::RiseShinto);
    EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, 0.33f) << "d " << d;
  }
}

TEST_F(GateRoutinesTest, AFallingGateRunsTheRiseBackwards) {
  Tile* t = Registered(A::ShintoFall);
  GateParts(t);
  const struct {
    float d;
    float az, by;
  } steps[] = {{8.0f, 0.0f, 0.0f}, {6.25f, 0.0f, -0.5f}, {3.75f, 0.3f, -1.0f}, {2.0f, 0.6f, -1.0f}};
  // B goes first here, -0.5 at 6.25 and -1 by 3.75, where A is already half-way to 0.6. Both
  // counters must end at one sound each.
  for (const auto& s : steps) {
    FrameAt(s.d, TileAnimator::FallShinto);
    EXPECT_NEAR(t->AnimTransform->LocalPosition().z, s.az, 1e-5f) << "d " << s.d;
    EXPECT_NEAR(t->AltAnimTransform->LocalPosition().y, s.by, 1e-5f) << "d " << s.d;
  }
  EXPECT_EQ(altSounds, 1);
  EXPECT_EQ(sounds, 1);
}

TEST_F(GateRoutinesTest, AGateWithoutItsFirstPartReportsItAndLeavesTheRegistry) {
  Tile* t = Registered(A::ShintoRise);
  // Only the second part is set, so the message has to name the first one as missing and the
  // second as present. The gate then ends its registration instead of reporting again each frame.
  t->AltAnimTransform = Child(t, "part2");
  testing_support::LogCapture log;
  FrameAt(8.0f, TileAnimator::RiseShinto);
  EXPECT_EQ(log.Count("===>RiseShinto==>4==> ifPart1Null:True==>ifPart2Null:False==>ifFirstCheck:False"
                      "==>iSecondCheck:False==>param:(0,0)==>worldNum:1==>"),
            1u);
  EXPECT_TRUE(RowOf(0).IsEmpty());
}

TEST_F(GateRoutinesTest, TheFloaterDropsSixUnitsOnEitherFloor) {
  const struct {
    bool second;
    float d, z;
  } cases[] = {{false, 8.0f, 0.0f}, {false, 5.0f, 3.0f},  {false, 2.0f, 6.0f}, {false, 1.0f, 6.0f},
               {true, 5.0f, -3.0f}, {true, 1.5f, -6.0f}, {false, 8.5f, 0.25f}, {false, 0.5f, 0.25f}};
  // On the ground the drop is 8 - d, held at 6: 3 at distance 5, 6 at 2 and still 6 at 1. The
  // second floor mirrors it, so 1.5 gives -6.
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::EnemyFloaterAirFallGround);
    t->IsSecondFloor = c.second;
    t->AnimTransform = Child(t, "anim");
    t->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.25f));
    FrameAt(c.d, TileAnimator::GroundFallFaller);
    // Outside 1 to 8 the routine must not write at all, so the starting value of 0.25 is expected
    // back.
    const float expected = (c.d > 8.0f || c.d < 1.0f) ? 0.25f : c.z;
    EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, expected) << "d " << c.d << " second " << c.second;
  }
}

TEST_F(GateRoutinesTest, TheRoadLiftsAStepPerFrameAndStopsJustBelowMinusThree) {
  Tile* t = Registered(A::RoadUp);
  t->AnimTransform = Child(t, "anim");
  int frames = 0;
  float last = 0.0f;
  // The limit of 30 only ends the loop if the road does not stop, and the frame check below then
  // fails.
  for (; frames < 30; ++frames) {
    FrameAt(5.0f - 0.1f * static_cast<float>(frames), TileAnimator::RoadUp);
    const float z = t->AnimTransform->LocalPosition().z;
    // An exact comparison works because a frame that does not move the part leaves the same value.
    // At that point the counter holds the number of frames that did move it.
    if (z == last) break;
    last = z;
  }
  // 15 or 16 moves to just past -3 mean about 0.2 per frame. The last step may overshoot, but by
  // no more than one step, hence the bound at -3.21.
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 16);
  EXPECT_LT(last, -3.0f);
  EXPECT_GT(last, -3.21f);

  ProcessReset::Forget<TileAnimator>();
  Tile* low = Registered(A::RoadUp, kRow, 0);
  low->AnimTransform = Child(low, "anim");
  low->AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -3.5f));
  FrameAt(3.0f, TileAnimator::RoadUp);
  EXPECT_FLOAT_EQ(low->AnimTransform->LocalPosition().z, -3.5f) << "a part already below -3 is never moved";
}

}  // namespace
}  // namespace anim_test
