// The tower page, its animations and its leave dialog on simulated time: the mask filling and the gift box
// paying a floor's reward, the move to the next floor, the reset when health ran out with the refill and
// its clock, starting a floor, closing in the menu, the finished tower, and the dialog of a tower run.

#include <gtest/gtest.h>

#include <cmath>

#include "../results/results_fixture.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "save/encode_config.h"
#include "ui/home/climbing_tower.h"
#include "ui/results/level_reward_view_module.h"

namespace {

using namespace results_test;
using Phase = ClimbingTowerDataModule::EPhase;

// Drives the tower page, its gift box and the leave dialog through the shared results fixture,
// with time moved by Frame, Seconds and Hours instead of by waiting. SetUp stores a fresh tower, a
// test usually brings it into a state with Played, and only then opens the page, because opening
// is what starts a due fill, a reward or a reset. The checks then compare the page's widgets with
// the data module behind them. Mask fills take about two simulated seconds, so most tests look
// once midway and once after the end.
class ClimbingTowerPageTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    tower = Data<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
    page = View<ClimbingTowerViewModule>(ViewsName::ClimbingTowerViewModule);
    retain = View<ClimbTowerRetainViewModule>(ViewsName::ClimbTowerRetainViewModule);
    gift = View<LevelRewardViewModule>(ViewsName::LevelRewardViewModule);
    for (const char* name : {ViewsName::InSituResurrectionViewModule, ViewsName::PurchaseSuperHeartViewModule}) RegisterPlain(name);
    PropUtil::health(5);
    // The flag is static and outlives a test, so it is cleared here and again in TearDown.
    ClimbingTowerDataModule::IsClimbing = false;
    // A new install's tower: floor 1, nothing earned.
    tower->CurrentLevelIndex(1);
    ClimbingTowerDataModule::StorePhase(Phase::Play);
    ClimbingTowerDataModule::StoreMaxProgress(0);
    tower->Reset(false);
    // Bits 3 mean that both rewards of a floor are still owed: 1 for half way and 2 for the
    // finish.
    for (int floor = 1; floor <= 6; ++floor) ClimbingTowerDataModule::StoreRewardBits(floor, 3);
    // No fill is pending at the start, so a mask that moves does so because of what the test
    // itself recorded.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0");
  }
  void TearDown() override {
    ClimbingTowerDataModule::IsClimbing = false;
    ResultsTest::TearDown();
  }
  // A floor at a best with its bits, as a tower run's result records it.
  void Played(int floor, int progress) {
    // The floor is chosen first because SetPhase records against the current floor. SetPhase takes
    // a progress in percent, not a phase: 75 on a fresh floor leaves Reward_50 due.
    tower->CurrentLevelIndex(floor);
    tower->SetPhase(progress);
  }
  // Returns the filled share of a floor's mask, from 0 for empty to 1 for full; a floor whose
  // half-way reward was reached rests at 0.5.
  float MaskOf(int floor) const {
    return ClimbingTowerMono::MaskHeight(page->Widgets().Component<engine::UITexture>("mask_" + std::to_string(floor)));
  }
  bool HandShown() const { return page->Widgets().Shown("hand_parent"); }
  // A local position, so that it compares directly with handPos, which counts from zero: floor 2
  // is handPos[1].
  engine::Vector3 HandAt() const { return page->Widgets().Get("hand_parent")->GetTransform()->LocalPosition(); }
  // A failed assertion here leaves only this helper and the calling test runs on. The closing
  // Frame lets the page react to the closed box before its hand is checked.
  void CloseGiftBox() {
    ASSERT_TRUE(Opened(ViewsName::LevelRewardViewModule));
    Click(gift->Widgets().Get("btn_go"));
    Frame();
  }

  ClimbingTowerDataModule* tower = nullptr;
  std::shared_ptr<ClimbingTowerViewModule> page;
  std::shared_ptr<ClimbTowerRetainViewModule> retain;
  std::shared_ptr<LevelRewardViewModule> gift;
};

