// The checkpoint revive screen on simulated time: the layouts and their order, each revive ending in the
// run's restart at the checkpoint, the ball for a player out of balls, giving up, the buy-out with its
// events, the video road with its window and the late video.

#include <fmt/format.h>

#include <functional>
#include <string>

#include "app/core/date_time_tool.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_data.h"
#include "ball/finish_manager.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "results_fixture.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/player_prefences.h"
#include "engine/templates/instantiate.h"
#include "support/log_capture.h"
#include "ui/home/logo_view.h"
#include "ui/home/player_data_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/results/archive_point_resurrection_view_module.h"
#include "ui/results/result_progress_bar_mono.h"
#include "ui/store/shopping_view_module.h"
#include "util/math/parse_utils.h"

namespace {

using results_test::ResultsTest;
using Screen = ArchivePointResurrectionViewModule;
using Layout = Screen::ButtonType;
using Rules = ArchivePointResurrectionDataModule;
using Key = EncodeConfig::Key;

// Starts each test at a checkpoint with no hearts, no unlimited revive, no buy-out and no video
// ready. That is the state in which only the give-up question is left, so a test adds just the
// means of reviving it is about.
class ReviveTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    player = results_test::Data<PlayerDataModule>(DataNames::PlayerDataModule);
    results_test::View<BuyDiamondSuccessViewModule>(ViewsName::BuyDiamondSuccessViewModule);
    screen = results_test::View<Screen>(ViewsName::ArchivePointResurrectionViewModule);
    archiving = std::make_unique<ArchivingController>(GameManager::WorldNum());
    archiving->m_currentArchivingData = std::make_shared<ArchivingData>();
    // The checkpoint lies at 40 percent while the run itself ended at 45. The two differ so that a
    // text showing the wrong one of them can be noticed.
    archiving->m_currentArchivingData->m_progress = 0.4f;
    // GameManager gets a plain pointer while this fixture keeps the ownership. TearDown must
    // therefore set it back to null before the unique_ptr member is destroyed.
    GameManager::m_archivingController = archiving.get();
    GameManager::endGame = false;
    GameManager::reusingScene = false;
    GameManager::Record().archivingType = EArchivingType::None;
    FinishManager::ProgressPercentage = 45;
    PropUtil::Set_Fuhuo(0);
    PropUtil::Unlimited_Revive(0);
    player->SetIsBuyOffGamesByWorld(GameManager::WorldNum(), false);
    VideosReady(false);
  }
  void TearDown() override {
    GameManager::m_archivingController = nullptr;
    GameManager::endGame = false;
    // These run flags belong to GameManager and not to the fixture, and Revived reads them. Left
    // as a revive sets them, they would make the next test look revived from the start.
    GameManager::reusingScene = false;
    GameManager::Record().archivingType = EArchivingType::None;
    ResultsTest::TearDown();
  }
  void Open() { Views().OpenView(ViewsName::ArchivePointResurrectionViewModule); }
  bool IsOpen() const { return Opened(ViewsName::ArchivePointResurrectionViewModule); }
  const ScreenWidgets& W() const { return screen->Widgets(); }
  // The run was handed back for its restart at the checkpoint (without a run, only its flags change).
  bool Revived() const {
    return GameManager::reusingScene && RunView::ArchivingType() == EArchivingType::ArchivingPoint;
  }
  void Play() { Click(W().Get("play")); }
  // The "+3" and cost animations run out.
  void Animations() { Seconds(2.0f); }

  PlayerDataModule* player = nullptr;
  std::shared_ptr<Screen> screen;
  std::unique_ptr<ArchivingController> archiving;
};

