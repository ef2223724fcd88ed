// The gallery's fragment bar on its template: the gain and the count-up from the snapshot over 2 s, a loss
// shown at once, a gain during a count-up, a role owned past its price, and the default ball's hidden frame.

#include <gtest/gtest.h>

#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "role_fixture.h"
#include "ui/store/role_frag_collect_mono.h"

namespace role_test {
namespace {

using State = RoleFragCollectMono::EAnimState;

class RoleBarTest : public RoleTest {
 protected:
  // The gallery's tree with its bar, showing the role as the gallery would, with `owned` fragments over a
  // snapshot of `before`.
  RoleFragCollectMono* Open(BallType role, int before, int owned) {
    roles->mOpenType = EOpenType::ResultUI;
    roles->StartCenterType(role);
    roles->CenterType(role);
    roles->mBeforeOpenResultNum = before;
    RoleFragCollectDataModule::FragNum(owned);
    tree = engine::InstantiatePath("Prefab/UI/RoleFragCollectUI");
    EXPECT_NE(tree, nullptr);
    bar = tree->GetComponent<RoleFragCollectMono>();
    EXPECT_NE(bar, nullptr);
    Frame(kStep);  // it starts
    return bar;
  }
  void TearDown() override {
    if (tree) engine::Object::DestroyImmediate(tree);
    RoleTest::TearDown();
  }
  // Frames of a quarter second (exact in binary) until the gain's fade has handed over to the count-up.
  void UntilCounting() {
    for (int i = 0; i < 40 && bar->mAnimState != State::CHANGE; ++i) Frame(kStep);
    ASSERT_EQ(bar->mAnimState, State::CHANGE);
  }
  std::string Label() const { return bar->mLabelNum->Text(); }
  float Fill() const { return bar->mSpriteBar->FillAmount(); }

  static constexpr float kStep = 0.25f;
  engine::GameObject* tree = nullptr;
  RoleFragCollectMono* bar = nullptr;
};

constexpr auto kThirty = BallManager::BallType::MummyBall;  // a role priced 30

TEST_F(RoleBarTest, AGainFliesInThenCountsUpOverTwoSeconds) {
  ASSERT_EQ(roles->UnlockFragNum(kThirty), 30);
  Open(kThirty, 4, 10);
  EXPECT_EQ(bar->mAnimState, State::CHANGE_BEFORE);
  EXPECT_EQ(Label(), "4/30");
  EXPECT_EQ(bar->mLabelEffect->Text(), "+6");
  EXPECT_FLOAT_EQ(Fill(), 4.0f / 30.0f);
  EXPECT_EQ(roles->mBeforeOpenResultNum, 10) << "the bar takes the snapshot over";

  UntilCounting();
  // Quarter-second frames (the longest frame the clock allows is shorter than a second).
  Frames(static_cast<int>((1.0f - bar->mCurrentTime) / kStep), kStep);
  EXPECT_EQ(Label(), "7/30") << "one second in";
  EXPECT_FLOAT_EQ(Fill(), 7.0f / 30.0f);
  Frames(2, kStep);
  EXPECT_EQ(Label(), "8/30") << "8.5 is cut toward zero";
  Frames(3, kStep);
  EXPECT_EQ(bar->mAnimState, State::NORMAL);
  EXPECT_EQ(Label(), "10/30");
  EXPECT_FLOAT_EQ(Fill(), 10.0f / 30.0f);
}

TEST_F(RoleBarTest, WithoutAGainTheCountShowsAtOnce) {
  struct Case {
    const char* what;
    int before, owned;
    const char* label;
    float fill;
  };
  const Case cases[] = {
      {"snapshot just taken", 12, 12, "12/30", 12.0f / 30.0f},
      {"owned past the price: a full bar, the true count", 45, 45, "45/30", 1.0f},
      {"fewer than the snapshot", 20, 8, "8/30", 8.0f / 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(kThirty, c.before, c.owned);
    EXPECT_EQ(bar->mAnimState, State::NORMAL);
    EXPECT_EQ(Label(), c.label);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    engine::Object::DestroyImmediate(tree);
    tree = nullptr;
  }
}

TEST_F(RoleBarTest, SpendingShowsAtOnceAndAGainDuringACountUpStartsFromThePreviousTarget) {
  Open(kThirty, 45, 45);
  RoleFragCollectDataModule::FragNum(15);  // the role was bought
  bar->RefreshProgress();
  EXPECT_EQ(bar->mAnimState, State::NORMAL);
  EXPECT_EQ(Label(), "15/30");
  EXPECT_FLOAT_EQ(Fill(), 0.5f);

  RoleFragCollectDataModule::FragNum(18);  // a video
  bar->RefreshProgress();
  UntilCounting();
  RoleFragCollectDataModule::FragNum(19);  // the free fragment in the middle of the count-up
  bar->RefreshProgress();
  EXPECT_EQ(bar->mCurrentNum, 18) << "from the previous target";
  EXPECT_EQ(bar->mLabelEffect->Text(), "+1");
  EXPECT_EQ(Label(), "18/30");
  UntilCounting();
  Frames(12, kStep);
  EXPECT_EQ(Label(), "19/30");
}

TEST_F(RoleBarTest, TheDefaultBallHidesTheBarsFrame) {
  Open(kThirty, 5, 5);
  engine::GameObject* frame = bar->mSpriteBar->GetGameObject()->ParentObject();
  struct Step {
    BallType role;
    bool frameShown;
    const char* label;
  };
  const BallType basket = BallType::Basketball;  // priced 25
  for (const Step& s : {Step{BallType::DefaultBall, false, "5/0"}, Step{basket, true, "5/25"}}) {
    roles->CenterType(s.role);
    bar->RefreshProgressNum();
    EXPECT_EQ(frame->ActiveSelf(), s.frameShown);
    EXPECT_EQ(Label(), s.label);
  }
  EXPECT_FLOAT_EQ(RoleFragCollectMono::Fill(3, 0), 1.0f) << "a role without a price fills no NaN";
}

}  // namespace
}  // namespace role_test
