// The store on simulated time: its header counters, the tab and pop-up variants, the tall-screen header,
// the header pages and event 50's scroll, the unlimited-revive window kept by its stamp, and the three
// allowances (shield videos, free balls, revive videos) over their windows.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/core/singleton.h"
#include "data/language_manager.h"
#include "data/language_type.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "save/persistant_date_time.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "store_fixture.h"
#include "ui/shared/role_frag_collect_data_module.h"

namespace {

using namespace store_test;
using std::chrono::hours;
using std::chrono::minutes;

// Each test sets up the player's stock, the stored texts or the simulated clock, then opens the
// store or calls its allowance functions and reads back widgets and preferences. OpenStore sets
// the tab flag and opens the view, and the inherited helpers tap, close and move time. The store
// reacts to events on the shared bus, so the tests dispatch these by hand after changing the data.
// Time never passes on its own in the window tests: they either shift the clock or store a stamp
// that is already old.
class ShoppingViewTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    stamp = Data<ShopDataModule>(DataNames::ShopDataModule);
  }
  // The tab flag has to be set before the view opens, because it decides which variant is built.
  // The assertion returns from this helper only, so the calling test goes on after a failed
  // opening.
  void OpenStore(bool asTab) {
    shop->m_isTabOpen = asTab;
    Views().OpenView(ViewsName::ShoppingViewModule);
    ASSERT_TRUE(Opened(ViewsName::ShoppingViewModule));
  }
  // Only the screen size is replaced and the other device facts are kept. Height over width is
  // about 2.17 for the tall screen and 1.78 for the other.
  void Tall(bool tall) {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.screenWidth = 1080;
    facts.screenHeight = tall ? 2340 : 1920;
    engine::Device::Set(facts);
  }
  // The position is relative to the widget's parent. The name must exist in the open tree, since a
  // lookup that finds nothing gives null, as "close" does on a tab opening.
  engine::Vector3 At(const char* name) const { return shop->Widgets().Get(name)->GetTransform()->LocalPosition(); }
  // Gives the tick text of a moment that lies `ago` before the simulated now, so hours(25) makes a
  // stamp 25 hours old.
  static std::string Ticks(std::chrono::seconds ago) {
    return std::to_string(Persistant::DateTime::TicksOf(DateTimeTool::NowTime() - ago));
  }

  ShopDataModule* stamp = nullptr;
};

TEST_F(ShoppingViewTest, TheHeaderCountsThePlayersStockWithTheDiamondCapAndInfiniteBallsAndHearts) {
  struct Case {
    int diamonds;
    const char* shown;
  };
  // 999 is the last count shown in full and 1000 the first one capped.
  for (const Case c : {Case{0, "X 0"}, Case{999, "X 999"}, Case{1000, "X 999+"}, Case{25000, "X 999+"}}) {
    PropUtil::Set_Diamond(c.diamonds);
    // Shields are added as a difference, so the count ends at 2 whatever the pass before left:
    // with 2 already there, this adds 0.
    PropsShield::AddShield(2 - PropsShield::ShieldLeft());
    PropUtil::Set_YaoShi(4);
    PropUtil::Super_Heart(7);
    OpenStore(false);
    const ScreenWidgets& w = shop->Widgets();
    EXPECT_EQ(w.Text("my_tokens_num"), c.shown) << c.diamonds;
    EXPECT_EQ(w.Text("my_ball_num"), "X ∞");
    EXPECT_EQ(w.Text("my_fuhuo_num"), "X ∞");
    EXPECT_EQ(w.Text("my_dun_num"), "X 2");
    EXPECT_EQ(w.Text("my_key_num"), "X 4");
    EXPECT_EQ(w.Text("my_super_heart_num"), "X 7");
    EXPECT_EQ(w.Text("Label_shopping_my"), Text(81));
    EXPECT_EQ(w.Text("Label_role_frag"), Text(287));
    EXPECT_EQ(w.Text("Label_role_frag_view"), Text(275));
    // A purchase while it shows refreshes the counters.
    PropUtil::Set_YaoShi(5);
    Bus().DispatchEvent(LocalMessageType::CC_LIVE_PURCHASE);
    EXPECT_EQ(w.Text("my_key_num"), "X 5");
    CloseScreen(ViewsName::ShoppingViewModule);
  }
}

