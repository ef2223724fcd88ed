// The normal result screen on simulated time: the opening's steps (hint, open count, tickets screen, tower
// health and phase, role fragments and the surprise box once per run), crowns and their chimes, the layout
// with and without crowns and cards, the record marker, gems, streak, the bottom buttons, the ways of
// leaving and the events it hears.

#include "app/core/event_system.h"
#include "ball/crown_random.h"
#include "ball/finish_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "results_fixture.h"
#include "run/game_hud.h"
#include "save/encode_config.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/user_settings.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/tickets_use_up_view_module.h"
#include "ui/results/level_reward_data_module.h"
#include "ui/results/result_normal_view_module.h"
#include "ui/results/result_welfare_data_module.h"
#include "ui/shared/climbing_tower_data_module.h"

namespace {

using results_test::ResultsTest;
using Screen = ResultNormalViewModule;
using State = UnlockDataModule::eLockState;
using Ticket = TicketsUseUpViewModule::EOpenState;

// A world whose crowns show (more than two), and one whose do not; 0 when the tables have none.
int WorldWithCrowns(bool crowns) {
  // The first world from 1 to 53 whose answer equals the wanted one is returned. Callers must
  // check for 0, which is no world number.
  const auto& totals = Singleton<DiamondCrownUtil>::GetSingleton();
  for (int world = 1; world <= 53; ++world) {
    if (totals.ifUseCrownInWorld(world) == crowns) return world;
  }
  return 0;
}

// The fixture starts each test on world 2, outside the tower, with nothing won in the run and no
// video ready. Tests then change just what they are about.
class NormalResultTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    screen = results_test::View<Screen>(ViewsName::ResultNormalViewModule);
    // These are the other screens that the result may open or look at. They are registered
    // plainly, so the tests can ask whether they are open without setting up what they would show.
    for (const char* name : {ViewsName::TicketsUseUpViewModule, ViewsName::ClimbingTowerViewModule,
                             ViewsName::ShareViewModule, ViewsName::ResultCountDownViewModule,
                             ViewsName::ResultDoubleRewardViewModule, ViewsName::VeylandSaleViewModule,
                             ViewsName::LevelRewardViewModule}) {
      results_test::RegisterPlain(name);
    }
    tower = results_test::Data<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
    results_test::Data<LevelRewardDataModule>(DataNames::LevelRewardDataModule);
    results_test::Data<ResultWelfareDataModule>(DataNames::ResultWelfareDataModule);
    frags = results_test::Data<ReceiveUnlockFragDataModule>(DataNames::ReceiveUnlockLevelFragDataModule);
    GameManager::Record().worldNumStored = 2;
    // The values from here on are static and outlive a test, so each is set explicitly and not
    // left to what ran before.
    GameHud::worldJustCompleted = false;
    GameManager::BallThisGame = 0;
    GameManager::ShieldThisGame = 0;
    ClimbingTowerDataModule::IsClimbing = false;
    LevelInformationDataModule::LoadTable();
    LevelInformationDataModule::ticketsNum = 0;
    FinishManager::ProgressPercent = 0.0f;
    VideosReady(false);
  }
  // The statics that the tests change are cleared before the base fixture is torn down, so a tower
  // run or a finished level does not leak into the next test.
  void TearDown() override {
    ClimbingTowerDataModule::IsClimbing = false;
    GameHud::worldJustCompleted = false;
    GameManager::BallThisGame = 0;
    GameManager::ShieldThisGame = 0;
    GameManager::endGame = false;
    ResultsTest::TearDown();
  }
  void Open() { Views().OpenView(ViewsName::ResultNormalViewModule); }
  bool IsOpen() const { return Opened(ViewsName::ResultNormalViewModule); }
  const ScreenWidgets& W() const { return screen->Widgets(); }
  // The run is recorded under the current world index. A test must therefore store its world
  // first, then call this, and open the screen last, because the opening reads the recorded run.
  void LastRun(int percent, int gems, int crowns) {
    ProgressManager::RecordRunResult(GameManager::WorldIndex(), percent, gems, crowns);
  }
  // The position is relative to the parent, which is what the layout tables list.
  float Y(const char* name) const { return W().Get(name)->GetTransform()->LocalPosition().y; }
  float X(const char* name) const { return W().Get(name)->GetTransform()->LocalPosition().x; }

  std::shared_ptr<Screen> screen;
  ClimbingTowerDataModule* tower = nullptr;
  ReceiveUnlockFragDataModule* frags = nullptr;
};

