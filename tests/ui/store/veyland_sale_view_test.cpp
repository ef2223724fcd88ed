// The three-level sale on simulated time: opening inside, after and without its window, buying with
// exactly enough from the menu and from a run, too few diamonds opening the top-up over the sale, and the
// purchase counting as owning the three song levels.

#include <gtest/gtest.h>

#include <chrono>

#include "app/framework/text_format.h"
#include "support/fake_home_shell.h"
#include "ui/home/login_view_module.h"
#include "ui/home/unlock_data_module.h"
#include "save/records/prop_util.h"
#include "store_fixture.h"
#include "ui/store/veyland_sale_view_module.h"

namespace {

using namespace store_test;
using std::chrono::hours;

// Takes the sale from its stored window start to its outcome. The saved start time decides whether
// the view opens and when it closes, the diamond balance decides whether a purchase goes through,
// and the menu state decides where the player ends up afterwards. Started, InMenu and the balance
// are therefore set before the view is used. A purchase shows in the lock states, in the ownership
// the data module answers and, from a run, in the level handed to the home view.
class VeylandSaleViewTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    sale = View<VeylandSaleViewModule>(ViewsName::VeylandSaleViewModule);
    // The tests ask this module only static questions, so no pointer to it is kept.
    Data<VeylandSaleDataModule>(DataNames::VeylandSaleDataModule);
    home = View<LoginViewModule>(ViewsName::LoginViewModule);
  }
  void TearDown() override {
    testing_support::FakeHomeShell::Restore();
    StoreTest::TearDown();
  }
  // The window started this long ago.
  void Started(std::chrono::seconds ago) { SetPlain(Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME, NowText(-ago)); }
  void InMenu(bool menu) {
    testing_support::FakeHomeShell::Get().inMenuState = [menu] { return menu; };
  }
  static UnlockDataModule::eLockState Lock(int level) {
    return Data<UnlockDataModule>(DataNames::UnlockDataModule)->GetLockState(level);
  }

  std::shared_ptr<VeylandSaleViewModule> sale;
  std::shared_ptr<LoginViewModule> home;

 private:
};

// The window is 72 hours long: 48 hours in is inside and 96 is past the end. A start five hours
// ahead, an empty text and one that is no date all keep the sale shut.
TEST_F(VeylandSaleViewTest, TheSaleShowsOnlyInsideItsThreeDayWindow) {
  EXPECT_FALSE(VeylandSaleDataModule::CanShow()) << "nothing starts the window";
  struct Case {
    const char* what;
    std::string stored;
    bool open;
  };
  const Case cases[] = {
      {"two days in", NowText(-hours(48)), true},
      {"four days in", NowText(-hours(96)), false},
      {"not yet started", NowText(hours(5)), false},
      {"never started", "", false},
      {"unreadable", "soon", false},
  };
  for (const Case& c : cases) {
    SetPlain(Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME, c.stored);
    Views().OpenView(ViewsName::VeylandSaleViewModule);
    EXPECT_EQ(Opened(ViewsName::VeylandSaleViewModule), c.open) << c.what;
    if (c.open) {
      const ScreenWidgets& w = sale->Widgets();
      EXPECT_EQ(w.Text("label_diamond_level_num"), "x540");
      EXPECT_EQ(w.Text("btn_label"), Text(105));
      EXPECT_EQ(w.Text("title_gift"), Text(382));
      EXPECT_EQ(w.Text("label_sale"), Text(383));
      Frame();
      // 72 - 48 leaves 24 hours, and by the time the frame has run a little less, so the countdown
      // begins with 23.
      EXPECT_EQ(w.Text("label_sale_time").substr(0, 3), "23:") << "about a day left";
    }
    // The first case opens the sale; left open, it would make the refused cases after it look
    // opened.
    CloseAll();
  }
}

TEST_F(VeylandSaleViewTest, TheSaleClosesItselfWhenItsWindowEndsWhileShowing) {
  // Leaves two seconds of the window, and the three seconds played below run past its end.
  Started(hours(72) - std::chrono::seconds(2));
  EventLog log{LocalMessageType::CC_CLOSE_VIEW};
  Views().OpenView(ViewsName::VeylandSaleViewModule);
  ASSERT_TRUE(Opened(ViewsName::VeylandSaleViewModule));
  Seconds(3.0f);
  EXPECT_FALSE(Opened(ViewsName::VeylandSaleViewModule));
  // One entry shows that the close is announced once and not again on each frame after the end.
  ASSERT_EQ(log.texts.size(), 1u);
  EXPECT_EQ(log.texts[0], ViewsName::VeylandSaleViewModule);
}

