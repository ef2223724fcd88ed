#pragma once
// The run seed under the run controller's name; the value lives with the random source, which sits far
// below the run.

#include "util/math/randomizer.h"

class GameManagerSeed {
 public:
  // Every run initialisation restarts the shared random sequence from it, so a level's generated track is
  // the same on every play.
  static inline int& RandomSeed = Randomizer::RunSeed;
};