TEST_F(ShoppingViewTest, ATabOpeningHasNoCloseButtonAndTheNextOpeningByNameIsThePopupWithOne) {
  // The log must exist before the first closing. Its count runs through the whole test, hence 1
  // after the tab closes and 2 after the pop-up does.
  EventLog log{LocalMessageType::CC_SHOP_UI_CLOSE};

  OpenStore(true);
  EXPECT_EQ(shop->Widgets().Get("close"), nullptr) << "the tab is left through the tab bar";
  EXPECT_NE(shop->Widgets().Get("product_scroll"), nullptr);
  CloseScreen(ViewsName::ShoppingViewModule);
  // Closing clears the flag, which is why the plain opening below, made without OpenStore, comes
  // up as the pop-up.
  EXPECT_FALSE(shop->m_isTabOpen);
  EXPECT_EQ(log.Count(LocalMessageType::CC_SHOP_UI_CLOSE), 1);

  // A skin whose trials ran out opens the store by name.
  Views().OpenView(ViewsName::ShoppingViewModule);
  ASSERT_NE(shop->Widgets().Get("close"), nullptr);
  Tap(shop->Widgets(), "close");
  Frame();
  EXPECT_FALSE(Opened(ViewsName::ShoppingViewModule));
  EXPECT_EQ(log.Count(LocalMessageType::CC_SHOP_UI_CLOSE), 2);
}

TEST_F(ShoppingViewTest, ATallScreenTabGrowsTheHeaderAndMovesItsContentDown) {
  struct Case {
    bool tall;
    bool tab;
    int bgHeight;
  };
  // The header grows to 300 only when the screen is tall and the store is a tab. Either condition
  // alone leaves it at 200.
  for (const Case c : {Case{true, true, 300}, Case{false, true, 200}, Case{true, false, 200}}) {
    Tall(c.tall);
    OpenStore(c.tab);
    EXPECT_EQ(shop->m_IsTallScreen, c.tall);
    EXPECT_EQ(shop->Widgets().Component<engine::UISprite>("title_bg")->Height(), c.bgHeight) << c.tall << c.tab;
    if (c.bgHeight == 300) {
      EXPECT_EQ(At("title_content"), engine::Vector3(0.0f, -726.0f, 0.0f));
      EXPECT_EQ(At("title_bg_1"), engine::Vector3(0.0f, -306.0f, 0.0f));
    } else {
      EXPECT_NE(At("title_content"), engine::Vector3(0.0f, -726.0f, 0.0f));
    }
    CloseScreen(ViewsName::ShoppingViewModule);
  }
}

TEST_F(ShoppingViewTest, TheHeaderPagesSlideAndEventFiftyScrollsTheContent) {
  OpenStore(false);
  const ScreenWidgets& w = shop->Widgets();
  EXPECT_FALSE(w.Shown("Left"));
  EXPECT_TRUE(w.Shown("right"));
  Tap(w, "right");
  // The position is read right after the tap with no frame run, so the page has to be at its end
  // position at once.
  EXPECT_EQ(At("move"), engine::Vector3(-600.0f, 0.0f, 0.0f));
  EXPECT_TRUE(w.Shown("Left"));
  EXPECT_FALSE(w.Shown("right"));
  Tap(w, "Left");
  EXPECT_EQ(At("move"), engine::Vector3(0.0f, 0.0f, 0.0f));

  Bus().DispatchEvent(LocalMessageType::CC_SHOP_LOCATE, 1156);
  EXPECT_EQ(At("product_scroll"), engine::Vector3(0.0f, 1156.0f, 0.0f));
  // The clip offset is the exact opposite of the panel's move. The content goes up by 1156 while
  // the clipping window stays in place on the screen, as -1156 + 1156 = 0.
  const engine::Vector2 clip = w.Component<engine::UIPanel>("product_scroll")->ClipOffset();
  EXPECT_EQ(clip.x, 0.0f);
  EXPECT_EQ(clip.y, -1156.0f);

  // A new opening starts on the first page at the top.
  CloseScreen(ViewsName::ShoppingViewModule);
  OpenStore(false);
  EXPECT_EQ(At("move"), engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_NE(At("product_scroll").y, 1156.0f);
}

TEST_F(ShoppingViewTest, TheHelpButtonOpensTheOneButtonDialog) {
  OpenStore(false);
  Tap(shop->Widgets(), "FAQ");
  EXPECT_EQ(YesDialog(), "\n\n" + Text(190));
}

// The help sends the player to nothing the game lacks: the settings have no Restore row, so no language's
// help names the restore button's word (text 174).
TEST_F(ShoppingViewTest, TheHelpNamesNoRestoreTheSettingsLack) {
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<LanguageType>(i);
    const std::string help = texts.GetInfoByID(language, 190), restore = texts.GetInfoByID(language, 174);
    // Both texts must be non-empty for the search to mean anything: an empty help would pass
    // without being tested, and an empty restore word would be found at position 0 in every help.
    ASSERT_FALSE(help.empty()) << LanguageTypeName(language);
    ASSERT_FALSE(restore.empty()) << LanguageTypeName(language);
    EXPECT_EQ(help.find(restore), std::string::npos) << LanguageTypeName(language) << ": " << help;
  }
}

TEST_F(ShoppingViewTest, TheRoleButtonOpensTheGalleryOnTheFeaturedRoleAsFromTheStore) {
  auto* roles = Data<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule);
  ASSERT_NE(roles, nullptr);
  OpenStore(false);
  Tap(shop->Widgets(), "btn_role_frag");
  EXPECT_EQ(roles->mOpenType, RoleFragCollectDataModule::EOpenType::ShoppingUI);
  // The test names no role itself; the centred one comes from the store's own button.
  EXPECT_EQ(roles->StartCenterType(), BallManager::BallType::NanguaBall);
  EXPECT_TRUE(Opened(ViewsName::RoleFragCollectViewModule));
  CloseAll();
}

