#pragma once
// The rhythm of one world: which kind of segment its periods give. The start-up fills one per world;
// until then a world's rhythm slot is empty.

#include "track/level_designer.h"

class LevelDesigner::WorldRhythm {
 public:
  virtual ~WorldRhythm() = default;

  int currentPeriod = 0;
  int lastPeriod = 0;
  bool inLastPeriod = true;

  // Back to the first period, as at the start of a run.
  virtual void Reset() {
    currentPeriod = 0;
    inLastPeriod = lastPeriod == 0;
  }
};
