#pragma once
// The crown lottery as the track asks it while it builds tiles: whether the world being played draws its
// crowns, and what the next crown-bearing tile receives. The shell's wiring installs the ball's crown pool
// at start-up (CrownPoolForTrack); without one installed no world draws its crowns and every star keeps
// its star. Main thread only.
// The lottery is not a Seam door: taking a slot uses up the pool (a Seam's answers are const), and a
// fixture swaps in its own lottery and puts back the one it replaced.

#include <optional>

#include "app/core/seam.h"

// The crowns type of a world in the level table (2 means drawn crowns), nothing when the table has no row
// for it. The shell's wiring connects it to the level table at start-up (LevelTableCrowns, crown_table.h);
// until then no world has a row.
class CrownLevels : public Seam<CrownLevels> {
 public:
  virtual ~CrownLevels() = default;
  virtual std::optional<int> LevelCrownsType(int /*worldNum*/) const { return std::nullopt; }
};

class CrownLottery {
 public:
  enum class Draw : int { Nothing = 0, Box = 1, Crown = 2 };

  virtual ~CrownLottery() = default;

  // Whether the world being played draws its crowns.
  virtual bool DrawsCrowns() = 0;
  // Writes the slot the next crown-bearing tile takes to `slot` and answers what that slot holds; once
  // the pool is used up it answers Nothing.
  virtual Draw TakeSlot(int& slot) = 0;

  // The installed lottery, or one that never draws crowns when none is installed; never null.
  static CrownLottery& Current();
  // Installs the lottery the game uses (null removes it); answers the previous one. It must outlive its
  // installation.
  static CrownLottery* Install(CrownLottery* lottery) {
    CrownLottery* previous = s_current;
    s_current = lottery;
    return previous;
  }

 private:
  static inline CrownLottery* s_current = nullptr;
};