TEST_F(ShoppingViewTest, TheUnlimitedReviveLastsTwoHoursFromItsLatestGrantAndNotPastAClockSetBack) {
  PropUtil::Unlimited_Revive(1);
  EXPECT_EQ(Plain(Key::KEY_INFINITE_REVIVE_START_TIME), NowText());
  EXPECT_EQ(Plain(Key::KEY_LAST_RECORD_TIME), NowText());
  OpenStore(false);
  Hours(1);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TIME);
  EXPECT_EQ(PropUtil::Unlimited_Revive(), 1) << "inside the window";

  // A second grant restarts the window: 1.5 h after it, 2.5 h after the first, the prop holds.
  PropUtil::Unlimited_Revive(2);
  Clock().ShiftWallClock(minutes(90));
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TIME);
  EXPECT_EQ(PropUtil::Unlimited_Revive(), 2);
  // 90 + 31 = 121 minutes since the second grant, one minute past the window.
  Clock().ShiftWallClock(minutes(31));
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TIME);
  EXPECT_EQ(PropUtil::Unlimited_Revive(), 0) << "past two hours";

  // A clock set back before the last record clears the prop at the next refresh.
  PropUtil::Unlimited_Revive(1);
  // The time since the grant is now minus ten minutes, which is under two hours, so the expiry
  // rule alone would keep the prop. The comparison with the last record has to clear it.
  Clock().ShiftWallClock(-minutes(10));
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TIME);
  EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);

  // A stamp that does not read counts as expired.
  PropUtil::Unlimited_Revive(1);
  // The broken text goes in after the grant, because granting writes a readable stamp over the
  // same key.
  SetPlain(Key::KEY_INFINITE_REVIVE_START_TIME, "not a time");
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TIME);
  EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);
}

TEST_F(ShoppingViewTest, TheShieldVideoAllowanceFillsOnANewDayAndRunsOut) {
  EXPECT_TRUE(ShoppingViewModule::getCanShowShieldAd());
  // Asking whether a video can be shown also fills and saves the day's count of 5. The default of
  // -1 tells a missing entry from a count of 0.
  EXPECT_EQ(engine::Prefs().GetInt("key_show_shield_ad_count", -1), 5);
  engine::Prefs().SetInt("key_show_shield_ad_count", 0);
  EXPECT_FALSE(ShoppingViewModule::getCanShowShieldAd()) << "used up today";
  Hours(24);
  EXPECT_TRUE(ShoppingViewModule::getCanShowShieldAd());
  EXPECT_EQ(engine::Prefs().GetInt("key_show_shield_ad_count", -1), 5);
}

TEST_F(ShoppingViewTest, TheFreeBallCountHoldsForADayAndFallsBackToThree) {
  struct Case {
    std::string stored;
    int expected;
  };
  // The stored text is a tick stamp, a comma and the count left. At 24 hours the stored 1 still
  // holds, at 72 hours it gives way to 3, and a stamp that does not read or a missing entry gives
  // 3 as well.
  const Case cases[] = {
      {"0,3", 3}, {"", 3}, {Ticks(hours(24)) + ",1", 1}, {Ticks(hours(1)) + ",0", 0},
      {Ticks(hours(72)) + ",1", 3}, {"soon,1", 3},
  };
  for (const Case& c : cases) {
    // An empty text stands for no entry at all, so the key left by the case before is deleted.
    if (c.stored.empty()) {
      engine::Prefs().DeleteKey(EncodeConfig::KeyName(Key::KEY_SHOPPING_GET_FREE_BALL_COUNT));
    } else {
      SetPlain(Key::KEY_SHOPPING_GET_FREE_BALL_COUNT, c.stored);
    }
    EXPECT_EQ(shop->GetFreeBallCount(), c.expected) << c.stored;
  }
}

TEST_F(ShoppingViewTest, TheReviveVideoAllowanceCountsWithinTwentyFourHours) {
  struct Case {
    std::string stored;
    bool expected;
  };
  // Here the number after the comma counts videos already used. Inside the window 1 still allows
  // another and 2 or more refuses, while at 25 hours even a 9 no longer matters.
  const Case cases[] = {
      {"0,0", true},
      {Ticks(hours(1)) + ",1", true},
      {Ticks(hours(1)) + ",2", false},
      {Ticks(hours(23)) + ",3", false},
      {Ticks(hours(25)) + ",9", true},
  };
  for (const Case& c : cases) {
    SetPlain(Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, c.stored);
    EXPECT_EQ(ShoppingViewModule::getCanShowFuHuoAd(), c.expected) << c.stored;
  }
}

}  // namespace
