// The rules behind the run's screens: the checkpoint revive's price and offer test with its windows, the
// result state's prize roll, flags and shared background, and the result progress bar, on a manual clock.

#include <fmt/format.h>

#include "engine/ui/tweens.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "results_fixture.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "support/log_capture.h"
#include "support/test_seeds.h"
#include "ui/results/result_progress_bar_mono.h"

namespace {

using results_test::ResultsTest;
using Rules = ArchivePointResurrectionDataModule;
using Key = EncodeConfig::Key;

// Builds the stored form of a window, the ticks of its start and a count, such as
// "638000000000000000,3".
std::string WindowAt(int64_t ticks, int count) { return fmt::format("{0},{1}", ticks, count); }

TEST_F(ResultsTest, TheReviveCostFollowsTheTableAndFallsBackToOneHeart) {
  struct Case {
    const char* table;
    std::vector<int> costs;  // for revives 0, 1, 2, ...
    bool logged;
  };
  // For "1,2,3,4" the first revive costs 1, the next two cost 2, and from revive 3 on the cost is
  // 4. Numbers that can be read but are out of order fall back to 1 without a log line, while text
  // that cannot be read falls back to 1 and is logged.
  const Case cases[] = {
      {"1,1,2,1", {1, 1, 1, 1, 1}, false},
      {"1,2,3,4", {1, 2, 2, 4, 4}, false},   // rising: 1, then b from a on, d from c on
      {"2,5,2,9", {1, 1, 1, 1}, false},       // c <= a: always 1
      {"-1,5,3,9", {1, 1, 1, 1}, false},      // a < 0
      {"3,2,1,0", {1, 1, 1, 1}, false},       // inverted
      {"1,x,3,4", {1, 1, 1}, true},           // a piece that is no number
      {"1,2,3", {1, 1, 1}, true},             // short: unreadable, not a guess at the missing number
      {"", {1}, true},
      {"1,2,3,4,5", {1, 2, 2, 4}, false},     // only the first four count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    testing_support::LogCapture log;
    for (int n = 0; n < static_cast<int>(c.costs.size()); ++n) EXPECT_EQ(Rules::CostFor(c.table, n), c.costs[n]) << n;
    EXPECT_EQ(log.Contains("archiving page:wrong cloud value"), c.logged);
  }
  // The local setting: every revive of a run costs one heart, and the switch is off.
  Rules::reviveNum = 5;
  EXPECT_EQ(Rules::CalculateRequiredNum(), 1);
  EXPECT_FALSE(Rules::CloudIsEnabled());
}

TEST_F(ResultsTest, TheOfferTestLooksAtHeartsThenTheVideoWindowThenTheOfferWindow) {
  // Taken once, so every row is measured from the same instant. The clock stands still meanwhile,
  // so the 24-hour row lies exactly on the edge.
  const int64_t now = Rules::NowTicks();
  const int64_t hour = TimeSpan::TicksPerHour;
  struct Case {
    const char* name;
    int hearts;
    bool video, online;
    std::string videoWindow, offerWindow;
    bool shown;
  };
  // Rows that test hearts or videos use an offer window that is full today, so only the condition
  // they name can give true. The limits show in pairs: 4 videos inside the window still allow one
  // and 5 do not, and an offer count of 1 is allowed while 2 is not, unless that window is old.
  const Case cases[] = {
      {"a heart is enough", 1, false, false, "0,0", WindowAt(now, 2), true},
      {"outside the video window a ready video is enough, offline too", 0, true, false, WindowAt(now - 25 * hour, 9),
       WindowAt(now, 2), true},
      {"exactly 24 hours is still inside the window", 0, true, false, WindowAt(now - 24 * hour, 1), WindowAt(now, 2),
       false},
      {"inside the window online with videos left", 0, true, true, WindowAt(now - hour, 4), WindowAt(now, 2), true},
      {"inside the window the limit is reached", 0, true, true, WindowAt(now - hour, 5), WindowAt(now, 2), false},
      {"no video: the offer window decides, never stored", 0, false, true, WindowAt(now - hour, 1), "", true},
      {"no video: an offer window with fewer than two", 0, false, true, "0,0", WindowAt(now, 1), true},
      {"no video: a full offer window of today", 0, false, true, "0,0", WindowAt(now - hour, 2), false},
      {"no video: an old full offer window", 0, false, true, "0,0", WindowAt(now - 30 * hour, 7), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every input is set in every row, because the stored values would otherwise carry over.
    PropUtil::Set_Fuhuo(c.hearts);
    VideosReady(c.video);
    Online(c.online);
    EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_AD_TIME, c.videoWindow);
    // An empty text here stands for a key that was never stored. The key is deleted, because
    // storing an empty text would be another case.
    if (c.offerWindow.empty()) {
      engine::Prefs().DeleteKey(EncodeConfig::KeyName(Key::KEY_ARCHIVING_SHOW_BUY_TIME));
    } else {
      EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVING_SHOW_BUY_TIME, c.offerWindow);
    }
    EXPECT_EQ(Rules::CanShow(), c.shown);
  }
}