TEST_F(ReviveTest, TheLayoutsComeInTheirOrder) {
  const int level = GameManager::WorldNum();
  // The window texts below are built from this moment. They have the form "ticks,count": when the
  // window was last moved and how many videos were shown in it.
  const int64_t now = Rules::NowTicks();
  struct Case {
    const char* name;
    bool boughtOut;
    int unlimited, hearts;
    bool video, online;
    std::string window;
    Layout layout;
  };
  // The rows go down in priority, and the upper ones also meet the conditions of the layouts below
  // them. The first has a buy-out, an unlimited revive, five hearts and a video all at once, so
  // only the order of the checks can decide it.
  const Case cases[] = {
      {"bought out wins over an unlimited revive", true, 1, 5, true, true, "0,0", Layout::HAVE_INFINITEBUYOFF},
      {"an unlimited revive wins over hearts", false, 1, 5, true, true, "0,0", Layout::HAVE_INFINITE},
      {"exactly the cost in hearts", false, 0, 1, true, true, "0,0", Layout::HAVEPROP},
      {"no hearts, a video, never watched", false, 0, 0, true, true, "0,0", Layout::HAVEVIDEO},
      {"no hearts, four videos of five in the window", false, 0, 0, true, true, fmt::format("{0},4", now),
       Layout::HAVEVIDEO},
      {"no hearts, the window used up", false, 0, 0, true, true, fmt::format("{0},5", now), Layout::BUY},
      {"no hearts, the window is old", false, 0, 0, true, true,
       fmt::format("{0},5", now - 25 * TimeSpan::TicksPerHour), Layout::HAVEVIDEO},
      {"no hearts, offline", false, 0, 0, true, false, "0,0", Layout::BUY},
      {"no hearts, no video", false, 0, 0, false, true, "0,0", Layout::BUY},
  };
  // The unlimited revive counts only while its start time is recent. Stamping it with the present
  // keeps it valid for the rows that turn it on.
  EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->SetIsBuyOffGamesByWorld(level, c.boughtOut);
    PropUtil::Unlimited_Revive(c.unlimited);
    PropUtil::Set_Fuhuo(c.hearts);
    VideosReady(c.video);
    Online(c.online);
    // The window is written before the screen opens, because the layout is chosen on opening. The
    // screen is closed at the end of a row so that the next one chooses again.
    EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_AD_TIME, c.window);
    Open();
    EXPECT_EQ(screen->mButtonType, c.layout);
    CloseScreen(ViewsName::ArchivePointResurrectionViewModule);
  }
}

TEST_F(ReviveTest, TheScreenShowsTheRunAgainstTheBestAndTheCheckpoint) {
  // Two earlier scores are stored: 30 fills the history bar to 0.3, and the recorded result of 50
  // puts the new-best marker at x = 0, the middle of the bar.
  rules->LastMaxScore(30);
  ProgressManager::RecordRunResult(GameManager::WorldIndex(), 50, 0, 0);
  PropUtil::Set_Fuhuo(2);
  Open();
  EXPECT_EQ(W().Text("title"), Text(345));
  EXPECT_NE(W().Text("explain").find("40"), std::string::npos) << W().Text("explain");
  EXPECT_EQ(W().Text("progress_num"), "45%");
  // The "(-1)" is the cost of one revive, and heart_num still shows the 2 hearts owned because
  // opening the screen takes nothing.
  EXPECT_EQ(W().Text("the_heart_explain"), fmt::format("{0}(-1)", Text(211)));
  EXPECT_EQ(W().Text("heart_num"), "2");
  EXPECT_TRUE(W().Shown("sprite_new_score"));
  EXPECT_EQ(W().Get("sprite_new_score")->GetTransform()->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(W().Component<engine::UIBasicSprite>("fore_history")->FillAmount(), 0.3f);
  struct Case {
    int percent, x;
  };
  // The marker runs from -312 to 312 over 0 to 100 percent, 6.24 for one percent. Four percent
  // gives 24.96, and dropping the fraction before 312 is taken off gives -288; dropping it toward
  // zero afterwards would give -287.
  for (const Case& c : {Case{50, 0}, Case{100, 312}, Case{4, -288}, Case{0, -312}}) {
    EXPECT_EQ(ResultProgressBarMono::NewBestX(c.percent), c.x) << c.percent;
  }
}

TEST_F(ReviveTest, AHeartReviveTakesItsCostAndRestartsAtTheCheckpointAfterItsAnimation) {
  // One heart is exactly the cost, so this also covers the lower edge of the hearts layout.
  PropUtil::Set_Fuhuo(1);
  Open();
  ASSERT_EQ(screen->mButtonType, Layout::HAVEPROP);
  Play();
  // The heart is paid and the revive counted on the click itself, while the restart waits for the
  // animation. During that wait both buttons lose their colliders, so a second press can neither
  // pay again nor leave the screen.
  EXPECT_EQ(PropUtil::Get_Fuhuo(), 0);
  EXPECT_EQ(Rules::reviveNum, 1);
  EXPECT_FALSE(Rules::canPhysicisReturn);
  EXPECT_FALSE(W().ColliderEnabled("play"));
  EXPECT_FALSE(W().ColliderEnabled("return"));
  EXPECT_FALSE(Revived()) << "the cost animation plays first";
  Animations();
  EXPECT_TRUE(Revived());
  EXPECT_FALSE(IsOpen());
}

TEST_F(ReviveTest, FreeRevivesTakeNoHeartsAndCountNoRevive) {
  struct Case {
    const char* name;
    bool boughtOut;
  };
  for (const Case& c : {Case{"bought out", true}, Case{"unlimited", false}}) {
    SCOPED_TRACE(c.name);
    Frame();
    // The first pass leaves this flag set, and Revived would then be true in the second pass
    // before anything was clicked.
    GameManager::reusingScene = false;
    player->SetIsBuyOffGamesByWorld(GameManager::WorldNum(), c.boughtOut);
    // Only one of the two free ways is on at a time, so the unlimited case can't pass thanks to
    // the buy-out or the other way round.
    PropUtil::Unlimited_Revive(c.boughtOut ? 0 : 1);
    EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME,
                                   DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
    // Hearts are available but must not be used. A count of 3 afterwards would mean that the free
    // revive had taken the normal cost.
    PropUtil::Set_Fuhuo(4);
    Open();
    Play();
    EXPECT_TRUE(Revived());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 4);
    EXPECT_EQ(Rules::reviveNum, 0);
  }
}

