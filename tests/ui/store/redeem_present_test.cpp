// The celebration pop-up: a role's and a level's, played to their end on the template's tweens; the
// level's callback runs once and a role's never; the banner is left alone once the pop-up has closed.

#include <gtest/gtest.h>

#include "app/framework/text_format.h"
#include "engine/render/particle_system.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "role_fixture.h"
#include "ui/home/level_information_data_module.h"
#include "ui/store/redeem_present_view_module.h"

namespace role_test {
namespace {

class CelebrationTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    present = results_test::View<RedeemPresentViewModule>(ViewsName::RedeemPresentViewModule);
    trials = results_test::Data<LevelInformationDataModule>(DataNames::LevelInformationDataModule);
    RedeemPresentViewModule::unlockLevel = false;
  }
  void TearDown() override {
    RedeemPresentViewModule::unlockLevel = false;
    RoleTest::TearDown();
  }
  const ScreenWidgets& W() const { return present->Widgets(); }
  void CelebrateLevel() {
    RedeemPresentViewModule::CelebrateLevel([this] { ++callbacks; });
  }
  bool IsOpen() const { return Opened(ViewsName::RedeemPresentViewModule); }

  std::shared_ptr<RedeemPresentViewModule> present;
  LevelInformationDataModule* trials = nullptr;
  int callbacks = 0;
};

TEST_F(CelebrationTest, ARoleIsCelebratedAndNeverRunsTheCallback) {
  trials->currentLevel = 46;
  CelebrateLevel();
  CloseScreen(ViewsName::RedeemPresentViewModule);  // a level's celebration closed before its end
  roles->CenterType(BallType::SnowBall);
  Views().OpenView(ViewsName::RedeemPresentViewModule);
  ASSERT_TRUE(IsOpen());
  EXPECT_TRUE(W().Shown("sprite_role"));
  EXPECT_FALSE(W().Shown("texture_role"));
  EXPECT_EQ(W().Sprite("sprite_role")->SpriteName(), roles->Message(BallType::SnowBall)->mAltasRoleName);
  EXPECT_EQ(W().Text("label_title"), FormatText(Text(311), {Text(roles->Message(BallType::SnowBall)->mTitleID)}));

  Seconds(1.0f);  // the banner is in: the fireworks start; the star is full
  EXPECT_TRUE(W().Component<engine::ParticleSystem>("lihua")->IsPlaying());
  EXPECT_FALSE(W().Shown("sprite_light")) << "the light hides at the end of its rise";
  Seconds(4.0f);
  EXPECT_FALSE(IsOpen()) << "the fade closes it";
  EXPECT_EQ(callbacks, 0);
}

TEST_F(CelebrationTest, ALevelIsCelebratedAndItsCallbackRunsOnceAtTheEnd) {
  trials->currentLevel = 46;
  CelebrateLevel();
  ASSERT_TRUE(IsOpen());
  EXPECT_TRUE(W().Shown("texture_role"));
  EXPECT_FALSE(W().Shown("sprite_role"));
  EXPECT_NE(W().Component<engine::UITexture>("texture_role")->GetTexture(), nullptr);
  EXPECT_EQ(W().Text("label_title"), FormatText(Text(311), {Text(10046)}));
  Seconds(1.5f);
  EXPECT_EQ(callbacks, 0) << "not before the fade ends";
  Seconds(4.0f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(RedeemPresentViewModule::unlockLevel);
  RedeemPresentViewModule::unlockLevel = true;  // a level opened again without a callback of its own
  Views().OpenView(ViewsName::RedeemPresentViewModule);
  Seconds(5.5f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(callbacks, 1) << "used up";
}

TEST_F(CelebrationTest, ClosingBeforeTheBannerGoesBackLeavesTheBannerAlone) {
  roles->CenterType(BallType::FootBall);
  Views().OpenView(ViewsName::RedeemPresentViewModule);
  Seconds(1.0f);  // the star is full: the banner's way back is waiting
  ASSERT_NE(W().Tween<engine::TweenPosition>("sprite_banner"), nullptr);
  RedeemPresentViewModule::unlockLevel = true;  // a close clears it
  CloseScreen(ViewsName::RedeemPresentViewModule);
  EXPECT_FALSE(RedeemPresentViewModule::unlockLevel);
  EXPECT_EQ(W().Root(), nullptr) << "the tree went with the close";
  Seconds(2.5f);  // the routine wakes to a closed pop-up and touches nothing
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(callbacks, 0) << "a pop-up closed early never runs the level's callback";
}

}  // namespace
}  // namespace role_test
