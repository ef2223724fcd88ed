// The remaining-balls stand: its rings and icons from the "part" children, showing and taking balls.

#include "ball/ball_holder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "util/scene/transform_utils.h"

namespace {

class BallHolderTest : public engine_test::EngineTest {
 protected:
  // A holder with `parts` "part" children in a row; icon k of the stand stands at world y = heights[k].
  BallHolder* MakeHolder(int parts) {
    engine::GameObject* root = engine::GameObject::Create("Holder");
    engine::GameObject::Create("plate", root->GetTransform());  // not a part
    for (int i = 0; i < parts; ++i) engine::GameObject::Create("part" + std::to_string(i), root->GetTransform());
    return root->AddComponent<BallHolder>();
  }
  static bool Shown(engine::Transform* t) { return !TransformUtils::IsHidden(t); }
};

TEST_F(BallHolderTest, PartsSplitIntoRingsAndIconsInGroupsOfSeven) {
  BallHolder* holder = MakeHolder(14);
  holder->Initialize(3);
  ASSERT_EQ(holder->RingCount(), 2);
  ASSERT_EQ(holder->BallCount(), 12);
  EXPECT_EQ(holder->Ring(0)->GetGameObject()->Name(), "part0");
  EXPECT_EQ(holder->Ring(1)->GetGameObject()->Name(), "part7");
  EXPECT_EQ(holder->BallIcon(6)->GetGameObject()->Name(), "part8");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Shown(holder->BallIcon(i)), i < 3) << i;

  // A later Initialize shows another count and sets the rings upright again, keeping the split.
  Frames(10, 0.1f);
  holder->UpdateHolder();
  EXPECT_NE(holder->Ring(1)->LocalRotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  holder->Initialize(8);
  EXPECT_EQ(holder->BallCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Shown(holder->BallIcon(i)), i < 8) << i;
  EXPECT_NEAR(holder->Ring(1)->LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(BallHolderTest, RingsSpinThirtyDegreesPerSecondFasterEachOutward) {
  BallHolder* holder = MakeHolder(21);
  holder->Initialize(0);
  Frames(30, 0.05f);  // the smoothed frame time settles at 0.05
  for (int i = 0; i < 3; ++i) holder->Ring(i)->SetLocalEulerAngles(engine::Vector3(0.0f));
  holder->UpdateHolder();
  const float dt = engine::Time::SmoothDeltaTime();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(holder->Ring(i)->LocalEulerAngles().y, 30.0f * static_cast<float>(i + 1) * dt, 1e-3f) << i;
  }
}

TEST_F(BallHolderTest, TakingABallHidesTheLowestOfTheFirstSixShown) {
  struct Case {
    int shown;
    int lowest;  // the icon (of the first min(6, shown)) placed lowest
    int hidden;  // the icon TakeBall hides
  };
  // Icon 7 is the lowest of all, but only the first six are looked at when ten are shown.
  for (const Case& c : {Case{3, 1, 1}, Case{3, 5, 0}, Case{10, 4, 4}, Case{10, 7, 0}}) {
    SCOPED_TRACE(testing::Message() << c.shown << " shown, lowest " << c.lowest);
    BallHolder* holder = MakeHolder(14);
    holder->Initialize(c.shown);
    for (int i = 0; i < holder->BallCount(); ++i) {
      engine::Transform* icon = holder->BallIcon(i);
      icon->SetLocalPosition(engine::Vector3(icon->LocalPosition().x, i == c.lowest ? -5.0f : 1.0f, 0.0f));
    }
    holder->TakeBall();
    for (int i = 0; i < holder->BallCount(); ++i) {
      EXPECT_EQ(Shown(holder->BallIcon(i)), i < c.shown && i != c.hidden) << i;
    }
  }
}

TEST_F(BallHolderTest, TakingABallBeforeInitializeIsLoggedAndChangesNothing) {
  testing_support::LogCapture log;
  BallHolder* holder = MakeHolder(7);
  holder->TakeBall();
  EXPECT_TRUE(log.Contains("BLHD: ERROR: Attempt to TakeBall() from BallHolder BEFORE Initialize() was called"));
  EXPECT_FALSE(holder->IsInitialized());
  EXPECT_EQ(holder->BallCount(), 0);
}

}  // namespace
