// The world download dialog against a scripted downloader: its windows, the download's roads (success,
// failure and retry, the confirm detour, cancel) and the reports that arrive late.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/framework/view_tools.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "save/player_prefences.h"
#include "ui/home/download_view_module.h"
#include "ui/home/home_data_modules.h"
#include "support/fake_home_shell.h"
#include "ui/home/home_tabs_fixture.h"

namespace {

using home_tabs_test::Data;
using home_tabs_test::EventLog;
using W = DownLoadViewModule::WindowState;

// One download the dialog asked for, with the reports the test sends back.
struct Download {
  // The level number, not the carousel key: with the fixture's worlds, key 2 gives level 1.
  int level = 0;
  // The callbacks stay stored after an attempt is over, so a test can call them late, as a slow
  // downloader would.
  std::function<void()> success;
  std::function<void(const std::string&)> failure;
  // Takes a percentage from 0 to 100, not a fraction.
  std::function<void(float)> progress;
};

// SetUp puts two hooks into the fake home shell, one recording the downloads started and one the
// levels stopped. The tests click the dialog's own buttons and then play the downloader by calling
// the recorded callbacks, so a download moves on when the test says so and not before.
class DownloadDialogTest : public home_tabs_test::HomeTabsTest {
 protected:
  void SetUp() override {
    HomeTabsTest::SetUp();
    dialog = home_tabs_test::View<DownLoadViewModule>(ViewsName::DownLoadViewModule).get();
    Data<LoginDataModule>(DataNames::LoginDataModule);
    // Key 0 is the logo page and the worlds follow from key 1, so key 2 is level 1 and key 3 is
    // level 7.
    stub.Show({5, 1, 7});
    stub.At(2);
    // Clears the mark that Present() reads, so a test that finds it set knows the dialog set it.
    PlayerPrefences::SetInt("IsPerfectForLevel1", 0);
    testing_support::FakeHomeShell::Get().downLoad = [this](int level, std::function<void()> ok, std::function<void(const std::string&)> bad,
                                 std::function<void(float)> progress) {
      downloads.push_back({level, std::move(ok), std::move(bad), std::move(progress)});
    };
    testing_support::FakeHomeShell::Get().unDownLoadLevel = [this](int level) { stopped.push_back(level); };
  }
  void TearDown() override {
    // The hooks capture this fixture, so they must be gone from the shared shell before the
    // fixture is destroyed.
    testing_support::FakeHomeShell::Restore();
    HomeTabsTest::TearDown();
  }
  engine::GameObject* Widget(const char* name) const {
    return ViewTools::FindObject(ViewTools::CollectAllGameObjects(dialog->Root()), name);
  }
  // Asks for activity in the whole hierarchy: a widget that is itself active but sits in a hidden
  // window counts as not shown. A name that is not found counts as not shown too.
  bool Shown(const char* name) const {
    engine::GameObject* w = Widget(name);
    return w && w->ActiveInHierarchy();
  }
  // The name must belong to a widget in the dialog that carries a UILabel, as neither lookup is
  // checked.
  std::string Label(const char* name) const { return Widget(name)->GetComponent<engine::UILabel>()->Text(); }
  float Fill() const { return Widget("PausesloadSliderTop")->GetComponent<engine::UISprite>()->FillAmount(); }
  // Looks at level 1 only; a test about another level has to read that level's own key.
  static bool Present() { return PlayerPrefences::GetInt("IsPerfectForLevel1", 0) != 0; }
  // The windows shown, as the three letters of load, progress and retry.
  std::string Windows() const {
    return std::string(Shown("load") ? "L" : "-") + (Shown("Pausesload") ? "P" : "-") + (Shown("Retry") ? "R" : "-");
  }

