// Level entry from the menu by lock state: which events go out, which screen opens, what is written.

#include "app/level/game_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/game_type.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/level_entry_screens.h"
#include "app/run_connection.h"
#include "app/widgets/dialog_view_module.h"
#include "data/local_model_manager.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"
#include "save/encode_config.h"
#include "shell_fixture.h"
#include "support/process_reset.h"
#include "ui/home/home_view_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/shared/recommend_level_data_module.h"

namespace {

using S = UnlockDataModule::eLockState;

// Level entry asks the registered unlock module for the state; this one answers the states a test sets.
class ScriptedUnlock : public UnlockDataModule {
 public:
  // Holds the answers by level number. A level not listed reads as UNLOCK, so a test names only
  // the levels whose state matters to it.
  std::map<int, S> states;
  S GetLockState(int level) const override {
    auto it = states.find(level);
    return it == states.end() ? S::UNLOCK : it->second;
  }
};

// Gives each test the installed home side, the packaged templates, a scripted lock state and three
// registered screens. A test sets a state in unlock, enters a level through GameTools and then
// reads the event log and the opened views.
class LevelEntryTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Level entry asks the home screens through the side the shell installs at start-up.
    ConnectLevelEntry();
    // The unlocking screens that level entry opens build their trees from the package's templates.
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::RegisterUIComponents();
    // Modules hear the bus for the whole process, so the test program registers one and keeps it.
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    // The cast gives null both when nothing is registered under the key and when another type is.
    // Only then is a new module registered, so repeated tests in one process share a single
    // scripted module.
    unlock = std::dynamic_pointer_cast<ScriptedUnlock>(modules.GetByKey(DataNames::UnlockDataModule));
    if (!unlock) {
      unlock = std::make_shared<ScriptedUnlock>();
      modules.RegisterDataModule(unlock);
    }
    // The shared module still holds the states of the test before, which would decide entries here
    // if they were kept.
    unlock->states.clear();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (std::shared_ptr<ViewModule> v : std::initializer_list<std::shared_ptr<ViewModule>>{
             std::make_shared<AccumulateUnlockViewModule>(), std::make_shared<LevelInformationFlowViewModule>(),
             std::make_shared<UnlockViewModule>()}) {
      views.RegisterViewModule(v, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
  }
  void TearDown() override {
    // The open screens are closed while the package folder they were built from is still set; the
    // folder is process-wide and goes back afterwards.
    Singleton<ViewModuleManager>::GetSingleton().CloseAllView();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    ShellTest::TearDown();
  }
  std::shared_ptr<ScriptedUnlock> unlock;
  std::filesystem::path m_package;
  // Records these four event types and no others. An exact comparison of log.ids therefore also
  // shows that none of the other three went out, but says nothing about events outside the list.
  shell_test::EventLog log{{LocalMessageType::CC_REFRESH_GAMETYPE, LocalMessageType::CC_REFRESH_COMEONWORLD,
                            LocalMessageType::CC_OPEN_UNLOCK_VIEW, LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE}};
};

TEST_F(LevelEntryTest, PlayableStatesDispatchTransitioningAndThenTheLevel) {
  for (S state : {S::UNLOCK, S::VIDEO_TEMPORARY_UNLOCK, S::REWARD_TEMPORARY_UNLOCK, S::FREE_PLAY_ONCE}) {
    // The log grows over the loop, and the payloads are read by fixed index below, so both lists
    // start empty for each state.
    log.ids.clear();
    log.payloads.clear();
    unlock->states[12] = state;
    GameTools::EnterLevelInMenuByState(12);
    // The order matters: the game type changes before the level number goes out. This is an ASSERT
    // because the next lines index payloads 0 and 1.
    ASSERT_EQ(log.ids, (std::vector<LocalMessageType>{LocalMessageType::CC_REFRESH_GAMETYPE,
                                                       LocalMessageType::CC_REFRESH_COMEONWORLD}))
        << UnlockDataModule::LockStateName(state);
    EXPECT_EQ(std::any_cast<GameType>(log.payloads[0]), GameType::Transitioning);
    EXPECT_EQ(std::any_cast<int>(log.payloads[1]), 12);
  }
}

TEST_F(LevelEntryTest, LockedStatesAskTheUnlockScreenOnceAndEnterNothing) {
  // The raw value 42 takes the same path as the three named locked states, so a state without its
  // own handling must not start a level.
  for (S state : {S::LOCK, S::VIDEO_BUY, S::VIDEO_TOKENS, static_cast<S>(42)}) {
    log.ids.clear();
    unlock->states[7] = state;
    GameTools::EnterLevelInMenuByState(7);
    EXPECT_EQ(log.ids, std::vector<LocalMessageType>{LocalMessageType::CC_OPEN_UNLOCK_VIEW});
    // The unlock module is left on the level asked for, which is how the unlock screen can know
    // its level without a payload check here.
    EXPECT_EQ(unlock->CurrentLevelNumber(), 7);
  }
  EXPECT_TRUE(Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::UnlockViewModule));
}

