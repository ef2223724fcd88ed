// The collection event, switched on for the test: the tiers by fragment count, each taken once; the gauge's
// fill and marks; the clock's day and hour forms and the over text; the reset of the event keys by the
// activity number; the free button's three roads; and the pop-up of the first fragment.

#include <gtest/gtest.h>

#include <chrono>

#include "app/framework/text_format.h"
#include "engine/ui/ui_sprite.h"
#include "run/collect_managers.h"
#include "run/game_manager.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "store_fixture.h"
#include "ui/home/login_view_module.h"
#include "ui/store/first_collect_frag_ui.h"
#include "ui/store/present_gift_data_module.h"
#include "ui/store/present_gift_view_module.h"
#include "ui/store/receive_collection_reward_view_module.h"

namespace {

using namespace store_test;
using User::Collect::CollectDataManager;
using Open = PresentGiftViewModule::EOpenType;

// Plays the collection event from the stored fragment flags to the gifts, the clock and the ways
// out of the screen. Three pieces of state join the tests: the static switch, the saved event
// keys, and level 35's flags, from which the fragment count is read. A test writes these first,
// then opens the screen, taps its widgets and compares the stock, the sprites or the open views.
// The gauge's sums and the clock's text are also called directly, with values that would be slow
// to reach through the screen.
class PresentGiftTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    PresentGiftDataModule::m_SwitchedOn = true;
    gift = Data<PresentGiftDataModule>(DataNames::PresentGiftDataModule);
    screen = View<PresentGiftViewModule>(ViewsName::PresentGiftViewModule);
    reward = View<ReceiveCollectionRewardViewModule>(ViewsName::ReceiveCollectionRewardViewModule);
    first = View<FirstCollectFragUI>(ViewsName::FirstCollectFragUI);
    home = View<LoginViewModule>(ViewsName::LoginViewModule);
    // Puts the event keys back to their start, so that no tier counts as taken when a test begins.
    PresentGiftDataModule::ResetForActivity("");
  }
  void TearDown() override {
    // The switch is static and outlives the fixture; left on, it would carry over into later tests
    // of the same program.
    PresentGiftDataModule::m_SwitchedOn = false;
    StoreTest::TearDown();
  }
  // Level 35's stored collectibles with `taken` of them taken.
  static void Fragments(int taken) {
    std::string flags;
    // Sixteen flags with commas between them, the first `taken` of them 1: Fragments(3) gives
    // "1,1,1,0" and so on. A number above 16 still gives sixteen flags, all of them 1.
    for (int i = 0; i < 16; ++i) flags += std::string(i ? "," : "") + (i < taken ? "1" : "0");
    EncodeConfig::setConfig(CollectDataManager::TakenKey(35), flags);
  }
  void OpenEvent(Open type = Open::Login) {
    // The type records where the screen was opened from, and the free button later picks its road
    // by it, so it is set before the opening. A failed ASSERT below leaves only this helper; the
    // calling test runs on.
    screen->type = type;
    Views().OpenView(ViewsName::PresentGiftViewModule);
    ASSERT_TRUE(Opened(ViewsName::PresentGiftViewModule));
  }
  const ScreenWidgets& W() const { return screen->Widgets(); }

  PresentGiftDataModule* gift = nullptr;
  std::shared_ptr<PresentGiftViewModule> screen;
  std::shared_ptr<ReceiveCollectionRewardViewModule> reward;
  std::shared_ptr<FirstCollectFragUI> first;
  std::shared_ptr<LoginViewModule> home;
};

TEST_F(PresentGiftTest, TheEventIsOffInThisBuild) {
  // SetUp has switched the event on, so it is switched off again here. Without the switch the
  // event neither runs nor can be started.
  PresentGiftDataModule::m_SwitchedOn = false;
  EXPECT_FALSE(PresentGiftDataModule::IsInActivity());
  EXPECT_FALSE(PresentGiftDataModule::CanActive());
}

TEST_F(PresentGiftTest, TheFragmentCountOpensTheTiers) {
  struct Case {
    int fragments;
    bool low, medium, high;
  };
  // The rows stand on both sides of each threshold: 2 and 3 for the low tier, 7 and 8 for the
  // medium, 14 and 15 for the high. Tiers add up, so 8 fragments light low and medium together.
  const Case cases[] = {{2, false, false, false}, {3, true, false, false},  {7, true, false, false},
                        {8, true, true, false},   {14, true, true, false},  {15, true, true, true},
                        {16, true, true, true}};
  for (const Case& c : cases) {
    Fragments(c.fragments);
    EXPECT_EQ(PresentGiftDataModule::GetFragNum(), c.fragments);
    OpenEvent();
    EXPECT_EQ(W().Shown("sprite_low_light"), c.low) << c.fragments;
    EXPECT_EQ(W().Shown("sprite_medium_light"), c.medium) << c.fragments;
    EXPECT_EQ(W().Shown("sprite_high_light"), c.high) << c.fragments;
    // A closed tier takes no click.
    const int shields = PropsShield::ShieldLeft();
    // Only the row with 2 fragments taps here. A tap in the other rows would take the gift, add
    // shields and open the reward screen.
    if (!c.low) Tap(W(), "sprite_low_gift");
    EXPECT_EQ(PropsShield::ShieldLeft(), shields);
    EXPECT_EQ(W().Text("label_title"), Text(271));
    EXPECT_EQ(W().Text("label_subtitle"), Text(272));
    CloseAll();
  }
}

