// The leftover helpers: colours from 0..255 channels, the network test, and a transform placed at a corner
// of a camera's view on its near plane.

#include "app/widgets/helpers.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "shell_fixture.h"

namespace {

class HelpersTest : public shell_test::ShellTest {
 protected:
  void TearDown() override {
    engine::Device::Reset();
    ShellTest::TearDown();
  }
};

TEST_F(HelpersTest, ChannelsOfAByteBecomeAnOpaqueColour) {
  const engine::Color c = Helpers::ConvertColorRGBtoDecimal(255, 51, 0);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.2f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_EQ(Helpers::MD5Key().size(), 3u);
  EXPECT_EQ(Helpers::MD5Key(), Helpers::MD5Key());

  engine::DeviceFacts facts = engine::DeviceFacts::Headless();
  for (auto reach : {engine::NetworkReachability::ReachableViaCarrierDataNetwork, engine::NetworkReachability::NotReachable}) {
    facts.networkReachability = reach;
    engine::Device::Set(facts);
    EXPECT_EQ(Helpers::HasInternetConnection(), reach != engine::NetworkReachability::NotReachable);
  }
}

TEST_F(HelpersTest, ATransformGoesToTheCornerOfTheViewOnTheNearPlanePlusThePaddings) {
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  eye->GetTransform()->SetPosition({2, 3, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  engine::Transform* badge = engine::GameObject::Create("Badge")->GetTransform();
  const float w = camera->PixelWidth(), h = camera->PixelHeight();
  struct Case {
    Helpers::GUICorner corner;
    float sx, sy;
  };
  const Case cases[] = {{Helpers::GUICorner::CORNER_TOP_LEFT, 0, h},
                        {Helpers::GUICorner::CORNER_TOP_RIGHT, w, h},
                        {Helpers::GUICorner::CORNER_BOTTOM_LEFT, 0, 0},
                        {Helpers::GUICorner::CORNER_BOTTOM_RIGHT, w, 0}};
  for (const Case& c : cases) {
    badge->SetPosition({0, 0, 7});
    Helpers::SetTransformRelativeToCorner(c.corner, 0.25f, -0.5f, badge, camera);
    const engine::Vector3 corner = camera->ScreenToWorldPoint({c.sx, c.sy, camera->nearClipPlane});
    EXPECT_NEAR(badge->Position().x, corner.x + 0.25f, 1e-4f) << static_cast<int>(c.corner);
    EXPECT_NEAR(badge->Position().y, corner.y - 0.5f, 1e-4f) << static_cast<int>(c.corner);
    EXPECT_EQ(badge->Position().z, 7) << static_cast<int>(c.corner);  // z is kept
  }
  // The corners lie on the camera's view: left of centre on the left, above it at the top.
  Helpers::SetTransformRelativeToCorner(Helpers::GUICorner::CORNER_TOP_LEFT, 0, 0, badge, camera);
  EXPECT_LT(badge->Position().x, 2.0f);
  EXPECT_GT(badge->Position().y, 3.0f);
  // Another corner value goes to x 0, y 0.
  Helpers::SetTransformRelativeToCorner(static_cast<Helpers::GUICorner>(9), 1, 1, badge, camera);
  EXPECT_EQ(badge->Position(), engine::Vector3(0, 0, 7));
  Helpers::SetTransformRelativeToCorner(Helpers::GUICorner::CORNER_TOP_LEFT, 1, 1, nullptr, camera);  // nothing
}

}  // namespace
