#pragma once
// The run controller's class-wide run state: the values other subsystems read while a run is set up and played.

class GameManager {
 public:
  // The run seed: every run initialisation restarts the shared random sequence from it, so a level's
  // generated track is the same on every play.
  static inline int RandomSeed = 35;
};
