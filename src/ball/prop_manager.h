#pragma once
// PropManager: the run's passive props by name (at most one per name), reached as
// Singleton<PropManager>::GetSingleton(). The skins register their prop when the ball is built; the run's
// kill and fall paths switch props by name and ask whether one is in use; the frame loop calls OnUpdate
// once per live frame, so a window does not run down while the run is paused.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ball/prop_base.h"

class PropManager {
 public:
  // A new T under its own name, replacing (and losing the state of) any prop of that name; its window
  // lasts `duration` seconds.
  template <class T>
  T* AddProp(float duration) {
    auto prop = std::make_unique<T>();
    T* raw = prop.get();
    raw->m_duration = duration;
    Insert(raw->GetName(), std::move(prop));
    return raw;
  }

  PropBase* GetProp(std::string_view name) const;
  template <class T>
  T* GetProp() const {
    return dynamic_cast<T*>(GetProp(T().GetName()));
  }
  void RemoveProp(std::string_view name);
  void RemoveProps();

  // The named prop's SwitchPropState; nothing when there is none.
  void SwitchPropState(std::string_view name, PropState state);
  // Using, TriggerEnter or TriggerStay.
  bool IsUsing(std::string_view name) const;
  // TriggerEnter or TriggerStay.
  bool IsTrigger(std::string_view name) const;
  // Every prop's OnUpdate, in registration order.
  void OnUpdate();

  // Hands a prop's state to the current skin through the run (nothing while no run is set up).
  static void RefreshViewForProp(const std::string& name, PropState state);

 private:
  void Insert(const std::string& name, std::unique_ptr<PropBase> prop);

  // Registration order is kept so that OnUpdate reports in a fixed order.
  std::vector<std::pair<std::string, std::unique_ptr<PropBase>>> m_propBases;
};
