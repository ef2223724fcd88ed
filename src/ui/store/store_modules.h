#pragma once
// The store side's data modules and screens that carry no behaviour of their own yet; each screen opens as
// an empty tree.

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"


class LotteryDataModule : public PlainDataModule {
 public:
  LotteryDataModule() : PlainDataModule(DataNames::LotteryDataModule) {}
};

class StartWelfareDataModule : public PlainDataModule {
 public:
  StartWelfareDataModule() : PlainDataModule(DataNames::StartWelfareDataModule) {}
};

class PresentGiftDataModule : public PlainDataModule {
 public:
  PresentGiftDataModule() : PlainDataModule(DataNames::PresentGiftDataModule) {}
};

class RoleFragCollectDataModule : public PlainDataModule {
 public:
  RoleFragCollectDataModule() : PlainDataModule(DataNames::RoleFragCollectDataModule) {}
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
};

class StartWelfareViewModule : public PlainViewModule {
 public:
  StartWelfareViewModule() : PlainViewModule(ViewsName::StartWelfareViewModule) {}
};

class PresentGiftViewModule : public PlainViewModule {
 public:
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

class FragPopupViewModule : public PlainViewModule {
 public:
  FragPopupViewModule() : PlainViewModule(ViewsName::FragPopUpViewModule) {}
};

class RoleFragCollectViewModule : public PlainViewModule {
 public:
  RoleFragCollectViewModule() : PlainViewModule(ViewsName::RoleFragCollectViewModule) {}
};

class RedeemPresentViewModule : public PlainViewModule {
 public:
  RedeemPresentViewModule() : PlainViewModule(ViewsName::RedeemPresentViewModule) {}
};

class PurchaseSuperHeartViewModule : public PlainViewModule {
 public:
  PurchaseSuperHeartViewModule() : PlainViewModule(ViewsName::PurchaseSuperHeartViewModule) {}
};

class VeylandSaleViewModule : public PlainViewModule {
 public:
  VeylandSaleViewModule() : PlainViewModule(ViewsName::VeylandSaleViewModule) {}
};

class BuyDiamondViewModule : public PlainViewModule {
 public:
  BuyDiamondViewModule() : PlainViewModule(ViewsName::BuyDiamondViewModule) {}
};

class BuyDiamondSuccessViewModule : public PlainViewModule {
 public:
  BuyDiamondSuccessViewModule() : PlainViewModule(ViewsName::BuyDiamondSuccessViewModule) {}
};
