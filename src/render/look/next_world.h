#pragma once
// The world after the current one, whose starting theme the look's "next starting" colours are. The run
// knows it (the playable level after the current one, from the home screens' list); the shell installs
// the run's answer at start-up.

#include "app/core/seam.h"

class NextWorld : public Seam<NextWorld> {
 public:
  virtual ~NextWorld() = default;
  // The 0-based index of the next world; the first world while no run side is there.
  virtual int Index() const { return 0; }
};
