#pragma once
// The pending diamond purchase ("BuyDiamondDataModule"): the price of the most recent attempt, written by
// the diamond purchase service before it compares the balance (the top-up shows the shortfall against it),
// and the play-now action a buyer leaves for the success pop-up, cleared whenever that pop-up closes.

#include <functional>
#include <string>

#include "app/framework/data_names.h"
#include "app/framework/module.h"

class BuyDiamondDataModule : public DataModule {
 public:
  using OnClickPlayNow = std::function<void()>;

  int m_CurrLevelNum = 0;
  OnClickPlayNow PlayNowCall;

  int CurrLevelNum() const { return m_CurrLevelNum; }
  void CurrLevelNum(int price) { m_CurrLevelNum = price; }

  std::string GetName() const override { return DataNames::BuyDiamondDataModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
};
