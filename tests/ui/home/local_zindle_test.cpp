// The newest-world promotion: its show limits over days, its pop-up and the first showing the loading
// controller opens, the shake of a play button, and the native side's cross-promotion flag.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/framework/screen_widgets.h"
#include "app/framework/view_tools.h"
#include "app/launcher/game_launger.h"
#include "app/menu/loading_controller.h"
#include "bridges/orbix_sdk_script.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "save/encode_config.h"
#include "support/fake_home_shell.h"
#include "ui/home/home_tabs_fixture.h"
#include "ui/home/local_zindle_data_module.h"
#include "ui/home/local_zindle_play_shake_mono.h"
#include "ui/home/local_zindle_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/zindle_data_module.h"
#include "support/process_reset.h"

namespace {

using home_tabs_test::Data;
using home_tabs_test::EventLog;
using Key = EncodeConfig::Key;

class LocalZindleTest : public home_tabs_test::HomeTabsTest {
 protected:
  void SetUp() override {
    HomeTabsTest::SetUp();
    testing_support::FakeHomeShell::Get().isNewUser = [this] { return newUser; };
  }
  void TearDown() override {
    testing_support::FakeHomeShell::Restore();
    HomeTabsTest::TearDown();
  }
  static std::string Stored(Key key) { return EncodeConfig::GetConfigUnecode(key, "<none>"); }
  bool newUser = false;
};

TEST_F(LocalZindleTest, ANewNewestWorldClearsTheCountAndTheTime) {
  EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, "52");
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE, "2");
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "2026-03-01 09:00:00");
  LocalZindleDataModule promotion;
  EXPECT_EQ(Stored(Key::KEY_LAST_NEW_LEVEL), "53");
  EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE), "0");
  EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE_TIME), "");
  EXPECT_TRUE(promotion.CanShow());
  newUser = true;
  EXPECT_FALSE(promotion.CanShow());
  // Registered again with world 53 already stored, nothing is cleared.
  newUser = false;
  promotion.SetShowed();
  LocalZindleDataModule again;
  EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE), "1");
}

// Before its first counted showing any number of showings; after it only that day and fewer than two.
TEST_F(LocalZindleTest, ShowingsAreLimitedToTheFirstDayAndTwoCounts) {
  LocalZindleDataModule promotion;
  EXPECT_TRUE(promotion.CanShow());
  promotion.SetShowed();
  EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE_TIME), "2026-03-10 12:00:00");
  AddSeconds(11 * 3600);  // 23:00 the same day
  EXPECT_TRUE(promotion.CanShow());
  promotion.SetShowed();
  EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE), "2");
  EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE_TIME), "2026-03-10 12:00:00") << "the first time stamp stays";
  EXPECT_FALSE(promotion.CanShow());

  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE, "1");
  AddSeconds(2 * 3600);  // the next day, whatever the count
  EXPECT_FALSE(promotion.CanShow());
  AddSeconds(-48 * 3600);  // the clock set back before the first day still counts as that day
  EXPECT_TRUE(promotion.CanShow());
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "soon");
  EXPECT_FALSE(promotion.CanShow());
}

// A first showing stamped while the clock ran ahead (2099) counts as shown now: the pop-up keeps its day, today,
// and its stamp no longer holds the far day.
TEST_F(LocalZindleTest, AFirstShowingStampedInTheFutureCountsAsShownNow) {
  LocalZindleDataModule promotion;
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE, "1");
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "2099-06-01 12:00:00");
  EXPECT_TRUE(promotion.CanShow());
  EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE_TIME), "2026-03-10 12:00:00");
  AddSeconds(24 * 3600);  // the next day, as after any first day
  EXPECT_FALSE(promotion.CanShow());
}

TEST_F(LocalZindleTest, ThePopUpCountsItsShowingAndItsGoButtonOpensTheLevelSetTab) {
  auto* promotion = Data<LocalZindleDataModule>(DataNames::LocalZindleDataModule);
  auto view = home_tabs_test::View<LocalZindleViewModule>(ViewsName::LocalZindleViewModule);
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE, "0");
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "");
  EventLog events({LocalMessageType::CC_REFRESH_TABNAME});
  Views().OpenView(ViewsName::LocalZindleViewModule);
  ASSERT_TRUE(Opened(ViewsName::LocalZindleViewModule));
  EXPECT_EQ(LocalZindleDataModule::ShowCount(), 1);
  EXPECT_TRUE(promotion->CanShow());
  const auto widgets = ScreenWidgets::Of(view->Root());
  EXPECT_EQ(widgets.Label("label_new_level")->Text(), Text(284));
  EXPECT_EQ(widgets.Label("label_go")->Text(), Text(149));
  EXPECT_NE(widgets.Component<engine::UITexture>("texture_level")->GetTexture(), nullptr);
  Click(widgets.Get("btn_go"));
  EXPECT_FALSE(Opened(ViewsName::LocalZindleViewModule));
  ASSERT_EQ(events.ids.size(), 1u);
  EXPECT_EQ(std::any_cast<LogoView::TabNames>(events.payloads[0]), LogoView::TabNames::LevelSet);

  Frame();
  Views().OpenView(ViewsName::LocalZindleViewModule);
  EXPECT_EQ(LocalZindleDataModule::ShowCount(), 2);
  Click(ViewTools::FindObject(ViewTools::CollectAllGameObjects(view->Root()), "close"));
  EXPECT_FALSE(Opened(ViewsName::LocalZindleViewModule));
  EXPECT_EQ(events.ids.size(), 1u);
}

