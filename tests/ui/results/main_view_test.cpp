// The in-run overlay on simulated time: its states from the first opening through a pause and a resume,
// the home button's delay, the shield button and its count, the roads out of shields, the ball panel,
// the toast and the first-time hint, the plus-balls notice and the daily shield-video allowance.

#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_sprite.h"
#include "results_fixture.h"
#include "run/game_manager_services.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "ui/home/home_data_modules.h"
#include "ui/results/main_view_module.h"
#include "support/run_override.h"

namespace {

using results_test::ResultsTest;
using Key = EncodeConfig::Key;

// Subscribes itself for each listed id when built and unsubscribes when destroyed, so a test must
// declare it before the action it wants to count; events sent earlier are lost. The event system
// is given this object's own address, so a copy would receive nothing, and its destructor would
// unsubscribe ids it never subscribed.
class Recorder : public EventObserver {
 public:
  explicit Recorder(std::initializer_list<LocalMessageType> ids) : m_ids(ids) {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~Recorder() override {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(id, this);
  }
  // Keeps the events in order of arrival and leaves the sorting by id to Count, so one recorder
  // can serve several ids.
  void HandleEvent(const EventObject& e) override { seen.push_back(e.Type()); }
  int Count(LocalMessageType id) const { return static_cast<int>(std::count(seen.begin(), seen.end(), id)); }
  std::vector<LocalMessageType> seen;

 private:
  std::vector<LocalMessageType> m_ids;
};

class OverlayTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    uiRoot = engine::GameObject::Create("UI Root");
    camera = engine::GameObject::Create("Camera");
    camera->GetTransform()->SetParent(uiRoot->GetTransform(), false);
    camera->AddComponent<engine::UICamera>();
    Views().SetUIRoot(uiRoot);
    pool->m_mainView = engine::InstantiatePath(MainViewModule::kTemplate);
    overlay = results_test::View<MainViewModule>(ViewsName::MainViewModule);
    // Later tests count from this five: the label reads "5", then "4" once a shield is armed, and
    // the allowance test ends at 5 plus the videos watched.
    PropUtil::Set_Shield(5);
    // The first-time hint is given already unless a test asks for it.
    EncodeConfig::SetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "1");
    LevelInformationDataModule::passTestPoint = false;
    GameManager::GamePaused = false;
  }
  void TearDown() override {
    // These switches are static and outlive the test. A failed ASSERT leaves a test before its own
    // clean-up, so they are put back here as well.
    LevelInformationDataModule::passTestPoint = false;
    testing_support::RunOverride::Get().isClimbing = nullptr;
    GameManager::GamePaused = false;
    Views().SetUIRoot(nullptr);
    // Live play turns the input off for the whole process; without this line a test that ends
    // during play would hand the next one an interface that takes no touches.
    engine::UICamera::SetInputEnabled(true);
    ResultsTest::TearDown();
  }
  const ScreenWidgets& W() const { return overlay->Widgets(); }
  bool Shown(const char* name) const { return W().Shown(name); }
  std::string Label(const char* name) const { return W().Text(name); }
  void Open() { Views().OpenView(ViewsName::MainViewModule); }
  void Dispatch(LocalMessageType id) { Singleton<EventSystem>::GetSingleton().DispatchEvent(id); }
  // T is deduced from the argument, so a text payload has to be passed as a std::string; a bare
  // literal would be passed on as a const char*.
  template <class T>
  void Dispatch(LocalMessageType id, T payload) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(id, payload);
  }
  // Both the camera object and the static input switch must be on. A false answer therefore does
  // not tell which of the two was turned off.
  bool CameraOn() const { return camera->ActiveSelf() && engine::UICamera::InputEnabled(); }

  engine::GameObject* uiRoot = nullptr;
  engine::GameObject* camera = nullptr;
  std::shared_ptr<MainViewModule> overlay;
};