TEST_F(NormalResultTest, TheHintArrowShowsAtTheFirstResultEverAndEachOpeningCounts) {
  // The count is compared with its value at the start, so the test does not depend on earlier
  // openings.
  const int before = result->mOpenTimes;
  Open();
  EXPECT_TRUE(W().Shown("Arrow"));
  // The first opening writes 1 under this key, and the second opening then hides the arrow.
  EXPECT_EQ(PlayerPrefences::GetInt(Screen::kFirstResultKey, 0), 1);
  EXPECT_NE(result->Background(), nullptr);
  CloseScreen(ViewsName::ResultNormalViewModule);
  EXPECT_EQ(result->Background(), nullptr) << "the last result screen takes the background with it";
  Open();
  EXPECT_FALSE(W().Shown("Arrow"));
  // Two openings add exactly two, whether or not the arrow showed.
  EXPECT_EQ(result->mOpenTimes, before + 2);
}

TEST_F(NormalResultTest, TheTicketsScreenOpensByTrialStateTicketsAndProgress) {
  ASSERT_FALSE(LevelInformationDataModule::levelExperienceDic.empty());
  // The trial level and its data come from the loaded table, so the rows stay right when the table
  // changes. The assertion above guards front() against an empty list.
  const auto& [trial, data] = LevelInformationDataModule::levelExperienceDic.front();
  struct Case {
    const char* name;
    int world;
    float progress;
    int tickets;
    std::optional<Ticket> state;
  };
  // The progress at which this trial level counts as passed. The rows are built around it, one
  // step of 0.1 to either side.
  const float point = data.experienceProgress;
  const int free = UnlockDataModule::freeExperienceLevel.begin()->first;
  const float freePoint = UnlockDataModule::freeExperienceLevel.begin()->second;
  // Reaching the point exactly counts as passed, and 0.1 below it does not. For a trial level the
  // tickets then choose between PASS with some left and USEUPANDPASS with none. A free level gives
  // PASS even with 0 tickets, so tickets play no part there. An empty state means that the screen
  // must stay shut.
  const Case cases[] = {
      {"trial passed with tickets left", trial, point, 2, Ticket::PASS},
      {"trial passed on the last ticket", trial, point + 0.1f, 0, Ticket::USEUPANDPASS},
      {"trial short of its point, no tickets", trial, point - 0.1f, 0, Ticket::USEUP},
      {"trial short of its point with tickets", trial, point - 0.1f, 1, std::nullopt},
      {"free level past its point", free, freePoint, 0, Ticket::PASS},
      {"free level short of its point", free, freePoint - 0.1f, 0, std::nullopt},
      {"an ordinary level", 2, 1.0f, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::Record().worldNumStored = c.world;
    FinishManager::ProgressPercent = c.progress;
    LevelInformationDataModule::ticketsNum = c.tickets;
    // The state is static. Resetting it keeps a PASS from one row from satisfying the check of a
    // later one.
    TicketsUseUpViewModule::state = Ticket::USEUP;
    Open();
    EXPECT_EQ(Opened(ViewsName::TicketsUseUpViewModule), c.state.has_value());
    if (c.state) { EXPECT_EQ(TicketsUseUpViewModule::state, *c.state); }
    // Each row has to begin with closed screens, or a tickets screen left open would count for the
    // next row.
    CloseAll();
  }
  // The tower shows no tickets screen.
  ClimbingTowerDataModule::IsClimbing = true;
  // A trial level at its point opens the tickets screen in the first row, so the tower flag is
  // what holds it back here.
  GameManager::Record().worldNumStored = trial;
  FinishManager::ProgressPercent = point;
  Open();
  EXPECT_FALSE(Opened(ViewsName::TicketsUseUpViewModule));
}

TEST_F(NormalResultTest, ATrialRunShowsItsTicketsAndATowerRunItsHealthAndPhase) {
  const int trial = LevelInformationDataModule::levelExperienceDic.front().first;
  GameManager::Record().worldNumStored = trial;
  LevelInformationDataModule::ticketsNum = 2;
  // Two tickets and no progress is a combination that opens no tickets screen, which leaves the
  // result's own widgets to be checked.
  FinishManager::ProgressPercent = 0.0f;
  Open();
  ASSERT_TRUE(LevelInformationDataModule::IsInExperience());
  EXPECT_TRUE(W().Shown("container_tickets"));
  // Two tickets left, written over the fixed maximum of three.
  EXPECT_EQ(W().Text("ticket_num"), "2/3");
  EXPECT_EQ(W().Get("label_remain_balls")->GetTransform()->LocalPosition(), engine::Vector3(0, -140, 0));
  EXPECT_FALSE(W().Shown("container_health"));
  CloseAll();

  ClimbingTowerDataModule::IsClimbing = true;
  // The floor is chosen first, because tower->Level() on the next line depends on it. The run must
  // belong to that floor's level to be credited to the tower.
  tower->CurrentLevelIndex(2);
  GameManager::Record().worldNumStored = tower->Level();
  // Phase and best progress are put back to the start of a floor, so the phase checked below can
  // come only from this run.
  ClimbingTowerDataModule::StorePhase(ClimbingTowerDataModule::EPhase::Play);
  ClimbingTowerDataModule::StoreMaxProgress(0);
  for (int floor = 1; floor <= 6; ++floor) ClimbingTowerDataModule::StoreRewardBits(floor, 3);
  PropUtil::health(3);
  // Recorded after the world is set, so that the run of 60 per cent lands on the tower's level and
  // the opening finds it.
  LastRun(60, 0, 0);
  Open();
  EXPECT_TRUE(W().Shown("container_health"));
  EXPECT_EQ(W().Text("health_num"), "3/5");
  EXPECT_FALSE(W().Shown("container_tickets"));
  // 60 is past the halfway mark, so opening the screen moves the phase from Play to Reward_50.
  EXPECT_EQ(tower->CurrentPhase(), ClimbingTowerDataModule::EPhase::Reward_50) << "the run is recorded on its floor";
  EXPECT_TRUE(Opened(ViewsName::ClimbingTowerViewModule));
  EXPECT_FALSE(screen->mRecommendDic.size()) << "the tower shows no cards";
  EXPECT_FALSE(result->mIsRecommendScrollActive);
  // Setting the health with the screen open must change the text without another opening.
  PropUtil::health(2);
  EXPECT_EQ(W().Text("health_num"), "2/5") << "event 80 while open";
}

TEST_F(NormalResultTest, ARechargeReopeningGrantsTheRunsFragmentsAndBoxOnlyOnce) {
  results_test::RegisterPlain(ViewsName::ResultCountDownViewModule);
  // A fragment count above zero makes the opening show the fragments screen.
  frags->fragNum = 3;
  GameManager::BallThisGame = 2;
  GameManager::ShieldThisGame = 1;
  // The stock is read before the opening, so the checks measure what the run adds and not the
  // totals.
  const int balls = PropUtil::Get_Ball(), shields = PropUtil::Get_Shield();
  Open();
  EXPECT_TRUE(Opened(ViewsName::ReceiveUnlockLevelFragViewModule));
  EXPECT_EQ(PropUtil::Get_Ball(), balls + 2);
  EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
  CloseScreen(ViewsName::ReceiveUnlockLevelFragViewModule);
  // Balls recharge while the out-of-balls screen stands over the result: it opens again for the same run.
  Views().OpenView(ViewsName::ResultCountDownViewModule);
  Views().OpenView(ViewsName::ResultWelfareViewModule);
  // The recharge event reopens the result while the out-of-balls screen is open. With 2 balls and
  // 1 shield won, a second credit would show as 4 and 2 more than at the start.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_LIVE_PERRECHARGE);
  EXPECT_FALSE(Opened(ViewsName::ResultWelfareViewModule)) << "the welfare pop-up closes";
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(Opened(ViewsName::ReceiveUnlockLevelFragViewModule));
  EXPECT_EQ(PropUtil::Get_Ball(), balls + 2);
  EXPECT_EQ(PropUtil::Get_Shield(), shields + 1);
  // False means that this run has already been credited. The reopening leaves it false, and
  // closing the result sets it to true again.
  EXPECT_FALSE(screen->mIsAddRoleNum);
  const float slidFrom = W().Root()->GetTransform()->LocalPosition().y;
  EXPECT_EQ(slidFrom, 1500.0f) << "it slides down from above";
  // Long enough for the slide to bring the root from 1500 down to exactly 0.
  Seconds(0.6f);
  EXPECT_EQ(W().Root()->GetTransform()->LocalPosition().y, 0.0f);
  CloseScreen(ViewsName::ResultNormalViewModule);
  EXPECT_TRUE(screen->mIsAddRoleNum) << "the next run credits again";
  // Without the out-of-balls screen event 11 does nothing.
  Views().CloseView(ViewsName::ResultCountDownViewModule);
  // The same event as before, with the one condition for reopening now gone.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_LIVE_PERRECHARGE);
  EXPECT_FALSE(IsOpen());
}

TEST_F(NormalResultTest, TheSurpriseBoxShowsOnlyForRandomCrownsAndNeverOnAFirstWinButAlwaysGrants) {
  GameManager::BallThisGame = 3;
  GameManager::ShieldThisGame = 0;
  // The setting is read and not assumed, so the expected column follows it. If random crowns are
  // off, every row expects a hidden box, and the balls are still checked.
  const bool randomCrowns = CrownRandom::getCrownRandomEanble();
  struct Case {
    const char* name;
    bool justCompleted, passed;
    bool shown;
  };
  // A first win is a level just completed whose pass flag is not set yet. The third row differs
  // from it in that flag alone, which is what brings the box back.
  for (const Case& c : {Case{"a replay", false, false, randomCrowns}, Case{"a first win", true, false, false},
                        Case{"a finish passed before", true, true, randomCrowns}}) {
    SCOPED_TRACE(c.name);
    GameHud::worldJustCompleted = c.justCompleted;
    // The key names world 2, the world that the fixture stored.
    PlayerPrefences::SetInt("Pass_Level2", c.passed ? 1 : 0);
    // Read again in each row, because every opening adds its 3 balls to the stock.
    const int balls = PropUtil::Get_Ball();
    Open();
    EXPECT_EQ(W().Shown("SuperiseBox"), c.shown);
    EXPECT_EQ(PropUtil::Get_Ball(), balls + 3) << "the box's balls are added whether or not it shows";
    if (c.shown) { EXPECT_EQ(W().Text("box_ball_label"), "+ 3"); }
    CloseAll();
  }
  // The shields are 0 from the start of the test, so with the balls gone too there is nothing to
  // put in the box.
  GameManager::BallThisGame = 0;
  Open();
  EXPECT_FALSE(W().Shown("SuperiseBox")) << "nothing won";
}

TEST_F(NormalResultTest, CrownsLightAtMostThreeAndChimeOnlyWithSoundOn) {
  const int world = WorldWithCrowns(true);
  ASSERT_NE(world, 0);
  GameManager::Record().worldNumStored = world;
  struct Case {
    int crowns;
    bool sound;
    int lit, chimes;
  };
  const bool wasOn = UserSettings::IsSoundOn();
  // Four crowns light three sprites, because there are only three to light. In the last row all
  // three still light up with the sound off, but nothing is played.
  for (const Case& c : {Case{4, true, 3, 3}, Case{1, true, 1, 1}, Case{3, false, 3, 0}}) {
    SCOPED_TRACE(testing::Message() << c.crowns << " crowns, sound " << c.sound);
    // The setting can only be flipped here, so it is compared first. An unconditional toggle would
    // turn the sound off in a row that wants it on.
    if (UserSettings::IsSoundOn() != c.sound) UserSettings::ToggleSound();
    LastRun(50, 0, c.crowns);
    Open();
    EXPECT_TRUE(W().Shown("crown"));
    int lit = 0;
    // A lit crown is one whose alpha tween is enabled, and each true adds 1 to the sum.
    for (int i = 1; i <= 3; ++i) lit += W().Tween<engine::TweenAlpha>("sprite_crown_front_" + std::to_string(i))->Enabled();
    EXPECT_EQ(lit, c.lit);
    // Four entries let the index match the sprite names 1 to 3, and entry 0 stays false.
    std::vector<bool> heard(4, false);
    // A chime may start and end between two checks spaced further apart, so every frame is looked
    // at and one playing frame is enough. 120 frames are about two seconds.
    for (int frame = 0; frame < 120; ++frame) {
      Frame();
      for (int i = 1; i <= 3; ++i) {
        auto* source = W().Component<engine::AudioSource>("sprite_crown_front_" + std::to_string(i));
        if (source && source->IsPlaying()) heard[i] = true;
      }
    }
    EXPECT_EQ(heard[1] + heard[2] + heard[3], c.chimes);
    CloseAll();
  }
  // The sound setting is shared, so it goes back to what it was before the test.
  if (UserSettings::IsSoundOn() != wasOn) UserSettings::ToggleSound();
  const int plain = WorldWithCrowns(false);
  // When no world lacks crowns, this part is skipped.
  if (plain != 0) {
    GameManager::Record().worldNumStored = plain;
    Open();
    EXPECT_FALSE(W().Shown("crown")) << "a world without crowns hides the group";
  }
}

TEST_F(NormalResultTest, TheLayoutFollowsCrownsAndCards) {
  struct Case {
    bool crowns, cards;
    float crownY, progressY, bottomY, gemsY, percentY;
    int percentHeight;
  };
  // The bottom buttons depend on the cards alone (-525 with, -370 without), and the gems and the
  // percentage depend on the crowns alone. The progress bar depends on both, so its four values
  // all differ. The crown height of 0 in the last two rows is not checked.
  const Case cases[] = {
      {true, true, 460, 255, -525, -75, 20, 120},
      {true, false, 390, 175, -370, -75, 20, 120},
      {false, true, 0, 300, -525, -87, 45, 140},
      {false, false, 0, 235, -370, -87, 45, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crowns " << c.crowns << ", cards " << c.cards);
    // Every shipped world counts three crowns; the rows without crowns wait for a world that has none.
    const int world = WorldWithCrowns(c.crowns);
    if (world == 0) continue;
    // Stored before the opening, because the layout is chosen while the screen opens.
    GameManager::Record().worldNumStored = world;
    ClimbingTowerDataModule::IsClimbing = !c.cards;  // the tower shows no cards
    Open();
    EXPECT_EQ(result->mIsRecommendScrollActive, c.cards);
    EXPECT_EQ(W().Shown("scroll_view_recommend"), c.cards);
    if (c.crowns) { EXPECT_EQ(Y("crown"), c.crownY); }
    EXPECT_EQ(Y("container_progress"), c.progressY);
    EXPECT_EQ(Y("container_bottom_btn"), c.bottomY);
    EXPECT_EQ(Y("sprite_diamond"), c.gemsY);
    // The gem sprite and its maximum label share one height and must move together.
    EXPECT_EQ(Y("label_diamond_max"), c.gemsY);
    EXPECT_EQ(Y("label_percent_num"), c.percentY);
    EXPECT_EQ(W().Label("label_percent")->Height(), c.percentHeight);
    CloseAll();
  }
}

TEST_F(NormalResultTest, TheRecordMarkerShowsOnlyForAStrictlyHigherResult) {
  // The best is the one from before this run. A best of 50 against a run of 50 shows no marker,
  // since equal is not higher.
  struct Case {
    int best, run;
    bool shown;
    float x;
    float percentX;
  };
  // The marker's x grows with the run: 50 per cent sits at the middle, 0, and 100 at 312. The x in
  // the last two rows is not checked, because the marker is hidden there. The percentage group has
  // its own offset, checked in every row: 30 and 50 both give 20, while 4 and 8 give 0.
  const Case cases[] = {
      {0, 4, true, -288, 0}, {0, 8, true, -262, 0}, {10, 50, true, 0, 20},
      {40, 100, true, 312, 80}, {50, 50, false, 0, 20}, {60, 30, false, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "best " << c.best << ", run " << c.run);
    // Written directly to the data module, because the result compares the run with the best as it
    // stood before, not with the best saved by the next line.
    result->mLastMaxScore = c.best;
    LastRun(c.run, 0, 0);
    Open();
    EXPECT_EQ(W().Shown("sprite_new_score"), c.shown);
    if (c.shown) {
      EXPECT_EQ(X("sprite_new_score"), c.x);
      EXPECT_EQ(W().Text("label_new_score"), Text(306));
    }
    EXPECT_EQ(X("container_percent"), c.percentX);
    EXPECT_EQ(W().Text("label_percent_num"), std::to_string(c.run));
    // The history bar keeps the old best even when the run beats it: with a best of 40 and a run
    // of 100 it is filled to 0.4.
    EXPECT_FLOAT_EQ(W().Component<engine::UIBasicSprite>("fore_history")->FillAmount(), c.best / 100.0f);
    CloseAll();
  }
}

TEST_F(NormalResultTest, GemsShowWhiteOnlyWhenAllWereTakenAndTheStreakIsTheMiddleNumber) {
  const int total = Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(2);
  // With at least one gem in the world, total - 1 is a valid count that falls short of all.
  ASSERT_GT(total, 0);
  for (const int gems : {total, total - 1}) {
    SCOPED_TRACE(gems);
    LastRun(100, gems, 0);
    Open();
    const engine::Color colour = W().Label("label_diamond")->GetColor();
    EXPECT_EQ(W().Text("label_diamond"), std::to_string(gems));
    EXPECT_EQ(W().Text("label_diamond_max"), "/" + std::to_string(total));
    // White has a high green part and red a low one, so the green channel alone tells the two
    // colours apart.
    EXPECT_EQ(colour.g > 0.9f, gems == total) << "white for all, red for fewer";
    CloseAll();
  }
  const std::string streak = ProgressManager::GetStreak(GameManager::WorldIndex());
  // The streak is three numbers separated by commas. For "1,5,9" the commas are at 1 and 3, so the
  // text between them is "5" and the label reads " X 5".
  const size_t a = streak.find(','), b = streak.find(',', a + 1);
  Open();
  EXPECT_EQ(W().Text("label_lianshua_num"), " X " + streak.substr(a + 1, b - a - 1));
}

TEST_F(NormalResultTest, TheBottomButtonsFollowTheRun) {
  struct Case {
    const char* name;
    bool justCompleted, passed, tower;
    bool play;
  };
  // Restart and next take the place of play only when the level was just completed, had been
  // passed before, and the run is not in the tower. Each of the other rows breaks one of these
  // conditions, and each brings play back.
  const Case cases[] = {
      {"a failed run", false, true, false, true},
      {"a finish of a passed level", true, true, false, false},
      {"a first finish", true, false, false, true},
      {"a tower finish", true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameHud::worldJustCompleted = c.justCompleted;
    PlayerPrefences::SetInt("Pass_Level2", c.passed ? 1 : 0);
    ClimbingTowerDataModule::IsClimbing = c.tower;
    Open();
    EXPECT_EQ(W().Shown("btn_play"), c.play);
    // Play and the pair are exact opposites, so a row can never show both or neither.
    EXPECT_EQ(W().Shown("btn_restart"), !c.play);
    EXPECT_EQ(W().Shown("btn_next"), !c.play);
    EXPECT_TRUE(W().Shown("btn_share"));
    for (const char* hidden : {"btn_video_free", "btn_more", "label_remain_balls"}) EXPECT_FALSE(W().Shown(hidden)) << hidden;
    CloseAll();
  }
}

TEST_F(NormalResultTest, TheNextLevelIsEnteredDirectlyOnlyWhenItsLockLetsIt) {
  struct Case {
    State state;
    int entries;
    bool direct;
  };
  // For ACCUMULATE_BUY the entry count decides: 5 is not enough and 6 is. The two video states
  // stay closed even with 9 entries, so the count must not be applied to them, and UNLOCK needs no
  // entries at all.
  const Case cases[] = {
      {State::UNLOCK, 0, true},           {State::LOCK, 0, false},
      {State::TICKETS, 0, false},         {State::VIDEO_BUY, 9, false},
      {State::VIDEO_TOKENS, 9, false},    {State::ACCUMULATE_BUY, 5, false},
      {State::ACCUMULATE_BUY, 6, true},   {State::VIDEO_TEMPORARY_UNLOCK, 0, true},
      {State::FREE_PLAY_ONCE, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << UnlockDataModule::LockStateName(c.state) << ", " << c.entries << " entries");
    EXPECT_EQ(Screen::NextLevelAllowed(c.state, c.entries), c.direct);
  }
}

TEST_F(NormalResultTest, NextGoesThroughTheNextLevelScreenAndStopsTheChimes) {
  // Just completed and already passed is the combination that shows the next button.
  GameHud::worldJustCompleted = true;
  PlayerPrefences::SetInt("Pass_Level2", 1);
  Open();
  ASSERT_TRUE(W().Shown("btn_next"));
  Click(W().Get("btn_next"));
  EXPECT_TRUE(Opened(ViewsName::ResultLevelViewModule));
  EXPECT_TRUE(IsOpen()) << "it slides out first";
  // A missing host and a host without routines are both fine. The null test comes first because
  // the count may be read only through a real host.
  EXPECT_FALSE(CoroutineManager::HostOf(CoroutineManagerType::WAIT_FOR_A_SECOND) &&
               CoroutineManager::HostOf(CoroutineManagerType::WAIT_FOR_A_SECOND)->RoutineCount() > 0);
  // The screen stays open while it slides and closes at the end, with its root resting at the
  // close position.
  Seconds(0.6f);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(W().Root()->GetTransform()->LocalPosition().x, Views().m_closePosition.x);
}

TEST_F(NormalResultTest, ReplayUsesATrialTicketAndRestartDoesNot) {
  const int trial = LevelInformationDataModule::levelExperienceDic.front().first;
  GameManager::Record().worldNumStored = trial;
  FinishManager::ProgressPercent = 0.0f;
  struct Case {
    const char* button;
    bool justCompleted;
    int ticketsLeft;
  };
  // Both rows start with 2 tickets. Play takes one and leaves 1, while restart leaves both.
  for (const Case& c : {Case{"btn_play", false, 1}, Case{"btn_restart", true, 2}}) {
    SCOPED_TRACE(c.button);
    // With the pass flag set in both rows, this value alone decides which of the two buttons
    // shows.
    GameHud::worldJustCompleted = c.justCompleted;
    PlayerPrefences::SetInt("Pass_Level" + std::to_string(trial), 1);
    LevelInformationDataModule::ticketsNum = 2;
    // Cleared in each row, so that a restart seen in the first row cannot stand in for the second.
    GameManager::endGame = false;
    Open();
    ASSERT_TRUE(W().Shown(c.button));
    Click(W().Get(c.button));
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(GameManager::endGame) << "the level restarts";
    EXPECT_EQ(LevelInformationDataModule::ticketsNum, c.ticketsLeft);
    CloseAll();
  }
}

TEST_F(NormalResultTest, HomeLeavesTheRunAndTheEventsActOnlyWhileOpen) {
  int escapes = 0;
  // A small view module that counts the escape events, to show that the menu button sends exactly
  // one. A local class cannot use the test's local variables directly, so it gets a pointer to the
  // counter.
  struct Listener : ViewModule {
    int* count;
    explicit Listener(int* c) : count(c) {}
    std::string GetName() const override { return "EscapeListener"; }
    void SubscribeEvents(EventSystem& bus) override { bus.SubscribeEvent(LocalMessageType::CC_GAME_ESC, this); }
    void HandleEvent(const EventObject&) override { ++*count; }
    // It has no tree of its own, as it is registered only to hear the event and is not opened
    // here.
    engine::GameObject* OnCreate() override { return nullptr; }
    void OnOpen() override {}
    void OnClose() override {}
  };
  auto listener = std::make_shared<Listener>(&escapes);
  Views().RegisterViewModule(listener, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  // Closed: the prop refresh does not touch the tree.
  Open();
  CloseScreen(ViewsName::ResultNormalViewModule);
  // Shown by hand as a marker: world 2 is no trial level, so a refresh that did act would hide it
  // again, as it does further down with the screen open.
  W().Show("container_tickets", true);
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH, PropUtil::ID_UNLOCK_SONG_A_BY_VEYLAND);
  EXPECT_TRUE(W().Shown("container_tickets"));
  Open();
  W().Show("container_tickets", true);
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH, PropUtil::ID_UNLOCK_SONG_A_BY_VEYLAND);
  EXPECT_FALSE(W().Shown("container_tickets"));
  // The back key stops the slide tween.
  bus.DispatchEvent(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN);
  EXPECT_FALSE(W().Root()->GetComponent<engine::TweenPosition>()->Enabled());
  Click(W().Get("sprite_menu"));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(escapes, 1);
  // The listener holds a pointer to a local counter, so it must be gone from the manager before
  // the test returns.
  Views().UnRegisterViewModule(listener);
}

TEST_F(NormalResultTest, ATrialEndOpensTheResultWhetherOrNotItWasOpen) {
  // Starts as false so that the true checked below can come only from the event.
  LevelInformationDataModule::passTestPoint = false;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_EXPERIENED_LEVEL_END);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(LevelInformationDataModule::passTestPoint);
  EXPECT_TRUE(GameManager::GamePaused);
  // This flag is static and the fixture's TearDown does not clear it, so the test puts it back
  // itself.
  GameManager::GamePaused = false;
}

TEST_F(NormalResultTest, TheBackgroundStaysWhileAnotherResultScreenIsOpen) {
  results_test::RegisterPlain(ViewsName::ResultCountDownViewModule);
  Open();
  // The pointer is kept so that the later checks prove it is the same object and not a new one in
  // its place.
  engine::GameObject* background = result->Background();
  ASSERT_NE(background, nullptr);
  Views().OpenView(ViewsName::ResultCountDownViewModule);
  // The out-of-balls screen is still open and counts as a result screen, so closing this one must
  // not release the background.
  CloseScreen(ViewsName::ResultNormalViewModule);
  EXPECT_EQ(result->Background(), background);
  Open();
  EXPECT_EQ(result->Background(), background) << "made only when missing";
}

TEST_F(NormalResultTest, BallsFromAVideoOrTheWelfareGiftStopTheWelfareWait) {
  Open();
  // Both events must clear the flag, so it is set again before each of them.
  for (LocalMessageType id : {LocalMessageType::CC_LIVE_PERVIDEO, LocalMessageType::CC_RESULT_WELFARE}) {
    result->mIsInResultWelfareCoroutine = true;
    Singleton<EventSystem>::GetSingleton().DispatchEvent(id);
    EXPECT_FALSE(result->mIsInResultWelfareCoroutine);
  }
  CloseScreen(ViewsName::ResultNormalViewModule);
  // Set again with the screen closed. The same event must now leave it alone.
  result->mIsInResultWelfareCoroutine = true;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_LIVE_PERVIDEO);
  EXPECT_TRUE(result->mIsInResultWelfareCoroutine) << "only while open";
}

}  // namespace
