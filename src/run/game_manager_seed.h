#pragma once
// The run seed, apart from the rest of the run controller's state so that the random source, which sits far
// below the run, reads this one value instead of repeating it.

class GameManagerSeed {
 public:
  // Every run initialisation restarts the shared random sequence from it, so a level's generated track is
  // the same on every play.
  static inline int RandomSeed = 35;
};
