// Jump tiles, risers, crushers, hammers and the sliding kinds, on a fixed frame time of 1/60 s, driven
// through the frame update and the dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "anim/anim_routes.h"
#include "anim_fixture.h"
#include "app/device/device_quality_checker.h"
#include "util/scene/float_anim.h"
#include "support/fake_tile_acts.h"

namespace anim_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Tiles here go through the frame update, so the kind given to Registered decides which routine
// runs. Tests register on kRow and set up the transforms their routine moves before the first
// frame, since that first call also fixes how the tile was met.
class JumpsTest : public AnimTest {
 protected:
  static constexpr int kRow = 10;
  Tile* Registered(A kind, MathUtils::Tri alt = MathUtils::Tri(false), int column = 2) {
    TileAnimator::Add(Trio(0, kRow, column), kind, alt, Direction::Null);
    return Cell(kRow, column);
  }
  // Runs one frame with the ball d rows short of kRow; a negative d puts the ball past it. The
  // distance has to be set before the frame that reads it.
  void FrameAt(float d) {
    DistanceTo(kRow, d);
    Frame(kDt);
  }
  // Replaces the tile's parts with n new children and returns a copy of the list. Index order
  // matters to the risers, whose last part moves first.
  std::vector<engine::Transform*> Parts(Tile* t, int n) {
    t->AnimPartTransforms.clear();
    for (int i = 0; i < n; ++i) t->AnimPartTransforms.push_back(Child(t, "part"));
    return t->AnimPartTransforms;
  }
  // Looks at the first animated row only, and is true while any tile is left in it.
  bool Registered() const { return !TileAnimator::animatedRows.empty() && TileAnimator::animatedRows[0].IsNotEmpty(); }
  int sounds = 0;
  // Sounds are counted only in tests that ask for it; the hammer test installs a hook of its own
  // instead.
  void CountSounds() {
    testing_support::FakeTileActs::Get().playSound = [this](Tile&) { ++sounds; };
  }
};

TEST_F(JumpsTest, AJumpTileSpringsAfterTheBallLeavesItOnEitherFloorAndIsReleasedPastTwoRows) {
  for (bool second : {false, true}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::Jump);
    t->IsSecondFloor = second;
    t->m_GeoTransform = Child(t, "ground");
    // The second floor shifts the rest height by -6, and the spring is added to that.
    const float floor = second ? -6.0f : 0.0f;
    const struct {
      // Past the row the ground follows -0.5 * sin(Pi * -d / 2): about -0.354 at -0.5, the full
      // -0.5 at -1 and back to 0 at -2. At exactly -2 the tile is still registered.
      float d, z;
    } steps[] = {{3.0f, 0.0f}, {0.0f, 0.0f}, {-0.5f, -0.5f * std::sin(FloatAnim::Pi * 0.25f)}, {-1.0f, -0.5f}, {-2.0f, 0.0f}};
    for (const auto& s : steps) {
      FrameAt(s.d);
      EXPECT_NEAR(t->m_GeoTransform->LocalPosition().z, floor + s.z, 1e-5f) << "second floor " << second << " d " << s.d;
      EXPECT_TRUE(Registered()) << "d " << s.d;
    }
    FrameAt(-2.05f);
    EXPECT_FALSE(Registered()) << "released once more than 2 rows past";
  }
}

