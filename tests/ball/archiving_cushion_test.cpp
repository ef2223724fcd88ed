/*
 * Steps a checkpoint cushion frame by frame and checks the ball's tint, the invincibility calls
 * and what is left once it closes. The fixture registers a ball material for the cushion to colour
 * and turns the fake run's show and hide calls into two counters. A cushion keeps its colour index
 * and frame counter when it closes, so starting it again goes on from there.
 */
#include "ball/archiving_cushion.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/device/device_quality_checker.h"
#include "ball/ball_run_services.h"
#include "run/game_manager.h"
#include "engine/render/material.h"
#include "render/look/material_manager.h"
#include "support/engine_fixture.h"
#include "support/fake_ball_run.h"

namespace {

class ArchivingCushionTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeviceQualityChecker::ResetCache();  // the headless device is of the high tier: the ball is tinted
    m_ball = std::make_shared<engine::Material>(nullptr, "Ball");
    MaterialManager::Materials.Add(MaterialName::Ball, m_ball);
    MaterialManager::currentBallColor = {0.2f, 0.4f, 0.6f, 1.0f};
    // The start has to come from a checkpoint for the invincibility to show; with None the cushion
    // makes neither call.
    GameManager::Record().archivingType = EArchivingType::ArchivingPoint;
    // Both callbacks capture the fixture, so TearDown must reset the fake before the fixture is
    // gone.
    testing_support::FakeBallRun::Get().showInvincible = [this](float) { ++breaths; };
    testing_support::FakeBallRun::Get().hideInvincible = [this] { ++hides; };
  }
  // The record, the material table, the ball colour and the quality cache are shared by the whole
  // process, so each is put back for the next test.
  void TearDown() override {
    testing_support::FakeBallRun::Reset();
    GameManager::Record().archivingType = EArchivingType::None;
    MaterialManager::Materials.Remove(MaterialName::Ball);
    MaterialManager::currentBallColor = {1.0f, 1.0f, 1.0f, 1.0f};
    DeviceQualityChecker::ResetCache();
    EngineTest::TearDown();
  }
  engine::Color BallColour() const { return m_ball->GetColor("_ColorD"); }
  // One frame of the run: the engine's, then the cushion's step.
  void Step(ArchivingCushion& cushion, float dt) {
    Frame(dt);
    cushion.OnUpdate();
  }

  std::shared_ptr<engine::Material> m_ball;
  int breaths = 0;
  int hides = 0;
};

TEST_F(ArchivingCushionTest, TheColourStepsEveryFourthFrameWhateverTheFrameRateAndTheBallsOwnReturns) {
  ArchivingCushion cushion;
  cushion.Refresh();
  EXPECT_FALSE(cushion.IsOpen);
  cushion.OnStart(3.0f);
  EXPECT_TRUE(cushion.IsOpen);
  std::vector<engine::Color> seen;
  for (int frame = 0; frame < 12; ++frame) {
    // The frame rate drops at frame 6, in the middle of yellow. Counted in seconds the colours
    // would shift; counted in frames they change at 4 and 8 regardless. The 12 frames last 0.4 s,
    // well within the 3 s.
    Step(cushion, frame < 6 ? 1.0f / 60.0f : 1.0f / 20.0f);
    seen.push_back(BallColour());
  }
  const engine::Color blue{0, 0, 1, 1}, yellow{1, 0.92f, 0.016f, 1}, black{0, 0, 0, 1};
  for (int frame = 0; frame < 12; ++frame) {
    const engine::Color expected = frame < 4 ? blue : frame < 8 ? yellow : black;
    EXPECT_EQ(seen[static_cast<size_t>(frame)], expected) << "frame " << frame;
  }
  // The show call comes with every open step, not just once at the start.
  EXPECT_EQ(breaths, 12);

  while (cushion.IsOpen) Step(cushion, 1.0f / 20.0f);
  EXPECT_FALSE(cushion.m_isRun);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(BallColour(), MaterialManager::currentBallColor) << "the ball's own colour after the cushion";

  // A later cushion continues the cycle where this one stopped.
  const int next = cushion.m_colorIndex;
  // The frame on which the cushion closed decides what the next step does: a counter on a multiple
  // of framesPerColour moves to the next colour, and with any other value the index stays. Both
  // outcomes are accepted below.
  const int interval = cushion.m_interval;
  cushion.OnStart(3.0f);
  Step(cushion, 1.0f / 60.0f);
  if (interval % ArchivingCushion::framesPerColour == 0) {
    EXPECT_EQ(BallColour(), cushion.m_colors[static_cast<size_t>(next)]);
  } else {
    EXPECT_EQ(cushion.m_colorIndex, next);
  }
}

TEST_F(ArchivingCushionTest, AClosedCushionDoesNothingAndANormalStartShowsNoInvincibility) {
  ArchivingCushion cushion;
  Step(cushion, 1.0f / 60.0f);
  // Steps on a closed cushion are not counted, so they cannot shift the first colour change of a
  // later start.
  EXPECT_EQ(cushion.m_interval, 0);
  GameManager::Record().archivingType = EArchivingType::None;
  cushion.OnStart(0.05f);
  // Five frames last about 0.083 s, enough to outlast the 0.05 s cushion.
  for (int i = 0; i < 5; ++i) Step(cushion, 1.0f / 60.0f);
  EXPECT_FALSE(cushion.IsOpen);
  EXPECT_EQ(breaths, 0);
  EXPECT_EQ(hides, 0);
}

}  // namespace
