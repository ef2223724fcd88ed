// The menu's back key: the first dismissible screen in the routing order closes, and on the bare home
// screen the carousel position decides.

#include "app/menu/menu_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resources.h"

#include "app/framework/views_name.h"
#include "net/replace_controller.h"
#include "shell_fixture.h"
#include "ui/home/home_view_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/store/shopping_view_module.h"
#include "ui/store/store_modules.h"

namespace {

class DialogStandIn : public PlainViewModule {
 public:
  using PlainViewModule::PlainViewModule;
};

class MenuBackKeyTest : public shell_test::ShellTest {
 protected:
  // The package folder has to be set before the settings screen is registered and opened, and the
  // screens have to be registered before the controller changes the game type.
  void SetUp() override {
    ShellTest::SetUp();
    // The settings screen builds its tree from its packaged template.
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    home = shell_test::RegisteredView<LoginViewModule>(ViewsName::LoginViewModule);
    home->m_currentKey = 0;
    shop = shell_test::RegisteredView<ShoppingViewModule>(ViewsName::ShoppingViewModule);
    shell_test::RegisteredView<DialogStandIn>(ViewsName::DialogViewModule, ViewsName::DialogViewModule);
    shell_test::RegisteredView<DialogStandIn>(ViewsName::DialogYesViewModule, ViewsName::DialogYesViewModule);
    shell_test::RegisteredView<SettingViewModule>(ViewsName::SettingsViewModule);
    // The level list by name only: its panel belongs to the view pool, which this test has not.
    shell_test::RegisteredView<DialogStandIn>(ViewsName::LevelListViewModule, ViewsName::LevelListViewModule);
    // A controller without its loading run: only the routing is under test.
    controller = engine::GameObject::Create("Controller")->AddComponent<MenuController>();
    controller->SwitchGameType(GameType::Transitioning);
    // Comes after the change of game type, so whatever that opened is closed too and a test starts
    // from the bare home screen.
    views.CloseAllView();
  }
  void TearDown() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    ShellTest::TearDown();
  }
  ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
  std::filesystem::path m_package;
  // The registered modules are kept here so that a test can set the carousel key, the select type
  // or the tab flag directly.
  std::shared_ptr<LoginViewModule> home;
  std::shared_ptr<ShoppingViewModule> shop;
  MenuController* controller = nullptr;
  shell_test::EventLog log{{LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_REFRESH_TABNAME}};
};

TEST_F(MenuBackKeyTest, ADialogClosesBeforeTheShopAndTheShopOnTheNextPress) {
  Views().OpenView(ViewsName::ShoppingViewModule);
  Views().OpenView(ViewsName::DialogViewModule);
  // The dialog was opened last, but the routing order decides, and one press closes one screen:
  // the shop is still open until the second press.
  controller->RouteBackKey();
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogViewModule));
  EXPECT_TRUE(Views().IsOpened(ViewsName::ShoppingViewModule));
  controller->RouteBackKey();
  EXPECT_FALSE(Views().IsOpened(ViewsName::ShoppingViewModule));
}

TEST_F(MenuBackKeyTest, TheShopAsAHomeTabAndTheSettingsGoBackToTheHomeTab) {
  // As a home tab the shop is not closed by the key; a tab event goes out instead, and the view
  // stays open.
  shop->m_isTabOpen = true;
  Views().OpenView(ViewsName::ShoppingViewModule);
  controller->RouteBackKey();
  EXPECT_TRUE(Views().IsOpened(ViewsName::ShoppingViewModule));
  shop->m_isTabOpen = false;
  // The shop would still be open and could take the next press before the settings screen.
  Views().CloseAllView();
  Views().OpenView(ViewsName::SettingsViewModule);
  controller->RouteBackKey();
  // One event from the shop tab and one from the settings; the log is not cleared between the
  // presses.
  EXPECT_EQ(log.Count(LocalMessageType::CC_REFRESH_TABNAME), 2);
}

