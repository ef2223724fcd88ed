/*
 * Moves the named props through their states and reports each change to the current run's
 * services. A switch by name goes to the prop's own SwitchPropState; the per-frame OnUpdate adds
 * time to props inside their window and closes it through the same switch. Names are unique in the
 * list, and an unknown name is ignored or answered with false or null.
 */
#include "ball/prop_manager.h"

#include <algorithm>

#include "ball/ball_run_services.h"
#include "engine/time/time.h"

void PropBase::SwitchPropState(PropState state) {
  // Set before the report and the hooks, so code they call already reads the new state.
  m_state = state;
  PropManager::RefreshViewForProp(GetName(), m_state);
  switch (state) {
    case PropState::Reste:
      m_time = 0.0f;
      OnRest();
      break;
    case PropState::Using:
      m_time = 0.0f;
      OnUsing();
      break;
    case PropState::TriggerEnter:
      m_time = 0.0f;
      OnTriggerEnter();
      m_state = PropState::TriggerStay;
      PropManager::RefreshViewForProp(GetName(), m_state);
      break;
    case PropState::TriggerStay:
      break;
    // The prop stays in TriggerExit until the next switch, so IsUsing and IsTrigger both answer
    // false from here on.
    case PropState::TriggerExit:
      OnTriggerExit();
      m_time = 0.0f;
      break;
  }
}

void PropBase::OnUpdate() {
  if (m_state != PropState::TriggerStay) return;
  m_time += engine::Time::DeltaTime();
  OnTriggerStay();
  PropManager::RefreshViewForProp(GetName(), PropState::TriggerStay);
  // The closing frame therefore reports TriggerStay and then TriggerExit. One long frame can do it
  // alone: 1.2 s against a duration of 1.
  if (m_time >= m_duration) SwitchPropState(PropState::TriggerExit);
}

PropBase* PropManager::GetProp(std::string_view name) const {
  for (const auto& [key, prop] : m_propBases) {
    if (key == name) return prop.get();
  }
  return nullptr;
}

void PropManager::Insert(const std::string& name, std::unique_ptr<PropBase> prop) {
  for (auto& [key, existing] : m_propBases) {
    if (key == name) {
      // Replacing destroys the old prop but keeps its place in the update order.
      existing = std::move(prop);
      return;
    }
  }
  m_propBases.emplace_back(name, std::move(prop));
}

void PropManager::RemoveProp(std::string_view name) {
  std::erase_if(m_propBases, [name](const auto& entry) { return entry.first == name; });
}

void PropManager::RemoveProps() { m_propBases.clear(); }

void PropManager::SwitchPropState(std::string_view name, PropState state) {
  if (PropBase* prop = GetProp(name)) prop->SwitchPropState(state);
}

bool PropManager::IsUsing(std::string_view name) const {
  const PropBase* prop = GetProp(name);
  if (!prop) return false;
  const PropState s = prop->State();
  return s == PropState::Using || s == PropState::TriggerEnter || s == PropState::TriggerStay;
}

bool PropManager::IsTrigger(std::string_view name) const {
  const PropBase* prop = GetProp(name);
  if (!prop) return false;
  const PropState s = prop->State();
  return s == PropState::TriggerEnter || s == PropState::TriggerStay;
}

void PropManager::OnUpdate() {
  // Walks by index: a prop may not be added or removed from a report handler, but an index walk stays
  // sound even if one is.
  for (std::size_t i = 0; i < m_propBases.size(); ++i) {
    if (PropBase* prop = m_propBases[i].second.get()) prop->OnUpdate();
  }
}

void PropManager::RefreshViewForProp(const std::string& name, PropState state) {
  BallRunServices::Current().HandleProp(name, state);
}
