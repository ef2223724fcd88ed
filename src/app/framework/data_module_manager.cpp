#include "app/framework/data_module_manager.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"

void DataModuleManager::RegisterDataModule(std::shared_ptr<DataModule> module) {
  if (!module) return;
  DataModule& m = *module;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  // A module registered again, or replaced under its name, leaves the bus first: the bus must not outlive
  // what the registry held, nor hear one module twice.
  if (std::shared_ptr<DataModule> old = GetByKey(m.GetName())) bus.UnSubscribeAll(old.get());
  Register(m.GetName(), std::move(module));
  m.SubscribeEvents(bus);
}

void DataModuleManager::UnRegisterDataModule(const std::shared_ptr<DataModule>& module) {
  if (!module) return;
  if (std::shared_ptr<DataModule> registered = GetByKey(module->GetName())) {
    Singleton<EventSystem>::GetSingleton().UnSubscribeAll(registered.get());
  }
  UnRegister(module->GetName());
}
