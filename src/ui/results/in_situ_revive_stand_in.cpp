/*
 * Runs the in-place revive: the screen turns a tap into a granted prop, one spent privilege and an
 * ending that resumes in place, while the counters it checks are static members of the data
 * module. Opening the screen raises canPhysicisReturn, a revive lowers it, and both button
 * handlers do nothing while it is down. The data module's constructor also hands its price and
 * permission checks to RunServices as callbacks.
 */
#include "ui/results/in_situ_revive_stand_in.h"

#include <string>

#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "run/back_key.h"
#include "run/game_manager.h"
#include "save/records/prop_util.h"

namespace {
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
}  // namespace

void InSituResurrectionViewModule::Bind(engine::GameObject* root) {
  OnClick(root, "ReviveButton", [this] { OnClickPrivilege(); });
  OnClick(root, "NoThanksButton", [this] { OnClickClose(); });
}

void InSituResurrectionViewModule::OnOpen() {
  InSituResurrectionDataModule::canPhysicisReturn = true;
  ShowNamed(Root(), "ReviveButton", InSituResurrectionDataModule::CanUsePrivilege());
}

void InSituResurrectionViewModule::OnClickPrivilege() {
  // The flag also absorbs a second tap: the first lowers it before granting anything, so one
  // opening of the screen spends at most one privilege.
  if (!InSituResurrectionDataModule::CanUsePrivilege() || !InSituResurrectionDataModule::canPhysicisReturn) return;
  InSituResurrectionDataModule::canPhysicisReturn = false;
  if (RunServices::Current().IsClimbing()) {
    PropUtil::health(PropUtil::health() + 1);
  } else {
    PropUtil::addProp(1, 1);
  }
  --InSituResurrectionDataModule::privilegeNum;
  Views().CloseView(GetName());
  GameManager::archivingType = EArchivingType::InSitu;
  GameManager::ArchivingEndGame(true);
}

void InSituResurrectionViewModule::OnClickClose() {
  if (!InSituResurrectionDataModule::canPhysicisReturn) return;
  if (RunServices::Current().IsClimbing()) {
    // The view is not closed here and canPhysicisReturn stays true, so both buttons still respond
    // afterwards.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, 0);
    return;
  }
  BackKey::Apply({BackKey::Kind::InSituDeclined, GetName()});
}

InSituResurrectionDataModule::InSituResurrectionDataModule() {
  reviveNum = 0;
  RunServices& services = RunServices::Current();
  services.inSituRequiredNum = [] { return CalculateRequiredNum(); };
  services.inSituCanUsePrivilege = [] { return CanUsePrivilege(); };
  services.inSituBackAllowed = [] { return canPhysicisReturn; };
}

void InSituResurrectionDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_ENTER_LEVEL, this);
}

void InSituResurrectionDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_ENTER_LEVEL)) return;
  // With reviveNum at 0 the price starts again at 1 << 0 = 1.
  reviveNum = 0;
  privilegeNum = 2;
}
