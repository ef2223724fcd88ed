/*
 * Keeps a fixed number of copies of one template in a ring of slots and lends them in turn. Fill
 * makes the copies through BufferManager, Get lends the slot at the current index and steps on,
 * and Give parks a returned copy. A copy keeps its slot while it is lent, so an ordinary pool that
 * comes full circle lends a copy again even if nobody returned it. The pool of tile roots instead
 * steps over roots in use and may lend none. Reclaim rewinds the ring for a new run, while Reset
 * destroys the copies.
 */
#include "render/pools/geo_buffer.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/tile.h"
#include "track/tile_freed_count.h"

namespace {

constexpr float kReuseRowsBehind = 9.0f;  // a copy less than this many rows behind the ball is still seen

// Null both for a missing copy and for one without a Tile, so callers that must tell them apart
// test the copy as well.
Tile* TileOf(engine::Transform* copy) { return copy ? copy->GetGameObject()->GetComponent<Tile>() : nullptr; }

}  // namespace

BufferManager::GeoBuffer::GeoBuffer(const PrefabID& bufferType, int bufferSize) {
  ConfigureGeoBuffer(bufferType, bufferSize, std::nullopt);
}

BufferManager::GeoBuffer::GeoBuffer(const PrefabID& bufferType, int bufferSize, const std::vector<int>& worldRestrictions) {
  ConfigureGeoBuffer(bufferType, bufferSize, worldRestrictions);
}

void BufferManager::GeoBuffer::ConfigureGeoBuffer(const PrefabID& bufferType, int bufferSize,
                                                  const std::optional<std::vector<int>>& worldRestrictions) {
  m_type = bufferType;
  // A negative size becomes an empty pool, from which Get answers null.
  m_size = bufferSize > 0 ? bufferSize : 0;
  storedGeo.assign(static_cast<size_t>(m_size), {});
  m_leftByReclaim.assign(static_cast<size_t>(m_size), false);
  // No list at all means every world, whereas an empty list matches none; AppliesToCurrentWorld
  // depends on the difference.
  m_worldRestrictions.reset();
  if (worldRestrictions) {
    // One negative entry -k stands for every world 0..53 but k.
    if (worldRestrictions->size() == 1 && worldRestrictions->front() < 0) {
      // For example, -5 gives worlds 0 to 4 and 6 to 53, 53 entries in all. World 0 cannot be left
      // out this way, since its negative is not below zero. Lists of two or more entries are taken
      // literally.
      const int except = -worldRestrictions->front();
      std::vector<int> all;
      for (int world = 0; world <= 53; ++world) {
        if (world != except) all.push_back(world);
      }
      m_worldRestrictions = std::move(all);
    } else {
      m_worldRestrictions = *worldRestrictions;
    }
  }
  m_name = m_type.ToString();
  m_currentIndex = 0;
  returnedIndex = 0;
  m_totalActive = m_totalAvailable = m_fewestAvailable = 0;
  m_isFilled = false;
  m_isRootBuffer = m_type.IsNotNull() && m_type.prefabType == PrefabType::Root && m_type.prefabName == PrefabName::Root;
}

// An index out of range and a slot whose copy is gone both answer null.
engine::Transform* BufferManager::GeoBuffer::Slot(int index) const {
  if (index < 0 || index >= m_size) return nullptr;
  return storedGeo[static_cast<size_t>(index)].Get();
}

void BufferManager::GeoBuffer::Fill() {
  if (m_isFilled) {
    Debuger::LogError(fmt::format("BFMN: ERROR: Attempt to reundantly fill already filled buffer: {0}", m_type.ToString()));
    return;
  }
  for (int i = 0; i < m_size; ++i) CreateGeo();
  m_isFilled = true;
  // The low-water mark starts at the full count and Get lowers it from there.
  m_fewestAvailable = m_totalAvailable;
  m_reuseTrips = m_rootsSkipped = 0;
  m_reuseLogged = m_rootLogged = m_allRootsLogged = false;
  m_allRootsInUseAt.reset();
}

void BufferManager::GeoBuffer::CreateGeo() {
  engine::Transform* copy = BufferManager::CreateGeo(m_type);
  BufferManager::HoldGeo(copy, true);
  // During filling the count of available copies doubles as the index of the next slot: in a pool
  // of 10 the first copy goes to slot 0 and the last to slot 9, leaving the count at 10.
  if (m_totalAvailable >= 0 && m_totalAvailable < m_size) {
    storedGeo[static_cast<size_t>(m_totalAvailable)] = copy;
  } else {
    Debuger::LogError(fmt::format(
        "===>GeoBuffer.CreateGeo==>{0}==>PrefabName:{1}==>TotalAvailable:{2}==>storedGeoLength{3}==>worldNum:{4}==>{5}", 3,
        prefab_names::Name(m_type.prefabName), m_totalAvailable, m_size, RunView::WorldNum(), "slot out of range"));
  }
  ++m_totalAvailable;
}

