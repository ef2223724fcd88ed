#include "app/framework/data_module_manager.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"

void DataModuleManager::RegisterDataModule(std::shared_ptr<DataModule> module) {
  if (!module) return;
  DataModule& m = *module;
  Register(m.GetName(), std::move(module));
  m.SubscribeEvents(Singleton<EventSystem>::GetSingleton());
}

void DataModuleManager::UnRegisterDataModule(const std::shared_ptr<DataModule>& module) {
  if (module) UnRegister(module->GetName());
}
