// Movers, fallers, turbines, radio towers, turrets, switchers and the block line drops, on a fixed frame
// time of 1/60 s, driven through the frame update and the dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "anim_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/math/rotation.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "support/log_capture.h"
#include "track/tile_val.h"
#include "util/math/randomizer.h"
#include "util/scene/float_anim.h"
#include "support/fake_tile_acts.h"

namespace anim_test {
namespace {

// Checks how animated tiles pose, sound and leave the animator as the ball nears or passes them. A
// test registers one tile, puts the ball at a chosen distance or position, runs a frame and reads
// back transforms, sound counts and registration. Animator state carries over between frames, so
// the order of the distances matters: some routines act differently when their first frame is
// already close. Loops over cases forget the animator before they register again. The turret and
// line drop fixtures extend the common one with the child objects their routines move or switch.
constexpr float kDt = 1.0f / 60.0f;
using V3 = engine::Vector3;

class MoversTest : public AnimTest {
 protected:
  // The tile's row; distances given to FrameAt are measured from it.
  static constexpr int kRow = 10;
  // Undoes the static hooks before the base teardown. A draw source set by a test may capture that
  // test's locals by reference, and the camera pointer refers to an object made for one test, so
  // neither may outlive it.
  void TearDown() override {
    Randomizer::SetDrawSource({});
    CameraControl::mainCamGroup = nullptr;
    AnimTest::TearDown();
  }
  // Adds one tile at segment 0, row 10, column 2 and returns that cell. The sound hooks are
  // replaced by counters, so a test can tell one sound from a sound repeated on later frames. The
  // counters are not reset here; a test that registers again and compares exact counts has to zero
  // them itself.
  Tile* Registered(A kind, Direction dir = Direction::Null, std::optional<float> offset = {}) {
    TileAnimator::Add(Trio(0, kRow, 2), kind, MathUtils::Tri(false), dir, offset);
    testing_support::FakeTileActs::Get().playSound = [this](Tile&) { ++sounds; };
    testing_support::FakeTileActs::Get().playAltSound = [this](Tile&) { ++altSounds; };
    return Cell(kRow, 2);
  }
  // Sets the distance in rows from the ball to the tile, then runs a single frame. Negative values
  // put the tile behind the ball.
  void FrameAt(float d) {
    DistanceTo(kRow, d);
    Frame(kDt);
  }
  // The object starts inactive, so a later active state shows that the routine switched it on.
  engine::ParticleSystem* Particles(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* p = object->AddComponent<engine::ParticleSystem>();
    object->SetActive(false);
    return p;
  }
  // Looks at the first animated row only, which is enough because a test keeps a single tile
  // registered at a time. It turns false once the routine has released the tile.
  bool Registered() const { return TileAnimator::animatedRows[0].IsNotEmpty(); }
  int sounds = 0;
  int altSounds = 0;
};

// The offset 40 is where the move starts, so e in the table is the ball position minus 40 and the
// move runs from e = 0 to e = 1. The second pass repeats it on the second floor, where the
// expected height is z = -6 instead of 0.
TEST_F(MoversTest, AMoverShiftsOneTileWithAnImpactAndFinishesJustPastItsRow) {
  for (bool second : {false, true}) {
    // Without this the tile of the previous pass would still count as state of the animator and
    // the registration checks would not start afresh.
    ProcessReset::Forget<TileAnimator>();
    sounds = 0;
    Tile* t = Registered(A::Mover, Direction::Right, 40.0f);
    t->IsIsolated = true;
    t->IsAirbourne = false;
    t->IsSecondFloor = second;
    t->RootTransform = Child(t, "root");
    t->RootTransform->SetPosition(V3(2.0f, 10.0f, 0.0f));
    t->m_GeoTransform = Child(t, "geo");
    const float z = second ? -6.0f : 0.0f;
    BallAt(39.9f);
    Frame(kDt);
    EXPECT_EQ(sounds, 0) << "nothing before its offset";
    // The tile starts at x = 2 and is due at 3. It reaches 3 halfway, springs back to 2.75 at e =
    // 0.75 and settles on 3 at e = 1, so the path is not monotonic.
    const struct {
      float e, x;
    } steps[] = {{0.0f, 2.0f}, {0.25f, 2.0f + FloatAnim::Impact(0.25f)}, {0.5f, 3.0f}, {0.75f, 2.75f}, {1.0f, 3.0f}};
    for (const auto& s : steps) {
      BallAt(40.0f + s.e);
      Frame(kDt);
      EXPECT_NEAR(t->m_GeoTransform->Position().x, s.x, 1e-4f) << "e " << s.e;
      EXPECT_FLOAT_EQ(t->m_GeoTransform->Position().z, z);
      EXPECT_TRUE(Registered()) << "e " << s.e;
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(t->IsAirbourne);
    // At e = 1 the tile was still registered; only a frame beyond it, here e = 1.01, marks the
    // tile airborne and releases it.
    BallAt(41.01f);
    Frame(kDt);
    EXPECT_TRUE(t->IsAirbourne) << "the move is finished";
    EXPECT_FALSE(Registered());
  }
}

// With the offset at 20 the phases are: shaking up to 20.5, falling from just after that, marked
// fallen at 21, and finished at 24.6 with a 90 degree tilt and a drop of 10. The floor height only
// shifts z; the tilt is the same on both floors.
TEST_F(MoversTest, AFallerShakesTipsAndDropsOnEitherFloorAndIsMarkedFallenDuringItsFall) {
  for (bool second : {false, true}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::Faller, Direction::Null, 20.0f);
    t->IsIsolated = true;
    t->IsFallen = false;
    t->IsSecondFloor = second;
    t->RootTransform = Child(t, "root");
    t->m_GeoTransform = Child(t, "geo");
    const float floor = second ? -6.0f : 0.0f;
    // Euler angles may read back in 0 to 360, so a small negative tilt is folded to its signed
    // value: 359.75 becomes -0.25.
    auto tilt = [&] {
      const float x = t->RootTransform->LocalEulerAngles().x;
      return x > 180.0f ? x - 360.0f : x;
    };
    // Progress through the half-row shake: at 20.25 the ball is 0.25 past the offset, so b = 0.5
    // and the wave is sampled at 2 * 0.5 = 1. The amplitude also grows with b, which is why b
    // appears as a factor in both expectations.
    const float b = 0.25f / 0.5f;
    const float w = FloatAnim::Wave11(2.0f * b);
    BallAt(20.25f);
    Frame(kDt);
    EXPECT_NEAR(tilt(), -0.5f * b * w, 1e-3f);
    EXPECT_NEAR(t->m_GeoTransform->LocalPosition().z, floor - 0.05f * b * w, 1e-5f);
    BallAt(20.5f);
    Frame(kDt);
    EXPECT_NEAR(tilt(), 0.0f, 1e-3f) << "the last shake pose";
    BallAt(20.51f);
    Frame(kDt);
    EXPECT_NEAR(tilt(), 0.5f, 1e-2f) << "the fall starts tipped by half a degree";
    EXPECT_TRUE(t->IsNotFallen());
    // The fallen mark comes while the tile is still registered and moving, so the two states must
    // not be treated as one.
    BallAt(21.0f);
    Frame(kDt);
    EXPECT_FALSE(t->IsNotFallen()) << "marked fallen one row past its offset";
    EXPECT_TRUE(Registered());
    BallAt(24.6f);
    Frame(kDt);
    EXPECT_NEAR(tilt(), 90.0f, 1e-2f);
    EXPECT_NEAR(t->m_GeoTransform->LocalPosition().z, floor + 10.0f, 1e-4f);
    EXPECT_FALSE(Registered());
  }
}

// Calls the routine directly with slot 3 while the row holds one tile. The 0 in the message is the
// index in the animator's list of rows, not the board row 10.
TEST_F(MoversTest, AFallerSlotOutsideItsRowIsReportedAndSkipped) {
  Registered(A::Faller, Direction::Null, 0.0f);
  testing_support::LogCapture log;
  TileAnimator::FallFaller(0, 3);
  EXPECT_TRUE(log.Contains("TLAN: Attempt to access invalid faller tile 3 in animated Row 0, which only has 1 animated tiles currently"));
}

// One frame is run per case, so the yaw equals rate / 60: idling at 55 gives about 0.92 degrees
// and full speed 1100 gives about 18.3. At exactly 10 rows the spin-up has taken over from the
// idle turn but is still at zero, so the tile stands still for that frame.
TEST_F(MoversTest, ATurbineIdlesThenRaisesItsBladesAndSpinsUp) {
  const struct {
    float d, rate, blade;
  } cases[] = {{12.0f, 55.0f, 0.0f},
               {6.5f, 1100.0f * FloatAnim::Smooth(0.5f, true, false), -0.5f * FloatAnim::Smooth(0.5f, true, false)},
               {10.0f, 0.0f, 0.0f},
               {2.0f, 1100.0f, -0.5f}};
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::Turbine);
    // New child transforms per case keep the angle of an earlier case out of the reading.
    t->AnimTransform = Child(t, "anim");
    t->AnimPartTransforms = {Child(t, "part")};
    FrameAt(c.d);
    EXPECT_NEAR(t->AnimTransform->LocalEulerAngles().y, c.rate * kDt, 1e-2f) << "d " << c.d;
    EXPECT_NEAR(t->AnimPartTransforms[0]->LocalPosition().z, c.blade, 1e-5f) << "d " << c.d;
  }
}

