#pragma once
// The store side's data modules and screens that carry no behaviour of their own yet; each screen opens as
// an empty tree. A few answer what the run's screens ask of them already: the diamond top-up and its
// success pop-up, and the collection event's gift.

#include <functional>
#include <map>
#include <string>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "ball/ball_manager.h"
#include "ui/store/frag_popup_view_module.h"
#include "ui/store/purchase_super_heart_view_module.h"
#include "ui/store/redeem_present_view_module.h"
#include "ui/store/role_frag_collect_data_module.h"
#include "ui/store/role_frag_collect_view_module.h"


class StartWelfareDataModule : public PlainDataModule {
 public:
  StartWelfareDataModule() : PlainDataModule(DataNames::StartWelfareDataModule) {}
};

// The collection event's gift: the event is not running, so nothing can be activated.
class PresentGiftDataModule : public PlainDataModule {
 public:
  // Fragments the last run added.
  int mAddNum = 0;
  PresentGiftDataModule() : PlainDataModule(DataNames::PresentGiftDataModule) {}
  static bool CanActive() { return false; }
  static bool IsInActivity() { return false; }
  void Active() {}
  int GetFragNum() const { return 0; }
};

class VeylandSaleDataModule : public PlainDataModule {
 public:
  VeylandSaleDataModule() : PlainDataModule(DataNames::VeylandSaleDataModule) {}
};

class ShopDataModule : public PlainDataModule {
 public:
  ShopDataModule() : PlainDataModule(DataNames::ShopDataModule) {}
};

class BuyDiamondDataModule : public PlainDataModule {
 public:
  BuyDiamondDataModule() : PlainDataModule(DataNames::BuyDiamondDataModule) {}
  // The price of the purchase under way; the diamond top-up screen shows what is missing for it.
  int m_CurrLevelNum = 0;
  // Run by the success pop-up's confirm button: lets the player play what was just bought.
  std::function<void()> PlayNowCall;
};

class StartWelfareViewModule : public PlainViewModule {
 public:
  StartWelfareViewModule() : PlainViewModule(ViewsName::StartWelfareViewModule) {}
};

class PresentGiftViewModule : public PlainViewModule {
 public:
  enum class EOpenType : int { Main = 1, Result = 2 };
  // Who opened the gift screen.
  int type = 0;
  PresentGiftViewModule() : PlainViewModule(ViewsName::PresentGiftViewModule) {}
};

class ReceiveCollectionRewardViewModule : public PlainViewModule {
 public:
  ReceiveCollectionRewardViewModule() : PlainViewModule(ViewsName::ReceiveCollectionRewardViewModule) {}
};

class FirstCollectFragUI : public PlainViewModule {
 public:
  FirstCollectFragUI() : PlainViewModule(ViewsName::FirstCollectFragUI) {}
};

class VeylandSaleViewModule : public PlainViewModule {
 public:
  VeylandSaleViewModule() : PlainViewModule(ViewsName::VeylandSaleViewModule) {}
};

class BuyDiamondViewModule : public PlainViewModule {
 public:
  BuyDiamondViewModule() : PlainViewModule(ViewsName::BuyDiamondViewModule) {}
};

// The confirmation of a diamond purchase: opening it announces CC_CHANGE_LEVEL_BUYOFF and shows texts 421
// and 422 with the diamond balance ("999+" from 1000) over the button caption 149; confirming runs the
// pending PlayNowCall once and closes; closing drops the callback.
class BuyDiamondSuccessViewModule : public PlainViewModule {
 public:
  BuyDiamondSuccessViewModule() : PlainViewModule(ViewsName::BuyDiamondSuccessViewModule) {}
  void OnOpen() override;
  void OnClose() override;
  void OnClickConfirm();
  const std::string& Title() const { return m_title; }
  const std::string& Balance() const { return m_balance; }
  const std::string& Caption() const { return m_caption; }

 private:
  std::string m_title, m_balance, m_caption;
};
