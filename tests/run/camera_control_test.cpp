// The run camera on a small rig (group, shaker, camera): following the ball, the start blend, the glide
// after the ball is lost, the shake and its takeover rule, the clone ball's view, and the looks per tier.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/device/device_quality_checker.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/game_object.h"
#include "render/effects/camera_effects.h"
#include "run/camera_control.h"
#include "run/camera_post_effect_manager.h"
#include "support/engine_fixture.h"

namespace {

// Steps the static CameraControl frame by frame on a three-level rig and reads back where its
// transforms end up. Following, blending and gliding move the group, while a shake moves the
// shaker's local position beneath it, so the two can be measured apart. Initialize comes before
// the first Step, and the start blend also needs StartCamera. CameraControl keeps its state in
// statics, so TearDown has to clear what a test leaves. A second fixture adds a post-effect
// manager to the same camera and switches its looks by device tier.
class CameraControlTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    group = engine::GameObject::Create("MainCamGroup");
    shaker = engine::GameObject::Create("MainCamShaker", group->GetTransform());
    camObject = engine::GameObject::Create("Run Camera", shaker->GetTransform());
    camObject->SetTag("MainCamera");
    camera = camObject->AddComponent<engine::Camera>();
    background = engine::GameObject::Create("Background");
    CameraControl::background = background->GetTransform();
    CameraControl::postEffectManager = nullptr;
    CameraControl::Shakes.clear();
  }
  void TearDown() override {
    // The statics are cleared before the engine fixture goes down, so none keeps pointing at this
    // test's objects. The quality override and its cached answer would otherwise decide the tier
    // in a later test.
    CameraControl::Clear();
    CameraControl::background = nullptr;
    CameraControl::postEffectManager = nullptr;
    CameraControl::m_camera = nullptr;
    CameraControl::MainCamera = nullptr;
    DeviceQualityChecker::DebugQuality.reset();
    DeviceQualityChecker::ResetCache();
    EngineTest::TearDown();
  }
  // One frame of the run: the engine's clock, then the camera after the ball.
  void Step(bool trackable = true, float dt = 1.0f / 60.0f) {
    // UpdateCamera is given no time step, so its timed moves have to take it from the clock that
    // Frame has just advanced.
    Frame(dt);
    CameraControl::UpdateCamera(trackable, ballX, ballY);
  }
  engine::Vector3 Rig() const { return group->GetTransform()->Position(); }

  engine::GameObject* group = nullptr;
  engine::GameObject* shaker = nullptr;
  engine::GameObject* camObject = nullptr;
  engine::GameObject* background = nullptr;
  engine::Camera* camera = nullptr;
  float ballX = 2.5f;
  float ballY = 2.0f;
};

TEST_F(CameraControlTest, TheSidewaysTargetIsPulledAQuarterTowardTheCentre) {
  CameraControl::Initialize(false);
  // With the centre at 2.5, a ball at 0.5 is 2 units off and its target moves a quarter of that,
  // 0.5, inwards to 1.0; 4.5 mirrors it to 4.0, and a centred ball gets no pull.
  for (auto [ball, target] : {std::pair{0.5f, 1.0f}, {4.5f, 4.0f}, {2.5f, 2.5f}}) {
    ballX = ball;
    Step();
    EXPECT_FLOAT_EQ(CameraControl::camPosX.TargetValue(), target) << ball;
  }
}

TEST_F(CameraControlTest, TheStartPoseBlendsIntoTheRunningPoseInOneSecond) {
  CameraControl::Initialize(true);
  Step();
  EXPECT_NEAR(Rig().y, ballY - 3.0f, 1e-4f);
  EXPECT_NEAR(Rig().z, -5.0f, 1e-4f) << "a portal start begins higher";
  CameraControl::StartCamera();
  // Thirty frames are 0.5 s, half of the blend: y lies midway between -3 and -3.5, z between -5
  // and -4. The 40 frames after them pass the one-second mark.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_NEAR(Rig().y, ballY - 3.25f, 0.01f);
  EXPECT_NEAR(Rig().z, -4.5f, 0.01f);
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_NEAR(Rig().y, ballY - 3.5f, 1e-4f);
  EXPECT_NEAR(Rig().z, -4.0f, 1e-4f);
}

TEST_F(CameraControlTest, LosingTheBallGlidesForwardToAStopInTwoSeconds) {
  CameraControl::Initialize(false);
  CameraControl::StartCamera();
  ballX = 0.5f;
  for (int i = 0; i < 120; ++i) {
    ballY += 0.1f;
    Step();
  }
  const engine::Vector3 lost = Rig();
  // The ball climbed 0.1 a frame, so the first glide step may be no longer than that.
  float lastStep = 0.1f;
  float y = lost.y;
  for (int i = 0; i < 60; ++i) {
    Step(false);
    const float step = Rig().y - y;
    EXPECT_GT(step, 0.0f);
    EXPECT_LE(step, lastStep + 1e-5f) << "the glide only slows";
    lastStep = step;
    y = Rig().y;
  }
  // Together with the 60 frames above this makes 130, or about 2.17 s, just past the two seconds
  // of the glide.
  for (int i = 0; i < 70; ++i) Step(false);
  EXPECT_TRUE(CameraControl::isStopped);
  const engine::Vector3 stopped = Rig();
  Step(false);
  EXPECT_EQ(Rig(), stopped);
  EXPECT_FLOAT_EQ(stopped.x, lost.x) << "without centring the glide keeps its x";
}

