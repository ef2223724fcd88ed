// The lasers, the swarm and the pieces of single worlds on a fixed frame time and frame count: the lasers'
// bands and the horizontal laser's aim, a swarm fired once, the monocycle in world 42 and elsewhere, the
// clown, the door and the net's glow, each first met early and late.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/tweens.h"
#include "routine_fixture.h"
#include "support/process_reset.h"

namespace anim_test {
namespace {

// Tests here hand a routine straight to FrameAt, so the kind given to Registered only labels the
// tile and does not pick what runs. Most tests loop over cases and start each with a Forget,
// because a routine treats a tile differently depending on the distance at which it first meets
// it.
class LaserLevelRoutinesTest : public RoutineTest {
 protected:
  // mainCamGroup is static, so a transform set by one test would still be there for the next. It
  // is cleared before the base class takes the rest of the fixture down.
  void TearDown() override {
    CameraControl::mainCamGroup = nullptr;
    RoutineTest::TearDown();
  }
};

TEST_F(LaserLevelRoutinesTest, ALaserBeamIsOnOnlyInsideItsBandEitherWay) {
  struct Case {
    void (*routine)(int, int);
    float bandMax;
  };
  // Both routines run on a tile registered as EnemyLaser. Only the upper bound of the band
  // differs: 8 rows for one, 10 for the other.
  for (const Case c : {Case{TileAnimator::EnemyLaser, 8.0f}, Case{TileAnimator::EnemyLaserH, 10.0f}}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::EnemyLaser);
    t->AnimParticleSystem = Particles(t, "particles");
    t->AltAnimTransform = Child(t, "altAnim");
    const struct {
      float d;
      // Both bounds are themselves outside the band: with a maximum of 8, the beam is off at 8.0,
      // on at 7.9 and -0.9, and off at -1.0. The last step goes back to 3.0 and expects the beam
      // on again, so having been switched off must not latch.
      bool on;
    } steps[] = {{c.bandMax, false}, {c.bandMax - 0.1f, true}, {-0.9f, true}, {-1.0f, false}, {3.0f, true}};
    for (const auto& s : steps) {
      FrameAt(s.d, c.routine);
      EXPECT_EQ(Shown(t->AnimParticleSystem), s.on) << "band " << c.bandMax << " d " << s.d;
      if (s.on) {
        EXPECT_TRUE(t->AnimParticleSystem->IsPlaying()) << "d " << s.d;
      }
    }
  }
}

TEST_F(LaserLevelRoutinesTest, TheHorizontalBeamTurnsAboutItsLocalYToFaceTheCameraGroup) {
  engine::Transform* camera = engine::GameObject::Create("camGroup")->GetTransform();
  CameraControl::mainCamGroup = camera;
  // The camera stands at (1, dy, dz) from the beam, and the expected angles fit -90 - atan2(dy,
  // dz) in degrees: (0, 3) gives -90, (4, 0) gives -180 and (2, 2) gives -135. The x offset of 1
  // plays no part.
  const struct {
    float dy, dz, yAngle;
  } cases[] = {{0.0f, 3.0f, -90.0f}, {4.0f, 0.0f, -180.0f}, {2.0f, 2.0f, -135.0f}};
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::EnemyRedLaserH);
    t->AnimParticleSystem = Particles(t, "particles");
    t->AltAnimTransform = Child(t, "altAnim");
    // The tilt about x and z is there to be kept: a routine that wrote a whole new rotation would
    // lose the 30 and the 20 checked below.
    t->AltAnimTransform->SetLocalEulerAngles(engine::Vector3(30.0f, 0.0f, 20.0f));
    const engine::Vector3 beam = t->AltAnimTransform->Position();
    camera->SetPosition(engine::Vector3(beam.x + 1.0f, beam.y + c.dy, beam.z + c.dz));
    FrameAt(5.0f, TileAnimator::EnemyLaserH);
    const engine::Vector3 e = t->AltAnimTransform->LocalEulerAngles();
    // Angles are compared modulo a full turn, since -90 may be read back as 270: remainder(270 +
    // 90, 360) is 0.
    auto same = [](float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)) < 1e-2f; };
    EXPECT_TRUE(same(e.y, c.yAngle)) << c.dy << "," << c.dz << " gave " << e.y;
    EXPECT_TRUE(same(e.x, 30.0f)) << e.x;
    EXPECT_TRUE(same(e.z, 20.0f)) << e.z;
  }
}