TEST_F(JumpsTest, ARisersPartsRiseLastFirstAndReachFullHeightWithOneSound) {
  Tile* t = Registered(A::Riser);
  const auto parts = Parts(t, 3);
  CountSounds();
  auto heights = [&] {
    return std::vector<float>{parts[0]->LocalPosition().y, parts[1]->LocalPosition().y, parts[2]->LocalPosition().y};
  };
  // Meets the tile well before its band, because a riser first seen late skips the staged rise.
  FrameAt(16.0f);
  // Progress p is (5.65 - d) / 3, so the rise starts here with p = 0 and ends at 2.65 rows with p
  // = 1.
  FrameAt(5.65f);
  EXPECT_EQ(heights(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
  // p = 0.225: the last part is a quarter up, the middle one just starts.
  FrameAt(4.975f);
  EXPECT_NEAR(heights()[2], 0.625f * 0.225f, 1e-4f);
  EXPECT_NEAR(heights()[1], 0.0f, 1e-4f);
  EXPECT_EQ(heights()[0], 0.0f);
  // p = 0.775: the first part starts.
  FrameAt(3.325f);
  // The middle part runs from p = 0.225 to 1, so at 0.775 it has done 0.55 / 0.775 of its way,
  // about 0.71, and stands near 0.444.
  EXPECT_NEAR(heights()[1], 0.625f * (0.775f - 0.225f) / 0.775f, 1e-4f);
  EXPECT_NEAR(heights()[0], 0.0f, 1e-4f);
  FrameAt(2.65f);
  for (float h : heights()) EXPECT_NEAR(h, 0.625f, 1e-5f);
  // Full height alone brings neither the sound nor the release. Both come in the next frame, once
  // the ball is closer than 2.65 rows.
  EXPECT_EQ(sounds, 0);
  EXPECT_TRUE(Registered());
  FrameAt(2.6f);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(Registered());
}

TEST_F(JumpsTest, ARiserFirstSeenInsideItsBandSnapsUpSoundsAndLeavesInOneFrame) {
  Tile* t = Registered(A::Riser);
  const auto parts = Parts(t, 2);
  CountSounds();
  FrameAt(2.0f);
  // At 2 rows p would be about 1.22, so this also shows that the height is capped at 0.625.
  for (engine::Transform* p : parts) EXPECT_FLOAT_EQ(p->LocalPosition().y, 0.625f);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(Registered());
}

TEST_F(JumpsTest, RisersStandFullyUpOnlyInTheirThemes) {
  int fullWorld = 0;
  // Searches for the first world whose starting theme is 52 or 53, so the test does not depend on
  // a fixed world number. If there is none, the assertion below ends the test.
  for (int w = 1; w <= 53 && !fullWorld; ++w) {
    const int theme = LevelDesigner::GetStartingThemeNumberFor(w);
    if (theme == 52 || theme == 53) fullWorld = w;
  }
  ASSERT_NE(fullWorld, 0);
  for (int world : {1, fullWorld}) {
    ProcessReset::Forget<TileAnimator>();
    GameManager::Record().worldNumStored = world;
    // The reset comes after the new world number is stored, so the level data is taken from that
    // world and not from the previous case.
    LevelDesigner::Reset();
    Tile* t = Registered(A::Riser);
    const auto parts = Parts(t, 3);
    FrameAt(2.65f);
    const float full = world == fullWorld ? 1.0f : 0.625f;
    for (engine::Transform* p : parts) EXPECT_NEAR(p->LocalPosition().y, full, 1e-5f) << "world " << world;
  }
}

TEST_F(JumpsTest, AFourPartRisersFirstPartWaitsDownUntilTheEndAndNeverTakesANaN) {
  Tile* t = Registered(A::Riser);
  const auto parts = Parts(t, 4);
  // With four parts the first part's range has shrunk to its end: at 2.7 rows p is about 0.983 and
  // the part is still down, and at 2.65 it is fully up. Dividing by a range of no width is what
  // could give a NaN there.
  for (float d : {5.0f, 4.0f, 3.0f, 2.7f, 2.65f}) {
    FrameAt(d);
    const float first = parts[0]->LocalPosition().y;
    ASSERT_FALSE(std::isnan(first)) << "d " << d;
    // The exact comparison with 2.65f is sound because d comes from the same literal in the list
    // above.
    EXPECT_EQ(first, d == 2.65f ? 0.625f : 0.0f) << "d " << d;
  }
  // Five parts: the first part's range is reversed and it stands at full height throughout.
  ProcessReset::Forget<TileAnimator>();
  Tile* five = Registered(A::Riser);
  const auto fiveParts = Parts(five, 5);
  FrameAt(5.0f);
  EXPECT_FLOAT_EQ(fiveParts[0]->LocalPosition().y, 0.625f);
}

// The crusher's height h in -1..1 at row distance d (the plain crusher's cycle of 24 rows).
float CrusherHeight(float d) {
  // The phase is 0 at d = -2.07 and grows as the ball advances. Taking off the floor keeps it in
  // 0..1 for negative x too: d = 15 gives x of about -0.711 and a phase of about 0.289.
  const float x = (12.0f * -0.1725f - d) / 24.0f;
  const float c = x - std::floor(x);
  return 2.0f * FloatAnim::PulseWeighted(c, 0.85f) - 1.0f;
}

TEST_F(JumpsTest, ACrusherLandsOncePerCycleWithItsSoundAndShakeAndNeverOnItsFirstCall) {
  Tile* t = Registered(A::Crusher);
  t->AnimTransform = Child(t, "anim");
  t->AltAnimTransform = Child(t, "altAnim");
  t->ShadowTransform = Child(t, "shadow");
  const auto parts = Parts(t, 2);
  CountSounds();
  FrameAt(15.5f);
  EXPECT_EQ(t->AnimTransform->LocalPosition().y, 0.0f) << "nothing beyond 15 rows";
  EXPECT_EQ(t->AltAnimTransform->LocalRotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)) << "no spin beyond 15 rows";
  // 48 rows of the ball's advance in steps of 0.05: two crush cycles of 24 rows.
  int landings = 0;
  size_t near = 0;
  for (int step = 0; step <= 960; ++step) {
    const int before = sounds;
    // Taken before the frame, so that the landing frame can be shown to leave the parts as they
    // were.
    const float lastExtension = parts[0]->LocalPosition().z;
    const float d = 15.0f - 0.05f * static_cast<float>(step);
    FrameAt(d);
    if (sounds > before) {
      ++landings;
      // Landings are counted apart when they are within 20 rows, because the run goes on to d =
      // -33, where a landing still sounds but no longer shakes the camera.
      if (std::fabs(d) < 20.0f) ++near;
      EXPECT_LT(CrusherHeight(d), 0.0f);
      EXPECT_EQ(t->AnimTransform->LocalPosition().y, 0.0f) << "down when it lands";
      EXPECT_EQ(parts[0]->LocalPosition().z, lastExtension) << "the parts keep their extension in the landing frame";
    }
  }
  EXPECT_EQ(landings, 2);
  ASSERT_EQ(CameraControl::Shakes.size(), near) << "each landing within 20 rows shakes the camera";
  ASSERT_GE(near, 1u);
  EXPECT_LT(CameraControl::Shakes[0].force, FloatAnim::Smooth(0.5f, true, false)) << "scaled down by the distance";

  // First called just after a landing (h a little below 0 on the way down): the flag is stored, no sound.
  float d = 0.0f;
  while (!(CrusherHeight(d) < -0.05f && CrusherHeight(d) > -0.2f && CrusherHeight(d + 0.05f) > CrusherHeight(d))) d -= 0.05f;
  ProcessReset::Forget<TileAnimator>();
  // The shakes and the sound counter are not part of TileAnimator's state, so they are emptied by
  // hand.
  CameraControl::Shakes.clear();
  sounds = 0;
  Tile* c = Registered(A::Crusher);
  c->AnimTransform = Child(c, "anim");
  FrameAt(d);
  FrameAt(d - 0.05f);
  EXPECT_EQ(sounds, 0);
  EXPECT_TRUE(CameraControl::Shakes.empty());
}

TEST_F(JumpsTest, ACrushersShadowShrinksAsItRisesOnlyOnTheHighTier) {
  // Finds the top of the stroke, where the height is close to 1. The body then stands 2 units up
  // and the shadow is at its smallest.
  float up = 15.0f;
  while (CrusherHeight(up) < 0.999f) up -= 0.01f;
  for (auto quality : {DeviceQualityChecker::Quality::High, DeviceQualityChecker::Quality::Low}) {
    ProcessReset::Forget<TileAnimator>();
    DeviceQualityChecker::DebugQuality = quality;
    // The cached tier has to be dropped after the new one is set, or the second case could run
    // with the first one's quality.
    DeviceQualityChecker::ResetCache();
    Tile* t = Registered(A::Crusher);
    t->AnimTransform = Child(t, "anim");
    t->ShadowTransform = Child(t, "shadow");
    FrameAt(up);
    EXPECT_NEAR(t->AnimTransform->LocalPosition().y, 2.0f, 1e-2f);
    const float expected = quality == DeviceQualityChecker::Quality::High ? 0.7f : 1.0f;
    EXPECT_NEAR(t->ShadowTransform->LocalScale().x, expected, 1e-2f);
  }
}

TEST_F(JumpsTest, AHammerStrikesAtBothEndsOfItsSwingAndAnAlternateHammerIsOneBeatOut) {
  LevelDesigner::CurrentWorldData().BeatLength = 4.0f;
  // Both hammers share one row and differ in column, so every frame gives them the same distance
  // and only the alternate flag sets them apart.
  Tile* plain = Registered(A::BinaryHammer, MathUtils::Tri(false), 1);
  Tile* alt = Registered(A::BinaryHammer, MathUtils::Tri(true), 3);
  plain->AnimTransform = Child(plain, "anim");
  alt->AnimTransform = Child(alt, "anim");
  auto angle = [](Tile* t) { return std::fmod(t->AnimTransform->LocalEulerAngles().z + 360.0f, 360.0f); };
  std::vector<float> plainStrikes, altStrikes;
  testing_support::FakeTileActs::Get().playSound = [&](Tile& t) { (&t == plain ? plainStrikes : altStrikes).push_back(angle(&t)); };
  FrameAt(0.0f);
  EXPECT_NEAR(angle(plain), 146.0f, 0.5f) << "at 146 degrees on its own row";
  // The smaller of a and 360 - a is the distance from 0 across the wrap: 359.8 counts as 0.2.
  EXPECT_NEAR(std::fmin(angle(alt), 360.0f - angle(alt)), 0.0f, 0.5f) << "the alternate one is at 0 there";
  EXPECT_TRUE(plainStrikes.empty() && altStrikes.empty()) << "no sound on the first call";
  // Ten rows in steps of 0.05, one swing per beat of 4 rows: each hammer strikes at 0 and at 146 degrees.
  for (int step = 1; step <= 200; ++step) FrameAt(-0.05f * static_cast<float>(step));
  ASSERT_EQ(plainStrikes.size(), 2u);
  ASSERT_EQ(altStrikes.size(), 2u);
  // A strike is noticed in a frame near the end of the swing, so the angle may be a little off.
  // The 146 degrees take 80 steps, about 1.8 degrees each on average, which the tolerance of 3
  // allows for.
  EXPECT_NEAR(std::fmin(plainStrikes[0], 360.0f - plainStrikes[0]), 0.0f, 3.0f);
  EXPECT_NEAR(plainStrikes[1], 146.0f, 3.0f);
  EXPECT_NEAR(altStrikes[0], 146.0f, 3.0f);
  EXPECT_NEAR(std::fmin(altStrikes[1], 360.0f - altStrikes[1]), 0.0f, 3.0f);
  EXPECT_EQ(CameraControl::Shakes.size(), 4u);
}

TEST_F(JumpsTest, SlidingKindsSlideFirstAndThenRunTheirBaseInTheSameFrame) {
  const struct {
    A kind;
    AnimRoutine base;
  } cases[] = {
      {A::RiserSlider, AnimRoutine::RiseRiser},       {A::TowerSlider, AnimRoutine::RiseTower},
      {A::BuildingSlider, AnimRoutine::RiseBuilding}, {A::TeslaSlider, AnimRoutine::MoveTesla},
      {A::TreeSlider, AnimRoutine::RiseTree},         {A::PalmTreeSlider, AnimRoutine::RisePalmTree},
      {A::PyramidSlider, AnimRoutine::RisePyramid},   {A::PillarSlider, AnimRoutine::RisePillar},
      {A::LaserSlider, AnimRoutine::FireLaser},       {A::FloodLaserSlider, AnimRoutine::FireFloodLaser},
      {A::SpotlightSlider, AnimRoutine::WaveSpotlight}, {A::PickupSlider, AnimRoutine::SpinPickup},
      {A::StarSlider, AnimRoutine::SpinPickup1},      {A::TurbineSlider, AnimRoutine::SpinTurbine},
  };
  for (const auto& c : cases) {
    const AnimRoute& r = anim_routes::Of(c.kind);
    // A sliding kind has the slide as its main routine and its base as the follow-up, which is
    // what puts the slide first.
    EXPECT_EQ(r.routine, AnimRoutine::SlideSlider) << anim_types::Name(c.kind);
    EXPECT_EQ(r.then, c.base) << anim_types::Name(c.kind);
  }
  EXPECT_EQ(anim_routes::Of(A::Slider).then, AnimRoutine::None);

  Tile* t = Registered(A::RiserSlider);
  t->SliderTransform = Child(t, "slider");
  const auto parts = Parts(t, 1);
  FrameAt(2.65f);
  // The phase is 2.65 / 20 + 0.0125 = 0.145. The distance of 2.65 is chosen because the riser is
  // fully up there but not yet released, so one frame can show both effects.
  const float w = FloatAnim::Wave11(2.65f / 20.0f - 0.0f + 0.0125f);
  EXPECT_NEAR(t->SliderTransform->Position().x, 2.5f - 2.0f * w, 1e-4f) << "slid";
  EXPECT_FLOAT_EQ(parts[0]->LocalPosition().y, 0.625f) << "and risen";
  FrameAt(2.0f);
  // The riser's end changes the entry's kind instead of removing it, so the slide goes on without
  // the follow-up.
  EXPECT_EQ(Kinds(0), std::vector<A>{A::Slider}) << "a finished sliding riser stays as a plain slider";
}

}  // namespace
}  // namespace anim_test