TEST_F(MenuBackKeyTest, TheBareHomeScreenFollowsTheCarouselPosition) {
  auto& downloads = Singleton<ReplaceController>::GetSingleton();
  // The download controller is shared by the process, so only the difference from this count says
  // anything.
  const int cancelled = downloads.m_cancelCount;
  home->m_currentKey = 0;
  controller->RouteBackKey();
  // At key 0 the carousel has nowhere to go back to: the press cancels downloads and sends no
  // event.
  EXPECT_EQ(downloads.m_cancelCount, cancelled + 1);
  EXPECT_TRUE(log.ids.empty());

  home->m_currentKey = 3;
  home->m_selectType = LoginViewModule::SelectType::DefaultIn;
  controller->RouteBackKey();
  ASSERT_EQ(log.ids, std::vector<LocalMessageType>{LocalMessageType::CC_REFRESH_LOGINKEY});
  const auto& move = std::any_cast<const MoveInfo&>(log.payloads[0]);
  // From key 3 the press asks for a smooth half-second move to key 0 and marks it as coming from
  // the back key, unlike the move that Go sends in the dialog.
  EXPECT_EQ(move.m_key, 0);
  EXPECT_TRUE(move.m_isSmooth);
  EXPECT_FLOAT_EQ(move.m_duration, 0.5f);
  EXPECT_TRUE(move.m_isEsc);

  // The carousel has no key below 0: the step to the right finds no key there and changes nothing.
  home->m_currentKey = -2;
  controller->RouteBackKey();
  EXPECT_EQ(home->m_currentKey, -2);

  home->m_currentKey = 0;
  Views().OpenView(ViewsName::LevelListViewModule);
  Views().CloseView(ViewsName::LevelListViewModule);
  // Opened, closed and opened again, so the press must act on the current open state. It sends one
  // tab event, the first in this test.
  Views().OpenView(ViewsName::LevelListViewModule);
  controller->RouteBackKey();
  EXPECT_EQ(log.Count(LocalMessageType::CC_REFRESH_TABNAME), 1);
}

TEST_F(MenuBackKeyTest, WithTheCarouselNotListenedToTheBareHomeScreenIgnoresTheKey) {
  // The controller is subscribed by hand, because the flag is changed through this event; it is
  // unsubscribed right after the dispatch.
  Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_REFRESH_MISUSE, controller);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_MISUSE, false);
  Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_REFRESH_MISUSE, controller);
  // Confirms that the event reached the controller, since the unchanged cancel count below means
  // something only with the flag off.
  EXPECT_FALSE(controller->m_isOpListen);
  auto& downloads = Singleton<ReplaceController>::GetSingleton();
  const int cancelled = downloads.m_cancelCount;
  home->m_currentKey = 0;
  controller->RouteBackKey();
  // Key 0 would raise this count by one if the controller were listening, as the test before
  // shows.
  EXPECT_EQ(downloads.m_cancelCount, cancelled);
  // The screens before the carousel still close.
  Views().OpenView(ViewsName::DialogYesViewModule);
  controller->RouteBackKey();
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogYesViewModule));
}

TEST_F(MenuBackKeyTest, WorldTransitionsMapLevelNumbersToWorldIndexes) {
  // Level 5 gives index 4, one less than the level. Level 0 has an index of its own, 52, and a
  // negative level such as -3 ends at 0 instead of a negative index.
  EXPECT_EQ(MenuController::WorldIndexOfLevel(0), 52);
  EXPECT_EQ(MenuController::WorldIndexOfLevel(5), 4);
  EXPECT_EQ(MenuController::WorldIndexOfLevel(-3), 0);
  controller->StartLerp(0, 0, 1);
  // After both calls m_time equals the last argument: 1 here, 0 in the call that follows, so a new
  // start also replaces the time left by the one before.
  EXPECT_FLOAT_EQ(controller->m_time, 1.0f);
  controller->StartLerp(3, 5, 0);
  EXPECT_FLOAT_EQ(controller->m_time, 0.0f);
}

}  // namespace
