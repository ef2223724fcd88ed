#pragma once
// The geometry pools as the track model and its construction use them: lend a pooled copy by template key,
// take one back, park one out of the way, and display the starting rows of a run (which makes the board
// build its first segments). The pools (src/render/pools) implement it, and the shell's wiring installs
// their side, which answers from the pools while the pools' manager that set them up stands (their copies
// live and die with that object) and as this interface does before and after; the track only ever talks to
// this interface. Without pools, lending answers nothing and the other calls do nothing.

#include "app/core/seam.h"
#include "track/prefab_id.h"

namespace engine {
class Transform;
}

class GeometryPools : public Seam<GeometryPools> {
 public:
  virtual ~GeometryPools() = default;

  // Whether pools stand to lend from: a side that is installed does unless it says otherwise (the game's
  // pools stand from their set-up to the end of their manager); no while none is installed, and then the
  // track makes its tile roots itself.
  virtual bool HasPools() const { return IsInstalled(); }

  // A copy of the template, shown and ready to place; null when the key has no pool (or no pools stand).
  virtual engine::Transform* GetGeo(const PrefabID& key) const { return nullptr; }
  // Takes a copy back into the pool of its key, hidden when asked; nothing.
  virtual void GiveGeo(engine::Transform* geo, const PrefabID& key, bool hide) const {}
  // Parks a copy under the pools' parking group without giving it back: moved far out of view when asked,
  // else left where it stands. A scored pickup parks its addition this way. Nothing.
  virtual void HoldGeo(engine::Transform* geo, bool hide) const {}
  // Displays every row from `number` up to the row 25 ahead of the ball; nothing.
  virtual void DisplayStartingRows(int number) const {}
};
