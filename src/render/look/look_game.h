#pragma once
// What the world look asks of the home screens above it; the shell's wiring installs the live launcher's answers.
// Each operation here is the answer while nobody is installed.

#include "app/core/seam.h"

class LookGame : public Seam<LookGame> {
 public:
  virtual ~LookGame() = default;
  // Whether the home screen's carousel stands on the logo card (the backdrop then shows the logo card's).
  virtual bool IsMenuShown() const { return false; }
  // Whether a level's content is present on the device (its world card then shows its own picture).
  virtual bool IsLevelContentPresent(int /*levelNumber*/) const { return false; }
};