TEST_F(LaserLevelRoutinesTest, ASwarmIsReleasedOnceUnlessFirstSeenPastItsReset) {
  // With these arguments the swarm may be released below 10 rows and is reset at -15.
  auto swarm = [](int r, int k) { TileAnimator::EnemyBatSwarm(r, k, 10, -15); };
  // Starting at 12 the loop runs down to -14. Starting at -14 it runs one frame, which must still
  // release the swarm. Starting at -16 it does not run at all, so the frame after the loop is the
  // first to meet the tile.
  for (const float first : {12.0f, -14.0f, -16.0f}) {
    ProcessReset::Forget<TileAnimator>();
    // The counter belongs to the fixture and is not touched by Forget, so it is zeroed by hand for
    // each case.
    sounds = 0;
    Tile* t = Registered(A::EnemyBatSwarm);
    t->TileParticle = Particles(t);
    int releases = 0;
    for (float d = first; d > -15.0f; d -= 1.0f) {
      const bool before = t->TileParticle->IsPlaying();
      FrameAt(d, swarm);
      // Counts changes from stopped to playing, not frames spent playing, so a second release
      // later in the ride would show as 2.
      if (!before && t->TileParticle->IsPlaying()) ++releases;
    }
    EXPECT_EQ(releases, first > -15.0f ? 1 : 0) << first;
    EXPECT_EQ(sounds, first > -15.0f ? 1 : 0) << first;
    FrameAt(-16.0f, swarm);
    EXPECT_FALSE(Shown(t->TileParticle)) << first;
    EXPECT_FALSE(t->TileParticle->IsPlaying()) << first;
  }
}

TEST_F(LaserLevelRoutinesTest, TheMonocycleCrossesWithinFifteenRowsInWorld42AndTwelveElsewhere) {
  auto ride = [](int r, int k) { TileAnimator::MoveLv42Monocycle(r, k, false, 2); };
  for (const int world : {42, 7}) {
    ProcessReset::Forget<TileAnimator>();
    GameManager::Record().worldNumStored = world;
    // The range a sets every later distance: the first clip plays from just below a, and the
    // second takes over below a / 2, which is 7.5 rows in world 42 and 6 in world 7.
    const float a = world == 42 ? 15.0f : 12.0f;
    Tile* t = Registered(A::EnemyLv42MonocycleRight);
    t->m_AdditionTransform = Child(t, "addition");
    // Hidden by hand so that a visible addition can only be the routine's doing.
    t->m_AdditionTransform->GetGameObject()->SetActive(false);
    engine::Animation* clips = ClipModel(t, {"anim1", "anim2"});
    clips->GetGameObject()->SetActive(true);
    FrameAt(a + 1.0f, ride);
    EXPECT_FALSE(Shown(t->m_AdditionTransform)) << world;
    FrameAt(a, ride);
    EXPECT_FALSE(clips->IsPlaying()) << world << ": at the edge of its range";
    FrameAt(a - 0.1f, ride);
    EXPECT_TRUE(Shown(t->m_AdditionTransform)) << world;
    EXPECT_TRUE(clips->IsPlaying("anim1")) << world;
    FrameAt(a / 2.0f + 0.05f, ride);
    EXPECT_TRUE(clips->IsPlaying("anim1")) << world;
    FrameAt(a / 2.0f - 0.05f, ride);
    EXPECT_TRUE(clips->IsPlaying("anim2")) << world;
    FrameAt(3.0f, ride);
    // The slide grows with the share of the range covered. At 3 rows it is -(1 - 3/15) * 2 = -1.6
    // in world 42 and -(1 - 3/12) * 2 = -1.5 in world 7.
    EXPECT_NEAR(Where(clips).x, -(1.0f - 3.0f / a) * 2.0f, 1e-5f) << world;
    FrameAt(-4.9f, ride);
    EXPECT_FALSE(RowOf(0).IsEmpty());
    // At -5 the ride puts the model back at x = 0, hides the addition and ends the registration,
    // all in one frame. FrameAt removes completed tiles after the row's pass, so the row is
    // already empty here.
    FrameAt(-5.0f, ride);
    EXPECT_FLOAT_EQ(Where(clips).x, 0.0f);
    EXPECT_FALSE(Shown(t->m_AdditionTransform));
    EXPECT_TRUE(RowOf(0).IsEmpty()) << world << ": its registration ends";
  }
  EXPECT_NEAR(-(1.0f - 3.0f / 15.0f) * 2.0f, -1.6f, 1e-6f);
}

