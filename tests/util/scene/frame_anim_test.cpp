/*
 * Checks a sequence that keeps one of a parent's numbered children in view and parks the rest far
 * out on x. Each test gets its own active scene with four children, three of them matching the
 * prefix in differing letter case, and builds its sequence over their parent.
 */
#include "util/scene/frame_anim.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace {

class FrameAnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_scene = std::make_unique<engine::Scene>("Frames");
    engine::Scene::SetActive(m_scene.get());
    m_parent = engine::GameObject::Create("addition");
    // Out of order on purpose: frames are ordered by the number after the prefix.
    for (const char* name : {"State2", "state0", "other", "STATE1"}) {
      m_frames.push_back(engine::GameObject::Create(name, m_parent->GetTransform())->GetTransform());
    }
  }
  void TearDown() override {
    // The scene is destroyed while it is still the active one; clearing the raw active pointer
    // afterwards keeps it from outlasting its scene.
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
  }
  // Hiding is judged by local x alone, not by any active flag.
  static bool Hidden(engine::Transform* t) { return t->LocalPosition().x < -50000.0f; }

  std::unique_ptr<engine::Scene> m_scene;
  engine::GameObject* m_parent = nullptr;
  std::vector<engine::Transform*> m_frames;  // State2, state0, other, STATE1
};

TEST_F(FrameAnimTest, FramesByNumberOneShownAtATime) {
  FrameAnim::SequenceAuto seq(m_parent->GetTransform(), "state");
  ASSERT_EQ(seq.Length(), 3);
  EXPECT_TRUE(seq.isFirst());
  EXPECT_FALSE(Hidden(m_frames[1]));
  EXPECT_TRUE(Hidden(m_frames[3]));
  EXPECT_FALSE(Hidden(m_frames[2])) << "not a frame";
  seq.Next();
  EXPECT_TRUE(Hidden(m_frames[1]));
  EXPECT_FALSE(Hidden(m_frames[3]));
  seq.Next();
  EXPECT_TRUE(seq.isLast());
  seq.Next();
  EXPECT_TRUE(seq.isFirst()) << "wraps after the last";
}

TEST_F(FrameAnimTest, ClearShowsEveryFrameAndEmpties) {
  FrameAnim::SequenceAuto seq(m_parent->GetTransform(), "state");
  // state0 is the frame in view here; after the alternate update its 90 degree turn is found on
  // State2, the last frame.
  m_frames[1]->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 90.0f));
  seq.UpdateAlternate();
  EXPECT_NEAR(m_frames[0]->LocalEulerAngles().z, 90.0f, 1e-3);
  seq.Clear();
  EXPECT_EQ(seq.Length(), 0);
  for (auto* f : m_frames) EXPECT_FALSE(Hidden(f));
  seq.Next();  // an empty sequence does nothing
}

}  // namespace
