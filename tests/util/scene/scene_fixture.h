#pragma once
// A fresh scene for each test, frame time and the device facts at their defaults, and a virtual wall
// clock the test moves itself. Helpers build small object trees and set a fixed frame time.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/device/device.h"
#include "engine/math/types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace scene_test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Device::Reset();
    m_clock = std::make_shared<engine::ManualClock>();
    m_previousClock = engine::Clock::Install(m_clock);
    m_scene = std::make_unique<engine::Scene>("SceneHelpers");
    engine::Scene::SetActive(m_scene.get());
  }
  void TearDown() override {
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
    engine::Clock::Install(m_previousClock);
    engine::Time::Reset();
    engine::Device::Reset();
  }

  // A new object under `parent` (the root when null) at a local position.
  engine::Transform* Node(const std::string& name, engine::Transform* parent = nullptr,
                          engine::Vector3 localPosition = engine::Vector3(0.0f)) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(localPosition);
    return object->GetTransform();
  }

  // Makes the engine's smoothed frame time exactly `dt` for the following updates.
  static void FixedFrameTime(float dt) {
    engine::Time::Reset();
    engine::Time::SetMaximumDeltaTime(10.0f);
    engine::Time::BeginFrame(dt);
  }
  // One more frame of the same length.
  static void NextFrame(float dt) { engine::Time::BeginFrame(dt); }

  // Moves the wall clock forward (or back, for a negative amount).
  void AdvanceClock(double seconds) {
    m_clock->SetUtcNow(m_clock->UtcNow() +
                       std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
                           std::chrono::duration<double>(seconds)));
  }
  engine::ManualClock& Clock() { return *m_clock; }

 private:
  std::shared_ptr<engine::ManualClock> m_clock;
  std::shared_ptr<engine::Clock> m_previousClock;
  std::unique_ptr<engine::Scene> m_scene;
};

// Float comparisons at single precision.
inline void ExpectVec(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace scene_test