TEST_F(VeylandSaleViewTest, BuyingWithExactlyEnoughUnlocksTheThreeLevelsAndOwnsThem) {
  struct Case {
    bool menu;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    // A fresh player for each road.
    engine::SetPrefs(engine::MakeMemoryPrefStore());
    // Follows the swap of the preference store, so the second player starts without the first
    // one's purchase; otherwise ownedBefore would be true in the second round.
    Persistant::SimulateRestart();
    PropUtil::SimulateRestart();
    for (int level : VeylandSaleViewModule::kLevels) UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::LOCK);
    // Set to a value that is no level, so the 48 checked for the run can only come from the
    // purchase.
    home->m_NextToLevel = -1;
    InMenu(c.menu);
    Started(hours(1));
    PropUtil::Set_Diamond(540);
    EventLog log{LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_GAME_ESC, LocalMessageType::CC_CLOSE_VIEW};
    Views().OpenView(ViewsName::VeylandSaleViewModule);
    // A second screen tells the two roads apart: from the menu only the sale closes and the shop
    // stays, from a run both go.
    Views().OpenView(ViewsName::ShoppingViewModule);
    ASSERT_TRUE(Opened(ViewsName::VeylandSaleViewModule));
    const bool ownedBefore = VeylandSaleDataModule::OwnThreeLevels();
    Tap(sale->Widgets(), "btn_purchase");
    EXPECT_EQ(PropUtil::Get_Diamond(), 0);
    for (int level : VeylandSaleViewModule::kLevels) EXPECT_EQ(Lock(level), UnlockDataModule::eLockState::UNLOCK) << level;
    EXPECT_FALSE(ownedBefore);
    EXPECT_TRUE(VeylandSaleDataModule::OwnThreeLevels()) << "the result screen stops offering the sale";
    EXPECT_FALSE(Opened(ViewsName::VeylandSaleViewModule));
    ASSERT_FALSE(log.texts.empty());
    // The log holds three kinds of event in the order they came, so a view name in the first place
    // also shows that the close is announced before the carousel is refreshed or the run is left.
    EXPECT_EQ(log.texts[0], ViewsName::VeylandSaleViewModule) << "the close that removes the result screen's card";
    if (c.menu) {
      EXPECT_EQ(log.Count(LocalMessageType::CC_REFRESH_LOGINKEY), 1) << "the carousel moves to level 48";
      EXPECT_EQ(log.Count(LocalMessageType::CC_GAME_ESC), 0);
      EXPECT_TRUE(Opened(ViewsName::ShoppingViewModule));
    } else {
      EXPECT_EQ(log.Count(LocalMessageType::CC_GAME_ESC), 1) << "the run is left";
      EXPECT_EQ(home->m_NextToLevel, 48);
      EXPECT_FALSE(Opened(ViewsName::ShoppingViewModule)) << "every screen closes";
    }
    CloseAll();
  }
}

// One diamond short of the price of 540: the top-up names the missing 1, nothing is taken from the
// balance, and the sale stays open beneath.
TEST_F(VeylandSaleViewTest, TooFewDiamondsOpenTheTopUpOverTheSale) {
  Started(hours(1));
  PropUtil::Set_Diamond(539);
  Views().OpenView(ViewsName::VeylandSaleViewModule);
  Tap(sale->Widgets(), "btn_purchase");
  EXPECT_TRUE(Opened(ViewsName::BuyDiamondViewModule));
  EXPECT_TRUE(Opened(ViewsName::VeylandSaleViewModule));
  EXPECT_EQ(PropUtil::Get_Diamond(), 539);
  EXPECT_EQ(topUp->Widgets().Text("progress2"), FormatText(Text(424), {"1"}));
  EXPECT_FALSE(VeylandSaleDataModule::OwnThreeLevels());
}

// The props are added directly, with no purchase, so ownership follows from holding them. With 7
// and 2001 alone the answer is still no; 2002 completes the three.
TEST_F(VeylandSaleViewTest, OwningTheThreeLevelsNeedsEachSongProp) {
  EXPECT_FALSE(VeylandSaleDataModule::OwnThreeLevels());
  PropUtil::addProp(7, 1);
  PropUtil::addProp(2001, 1);
  EXPECT_FALSE(VeylandSaleDataModule::OwnThreeLevels());
  PropUtil::addProp(2002, 1);
  EXPECT_TRUE(VeylandSaleDataModule::OwnThreeLevels());
}

}  // namespace