// Each state is reached from the one before by events and one click, in the order of a real run,
// so the steps cannot be reordered or split without repeating the earlier ones.
TEST_F(OverlayTest, TheOverlayGoesThroughItsFiveStates) {
  Open();
  // 1. Before the first touch.
  for (const char* name : {"ReturnSprite", "ShieldButton", "SwitchBall", "ScoreLabel"}) EXPECT_TRUE(Shown(name)) << name;
  for (const char* name : {"HomeSprite", "ContinueButton", "CountDownLabel", "MainBackGround", "PauseSprite",
                           "RecordSprite"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  EXPECT_EQ(Label("label_role_title"), Text(241));
  EXPECT_EQ(Label("label_shield_title"), Text(84));
  // 2. Live play: the interface is off and shows nothing.
  Dispatch(LocalMessageType::CC_ON_GAMEPLAY_START);
  EXPECT_FALSE(CameraOn());
  for (const char* name : {"ReturnSprite", "ShieldButton", "SwitchBall", "HomeSprite", "ContinueButton", "Toast"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  // 3. Paused.
  Dispatch(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
  // The pause has to bring the interface back before anything else matters, since live play had
  // turned it off and the continue button could not be pressed.
  EXPECT_TRUE(CameraOn());
  EXPECT_TRUE(GameManager::GamePaused);
  for (const char* name : {"MainBackGround", "HomeSprite", "ContinueButton", "CountDownLabel"}) EXPECT_TRUE(Shown(name)) << name;
  EXPECT_FALSE(Shown("ScoreLabel"));
  // One label has two uses: while paused it carries this fixed text, and after the continue button
  // it carries the seconds sent by the countdown.
  EXPECT_EQ(Label("CountDownLabel"), Text(59));
  EXPECT_TRUE(overlay->PausePanelShown());
  // 4. Resuming: the continue button hands over to the HUD's countdown, whose seconds the label shows.
  Click(W().Get("ContinueButton"));
  // The click takes away the continue button alone. The home button stays until UNPAUSE_GAME
  // arrives, so the player can still leave during the countdown.
  EXPECT_TRUE(Shown("HomeSprite"));
  EXPECT_FALSE(Shown("ContinueButton"));
  Dispatch(LocalMessageType::CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN, std::string("1.5"));
  EXPECT_TRUE(Shown("CountDownLabel"));
  EXPECT_EQ(Label("CountDownLabel"), "1.5");
  EXPECT_EQ(overlay->CountdownText(), "1.5");
  // 5. Live again.
  Dispatch(LocalMessageType::UNPAUSE_GAME);
  EXPECT_FALSE(CameraOn());
  for (const char* name : {"MainBackGround", "HomeSprite", "CountDownLabel"}) EXPECT_FALSE(Shown(name)) << name;
  EXPECT_TRUE(Shown("ScoreLabel"));
  // The pause mark was hidden at the opening, so seeing it here shows that resuming leads to the
  // live state and not back to the one before the first touch.
  EXPECT_TRUE(Shown("PauseSprite"));
}

TEST_F(OverlayTest, ARunRestartedDuringLivePlayShowsTheInterfaceAgain) {
  Open();
  Dispatch(LocalMessageType::CC_ON_GAMEPLAY_START);
  // Without this guard the checks after the second opening would also pass if live play had never
  // turned the interface off.
  ASSERT_FALSE(CameraOn());
  // The run restarts on another world without a result screen: the overlay opens again.
  Open();
  // The overlay was not closed in between, so opening it while it is already open must also undo
  // what live play switched off.
  EXPECT_TRUE(CameraOn());
  EXPECT_TRUE(Shown("ReturnSprite"));
}

TEST_F(OverlayTest, TheHomeButtonTakesTouchesOnlyAfterItsDelay) {
  Open();
  Dispatch(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
  // The button is already visible at this point; only its collider is held back.
  EXPECT_FALSE(W().ColliderEnabled("HomeSprite"));
  Frames(3);
  EXPECT_FALSE(W().ColliderEnabled("HomeSprite"));
  // The checks enclose the delay: still off after three frames, on after a further 0.1 seconds.
  Seconds(0.1f);
  EXPECT_TRUE(W().ColliderEnabled("HomeSprite"));
  // No object hosts the waiting coroutine any more, so the wait has ended and does not linger in
  // its slot.
  EXPECT_EQ(CoroutineManager::HostOf(CoroutineManagerType::WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER), nullptr);
  // A request to go on leaves it off.
  Dispatch(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, false);
  // Half a second is far longer than the delay that enabled the collider above, so it is off for
  // good here and not merely late.
  Seconds(0.5f);
  EXPECT_FALSE(W().ColliderEnabled("HomeSprite"));
}

TEST_F(OverlayTest, APauseRequestOverATrialResultChangesNothing) {
  Open();
  Dispatch(LocalMessageType::CC_ON_GAMEPLAY_START);
  // Set after play has started, so the interface is already off when the pause request comes. The
  // three checks below cover what a pause would otherwise change: the paused flag, the continue
  // button and the camera.
  LevelInformationDataModule::passTestPoint = true;
  Dispatch(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
  EXPECT_FALSE(GameManager::GamePaused);
  EXPECT_FALSE(Shown("ContinueButton"));
  EXPECT_FALSE(CameraOn());
}

TEST_F(OverlayTest, TheShieldCountReadsUpTo999AndThenCapped) {
  struct Case {
    int count;
    const char* text;
  };
  // 999 is the last count written out and 1000 the first one capped.
  for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "999+"}, Case{2000000, "999+"}}) {
    EXPECT_EQ(MainViewModule::ShieldCountText(c.count), c.text) << c.count;
  }
  // With 1000 stored, arming leaves 999 to show. A cap applied to the reduced number would give
  // "999", while the label has to stay at "999+".
  PropUtil::Set_Shield(1000);
  Open();
  EXPECT_EQ(Label("ShieldNum"), "999+");
  Click(W().Get("ShieldButton"));
  EXPECT_EQ(Label("ShieldNum"), "999+") << "the cap is tested on the count before arming";
}

TEST_F(OverlayTest, ArmingShowsOneLessWhileTheStoredCountStaysAndASecondPressDoesNothing) {
  Open();
  EXPECT_EQ(Label("ShieldNum"), "5");
  Click(W().Get("ShieldButton"));
  EXPECT_TRUE(PropsShield::IsUseingShield());
  // Arming lowers only the number on the label, 5 to 4; the store keeps 5.
  EXPECT_EQ(Label("ShieldNum"), "4");
  EXPECT_EQ(PropsShield::ShieldLeft(), 5);
  EXPECT_TRUE(Shown("ShieldIcon"));
  EXPECT_TRUE(W().Tween<engine::TweenPosition>("pos")->Enabled());
  // Were the press taken again, the label would go from 4 to 3.
  Click(W().Get("ShieldButton"));
  EXPECT_EQ(Label("ShieldNum"), "4");
  EXPECT_EQ(PropsShield::ShieldLeft(), 5);
  // Any change of props shows the stored count again.
  Dispatch(LocalMessageType::CC_PROP_REFRESH, PropUtil::ID_DIAMOND);
  // The payload names diamonds, not shields, and still the label is read anew from the store,
  // which drops the one taken off for display.
  EXPECT_EQ(Label("ShieldNum"), "5");
  // The shield triggered: still nothing on a press.
  PropsShield::State = PropsShield::ShieldState::Trigger;
  Click(W().Get("ShieldButton"));
  // Had this press armed a shield, the label would have gone back to "4".
  EXPECT_EQ(Label("ShieldNum"), "5");
}

TEST_F(OverlayTest, OutOfShieldsTheButtonOffersAVideoOrTheShop) {
  PropUtil::Set_Shield(0);
  // The conditions are set at two moments, because a video or the connection can vanish while the
  // dialog is open: videoReady holds when the overlay opens, onlineAtYes and videoAtYes when the
  // player answers.
  struct Case {
    const char* name;
    bool videoReady;
    bool onlineAtYes, videoAtYes;
    bool dialog;
    std::string yesOutcome;  // "video", a one-button message, or "" when there is no dialog
  };
  const Case cases[] = {
      {"a video, then yes", true, true, true, true, "video"},
      {"a video, then yes offline", true, false, true, true, Text(94)},
      {"a video, gone by the yes", true, true, false, true, Text(72)},
      {"no video: the shop", false, true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the screens of the case before, or the Opened checks below would find them; the
    // connection is restored too, since one case ends offline.
    Views().CloseAllView();
    Online(true);
    VideosReady(c.videoReady);
    Open();
    // The free mark follows the video state at the opening. In the case "gone by the yes" it is
    // shown and the dialog comes up, then the video is withdrawn and yes leads to the one-button
    // message Text(72).
    EXPECT_EQ(Shown("ShieldFree"), c.videoReady);
    Click(W().Get("ShieldButton"));
    if (!c.dialog) {
      EXPECT_TRUE(Opened(ViewsName::ShoppingViewModule));
      EXPECT_FALSE(Opened(ViewsName::DialogViewModule));
      continue;
    }
    // Stops the test if the dialog is missing, since the lines after it read the dialog's labels
    // and press its buttons.
    ASSERT_EQ(TwoButtonDialog(), Text(91));
    EXPECT_EQ(DialogWidget<engine::UILabel>("yesLabel")->Text(), Text(93));
    EXPECT_EQ(DialogWidget<engine::UILabel>("noLabel")->Text(), Text(164));
    Online(c.onlineAtYes);
    if (!c.videoAtYes) VideosReady(false);
    DialogYes();
    if (c.yesOutcome == "video") {
      // A started video is recognised by the reward type left in ADUtils, together with the
      // absence of a one-button message.
      EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SENCE_GAME);
      EXPECT_FALSE(Opened(ViewsName::DialogYesViewModule));
    } else {
      EXPECT_EQ(YesDialog(), c.yesOutcome);
    }
    EXPECT_FALSE(Opened(ViewsName::ShoppingViewModule));
  }
  // The no button leads to the shop.
  Views().CloseAllView();
  // The last case of the table left no video ready, and without one the button would go straight
  // to the shop with no dialog to refuse.
  VideosReady(true);
  Open();
  Click(W().Get("ShieldButton"));
  DialogNo();
  EXPECT_TRUE(Opened(ViewsName::ShoppingViewModule));
}

TEST_F(OverlayTest, AClosedWelfarePagePressesTheShieldButtonForThePlayer) {
  // Sent once before the opening to show that the event alone arms nothing; the same event after
  // the opening acts like a click, down to the label's 4.
  Dispatch(LocalMessageType::CC_ON_OPEN_START_WELFARE);
  EXPECT_FALSE(PropsShield::IsUseingShield()) << "ignored while the overlay is closed";
  Open();
  Dispatch(LocalMessageType::CC_ON_OPEN_START_WELFARE);
  EXPECT_TRUE(PropsShield::IsUseingShield());
  EXPECT_EQ(Label("ShieldNum"), "4");
}

TEST_F(OverlayTest, AFoldedPanelOnlyExpandsAndAClickOnTheOpenPanelSwitchesAndFolds) {
  Recorder events({LocalMessageType::CC_CHANGE_BALL});
  const auto* shieldRow =
      Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(2);
  ASSERT_NE(shieldRow, nullptr);
  // The row's key holds the trials already used. With 2 stored, 3 - 2 = 1 is left, which gives the
  // "X1" checked below and keeps the ball open for a trial.
  EncodeConfig::SetConfigUnecode(shieldRow->testkey, "2");
  ASSERT_EQ(BallManager::IsCanTestBall(BallManager::BallType::ShieldBall), BallManager::BallTestType::CAN_TEST);
  Open();
  Click(W().Get("Icon_Defaultball"));
  EXPECT_TRUE(overlay->mIsOpenChangeBall);
  // The click landed on a ball's icon, but on a folded panel it only expands, so no change of ball
  // may be sent.
  EXPECT_EQ(events.Count(LocalMessageType::CC_CHANGE_BALL), 0);
  EXPECT_FALSE(Shown("Icon_Show")) << "the content shows when the panel has grown";
  Seconds(0.5f);
  EXPECT_TRUE(Shown("Icon_Show"));
  EXPECT_EQ(W().Component<engine::UIWidget>("SwitchBall_bg")->Width(), MainViewModule::kPanelExpanded);
  EXPECT_EQ(Label("Label_shieldball_free"), "X1") << "counted from 3, not from the table's trials";
  EXPECT_TRUE(Shown("Label_shieldball_free"));
  EXPECT_FALSE(Shown("shieldball_lock"));
  Click(W().Get("Icon_shieldball"));
  EXPECT_EQ(events.Count(LocalMessageType::CC_CHANGE_BALL), 1);
  // The flag falls and the content hides at once, while the width needs time to shrink; it is read
  // only after half a second.
  EXPECT_FALSE(overlay->mIsOpenChangeBall);
  EXPECT_FALSE(Shown("Icon_Show"));
  Seconds(0.5f);
  EXPECT_EQ(W().Component<engine::UIWidget>("SwitchBall_bg")->Width(), MainViewModule::kPanelFolded);
  // A closing folds the panel for the next run.
  Click(W().Get("Icon_Defaultball"));
  // No time passes between the click that expands the panel and this closing, so flag and width
  // must return to folded at once, without waiting for an animation.
  Views().CloseView(ViewsName::MainViewModule);
  EXPECT_FALSE(overlay->mIsOpenChangeBall);
  EXPECT_EQ(W().Component<engine::UIWidget>("SwitchBall_bg")->Width(), MainViewModule::kPanelFolded);
}

TEST_F(OverlayTest, ARewardUnlockShowsItsToastOnceAndStoresItsDeadlineOnce) {
  // A level unlocked for a while by the progress of an earlier one.
  const Prop_unlock* row = nullptr;
  // Takes the first suitable row from the table instead of a fixed level, so the test holds when
  // the table's rows change. Empty entries are skipped.
  for (const auto& r : Singleton<LocalModelManager>::GetSingleton().GetProp_unlockModelInstance().GetAllElements()) {
    if (r && r->unlock_type == 1) {
      row = r.get();
      break;
    }
  }
  ASSERT_NE(row, nullptr);
  const int level = row->id;
  GameManager::Record().worldNumStored = level;
  // Results are stored under a zero-based index, hence the minus one; the 100 completes the
  // earlier level on which this unlock depends.
  ProgressManager::RecordRunResult(row->unlock_level - 1, 100, 0, 0);
  auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  ASSERT_EQ(unlock->GetLockState(level), UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK);
  const std::string key = EncodeConfig::KeyName(Key::KEY_UNLOCK_REWARD_TIME_Level_, level);
  // Six hours from now, in ticks. It can be compared exactly because simulated time stands still
  // between this line and the opening.
  const int64_t expected =
      Persistant::DateTime::TicksOf(DateTimeTool::NowTime()) + 6 * TimeSpan::TicksPerHour;
  Open();
  EXPECT_TRUE(Shown("Toast"));
  EXPECT_EQ(Label("Toast_text"), Text(163));
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, "0"), std::to_string(expected));
  // Shown at 2.9 seconds and gone at 3.1, so the toast lasts about three.
  Seconds(2.9f);
  EXPECT_TRUE(Shown("Toast"));
  Seconds(0.2f);
  EXPECT_FALSE(Shown("Toast"));
  // Later openings in that state keep the deadline and show no toast.
  Views().CloseView(ViewsName::MainViewModule);
  // A minute goes by so that a deadline written anew would come out later than the stored one and
  // be noticed.
  Seconds(60.0f);
  Open();
  EXPECT_FALSE(Shown("Toast"));
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, "0"), std::to_string(expected));
}

