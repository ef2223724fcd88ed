#pragma once
// A fresh engine for each test: its own active scene, time and input reset, the device facts at their
// headless values, the engine's random generator at its start seed, a virtual clock, and a frame loop
// stepped by hand with Frame().

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/frame_loop.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine_test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Device::Reset();
    engine::Application::Reset();
    engine::Random::InitState(engine::RandomGenerator::kDefaultSeed);
    m_clock = std::make_shared<engine::ManualClock>();
    m_previousClock = engine::Clock::Install(m_clock);
    m_scene = std::make_unique<engine::Scene>("Test");
    engine::Scene::SetActive(m_scene.get());
    m_loop = std::make_unique<engine::FrameLoop>(*m_scene);
  }
  void TearDown() override {
    m_loop.reset();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
    engine::Clock::Install(m_previousClock);
    engine::Input::Reset();
    engine::Time::Reset();
  }

  // One frame of `dt` seconds of real time; the virtual clock moves with it.
  void Frame(float dt = 1.0f / 60.0f) {
    m_clock->Advance(dt);
    m_loop->RunFrame(dt);
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }

  engine::Scene& S() { return *m_scene; }
  engine::ManualClock& Clock() { return *m_clock; }
  engine::FrameLoop& Loop() { return *m_loop; }

 private:
  std::shared_ptr<engine::ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
  std::unique_ptr<engine::Scene> m_scene;
  std::unique_ptr<engine::FrameLoop> m_loop;
};

// A journal of calls shared by the recording components of a test.
using Journal = std::vector<std::string>;

}  // namespace engine_test