TEST_F(ResultsTest, ADamagedWindowReadsAsNeverWithALogLine) {
  struct Case {
    const char* text;
    Rules::Window window;
    bool logged;
  };
  // A valid "0,0" and damaged text both give an empty window, so the log line is what tells them
  // apart. The text must be exactly two whole numbers: even a leading space or a third number
  // makes it damaged.
  const Case cases[] = {
      {"0,0", {0, 0}, false},
      {"638000000000000000,3", {638000000000000000LL, 3}, false},
      {"12", {}, true},
      {"12,x", {}, true},
      {"a,b", {}, true},
      {"1,2,3", {}, true},
      {" 1,2", {}, true},
      {"", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testing_support::LogCapture log;
    EXPECT_EQ(Rules::ParseWindow(c.text, "KEY_ARCHIVING_SHOW_AD_TIME"), c.window);
    // The key passed to the parser must appear in the message, so a damaged value can be traced to
    // its setting.
    EXPECT_EQ(log.Contains("KEY_ARCHIVING_SHOW_AD_TIME"), c.logged);
  }
}

TEST_F(ResultsTest, TheReviveCountLastsARunAndTheBestBeforeTheRunIsKept) {
  auto& bus = Singleton<EventSystem>::GetSingleton();
  Rules::reviveNum = 2;
  // Entering a level starts a new run and sets the count back to 0.
  bus.DispatchEvent(LocalMessageType::CC_ENTER_LEVEL);
  EXPECT_EQ(Rules::reviveNum, 0);
  ++Rules::reviveNum;  // a revive restart sends no CC_ENTER_LEVEL
  EXPECT_EQ(Rules::reviveNum, 1);
  // A second run of the level: both modules take the best as it stood before the run was saved.
  ProgressManager::RecordRunResult(GameManager::WorldIndex(), 40, 0, 0);
  // The modules copy the saved best when this event arrives, not when a result is saved. The game
  // must therefore send it before saving a run, or the run would be compared with itself.
  bus.DispatchEvent(LocalMessageType::CC_LAST_MAX_SCORE);
  EXPECT_EQ(rules->LastMaxScore(), 40);
  EXPECT_EQ(result->mLastMaxScore, 40);
  ProgressManager::RecordRunResult(GameManager::WorldIndex(), 70, 0, 0);
  bus.DispatchEvent(LocalMessageType::CC_LAST_MAX_SCORE);
  // The copy follows the saved best at each event, so it moves from 40 to 70.
  EXPECT_EQ(result->mLastMaxScore, 70);
}

TEST_F(ResultsTest, ThePrizeRollIsReadAtItsThresholdAndAMalformedOddsTextGivesOneShield) {
  struct Case {
    const char* odds;
    int roll;
    const char* prize;
    bool logged;
  };
  // With 80 as the fifth number, a roll of 80 still gives "3,1" and 81 gives "3,2". The malformed
  // rows roll 99, which would give "3,2" on good odds, so the "3,1" there can come only from the
  // fallback.
  const Case cases[] = {
      {"30,10,50,10,80,20", 80, "3,1", false}, {"30,10,50,10,80,20", 81, "3,2", false},
      {"30,10,50,10,80,20", 1, "3,1", false},  {"30,10,50,10,80,20", 99, "3,2", false},
      {"30,10,50,10", 99, "3,1", true},        {"30,10,50,10,x,20", 99, "3,1", true},
      {"30,10,50,10,8.5", 99, "3,1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0} / {1}", c.odds, c.roll));
    testing_support::LogCapture log;
    EXPECT_EQ(ResultDataModule::PrizeFor(c.odds, c.roll), c.prize);
    // Any line counts as logged, so well-formed odds must leave the log empty.
    EXPECT_EQ(!log.Lines().empty(), c.logged);
  }
  // The seeded roll repeats, and only ever answers the two prizes.
  ResultDataModule a, b;
  TestSeeds::ResultData(a, 11);
  TestSeeds::ResultData(b, 11);
  for (int i = 0; i < 200; ++i) {
    const std::string prize = a.GetRandomPropID();
    EXPECT_EQ(prize, b.GetRandomPropID());
    EXPECT_TRUE(prize == "3,1" || prize == "3,2") << prize;
  }
}

TEST_F(ResultsTest, TheResultFlagsReadTheirKeys) {
  const std::string passKey = "Pass_Level" + std::to_string(GameManager::WorldNum());
  // Only a stored 1 means passed. The 2 shows that the test is for that value and not for anything
  // other than zero.
  for (const auto& [stored, passed] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
    PlayerPrefences::SetInt(passKey, stored);
    EXPECT_EQ(ResultDataModule::IsPassedLevel(), passed) << stored;
  }
  EXPECT_FALSE(ResultDataModule::HasRatedGame());
  ResultDataModule::FlagHasRatedGame();
  EXPECT_TRUE(ResultDataModule::HasRatedGame());
  EXPECT_TRUE(ResultDataModule::CanShowMystic());
  // Today's date is stored, which blocks the gift for the day. A full day later the date differs
  // and the gift is allowed again.
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_MYSTIC_GIFT,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd"));
  EXPECT_FALSE(ResultDataModule::CanShowMystic());
  Hours(24);
  EXPECT_TRUE(ResultDataModule::CanShowMystic());
}