TEST_F(PresentGiftTest, EachTierIsTakenOnceWithItsGoodsAndLayout) {
  // Fifteen fragments open all three tiers at once, so the tiers can be taken one after another in
  // a single opening.
  Fragments(15);
  EventLog log{LocalMessageType::CC_RECEIVE_GIFT};
  OpenEvent();
  // The stock is read before the first tap and later checks compare differences, so what the
  // player holds at the start does not matter.
  const int shields = PropsShield::ShieldLeft();
  const int hearts = PropUtil::Get_Fuhuo();
  const int keys = PropUtil::Get_YaoShi();
  Tap(W(), "sprite_low_gift");
  EXPECT_EQ(PropsShield::ShieldLeft() - shields, 3);
  EXPECT_EQ(PropUtil::Get_Fuhuo() - hearts, 4);
  EXPECT_TRUE(PresentGiftDataModule::HaveLowGift());
  ASSERT_TRUE(Opened(ViewsName::ReceiveCollectionRewardViewModule));
  EXPECT_TRUE(reward->Widgets().Shown("lowreward"));
  EXPECT_EQ(reward->Widgets().Text("label_title"), Text(273));
  EXPECT_EQ(log.Count(LocalMessageType::CC_RECEIVE_GIFT), 1);
  EXPECT_FALSE(W().Shown("sprite_low_light"));
  EXPECT_EQ(W().Sprite("sprite_low_gift")->SpriteName(), "pg_low_gift_open");
  EXPECT_EQ(W().Sprite("sprite_low_gift")->Width(), 123);
  EXPECT_EQ(W().Sprite("sprite_low_gift")->Height(), 106);
  EXPECT_EQ(W().Text("label_subtitle"), Text(277));
  // The subtitle is Text(272) on a fresh opening. Once a gift is taken it becomes Text(277), the
  // over text, and the clock label goes with it.
  EXPECT_FALSE(W().Shown("label_time"));
  EXPECT_FALSE(screen->Mono()->mTimeCorrect);
  Tap(reward->Widgets(), "btn_get");
  EXPECT_FALSE(Opened(ViewsName::ReceiveCollectionRewardViewModule));
  Frame();

  Tap(W(), "sprite_low_gift");
  EXPECT_EQ(PropsShield::ShieldLeft() - shields, 3) << "taken once";

  Tap(W(), "sprite_medium_gift");
  EXPECT_EQ(PropUtil::Get_YaoShi() - keys, 3);
  // Still counted from the first reading: 3 shields from the low gift and 6 from the medium one
  // make 9.
  EXPECT_EQ(PropsShield::ShieldLeft() - shields, 9);
  EXPECT_TRUE(reward->Widgets().Shown("mediumreward"));
  CloseScreen(ViewsName::ReceiveCollectionRewardViewModule);

  // A new opening shows the taken tiers opened and without their lights.
  CloseAll();
  OpenEvent();
  EXPECT_EQ(W().Sprite("sprite_medium_gift")->SpriteName(), "pg_medium_gift_open");
  EXPECT_FALSE(W().Shown("sprite_medium_light"));
  EXPECT_TRUE(W().Shown("sprite_high_light"));
  // The tier was taken in the earlier opening. The tap must leave the keys at 3, which shows that
  // the taken state is saved and not held by the screen.
  Tap(W(), "sprite_medium_gift");
  EXPECT_EQ(PropUtil::Get_YaoShi() - keys, 3);
}

TEST_F(PresentGiftTest, TheHighGiftGrantsTheSkinOnlyToAPlayerWithoutIt) {
  // The pass without the skin has to come first, because its gift leaves the player owning it.
  for (const bool owned : {false, true}) {
    // The first pass takes the high gift. Unless the event keys start again, the second tap would
    // find the tier taken and give nothing.
    PresentGiftDataModule::ResetForActivity("");
    if (owned) PropUtil::AddBall(PropUtil::ID_SnowBall);
    Fragments(15);
    OpenEvent();
    Tap(W(), "sprite_high_gift");
    EXPECT_TRUE(PropUtil::HasBall(PropUtil::ID_SnowBall));
    EXPECT_TRUE(PresentGiftDataModule::HaveHighGift());
    EXPECT_TRUE(reward->Widgets().Shown("highreward")) << owned;
    CloseAll();
  }
}