  DownLoadViewModule* dialog = nullptr;
  home_tabs_test::HomeStub stub;
  std::vector<Download> downloads;
  // Levels handed to the stop hook, in call order, so a second stop for the same level would show
  // as a second entry.
  std::vector<int> stopped;
};

TEST_F(DownloadDialogTest, EachWindowShowsItsWidgetsAndTexts) {
  Views().OpenView(ViewsName::DownLoadViewModule);
  struct Case {
    W state;
    // In the notation of Windows(): "-P-" means that the progress window is up while the load and
    // retry windows are hidden.
    std::string windows;
    std::vector<const char*> shown, hidden;
    // Pairs a label with a text id. The id goes through Text() when compared, so the table holds
    // no wording of its own.
    std::vector<std::pair<const char*, int>> texts;
  };
  const Case cases[] = {
      {W::LOAD, "L--", {"loadbutton"}, {}, {{"loadbuttonLabel", 125}}},
      {W::WAITLOAD, "-P-", {}, {}, {{"PausesloadbuttonLabel", 126}, {"PausesloadLoadTipLabel", 157}}},
      {W::PAUSESLOAD, "-P-", {"Pausesloadbutton"}, {"pauseCancelButton", "pauseWaitButton"}, {{"PausesloadbuttonLabel", 110}}},
      {W::PAUSESLOADCONFIRM, "-P-", {"pauseCancelButton", "pauseWaitButton"}, {"Pausesloadbutton"},
       {{"pauseCancelLabel", 110}, {"pauseWaitLabel", 92}, {"PausesloadLoadTipLabel", 223}}},
      {W::FILEDAMAGE, "--R", {"Warrning_icon"}, {"Network_icon"},
       {{"RetryLabel", 131}, {"RetryTipLabel", 130}, {"RetryCancelLabel", 110}, {"RetryloadTipLabel", 124}}},
      {W::RETRY, "--R", {"Network_icon"}, {"Warrning_icon"},
       {{"RetryLabel", 128}, {"RetryTipLabel", 129}, {"RetryCancelLabel", 110}, {"RetryloadTipLabel", 124}}},
      {W::PERFECT, "---", {}, {}, {}},
  };
  // One dialog goes through all the rows without a reset, so a row also proves that its state
  // undoes the one before. The confirm row, for example, must hide the Pausesloadbutton that the
  // row above it showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    dialog->SetWindowActive(c.state);
    EXPECT_EQ(dialog->GetWindowState(), c.state);
    EXPECT_EQ(Windows(), c.windows);
    for (const char* name : c.shown) EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(Shown(name)) << name;
    for (const auto& [name, id] : c.texts) EXPECT_EQ(Label(name), Text(id)) << name;
  }
  // Checked apart from the table because this tip joins two texts with a line break, while a table
  // entry holds a single id.
  dialog->SetWindowActive(W::PAUSESLOAD);
  EXPECT_EQ(Label("PausesloadLoadTipLabel"), Text(124) + "\n" + Text(133));
}

TEST_F(DownloadDialogTest, ProgressFillsTheBarWithTwoDecimals) {
  // The second argument starts the download straight away, so the progress window is up without a
  // click on the load button.
  DownLoadViewModule::Open(W::LOAD, true);
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0].level, 1);  // the world at the current key
  EXPECT_EQ(Windows(), "-P-");
  // A report of 37.5 must read "37.50%" on the label and fill 0.375 of the bar.
  for (const auto& [percent, text] : {std::pair{0.0f, "0.00%"}, {37.5f, "37.50%"}, {100.0f, "100.00%"}}) {
    downloads[0].progress(percent);
    EXPECT_EQ(Label("PausesloadSliderLabel"), text);
    EXPECT_FLOAT_EQ(Fill(), percent / 100.0f);
  }
}

// The confirm detour keeps the download going; its success still completes and enters the world.
TEST_F(DownloadDialogTest, ASuccessDuringTheConfirmWindowEntersTheWorld) {
  EventLog events({LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_REFRESH_COMEONWORLD});
  DownLoadViewModule::Open(W::LOAD, true);
  Click(Widget("Pausesloadbutton"));
  EXPECT_EQ(dialog->GetWindowState(), W::PAUSESLOADCONFIRM);
  Click(Widget("pauseWaitButton"));
  EXPECT_EQ(dialog->GetWindowState(), W::PAUSESLOAD);
  // Opens the confirm window again so that the success arrives while it is up. The single entry in
  // downloads shows that going there and back started no second download.
  Click(Widget("Pausesloadbutton"));
  ASSERT_EQ(downloads.size(), 1u);
  downloads[0].success();
  EXPECT_FALSE(Opened(ViewsName::DownLoadViewModule));
  EXPECT_TRUE(Present());
  ASSERT_EQ(events.Count(LocalMessageType::CC_REFRESH_LOGINKEY), 1);
  // Being first in the payloads, the key event must have come before the world event. The pointer
  // form of any_cast gives null for a payload of another type, which the next assertion catches.
  const auto* move = std::any_cast<MoveInfo>(&events.payloads[0]);
  ASSERT_NE(move, nullptr);
  // The two events speak of the same world in different terms: this one carries its carousel key,
  // 2, and the world event carries its level, 1.
  EXPECT_EQ(move->m_key, 2);
  EXPECT_FALSE(move->m_isSmooth);
  EXPECT_EQ(events.Ints(LocalMessageType::CC_REFRESH_COMEONWORLD), (std::vector<int>{1}));
}

// The carousel may move while the download runs: the level marked present is the one taken at the click.
TEST_F(DownloadDialogTest, ASuccessMarksTheLevelDownloadedNotTheOneNowInView) {
  // Level 7 starts unmarked as well; otherwise a mark set on the wrong level could not be told
  // from an old one.
  PlayerPrefences::SetInt("IsPerfectForLevel7", 0);
  DownLoadViewModule::Open(W::LOAD, true);
  ASSERT_EQ(downloads.size(), 1u);
  ASSERT_EQ(downloads[0].level, 1);
  stub.At(3);  // level 7 in view now
  downloads[0].success();
  EXPECT_TRUE(Present());
  EXPECT_EQ(PlayerPrefences::GetInt("IsPerfectForLevel7", 0), 0);
  EXPECT_FALSE(Opened(ViewsName::DownLoadViewModule));
}

