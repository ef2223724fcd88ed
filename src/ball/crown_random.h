#pragma once
// CrownRandom: the ten-slot pool that decides, in levels whose crowns are drawn, whether each
// crown-bearing tile carries a crown, a box or nothing. Tiles take the slots in the order they are built.
// The track reaches it through the CrownLottery it installs.

#include <array>
#include <functional>
#include <optional>

#include "track/crown_lottery.h"

class CrownRandom {
 public:
  enum class CrownType : int { NOTHING = 0, BOX = 1, CROWN = 2 };

  static constexpr int m_PoolSize = 10;

  // The master switch of drawn crowns.
  static inline bool CrownRandomEnable = true;
  // The crowns type of a world in the level table (2 means drawn crowns), nothing when the table has no
  // row for it; the track connects it to the table. Without it no world draws its crowns.
  static inline std::function<std::optional<int>(int worldNum)>& LevelCrownsType = CrownLottery::LevelCrownsType;

  // Installs the run's crown pool (GameManager::m_CrownRandom) as the lottery the track asks.
  static void InstallLottery();

  // The pool slot the next crown-bearing tile receives.
  int m_CrownIndex = 0;
  std::array<CrownType, m_PoolSize> m_RandomPool{};

  CrownRandom() { Reset(); }

  // Whether the world being played draws its crowns: its level-table row exists, the switch is on and the
  // row's crowns type is 2.
  static bool getCrownRandomEanble();

  // Slots 0 to 2 crowns, 3 and 4 boxes, the rest empty; the slot counter is left as it is.
  void Reset();
  // Writes the slot counter to crownIndex and answers that slot, advancing the counter; once all ten
  // slots are used it answers NOTHING and leaves the counter.
  CrownType GetCrownTypeOnCreate(int& crownIndex);
  // The slot at an index; NOTHING outside the pool.
  CrownType GetCrownType(int crownIndex) const;
};