TEST_F(PresentGiftTest, TheGaugeFillsToTheFragmentCountAndLightsItsMarks) {
  struct Fill {
    int fragments;
    float fill;
    int marks;
  };
  // From 1 to 14 fragments the listed fills rise by 0.06 each: 0.14 + 7 x 0.06 = 0.56 for 8, and
  // 0.14 + 13 x 0.06 = 0.92 for 14. Fifteen fills the gauge, and 20 is held at the same 1.0 and 15
  // marks. An empty count still shows 0.07.
  for (const Fill f : {Fill{0, 0.07f, 0}, Fill{1, 0.14f, 1}, Fill{8, 0.56f, 8}, Fill{14, 0.92f, 14},
                       Fill{15, 1.0f, 15}, Fill{20, 1.0f, 15}}) {
    EXPECT_NEAR(PresentGiftMono::TargetFill(f.fragments), f.fill, 1e-5f) << f.fragments;
    EXPECT_EQ(PresentGiftMono::LitMarks(PresentGiftMono::TargetFill(f.fragments)), f.marks) << f.fragments;
  }
  // Marks are worked out from the fill and not from the count, so they light while the gauge is
  // moving. The last one lights before the gauge is full, and the first is still dark at 0.129.
  EXPECT_EQ(PresentGiftMono::LitMarks(0.97f), 15);
  EXPECT_EQ(PresentGiftMono::LitMarks(0.129f), 0);

  Fragments(8);
  OpenEvent();
  Frame();
  auto* gauge = W().Sprite("sprite_snow_gauge_front");
  // The fill begins at the empty level of 0.07; the tolerance leaves room for what the first frame
  // adds.
  EXPECT_NEAR(gauge->FillAmount(), 0.07f, 0.01f);
  Seconds(1.0f);
  // Half the way after 1 s, about 0.315, so the whole fill takes 2 s. The further 1.2 s below
  // carry it past its end, where it must rest at 0.56.
  EXPECT_NEAR(gauge->FillAmount(), 0.07f + (0.56f - 0.07f) * 0.5f, 0.01f);
  Seconds(1.2f);
  EXPECT_NEAR(gauge->FillAmount(), 0.56f, 1e-4f);
  // A lit mark shows the arrival sprite in white; the others keep the template's dim tint.
  EXPECT_EQ(W().Sprite("mark_8")->SpriteName(), "pg_normal_arrive");
  // White has a full green channel and the dim tint does not, so this one channel tells a lit mark
  // from an unlit one.
  EXPECT_EQ(W().Sprite("mark_8")->GetColor().g, 1.0f);
  EXPECT_LT(W().Sprite("mark_9")->GetColor().g, 1.0f);
}

TEST_F(PresentGiftTest, TheClockShowsDaysThenHoursThenTheOverText) {
  using std::chrono::hours;
  using std::chrono::minutes;
  using std::chrono::seconds;
  PresentGiftMono mono;
  struct Case {
    PresentGiftMono::EPGTime type;
    TimeSpan left;
    std::string shown;
  };
  const auto activity = PresentGiftMono::EPGTime::activityui;
  const auto login = PresentGiftMono::EPGTime::login;
  // Up to and including 72 hours the clock counts hours, which are not broken into days or padded
  // with zeros: 47:5:9. Beyond that it counts days, rounded up, so 73 hours show as 4. The type
  // changes the wording: login shows the bare hour form, and has a day text of its own. A negative
  // span gives the over text.
  const Case cases[] = {
      {activity, hours(47) + minutes(5) + seconds(9), FormatText(Text(280), {"47:5:9"})},
      {login, hours(47) + minutes(5) + seconds(9), "47:5:9"},
      {activity, hours(72), FormatText(Text(280), {"72:0:0"})},
      {activity, hours(73), FormatText(Text(279), {"4"})},
      {login, hours(73), FormatText(Text(281), {"4"})},
      {activity, -seconds(1), Text(277)},
  };
  for (const Case& c : cases) {
    mono.type = c.type;
    EXPECT_EQ(mono.ClockText(c.left), c.shown) << c.left.TotalHours();
  }

  // Starts the event before the screen opens, so that the clock has an end to count to: seven days
  // on, as the label shows.
  PresentGiftDataModule::Active();
  EXPECT_EQ(Plain(Key::KEY_COLLECTION_ACTIVITY_ON), "1");
  OpenEvent();
  Frame();
  EXPECT_EQ(W().Text("label_time"), FormatText(Text(279), {"7"}));
  // One hour past the seven days. The screen stays open, and the next frame alone changes its
  // label to the over text.
  Hours(24 * 7 + 1);
  Frame();
  EXPECT_EQ(W().Text("label_time"), Text(277));
}