TEST_F(MoversTest, ARadioTowerPulsesFromAfarAndSoundsOnceNear) {
  Tile* t = Registered(A::RadioTower);
  t->TileParticle = Particles("pulse");
  FrameAt(12.0f);
  EXPECT_TRUE(t->TileParticle->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(t->TileParticle->IsPlaying());
  FrameAt(10.0f);
  EXPECT_EQ(sounds, 0);
  FrameAt(9.9f);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(Registered());
  EXPECT_TRUE(t->TileParticle->IsPlaying()) << "it leaves with its particles running";

  // Registered within 10 rows: no particles, the sound at once.
  ProcessReset::Forget<TileAnimator>();
  sounds = 0;
  Tile* late = Registered(A::RadioTower);
  late->TileParticle = Particles("late");
  FrameAt(6.0f);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(late->TileParticle->GetGameObject()->ActiveSelf());

  // Registered behind the ball: stopped and hidden once 2 rows behind.
  ProcessReset::Forget<TileAnimator>();
  Tile* behind = Registered(A::RadioTower);
  behind->TileParticle = Particles("behind");
  // Switched on by hand, because only particles that are already running can show that the routine
  // stops and hides them.
  behind->TileParticle->GetGameObject()->SetActive(true);
  behind->TileParticle->Play();
  FrameAt(-1.0f);
  EXPECT_TRUE(Registered());
  FrameAt(-2.0f);
  EXPECT_FALSE(behind->TileParticle->IsPlaying());
  EXPECT_FALSE(behind->TileParticle->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Registered());
}

// Adds a turret with a barrel, a laser beam, a body, particles, two audio players and a camera.
// The raw pointers are kept for the checks and are replaced each time Turret is called.
class TurretTest : public MoversTest {
 protected:
  // The laser and the body both hang under the barrel, the single animated part. The body is not
  // stored in a field of the tile, so the barrel is its only link to the tile. The type value has
  // to be set before the first frame, since the aim depends on the facing it encodes.
  Tile* Turret(TileVal code) {
    Tile* t = Registered(A::Turret);
    t->TypeVal = static_cast<int>(code);
    engine::Transform* barrel = Child(t, "anim");
    t->AnimPartTransforms = {barrel};
    engine::GameObject* laser = engine::GameObject::Create("laser");
    laser->GetTransform()->SetParent(barrel, false);
    beam = laser->AddComponent<engine::MeshRenderer>();
    // Starts disabled so that the firing frame is what turns it on.
    beam->SetEnabled(false);
    t->AltAnimTransform = laser->GetTransform();
    body = engine::GameObject::Create("turret_body")->GetTransform();
    body->SetParent(barrel, false);
    // Starts 0.3 away from its raised place at z = 0; the y of -0.03 must survive the raise.
    body->SetLocalPosition(V3(0.0f, -0.03f, 0.3f));
    sparks = Particles("particles");
    t->AnimParticleSystem = sparks;
    t->AudioPlayer = Child(t, "sound")->GetGameObject()->AddComponent<engine::AudioSource>();
    t->AltAudioPlayer = Child(t, "altSound")->GetGameObject()->AddComponent<engine::AudioSource>();
    camera = engine::GameObject::Create("camera")->GetTransform();
    CameraControl::mainCamGroup = camera;
    return t;
  }
  engine::MeshRenderer* beam = nullptr;
  engine::Transform* body = nullptr;
  engine::Transform* camera = nullptr;
  engine::ParticleSystem* sparks = nullptr;
};

// The camera sits 3 back and 3 down from the laser, so atan2(-1, -1) gives -135 degrees. The
// right-facing turret turns to -135 - 180 = -315, the same rotation as 45, and the others to 135.
// Comparing rotations by angle makes such equivalent turns equal.
TEST_F(TurretTest, ATurretAimsItsLaserAtTheCameraByItsFacing) {
  for (TileVal code : {TileVal::EnemyTurretRight, TileVal::EnemyTurretLeft, TileVal::EnemyTurretDown}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Turret(code);
    // Placed relative to the laser's world position, so the expected angle does not depend on
    // where the tile lies.
    camera->SetPosition(t->AltAnimTransform->Position() + V3(0.0f, -3.0f, -3.0f));
    FrameAt(20.0f);
    const float a = std::atan2(-1.0f, -1.0f) * 57.29578f;
    const bool right = code == TileVal::EnemyTurretRight;
    const float yaw = right ? a - 180.0f : -a;
    EXPECT_LT(engine::Angle(t->AltAnimTransform->LocalRotation(), engine::Euler(0.0f, yaw, 0.0f)), 0.05f)
        << static_cast<int>(code);
    EXPECT_FLOAT_EQ(t->AltAnimTransform->LocalScale().y, right ? 1.0f : -1.0f) << "only the others are mirrored";
  }
}

// Follows one turret from far to behind: it raises with its first sound, is up at 7 rows, stays
// dark at 6, and has fired by 4.5. Both sounds happen once although several frames fall in their
// ranges.
TEST_F(TurretTest, ATurretRaisesWithARandomPitchThenFiresItsLaser) {
  Tile* t = Turret(TileVal::EnemyTurretLeft);
  std::vector<float> draws = {0.8f, 0.2f};
  size_t next = 0;
  // Each pitch takes one draw and maps it to 1 + 0.1 * draw - 0.05, so 0.8 gives 1.03 for the
  // raise and 0.2 gives 0.97 for the shot. An extra draw between them would shift the second
  // pitch.
  Randomizer::SetDrawSource([&] { return draws[next++ % draws.size()]; });
  FrameAt(8.0f);
  EXPECT_EQ(sounds, 1);
  EXPECT_NEAR(t->AudioPlayer->Pitch(), 1.0f + 0.08f - 0.05f, 1e-5f) << "from the run's random sequence";
  EXPECT_NEAR(body->LocalPosition().z, 0.3f * FloatAnim::Impact(0.5f, 0.01f), 1e-5f);
  FrameAt(7.0f);
  EXPECT_NEAR(body->LocalPosition().z, 0.0f, 1e-5f);
  FrameAt(6.0f);
  EXPECT_FALSE(beam->Enabled());
  FrameAt(4.5f);
  EXPECT_EQ(altSounds, 1);
  EXPECT_NEAR(t->AltAudioPlayer->Pitch(), 1.0f + 0.02f - 0.05f, 1e-5f);
  EXPECT_TRUE(beam->Enabled());
  EXPECT_TRUE(sparks->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_EQ(body->LocalPosition(), V3(0.0f, -0.03f, 0.0f));
  FrameAt(4.2f);
  EXPECT_EQ(altSounds, 1);
  FrameAt(-2.5f);
  EXPECT_FALSE(sparks->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(beam->Enabled()) << "the laser stays on";
  EXPECT_TRUE(Registered());
}

// Arriving late skips both sounds, yet the beam and particles must still come on, or the tile
// would look idle while close.
TEST_F(TurretTest, ATurretFirstSeenWithinSevenRowsFiresSilently) {
  Turret(TileVal::EnemyTurretDown);
  FrameAt(6.0f);
  FrameAt(4.5f);
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(altSounds, 0);
  EXPECT_TRUE(beam->Enabled());
  EXPECT_TRUE(sparks->GetGameObject()->ActiveSelf());
}

// The slide is halfway at 4.25 rows and complete by 3.5. A direction other than left or right
// leaves x alone, hence the 7 kept for Top.
TEST_F(MoversTest, ASwitcherSlidesFromTheMiddleToItsSide) {
  const struct {
    Direction dir;
    float d, x;
  } cases[] = {{Direction::Right, 6.0f, 0.0f},  {Direction::Right, 4.25f, 0.5f}, {Direction::Right, 2.0f, 1.0f},
               {Direction::Left, 4.25f, -0.5f}, {Direction::Left, 3.5f, -1.0f},  {Direction::Top, 2.0f, 7.0f}};
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::Switcher);
    t->direction = c.dir;
    t->AnimTransform = Child(t, "anim");
    // x = 7 is far from every slide position, so a slide that adds to the old x instead of setting
    // it would show up; z = -1 checks that the height is kept.
    t->AnimTransform->SetLocalPosition(V3(7.0f, 0.0f, -1.0f));
    t->RootTransform = Child(t, "root");
    FrameAt(c.d);
    EXPECT_NEAR(t->AnimTransform->LocalPosition().x, c.x, 1e-5f) << "d " << c.d;
    EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, -1.0f);
  }
  // The slide is undone by the root's own turn.
  ProcessReset::Forget<TileAnimator>();
  Tile* t = Registered(A::Switcher);
  t->direction = Direction::Right;
  t->AnimTransform = Child(t, "anim");
  t->RootTransform = Child(t, "root");
  // With the root turned 90 degrees about z, one unit sideways is one unit along the local y axis.
  // The check takes the absolute value and so leaves the sign open.
  t->RootTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 90.0f));
  FrameAt(2.0f);
  const V3 p = t->AnimTransform->LocalPosition();
  EXPECT_NEAR(p.x, 0.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(p.y), 1.0f, 1e-5f);
}