TEST_F(OverlayTest, TheFirstTimeHintLightsTheRedDotOnceUntilTheGalleryIsOpened) {
  EncodeConfig::SetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "0");
  Open();
  EXPECT_TRUE(Shown("redpoint"));
  // The opening itself stores the hint as given. At the next opening the key already reads "1", so
  // the dot seen there must rest on something other than this key.
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, ""), "1");
  Views().CloseView(ViewsName::MainViewModule);
  Open();
  EXPECT_TRUE(Shown("redpoint")) << "the dot stays until the gallery is opened";
  Recorder events({LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE});
  // One click has three effects: the event is sent, the gallery opens and the dot goes out, and it
  // stays out at the opening after that.
  Click(W().Get("SwitchBall_bg"));
  EXPECT_EQ(events.Count(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE), 1);
  EXPECT_TRUE(Opened(ViewsName::RoleFragCollectViewModule));
  EXPECT_FALSE(Shown("redpoint"));
  Views().CloseView(ViewsName::MainViewModule);
  Open();
  EXPECT_FALSE(Shown("redpoint"));
}

TEST_F(OverlayTest, ThePlusBallsNoticeShowsOnceAfterARevideVideoAndOncePerReward) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string label;
  };
  auto* unlockView = Views().GetViewModule<UnlockViewModule>(ViewsName::UnlockViewModule);
  const Case cases[] = {
      {"a revive video, nothing stored", [] { ArchivePointResurrectionDataModule::showVideo = true; }, "+3"},
      {"a revive video, a stored count",
       [] {
         // The video flag calls for the notice and the stored number fills it; with nothing
         // stored, as in the first case, the number is 3.
         ArchivePointResurrectionDataModule::showVideo = true;
         EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_FREE_BALL, "5");
       },
       "+5"},
      {"reward balls for this level",
       [unlockView] {
         // The reward is tied to a level and shows only in a run of that level, so it is given the
         // current world. The test does not clear the 5 stored by the case before, and the label
         // must still read "+4".
         unlockView->mRewardBallLevel = GameManager::WorldNum();
         unlockView->mRewardBallCount = 4;
       },
       "+4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    Open();
    // The flag is used up by the opening, before the notice is even visible, so a later opening
    // cannot show it twice.
    EXPECT_FALSE(ArchivePointResurrectionDataModule::showVideo);
    EXPECT_FALSE(Shown("ball_add_tweener"));
    Seconds(0.15f);
    EXPECT_TRUE(Shown("ball_add_tweener"));
    EXPECT_EQ(Label("label_ball_add"), c.label);
    Seconds(3.0f);
    EXPECT_FALSE(Shown("ball_add_tweener")) << "hidden when its animation ends";
    EXPECT_EQ(Label("label_ball_add"), "");
    // The next opening shows nothing.
    Views().CloseView(ViewsName::MainViewModule);
    Open();
    // Long enough for a second notice to appear, as the first one was visible after 0.15 seconds.
    Seconds(0.5f);
    EXPECT_FALSE(Shown("ball_add_tweener"));
    Views().CloseView(ViewsName::MainViewModule);
  }
  // A reward that has been shown is cleared to "no level" and zero, which is what keeps it to one
  // notice.
  EXPECT_EQ(unlockView->mRewardBallLevel, -1);
  EXPECT_EQ(unlockView->mRewardBallCount, 0);
}