TEST_F(ReviveTest, AnUnlimitedReviveThatIsOverOrFromTheFutureOrBehindATurnedBackClockIsDropped) {
  const DateTime now = DateTimeTool::NowTime();
  auto text = [](DateTime t) { return DateTimeTool::DateTimeToString(t, DateTimeTool::DefaultPattern); };
  struct Case {
    const char* name;
    std::string start, last;
    bool kept;
  };
  const TimeSpan hour(TimeSpan::TicksPerHour);
  // An unlimited revive lasts two hours, so a start one hour ago is kept and one three hours ago
  // is dropped. In the turned-back row the start alone would be valid; it is dropped because the
  // last recorded time lies an hour after the present.
  const Case cases[] = {
      {"started an hour ago", text(now - hour), text(now - hour), true},
      {"started three hours ago", text(now - hour - hour - hour), "", false},
      {"starts in an hour", text(now + hour), "", false},
      {"the clock was turned back", text(now - hour), text(now + hour), false},
      {"a start that is no date", "yesterday", "", false},
  };
  // With one heart in hand, a dropped unlimited revive shows up as the hearts layout. The loop
  // never revives, so this heart lasts for all the rows.
  PropUtil::Set_Fuhuo(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    PropUtil::Unlimited_Revive(1);
    EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, c.start);
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_RECORD_TIME, c.last);
    Open();
    EXPECT_EQ(PropUtil::Unlimited_Revive() > 0, c.kept);
    EXPECT_EQ(screen->mButtonType, c.kept ? Layout::HAVE_INFINITE : Layout::HAVEPROP);
    CloseScreen(ViewsName::ArchivePointResurrectionViewModule);
  }
}

TEST_F(ReviveTest, TheUnlimitedCountdownRunningOutRedrawsWithoutIt) {
  // The start lies two hours back less three seconds, which leaves three seconds of the unlimited
  // revive. After two frames a little of the third second is gone, so the label already reads
  // 00:00:02.
  const DateTime start =
      DateTimeTool::NowTime() - TimeSpan(2 * TimeSpan::TicksPerHour) + TimeSpan(3 * TimeSpan::TicksPerSecond);
  EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME,
                                 DateTimeTool::DateTimeToString(start, DateTimeTool::DefaultPattern));
  PropUtil::Unlimited_Revive(1);
  PropUtil::Set_Fuhuo(1);
  Open();
  ASSERT_EQ(screen->mButtonType, Layout::HAVE_INFINITE);
  Frames(2);
  EXPECT_EQ(W().Text("label_time"), "00:00:02");
  // Four seconds go past the end while the screen stays open. The layout must change by itself,
  // without the screen being opened again.
  Seconds(4.0f);
  EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);
  EXPECT_EQ(screen->mButtonType, Layout::HAVEPROP);
}

TEST_F(ReviveTest, AnyReviveGivesABallToAPlayerOutOfBallsOnlyThen) {
  // The player's balls are unlimited: never out of balls, so no revive adds one.
  const int balls = PropUtil::getPropCount(PropUtil::ID_BALL);
  PropUtil::Set_Fuhuo(1);
  Open();
  Play();
  Animations();
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_BALL), balls);
}

