#pragma once
// The geometry pools as the track model and its construction use them: lend a pooled copy by template key,
// take one back, park one out of the way, and display the starting rows of a run (which makes the board
// build its first segments). The pools (src/render/pools) implement it and install themselves while the
// pools' manager that set them up stands (their copies live and die with that object); the track only ever
// talks to this interface. Without one installed, lending answers nothing and the
// other calls do nothing.

#include "track/prefab_id.h"

namespace engine {
class Transform;
}

class GeometryPools {
 public:
  virtual ~GeometryPools() = default;

  // A copy of the template, shown and ready to place; null when the key has no pool.
  virtual engine::Transform* GetGeo(const PrefabID& key) = 0;
  // Takes a copy back into the pool of its key, hidden when asked.
  virtual void GiveGeo(engine::Transform* geo, const PrefabID& key, bool hide) = 0;
  // Parks a copy under the pools' parking group without giving it back: moved far out of view when asked,
  // else left where it stands. A scored pickup parks its addition this way.
  virtual void HoldGeo(engine::Transform* geo, bool hide) = 0;
  // Displays every row from `number` up to the row 25 ahead of the ball.
  virtual void DisplayStartingRows(int number) = 0;

  static GeometryPools* Current() { return s_current; }
  // Installs the pools the game uses (null removes them); answers the previous ones.
  static GeometryPools* Install(GeometryPools* pools) {
    GeometryPools* previous = s_current;
    s_current = pools;
    return previous;
  }

 private:
  static inline GeometryPools* s_current = nullptr;
};