void BufferManager::GeoBuffer::ParkNestedCopies(engine::Transform* copy) {
  // A pooled copy some borrower placed under this one stays behind when this one is lent again.
  static thread_local std::vector<engine::Transform*> nested;
  // The list keeps its storage between calls, so it has to be emptied first or copies from an
  // earlier call would be parked again.
  nested.clear();
  std::vector<engine::Transform*> stack;
  for (int i = 0; i < copy->ChildCount(); ++i) stack.push_back(copy->GetChild(i));
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    engine::GameObject* object = t->GetGameObject();
    // An inactive object is passed over together with everything below it.
    if (!object->ActiveInHierarchy()) continue;
    if (object->CompareTag(BufferManager::bufferedTag)) {
      nested.push_back(t);
      continue;  // its own children travel with it
    }
    for (int i = 0; i < t->ChildCount(); ++i) stack.push_back(t->GetChild(i));
  }
  // Parking changes parents, so it waits until the walk over the child lists is done. False leaves
  // each copy at its place in the world.
  for (engine::Transform* t : nested) BufferManager::HoldGeo(t, false);
}

void BufferManager::GeoBuffer::GuardReuse(engine::Transform* copy, int slot) {
  const float ballRow = static_cast<float>(RunView::BallTilePosition().y);
  // The mark is used up by one lending. A copy that Reclaim left standing in view is expected here
  // in the next run and does not count as a shortage.
  const bool leftByReclaim = m_leftByReclaim[static_cast<size_t>(slot)];
  m_leftByReclaim[static_cast<size_t>(slot)] = false;
  // With the ball on row 50, a copy at 41 or lower is far enough behind and is lent as it is; one
  // at 42 is still in view and goes on.
  if (copy->Position().y <= ballRow - kReuseRowsBehind) return;
  if (!leftByReclaim) {
    ++m_reuseTrips;
    if (debugReuseWarnings || !m_reuseLogged) {
      Debuger::LogWarning(fmt::format("BFMN: Geo Buffer not large enough - reusing active geo for {0}", m_name));
      m_reuseLogged = true;
    }
  }
  // Both kinds are taken out of view and their rotation is cleared before the borrower places
  // them. Get unparks the copy afterwards.
  BufferManager::HoldGeo(copy, true);
}

engine::Transform* BufferManager::GeoBuffer::GetRoot() {
  // After a full turn found every root in use, another scan is pointless until the count of freed
  // tiles changes, so the request ends at once.
  if (m_allRootsInUseAt && *m_allRootsInUseAt == tile_counts::freed) return nullptr;
  m_allRootsInUseAt.reset();
  for (int step = 0; step < m_size; ++step) {
    const int slot = m_currentIndex;
    // The index moves on for skipped slots too. In a ring of 4 at index 3, with slots 3 and 0 in
    // use, slot 1 is lent and the index ends at 2.
    Advance(m_currentIndex);
    engine::Transform* copy = storedGeo[static_cast<size_t>(slot)].Get();
    Tile* tile = TileOf(copy);
    // A slot whose copy is gone has no tile and so does not count as in use; its null is returned
    // and Get answers null.
    if (tile && tile->IsInUse) {
      ++m_rootsSkipped;
      if (!m_rootLogged) {
        Debuger::LogWarning(fmt::format(
            "BFMN: WARNING: Root buffer too small - stepping over tile root {0} whose tile is still in use", slot));
        m_rootLogged = true;
      }
      continue;
    }
    return copy;
  }
  m_allRootsInUseAt = tile_counts::freed;
  if (!m_allRootsLogged) {
    Debuger::LogFaultWarningFormat("BFMN: ERROR: Every one of the {0} tile roots is still in use; none lent", m_size);
    m_allRootsLogged = true;
  }
  return nullptr;
}

engine::Transform* BufferManager::GeoBuffer::Get() {
  if (m_size == 0) return nullptr;
  int slot = m_currentIndex;
  engine::Transform* copy;
  if (m_isRootBuffer) {
    copy = GetRoot();
    if (!copy) return nullptr;
    // GetRoot has already stepped on, so the lent slot is the one before the index. In a ring of
    // 36, index 0 means slot 35.
    slot = m_currentIndex == 0 ? m_size - 1 : m_currentIndex - 1;
  } else {
    copy = storedGeo[static_cast<size_t>(slot)].Get();
    Advance(m_currentIndex);
  }
  ++m_totalActive;
  // May fall below zero: 12 lendings from a pool of 10 with nothing returned give -2, and the
  // low-water mark keeps that figure as the size of the shortage.
  --m_totalAvailable;
  if (m_totalAvailable < m_fewestAvailable) m_fewestAvailable = m_totalAvailable;
  if (!copy) return nullptr;
  // Nested copies leave first; otherwise parking this one in GuardReuse would carry them out of
  // view with it.
  ParkNestedCopies(copy);
  GuardReuse(copy, slot);
  // The borrower places it where it is seen.
  copy->Unpark();
  return copy;
}

