#pragma once
// The data-module registry: modules by name, looked up by name and type. Registration subscribes the
// module's events, so among modules an event arrives in registration order. Reach it through
// Singleton<DataModuleManager>::GetSingleton().

#include <memory>
#include <string>

#include "app/core/debuger.h"
#include "app/core/register_able.h"
#include "app/framework/module.h"

class DataModuleManager : public RegisterAble<std::string, std::shared_ptr<DataModule>> {
 public:
  // Files the module under its name (replacing any module of that name), then subscribes its events.
  void RegisterDataModule(std::shared_ptr<DataModule> module);
  // Removes the name; the module's subscriptions stay.
  void UnRegisterDataModule(const std::shared_ptr<DataModule>& module);

  // The module under the name when it is a T; null when nothing is registered there, and null with a log
  // line when the module there is of another type.
  template <class T>
  T* GetDataModule(const std::string& name) const {
    DataModule* module = GetByKey(name).get();
    if (!module) return nullptr;
    if (T* typed = dynamic_cast<T*>(module)) return typed;
    Debuger::LogErrorFormat("DMMG: ERROR: the data module {0} is not of the type asked for", name);
    return nullptr;
  }

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;
};
