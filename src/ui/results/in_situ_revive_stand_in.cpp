#include "ui/results/in_situ_revive_stand_in.h"

#include <string>

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "run/game_manager.h"

void InSituResurrectionViewModule::Bind(engine::GameObject* root) {
  const std::string name = GetName();
  OnClick(root, "NoThanksButton", [name] {
    GameManager::SaveProgress();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    views.CloseView(name);
    views.OpenView(ViewsName::ResultNormalViewModule);
  });
}

InSituResurrectionDataModule::InSituResurrectionDataModule() : PlainDataModule(DataNames::InSituResurrectionDataModule) {
  RunServices& services = RunServices::Current();
  services.inSituRequiredNum = [] { return CalculateRequiredNum(); };
  services.inSituCanUsePrivilege = [] { return CanUsePrivilege(); };
}