// The end of menu loading opens the pop-up for its first showing; the level-set tab follows, and a later
// launch that day finds both showings counted.
TEST_F(LocalZindleTest, TheLoadingControllerOpensTheFirstShowing) {
  Data<LocalZindleDataModule>(DataNames::LocalZindleDataModule);
  home_tabs_test::View<LocalZindleViewModule>(ViewsName::LocalZindleViewModule);
  struct Case {
    const char* what;
    bool newPlayer;
    const char* count;
    bool opens;
    int tabs;
    const char* countAfter;
  };
  const Case cases[] = {
      {"a new player", true, "0", false, 0, "0"},
      {"the first launch", false, "0", true, 1, "2"},
      {"a later launch the same day", false, "2", false, 0, "2"},
  };
  const bool wasNew = GameLaunger::m_Is_New_User;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameLaunger::m_Is_New_User = c.newPlayer;
    newUser = c.newPlayer;
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE, c.count);
    if (std::string(c.count) == "0") EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "");
    EventLog tabs({LocalMessageType::CC_REFRESH_TABNAME});
    ProcessReset::Forget<LoadingController>();
    LoadingController loading;
    loading.setupComplete = true;
    loading.Complete();
    EXPECT_EQ(Opened(ViewsName::LocalZindleViewModule), c.opens);
    int levelSetTabs = 0;
    for (const auto& payload : tabs.payloads) {
      levelSetTabs += std::any_cast<LogoView::TabNames>(payload) == LogoView::TabNames::LevelSet;
    }
    EXPECT_EQ(levelSetTabs, c.tabs);
    EXPECT_EQ(Stored(Key::KEY_SHOW_LOCAL_ZINDLE), c.countAfter);
    Views().CloseAllView();
    CoroutineManager::DestroyAllCoroutine();
    Frame();
  }
  GameLaunger::m_Is_New_User = wasNew;
  ProcessReset::Forget<LoadingController>();
}

TEST_F(LocalZindleTest, TheShakeWigglesFiveTimesAndEndsAtRest) {
  auto* button = engine::GameObject::Create("btn_play_now");
  auto* shake = button->AddComponent<LocalZindlePlayShakeMono>();
  float widest = 0.0f;
  int signChanges = 0;
  float last = 0.0f;
  // 1/240 s frames: 188 of them end just before π/4 s.
  for (int i = 0; i < 188; ++i) {
    Frame(1.0f / 240.0f);
    const float z = button->GetTransform()->LocalEulerAngles().z;
    const float angle = z > 180.0f ? z - 360.0f : z;
    widest = std::max(widest, std::fabs(angle));
    if (i > 0 && (angle > 0) != (last > 0) && std::fabs(angle) > 0.01f) ++signChanges;
    last = angle;
  }
  EXPECT_NEAR(widest, 5.0f, 0.05f);
  EXPECT_GE(signChanges, 9);
  EXPECT_LE(signChanges, 10);
  Frames(2, 1.0f / 240.0f);  // past π/4 s: at rest
  EXPECT_GT(shake->ShakeTime(), LocalZindlePlayShakeMono::kShakeSeconds);
  EXPECT_EQ(button->GetTransform()->LocalRotation(), engine::Quaternion(1, 0, 0, 0));
  // The cycle restarts after 2 s.
  Frames(295, 1.0f / 240.0f);
  EXPECT_LT(shake->ShakeTime(), 0.05f);
}

TEST_F(LocalZindleTest, TheNativeSidesHiddenPageReportSetsTheFlag) {
  auto* flag = Data<ZindleDataModule>(DataNames::ZindleDataModule);
  flag->IsShow(false);
  OrbixSDKScript::m_builder.HandleHideZindleActivity("hidden");
  EXPECT_TRUE(flag->IsShow());
  flag->IsShow(false);
}

}  // namespace
