#pragma once
// BufferManager::GeoBuffer: the fixed number of ready copies of one template, lent in strict rotation.
// There is no free list: slot i is lent again when its turn comes round, whether or not its last borrower
// gave it back, so lending is one array read and an index step. A copy still standing on the track when its
// turn comes (the reuse guard: less than 9 rows behind the ball's row, or anywhere ahead of it) is first
// taken off the track; that is a sizing fault of the pool list, counted and logged once per pool and run.
// Copies that a finish's Reclaim (false) left standing are expected to be lent again and are not counted.
//
// The pool of tile roots (type Root, name Root) never lends a root whose tile still holds a cell of the
// board (that would put one tile on two cells): its rotation steps over such a root, logging the sizing
// fault once per run, and with every root in use it answers none. Once it has found every root in use it
// answers none at once until some tile is freed, so a segment larger than the pool costs one scan of the
// pool, not one per cell.
//
// The counters are diagnostics: nothing decides on them, and reclaiming leaves them as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "render/pools/buffer_manager.h"

class BufferManager::GeoBuffer {
 public:
  GeoBuffer(const PrefabID& bufferType, int bufferSize);
  GeoBuffer(const PrefabID& bufferType, int bufferSize, const std::vector<int>& worldRestrictions);
  void ConfigureGeoBuffer(const PrefabID& bufferType, int bufferSize, const std::optional<std::vector<int>>& worldRestrictions);

  // Makes the copies; a filled pool logs and changes nothing.
  void Fill();
  // Lends the next copy (none only for an empty pool, or a root pool whose every tile is in use).
  engine::Transform* Get();
  // Takes a copy back: parks it (far away when hideGeo) and counts it.
  void Give(engine::Transform* geoToAdd, bool hideGeo);
  // Parks every copy (moved out of view when moveOffscreen) and rewinds the rotation.
  void Reclaim(bool moveOffscreen);
  // Resets the Tile of every copy: the root pool at the end of a run.
  void ReclaimRoot();
  // Destroys the copies and forgets them: the pool is being dropped with its world.
  void Reset();
  bool AppliesToCurrentWorld() const;

  std::string GetAsString(bool includeName, bool fullInfo) const;
  std::string ToString() const { return GetAsString(true, false); }
  std::string ToString(bool includeName) const { return GetAsString(includeName, false); }
  std::string ToString(bool includeName, bool fullInfo) const { return GetAsString(includeName, fullInfo); }

  const PrefabID& Type() const { return m_type; }
  int Size() const { return m_size; }
  const std::string& Name() const { return m_name; }
  bool IsFilled() const { return m_isFilled; }
  bool IsNotFilled() const { return !m_isFilled; }
  int TotalActive() const { return m_totalActive; }
  int TotalAvailable() const { return m_totalAvailable; }
  int FewestAvailable() const { return m_fewestAvailable; }
  bool IsRootBuffer() const { return m_isRootBuffer; }
  bool IsNotRootBuffer() const { return !m_isRootBuffer; }
  bool HasWorldRestrictions() const { return m_worldRestrictions.has_value(); }
  const std::optional<std::vector<int>>& WorldRestrictions() const { return m_worldRestrictions; }
  int CurrentIndex() const { return m_currentIndex; }
  int ReturnedIndex() const { return returnedIndex; }
  // The copy in a slot, or null.
  engine::Transform* Slot(int index) const;
  // Reuse-guard trips of copies still in use since the pool was filled.
  int ReuseTrips() const { return m_reuseTrips; }
  // Roots stepped over because their tile was still in use.
  int RootsInUseSkipped() const { return m_rootsSkipped; }

 private:
  void CreateGeo();
  void Advance(int& index) const { index = index + 1 >= m_size ? 0 : index + 1; }
  void ParkNestedCopies(engine::Transform* copy);
  void GuardReuse(engine::Transform* copy, int slot);
  engine::Transform* GetRoot();

  std::vector<engine::Handle<engine::Transform>> storedGeo;
  // Per slot: parked in place by a finish's reclaim, so standing where the last run left it is expected.
  std::vector<bool> m_leftByReclaim;
  int m_currentIndex = 0;
  int returnedIndex = 0;
  PrefabID m_type;
  int m_size = 0;
  std::string m_name;
  bool m_isFilled = false;
  int m_totalActive = 0;
  int m_totalAvailable = 0;
  int m_fewestAvailable = 0;
  bool m_isRootBuffer = false;
  std::optional<std::vector<int>> m_worldRestrictions;
  int m_reuseTrips = 0;
  int m_rootsSkipped = 0;
  bool m_reuseLogged = false;
  bool m_rootLogged = false;
  bool m_allRootsLogged = false;
  // tile_counts::freed when a lookup last found every root in use; none after a fill or a reclaim.
  std::optional<uint64_t> m_allRootsInUseAt;
};
