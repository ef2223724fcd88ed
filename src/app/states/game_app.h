#pragma once
// The application's state container and registration lists, a lazy singleton
// (Singleton<GameApp>::GetSingleton()). Starup registers, in this order, the 28 data modules, the 51
// screens (all on layer VL_NORMAL in no mutual-exclusion group) and the states "MenuState" and "GameState";
// the order is the order in which every module hears the bus.

#include "app/states/state.h"

class RunShellServices;

class GameApp : public StateContainer {
 public:
  void Starup();
  void RegisterAllDataModules();
  void RegisterAllViewModules();
  void RegisterAllState();
  void RegisterAllMessage() {}
  // The transition overlay and the state machine as the run asks for them (the process's GameApp); the
  // shell's wiring installs it.
  static const RunShellServices& RunSide();
};
