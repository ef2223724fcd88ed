// The offer cards of the normal result screen: which cards are built and in which order by the opening
// count and the network, each card's test, faces and schemes, the actions, the video rewards (scenes 7
// and 9 only, one video per card per opening), removals closing the gap and the drag feedback.

#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/framework/text_format.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "results_fixture.h"
#include "run/game_hud.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "ui/results/level_reward_data_module.h"
#include "ui/results/level_reward_view_module.h"
#include "ui/results/result_normal_view_module.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/store/shopping_view_module.h"

namespace {

using results_test::ResultsTest;
using Screen = ResultNormalViewModule;
using Item = Screen::eRecommendItem;
using Check = Screen::eRecommendState;
using Key = EncodeConfig::Key;

// Sets the state in which the video, role, level and tower cards can all be built: level 2, tower
// floor 1, not climbing, no first win, videos ready. A test then takes away or adds the one
// condition it is about, before it opens the screen.
class CardsTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    screen = results_test::View<Screen>(ViewsName::ResultNormalViewModule);
    for (const char* name : {ViewsName::TicketsUseUpViewModule, ViewsName::ClimbingTowerViewModule,
                             ViewsName::VeylandSaleViewModule}) {
      results_test::RegisterPlain(name);
    }
    tower = results_test::Data<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
    results_test::Data<LevelRewardDataModule>(DataNames::LevelRewardDataModule);
    results_test::View<LevelRewardViewModule>(ViewsName::LevelRewardViewModule);
    // Any unfinished floor would do; on floor 7 the tower counts as finished and its card is left
    // out.
    tower->CurrentLevelIndex(1);
    // A static flag, so it outlives a test. While it is true an opening builds no cards at all.
    ClimbingTowerDataModule::IsClimbing = false;
    GameHud::worldJustCompleted = false;
    GameManager::Record().worldNumStored = 2;
    VideosReady(true);
  }
  void TearDown() override {
    // The replay test leaves this static flag set; without the reset it would leak into the next
    // test.
    GameManager::endGame = false;
    ResultsTest::TearDown();
  }
  // Opens the screen as its n-th opening.
  void OpenAs(int opening) {
    // The opening counts itself, so the stored number has to be one lower: for the third opening 2
    // is stored.
    result->mOpenTimes = opening - 1;
    Views().OpenView(ViewsName::ResultNormalViewModule);
  }
  std::vector<Item> Order() const { return screen->CardOrder(); }
  // Keeps the sequence of the given order and ignores the sequence of the kinds, so the result
  // shows how the wanted cards stand to each other. A kind that was not built is simply missing
  // from it.
  static std::vector<Item> Only(const std::vector<Item>& order, std::initializer_list<Item> kinds) {
    std::vector<Item> kept;
    for (Item item : order) {
      if (std::find(kinds.begin(), kinds.end(), item) != kinds.end()) kept.push_back(item);
    }
    return kept;
  }
  // Bound to one card's own tree, because the cards share widget names such as "btn_item". The
  // card must exist, so callers check Has first where that is in doubt.
  ScreenWidgets CardWidgets(Item item) const {
    ScreenWidgets w;
    w.Bind(screen->Card(item));
    return w;
  }
  bool Has(Item item) const { return screen->Card(item) != nullptr; }

  std::shared_ptr<Screen> screen;
  ClimbingTowerDataModule* tower = nullptr;
};

TEST_F(CardsTest, TheVideoAndRoleCardsAreOrderedByTheOpeningCount) {
  struct Case {
    int opening;
    std::vector<Item> top;
  };
  // Openings 3 and 14 put the role card before the two video cards; 1, 5 and 10 put it after them.
  // The shield card precedes the revive card in both arrangements.
  const Case cases[] = {{3, {Item::Role, Item::ShieldAd, Item::ReviveAd}},
                        {14, {Item::Role, Item::ShieldAd, Item::ReviveAd}},
                        {1, {Item::ShieldAd, Item::ReviveAd, Item::Role}},
                        {5, {Item::ShieldAd, Item::ReviveAd, Item::Role}},
                        {10, {Item::ShieldAd, Item::ReviveAd, Item::Role}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opening);
    OpenAs(c.opening);
    EXPECT_TRUE(result->mIsRecommendScrollActive);
    const auto order = Order();
    // Compares only how these three stand to each other; the check of the last three entries then
    // proves that no other card comes after them.
    EXPECT_EQ(Only(order, {Item::Role, Item::ShieldAd, Item::ReviveAd}), c.top);
    // The keyed cards after them stand above them, the sale last of all on top.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(std::vector<Item>(order.end() - 3, order.end()), c.top) << "the three lowest keys";
    // The list is built at an opening, so the screen has to close before the next count can take
    // effect.
    CloseAll();
  }
}