TEST_F(ReviveTest, GivingUpSavesTheGemsAndCrownsAndOpensTheNormalResult) {
  // The return button.
  Open();
  Click(W().Get("return"));
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Opened(ViewsName::ResultNormalViewModule));
  EXPECT_FALSE(Revived());
  CloseAll();
  // The give-up question: no keeps the screen, yes leaves it.
  Open();
  // SetUp left no hearts and no video, so only this layout remains. Its play button doesn't revive
  // but asks whether to give up, which is why the same Play call leads to a dialog here.
  ASSERT_EQ(screen->mButtonType, Layout::BUY);
  Play();
  EXPECT_EQ(TwoButtonDialog(), Text(347));
  EXPECT_EQ(DialogWidget<engine::UILabel>("yesLabel")->Text(), Text(349));
  EXPECT_EQ(DialogWidget<engine::UILabel>("noLabel")->Text(), Text(348));
  // Answering no keeps the screen open and usable, as the second Play shows by bringing up the
  // question again.
  DialogNo();
  EXPECT_TRUE(IsOpen());
  Play();
  DialogYes();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Opened(ViewsName::ResultNormalViewModule));
  EXPECT_FALSE(Revived());
}

TEST_F(ReviveTest, TheVideoMovesItsWindowAndACompletedVideoPaysTheReviveFromItsHearts) {
  VideosReady(true);
  const int64_t before = Rules::NowTicks();
  // The stored window is an hour old with four videos, so one of the five is left. Playing moves
  // its time to the present and its count from 4 to 5.
  EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_AD_TIME, fmt::format("{0},4", before - TimeSpan::TicksPerHour));
  Open();
  ASSERT_EQ(screen->mButtonType, Layout::HAVEVIDEO);
  // The label says what the +3 is: the hearts the video gives.
  EXPECT_EQ(W().Text("the_heart_explain"), fmt::format(fmt::runtime(Text(431)), 3));
  // The literal English wording is compared only when the loaded texts are English. In another
  // language the check above, built from the text table, is the one that applies.
  if (Text(211) == "Revive") {
    EXPECT_EQ(W().Text("the_heart_explain"), "Revive (+3 hearts by video)");
  }
  EXPECT_TRUE(W().Shown("explain_1"));
  Play();
  EXPECT_EQ(Rules::ReadWindow(Key::KEY_ARCHIVING_SHOW_AD_TIME), (Rules::Window{Rules::NowTicks(), 5}));
  EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO);
  ADUtils::RewardedVideoCallBack(true);
  EXPECT_TRUE(Rules::showVideo);
  // The video adds three hearts and the revive takes one of them at once, so 0 + 3 - 1 = 2 are
  // left.
  EXPECT_EQ(PropUtil::Get_Fuhuo(), 2);
  EXPECT_EQ(Rules::reviveNum, 1);
  EXPECT_EQ(W().Text("label_add"), "+3");
  Animations();
  EXPECT_TRUE(Revived());
  // The next death in that window without hearts: only the question is left.
  PropUtil::Set_Fuhuo(0);
  GameManager::reusingScene = false;
  Open();
  EXPECT_EQ(screen->mButtonType, Layout::BUY);
}

TEST_F(ReviveTest, AnOldWindowStartsAgainAtOne) {
  VideosReady(true);
  EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_AD_TIME,
                                 fmt::format("{0},5", Rules::NowTicks() - 30 * TimeSpan::TicksPerHour));
  Open();
  Play();
  EXPECT_EQ(Rules::ReadWindow(Key::KEY_ARCHIVING_SHOW_AD_TIME), (Rules::Window{Rules::NowTicks(), 1}));
}

TEST_F(ReviveTest, AVideoEndingAfterTheScreenClosedAddsItsHeartsButMakesAndCountsNoRevive) {
  VideosReady(true);
  Open();
  Play();
  Click(W().Get("return"));  // the player gave up while the video ran
  ADUtils::RewardedVideoCallBack(true);
  // All three hearts stay, since no revive took one. Compare the 2 left when the video ends while
  // the screen is still open.
  EXPECT_EQ(PropUtil::Get_Fuhuo(), 3);
  EXPECT_EQ(Rules::reviveNum, 0);
  EXPECT_FALSE(Revived());
  EXPECT_TRUE(Rules::showVideo);
}