void BufferManager::GeoBuffer::Give(engine::Transform* geoToAdd, bool hideGeo) {
  if (!geoToAdd) {
    Debuger::LogWarning(
        fmt::format("BFMN: Geo Buffer Warning: Attempt to add null geometry to geoBuffer: {0}", GetAsString(true, false)));
    return;
  }
  BufferManager::HoldGeo(geoToAdd, hideGeo);
  --m_totalActive;
  ++m_totalAvailable;
  // The copy never left its slot, so nothing is stored and just the counters move. An empty pool
  // has no slot to step to.
  if (m_size > 0) Advance(returnedIndex);
  if (m_isRootBuffer) {
    Tile* tile = TileOf(geoToAdd);
    // A root returned with its tile still in use would be stepped over by GetRoot, so it is reset
    // here.
    if (tile && tile->IsInUse) {
      Debuger::LogWarning(fmt::format("BFMN: Geo Buffer recevied non-reset Tile.  Resetting now: ({0})",
                                      geoToAdd->GetGameObject()->Name()));
      tile->ResetTile();
    }
  }
}

void BufferManager::GeoBuffer::Reclaim(bool moveOffscreen) {
  if (!m_isFilled) return;
  for (int i = 0; i < m_size; ++i) {
    engine::Transform* copy = storedGeo[static_cast<size_t>(i)].Get();
    if (copy) BufferManager::HoldGeo(copy, moveOffscreen);
    // Marks copies left standing, so that GuardReuse moves them later without reporting a
    // shortage; copies moved away lose the mark.
    m_leftByReclaim[static_cast<size_t>(i)] = !moveOffscreen;
  }
  m_currentIndex = 0;
  // A new run starts: its first sizing fault is logged again.
  m_reuseLogged = m_rootLogged = m_allRootsLogged = false;
  // Lets the next request scan the roots again even if the count of freed tiles has not changed.
  m_allRootsInUseAt.reset();
}

void BufferManager::GeoBuffer::ReclaimRoot() {
  // A slot whose copy is gone, or carries no Tile, cannot be reset: the first is reported with the failure's
  // text, and every other tile is still reset.
  bool reported = false;
  for (int i = 0; i < m_size; ++i) {
    engine::Transform* copy = storedGeo[static_cast<size_t>(i)].Get();
    Tile* tile = TileOf(copy);
    if (tile) {
      tile->ResetTile();
      continue;
    }
    if (reported) continue;
    reported = true;
    Debuger::LogError(fmt::format(
        "===>ReclaimRoot==>Name:{0}==>cycleIndex:{1}==>ifStoredGeoNull:{2}==>ifGameObjNull:{3}==>ifTileNull:{4}==>worldNum:{5}==>{6}",
        prefab_names::Name(m_type.prefabName), i, copy ? "False" : "True", copy ? "False" : "True", "True", RunView::WorldNum(),
        copy ? "the copy carries no Tile" : "the copy no longer exists"));
  }
}

void BufferManager::GeoBuffer::Reset() {
  if (m_isFilled) {
    m_currentIndex = 0;
    m_isFilled = false;
  }
  for (auto& slot : storedGeo) {
    if (engine::Transform* copy = slot.Get()) {
      // The record of named parts is dropped while the transform still exists to serve as its key.
      BufferManager::RemoveFromTilePool(copy);
      engine::Object::Destroy(copy->GetGameObject());
    }
    slot = {};
  }
}

bool BufferManager::GeoBuffer::AppliesToCurrentWorld() const {
  if (!m_worldRestrictions) return true;
  const int world = RunView::WorldNum();
  for (int w : *m_worldRestrictions) {
    if (w == world) return true;
  }
  return false;
}

std::string BufferManager::GeoBuffer::GetAsString(bool includeName, bool fullInfo) const {
  const std::string prefix = includeName ? fmt::format("{0:<20}: ", m_name) : std::string();
  // A filled pool of 10 that once fell to 4 available prints "  4,  10"; before filling it prints
  // " 10" alone. Full info adds a line with the lending and return indices.
  std::string text = m_isFilled ? fmt::format("{0}{1:>3}, {2:>3}", prefix, m_fewestAvailable, m_size)
                                : fmt::format("{0}{1:>3}", prefix, m_size);
  if (fullInfo) text = fmt::format("{0}\n{1:>3}, {2:>3}", text, m_currentIndex, returnedIndex);
  return text;
}
