#pragma once
// The top-level states and their container. The game is always in one of two states, "MenuState" or
// "GameState" (StatesNames); entering a state builds its controller and shows its fixed panels, leaving it
// destroys the controller. A state hears the bus only while it is current.
//
// ActiveState enters the new state before it leaves the old one, so during the new state's OnEnter the
// current state is still the old one. Activating the state that is already current does nothing (entering
// and leaving the same object would leave it without a controller). An unknown name changes nothing.

#include <memory>
#include <string>

#include "app/core/event_observer.h"
#include "app/core/register_able.h"

class State : public EventObserver {
 public:
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual std::string GetName() const = 0;
};

struct StatesNames {
  static constexpr const char* Game = "GameState";
  static constexpr const char* Menu = "MenuState";
};

class StateContainer : public RegisterAble<std::string, std::shared_ptr<State>> {
 public:
  void RegisterState(std::shared_ptr<State> state);
  // Kept without a caller: one of the operations StateContainer offers; nothing in the game uses it yet.
  void UnRegisterState(const std::shared_ptr<State>& state);
  // Kept without a caller: one of the operations StateContainer offers; nothing in the game uses it yet.
  void UnRegisterStateByName(const std::string& name);

  void ActiveState(const std::string& name);

  // The state under the name when it is a T, else null.
  template <class T>
  T* GetState(const std::string& name) const {
    return dynamic_cast<T*>(GetByKey(name).get());
  }
  State* CurrentState() const { return m_currentState.get(); }

  // The given state is the current one (and there is one).
  bool Equals(const State* state) const { return m_currentState && state == m_currentState.get(); }
  // A state is registered under the name and it is the current one.
  bool Equals(const std::string& name) const;

 protected:
  std::shared_ptr<State> m_currentState;
};
