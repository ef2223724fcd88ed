#pragma once
// The diamond top-up ("BuyDiamondViewModule"), opened by the buying screens when the balance does not cover
// a price: it shows how many diamonds are missing for the pending price and the balance, and offers a
// rewarded video (ad scene 28) worth 10 diamonds. Without a ready video it counts down from 10 once a
// second while online ("PreparLbl"), then re-checks the video every 5 seconds until one is ready; offline
// it says so at once. A video finished after the top-up closed still pays.
//
// BuyDiamondSuccessViewModule: the confirmation after a purchase, with the balance left; its confirm runs
// the buyer's play-now action once, and any close drops that action.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"

class BuyDiamondDataModule;

class BuyDiamondViewModule : public ViewModule, public AdVideoReceiver {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/BuyDiamondTipUI";
  static constexpr int kVideoDiamonds = 10;
  static constexpr int kPrepareSeconds = 10;

  int CurrLevelNum = 0;
  bool mIsOpen = false;
  bool mIsShowVideo = false;
  int mCountDownTime = kPrepareSeconds;

  std::string GetName() const override { return ViewsName::BuyDiamondViewModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickBuyDiaVideo();
  // A completed top-up video: ten diamonds, whether or not the top-up is still open.
  void RewardSuccess();
  void RefreshUI();
  void Ads_Call_Success(int scene) override;

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  void refreshAdsButton();
  static engine::Routine UpdatePrepare(BuyDiamondViewModule* view);
  static engine::Routine RefreshAds(BuyDiamondViewModule* view);

  BuyDiamondDataModule* mData = nullptr;
  ScreenWidgets m_w;
};

class BuyDiamondSuccessViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/BuyDiamondSuccessUI";

  std::string GetName() const override { return ViewsName::BuyDiamondSuccessViewModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void RefreshUI();

  // The confirm button: the buyer's play-now action when one was left, then the close.
  void OnClickClose();
  void OnClickConfirm() { OnClickClose(); }

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  BuyDiamondDataModule* mData = nullptr;
  ScreenWidgets m_w;
};

// "999+" from 1000 diamonds, else the number.
std::string DiamondBalanceText(int diamonds);
