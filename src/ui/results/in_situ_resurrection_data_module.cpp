/*
 * Keeps the run's counts of in-place revives and derives the heart cost from them. CC_ENTER_LEVEL
 * starts both counts afresh, and InSituRulesForRun gives the run a read-only object that answers
 * from the same class-wide state.
 */
#include "ui/results/in_situ_resurrection_data_module.h"

#include <algorithm>

#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/framework/data_names.h"
#include "run/game_manager_services.h"
#include "ui/results/revive_rules.h"

namespace {

// The in-place revive's rules as the run asks for them.
class InSituRules final : public RunInSituServices {
 public:
  bool InSituBackAllowed() const override { return InSituResurrectionDataModule::canPhysicisReturn; }
  int InSituRequiredNum() const override { return InSituResurrectionDataModule::CalculateRequiredNum(); }
  bool InSituCanUsePrivilege() const override { return InSituResurrectionDataModule::CanUsePrivilege(); }
};

}  // namespace

const RunInSituServices& InSituRulesForRun() {
  // Built at the first call and shared by all callers; it holds no data, so its answers are always
  // the current ones.
  static const InSituRules rules;
  return rules;
}

InSituResurrectionDataModule::InSituResurrectionDataModule() { reviveNum = 0; }

std::string InSituResurrectionDataModule::GetName() const { return DataNames::InSituResurrectionDataModule; }

void InSituResurrectionDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_ENTER_LEVEL, this);
}

void InSituResurrectionDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_ENTER_LEVEL)) return;
  reviveNum = 0;
  privilegeNum = kPrivilegesPerRun;
}

// Doubles by shifting: a count of 0 costs 1, 2 costs 4 and 3 costs 8. A count of 7 is clamped to 3
// and costs 8 too.
int InSituResurrectionDataModule::CalculateRequiredNum() {
  // Kept in range even if the count was set from outside: the cost is 1 to 8.
  return 1 << std::clamp(reviveNum, 0, kMaxPaidRevives);
}
