#pragma once
// TrackPools: geometry pools in their plainest form. Every template key has a free list; lending takes a
// free copy or makes a new one, taking back parks the copy under "_Buffered". Tile roots (Root, Root) carry
// a Tile component and are lent in ring order, skipping roots whose tile is still in use, so a root comes
// back into use once the board has dropped its segment. Displaying a row builds the board up to it; the
// tiles' own geometry is lent when they are displayed.
//
// Install one with GeometryPools::Install; it must outlive its installation. Main thread only.

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"
#include "track/geometry_pools.h"

namespace engine {
class GameObject;
}

class TrackPools : public GeometryPools {
 public:
  static constexpr int RowsToBufferAhead = 25;  // rows ahead of the ball that are displayed

  TrackPools();
  ~TrackPools() override;

  engine::Transform* GetGeo(const PrefabID& key) override;
  void GiveGeo(engine::Transform* geo, const PrefabID& key, bool hide) override;
  void HoldGeo(engine::Transform* geo, bool hide) override;
  void DisplayStartingRows(int number) override;

  // The ball's row plus RowsToBufferAhead.
  int GetLeadingRow() const;
  // Displays the leading row; the run calls it each time the ball enters a new row.
  void DisplayRow();
  // Builds the board up to the row (one segment when the row is not held) unless it lies past the world's end.
  void DisplayRow(int rowNumToDisplay);
  // Resets every lent tile and parks every copy: the end of a run.
  void Reclaim();

  int CopiesMade() const { return m_made; }
  int RootsMade() const { return static_cast<int>(m_roots.size()); }

 private:
  using Key = std::pair<int, int>;  // template kind and name
  struct Pool {
    std::vector<engine::Handle<engine::Transform>> all;
    std::vector<engine::Handle<engine::Transform>> free;
  };

  engine::Transform* LendRoot();
  engine::Transform* Parking();
  void Park(engine::Transform* geo, bool hide);

  std::map<Key, Pool> m_pools;
  std::vector<engine::Handle<engine::Transform>> m_roots;
  size_t m_rootCursor = 0;
  engine::Handle<engine::GameObject> m_parking;
  int m_made = 0;
};