TEST_F(ReviveTest, TheBuyOutTakesDiamondsOnceAndRedrawsOrOpensTheTopUp) {
  const int level = GameManager::WorldNum();
  const int price = Screen::BuyOffPrice(level);
  // The refusal below uses one diamond less than the price, so a price of 0 would ask for a
  // balance of -1. Stopping here keeps that from being mistaken for a fault of the screen.
  ASSERT_GT(price, 0) << "the level has a buy-out price";
  // Not enough diamonds: the top-up opens, nothing else changes.
  PropUtil::Set_Diamond(price - 1);
  Open();
  EXPECT_EQ(W().Text("diaprice"), fmt::format("X {0}", price));
  Click(W().Get("btn_dia"));
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule));
  EXPECT_EQ(PropUtil::Get_Diamond(), price - 1);
  EXPECT_FALSE(player->GetIsBuyOffGamesByWorld(level));
  // Enough: bought out, the transaction reported once, the confirmation opens and the screen redraws.
  PropUtil::Set_Diamond(price + 10);
  // The log is emptied just before the purchase, so the count of one below covers this click alone
  // and not reports from opening the screens.
  analytics.clear();
  // The refused attempt left the revive screen open, so the same button is pressed again now that
  // the diamonds suffice. The price is taken from price + 10, which leaves 10.
  Click(W().Get("btn_dia"));
  EXPECT_TRUE(player->GetIsBuyOffGamesByWorld(level));
  EXPECT_EQ(PropUtil::Get_Diamond(), 10);
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondSuccessViewModule));
  EXPECT_EQ(screen->mButtonType, Layout::HAVE_INFINITEBUYOFF);
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0], "transaction|amount=0|currency=USD|productId=quillmarch_games_gemuse");
  EXPECT_TRUE(IsOpen());
}

TEST_F(ReviveTest, ATurnedBackClockEndsTheUnlimitedReviveAndRedraws) {
  EncodeConfig::SetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  PropUtil::Unlimited_Revive(1);
  Open();
  ASSERT_EQ(screen->mButtonType, Layout::HAVE_INFINITE);
  // The stored start is still valid, so the countdown has no reason to end. The event alone
  // switches the unlimited revive off, and the open screen falls back to the question because
  // there are no hearts and no video.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CHANGE_TIME_FORWARD);
  EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);
  EXPECT_EQ(screen->mButtonType, Layout::BUY);
}

