// The first-pass reward screen on simulated time: the pass flag, the crowns and their sounds, the icon
// reveal, the prize granted once per step and doubled at most once, the failed video and the confirmed quit,
// the rating question once per install and the way on by the next world's lock state and content.

#include "app/core/event_system.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/tweens.h"
#include "results_fixture.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/user_settings.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/results/result_double_reward_view_module.h"

namespace {

using results_test::ResultsTest;
using Screen = ResultDoubleRewardViewModule;
using State = UnlockDataModule::eLockState;

// Starts from known numbers, level 1 with 5 shields and no keys, so that a grant can be read off
// as a difference. Videos and the rating question are off; tests that need them switch them on
// before they open the screen.
class FirstPassTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    screen = results_test::View<Screen>(ViewsName::ResultDoubleRewardViewModule);
    GameManager::Record().worldNumStored = 1;
    PropUtil::Set_Shield(5);
    PropUtil::Set_YaoShi(0);
    // With the question on, the way on would wait for an answer, and the tests that expect the
    // screen to close by itself would fail.
    GameManager::RateGameEnabled = false;
    VideosReady(false);
  }
  void TearDown() override {
    // A static switch, so it has to be given back to the tests that follow.
    GameManager::RateGameEnabled = true;
    ResultsTest::TearDown();
  }
  void Open() { Views().OpenView(ViewsName::ResultDoubleRewardViewModule); }
  bool IsOpen() const { return Opened(ViewsName::ResultDoubleRewardViewModule); }
  const ScreenWidgets& W() const { return screen->Widgets(); }
  // The last run of the level: per cent, gems and crowns.
  void LastRun(int percent, int gems, int crowns) {
    // Records for the level stored at the time of the call, so a test that changes the level must
    // do so first.
    ProgressManager::RecordRunResult(GameManager::WorldIndex(), percent, gems, crowns);
  }
  std::shared_ptr<Screen> screen;
};

TEST_F(FirstPassTest, OpeningMarksTheLevelPassedAndShowsTheRun) {
  // The run's 50 per cent beats this earlier best of 30, which is what brings up the new score
  // sign below.
  result->mLastMaxScore = 30;
  LastRun(50, 7, 2);
  const int openings = result->mOpenTimes;
  Open();
  EXPECT_EQ(PlayerPrefences::GetInt("Pass_Level1", 0), 1);
  EXPECT_TRUE(ResultDataModule::IsPassedLevel());
  EXPECT_EQ(result->mOpenTimes, openings + 1);
  EXPECT_NE(result->Background(), nullptr);
  EXPECT_EQ(W().Text("label_percent_num"), "50%");
  EXPECT_EQ(W().Text("label_diamond"), "7");
  // Asked from the same source as the screen, so the test does not depend on how many gems the
  // level holds.
  const int total = Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(1);
  EXPECT_EQ(W().Text("label_diamond_max"), "/" + std::to_string(total));
  EXPECT_TRUE(W().Shown("sprite_new_score"));
  EXPECT_EQ(W().Get("sprite_new_score")->GetTransform()->LocalPosition().x, 0.0f);
  EXPECT_FALSE(W().Shown("label_remain_balls"));
  // Without a video: only the take button.
  EXPECT_TRUE(W().Shown("btn_get"));
  EXPECT_FALSE(W().Shown("btn_double_prize"));
  EXPECT_EQ(W().Text("Label_get"), Text(111));
  CloseScreen(ViewsName::ResultDoubleRewardViewModule);
  EXPECT_EQ(result->Background(), nullptr) << "the last result screen takes the background with it";
}

