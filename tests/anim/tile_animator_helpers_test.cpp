// The helpers the routines share, at their bounds and wrap points.
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/render/particle_system.h"
#include "util/scene/float_anim.h"
#include "support/fake_tile_acts.h"

namespace anim_test {
namespace {

// SetUp registers one tile at track row 10, column 2, in an empty registry, so it's item 0 of
// animated row 0 and every helper below is called with the indices 0, 0. Its kind doesn't matter
// to those direct calls.
class HelpersTest : public AnimTest {
 protected:
  static constexpr int kRow = 10;
  void SetUp() override {
    AnimTest::SetUp();
    TileAnimator::Add(Trio(0, kRow, 2), A::EnemyDestroyMove);
  }
  // The helpers are called without a frame in between, so the row's end has to be signalled by
  // hand before the next distance is set.
  void At(float d) {
    TileAnimator::animatedRows[0].OnRowEnd();
    DistanceTo(kRow, d);
  }
};

TEST_F(HelpersTest, TheDistanceCycleRisesOverTwoPeriodsAndWraps) {
  struct Case {
    float period, offset, d, cycle;
  };
  // One cycle spans two periods and rises as the distance falls: with period 4, d 2 gives (8 - 2)
  // / 8 = 0.75 and d 7.9 gives 0.1 / 8 = 0.0125. The offset counts in periods, so offset 1 makes d
  // 6 read like d 2. On a wrap point the side matters: d 0 and d 8 give 1, while d -8 gives 0.
  const Case cases[] = {
      {4, 0, 2, 0.75f}, {4, 0, 8, 1.0f}, {4, 0, -2, 0.25f}, {4, 0, -8, 0.0f}, {4, 0, 0, 1.0f},
      {4, 0, 7.9f, 0.0125f}, {4, 1, 6, 0.75f}, {4, 1, 4, 1.0f}, {2, 0, 1, 0.75f},
  };
  for (const Case& c : cases) {
    At(c.d);
    EXPECT_NEAR(TileAnimator::GetDistanceCycle(0, c.period, c.offset), c.cycle, 1e-5f)
        << "period " << c.period << " offset " << c.offset << " d " << c.d;
  }
}

TEST_F(HelpersTest, PanFollowsTheTilesSideOfTheBallWithinOne) {
  Tile* t = Cell(kRow, 2);
  t->AnimTransform = Child(t, "anim");
  // Pan is the part's x measured from 2.5 and divided by the range 3: (4.0 - 2.5) / 3 = 0.5. At
  // 9.5 and -4.5 the quotient is about 2.33 in size and is held to 1 or -1.
  const struct {
    float x, pan;
  } cases[] = {{4.0f, 0.5f}, {9.5f, 1.0f}, {-4.5f, -1.0f}, {2.5f, 0.0f}};
  BallAt(0.0f);
  for (const auto& c : cases) {
    t->AnimTransform->SetPosition(engine::Vector3(c.x, 10.0f, 0.0f));
    EXPECT_FLOAT_EQ(TileAnimator::GetPan(0, 0, 3.0f), c.pan) << "x " << c.x;
  }
  t->AnimTransform = nullptr;
  EXPECT_FLOAT_EQ(TileAnimator::GetPan(0, 0, 3.0f), 0.0f) << "no part, no pan";
}

TEST_F(HelpersTest, VolumeIsFullNearAndSilentFar) {
  // With the bounds 2 and 10, volume stays 1 up to the near bound and is 0 from the far bound on.
  // At 6 it's (10 - 6) / (10 - 2) = 0.5.
  const struct {
    float distance, volume;
  } cases[] = {{1.0f, 1.0f}, {2.0f, 1.0f}, {6.0f, 0.5f}, {10.0f, 0.0f}, {12.0f, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(TileAnimator::GetVolume(0, 0, c.distance, 2.0f, 10.0f), c.volume);
}

TEST_F(HelpersTest, ShakesFadeToNothingTwentyRowsAway) {
  // The force is the smoothed value of 1 - |d| / 20, so 10 rows ahead and 10 rows behind both give
  // Smooth(0.5). At 20 rows no shake is queued at all, rather than one of zero force. The case
  // without a distance passes no row and gets the full Smooth(1.0).
  const struct {
    std::optional<float> d;
    std::optional<float> force;
  } cases[] = {{20.0f, std::nullopt}, {-25.0f, std::nullopt}, {10.0f, FloatAnim::Smooth(0.5f, true, false)},
               {-10.0f, FloatAnim::Smooth(0.5f, true, false)}, {std::nullopt, FloatAnim::Smooth(1.0f, true, false)}};
  for (const auto& c : cases) {
    // The list of shakes is shared, so it's emptied to let the size check below count this case's
    // shake alone.
    CameraControl::Shakes.clear();
    if (c.d) At(*c.d);
    TileAnimator::ShakeCamera(1.0f, c.d ? std::optional<int>(0) : std::nullopt, true);
    if (!c.force) {
      EXPECT_TRUE(CameraControl::Shakes.empty()) << "d " << c.d.value_or(0.0f);
      continue;
    }
    // The assertion leaves the test on a wrong size, which keeps the reads of element 0 in bounds.
    ASSERT_EQ(CameraControl::Shakes.size(), 1u);
    EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, *c.force);
    EXPECT_TRUE(CameraControl::Shakes[0].postEffect);
  }
}

TEST_F(HelpersTest, ABreakableModelBreaksOnceUnderTheBall) {
  Tile* t = Cell(kRow, 2);
  engine::GameObject* model = engine::GameObject::Create("part1");
  t->newAnimTrasFromAnimation = model->AddComponent<engine::Animation>();
  engine::GameObject* effect = engine::GameObject::Create("Particle");
  t->TileParticle = effect->AddComponent<engine::ParticleSystem>();
  // The effect starts inactive, so finding it active later proves that the break switched it on.
  effect->SetActive(false);
  engine::GameObject* ballObject = engine::GameObject::Create("Ball");
  Ball* ball = ballObject->AddComponent<Ball>();
  ball->ShockWave = engine::GameObject::Create("ShockWave")->AddComponent<engine::ParticleSystem>();
  GameManager::Record().ball = ball;
  int sounds = 0;
  testing_support::FakeTileActs::Get().playSound = [&](Tile&) { ++sounds; };

  // Each refusal leaves the model whole.
  Ball::TilePosition = MathUtils::IntPair(2, kRow);
  // The ball is on the tile and the distance is within reach, so the flag alone causes this
  // refusal. The later calls likewise change one condition at a time: the column, then a row still
  // ahead at 0.5, then a row too far behind at -1.5.
  Ball::breakEnable = false;
  At(-0.5f);
  TileAnimator::CheckBreak(0, 0, true, true);
  Ball::breakEnable = true;
  Ball::TilePosition = MathUtils::IntPair(3, kRow);
  TileAnimator::CheckBreak(0, 0, true, true);
  Ball::TilePosition = MathUtils::IntPair(2, kRow);
  At(0.5f);
  TileAnimator::CheckBreak(0, 0, true, true);
  At(-1.5f);
  TileAnimator::CheckBreak(0, 0, true, true);
  EXPECT_FALSE(t->isBroken);
  EXPECT_TRUE(CameraControl::Shakes.empty());

  // The lower bound itself counts: -1.0 breaks the model where -1.5 did not.
  At(-1.0f);
  TileAnimator::CheckBreak(0, 0, true, true);
  EXPECT_TRUE(t->isBroken);
  EXPECT_FALSE(model->ActiveSelf());
  EXPECT_TRUE(effect->ActiveSelf());
  EXPECT_TRUE(t->TileParticle->IsPlaying());
  EXPECT_TRUE(ball->ShockWave->IsPlaying());
  EXPECT_EQ(sounds, 1);
  ASSERT_EQ(CameraControl::Shakes.size(), 1u);
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, FloatAnim::Smooth(0.5f, true, false));
  EXPECT_FALSE(CameraControl::Shakes[0].postEffect);
  // The ball's position and the flag are unchanged, so the sound and shake counts would rise here
  // if the broken state were ignored.
  At(0.0f);
  TileAnimator::CheckBreak(0, 0, true, true);
  EXPECT_EQ(sounds, 1) << "a broken model breaks once";
  EXPECT_EQ(CameraControl::Shakes.size(), 1u);
}

TEST_F(HelpersTest, ResettingAClipModelHidesItAndMostKindsPutItBack) {
  for (A kind : {A::Riser, A::TeslaSlider, A::EnemyLv32Cannon}) {
    engine::GameObject* model = engine::GameObject::Create("part1");
    // A position away from the origin lets the test tell a model that was put back from one that
    // was left in place.
    model->GetTransform()->SetLocalPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    TileAnimator::ResetAnimation(model->AddComponent<engine::Animation>(), kind);
    EXPECT_FALSE(model->ActiveSelf());
    const bool kept = kind == A::EnemyLv32Cannon;
    EXPECT_EQ(model->GetTransform()->LocalPosition(),
              kept ? engine::Vector3(1.0f, 2.0f, 3.0f) : engine::Vector3(0.0f, 0.0f, 0.0f))
        << anim_types::Name(kind);
  }
  // A null animation is accepted; the check is simply that the call returns.
  TileAnimator::ResetAnimation(nullptr, A::Riser);
}

// The first two arguments are the registered kinds and the last two the wanted pair. Both of the
// pair must be present: Riser with Riser doesn't satisfy Riser with Jump, although each argument
// matches one half.
TEST(AnimsCanCombine, EitherOrder) {
  EXPECT_TRUE(TileAnimator::AnimsCanCombine(A::Riser, A::Jump, A::Riser, A::Jump));
  EXPECT_TRUE(TileAnimator::AnimsCanCombine(A::Jump, A::Riser, A::Riser, A::Jump));
  EXPECT_FALSE(TileAnimator::AnimsCanCombine(A::Riser, A::Riser, A::Riser, A::Jump));
  EXPECT_FALSE(TileAnimator::AnimsCanCombine(A::Star, A::Jump, A::Riser, A::Jump));
}

}  // namespace
}  // namespace anim_test