// Adds a block with two named clips and a particle object; clip also gives access to the block's
// own object, which the routine shows and hides.
class LineDropTest : public MoversTest {
 protected:
  // The clips are empty because only the name of the playing clip is checked. The names must match
  // the ones the tests query.
  Tile* Block(A kind) {
    Tile* t = Registered(kind);
    engine::GameObject* part = engine::GameObject::Create("part1");
    part->GetTransform()->SetParent(t->GetTransform(), false);
    clip = part->AddComponent<engine::Animation>();
    clip->AddClip(std::make_shared<engine::AnimationClip>(), "DownPartOne");
    clip->AddClip(std::make_shared<engine::AnimationClip>(), "DownPartTwo");
    t->newAnimTrasFromAnimation = clip;
    t->TileParticle = Particles("Particle");
    return t;
  }
  bool Shown() const { return clip->GetGameObject()->ActiveSelf(); }
  engine::Animation* clip = nullptr;
};

// The thresholds are exclusive: 13 and 6 rows do nothing, 12 and 5 start the stages, and -2 still
// keeps the tile while -2.1 releases it. Three kinds run through the same sequence and differ only
// in whether stage two shows the block again.
TEST_F(LineDropTest, ABlockDropsInTwoStagesAndIsCleanedUpTwoRowsBehind) {
  for (A kind : {A::BlockDownOneLine01, A::BlockDownOneLine05, A::BlockDownOneLine08}) {
    ProcessReset::Forget<TileAnimator>();
    sounds = altSounds = 0;
    Tile* t = Block(kind);
    const std::string name(anim_types::Name(kind));
    // Left visible and displaced on purpose, so the far frame has something to reset.
    clip->GetGameObject()->SetActive(true);
    clip->GetTransform()->SetLocalPosition(V3(0.0f, 0.0f, 4.0f));
    FrameAt(15.0f);
    EXPECT_FALSE(Shown()) << name << ": held reset while far";
    EXPECT_EQ(clip->GetTransform()->LocalPosition(), V3(0.0f, 0.0f, 0.0f));
    FrameAt(13.0f);
    EXPECT_EQ(sounds, 0) << name << ": nothing at exactly 13";
    FrameAt(12.0f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(clip->IsPlaying("DownPartOne"));
    EXPECT_EQ(sounds, 1);
    // Hidden by hand between the stages; otherwise the block would still be visible from stage one
    // and the difference between the kinds could not be seen.
    clip->GetGameObject()->SetActive(false);
    FrameAt(6.0f);
    EXPECT_EQ(altSounds, 0) << name << ": nothing at exactly 6";
    FrameAt(5.0f);
    EXPECT_TRUE(clip->IsPlaying("DownPartTwo")) << name;
    EXPECT_EQ(Shown(), kind == A::BlockDownOneLine08) << name << ": only the eighth shows its block again";
    EXPECT_TRUE(t->TileParticle->IsPlaying());
    EXPECT_TRUE(t->TileParticle->GetGameObject()->ActiveSelf());
    EXPECT_EQ(altSounds, 1);
    FrameAt(-2.0f);
    EXPECT_TRUE(Registered());
    FrameAt(-2.1f);
    EXPECT_FALSE(t->TileParticle->IsPlaying()) << name;
    EXPECT_FALSE(t->TileParticle->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Registered());
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(altSounds, 1);
  }
}

// A first frame at 11 rows rules out both stages for good, even though 5 rows would normally start
// the second. The tile still stays registered until it is behind the ball, so the cleanup is
// reached.
TEST_F(LineDropTest, ABlockFirstSeenWithinElevenRowsOnlyCleansUp) {
  Tile* t = Block(A::BlockDownOneLine03);
  clip->GetGameObject()->SetActive(false);
  for (float d : {11.0f, 5.0f, 0.0f}) FrameAt(d);
  EXPECT_EQ(sounds + altSounds, 0);
  EXPECT_FALSE(clip->IsPlaying("DownPartOne"));
  EXPECT_FALSE(clip->IsPlaying("DownPartTwo"));
  EXPECT_FALSE(t->TileParticle->GetGameObject()->ActiveSelf());
  FrameAt(-3.0f);
  EXPECT_FALSE(Registered());
}

}  // namespace
}  // namespace anim_test