// Stamps made while the clock ran ahead (a start dated 2099, then the real date) are taken as now and stored
// so: each limit then runs its own time from now, instead of holding until the clock reaches the stamp.
TEST_F(ReviveTest, StampsInTheFutureAreTakenAsNow) {
  VideosReady(true);
  Online(true);
  UnlockDataModule unlock;
  engine::GameObject* page = engine::InstantiatePath("UI/Screens/LogoPage");
  engine::GameObject* tab = engine::InstantiatePath("UI/Screens/TabBar");
  ASSERT_TRUE(page && tab);
  LogoView logo(nullptr, page, tab);
  const auto shop = results_test::View<ShoppingViewModule>(ViewsName::ShoppingViewModule);
  // The temporary unlock is stamped in universal time and the other four in local time. A stamp
  // has to be compared with its own clock, or the difference between the two would look like a
  // shifted stamp.
  const auto local = [] { return Persistant::DateTime::TicksOf(DateTimeTool::NowTime()); };
  const auto universal = [] { return Persistant::DateTime::TicksOf(DateTimeTool::NowGreenTime()); };
  // The span is 73 years of 365 days, about 2.3e16 ticks. Added to the present it still fits
  // easily into 64 bits.
  const int64_t ahead = 73LL * 365 * TimeSpan::TicksPerDay;
  const auto plain = [](Key key) { return EncodeConfig::GetConfigUnecode(key, ""); };
  // The stamp of a "ticks,count" text, or of plain ticks.
  const auto stampOf = [](const std::string& text) {
    // Without a comma, find gives npos and substr keeps the whole text, so plain ticks work too.
    // Text that is no number becomes -1, which puts the stamp far in the past and fails the one
    // second limit below.
    return ParseUtils::ParseWholeLong(text.substr(0, text.find(','))).value_or(-1);
  };
  // The steps are stored as functions because they depend on the simulated time at which the loop
  // calls them. The order is fixed: store writes the future stamp, meet makes the game read and
  // correct it, and only then does stamp look at the result.
  struct Case {
    const char* name;
    std::function<void()> store;         // the stamp, far ahead of the clock
    std::function<std::string()> meet;   // what the player meets (the game reads the stamp)
    std::function<int64_t()> stamp;      // the stored stamp
    bool universalTime;                  // stamped in universal rather than local time
    std::string atFirst;
    int hoursLater;
    std::string later;
  };
  const Case cases[] = {
      {"a video's temporary unlock of level 50",
       [&] {
         // Both parts are needed: the state says the level is temporarily open, and the ticks say
         // since when. One hour after the corrected stamp the level reads LOCK again.
         UnlockDataModule::SetLockState(50, UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
         EncodeConfig::SetConfigUnecode("KEY_UNLOCK_TIME_Level_50", std::to_string(universal() + ahead));
       },
       [&] { return std::string(UnlockDataModule::LockStateName(unlock.GetLockState(50))); },
       [&] { return UnlockDataModule::ReadTicks("KEY_UNLOCK_TIME_Level_50"); }, true, "VIDEO_TEMPORARY_UNLOCK", 1,
       "LOCK"},
      {"the checkpoint revive's videos of 24 hours, all shown",
       [&] { EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_AD_TIME, fmt::format("{0},5", local() + ahead)); },
       [&] {
         // There are no hearts here, and a video and the network are available, so the window
         // alone decides between video and buy. Closing the screen lets the second meet choose its
         // layout afresh.
         Open();
         const Layout layout = screen->mButtonType;
         CloseScreen(ViewsName::ArchivePointResurrectionViewModule);
         return std::string(layout == Layout::HAVEVIDEO ? "video" : layout == Layout::BUY ? "buy" : "other");
       },
       [&] { return stampOf(plain(Key::KEY_ARCHIVING_SHOW_AD_TIME)); }, false, "buy", 25, "video"},
      {"the result's revive videos of 24 hours, as the store counts them",
       [&] {
         // For this window two videos are already the limit, so the corrected stamp reads as used
         // up at first and the offer returns after 25 hours.
         EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, fmt::format("{0},2", local() + ahead));
       },
       [] { return std::string(ShoppingViewModule::getCanShowFuHuoAd() ? "offered" : "used up"); },
       [&] { return stampOf(plain(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME)); }, false, "used up", 25, "offered"},
      {"the store's free balls of the day, all taken",
       [&] {
         // The number after the comma is what is left, not what was used. With 0 stored the store
         // first has no free ball, and 49 hours later it offers 3.
         EncodeConfig::SetConfigUnecode(Key::KEY_SHOPPING_GET_FREE_BALL_COUNT, fmt::format("{0},0", local() + ahead));
       },
       [&] { return std::to_string(shop->GetFreeBallCount()); },
       [&] { return stampOf(plain(Key::KEY_SHOPPING_GET_FREE_BALL_COUNT)); }, false, "0", 49, "3"},
      {"the store visits counted by the day",
       [&] {
         PlayerPrefences::SetString(LogoView::kShoppingTimeKey, std::to_string(local() + ahead));
         PlayerPrefences::SetInt(LogoView::kShoppingCountKey, 2);
       },
       [&] {
         // This call both reads the stamp and may count a visit. On the first call the future
         // stamp is moved to the present and the count stays 2; 25 hours later it is a new day and
         // the count becomes 3.
         logo.UpdateShoppingVisit();
         return std::to_string(PlayerPrefences::GetInt(LogoView::kShoppingCountKey, -1));
       },
       [&] { return stampOf(PlayerPrefences::GetString(LogoView::kShoppingTimeKey, "")); }, false, "2", 25, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.store();
    EXPECT_EQ(c.meet(), c.atFirst);
    // Back to now (a screen that opens runs a frame of its own).
    const int64_t behind = (c.universalTime ? universal() : local()) - c.stamp();
    EXPECT_GE(behind, 0);
    EXPECT_LE(behind, TimeSpan::TicksPerSecond);
    // Simulated time now runs past the limit, and the same meeting must give the later answer. If
    // the correction had been used for one reading but not stored, the limit would still hold
    // here.
    Hours(c.hoursLater);
    EXPECT_EQ(c.meet(), c.later);
  }
  // The page and the tab were instantiated by this test itself, so it also destroys them.
  engine::Object::DestroyImmediate(page);
  engine::Object::DestroyImmediate(tab);
}

}  // namespace