TEST_F(FirstPassTest, CrownSoundsPlayOnlyWithSoundOnOneForEachCrownUpToThree) {
  struct Case {
    int crowns;
    bool sound;
    int sounds;
  };
  const bool wasOn = UserSettings::IsSoundOn();
  // Five crowns still give three sounds, as there are only three crown sprites; with sound off
  // even three crowns stay silent.
  for (const Case& c : {Case{5, true, 3}, Case{2, true, 2}, Case{0, true, 0}, Case{3, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.crowns << " crowns, sound " << c.sound);
    // The setting can only be toggled, so it is flipped just when it differs. The last line of the
    // test brings back the value found at the start in the same way.
    if (UserSettings::IsSoundOn() != c.sound) UserSettings::ToggleSound();
    LastRun(100, 0, c.crowns);
    Open();
    int playing = 0;
    // Four places, so that the crown numbers 1 to 3 can serve as the index; place 0 stays unused.
    std::vector<bool> heard(4, false);
    // The sounds need not start together or last until the end, so every frame is looked at and a
    // crown counts once it was heard in any of them.
    for (int frame = 0; frame < 120; ++frame) {
      Frame();
      for (int i = 1; i <= 3; ++i) {
        auto* source = W().Component<engine::AudioSource>("sprite_crown_front_" + std::to_string(i));
        if (source && source->IsPlaying()) heard[i] = true;
      }
    }
    for (int i = 1; i <= 3; ++i) playing += heard[i];
    EXPECT_EQ(playing, c.sounds);
    CloseScreen(ViewsName::ResultDoubleRewardViewModule);
  }
  if (UserSettings::IsSoundOn() != wasOn) UserSettings::ToggleSound();
}

TEST_F(FirstPassTest, TheIconRevealStopsWhenTheScreenCloses) {
  Open();
  EXPECT_FALSE(W().Shown("sprite_reward_unknown"));
  // Looks in the middle of the reveal: after 0.25 seconds the first icon is there and the key is
  // not. The key is there by 0.7 seconds, as the second opening shows.
  Seconds(0.25f);
  EXPECT_TRUE(W().Shown("sprite_reward_unknown"));
  EXPECT_FALSE(W().Shown("sprite_reward_key"));
  CloseScreen(ViewsName::ResultDoubleRewardViewModule);
  Seconds(1.0f);  // the remaining steps do nothing on a closed screen (its tree is gone)
  Open();
  Seconds(0.7f);
  EXPECT_TRUE(W().Shown("sprite_reward_key"));
  EXPECT_TRUE(W().Tween<engine::TweenScale>("sprite_key")->Enabled()) << "the key breathes";
}

TEST_F(FirstPassTest, TakingGrantsThePrizeOnceAndTheFlyInLeadsOn) {
  struct Case {
    std::string prize;
    int shields, keys;
  };
  // The two prizes differ only in the number after the comma, and so do the shields granted: 1 and
  // 2. The key is one in both cases.
  for (const Case& c : {Case{"3,1", 1, 1}, Case{"3,2", 2, 1}}) {
    SCOPED_TRACE(c.prize);
    // Both counts are set back in every round, otherwise the second case would start from the
    // first one's prize.
    PropUtil::Set_Shield(5);
    PropUtil::Set_YaoShi(0);
    Open();
    // Fixed after the opening, so nothing the opening does to the prize can replace it.
    screen->mRandomProp = c.prize;
    Click(W().Get("btn_get"));
    Click(W().Get("btn_get"));  // its handler is gone
    screen->AddProp(true);       // and the back key's grant finds it granted
    EXPECT_EQ(PropUtil::Get_Shield(), 5 + c.shields);
    EXPECT_EQ(PropUtil::Get_YaoShi(), c.keys);
    EXPECT_TRUE(W().Shown("sprite_fly_shield"));
    EXPECT_TRUE(W().Shown("sprite_fly_key"));
    // Called by hand so that the counts can be read at once, without waiting for the fly-in: with
    // "3,2" the shields read 5 + 2 = 7.
    screen->RefreshMyProp();
    EXPECT_EQ(W().Text("label_shield_num"), " X " + std::to_string(5 + c.shields));
    EXPECT_EQ(W().Text("label_key_num"), " X " + std::to_string(c.keys));
    EXPECT_EQ(W().Text("label_ball_num"), " X ∞");
    Seconds(2.0f);
    EXPECT_FALSE(IsOpen()) << "the fly-in's end moves on";
    CloseAll();
  }
}

TEST_F(FirstPassTest, DoublingGrantsAtTheClickAndOnceMoreForACompletedVideoOnly) {
  struct Case {
    const char* name;
    bool completed;
    int shields, keys;
  };
  // The prize "3,2" is worth 2 shields and 1 key. A completed video grants it a second time,
  // giving 4 and 2; a failed one leaves the 2 and 1 of the click.
  for (const Case& c : {Case{"completed", true, 4, 2}, Case{"failed", false, 2, 1}}) {
    SCOPED_TRACE(c.name);
    PropUtil::Set_Shield(5);
    PropUtil::Set_YaoShi(0);
    // Has to come before the opening, where the choice falls between the single take button and
    // the pair for doubling and quitting.
    VideosReady(true);
    Open();
    EXPECT_TRUE(W().Shown("btn_double_prize"));
    EXPECT_TRUE(W().Shown("btn_quit"));
    EXPECT_FALSE(W().Shown("btn_get"));
    screen->mRandomProp = "3,2";
    Click(W().Get("btn_double_prize"));
    // The video has not ended yet, so 5 + 2 = 7 can come only from the click.
    EXPECT_EQ(PropUtil::Get_Shield(), 7) << "the first grant comes at the click";
    EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE);
    ADUtils::RewardedVideoCallBack(c.completed);
    EXPECT_EQ(W().Shown("sprite_unknownx2"), c.completed);
    // A second outcome of the same opening doubles nothing more.
    if (c.completed) {
      // Reports the same outcome again without a tap. Nothing may be added, so the totals below
      // are still those of one outcome.
      screen->Ads_Call_Success(static_cast<int>(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE));
    } else {
      screen->Ads_Call_Failure();
    }
    EXPECT_EQ(PropUtil::Get_Shield(), 5 + c.shields);
    EXPECT_EQ(PropUtil::Get_YaoShi(), c.keys);
    EXPECT_TRUE(W().Shown("sprite_fly_shield")) << "the fly-in plays either way";
    Seconds(2.0f);
    EXPECT_FALSE(IsOpen());
    CloseAll();
  }
}

