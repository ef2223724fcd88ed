#pragma once
// DiamondCrownUtil: per-level totals of the level table (diamonds, crowns) and the crown colours of the world
// catalogue. Levels are addressed by level number (1 to 53); any other number is logged and answered with 0
// (or the catalogue's fallback colour).

#include "engine/math/types.h"

class DiamondCrownUtil {
 public:
  static constexpr int kLevelCount = 53;

  int GetDiamondsByWorld(int index) const;
  int GetCrownsByWorld(int index) const;
  // The level has more than two crowns to collect.
  bool ifUseCrownInWorld(int index) const { return GetCrownsByWorld(index) > 2; }

  static engine::Color GetCrownBackColorByWorld(int index);
  static engine::Color GetCrownFrontColorByWorld(int index);
};