TEST_F(LevelEntryTest, AccumulatedPurchaseOpensItsScreenUntilSixLevelsWereEnteredTodayThenStartsTheLevel) {
  unlock->states[30] = S::ACCUMULATE_BUY;
  // The count is stored as text, and the boundary lies between these two values: at "5" the screen
  // opens and no event goes out, at "6" the same state starts the level.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "5");
  GameTools::EnterLevelInMenuByState(30);
  EXPECT_TRUE(log.ids.empty());
  EXPECT_TRUE(Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::AccumulateUnlockViewModule));
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "6");
  // Set by the first entry and unaffected by the changed count. It is static, so it outlives the
  // call that opened the screen.
  EXPECT_EQ(UnlockDataModule::accumulateLevel, 30) << "the screen acts on the level it was opened for";
  GameTools::EnterLevelInMenuByState(30);
  // The first entry logged nothing, so both events and the payload at index 1 belong to the second
  // entry.
  ASSERT_EQ(log.ids.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(log.payloads[1]), 30) << "the level asked for starts";
}

TEST_F(LevelEntryTest, AFreeEntryIsUsedUpAndTheRecommendedLevelLosesItsFreeEntry) {
  unlock->states[9] = S::FREE_PLAY_ONCE;
  // The key ends in the level number, so each level has a free entry of its own; the recommended
  // level stored below is the same 9.
  const std::string key = "KEY_LEVEL_SET_FREE_ENTER_9";
  EncodeConfig::SetConfigUnecode(key, "1");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "9");
  RecommendLevelDataModule::canEnter = true;
  GameTools::EnterLevelInMenuByState(9);
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(key, ""), "0");
  EXPECT_FALSE(RecommendLevelDataModule::canEnter);
  EXPECT_EQ(log.Count(LocalMessageType::CC_REFRESH_COMEONWORLD), 1);
  // A damaged recommended level reads as 0 and the level still enters.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "nine");
  // The scripted module still answers FREE_PLAY_ONCE although the stored entry is used up, so this
  // call takes the same path again. The log is not cleared, hence the count goes from 1 to 2.
  GameTools::EnterLevelInMenuByState(9);
  EXPECT_EQ(log.Count(LocalMessageType::CC_REFRESH_COMEONWORLD), 2);
}

TEST_F(LevelEntryTest, TicketsRecordTheLevelAndOpenTheInformationScreen) {
  unlock->states[15] = S::TICKETS;
  GameTools::EnterLevelInMenuByState(15);
  // The exact comparison shows that a ticket level does not start at once: neither the game type
  // nor the level number event goes out.
  EXPECT_EQ(log.ids, std::vector<LocalMessageType>{LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE});
  EXPECT_TRUE(Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LevelInformationFlowViewModule));
}

TEST_F(LevelEntryTest, StartUpInstallsTheHomeScreensAndTheHotUpdateSidesOfLevelEntry) {
  // SetUp has already installed the home side, so both sides are cleared first; otherwise the
  // checks after start-up would pass without start-up doing anything.
  LevelEntryScreens::Reset();
  LevelContentCheck::Reset();
  EXPECT_EQ(LevelEntryScreens::Current().LockState(5), S::UNLOCK) << "nothing installed: every level is open";
  ConnectBridgesAndServices();
  ASSERT_TRUE(LevelEntryScreens::IsInstalled());
  ASSERT_TRUE(LevelContentCheck::IsInstalled());
  unlock->states[5] = S::TICKETS;
  EXPECT_EQ(LevelEntryScreens::Current().LockState(5), S::TICKETS) << "the registered unlock module answers";
  // Without a local manifest no downloaded file is known to be there.
  int answers = 0;
  // The callback holds a reference to the local counter, so it must not run after this test
  // returns. The count of 1 right after the call shows that the answer came within it.
  LevelContentCheck::Current().CheckLevel(5, [&answers](bool complete) {
    ++answers;
    EXPECT_FALSE(complete);
  });
  EXPECT_EQ(answers, 1) << "the check answers once, before it returns";
}

TEST_F(LevelEntryTest, TheContentCompleteFlagIsAPreferenceIntegerPerLevel) {
  EXPECT_FALSE(GameTools::GetIsPerfectForLevelNumber(3));
  // The level comes first, then the flag as an integer. Level 4 still reads false afterwards, so
  // the flag is kept per level and not once for all.
  GameTools::SetIsPerfectForLevelNumber(3, 1);
  EXPECT_TRUE(GameTools::GetIsPerfectForLevelNumber(3));
  EXPECT_FALSE(GameTools::GetIsPerfectForLevelNumber(4));
}