TEST_F(CameraControlTest, CentringSlidesTheGlideToTheTrackCentre) {
  CameraControl::Initialize(false);
  CameraControl::StartCamera();
  ballX = 0.5f;
  for (int i = 0; i < 120; ++i) Step();
  CameraControl::StartCentering();
  for (int i = 0; i < 119; ++i) Step(false);
  EXPECT_NEAR(Rig().x, 2.5f, 0.01f);
}

TEST_F(CameraControlTest, AShakeLastsItsStrengthInSecondsAndAStrongerShareTakesOver) {
  CameraControl::Initialize(false);
  CameraControl::ShakeCamera(0.5f, false);
  float lo = 0, hi = 0;
  for (int i = 0; i < 12; ++i) {  // 0.2 s
    Step();
    lo = std::min(lo, shaker->GetTransform()->LocalPosition().z);
    hi = std::max(hi, shaker->GetTransform()->LocalPosition().z);
  }
  CameraControl::ShakeCamera(0.3f, false);  // 0.6 of the shake still to run
  EXPECT_FLOAT_EQ(CameraControl::shakeTimerStarting, 0.5f);
  for (int i = 0; i < 12; ++i) {  // 0.4 s
    Step();
    lo = std::min(lo, shaker->GetTransform()->LocalPosition().z);
    hi = std::max(hi, shaker->GetTransform()->LocalPosition().z);
  }
  EXPECT_GE(lo, -0.25f - 1e-5f);
  EXPECT_LE(hi, 0.25f + 1e-5f);
  // Each side reaches at most half the strength, 0.25, so a spread above 0.3 proves that the
  // shaker swung to both sides of rest.
  EXPECT_GT(hi - lo, 0.3f);
  CameraControl::ShakeCamera(0.3f, false);  // 0.2 left: the new shake takes over
  EXPECT_FLOAT_EQ(CameraControl::shakeTimerStarting, 0.3f);
  // Nineteen frames are about 0.317 s, just over the 0.3 s of the new shake.
  for (int i = 0; i < 19; ++i) Step();
  EXPECT_FALSE(CameraControl::isShaking);
  EXPECT_EQ(shaker->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 0)) << "the shaker returns to rest";
}

TEST_F(CameraControlTest, TheCloneBallWidensTheViewAndGrowsTheBackground) {
  CameraControl::Initialize(false);
  EXPECT_EQ(background->GetTransform()->LocalScale(), engine::Vector3(41.5f));
  CameraControl::SwitchCameraState(CameraControl::CameraState::OpenDoubleBall);
  // The widening is bracketed: still short of 75 after 44 frames (0.73 s), exactly 75 by frame 47
  // (0.78 s), where the state has gone back to Normal by itself.
  for (int i = 0; i < 44; ++i) Step();
  EXPECT_LT(camera->fieldOfView, 75.0f);
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 75.0f);
  EXPECT_EQ(CameraControl::mCameraState, CameraControl::CameraState::Normal);
  // From 41.5 the scale reaches 59.5, which may still grow, and ends at 60.5 after 19 frames, well
  // before the view is done. The limit is tested before adding, so it is overshot by half a unit.
  EXPECT_FLOAT_EQ(background->GetTransform()->LocalScale().x, 60.5f) << "grown a unit a frame while at most 60";
  CameraControl::SwitchCameraState(CameraControl::CameraState::CloseDoubleBall);
  for (int i = 0; i < 47; ++i) Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraControlTest, NothingMovesAfterClear) {
  CameraControl::Initialize(false);
  Step();
  CameraControl::Clear();
  const engine::Vector3 before = Rig();
  ballY += 10;
  Step();
  EXPECT_EQ(Rig(), before);
}

// The looks on a camera with one effect per set.
class PostEffectTest : public CameraControlTest {
 protected:
  void SetUp() override {
    CameraControlTest::SetUp();
    manager = camObject->AddComponent<CameraPostEffectManager>();
    // Puts a disabled ColorMonitor into a set, so one found enabled later was switched on by a
    // look.
    auto add = [&](CameraPostEffectManager::Set& set) {
      auto* effect = camObject->AddComponent<ColorMonitor>();
      effect->SetEnabled(false);
      set.emplace_back(effect);
      return effect;
    };
    highGrain = add(manager->HighEndPostEffectFilmGrainComponents);
    lowGrain = add(manager->LowEndPostEffectFilmGrainComponents);
    highRetro = add(manager->HighEndPostEffectRetroComponents);
    lowRetro = add(manager->LowEndPostEffectRetroComponents);
    highGreen = add(manager->HighEndPostEffectGreenMonitorComponents);
    lowGreen = add(manager->LowEndPostEffectGreenMonitorComponents);
    colour = add(manager->HighEndPostEffectColorMonitorComponents);
    colour->m_color = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    CameraControl::Initialize(false);
    engine::RenderSettings::SetFog(true);
  }
  void TearDown() override {
    engine::RenderSettings::SetFog(false);
    CameraControlTest::TearDown();
  }
  // The checker caches its answer, so a new override counts only after the cache is reset; without
  // that, a test changing tiers midway could keep the first one.
  static void Tier(DeviceQualityChecker::Quality q) {
    DeviceQualityChecker::DebugQuality = q;
    DeviceQualityChecker::ResetCache();
  }


