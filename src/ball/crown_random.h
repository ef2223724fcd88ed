#pragma once
// CrownRandom: the ten-slot pool that decides, in levels whose crowns are drawn, whether each
// crown-bearing tile carries a crown, a box or nothing, and what a box holds. Tiles take the slots in the
// order they are built; every new attempt reshuffles the pool from its previous order and moves one crown
// late into the level. The track reaches it through the CrownLottery it installs.
//
// The pool's generator is its own, seeded from the clock (not the run's seeded Randomizer); tests give a
// pool of their own a seed through its constructor.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "track/crown_lottery.h"

class CrownRandom {
 public:
  enum class CrownType : int { NOTHING = 0, BOX = 1, CROWN = 2 };
  enum class RewardType : int { BALL = 0, SHIELD = 1 };

  static constexpr int m_PoolSize = 10;
  static constexpr int m_CrownAmount = 3;  // slots 0 to 2 of a fresh pool
  static constexpr int m_BoxAmount = 5;    // the slots below 5 that are not crowns hold boxes

  // The master switch of drawn crowns.
  static inline bool CrownRandomEnable = true;

  // The run's crown and box pool (the run controller names it CrownRandom::RunPool).
  static CrownRandom RunPool;

  bool CrownRandomNeedInit = true;
  // The pool slot the next crown-bearing tile receives.
  int m_CrownIndex = 0;
  std::array<CrownType, m_PoolSize> m_RandomPool{};

  CrownRandom() : CrownRandom(ClockSeed()) {}
  explicit CrownRandom(uint32_t seed) : m_Random(seed) { Reset(); }

  // Whether the world being played draws its crowns: its level-table row exists, the switch is on and the
  // row's crowns type is 2.
  static bool getCrownRandomEanble();

  // The first run in a level that draws its crowns makes the pool; it is then kept for the process.
  void Initialize();
  // A new attempt: the slot counter back to 0, the pool shuffled from its present order, the HUD's flying
  // icons reset and one crown moved to one of the last two slots. Nothing in levels without the pool.
  void RandomPool();

  // Slots 0 to 2 crowns, 3 and 4 boxes, the rest empty; the slot counter is left as it is.
  void Reset();
  // A Fisher-Yates shuffle of the first `length` slots, from the end.
  void random2(std::array<CrownType, m_PoolSize>& pool, int length);
  // One of the three crowns, each as likely, swaps with the last slot (4 chances in 5) or the second to
  // last (1 in 5).
  void AdjustPool();

  // Writes the slot counter to crownIndex and answers that slot, advancing the counter; once all ten
  // slots are used it answers NOTHING and leaves the counter.
  CrownType GetCrownTypeOnCreate(int& crownIndex);
  // The slot at an index; NOTHING outside the pool.
  CrownType GetCrownType(int crownIndex) const;
  // A box's prize: a shield 1 time in 5, else an extra ball.
  RewardType GetRewardType();

  // The pool in one line, "2-2-0-..." (a debugging aid).
  std::string PoolText() const;
  // Kept without a caller: one of the operations CrownRandom offers; nothing in the game uses it yet.
  void LogE() const;

 private:
  static uint32_t ClockSeed();
  // An integer uniform in a..b.
  int Uniform(int a, int b);
  std::mt19937 m_Random;
};

inline CrownRandom CrownRandom::RunPool;