// The home carousel's side of level entry, as far as Go asks it: the level it scrolls to.
struct CarouselScrolls : LevelEntryScreens {
  LevelLockState LockState(int level) const override { return Installed().LockState(level); }
  // Notes the level and passes the call on, so the side that was installed before still does its
  // work while the test can see the target.
  void ScrollCarouselTo(int level, float seconds) const override {
    scrolledTo.push_back(level);
    Installed().ScrollCarouselTo(level, seconds);
  }
  const LevelEntryScreens& Installed() const { return *installed; }
  // Takes whichever side is current when the object is built. It must be built before it is
  // installed: built afterwards under its own installation, it would forward to itself without
  // end.
  const LevelEntryScreens* installed = &LevelEntryScreens::Current();
  // Mutable because the scroll call it records is const.
  mutable std::vector<int> scrolledTo;
};

TEST_F(LevelEntryTest, AnUnfinishedPreviousWorldAsksThroughTheDialogAndGoShowsTheWorldItNames) {
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // texts 161, 162, 92
  // Forgotten at the start and again at the end, so the tables read under this package folder
  // neither come from an earlier test nor stay for a later one.
  ProcessReset::Forget<LocalModelManager>();
  engine::RegisterUIComponents();
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<ViewPool>();
  pool->m_Dialog = engine::InstantiatePath("UI/Screens/Dialog");
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  views.SetViewPool(pool);
  shell_test::RegisteredView<DialogViewModule>(ViewsName::DialogViewModule);
  // Kept apart from the fixture's log, so that log can stay empty as proof that no level was
  // entered while the carousel's events are checked here.
  shell_test::EventLog carousel{{LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LocalMessageType::CC_REFRESH_LOGINKEY}};

  unlock->states[8] = S::UNFIFISH_lEVEL_LOCK;  // the shipped row of world 8 waits for 80 % in world 7
  CarouselScrolls scrolls;
  LevelEntryScreens::Install(&scrolls);
  GameTools::EnterLevelInMenuByState(8);
  EXPECT_TRUE(log.ids.empty());  // nothing is entered
  ASSERT_TRUE(views.IsOpened(ViewsName::DialogViewModule));
  const auto widgets = ViewTools::CollectAllGameObjects(pool->m_Dialog.Get());
  // Looks a widget up by name in the flat list collected above and returns its label's text.
  auto text = [&](const char* name) { return ViewTools::FindObject(widgets, name)->GetComponent<engine::UILabel>()->Text(); };
  EXPECT_EQ(text("getfreeleabel"), "Reach 80% in world 7 to unlock this world.");
  EXPECT_EQ(text("yesLabel"), "Go");
  EXPECT_EQ(text("noLabel"), "Cancel");
  // With the close button hidden, Go and Cancel are the choices the dialog shows.
  EXPECT_FALSE(ViewTools::FindObject(widgets, "All_close")->ActiveSelf());

  ViewTools::FindObject(widgets, "yesButton")->GetComponent<engine::UIButton>()->Click();
  EXPECT_FALSE(views.IsOpened(ViewsName::DialogViewModule));
  // The select type goes out before the move, and the payloads below are read in that order.
  ASSERT_EQ(carousel.ids, (std::vector<LocalMessageType>{LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                                          LocalMessageType::CC_REFRESH_LOGINKEY}));
  EXPECT_EQ(std::any_cast<LoginViewModule::SelectType>(carousel.payloads[0]), LoginViewModule::SelectType::DefaultIn);
  // The cast to a reference reads the move inside the log instead of copying it, and it throws if
  // the payload holds another type.
  const auto& move = std::any_cast<const MoveInfo&>(carousel.payloads[1]);
  EXPECT_FLOAT_EQ(move.m_duration, 0.3f);
  EXPECT_FALSE(move.m_isEsc);
  EXPECT_EQ(scrolls.scrolledTo, std::vector<int>{7}) << "Go brings world 7, which the message names, not the locked world 8";
  EXPECT_TRUE(log.ids.empty());
  // Puts the earlier side back before scrolls goes out of scope, since the installed pointer would
  // otherwise outlive the object.
  LevelEntryScreens::Install(scrolls.installed);
  ProcessReset::Forget<LocalModelManager>();
}

TEST_F(LevelEntryTest, FromARunALevelWithoutItsContentGoesBackToTheMenuWithoutTheOverlay) {
  shell_test::EventLog esc{{LocalMessageType::CC_GAME_ESC}};
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // Opened only so that there is a screen to close; without it the check for closed screens would
  // prove nothing.
  views.OpenView(ViewsName::UnlockViewModule);
  // Guards the premise: level 14 must not carry the content flag, or the entry would not take the
  // way back to the menu.
  ASSERT_FALSE(GameTools::GetIsPerfectForLevelNumber(14));
  GameTools::EnterLevelInGame(14);
  EXPECT_EQ(esc.ids.size(), 1u);
  EXPECT_FALSE(views.IsOpened(ViewsName::UnlockViewModule));  // every screen closed
  EXPECT_FALSE(views.IsOpened(ViewsName::TopViewModule));
}

}  // namespace
