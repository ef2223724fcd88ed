// Particle emitters on a headless scene: play, stop, clear, playback time, start delay, bursts, children.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "support/engine_fixture.h"

namespace {

using engine::ParticleSystem;

// Drives particle systems by hand in frames of 0.1 s and checks their counts and clocks after each
// run. Make gives a test a stopped, empty system with a known rate, lifetime and duration, which
// the test may change before it calls Play or Emit. At 10 particles a second one frame is worth
// one particle, so the expected counts follow from the number of frames.
class ParticleTest : public engine_test::EngineTest {
 protected:
  ParticleSystem* Make(const std::string& name, engine::Transform* parent = nullptr) {
    auto* o = engine::GameObject::Create(name, parent);
    auto* ps = o->AddComponent<ParticleSystem>();
    // Stopped and emptied first, so that nothing the component did on being added counts in a
    // test.
    ps->Stop();
    ps->Clear();
    ps->rateOverTime = 10;
    ps->startLifetime = 0.5f;
    ps->duration = 1.0f;
    return ps;
  }
  void Run(int frames) { Frames(frames, 0.1f); }
};

TEST_F(ParticleTest, PlayEmitsByRateStopLetsParticlesDieAndClearRemovesThem) {
  auto* ps = Make("sparks");
  EXPECT_FALSE(ps->IsPlaying());
  ps->Play();
  Run(3);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 3) << "10 a second for 0.3 s";
  EXPECT_NEAR(ps->Time(), 0.3f, 1e-4f);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());
  // 0.6 s, longer than the 0.5 s lifetime, so even the youngest particle is gone.
  Run(6);
  EXPECT_EQ(ps->ParticleCount(), 0) << "their lifetime ran out";
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  Run(4);
  ASSERT_GT(ps->ParticleCount(), 0);
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleTest, StartDelayHoldsEmissionAndAOneShotSystemStopsAtItsDuration) {
  auto* ps = Make("delayed");
  ps->startDelay = 0.25f;
  ps->loop = false;
  ps->Play();
  Run(2);
  EXPECT_EQ(ps->ParticleCount(), 0);
  // The delay is counted as time below zero: after 0.2 s of a 0.25 s delay the clock is near
  // -0.05. Twelve more frames bring it past the duration of 1 s.
  EXPECT_LT(ps->Time(), 0.0f);
  EXPECT_FALSE(ps->IsEmitting());
  Run(12);
  EXPECT_FALSE(ps->IsPlaying()) << "a one-shot system ends after its duration";
  ps->SetTime(0.5f);
  EXPECT_FLOAT_EQ(ps->Time(), 0.5f);
}

TEST_F(ParticleTest, BurstsFireOncePerCycle) {
  auto* ps = Make("burst");
  ps->rateOverTime = 0;
  // The long lifetime keeps every particle, so the counts add up: 5 at 0.1 s, 8 at 0.6 s, and 13
  // at 1.1 s, when the first burst has fired again and the second, due at 1.55 s, has not.
  ps->startLifetime = 10;
  ps->bursts = {{0.0f, 5}, {0.55f, 3}};
  ps->Play();
  Run(1);
  EXPECT_EQ(ps->ParticleCount(), 5);
  Run(5);
  EXPECT_EQ(ps->ParticleCount(), 8);
  Run(5);  // into the second cycle
  EXPECT_EQ(ps->ParticleCount(), 13);
}

TEST_F(ParticleTest, ChildSystemsFollowUnlessAskedNotTo) {
  auto* parent = Make("parent");
  auto* child = Make("child", parent->GetTransform());
  child->startDelay = 0.15f;
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  Run(1);
  EXPECT_EQ(child->ParticleCount(), 0) << "the child keeps its own delay";
  Run(2);
  // 0.3 s less the delay of 0.15 s leaves time for one particle at 10 a second.
  EXPECT_GT(child->ParticleCount(), 0);
  parent->Stop(false);
  EXPECT_TRUE(child->IsPlaying());
  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  parent->Clear();
  EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleTest, StartColourAndSizeReachEveryParticleAndMaxParticlesCaps) {
  auto* ps = Make("colours");
  ps->startColor = engine::Color(1, 0, 0, 1);
  ps->startSize = 0.25f;
  ps->maxParticles = 4;
  ps->Emit(10);
  ASSERT_EQ(ps->ParticleCount(), 4);
  for (const auto& p : ps->Particles()) {
    EXPECT_EQ(p.color, engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(p.size, 0.25f);
  }
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameRun) {
  auto* a = Make("a");
  auto* b = Make("b");
  a->SetSeed(7);
  b->SetSeed(7);
  a->Emit(5);
  b->Emit(5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
}

TEST_F(ParticleTest, ASystemLeftIdleForFramesTakesUpEmitPlayAndUnpauseAtOnce) {
  // An idle system (no particles, not emitting) is left out of the frames' updates until it has work.
  auto* ps = Make("idle");
  Run(3);
  ps->Emit(2);
  Run(1);
  EXPECT_NEAR(ps->Particles().at(0).age, 0.1f, 1e-5f) << "emitted particles age from the next frame";
  Run(5);
  EXPECT_EQ(ps->ParticleCount(), 0) << "and die at their lifetime";
  Run(3);
  ps->Play();
  Run(3);
  EXPECT_EQ(ps->ParticleCount(), 3) << "10 a second for 0.3 s";
  ps->Pause();
  ps->Clear();
  Run(3);
  ps->Play();  // unpauses
  Run(2);
  EXPECT_GT(ps->ParticleCount(), 0) << "emitting again";
}

}  // namespace
