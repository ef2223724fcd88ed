#pragma once
// ReceiveUnlockFragDataModule ("ReceiveUnlockLevelFragDataModule"): the level fragments of the current run,
// one for each fragment wall passed (CC_PASS_LEVEL_FRAG_WALL), not yet credited. Each run's initialisation
// (CC_ENTER_LEVEL) drops what the last run left uncredited: the count is never stored.

#include "app/framework/data_names.h"
#include "app/framework/module.h"

class ReceiveUnlockFragDataModule : public DataModule {
 public:
  int fragNum = 0;

  ReceiveUnlockFragDataModule() = default;
  ~ReceiveUnlockFragDataModule() override;
  ReceiveUnlockFragDataModule(const ReceiveUnlockFragDataModule&) = delete;
  ReceiveUnlockFragDataModule& operator=(const ReceiveUnlockFragDataModule&) = delete;

  void Reset() { fragNum = 0; }
  std::string GetName() const override { return DataNames::ReceiveUnlockLevelFragDataModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

 private:
  bool m_subscribed = false;
};
