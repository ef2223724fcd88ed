/*
 * Registers states under the name each one reports and switches between them by name. The current
 * state is held by its own shared pointer beside the registry's, so removing or replacing an entry
 * does not destroy the state that is running.
 */
#include "app/states/state.h"

void StateContainer::RegisterState(std::shared_ptr<State> state) {
  if (!state) return;
  // The name is read first because the next line moves the pointer away, and a moved-from
  // shared_ptr is null.
  const std::string name = state->GetName();
  Register(name, std::move(state));
}

void StateContainer::UnRegisterState(const std::shared_ptr<State>& state) {
  if (state) UnRegister(state->GetName());
}

void StateContainer::UnRegisterStateByName(const std::string& name) { UnRegister(name); }

void StateContainer::ActiveState(const std::string& name) {
  std::shared_ptr<State> next = GetByKey(name);
  if (!next || next == m_currentState) return;
  // Held here: the old state may be replaced in the registry from inside its handlers.
  std::shared_ptr<State> previous = m_currentState;
  next->OnEnter();
  if (previous) previous->OnExit();
  m_currentState = next;
}

bool StateContainer::Equals(const std::string& name) const {
  const std::shared_ptr<State>* state = Find(name);
  return state && *state && m_currentState && *state == m_currentState;
}