TEST_F(ResultsTest, TheSharedBackgroundLivesWhileAnyResultScreenIsOpen) {
  engine::GameObject* bg = result->EnsureBackground();
  ASSERT_NE(bg, nullptr);
  // Asking again must return the same object, since several result screens share it.
  EXPECT_EQ(result->EnsureBackground(), bg) << "made once";
  Views().OpenView(ViewsName::ResultLevelViewModule);
  EXPECT_TRUE(ResultDataModule::IsOpenResult());
  // The release is only a request: it does nothing while a result screen is open, so a screen may
  // call it whenever it closes.
  result->ReleaseBackgroundIfUnused();
  EXPECT_EQ(result->Background(), bg) << "the level-complete screen still shows it";
  Views().CloseView(ViewsName::ResultLevelViewModule);
  EXPECT_FALSE(ResultDataModule::IsOpenResult());
  result->ReleaseBackgroundIfUnused();
  EXPECT_EQ(result->Background(), nullptr);
  Frame();
  EXPECT_NE(result->EnsureBackground(), nullptr) << "the next result screen makes a new one";
  // With no screen open this frees the background again, so the test leaves none behind.
  result->ReleaseBackgroundIfUnused();
}

// The bar on a screen root: filled over a second to the last run's per cent, then the new-best effect.
class ProgressBarTest : public ResultsTest {
 protected:
  // The tree is built by hand with just what the bar needs: a sprite to fill and an effect to
  // play.
  void SetUp() override {
    ResultsTest::SetUp();
    root = engine::GameObject::Create("Screen");
    bar = engine::GameObject::Create("fore_current")->AddComponent<engine::UISprite>();
    bar->GetTransform()->SetParent(root->GetTransform(), false);
    effectObject = engine::GameObject::Create("sprite_new_score");
    effectObject->GetTransform()->SetParent(root->GetTransform(), false);
    effect = effectObject->AddComponent<engine::UIPlayTween>();
    effect->SetIncludeChildren(true);
    auto* scale = effectObject->AddComponent<engine::TweenScale>();
    scale->SetDuration(0.2f);
    // The tween starts disabled, so it runs only once the effect is played.
    scale->SetEnabled(false);
    // Counts the effects that finished, so a check must leave time for the 0.2 s tween to end.
    effect->OnFinishedList().Add([this] { ++effectsPlayed; });
  }
  // The run is recorded before the component is added, so the bar finds it when it starts. The
  // fields are set before the next frame, so it does not run without them.
  ResultProgressBarMono* Attach(int lastPercent, bool newBest) {
    ProgressManager::RecordRunResult(GameManager::WorldIndex(), lastPercent, 0, 0);
    auto* mono = root->AddComponent<ResultProgressBarMono>();
    mono->mSpriteProgressBar = bar;
    mono->mPTNewScore = effect;
    mono->mShowNew = newBest;
    return mono;
  }
  engine::GameObject* root = nullptr;
  engine::GameObject* effectObject = nullptr;
  engine::UISprite* bar = nullptr;
  engine::UIPlayTween* effect = nullptr;
  int effectsPlayed = 0;
};

TEST_F(ProgressBarTest, TheBarFillsLinearlyThenPlaysTheNewBestOnceAndLeaves) {
  Attach(80, true);
  Frames(30);  // half a second
  // Half of the one-second fill towards 0.8 is 0.4. One frame adds about 0.013, so the tolerance
  // of 0.02 forgives a single frame of difference.
  EXPECT_NEAR(bar->FillAmount(), 0.4f, 0.02f);
  // 70 frames in all are past the full second, so the bar is at its end and the component has
  // removed itself.
  Frames(40);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.8f);
  EXPECT_EQ(root->GetComponent<ResultProgressBarMono>(), nullptr);
  // Half a second is enough for the 0.2 s effect to finish.
  Frames(30);
  EXPECT_EQ(effectsPlayed, 1);
  // Another second shows that the effect is not played again and that the bar keeps its fill after
  // the component has gone.
  Frames(60);
  EXPECT_EQ(effectsPlayed, 1);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.8f);
}

TEST_F(ProgressBarTest, ARunOfNothingLeavesTheBarEmptyAndTheComponentGoesAtOnce) {
  // The new best is asked for on purpose, to show that an empty run plays no effect even then.
  Attach(0, true);
  Frame();
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
  EXPECT_EQ(root->GetComponent<ResultProgressBarMono>(), nullptr);
  Frames(90);
  EXPECT_EQ(effectsPlayed, 0);
}

TEST_F(ProgressBarTest, WithoutANewBestNoEffectPlays) {
  Attach(55, false);
  // A second and a half covers the whole fill and would leave time for an effect to finish.
  Frames(90);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.55f);
  EXPECT_EQ(effectsPlayed, 0);
}

}  // namespace
