// The fragment pop-up: the amount event 69 announces, its way on to the gallery, and its bar with the
// milestone marks over the run's per cent.

#include <gtest/gtest.h>

#include "app/framework/text_format.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_sprite.h"
#include "role_fixture.h"
#include "ui/store/frag_popup_view_module.h"

namespace role_test {
namespace {

// Checks the pop-up from two sides. The first test opens it through the view manager and clicks on
// to the gallery. The second makes the bare prefab and steps its bar with hand-fed frames. Both
// depend on saved state written beforehand: the grant, the run's per cent and the fragment balance
// must be in place before the pop-up or its tree exists.
class FragPopupTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    popup = results_test::View<FragPopupViewModule>(ViewsName::FragPopUpViewModule);
  }
  std::shared_ptr<FragPopupViewModule> popup;
};

TEST_F(FragPopupTest, AnnouncesTheLastGrantAndLeadsOnToTheGallery) {
  for (const int percent : {100, 30}) {  // the second run grants nothing, and says so
    SCOPED_TRACE(percent);
    // Level 9 has all its milestones open in the first pass, so 100 % grants 4 + 6 + 10 = 20. They
    // are used up by the second pass, which therefore grants 0.
    RoleFragCollectDataModule::AddLevelFragNum(9, percent);
    Views().OpenView(ViewsName::FragPopUpViewModule);
    ASSERT_TRUE(Opened(ViewsName::FragPopUpViewModule));
    const std::string amount = percent == 100 ? "20" : "0";
    EXPECT_EQ(popup->Widgets().Text("label_title"), FormatText(Text(310), {amount}));
    EXPECT_EQ(popup->Widgets().Text("btn_text"), Text(262));

    Equip(BallType::DefaultBall);
    // Subscribed before the click, or the event would be missed. It lives for one pass, so the
    // count of 1 belongs to this click alone.
    EventRecorder opening(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE);
    Click(popup->Widgets().Get("sprite_btn"));
    EXPECT_FALSE(Opened(ViewsName::FragPopUpViewModule));
    EXPECT_TRUE(Opened(ViewsName::RoleFragCollectViewModule));
    EXPECT_EQ(roles->mOpenType, EOpenType::FragPopupUI);
    EXPECT_EQ(roles->StartCenterType(), BallType::DefaultBall);
    ASSERT_EQ(opening.events.size(), 1u);
    CloseAll();
    EXPECT_EQ(popup->Widgets().Root(), nullptr) << "the tree is destroyed at closing";
  }
}

// The bar starts where the last run's gain began and fills to the run's milestone in 2 s.
TEST_F(FragPopupTest, TheBarRunsFromTheGainToTheRunsMilestone) {
  struct Case {
    int percent, gained;
    float start, end;
    bool marks40, marks70;  // shown at the start
  };
  // The gain tells where the bar starts. At 100 %, a gain of 10 is the last milestone only, so it
  // starts at 0.7; 16 is 6 + 10, so 0.4; 20 is all three, so 0. A gain of 7 fits no set of
  // milestones and also starts at 0.
  const Case cases[] = {
      {100, 20, 0.0f, 1.0f, false, false}, {100, 10, 0.7f, 1.0f, true, true}, {100, 16, 0.4f, 1.0f, true, false},
      {100, 7, 0.0f, 1.0f, false, false},  {85, 6, 0.4f, 0.7f, true, false},  {85, 10, 0.0f, 0.7f, false, false},
      {55, 4, 0.0f, 0.4f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << "% +" << c.gained);
    ProgressManager::RecordRunResult(GameManager::WorldIndex(), c.percent, 0, 0);
    // The gain is the balance less this snapshot: with a gain of 16 the balance is 19, and 19 - 3
    // = 16.
    roles->mBeforeOpenResultNum = 3;
    RoleFragCollectDataModule::FragNum(3 + c.gained);
    engine::GameObject* tree = engine::InstantiatePath("Prefab/UI/FragPopupUI");
    ASSERT_NE(tree, nullptr);
    auto* bar = tree->GetComponent<FragPopupMono>();
    ASSERT_NE(bar, nullptr);
    // A frame of no length lets the bar set itself up without moving, so its starting fill can be
    // read.
    Frame(0.0f);
    EXPECT_FLOAT_EQ(bar->mSpriteProgress->FillAmount(), c.start);
    EXPECT_EQ(bar->mSpriteReach40->ActiveSelf(), c.marks40);
    EXPECT_EQ(bar->mSpriteReach70->ActiveSelf(), c.marks70);
    EXPECT_FALSE(bar->mSpriteReach100->ActiveSelf());
    // Nine frames of 0.25 s make 2.25 s, just past the 2 s fill.
    Frames(9, 0.25f);
    EXPECT_TRUE(bar->mAniFinished);
    EXPECT_FLOAT_EQ(bar->mSpriteProgress->FillAmount(), c.end);
    EXPECT_TRUE(bar->mSpriteReach40->ActiveSelf()) << "every run that shows the bar reached 40 %";
    EXPECT_EQ(bar->mSpriteReach70->ActiveSelf(), c.end >= 0.7f);
    EXPECT_EQ(bar->mSpriteReach100->ActiveSelf(), c.end == 1.0f);
    // No view owns this tree, so the test destroys it, at once, before the next row makes its own.
    engine::Object::DestroyImmediate(tree);
  }
}

}  // namespace
}  // namespace role_test