TEST_F(FirstPassTest, QuittingTheDoubleGrantsOnceAfterTheQuestion) {
  VideosReady(true);
  Open();
  screen->mRandomProp = "3,1";
  Click(W().Get("btn_quit"));
  EXPECT_EQ(TwoButtonDialog(), Text(112));
  // The question says what quitting does: the reward is granted below, only its doubling is given up.
  if (Text(110) == "Quit") {
    // Compared only if text 110 reads "Quit", that is with English texts loaded; in another
    // language the wording is left alone.
    EXPECT_EQ(Text(112), "Quit now? You keep your reward but give up doubling it.");
  }
  // The answers are easily mixed up: yes stays on the screen and grants nothing, no quits and
  // grants the single prize, 5 + 1 = 6.
  DialogYes();  // stay
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(PropUtil::Get_Shield(), 5);
  Click(W().Get("btn_quit"));
  DialogNo();
  EXPECT_EQ(PropUtil::Get_Shield(), 6);
  EXPECT_FALSE(W().ColliderEnabled("btn_quit"));
  // A second grant after quitting, as the back key would ask for it, must find the prize already
  // given.
  screen->AddProp(true);
  EXPECT_EQ(PropUtil::Get_Shield(), 6);
}

TEST_F(FirstPassTest, TheRatingQuestionComesOncePerInstallAndIsMarkedBeforeItShows) {
  GameManager::RateGameEnabled = true;
  Open();
  screen->mRandomProp = "3,1";
  Click(W().Get("btn_get"));
  Seconds(1.0f);
  // The question is still unanswered here. Because the mark is set before the dialog shows,
  // leaving it without an answer does not bring it back.
  EXPECT_TRUE(ResultDataModule::HasRatedGame());
  EXPECT_EQ(TwoButtonDialog(), Text(33));
  EXPECT_TRUE(IsOpen()) << "the way on waits for the answer";
  DialogNo();
  Seconds(1.0f);
  EXPECT_FALSE(IsOpen());
  CloseAll();
  // The second opening finds the mark, so no dialog appears and the fly-in leads straight on.
  Open();
  Click(W().Get("btn_get"));
  Seconds(2.0f);
  EXPECT_FALSE(Opened(ViewsName::DialogViewModule));
  EXPECT_FALSE(IsOpen());
}

