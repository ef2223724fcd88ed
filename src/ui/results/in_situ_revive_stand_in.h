#pragma once
// The least in-place revive offer, until the revive is built in full: its screen offers only "No thanks"
// (the progress is saved and the result screen opens), and its data tells the run the price in super hearts
// and whether the player holds the revive privilege.

#include "app/framework/plain_modules.h"
#include "ui/results/run_screens.h"

// The in-place revive's screen: "No thanks" saves the progress and opens the result screen.
class InSituResurrectionViewModule : public RunScreen {
 public:
  InSituResurrectionViewModule() : RunScreen(ViewsName::InSituResurrectionViewModule, "UI/Screens/Revive") {}

 protected:
  void Bind(engine::GameObject* root) override;
};

// The in-place revive's price in super hearts, 2 to the power of the revives taken (none can be taken yet,
// so 1), and its privilege, which nobody holds yet.
class InSituResurrectionDataModule : public PlainDataModule {
 public:
  InSituResurrectionDataModule();
  static int CalculateRequiredNum() { return 1 << m_revivesTaken; }
  static bool CanUsePrivilege() { return false; }
  static inline bool canPhysicisReturn = true;
  static inline int m_revivesTaken = 0;
};