TEST_F(LaserLevelRoutinesTest, AMonocycleFirstMetInItsSecondHalfOnlySlides) {
  GameManager::Record().worldNumStored = 42;
  Tile* t = Registered(A::EnemyLv42MonocycleLeft);
  t->m_AdditionTransform = Child(t, "addition");
  t->m_AdditionTransform->GetGameObject()->SetActive(false);
  engine::Animation* clips = ClipModel(t, {"anim1", "anim2"});
  auto ride = [](int r, int k) { TileAnimator::MoveLv42Monocycle(r, k, false, 2); };
  // In world 42 the half-way point is 7.5 rows, so a first meeting at 6 is late. The slide still
  // follows the distance: -(1 - 6/15) * 2 = -1.2.
  FrameAt(6.0f, ride);
  EXPECT_NEAR(Where(clips).x, -1.2f, 1e-5f);
  // The last two distances lie beyond -5, where a monocycle met early would have left.
  for (float d : {3.0f, -6.0f, -10.0f}) FrameAt(d, ride);
  EXPECT_FALSE(Shown(t->m_AdditionTransform));
  EXPECT_FALSE(clips->IsPlaying());
  EXPECT_FALSE(RowOf(0).IsEmpty()) << "never ends its registration";
}

class ClownTest : public LaserLevelRoutinesTest {
 protected:
  // Builds a clown tile and keeps its figure's clips in figureClips. No tile field points at the
  // figure, so the routine can reach it only through its place under AnimTransform.
  Tile* Clown() {
    Tile* t = Registered(A::BeanLv42ClownDown);
    t->m_AdditionTransform = Child(t, "addition");
    t->m_AdditionTransform->GetGameObject()->SetActive(false);
    t->AnimTransform = Child(t, "anim");
    engine::GameObject* figure = engine::GameObject::Create("level_42_xiaochou02");
    figure->GetTransform()->SetParent(t->AnimTransform, false);
    figureClips = figure->AddComponent<engine::Animation>();
    // With automatic play off, a playing clip in these tests comes from the routine.
    figureClips->playAutomatically = false;
    figureClips->AddClip(std::make_shared<engine::AnimationClip>("anim1"), "anim1");
    return t;
  }
  // Null until Clown() has run.
  engine::Animation* figureClips = nullptr;
};

TEST_F(ClownTest, AClownMetEarlyIsLoweredSoundsActsAndLeaves) {
  Tile* t = Clown();
  FrameAt(13.0f, TileAnimator::DownLv42Clown);
  EXPECT_TRUE(Shown(t->m_AdditionTransform));
  EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, -3.5f);
  // The height follows the distance: z goes from -3.5 at 13 rows to -2.0 at 7. The sound has to
  // wait for the next step, at 6 rows.
  FrameAt(7.0f, TileAnimator::DownLv42Clown);
  EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, -2.0f);
  EXPECT_EQ(sounds, 0);
  FrameAt(6.0f, TileAnimator::DownLv42Clown);
  EXPECT_EQ(sounds, 1);
  FrameAt(2.0f, TileAnimator::DownLv42Clown);
  EXPECT_TRUE(figureClips->IsPlaying("anim1"));
  FrameAt(-5.0f, TileAnimator::DownLv42Clown);
  EXPECT_FALSE(Shown(t->m_AdditionTransform));
  EXPECT_TRUE(RowOf(0).IsEmpty());
}

TEST_F(ClownTest, AClownMetLateIsOnlyLoweredAndNeverActsOrLeaves) {
  Tile* t = Clown();
  FrameAt(7.0f, TileAnimator::DownLv42Clown);
  EXPECT_FALSE(Shown(t->m_AdditionTransform)) << "initialised only once the row is within 2";
  // The same height as for a clown met early at this distance, so the lowering does not depend on
  // how the tile was met; the sound, the clip and the leaving do.
  EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, -2.0f);
  for (float d : {5.0f, 2.0f, 0.0f, -6.0f}) FrameAt(d, TileAnimator::DownLv42Clown);
  EXPECT_TRUE(Shown(t->m_AdditionTransform));
  EXPECT_EQ(sounds, 0);
  EXPECT_FALSE(figureClips->IsPlaying());
  EXPECT_FALSE(RowOf(0).IsEmpty());
}

