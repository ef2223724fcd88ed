#pragma once
// Registers a state holder that keeps its own subscriptions (a name, SubscribeEvents() without the bus
// and HandleEvent) as a data module. The holder is reached through Get().

#include <string>

#include "app/framework/module.h"

template <class T>
class DataModuleAdapter : public DataModule {
 public:
  std::string GetName() const override { return m_module.GetName(); }
  void SubscribeEvents(EventSystem&) override { m_module.SubscribeEvents(); }
  // The holder hears its events itself.
  void HandleEvent(const EventObject&) override {}
  T& Get() { return m_module; }

 private:
  T m_module;
};
