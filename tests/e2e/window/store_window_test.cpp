// The store's screens in a real window (Xvfb, 720 x 1280) over the booted home screen: frames written to
// <build>/screens/store_*.png for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/platform/ad_network.h"
#include "run/collect_managers.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "support/window_game.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/store/store_modules.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

class StoreWindow : public ::testing::Test {
 protected:
  void Capture(const std::string& name) {
    m_game.Steps(1);
    m_game.Shot("store_" + name + ".png");
  }
  void Close(const char* name) {
    Views().CloseView(name);
    m_game.Steps(2);
  }
  void Steps(int frames) { m_game.Steps(frames); }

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
  Capture("tab");
  auto* shop = Views().GetViewModule<ShoppingViewModule>(ViewsName::ShoppingViewModule);
  shop->OnClickRight();
  Steps(5);
  Capture("tab_page2");
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABCLOSEWINDOWS);
  Steps(3);

  Views().OpenView(ViewsName::ShoppingViewModule);
  Steps(20);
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
  Views().OpenView(ViewsName::BuyDiamondViewModule);
  Steps(90);
  Capture("topup_preparing");
  Close(ViewsName::BuyDiamondViewModule);
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Completed);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  Views().OpenView(ViewsName::BuyDiamondViewModule);
  Steps(10);
  Capture("topup_ready");
  Close(ViewsName::BuyDiamondViewModule);

  Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
  Steps(30);
  Capture("success");
  Close(ViewsName::BuyDiamondSuccessViewModule);

  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime() - std::chrono::hours(30),
                                                                DateTimeTool::DefaultPattern));
  Views().OpenView(ViewsName::VeylandSaleViewModule);
  Steps(20);
  Capture("sale");
  Close(ViewsName::VeylandSaleViewModule);

  // The welfare page with a video ready, then without, then as the mystic gift.
  Views().OpenView(ViewsName::StartWelfareViewModule);
  Steps(80);
  Capture("welfare_video");
  Close(ViewsName::StartWelfareViewModule);
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::NeverReady);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  Views().OpenView(ViewsName::StartWelfareViewModule);
  Steps(20);
  Capture("welfare_single");
  Close(ViewsName::StartWelfareViewModule);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_RESULT_MYSTIC_GIFT,
                                                       StartWelfareViewModule::eMysticGift::revive);
  Steps(20);
  Capture("mystic_gift");
  Close(ViewsName::StartWelfareViewModule);

  // The collection event, switched on, with 9 fragments and a started clock.
  PresentGiftDataModule::m_SwitchedOn = true;
  EncodeConfig::setConfig(User::Collect::CollectDataManager::TakenKey(35), "1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0");
  PresentGiftDataModule::Active();
  Views().OpenView(ViewsName::PresentGiftViewModule);
  Steps(150);
  Capture("event");
  auto* event = Views().GetViewModule<PresentGiftViewModule>(ViewsName::PresentGiftViewModule);
  event->OnClickMediumGift();
  Steps(30);
  Capture("event_reward");
  Close(ViewsName::ReceiveCollectionRewardViewModule);
  Close(ViewsName::PresentGiftViewModule);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_COLLECT_DATA, 3);
  Views().OpenView(ViewsName::FirstCollectFragUI);
  Steps(20);
  Capture("first_fragment");
  PresentGiftDataModule::m_SwitchedOn = false;
}

}  // namespace
