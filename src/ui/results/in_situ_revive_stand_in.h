#pragma once
// The least in-place revive offer, until the revive screens are built in full. A run holds two privilege
// revives (reset at every level entry, kept through revives): while one is left the screen offers
// "Continue here", which gives the ball back (a tower health in the climbing tower), spends the privilege
// and rebuilds the run at its in-place snapshot. Paying with super hearts is not offered yet. "No thanks"
// declines as the back key does: the checkpoint revive when it may still be offered, else the saved
// progress and the result screen; in the climbing tower it opens the tower's leave dialog instead.

#include "app/framework/module.h"
#include "ui/results/run_screens.h"

class InSituResurrectionViewModule : public RunScreen {
 public:
  InSituResurrectionViewModule() : RunScreen(ViewsName::InSituResurrectionViewModule, "UI/Screens/InSituRevive") {}
  void OnOpen() override;

  void OnClickPrivilege();
  void OnClickClose();

 protected:
  void Bind(engine::GameObject* root) override;
};

// The in-place revive's counters: the revives paid in this run (0 to 3; the price in super hearts is 2 to
// their power) and the privilege revives left (2 at every level entry).
class InSituResurrectionDataModule : public DataModule {
 public:
  InSituResurrectionDataModule();
  std::string GetName() const override { return DataNames::InSituResurrectionDataModule; }
  // CC_ENTER_LEVEL: a new run of a level has both privileges again and no paid revive.
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  static int CalculateRequiredNum() { return 1 << reviveNum; }
  static bool CanUsePrivilege() { return privilegeNum >= 1; }
  // Whether the back key may decline the screen now; false once a revive has been chosen.
  static inline bool canPhysicisReturn = true;
  static inline int reviveNum = 0;
  static inline int privilegeNum = 2;
};
