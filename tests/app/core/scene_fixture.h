/*
 * Sets up the process-wide clock, time and active scene before each test and puts them back
 * afterwards. Tests call Frame or Frames to move on.
 */
#pragma once
// A fresh scene for each test, with time reset, a manual clock and a frame loop stepped by hand.

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace app_core_test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    m_clock = std::make_shared<engine::ManualClock>();
    // Install hands back the clock it replaces, which TearDown needs.
    m_previousClock = engine::Clock::Install(m_clock);
    m_scene = std::make_unique<engine::Scene>("Test");
    engine::Scene::SetActive(m_scene.get());
    m_loop = std::make_unique<engine::FrameLoop>(*m_scene);
  }
  void TearDown() override {
    // The loop was built on the scene, so it goes first.
    m_loop.reset();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
    engine::Clock::Install(m_previousClock);
    engine::Time::Reset();
  }

  void Frame(float dt = 1.0f / 60.0f) {
    // The clock moves first, so code run in this frame already reads the new time.
    m_clock->Advance(dt);
    m_loop->RunFrame(dt);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  engine::Scene& S() { return *m_scene; }

 private:
  std::shared_ptr<engine::ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
  std::unique_ptr<engine::Scene> m_scene;
  std::unique_ptr<engine::FrameLoop> m_loop;
};

}  // namespace app_core_test