 public:
  // Public because the case table forms pointers such as &PostEffectTest::lowGreen, and C++ lets a
  // derived test class name a protected member that way only through itself, not through the base.
  CameraPostEffectManager* manager = nullptr;
  ColorMonitor *highGrain, *lowGrain, *highRetro, *lowRetro, *highGreen, *lowGreen, *colour;
};

TEST_F(PostEffectTest, EachLookEnablesItsLowEndSetAboveTheLowestTier) {
  using Q = DeviceQualityChecker::Quality;
  struct Case {
    Q tier;
    void (*turnOn)();
    ColorMonitor* PostEffectTest::*shown;
    ColorMonitor* PostEffectTest::*high;
  } cases[] = {
      {Q::High, CameraControl::TurnOnGreenMonitorPostEffects, &PostEffectTest::lowGreen, &PostEffectTest::highGreen},
      {Q::Low, CameraControl::TurnOnFilmGrainPostEffects, &PostEffectTest::lowGrain, &PostEffectTest::highGrain},
      {Q::Low, CameraControl::TurnOnRetroPostEffects, &PostEffectTest::lowRetro, &PostEffectTest::highRetro},
      {Q::Pour, CameraControl::TurnOnFilmGrainPostEffects, nullptr, &PostEffectTest::highGrain},
      {Q::Pour, CameraControl::TurnOnRetroPostEffects, nullptr, &PostEffectTest::highRetro},
  };
  for (const Case& c : cases) {
    Tier(c.tier);
    CameraControl::TurnOffPostEffects();
    EXPECT_TRUE(engine::RenderSettings::Fog());
    c.turnOn();
    EXPECT_FALSE(engine::RenderSettings::Fog()) << "a look switches the fog off";
    EXPECT_FALSE((this->*c.high)->Enabled());
    if (c.shown) {
      EXPECT_TRUE((this->*c.shown)->Enabled()) << static_cast<int>(c.tier);
    } else {
      EXPECT_FALSE(lowGrain->Enabled() || lowRetro->Enabled());
    }
  }
}

TEST_F(PostEffectTest, TheColourMonitorTakesItsThemesTint) {
  Tier(DeviceQualityChecker::Quality::Low);
  manager->TurnOnColorMonitorFor(20);
  EXPECT_TRUE(colour->Enabled());
  EXPECT_EQ(colour->m_color, engine::Color(1.0f, 79.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(colour->GreenIntensity, 0.43f);
  EXPECT_FLOAT_EQ(colour->BackgroundIntensity, 0.0f);
  EXPECT_FLOAT_EQ(colour->EffectIntensity, 0.75f);
  // Overwrites the tint of theme 20 with a marker colour; theme 18 has no tint, so finding the
  // marker afterwards shows that nothing was written.
  colour->m_color = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
  manager->TurnOnColorMonitorFor(18);
  EXPECT_TRUE(colour->Enabled());
  EXPECT_EQ(colour->m_color, engine::Color(0.1f, 0.2f, 0.3f, 1.0f)) << "a theme without a tint keeps the values";
  Tier(DeviceQualityChecker::Quality::Pour);
  // The effect is still enabled from the call before, so on the lowest tier this call has to
  // switch it off, not merely skip switching it on.
  manager->TurnOnColorMonitorFor(20);
  EXPECT_FALSE(colour->Enabled());
}

TEST_F(PostEffectTest, TurningOffLeavesEverySetOffAndTheFogOn) {
  Tier(DeviceQualityChecker::Quality::High);
  // Four looks are turned on with no turning off between them, so one call must undo the whole
  // stack.
  CameraControl::TurnOnFilmGrainPostEffects();
  CameraControl::TurnOnGreenMonitorPostEffects();
  CameraControl::TurnOnColorMonitorPostEffects();
  CameraControl::TurnOnRetroPostEffects();
  CameraControl::TurnOffPostEffects();
  for (ColorMonitor* e : {highGrain, lowGrain, highRetro, lowRetro, highGreen, lowGreen, colour}) EXPECT_FALSE(e->Enabled());
  EXPECT_FALSE(manager->FilmGrain_On || manager->GreenMonitor_On || manager->ColorMonitor_On || manager->Retro_On);
  EXPECT_TRUE(engine::RenderSettings::Fog());
}

}  // namespace