TEST_F(CardsTest, OfflineOnlyTheOfflineCardsAreBuiltAndTheRoleCardSitsBelowThem) {
  // Has to come before the opening: going offline later does not take away cards that are already
  // built.
  Online(false);
  OpenAs(3);
  const auto order = Order();
  // An assertion that ends the test, because back() on an empty vector is undefined.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), Item::Role) << "no key: below every keyed card";
  EXPECT_FALSE(Has(Item::ShieldAd));
  EXPECT_FALSE(Has(Item::ReviveAd));
  EXPECT_TRUE(Has(Item::Level));
  EXPECT_TRUE(Has(Item::ClimbTower));
  // A tap on a video card does nothing offline; none is here, and the role card opens the gallery.
  Click(CardWidgets(Item::Role).Get("btn_item"));
  EXPECT_TRUE(Opened(ViewsName::RoleFragCollectViewModule));
}

TEST_F(CardsTest, CardTestsAnswerByLevelTowerAndSaleWindow) {
  struct Case {
    const char* name;
    int world;
    int towerFloor;
    // No value means that no start is stored. A negative number lies ahead: -2 gives now minus -2
    // hours, a start two hours from now.
    std::optional<int> saleStartedHoursAgo;
    bool level, climb, sale;
  };
  // Each row after the first changes one condition and may change only the card that depends on
  // it: level 53 drops the level card, floor 7 the tower card. A sale shows 24 hours after its
  // start, but neither after 73 hours nor before it begins.
  const Case cases[] = {
      {"an ordinary level", 2, 1, std::nullopt, true, true, false},
      {"level 53", 53, 1, std::nullopt, false, true, false},
      {"the tower finished", 2, 7, std::nullopt, true, false, false},
      {"a sale started a day ago", 2, 1, 24, true, true, true},
      {"a sale over", 2, 1, 73, true, true, false},
      {"a sale not started yet", 2, 1, -2, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Record().worldNumStored = c.world;
    tower->CurrentLevelIndex(c.towerFloor);
    std::string start;
    if (c.saleStartedHoursAgo) {
      start = DateTimeTool::DateTimeToString(DateTimeTool::NowTime() - std::chrono::hours(*c.saleStartedHoursAgo),
                                             "yyyy-MM-dd HH:mm:ss");
    }
    // Written in every round, as empty text too, so that the start of an earlier case cannot
    // decide a later one.
    EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME, start);
    OpenAs(1);
    EXPECT_EQ(Has(Item::Level), c.level);
    EXPECT_EQ(Has(Item::ClimbTower), c.climb);
    EXPECT_EQ(Has(Item::SaleLevels), c.sale);
    CloseAll();
  }
  // A start that cannot be read as a date counts as no sale configured.
  EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME, "not a date");
  EXPECT_EQ(screen->CheckRecommendSaleLevels(), Check::NotConfig);
  // In the tower there is no list at all.
  ClimbingTowerDataModule::IsClimbing = true;
  // The climbing flag is still set when the test ends; SetUp clears it for the next one.
  OpenAs(1);
  EXPECT_TRUE(screen->mRecommendDic.empty());
  EXPECT_FALSE(result->mIsRecommendScrollActive);
}

TEST_F(CardsTest, TheVideoCardsStepAsideOnAFirstWinOrWithoutVideos) {
  GameHud::worldJustCompleted = true;
  // A first win needs both the flag of a just completed world and a zero pass mark. The key ends
  // in 2 because SetUp stored level 2.
  PlayerPrefences::SetInt("Pass_Level2", 0);
  EXPECT_EQ(screen->CheckRecommendShield(), Check::FirstWin);
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::FirstWin);
  GameHud::worldJustCompleted = false;
  VideosReady(false);
  EXPECT_EQ(screen->CheckRecommendShield(), Check::NoADs);
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::NoADs);
  Online(false);
  // Videos are still switched off here, so this answer also shows that the connection is tested
  // before the videos.
  EXPECT_EQ(screen->CheckRecommendShield(), Check::NoInternet);
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::NoInternet);
}

