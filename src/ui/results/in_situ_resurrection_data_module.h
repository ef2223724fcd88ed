#pragma once
// InSituResurrectionDataModule ("InSituResurrectionDataModule"): the rules of the revive in place, where
// the ball died. A run has two privilege revives, which are free; once they are spent a revive costs super
// hearts, 1 for the first paid revive of the run and twice as much for each one after it, up to 8. Both
// counters start again at every run initialisation (CC_ENTER_LEVEL: a level's start or restart), not at a
// revive, so they carry over to the next death of the same run. The state is class-wide: the end-of-run
// router and the back key read it without the module.

#include <string>

#include "app/framework/module.h"

class InSituResurrectionDataModule : public DataModule {
 public:
  // Paid revives counted in a run: the cost stops doubling at 2 to this power.
  static constexpr int kMaxPaidRevives = 3;
  static constexpr int kPrivilegesPerRun = 2;

  // Revives paid with super hearts in this run, 0 to kMaxPaidRevives.
  static inline int reviveNum = 0;
  // Privilege revives left in this run.
  static inline int privilegeNum = kPrivilegesPerRun;
  // The back key may decline the revive screen: true at each opening, false once a revive is chosen.
  static inline bool canPhysicisReturn = true;

  // Hands the router and the back key their answers (RunInSituServices).
  InSituResurrectionDataModule();
  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_ENTER_LEVEL: a new run has no paid revive and both privileges.
  void HandleEvent(const EventObject& eventObject) override;

  // Super hearts the next paid revive costs: 2 to the power reviveNum (1, 2, 4 or 8).
  static int CalculateRequiredNum();
  static bool CanUsePrivilege() { return privilegeNum >= 1; }
};