TEST_F(LaserLevelRoutinesTest, TheDoorOpensWithItsBurstOnlyWhenMetBeyondEightRows) {
  // 14 rows is early and 8 is late: the bound itself belongs to the late side.
  for (const float first : {14.0f, 8.0f}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::EnemyLv42Door);
    engine::Animation* clips = ClipModel(t, {"anim1"});
    t->AnimParticleSystem = Particles(t, "particles");
    auto* grow = t->AnimParticleSystem->GetGameObject()->AddComponent<engine::TweenScale>();
    // Switched off so that an enabled tween later shows that the routine started the burst.
    grow->SetEnabled(false);
    // This call comes before the door is in range and must leave it hidden. It does not count as
    // the meeting, or the late case would open as well.
    FrameAt(16.0f, TileAnimator::PlayLv42DoorAnimation);
    EXPECT_FALSE(Shown(clips));
    FrameAt(first, TileAnimator::PlayLv42DoorAnimation);
    EXPECT_TRUE(Shown(clips));
    EXPECT_TRUE(t->AnimParticleSystem->IsPlaying());
    FrameAt(first - 0.5f, TileAnimator::PlayLv42DoorAnimation);
    EXPECT_EQ(clips->IsPlaying("anim1"), first > 8.0f) << first;
    EXPECT_EQ(grow->Enabled(), first > 8.0f) << first;
    // The door is still shown at exactly -10 and hidden just beyond it, whether or not it opened.
    FrameAt(-10.0f, TileAnimator::PlayLv42DoorAnimation);
    EXPECT_TRUE(Shown(clips));
    FrameAt(-10.5f, TileAnimator::PlayLv42DoorAnimation);
    EXPECT_FALSE(Shown(clips)) << first;
  }
}

TEST_F(LaserLevelRoutinesTest, TheNetGlowsAsTheBallComesAndKeepsItsLastGlow) {
  for (const float first : {12.0f, 5.0f}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::BeanLv44_Net);
    t->m_AdditionTransform = Child(t, "addition");
    engine::Transform* parent = t->m_AdditionTransform;
    // Makes a chain, each object the child of the one before, below the addition. After the loop
    // parent is the deepest one, and that is where the renderer goes.
    for (const char* name : {"nani", "part1", "qiumen002"}) {
      engine::Transform* child = engine::GameObject::Create(name)->GetTransform();
      child->SetParent(parent, false);
      parent = child;
    }
    auto* renderer = parent->GetGameObject()->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>(nullptr, "Net");
    // 7 matches none of the expected glows, so a reading of 0 in the first frame proves that the
    // routine wrote it.
    shared->SetFloat("_InnerColorPower", 7.0f);
    renderer->SetSharedMaterial(shared);
    // Reads the renderer's own material, where the glow is written, and not the shared one.
    auto power = [&] { return renderer->GetMaterial()->GetFloat("_InnerColorPower"); };
    FrameAt(first, TileAnimator::AnimationLv44_Net);
    EXPECT_FLOAT_EQ(power(), first > 10.0f ? 0.0f : 0.5f) << first;
    // The glow is 1 - d/10: 0 at 10 rows, 1 at 0 and 1.5 at -5. At -8 that would be 1.8, but the
    // value stays at 1.5 because the routine has stopped writing by then.
    for (const auto& [d, p] : {std::pair{10.0f, 0.0f}, {0.0f, 1.0f}, {-5.0f, 1.5f}, {-8.0f, 1.5f}}) {
      FrameAt(d, TileAnimator::AnimationLv44_Net);
      EXPECT_FLOAT_EQ(power(), p) << first << " d " << d;
    }
    EXPECT_FLOAT_EQ(shared->GetFloat("_InnerColorPower"), 7.0f) << "the shared material is left alone";
  }
}

TEST_F(LaserLevelRoutinesTest, TheSinkingPieceRisesAStepPerFrameForNineFrames) {
  Tile* t = Registered(A::EnemyLv9TakeBack);
  t->m_AdditionTransform = Child(t, "addition");
  t->m_AdditionTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -1.0f));
  FrameAt(4.0f, TileAnimator::EnemyLv9TakeBack);
  EXPECT_FLOAT_EQ(t->m_AdditionTransform->LocalPosition().z, -1.0f);
  // The distance is held at 3, so the rise is driven by frames and not by the ball. It covers
  // 1.35, from -1 to 0.35, which is 0.15 a frame for nine frames; the other three frames must add
  // nothing.
  for (int frame = 0; frame < 12; ++frame) FrameAt(3.0f, TileAnimator::EnemyLv9TakeBack);
  EXPECT_NEAR(t->m_AdditionTransform->LocalPosition().z, 0.35f, 1e-4f);
}

}  // namespace
}  // namespace anim_test