TEST_F(DownloadDialogTest, CancelStopsTheLevelsDownloadsAndLateReportsChangeNothing) {
  EventLog events({LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_REFRESH_COMEONWORLD});
  DownLoadViewModule::Open(W::LOAD, true);
  Click(Widget("Pausesloadbutton"));
  Click(Widget("pauseCancelButton"));
  EXPECT_EQ(stopped, (std::vector<int>{1}));
  EXPECT_FALSE(Opened(ViewsName::DownLoadViewModule));
  // All three kinds of report are sent after the cancel. The success matters most, since accepting
  // it would mark the level present and send the player into the world.
  downloads[0].progress(50.0f);
  downloads[0].failure("late");
  downloads[0].success();
  EXPECT_FALSE(Present());
  EXPECT_FALSE(Opened(ViewsName::DownLoadViewModule));
  EXPECT_TRUE(events.ids.empty());
  // Opened again, the old attempt's reports still count for nothing.
  DownLoadViewModule::Open(W::LOAD);
  // The dialog is open this time, so being closed cannot be what stops the report. It has to be
  // recognised as belonging to an ended attempt, or the window would jump to RETRY.
  downloads[0].failure("late");
  EXPECT_EQ(dialog->GetWindowState(), W::LOAD);
}

TEST_F(DownloadDialogTest, AFailureOffersARetryThatStartsAFreshAttempt) {
  DownLoadViewModule::Open(W::LOAD, true);
  downloads[0].progress(20.0f);
  downloads[0].failure("timed out");
  EXPECT_EQ(dialog->GetWindowState(), W::RETRY);
  EXPECT_TRUE(Shown("Network_icon"));
  Click(Widget("RetryButton"));
  ASSERT_EQ(downloads.size(), 2u);
  EXPECT_EQ(dialog->GetWindowState(), W::PAUSESLOAD);
  downloads[0].failure("the first attempt, late");  // replaced by the retry
  EXPECT_EQ(dialog->GetWindowState(), W::PAUSESLOAD);
  downloads[1].progress(60.0f);
  EXPECT_EQ(Label("PausesloadSliderLabel"), "60.00%");
  // This report comes from the current attempt and is accepted, which brings back the retry window
  // whose cancel button is clicked next.
  downloads[1].failure("again");
  Click(Widget("RetryCancelButton"));
  EXPECT_FALSE(Opened(ViewsName::DownLoadViewModule));
  // One entry in all: the cancel stops the level's downloads, while the two failures and the retry
  // did not.
  EXPECT_EQ(stopped, (std::vector<int>{1}));

  DownLoadViewModule::Open(W::FILEDAMAGE);
  EXPECT_TRUE(Shown("Warrning_icon"));
  // The retry button serves the damaged-file window too and starts a fresh download there, the
  // third of this test.
  Click(Widget("RetryButton"));
  EXPECT_EQ(downloads.size(), 3u);
  downloads[2].success();
  EXPECT_TRUE(Present());
}

TEST_F(DownloadDialogTest, TheDownloadersRetryEventCountsOnlyWhileTheDialogIsOpen) {
  // Sent before the dialog has been opened: it must neither open it nor change the state it starts
  // with, PERFECT.
  Bus().DispatchEvent(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, W::RETRY);
  EXPECT_FALSE(Opened(ViewsName::DownLoadViewModule));
  EXPECT_EQ(dialog->GetWindowState(), W::PERFECT);
  DownLoadViewModule::Open(W::LOAD, true);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, W::RETRY);
  EXPECT_EQ(Windows(), "--R");
}

// Every button acts on the world at the home screen's current key; without one they do nothing.
TEST_F(DownloadDialogTest, WithoutAWorldAtTheCurrentKeyTheButtonsDoNothing) {
  stub.At(0);  // the logo page
  // Asks for an immediate start, but key 0 has no level to download, so the dialog opens and stays
  // in its LOAD window.
  DownLoadViewModule::Open(W::LOAD, true);
  EXPECT_TRUE(downloads.empty());
  EXPECT_EQ(dialog->GetWindowState(), W::LOAD);
  dialog->SetWindowActive(W::RETRY);
  // With a world in view this button closes the dialog and stops the downloads; here it must do
  // neither.
  Click(Widget("RetryCancelButton"));
  EXPECT_TRUE(Opened(ViewsName::DownLoadViewModule));
  EXPECT_TRUE(stopped.empty());
  // Without a content downloader a started download simply shows its progress window.
  stub.At(2);
  // The dialog is still in RETRY from above, so its retry button can be clicked once the key
  // points at a world again. The empty hook must be tolerated and not called.
  testing_support::FakeHomeShell::Get().downLoad = nullptr;
  Click(Widget("RetryButton"));
  EXPECT_EQ(dialog->GetWindowState(), W::PAUSESLOAD);
}

}  // namespace
