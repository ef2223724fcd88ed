// The store's screens in a real window (Xvfb, 720 x 1280) over the booted home screen: frames written to
// <build>/screens/store_*.png for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/platform/ad_network.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "run/collect_managers.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "engine/ui/ui_sprite.h"
#include "support/window_game.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/store/store_modules.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The brightest pixel of the frame's bottom 100 rows (row 0 is the bottom), where the tab bar's icons are.
float BrightestNearTheBottom(const engine::Texture& frame) {
  float brightest = 0.0f;
  for (int y = 0; y < 100; y += 2) {
    for (int x = 0; x < frame.Width(); x += 2) brightest = std::max(brightest, window_game::Brightness(frame.GetPixel(x, y)));
  }
  return brightest;
}

class StoreWindow : public ::testing::Test {
 protected:
  std::shared_ptr<engine::Texture> Capture(const std::string& name) {
    m_game.Steps(1);
    return m_game.Shot("store_" + name + ".png");
  }
  void Close(const char* name) {
    Views().CloseView(name);
    m_game.Steps(2);
  }
  void Steps(int frames) { m_game.Steps(frames); }
  void TearDown() override { PresentGiftDataModule::m_SwitchedOn = false; }
  // Opens a screen by name and steps its entrance; false when it did not open.
  bool Open(const char* name, int frames) {
    Views().OpenView(name);
    m_game.Steps(frames);
    return Views().IsOpened(name);
  }

  window_game::WindowGame m_game;
};

TEST_F(StoreWindow, TheStoreAndItsOffers) {
  if (!m_game.Ok()) GTEST_SKIP() << "no OpenGL window";
  ASSERT_TRUE(m_game.Boot());
  Steps(30);
  PropUtil::Set_Diamond(1250);
  PropUtil::Set_YaoShi(3);

  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  ASSERT_NE(home, nullptr);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Shopping);
  Steps(60);
  ASSERT_TRUE(Views().IsOpened(ViewsName::ShoppingViewModule)) << "the store tab";
  const auto tab = Capture("tab");
  ASSERT_NE(tab, nullptr);
  EXPECT_GT(BrightestNearTheBottom(*tab), 0.4f) << "the home screen's tab bar shows below the store tab";
  auto* shop = Views().GetViewModule<ShoppingViewModule>(ViewsName::ShoppingViewModule);
  shop->OnClickRight();
  Steps(5);
  Capture("tab_page2");
  // Back to the home tab, which closes the store's tab; the next opening by name is the pop-up.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
  Steps(3);
  ASSERT_FALSE(Views().IsOpened(ViewsName::ShoppingViewModule));

  ASSERT_TRUE(Open(ViewsName::ShoppingViewModule, 20));
  Capture("popup");
  shop->OnClickRight();
  Steps(5);
  Capture("popup_page2");
  Close(ViewsName::ShoppingViewModule);

  // The top-up: preparing, then ready.
  PropUtil::Set_Diamond(100);
  Singleton<DataModuleManager>::GetSingleton().GetDataModule<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule)->m_CurrLevelNum = 540;
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::NeverReady);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  ASSERT_TRUE(Open(ViewsName::BuyDiamondViewModule, 90));
  Capture("topup_preparing");
  Close(ViewsName::BuyDiamondViewModule);
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Completed);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  ASSERT_TRUE(Open(ViewsName::BuyDiamondViewModule, 10));
  Capture("topup_ready");
  Close(ViewsName::BuyDiamondViewModule);

  ASSERT_TRUE(Open(ViewsName::BuyDiamondSuccessViewModule, 30));
  Capture("success");
  Close(ViewsName::BuyDiamondSuccessViewModule);

  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime() - std::chrono::hours(30),
                                                                DateTimeTool::DefaultPattern));
  ASSERT_TRUE(Open(ViewsName::VeylandSaleViewModule, 20));
  Capture("sale");
  Close(ViewsName::VeylandSaleViewModule);

  // The welfare page with a video ready, then without, then as the mystic gift.
  ASSERT_TRUE(Open(ViewsName::StartWelfareViewModule, 80));
  Capture("welfare_video");
  Close(ViewsName::StartWelfareViewModule);
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::NeverReady);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  ASSERT_TRUE(Open(ViewsName::StartWelfareViewModule, 20));
  Capture("welfare_single");
  Close(ViewsName::StartWelfareViewModule);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_RESULT_MYSTIC_GIFT,
                                                       StartWelfareViewModule::eMysticGift::revive);
  Steps(20);
  ASSERT_TRUE(Views().IsOpened(ViewsName::StartWelfareViewModule)) << "the mystic gift";
  Capture("mystic_gift");
  Close(ViewsName::StartWelfareViewModule);

  // The collection event, switched on, with 9 fragments and a started clock.
  PresentGiftDataModule::m_SwitchedOn = true;
  EncodeConfig::setConfig(User::Collect::CollectDataManager::TakenKey(35), "1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0");
  PresentGiftDataModule::Active();
  ASSERT_TRUE(Open(ViewsName::PresentGiftViewModule, 150));
  Capture("event");
  auto* event = Views().GetViewModule<PresentGiftViewModule>(ViewsName::PresentGiftViewModule);
  // Its snow falls over the screen's darkened backdrop, not under every batch of the interface.
  {
    auto* snow = event->Widgets().Component<engine::ParticleSystem>("Snow");
    auto* shade = event->Widgets().Sprite("sprite_bg");
    ASSERT_TRUE(snow && shade);
    EXPECT_EQ(window_game::QueuesOver(*snow, *shade), 1);
  }
  event->OnClickMediumGift();
  Steps(30);
  ASSERT_TRUE(Views().IsOpened(ViewsName::ReceiveCollectionRewardViewModule));
  Capture("event_reward");
  Close(ViewsName::ReceiveCollectionRewardViewModule);
  Close(ViewsName::PresentGiftViewModule);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_COLLECT_DATA, 3);
  ASSERT_TRUE(Open(ViewsName::FirstCollectFragUI, 20));
  Capture("first_fragment");
}

}  // namespace