TEST_F(OverlayTest, ATowerRunOrARevivedRunOffersNoShieldNorBallSwitch) {
  testing_support::RunOverride::Get().isClimbing = [] { return true; };
  Open();
  EXPECT_FALSE(Shown("ShieldButton"));
  EXPECT_FALSE(Shown("SwitchBall"));
  EXPECT_TRUE(Shown("ReturnSprite"));
  testing_support::RunOverride::Get().isClimbing = nullptr;
  Open();
  // Called after the opening, which in an ordinary run shows all three. It hides the return button
  // too, while a tower run keeps that one.
  overlay->ShowShield(false);
  for (const char* name : {"ShieldButton", "SwitchBall", "ReturnSprite"}) EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(OverlayTest, TheShieldVideoAllowanceFillsEachDayAndEachVideoUsesOne) {
  EXPECT_TRUE(ShoppingViewModule::getCanShowShieldAd());
  // The first question of the day fills the allowance and stores it. The fallback of -1 tells a
  // count never written from one that has run down to zero.
  EXPECT_EQ(engine::Prefs().GetInt("key_show_shield_ad_count", -1), ShoppingViewModule::kDefaultShieldVideos);
  for (int i = 0; i < ShoppingViewModule::kDefaultShieldVideos; ++i) {
    EXPECT_TRUE(ShoppingViewModule::getCanShowShieldAd()) << i;
    // Each finished video adds one shield and takes one from the allowance, so the loop ends with
    // nothing left and the shields at 5 plus the number of videos.
    PropsShield::ShieldVideoCallback(true);
  }
  EXPECT_FALSE(ShoppingViewModule::getCanShowShieldAd());
  EXPECT_EQ(PropsShield::ShieldLeft(), 5 + ShoppingViewModule::kDefaultShieldVideos);
  // Nothing else refills the count: the question asked on the new day does it.
  Hours(24);
  EXPECT_TRUE(ShoppingViewModule::getCanShowShieldAd());
  EXPECT_EQ(engine::Prefs().GetInt("key_show_shield_ad_count", -1), ShoppingViewModule::kDefaultShieldVideos);
  // A used-up allowance hides the free-shield mark even with a video ready.
  for (int i = 0; i < ShoppingViewModule::kDefaultShieldVideos; ++i) PropsShield::ShieldVideoCallback(true);
  // No shields and a video ready are the conditions under which the mark was shown in the
  // out-of-shields test, so only the empty allowance can hide it here.
  PropUtil::Set_Shield(0);
  VideosReady(true);
  Open();
  EXPECT_FALSE(Shown("ShieldFree"));
}

TEST_F(OverlayTest, HomeAndReturnLeaveTheRun) {
  Recorder events({LocalMessageType::CC_GAME_ESC});
  Open();
  Click(W().Get("ReturnSprite"));
  EXPECT_EQ(events.Count(LocalMessageType::CC_GAME_ESC), 1);
  EXPECT_FALSE(Opened(ViewsName::MainViewModule)) << "the return button closes every screen first";
  Open();
  Dispatch(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
  // The home button's collider comes on a moment after the pause, and this wait covers it.
  Seconds(0.2f);
  Click(W().Get("HomeSprite"));
  EXPECT_EQ(events.Count(LocalMessageType::CC_GAME_ESC), 2);
}

}  // namespace
