/*
 * Lends scene objects by key, takes them back under a shared parking object, and has the board
 * grow ahead of the ball. Ordinary copies sit in two lists per key: one of everything made, one of
 * what can be lent now. Roots have a single ring, where the state of their Tile decides whether
 * they can be lent. Reclaim rebuilds the free lists from the full ones, so anything made must be
 * entered there when it is created.
 */
#include "render/pools/track_pools.h"

#include <string>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "run/game_manager.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

bool IsRootKey(const PrefabID& key) {
  return key.IsNotNull() && key.prefabType == PrefabType::Root && key.prefabName == PrefabName::Root;
}

}  // namespace

TrackPools::TrackPools() = default;

// Uninstalls only itself, so destroying an instance that has been replaced leaves its successor
// installed.
TrackPools::~TrackPools() {
  if (GeometryPools::Current() == this) GeometryPools::Install(nullptr);
}

engine::Transform* TrackPools::Parking() {
  if (!m_parking) {
    engine::GameObject* parking = engine::GameObject::Create("_Buffered");
    parking->GetTransform()->SetPosition(engine::Vector3(-1000.0f, -1000.0f, 0.0f));
    m_parking = parking;
  }
  return m_parking->GetTransform();
}

// Without hide only the parent is set here; with it the copy also moves to the parking object's
// own spot, (-1000, -1000, 0).
void TrackPools::Park(engine::Transform* geo, bool hide) {
  geo->SetParent(Parking(), true);
  if (hide) {
    geo->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    geo->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  }
}

engine::Transform* TrackPools::LendRoot() {
  // Ring order: the root after the last one lent is normally free again by the time it comes round.
  const size_t count = m_roots.size();
  for (size_t step = 0; step < count; ++step) {
    const size_t i = (m_rootCursor + step) % count;
    engine::Transform* root = m_roots[i].Get();
    if (!root) continue;
    Tile* tile = root->GetGameObject()->GetComponent<Tile>();
    if (tile && tile->IsReset()) {
      m_rootCursor = (i + 1) % count;
      return root;
    }
  }
  engine::GameObject* object = engine::GameObject::Create("Root");
  object->AddComponent<Tile>();
  ++m_made;
  // The new root goes last, so the scan restarts at index 0, the next in the ring. With three
  // roots in use, the fourth gets index 3 and the following search begins at 0.
  m_roots.emplace_back(object->GetTransform());
  m_rootCursor = 0;
  return object->GetTransform();
}

engine::Transform* TrackPools::GetGeo(const PrefabID& key) {
  if (key.IsNull) {
    Debuger::LogError("BFMN: WARNING: Unable to find a geoBuffer for '" + key.ToString() +
                      "' type geometry - please define one to allow buffering of this type of geo)");
    return nullptr;
  }
  if (IsRootKey(key)) return LendRoot();
  Pool& pool = m_pools[{static_cast<int>(key.prefabType), static_cast<int>(key.prefabName)}];
  // The copy given back last is lent first; handles whose object is gone are dropped on the way.
  while (!pool.free.empty()) {
    engine::Transform* geo = pool.free.back().Get();
    pool.free.pop_back();
    if (geo) return geo;
  }
  engine::GameObject* object = engine::GameObject::Create(std::string(prefab_names::Name(key.prefabName)));
  object->SetTag("Buffered");
  ++m_made;
  pool.all.emplace_back(object->GetTransform());
  return object->GetTransform();
}

// The key alone picks the free list, so it must be the one the copy was lent under.
void TrackPools::GiveGeo(engine::Transform* geo, const PrefabID& key, bool hide) {
  if (!geo) {
    Debuger::Log("BFMN: Attempt to destroy null gameObject");
    return;
  }
  Park(geo, hide);
  if (IsRootKey(key)) return;  // roots stay in their ring
  m_pools[{static_cast<int>(key.prefabType), static_cast<int>(key.prefabName)}].free.emplace_back(geo);
}

void TrackPools::HoldGeo(engine::Transform* geo, bool hide) {
  if (!geo) {
    Debuger::LogError("BFMN: ERROR: Attempted to parent Null geo to Buffer Parent Group");
    return;
  }
  // No free list gets the copy, so it is not lent again until Reclaim.
  Park(geo, hide);
}

int TrackPools::GetLeadingRow() const { return GameManager::BallRowNum + RowsToBufferAhead; }

void TrackPools::DisplayRow() { DisplayRow(GetLeadingRow()); }

void TrackPools::DisplayRow(int row) {
  SmartBoard* board = GameManager::TileBoard;
  if (!board || board->RowIsNotWithinWorld(row)) return;
  if (board->IsRowInvalid(row)) {
    LevelDesigner::TryChangeGeneratingTheme(row);
    board->AddSegment();
    if (board->RowIsNotWithinWorld(row)) return;
  }
  if (board->IsRowInvalid(row)) {
    Debuger::LogWarning("BFMN: WARNING: WTF - tried to affect a row that didn't exist, specifically " +
                        std::to_string(row));
  }
}

void TrackPools::DisplayStartingRows(int number) {
  // The leading row is included: with the ball in row 0 and number 0, rows 0 to 25 are displayed.
  for (int row = number; row <= GetLeadingRow(); ++row) DisplayRow(row);
}

void TrackPools::Reclaim() {
  for (auto& handle : m_roots) {
    engine::Transform* root = handle.Get();
    if (!root) continue;
    Tile* tile = root->GetGameObject()->GetComponent<Tile>();
    if (tile && tile->IsInUse) {
      Debuger::Log("BFMN: Geo Buffer recevied non-reset Tile.  Resetting now: (" + tile->ToString() + ")");
      tile->ResetTile();
    }
    Park(root, false);
  }
  for (auto& [key, pool] : m_pools) {
    // Emptied first, so copies already free are not listed twice.
    pool.free.clear();
    for (auto& handle : pool.all) {
      if (engine::Transform* geo = handle.Get()) {
        Park(geo, false);
        pool.free.push_back(handle);
      }
    }
  }
}