TEST_F(CardsTest, TwoReviveVideosWithin24HoursHideTheCardUntil24HoursAfterTheSecond) {
  // Text that is no integer falls back to 2, the limit that the rest of this test counts with.
  EXPECT_EQ(Screen::ReviveVideoLimit("two"), 2) << "a limit that is no integer";
  EXPECT_EQ(Screen::ReviveVideoLimit("3"), 3);
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::Ok_Revive);
  OpenAs(1);
  const int hearts = PropUtil::Get_Fuhuo();
  // The reward is called directly, not through the button, because a card takes only one video per
  // opening and this test needs two.
  screen->Ads_Call_Success(static_cast<int>(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2));
  EXPECT_EQ(PropUtil::Get_Fuhuo(), hearts + 2);
  // Still inside the 24 hours, but one video is below the limit of two, so the card stays
  // available.
  Hours(20);
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::Ok_Revive);
  screen->Ads_Call_Success(static_cast<int>(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2));
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::ShowOutADs);
  // The store reads the same window, its start in ticks since 0001-01-01, and agrees.
  EXPECT_FALSE(ShoppingViewModule::getCanShowFuHuoAd());
  // Now 43 hours after the first video and 23 after the second. A window still counted from the
  // first video would have ended long ago.
  Hours(23);
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::ShowOutADs) << "the window restarted at the second video";
  EXPECT_FALSE(ShoppingViewModule::getCanShowFuHuoAd());
  // That makes 25 hours since the second video, so the window is over and both screens offer the
  // video again.
  Hours(2);
  EXPECT_EQ(screen->CheckRecommendRevive(), Check::Ok_Revive);
  EXPECT_TRUE(ShoppingViewModule::getCanShowFuHuoAd());
}

TEST_F(CardsTest, TheReviveWindowIsKeptInTicksSinceYearOneAndTheStoreReadsItAlike) {
  // Takes the time from the same clock as the code under test, so stored ticks and expected ticks
  // can be compared exactly.
  const auto ticksAgo = [](int hours) {
    return Persistant::DateTime::TicksOf(DateTimeTool::NowTime() - std::chrono::hours(hours));
  };
  OpenAs(1);
  screen->Ads_Call_Success(static_cast<int>(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2));
  // The stored form is the window's start in ticks, a comma and the number of videos in it. The
  // comparison is exact, so the clock must not move between the video and this line.
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, ""), std::to_string(ticksAgo(0)) + ",1");
  EXPECT_TRUE(ShoppingViewModule::getCanShowFuHuoAd());
  screen->Ads_Call_Success(static_cast<int>(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO_2));
  EXPECT_FALSE(ShoppingViewModule::getCanShowFuHuoAd()) << "the store counts the card's two videos";
  // A window written in that form (as a restored save holds it) decides the card the same way.
  struct Case {
    const char* name;
    int hoursAgo;
    int videos;
    Check expected;
  };
  // The card is hidden only if both hold: the window is younger than 24 hours and it has its two
  // videos. The second and third rows each break one of the two.
  const Case cases[] = {
      {"an hour ago, at the limit", 1, 2, Check::ShowOutADs},
      {"an hour ago, below the limit", 1, 1, Check::Ok_Revive},
      {"a day and an hour ago, at the limit", 25, 2, Check::Ok_Revive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the window left by the two videos above, so each row is judged by its own text
    // alone.
    EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME,
                                   std::to_string(ticksAgo(c.hoursAgo)) + "," + std::to_string(c.videos));
    EXPECT_EQ(screen->CheckRecommendRevive(), c.expected);
    // The store has to give the same answer as the card for each stored text, since both read this
    // one key.
    EXPECT_EQ(ShoppingViewModule::getCanShowFuHuoAd(), c.expected == Check::Ok_Revive);
  }
}