// The fill stops at the half-way mark, not at the run's own progress: 75 percent ends at 0.5.
TEST_F(ClimbingTowerPageTest, AHalfWayRunFillsHalfTheMaskThenTheGiftBoxPaysAndTheHandTapsTheSameFloor) {
  Played(2, 75);
  ASSERT_EQ(tower->CurrentPhase(), Phase::Reward_50);
  // Read before the page opens, because the box pays when it appears and not when its button is
  // clicked.
  const int fragmentsBefore = PropUtil::Role_Fragment();
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Frame();
  EXPECT_FALSE(Opened(ViewsName::LevelRewardViewModule)) << "the mask fills first";
  EXPECT_FALSE(page->Widgets().Shown("percent_50_2"));
  Seconds(1.0f);
  // Going from 0 to 0.5 in two seconds gives 0.25 after one; the tolerance covers the extra frame
  // already run.
  EXPECT_NEAR(MaskOf(2), 0.25f, 0.03f);
  EXPECT_EQ(MaskOf(3), 0.0f) << "floors above the current one are empty";
  Seconds(1.1f);
  EXPECT_NEAR(MaskOf(2), 0.5f, 1e-4f);
  EXPECT_TRUE(page->Widgets().Shown("percent_50_2"));
  EXPECT_FALSE(tower->PlayMaskAni()) << "the fill plays once";
  ASSERT_TRUE(Opened(ViewsName::LevelRewardViewModule));
  ASSERT_EQ(gift->mGranted.size(), 1u) << "the half-way row only";
  EXPECT_EQ(PropUtil::Role_Fragment(), fragmentsBefore + tower->mRewardDic.at(2).rewards[0].roleFrag);
  // The phase is back to Play while the floor stays at 2, since the finish is still to be reached.
  EXPECT_EQ(tower->CurrentLevelIndex(), 2);
  EXPECT_EQ(tower->CurrentPhase(), Phase::Play);
  GameManager::Record().worldNumStored = tower->mRewardDic.at(2).level;  // the page is over the run of floor 2
  CloseGiftBox();
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(HandAt(), tower->handPos[1]) << "the hand taps floor 2 again";
}

TEST_F(ClimbingTowerPageTest, AFinishAfterTheHalfWayRewardFillsToTheTopAndTheHandMovesUpAFloor) {
  Played(3, 60);
  // Stands in for the gift box: the first run left Reward_50 due, and its half-way bit is already
  // cleared, so the run to 100 owes the finish row alone.
  ClimbingTowerDataModule::StorePhase(Phase::Play);  // its half-way reward was played
  Played(3, 100);
  ASSERT_EQ(tower->CurrentPhase(), Phase::Reward_100);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Frame();
  EXPECT_NEAR(MaskOf(3), 0.5f, 0.02f) << "the fill starts at half way";
  Seconds(2.1f);
  EXPECT_NEAR(MaskOf(3), 1.0f, 1e-4f);
  ASSERT_EQ(gift->mGranted.size(), 1u) << "the finish row only";
  // The tower has already moved on, with a best of 0 for the new floor, while the box is still
  // open. The hand follows only after the box closes.
  EXPECT_EQ(tower->CurrentLevelIndex(), 4);
  EXPECT_EQ(tower->CurrentLevelMaxProgress(), 0);
  GameManager::Record().worldNumStored = tower->mRewardDic.at(3).level;  // the page is over the run of floor 3
  CloseGiftBox();
  auto* move = page->Widgets().Tween<engine::TweenPosition>("hand_parent");
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(move->Enabled()) << "the hand moves from floor 3 to floor 4";
  EXPECT_EQ(move->from, tower->handPos[2]);
  EXPECT_EQ(move->to, tower->handPos[3]);
  Seconds(1.0f);
  EXPECT_EQ(HandAt(), tower->handPos[3]);
  EXPECT_EQ(page->Widgets().Sprite("gift_3")->SpriteName(), "Icon/blue_box_open");
  EXPECT_EQ(page->Widgets().Sprite("gift_4")->SpriteName(), "Icon/blue_box_close");
}