TEST_F(PresentGiftTest, TheEventKeysStartAgainForANewActivityNumberOrNone) {
  // Stores the number 3, which is what makes the second call with 3 leave the keys alone. A gift
  // taken within one activity so stays taken.
  PresentGiftDataModule::ResetForActivity("3");
  PresentGiftDataModule::Active();
  SetPlain(Key::KEY_RECEIVE_LOW_REWARD, "1");
  PresentGiftDataModule::ResetForActivity("3");
  EXPECT_TRUE(PresentGiftDataModule::HaveLowGift()) << "the same activity keeps its keys";
  EXPECT_EQ(Plain(Key::KEY_COLLECTION_ACTIVITY_ON), "1");
  for (const char* number : {"4", ""}) {
    // Taken again in each pass, so that the cleared key is the work of this pass's reset.
    SetPlain(Key::KEY_RECEIVE_LOW_REWARD, "1");
    PresentGiftDataModule::ResetForActivity(number);
    EXPECT_FALSE(PresentGiftDataModule::HaveLowGift()) << number;
    EXPECT_EQ(Plain(Key::KEY_COLLECTION_ACTIVITY_ON), "0");
    EXPECT_EQ(Plain(Key::KEY_COLLECTION_END_TIME), "");
    EXPECT_EQ(Plain(Key::KEY_COLLECTION_ACTIVITY_FLAG), number);
  }
}

TEST_F(PresentGiftTest, TheFreeButtonGoesToLevelThirtyFiveByItsOpenersRoad) {
  struct Case {
    Open type;
    int world;
    bool leavesRun, homeOpens, stays;
  };
  // Login closes the event and opens the home screen. The other two openers send the escape event
  // once and leave the event screen open, unless the run is already in level 35: then there is
  // nowhere to go and the screen only closes.
  const Case cases[] = {
      {Open::Login, 2, false, true, false},
      {Open::SelectRole, 2, true, false, true},
      {Open::Result, 2, true, false, true},
      {Open::Result, 35, false, false, false},
  };
  for (const Case& c : cases) {
    GameManager::Record().worldNumStored = c.world;
    // A value no road writes, so a stored 35, or the lack of one, can be told afterwards.
    home->m_NextToLevel = -1;
    // Made anew for each row, so an escape event from an earlier row is not counted.
    EventLog log{LocalMessageType::CC_GAME_ESC};
    OpenEvent(c.type);
    Tap(W(), "btn_free");
    EXPECT_EQ(log.Count(LocalMessageType::CC_GAME_ESC), c.leavesRun ? 1 : 0) << static_cast<int>(c.type);
    EXPECT_EQ(Opened(ViewsName::LoginViewModule), c.homeOpens);
    EXPECT_EQ(Opened(ViewsName::PresentGiftViewModule), c.stays);
    // The home screen takes its next level as it opens; the run's roads leave it for the menu.
    if (c.leavesRun) {
      EXPECT_EQ(home->m_NextToLevel, 35);
    } else if (!c.homeOpens) {
      EXPECT_EQ(home->m_NextToLevel, -1);
    }
    CloseAll();
  }
}

TEST_F(PresentGiftTest, TheFirstFragmentPopupLeadsToTheEventAsFromAResult) {
  // The amount travels by event: the data module keeps it in mAddNum, and the pop-up reads it when
  // it opens. The event therefore has to come before the opening.
  Bus().DispatchEvent(LocalMessageType::CC_COLLECT_DATA, 2);
  EXPECT_EQ(gift->mAddNum, 2);
  Views().OpenView(ViewsName::FirstCollectFragUI);
  EXPECT_EQ(first->Widgets().Text("label_num"), "x 2");
  EXPECT_EQ(first->Widgets().Text("ButtonNameLabel"), Text(275));
  Tap(first->Widgets(), "close");
  EXPECT_FALSE(Opened(ViewsName::FirstCollectFragUI));
  EXPECT_FALSE(Opened(ViewsName::PresentGiftViewModule));
  Frame();

  // Set to another opener on purpose, so that finding Result below proves the button wrote it.
  screen->type = Open::Login;
  Views().OpenView(ViewsName::FirstCollectFragUI);
  Tap(first->Widgets(), "KnowButton");
  EXPECT_FALSE(Opened(ViewsName::FirstCollectFragUI));
  EXPECT_TRUE(Opened(ViewsName::PresentGiftViewModule));
  EXPECT_EQ(screen->type, Open::Result);
  Tap(W(), "FAQ");
  EXPECT_EQ(YesDialog(), Text(276));
}

}  // namespace