TEST_F(CardsTest, FacesCaptionsAndSchemes) {
  // These four values bring up the recommended level's card: already shown, gift not yet taken,
  // level 5, progress 4. They must be stored before the opening that builds the cards.
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  EncodeConfig::SetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0");
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "5");
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "4");
  OpenAs(1);
  struct Case {
    Item item;
    const char* picture;
    const char* sprite;
    // A negative number skips the title check. The recommended level needs that because it hides
    // label_title and uses the label in its own container.
    int title;
    const char* caption;
    int captionText;
    const Screen::ButtonScheme* scheme;
  };
  const Case cases[] = {
      {Item::ShieldAd, "sprite_goods", "shield_1", 84, "label_video", 262, &Screen::kGold},
      {Item::ReviveAd, "sprite_goods", "fuhuo", 214, "label_video", 262, &Screen::kGold},
      {Item::Role, "sprite_ball", nullptr, 241, "label_normal", 275, &Screen::kBlue},
      {Item::Level, "texture_goods", "Icon/newlevel", 10053, "label_normal", 162, &Screen::kGrey},
      {Item::ClimbTower, "texture_goods", "Icon/climb_tower", 371, "label_normal", 275, &Screen::kBlue},
      {Item::RecommendLevel, "texture_goods", "Icon/red_box_close", -1, "label_normal", 162, &Screen::kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    // Ends the test before the widgets are bound to a card that is not there.
    ASSERT_TRUE(Has(c.item));
    const ScreenWidgets w = CardWidgets(c.item);
    EXPECT_TRUE(w.Shown(c.picture));
    if (c.sprite) { EXPECT_EQ(w.Sprite(c.picture)->SpriteName(), c.sprite); }
    if (c.title >= 0) { EXPECT_EQ(w.Text("label_title"), Text(c.title)); }
    EXPECT_TRUE(w.Shown(c.caption));
    EXPECT_EQ(w.Text(c.caption), Text(c.captionText));
    auto* button = w.Component<engine::UIButton>("btn_item");
    EXPECT_EQ(button->DefaultColor(), c.scheme->normal);
    // A scheme has only two colours for four button states: hover repeats the normal colour and
    // disabled repeats the pressed one.
    EXPECT_EQ(button->HoverColor(), c.scheme->normal);
    EXPECT_EQ(button->PressedColor(), c.scheme->pressed);
    EXPECT_EQ(button->DisabledColor(), c.scheme->pressed);
  }
  EXPECT_EQ(CardWidgets(Item::ShieldAd).Text("label_num"), "x1");
  EXPECT_EQ(CardWidgets(Item::ReviveAd).Text("label_num"), "x2");
  const ScreenWidgets level = CardWidgets(Item::RecommendLevel);
  EXPECT_TRUE(level.Shown("level_container"));
  EXPECT_FALSE(level.Shown("label_title"));
  // Progress 4 is shown out of 10 and so fills the bar to 4 / 10 = 0.4; the title names level 5
  // through text 10005.
  EXPECT_EQ(level.Text("label_level_num"), "4/10");
  EXPECT_EQ(level.Text("label_title_level"), FormatText(Text(340), {Text(10005)}));
  EXPECT_FLOAT_EQ(level.Component<engine::UIBasicSprite>("sprite_progress_front_level")->FillAmount(), 0.4f);
}

TEST_F(CardsTest, AVideoCardTakesOneVideoAnOpeningAndOnlyScenesSevenAndNineGrant) {
  OpenAs(1);
  const int shields = PropUtil::Get_Shield();
  ScreenWidgets w = CardWidgets(Item::ShieldAd);
  Click(w.Get("btn_item"));
  EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SCENCE_RESULT_SHIED);
  // Ends the video as completed. The tap has recorded the shield scene, and the reward that
  // follows is the one for that scene.
  ADUtils::RewardedVideoCallBack(true);
  EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
  EXPECT_TRUE(w.Shown("label_add"));
  EXPECT_EQ(w.Text("label_add"), "+1");
  EXPECT_FALSE(w.Shown("corner_icon"));
  EXPECT_FALSE(w.Component<engine::UIButton>("btn_item")->IsEnabled());
  // The card is guarded twice: its button is disabled and its tap handler is removed. Enabling the
  // button by hand leaves only the second guard to stop the tap.
  w.Component<engine::UIButton>("btn_item")->SetIsEnabled(true);
  // A marker that a started video would overwrite: if it is still there after the tap, no video
  // was asked for.
  ADUtils::m_RewardType = ADUtils::AD_SENCE::SENCE_IMAGE;
  Click(w.Get("btn_item"));
  EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SENCE_IMAGE) << "its tap handler went with the first video";
  Seconds(1.0f);
  EXPECT_FALSE(w.Shown("label_add")) << "the label goes when its tween ends";
  // Scenes 13 and 14 and a failed video grant nothing.
  const int hearts = PropUtil::Get_Fuhuo();
  for (int scene : {13, 14}) screen->Ads_Call_Success(scene);
  screen->Ads_Call_Failure();
  EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
  EXPECT_EQ(PropUtil::Get_Fuhuo(), hearts);
  // Offline a tap shows nothing.
  CloseAll();
  // Opened again for fresh cards while still online, because an opening without a connection would
  // build no revive card to tap.
  OpenAs(1);
  Online(false);
  ADUtils::m_RewardType = ADUtils::AD_SENCE::SENCE_IMAGE;
  Click(CardWidgets(Item::ReviveAd).Get("btn_item"));
  EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SENCE_IMAGE);
}

