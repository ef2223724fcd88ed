#pragma once
// The crown lottery as the track asks it while it builds tiles: whether the world being played draws its
// crowns, and what the next crown-bearing tile receives. The shell's wiring installs the ball's crown pool
// at start-up (CrownPoolForTrack); without one installed no world draws its crowns and every star keeps
// its star. Main thread only.
// Taking a slot uses up the run's pool, which the side reaches; the door itself holds nothing.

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

class CrownLottery : public Seam<CrownLottery> {
 public:
  enum class Draw : int { Nothing = 0, Box = 1, Crown = 2 };

  virtual ~CrownLottery() = default;

  // Whether the world being played draws its crowns; no.
  virtual bool DrawsCrowns() const { return false; }
  // Writes the slot the next crown-bearing tile takes to `slot` and answers what that slot holds; once
  // the pool is used up it answers Nothing; slot 0 and Nothing.
  virtual Draw TakeSlot(int& slot) const {
    slot = 0;
    return Draw::Nothing;
  }
};