// Opening the page without health is what resets the tower. The stored state is at floor 1 at
// once, while the masks still run down from their old heights.
TEST_F(ClimbingTowerPageTest, NoHealthResetsTheTowerToFloorOneAndTheRefillNeedsTwoKeys) {
  Played(4, 60);
  ClimbingTowerDataModule::StorePhase(Phase::Play);
  PropUtil::health(0);
  PropUtil::Set_YaoShi(1);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Frame();
  EXPECT_EQ(tower->CurrentLevelIndex(), 1);
  EXPECT_EQ(tower->CurrentPhase(), Phase::Play);
  EXPECT_EQ(tower->CurrentLevelMaxProgress(), 0);
  EXPECT_FALSE(tower->Reset());
  Seconds(1.0f);
  // Halfway through two seconds, floor 1 has gone from 1.0 to 0.5 and floor 4 from 0.5 to 0.25.
  EXPECT_NEAR(MaskOf(1), 0.5f, 0.03f) << "the floors below the old one empty from full";
  EXPECT_NEAR(MaskOf(4), 0.25f, 0.03f) << "the old floor empties from its half";
  Seconds(1.1f);
  for (int floor = 1; floor <= 4; ++floor) EXPECT_EQ(MaskOf(floor), 0.0f) << floor;
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(HandAt(), tower->handPos[0]);
  // The bottom line: no health, the refill button and its clock.
  EXPECT_TRUE(page->Widgets().Shown("btn_fill"));
  EXPECT_TRUE(page->Widgets().Shown("time"));
  EXPECT_FALSE(page->Widgets().Shown("label_explain"));
  EXPECT_EQ(page->Widgets().Text("health_num"), "0/5");
  const std::string clock = page->Widgets().Text("time");
  // The refill takes an hour, so after a few seconds the clock reads just under it, such as
  // 00:59:57. The full hour is accepted too, in case no second has been counted yet.
  EXPECT_TRUE(clock.starts_with("00:5") || clock == "01:00:00") << clock;
  Click(page->Widgets().Get("btn_fill"));
  EXPECT_EQ(PropUtil::health(), 0) << "one key is not enough";
  PropUtil::Set_YaoShi(2);
  Click(page->Widgets().Get("btn_fill"));
  EXPECT_EQ(PropUtil::health(), 5);
  // The refill costs exactly the two keys and gives full health, not a single point.
  EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
  EXPECT_TRUE(page->isFilled);
  EXPECT_EQ(page->Widgets().Text("health_num"), "5/5");
  EXPECT_FALSE(page->Widgets().Shown("btn_fill"));
  EXPECT_EQ(page->Widgets().Text("label_explain"), Text(369) + "\n" + Text(370));
}

TEST_F(ClimbingTowerPageTest, TheRefillClockGivesHealthBackWhenItRunsOut) {
  PropUtil::health(0);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Frame();
  // Two hours pass the one-hour refill with room to spare; the Frame after it lets the page
  // notice.
  Hours(2);
  Frame();
  EXPECT_EQ(PropUtil::health(), 5);
  EXPECT_FALSE(page->Widgets().Shown("time"));
}

TEST_F(ClimbingTowerPageTest, OnlyTheCurrentPlayableFloorStartsARun) {
  // A run of 30 is below half way, so no reward is due and the floor stays playable.
  Played(2, 30);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Frame();
  Click(page->Widgets().Get("texture_level_1"));
  Click(page->Widgets().Get("texture_level_3"));
  EXPECT_TRUE(Opened(ViewsName::ClimbingTowerViewModule)) << "another floor's picture does nothing";
  // Health is taken away only after the page is open, because opening it at zero would send the
  // tower back to floor 1.
  PropUtil::health(0);
  Click(page->Widgets().Get("texture_level_2"));
  EXPECT_TRUE(Opened(ViewsName::ClimbingTowerViewModule)) << "nor does the floor without health";
  PropUtil::health(3);
  int entered = 0;
  struct Listener : EventObserver {
    int* count;
    void HandleEvent(const EventObject& e) override {
      if (e.Is(LocalMessageType::CC_REFRESH_COMEONWORLD)) ++*count;
    }
  } listener;
  listener.count = &entered;
  Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_REFRESH_COMEONWORLD, &listener);
  Click(page->Widgets().Get("texture_level_2"));
  // The listener is a local object and the event system is a singleton, so it must be unsubscribed
  // before the test ends or a later event would reach a dead object.
  Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_REFRESH_COMEONWORLD, &listener);
  EXPECT_FALSE(Opened(ViewsName::ClimbingTowerViewModule));
  EXPECT_TRUE(ClimbingTowerDataModule::IsClimbing);
  EXPECT_EQ(entered, 1) << "the menu enters floor 2's level";
}

// The background hides at once, but the view stays open until its closing tweens end, within half
// a second. Clicks can still arrive in that gap.
TEST_F(ClimbingTowerPageTest, ClosingInTheMenuPlaysItsTweensAndIgnoresClicksMeanwhile) {
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Frame();
  Click(page->Widgets().Get("close"));
  EXPECT_TRUE(page->isCloseAniPlayed);
  EXPECT_FALSE(page->Widgets().Shown("all_bg"));
  // Five keys and no health would normally allow a refill, so only the running close can refuse
  // it.
  PropUtil::Set_YaoShi(5);
  PropUtil::health(0);
  Click(page->Widgets().Get("btn_fill"));
  Click(page->Widgets().Get("texture_level_1"));
  EXPECT_EQ(PropUtil::health(), 0) << "a refill during the close is ignored";
  EXPECT_FALSE(ClimbingTowerDataModule::IsClimbing);
  EXPECT_TRUE(Opened(ViewsName::ClimbingTowerViewModule));
  Seconds(0.5f);
  EXPECT_FALSE(Opened(ViewsName::ClimbingTowerViewModule));
}

