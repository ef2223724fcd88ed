#pragma once
// What the run asks of the shell around it: the transition overlay's fade when a run is left, and the
// switch to the run's state when a run's scene starts. The shell's wiring installs the state machine's side
// (GameApp::RunSide, app/states/game_app.cpp); while nothing is installed each operation gives the answer written beside it.

#include <functional>

#include "app/core/seam.h"

class RunShellServices : public Seam<RunShellServices> {
 public:
  virtual ~RunShellServices() = default;
  // Fades the transition overlay's alpha over seconds from one value to another, then calls done; done at
  // once.
  virtual void FadeTopView(std::function<void()> done, float seconds, float from, float to) const {
    if (done) done();
  }
  // Makes "GameState" the current state, or has it build its controller when it already is; nothing.
  virtual void EnterRunState() const {}
};