TEST_F(CardsTest, TheFullRecommendedLevelOpensTheGiftBoxAndLeavesTheListTheOthersClosingTheGap) {
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  EncodeConfig::SetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0");
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "5");
  // At 10 of 10 the card changes its role: the box is shown open, the caption becomes text 262 and
  // a tap gives the gift instead of leading to a level.
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "10");
  // Already at its highest value, so taking the gift must leave it at 4 and not count on to 5.
  EncodeConfig::SetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "4");
  OpenAs(1);
  ASSERT_TRUE(Has(Item::RecommendLevel));
  const ScreenWidgets card = CardWidgets(Item::RecommendLevel);
  EXPECT_EQ(card.Sprite("texture_goods")->SpriteName(), "Icon/red_box_open");
  EXPECT_EQ(card.Text("label_normal"), Text(262));
  // Taken before the tap, as the tap removes the card; the list must then be shorter by exactly
  // one.
  const size_t before = Order().size();
  Click(card.Get("btn_item"));
  EXPECT_TRUE(Opened(ViewsName::LevelRewardViewModule));
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, ""), "1");
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, ""), "4") << "it stops at 4";
  EXPECT_FALSE(Has(Item::RecommendLevel));
  // The card can no longer be looked up right after the tap, while the positions of the others are
  // read only after two frames.
  Frame();
  Frame();
  const auto order = Order();
  EXPECT_EQ(order.size(), before - 1);
  // The remaining cards stand one cell apart from the top.
  for (size_t i = 0; i < order.size(); ++i) {
    // A cell is 160 high and the list grows downwards: the first card stands at 0, the second at
    // -160, the third at -320. A gap left by the removed card would put those after it one cell
    // too low.
    EXPECT_FLOAT_EQ(screen->Card(order[i])->GetTransform()->LocalPosition().y, -160.0f * static_cast<float>(i));
  }
}

TEST_F(CardsTest, TheRecommendedLevelCardReplaysOrLeavesForItsLevel) {
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  EncodeConfig::SetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0");
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "3");
  // The same number as the stored level from SetUp, which makes the tap a replay. Any other level
  // would take the other way.
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "2");
  OpenAs(1);
  Click(CardWidgets(Item::RecommendLevel).Get("btn_item"));
  EXPECT_FALSE(Opened(ViewsName::ResultNormalViewModule));
  EXPECT_TRUE(GameManager::endGame) << "the current level: a replay";
}

TEST_F(CardsTest, DraggingShowsTheEffectOfItsDirection) {
  OpenAs(1);
  const ScreenWidgets& w = screen->Widgets();
  // The sign of the vertical move picks the effect: a positive one shows the lower effect, a
  // negative one the upper, and showing one hides the other.
  screen->OnDrag(nullptr, {0, 3});
  EXPECT_TRUE(w.Shown("sprite_effect_down"));
  EXPECT_FALSE(w.Shown("sprite_effect_up"));
  // Without vertical movement there is no direction to read, so the effect shown last has to stay
  // and must not flicker off.
  screen->OnDrag(nullptr, {0, 0});
  EXPECT_TRUE(w.Shown("sprite_effect_down")) << "no vertical move changes nothing";
  screen->OnDrag(nullptr, {0, -2});
  EXPECT_TRUE(w.Shown("sprite_effect_up"));
  EXPECT_FALSE(w.Shown("sprite_effect_down"));
  screen->OnDragFinished(nullptr);
  EXPECT_FALSE(w.Shown("sprite_effect_up"));
  EXPECT_FALSE(w.Shown("sprite_effect_down"));
}

}  // namespace