TEST_F(FirstPassTest, TheNextWorldIsEnteredOnlyInAStateThatAllowsIt) {
  struct Case {
    State state;
    int entered;
    bool allowed;
  };
  // The second number matters only for ACCUMULATE_BUY, where 5 is not enough and 6 is. Plain
  // locks, tickets and the two video purchases refuse, while the temporary unlocks and the free
  // play let the player in.
  const Case cases[] = {
      {State::UNLOCK, 0, true},           {State::LOCK, 0, false},
      {State::TICKETS, 0, false},         {State::VIDEO_BUY, 0, false},
      {State::VIDEO_TOKENS, 0, false},    {State::ACCUMULATE_BUY, 5, false},
      {State::ACCUMULATE_BUY, 6, true},   {State::VIDEO_TEMPORARY_UNLOCK, 0, true},
      {State::REWARD_TEMPORARY_UNLOCK, 0, true}, {State::UNFIFISH_lEVEL_LOCK, 0, true},
      {State::FREE_PLAY_ONCE, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Screen::NextLevelAllowed(c.state, c.entered), c.allowed)
        << UnlockDataModule::LockStateName(c.state) << " with " << c.entered;
  }
}

TEST_F(FirstPassTest, MovingOnGoesToTheNextWorldOrToTheLevelSelection) {
  auto events = std::make_shared<std::vector<LocalMessageType>>();
  struct Observer : EventObserver {
    std::shared_ptr<std::vector<LocalMessageType>> seen;
    void HandleEvent(const EventObject& e) override { seen->push_back(e.Type()); }
  } observer;
  observer.seen = events;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  // Both ways of leaving are watched, so comparing the whole list proves that one event was sent
  // and the other was not.
  for (auto id : {LocalMessageType::CC_ON_RESULT_REWARD, LocalMessageType::CC_GAME_ESC}) bus.SubscribeEvent(id, &observer);
  // A level whose next world is played with tickets until it is unlocked.
  int next = 0;
  // The next world is worked out from the stored level, so each level is stored before asking. The
  // loop ends at the first hit without storing another, and the rest of the test relies on that
  // level staying in place.
  for (int level = 1; level < 53 && !next; ++level) {
    GameManager::Record().worldNumStored = level;
    const Prop_unlock* row = UnlockDataModule::GetPropItem(GameManager::GetNextWorldNum());
    if (row && row->unlock_type == 4) next = GameManager::GetNextWorldNum();  // a trial world: tickets
  }
  // Without such a world the two lock states below would be set on world 0 and prove nothing.
  ASSERT_NE(next, 0);
  // Unlocked: the next world.
  UnlockDataModule::SetLockState(next, State::UNLOCK);
  Open();
  Click(W().Get("btn_get"));
  // After this second the next screen is already open while this one still slides out; it is
  // closed only after the following second.
  Seconds(1.0f);
  EXPECT_EQ(*events, std::vector<LocalMessageType>{LocalMessageType::CC_ON_RESULT_REWARD});
  EXPECT_TRUE(Opened(ViewsName::ResultLevelViewModule));
  Seconds(1.0f);
  EXPECT_FALSE(IsOpen()) << "closed at the end of its slide";
  CloseAll();
  // On tickets: the home screen's level selection.
  events->clear();
  // The same level and the same tap as before; the changed lock state alone turns the way on into
  // leaving for the level selection.
  UnlockDataModule::SetLockState(next, State::TICKETS);
  Open();
  Click(W().Get("btn_get"));
  Seconds(1.0f);
  EXPECT_EQ(*events, std::vector<LocalMessageType>{LocalMessageType::CC_GAME_ESC});
  EXPECT_FALSE(IsOpen());
  // The observer lives on this function's stack, so it has to be taken off the event system before
  // the function returns.
  for (auto id : {LocalMessageType::CC_ON_RESULT_REWARD, LocalMessageType::CC_GAME_ESC}) bus.UnSubscribeEvent(id, &observer);
}

}  // namespace
