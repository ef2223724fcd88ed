#pragma once
// The counters of revives at checkpoints, kept by the data module "PropsDataModule", which follows them on
// the event bus:
//   CC_REFRESH_PROPSDATAMODULE (27, start-up)  on the first start-up of a new day: BuyCount 0
//   CC_ENTER_LEVEL (79)                        ReviveCount 0
//   CC_SET_REVIVEONCE (29, a revive)           ReviveCount + 1; the limit is reached above 2
//   CC_RESET_SHOWBUYREVIVECOUNT (30)           BuyCount 0
//   CC_SET_SHOWBUYREVIVEONCE (31)              opens "ShoppingViewModule"
//   CC_EXPEND_REVIVEPROP (32)                  PropCount - 1, never below 0
//   CC_SET_REVIVEPROP (33, int payload)        PropCount + payload
// BuyCount and PropCount persist through the preference gate; the revive count lives for the attempt.

#include <string>

#include "app/core/event_observer.h"

namespace User::Props::Data {

class Props {
 public:
  virtual ~Props() = default;
  virtual std::string ToString() const = 0;
  virtual int PropCount() const = 0;
  virtual void PropCount(int value) = 0;
  virtual void Refresh() = 0;
  virtual void HandleEvent(const EventObject& eventObject) = 0;
};

class Archiving : public Props {
 public:
  static constexpr int m_reviveMaxCount = 3;
  static constexpr int m_buyMaxCount = 2;
  static constexpr int m_propDefaultCount = 2;
  static constexpr int m_videoCount = 1;
  static constexpr int m_addCount_8 = 8;
  static constexpr int m_addCount_35 = 35;
  static constexpr int m_addCount_99 = 99;
  static constexpr const char* kBuyCountKey = "User.Props.Data.Archiving.BuyCount";
  static constexpr const char* kPropCountKey = "User.Props.Data.Archiving.PropCount";

  std::string ToString() const override;
  int PropCount() const override;
  void PropCount(int value) override;
  // A new day (the player data module's same-day flag is false): BuyCount 0.
  void Refresh() override;
  void HandleEvent(const EventObject& eventObject) override;

  int ReviveCount() const { return m_reviveCount; }
  bool IsReviveUpperLimit() const { return m_isReviveUpperLimit; }
  int BuyCount() const;
  void BuyCount(int value);
  bool IsBuyUpperLimit() const { return m_isBuyUpperLimit; }
  bool IsHaveProp() const { return PropCount() > 0; }

 private:
  int m_reviveCount = 0;
  bool m_isReviveUpperLimit = false;
  bool m_isBuyUpperLimit = false;
};

}  // namespace User::Props::Data

class PropsDataModule : public EventObserver {
 public:
  static constexpr const char* kName = "PropsDataModule";

  PropsDataModule() = default;
  ~PropsDataModule() override;
  PropsDataModule(const PropsDataModule&) = delete;
  PropsDataModule& operator=(const PropsDataModule&) = delete;

  std::string GetName() const { return kName; }
  // Subscribes to 27, 79, 29, 30, 31, 32 and 33, in that order.
  void SubscribeEvents();
  void HandleEvent(const EventObject& eventObject) override;
  void Refresh() { m_archiving.Refresh(); }

  User::Props::Data::Archiving& GetArchiving() { return m_archiving; }

 private:
  User::Props::Data::Archiving m_archiving;
  bool m_subscribed = false;
};