TEST_F(ClimbingTowerPageTest, TheFinishedTowerShowsEveryFloorFullAndItsClosingLine) {
  // Half way is recorded and marked as played first, so the finish of the top floor owes one row
  // and leads past floor 6.
  Played(6, 60);
  ClimbingTowerDataModule::StorePhase(Phase::Play);
  Played(6, 100);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Seconds(2.2f);
  CloseGiftBox();
  EXPECT_TRUE(tower->IsOver());
  EXPECT_FALSE(page->Widgets().Shown("health"));
  EXPECT_FALSE(page->Widgets().Shown("btn_fill"));
  EXPECT_EQ(page->Widgets().Text("label_explain"), Text(376));
  CloseScreen(ViewsName::ClimbingTowerViewModule);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Frame();
  // After reopening, a single frame is enough for exact full masks: nothing is left to animate.
  for (int floor = 1; floor <= 6; ++floor) EXPECT_EQ(MaskOf(floor), 1.0f) << floor;
  EXPECT_FALSE(HandShown());
}

// The health has already lost the point for the death, so the dialog adds it back: 2 stored is
// shown as 3/5.
TEST_F(ClimbingTowerPageTest, TheLeaveDialogShowsTheHealthBeforeTheDeathAndLeavesForTheResult) {
  ClimbingTowerDataModule::IsClimbing = true;
  PropUtil::health(2);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, ClimbTowerRetainViewModule::eOpenType::ClimbTower);
  ASSERT_TRUE(Opened(ViewsName::ClimbTowerRetainViewModule));
  EXPECT_EQ(retain->Widgets().Text("health_num"), "3/5");
  EXPECT_EQ(retain->Widgets().Text("title"), Text(378) + "\n" + Text(379));
  Click(retain->Widgets().Get("think_again"));
  EXPECT_FALSE(Opened(ViewsName::ClimbTowerRetainViewModule));
  Frame();
  // Leaving with no health left opens the tower page beside the result.
  PropUtil::health(0);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, 0);
  // Opened so that the test can see the leave button close this screen as well as the dialog.
  Views().OpenView(ViewsName::InSituResurrectionViewModule);
  Click(retain->Widgets().Get("play"));
  EXPECT_FALSE(Opened(ViewsName::InSituResurrectionViewModule));
  EXPECT_FALSE(Opened(ViewsName::ClimbTowerRetainViewModule));
  EXPECT_TRUE(Opened(ViewsName::ResultNormalViewModule));
  EXPECT_TRUE(Opened(ViewsName::ClimbingTowerViewModule));
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Negative time is held at zero, and hours
// neither wrap at 24 nor stop at two digits.
TEST(ClimbingTowerMonoTest, TheClockAndTheGiftBoxShake) {
  EXPECT_EQ(ClimbingTowerMono::ClockText(3725), "01:02:05");
  EXPECT_EQ(ClimbingTowerMono::ClockText(59), "00:00:59");
  EXPECT_EQ(ClimbingTowerMono::ClockText(-4), "00:00:00");
  EXPECT_EQ(ClimbingTowerMono::ClockText(100 * 3600), "100:00:00");
  struct Gift {
    int floor, current;
    const char* picture;
  };
  // The colour goes by pairs of floors: green for 1 and 2, blue for 3 and 4, red for 5 and 6. A
  // box is open once the current floor is above it, so 7, the finished tower, opens even the box
  // of floor 6.
  for (const Gift g : {Gift{1, 1, "Icon/green_box_close"}, Gift{2, 3, "Icon/green_box_open"}, Gift{3, 3, "Icon/blue_box_close"},
                       Gift{4, 7, "Icon/blue_box_open"}, Gift{5, 5, "Icon/red_box_close"}, Gift{6, 7, "Icon/red_box_open"}}) {
    EXPECT_STREQ(ClimbingTowerViewModule::GiftPicture(g.floor, g.current), g.picture) << g.floor << " on " << g.current;
  }
}

}  // namespace
