/*
 * Lends pooled copies of templates to the track and takes them back, through one shared map that
 * holds a ring pool per template name. The first manager object enabled loads the path lists and
 * core templates, and Initialize then fills the pools that suit the current world. Showing a row
 * makes its segment if needed and displays its tiles. A request finds the pool by name, checks the
 * type and lets the pool choose the copy. The pools call back into CreateGeo for new copies and
 * HoldGeo for parking, so neither side works alone. The state outlives single objects and has to
 * be forgotten as a whole.
 */
#include "render/pools/buffer_manager.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "runstate/run_state.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_pool.h"
#include "util/scene/transform_utils.h"

TR_REGISTER_COMPONENT(BufferManager, "BufferManager");
// The tile roots' template carries the track's Tile component; the pools make those copies.
TR_REGISTER_COMPONENT(Tile, "Tile");

namespace {

// The track's door to the static pools: it answers from the pools while they stand (from the loading of
// their templates at the set-up to the end of the manager that set them up), and as the interface does
// before and after.
class PoolsDoor : public GeometryPools {
 public:
  // The registry decides here, not the pool map, because geoBuffers() builds the map on first use.
  // Without this gate a give-back arriving after the set-up was forgotten would quietly create a
  // new set of pools.
  bool HasPools() const override { return BufferManager::RegistryExists(); }
  engine::Transform* GetGeo(const PrefabID& key) const override {
    return BufferManager::RegistryExists() ? BufferManager::GetGeo(key) : GeometryPools::GetGeo(key);
  }
  void GiveGeo(engine::Transform* geo, const PrefabID& key, bool hide) const override {
    if (BufferManager::RegistryExists()) BufferManager::GiveGeo(geo, key, hide);
  }
  void HoldGeo(engine::Transform* geo, bool hide) const override {
    if (BufferManager::RegistryExists()) BufferManager::HoldGeo(geo, hide);
  }
  void DisplayStartingRows(int number) const override {
    if (BufferManager::RegistryExists()) BufferManager::DisplayStartingRows(number);
  }
};

// Templates whose missing template was reported: once per pool.
std::set<PrefabName>& ReportedMissing() {
  // Holds names without their types. ForgetSetUp empties it, so a missing template is reported
  // again after the next set-up.
  static std::set<PrefabName> reported;
  return reported;
}

}  // namespace

BufferManager::PoolMap BufferManager::levGeoBuffers;
// Empty until geoBuffers() is first called, and empty again after ForgetSetUp.
std::optional<BufferManager::PoolMap> BufferManager::s_geoBuffers;

// ---- the pool map -----------------------------------------------------------------------------------------

BufferManager::GeoBuffer* BufferManager::PoolMap::Find(PrefabName name) const {
  const int i = static_cast<int>(name);
  // A name outside 0..Count-1 answers null just as an absent one does, so callers need a single
  // test.
  return i >= 0 && i < prefab_names::Count ? m_byName[static_cast<size_t>(i)] : nullptr;
}

const BufferManager::PoolPtr* BufferManager::PoolMap::FindShared(PrefabName name) const {
  // Walks the ordered list because the array by name holds plain pointers without ownership. The
  // answer points into the vector, so it must not be kept across an Add, Remove or Clear.
  for (const auto& entry : m_order) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

bool BufferManager::PoolMap::Add(PrefabName name, PoolPtr pool) {
  const int i = static_cast<int>(name);
  // An out-of-range name, a null pool and a name already taken are all refused before anything
  // changes, which keeps the list and the array in step.
  if (i < 0 || i >= prefab_names::Count || !pool || m_byName[static_cast<size_t>(i)]) return false;
  // The plain pointer is taken before the move on the next line; afterwards the local pointer is
  // empty.
  m_byName[static_cast<size_t>(i)] = pool.get();
  m_order.emplace_back(name, std::move(pool));
  return true;
}

void BufferManager::PoolMap::Remove(PrefabName name) {
  const int i = static_cast<int>(name);
  if (i < 0 || i >= prefab_names::Count) return;
  // The list entry may be the pool's last owner, so the plain pointer has to go too, or Find would
  // answer a destroyed pool.
  m_byName[static_cast<size_t>(i)] = nullptr;
  std::erase_if(m_order, [name](const auto& entry) { return entry.first == name; });
}

void BufferManager::PoolMap::Clear() {
  m_order.clear();
  // A pointer left here would outlive its pool and would also make Add refuse that name.
  m_byName.fill(nullptr);
}

std::vector<PrefabName> BufferManager::PoolMap::Keys() const {
  std::vector<PrefabName> keys;
  keys.reserve(m_order.size());
  for (const auto& entry : m_order) keys.push_back(entry.first);
  return keys;
}

// ---- set-up -----------------------------------------------------------------------------------------------

const GeometryPools& BufferManager::Pools() {
  static const PoolsDoor door;
  return door;
}

void BufferManager::OnEnable() {
  // One manager object only: any later enabling, of another object or of this one again, removes it.
  if (m_bufferManager) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  m_bufferManager = this;
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  // The slot is free but the set-up still stands. A different object takes the slot, is switched
  // off and loads nothing a second time.
  if (setup) {
    if (GetTransform() != bufferManager.Get()) SetEnabled(false);
    return;
  }
  LoadPrefabPathsOnLoad();
  LoadPrefabByLevel(0);
  // Records which object ran the set-up. OnDestroy compares against it to decide whether the pools
  // go with the object.
  bufferManager = GetTransform();
  setup = true;
}

void BufferManager::OnDestroy() {
  // A surplus manager removed by OnEnable also arrives here, and it must leave the live manager's
  // pools alone.
  if (m_bufferManager != this) return;
  m_bufferManager = nullptr;
  // The manager that ran the set-up goes with its scene, and so do the copies it parked: the pools, the
  // templates and the lists are forgotten with them, so that a later boot in the same process sets up
  // afresh instead of lending destroyed copies.
  if (setup && bufferManager.Get() == GetTransform()) ForgetSetUp();
}


void BufferManager::ForgetSetUp() {
  m_bufferManager = nullptr;
  bufferManager = {};
  setup = false;
  totalGeosCreated = totalTilesBufferedNow = totalTilesDestroyed = 0;
  // From here on PoolsDoor answers with the interface's defaults, so nothing that still holds the
  // door reaches the pools being dropped below.
  s_registry.reset();
  s_geoBuffers.reset();
  // With the handle cleared, the next parking makes a new group instead of using the old one.
  bufferedGeoParent = {};
  s_coreNames.clear();
  prefabPathsOnLoad.clear();
  levelPrefabs.clear();
  levGeoBuffers.Clear();
  s_mergedWorld = 0;
  ReportedMissing().clear();
  // The named parts of the copies went with them; a copy of a later boot may be made at the address of
  // one of these and must not be taken for it.
  TilePool::additionDic.clear();
}

// ---- filling ----------------------------------------------------------------------------------------------

BufferManager::PoolMap& BufferManager::geoBuffers() {
  // Level 0 is the core list. The pools are built without copies; Initialize fills them, or
  // GetGeoFromBuffer does on demand.
  if (!s_geoBuffers) s_geoBuffers = GetLevelBufferByLevelOnLoad(0);
  return *s_geoBuffers;
}

void BufferManager::Initialize() {
  totalGeosCreated = totalTilesBufferedNow = totalTilesDestroyed = 0;
  int pools = 0;
  // Walks a snapshot of the names and looks each one up again, so a pool that has left the map is
  // passed over by the null test.
  for (PrefabName key : geoBuffers().Keys()) {
    GeoBuffer* pool = geoBuffers().Find(key);
    if (!pool || !pool->AppliesToCurrentWorld()) continue;
    // A pool filled earlier adds 0 here but still counts as a type below. With a filled pool of 10
    // and an unfilled one of 20, the log line reads 20 geos of 2 types.
    totalGeosCreated += FillBuffer(key);
    ++pools;
  }
  if (totalGeosCreated > 0 && debugPreBuffering) {
    Debuger::Log(fmt::format("BFMN: DEBUG: PrefBuffered {0} geos of {1} types", totalGeosCreated, pools));
  }
}

int BufferManager::FillBuffer(PrefabName name) {
  GeoBuffer* pool = geoBuffers().Find(name);
  if (!pool) {
    Debuger::LogError(fmt::format("===>FillBuffer==>{0}==>name:{1}==>worldNum:{2}:{3}==>{4}", 1, prefab_names::Name(name),
                                  RunView::WorldNum(), 0, "no pool of that name"));
    return 0;
  }
  // Tested here because GeoBuffer::Fill logs an error when asked to fill twice. The answer 0
  // therefore means either no such pool or nothing new made.
  if (pool->IsFilled()) return 0;
  pool->Fill();
  return pool->Size();
}

// ---- row display ------------------------------------------------------------------------------------------

int BufferManager::GetLeadingRow() { return RunView::BallRowNum() + RowsToBufferAhead; }

// With the ball on row 40 this shows row 65, as RowsToBufferAhead is 25.
void BufferManager::DisplayRow() { DisplayRow(GetLeadingRow()); }

void BufferManager::DisplayRow(int rowNumToDisplay) {
  SmartBoard* board = RunView::Board();
  if (!board || board->RowIsNotWithinWorld(rowNumToDisplay)) return;
  // A row inside the world but not yet valid has to be generated first. The theme gets its chance
  // to change before the segment is added; in the other order the new segment would come before
  // the change.
  if (board->IsRowInvalid(rowNumToDisplay)) {
    LevelDesigner::TryChangeGeneratingTheme(rowNumToDisplay);
    board->AddSegment();
    // Asked again because the answer may differ once a segment has been added. A row that is still
    // invalid after one AddSegment is caught by TryAffectRow, which warns and leaves it.
    if (board->RowIsNotWithinWorld(rowNumToDisplay)) return;
  }
  TryAffectRow(rowNumToDisplay, false);
}

void BufferManager::DisplayStartingRows(int number) {
  // Both ends are included: from row 0 with the ball on row 0 this shows rows 0 to 25, 26 in all.
  // A start beyond the leading row shows nothing.
  for (int row = number; row <= GetLeadingRow(); ++row) DisplayRow(row);
}

void BufferManager::TryAffectRow(int rowNum, bool /*recordActions*/) {
  SmartBoard* board = RunView::Board();
  if (!board) return;
  if (board->IsRowInvalid(rowNum)) {
    Debuger::LogWarning(fmt::format("BFMN: WARNING: WTF - tried to affect a row that didn't exist, specifically {0}", rowNum));
    return;
  }
  // Left to right; a rotating child first joins its parent, and a tile already shown borrows nothing again.
  for (int column = 0; column < SmartBoard::Width; ++column) {
    Tile* tile = board->Get(rowNum, column);
    if (!tile) continue;
    tile->ApplyRotationParent();
    if (tile->IsGeoNotDisplayed()) tile->Display();
  }
}

// ---- lending and taking back ------------------------------------------------------------------------------

engine::Transform* BufferManager::GetGeo(PrefabType prefabType, PrefabName prefabName) {
  return GetGeo(PrefabID(prefabType, prefabName), false);
}

engine::Transform* BufferManager::GetGeo(const PrefabID& prefabType, bool /*res*/) { return GetGeoFromBuffer(prefabType); }

engine::Transform* BufferManager::GetGeoFromBuffer(const PrefabID& geoType) {
  GeoBuffer* pool = geoBuffers().Find(geoType.prefabName);
  if (!pool) {
    const auto name = prefab_names::Name(geoType.prefabName);
    Debuger::LogError(fmt::format("BC not get{0}", name));
    Debuger::LogError(fmt::format("==>GetGeoFromBuffer==>{0}==>prefabName:{1}==>!geoFound:{2}==>worldNum:{3}==>{4}", 1, name,
                                  "", RunView::WorldNum(), "no pool of that name"));
    return nullptr;
  }
  // The map is keyed by name alone, so the type still has to agree. A name pooled as Enemy but
  // asked for as Pickup finds the pool and is refused with null.
  if (!(pool->Type() == geoType)) {
    Debuger::LogError(fmt::format(
        "BFMN: WARNING: Unable to find a geoBuffer for '{0}' type geometry - please define one to allow buffering of this type of geo)",
        geoType.ToString()));
    return nullptr;
  }
  // Initialize passes over pools restricted to other worlds, so one of those may be asked for
  // while still empty. All its copies are then made at once, in the middle of the request.
  if (pool->IsNotFilled()) {
    Debuger::Log(fmt::format(
        "BFMN: ERROR: Attempt to get geo {0} from Buffer before that buffer was filled with geo,  Filling buffer now.",
        geoType.ToString()));
    pool->Fill();
  }
  // Null is a possible answer even from a filled pool: it may have size 0, its tile roots may all
  // be in use, or the copy in the slot may be gone. Borrowers have to test for it.
  engine::Transform* copy = pool->Get();
  if (!copy) {
    Debuger::LogWarning(fmt::format("BFMN: WARNING: Recieved null geo from apparently NON-empty geoBuffer: {0}", pool->ToString()));
  }
  return copy;
}

void BufferManager::GiveGeo(engine::Transform* givenGeo, const PrefabID& givenGeoPrefabId, bool hideGivenGeo) {
  GiveGeoToBuffer(givenGeoPrefabId, givenGeo, hideGivenGeo);
}

void BufferManager::GiveGeoToBuffer(const PrefabID& geoType, engine::Transform* geoToAdd, bool hideGeo) {
  GeoBuffer* pool = geoBuffers().Find(geoType.prefabName);
  if (!pool) {
    // Nothing to give it back to: reported, and the object is left where it is.
    Debuger::LogWarning(fmt::format("BFMN: WARNING: No geoBuffer named {0} to take back geometry of type '{1}'",
                                    prefab_names::Name(geoType.prefabName), geoType.ToString()));
    return;
  }
  // The same agreement of name and type as when lending, so a copy cannot enter the counts of a
  // pool of another type.
  if (!(pool->Type() == geoType)) {
    Debuger::LogWarning(fmt::format(
        "BFMN: WARNING: Unable to find a geoBuffer for '{0}' type geometry - please define one to allow buffering of this type of geo)",
        geoType.ToString()));
    QueueForDestruction(geoToAdd);
    ++totalTilesDestroyed;
    return;
  }
  pool->Give(geoToAdd, hideGeo);
  ++totalTilesBufferedNow;
}

void BufferManager::QueueForDestruction(engine::Transform* geoToDestroy) {
  if (!geoToDestroy) {
    Debuger::Log("BFMN: Attempt to destroy null gameObject");
    return;
  }
  Debuger::LogWarning(fmt::format("BFMN: Removing unneeded: {0}", geoToDestroy->GetGameObject()->Name()));
}

// ---- parking ----------------------------------------------------------------------------------------------

engine::Transform* BufferManager::BufferedGeoParent() {
  if (!bufferedGeoParent) {
    engine::GameObject* group = engine::GameObject::Create(bufferedGeoParentName);
    group->GetTransform()->SetPosition(bufferedGeoParentPos);
    // Loading another scene would otherwise destroy the group, and with it the copies parked under
    // it.
    engine::GameObject::DontDestroyOnLoad(group);
    bufferedGeoParent = group;
  }
  return bufferedGeoParent->GetTransform();
}

void BufferManager::HoldGeo(engine::Transform* geoToHold, bool hideHeldGeo) {
  ParentToGroup(geoToHold, hideHeldGeo);
  TryToggle(geoToHold, false);
}

void BufferManager::ParentToGroup(engine::Transform* geoToParent, bool moveGeo) {
  engine::Transform* group = BufferedGeoParent();
  if (!geoToParent) {
    Debuger::LogError("BFMN: ERROR: Attempted to parent Null geo to Buffer Parent Group");
    return;
  }
  // True keeps the world position, so a copy that is not moved stays visible exactly where it
  // stood, which the end of a run relies on.
  geoToParent->SetParent(group, true);
  if (moveGeo) {
    // Local zero under the group is the group's own place, (-1000, -1000, 0) in the world.
    geoToParent->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    geoToParent->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    // Out of every camera's sight until it is lent again: the draw does not look at it meanwhile.
    geoToParent->Park();
  }
}

// ---- reclaiming -------------------------------------------------------------------------------------------

void BufferManager::Reclaim(bool fullReclaim) {
  const std::vector<PrefabName> keys = geoBuffers().Keys();
  // The tiles are reset before any pool is rewound. GetRoot steps over roots whose tile is in use,
  // so roots left unreset would be missing from the next run.
  if (!fullReclaim) {
    bool found = false;
    for (PrefabName key : keys) {
      GeoBuffer* pool = geoBuffers().Find(key);
      if (pool && pool->IsRootBuffer()) {
        pool->ReclaimRoot();
        found = true;
        // A root pool needs the name Root and the map holds one pool per name, so there is no
        // second one to look for.
        break;
      }
    }
    if (!found) Debuger::LogError("BFMN: ERROR: Was unable to find Tile Root buffer to trigger reclaimation of tiles");
  }
  for (PrefabName key : keys) {
    if (GeoBuffer* pool = geoBuffers().Find(key)) pool->Reclaim(fullReclaim);
  }
}

// ---- making copies ----------------------------------------------------------------------------------------

engine::Transform* BufferManager::CreateGeo(const PrefabID& prefabId) {
  TemplatePtr source = FindPrefab(prefabId.prefabType, prefabId.prefabName);
  if (!source) {
    // The insertion succeeds the first time only. A pool of 10 copies asks for the same template
    // ten times and would otherwise log ten errors.
    if (ReportedMissing().insert(prefabId.prefabName).second) {
      Debuger::LogError(fmt::format("BFMN: ERROR: Prefab {0} is NOT defined in OnEnable()!", prefabId.ToString()));
    }
    source = FindPrefab(PrefabType::Ground, PrefabName::TileO);
  }
  engine::GameObject* copy = source ? engine::Instantiate(*source) : nullptr;
  // Without even the ground tile's template the copy is a bare object: the pool still holds its slot.
  if (!copy) copy = engine::GameObject::Create(std::string(prefab_names::Name(prefabId.prefabName)));
  // GeoBuffer::ParkNestedCopies recognises pooled copies by this tag; without it they would travel
  // along with whatever copy they were placed under.
  copy->SetTag(bufferedTag);
  // Uses the id that was asked for, even when the ground tile's template stands in, so the lookups
  // by name may then find nothing.
  AddTilePool(copy->GetTransform(), prefabId);
  engine::GameObject::DontDestroyOnLoad(copy);
  return copy->GetTransform();
}

// Searches a new copy for its named parts once and keeps the result under its transform, so the
// searches need not be repeated each time the copy is lent. Types outside the four below get no
// record.
void BufferManager::AddTilePool(engine::Transform* AdditionTransform, const PrefabID& prefabId) {
  switch (prefabId.prefabType) {
    case PrefabType::Pickup:
    case PrefabType::Enemy:
    case PrefabType::Bean:
    case PrefabType::BackwardQuery: break;
    default: return;
  }
  // A transform that already has a record keeps it; a second call changes nothing.
  if (!AdditionTransform || TilePool::additionDic.contains(AdditionTransform)) return;
  auto pool = std::make_shared<TilePool>();
  engine::Transform* t = AdditionTransform;
  // The same "part" search runs twice and differs in the last flag, which gives one list as found
  // and one sorted. When a search answers nothing, an empty list is stored.
  pool->AnimPartTransforms = TransformUtils::FindAll("part", t, false).value_or(TransformUtils::TransformArray{});
  pool->AnimPartTransformsSortByNum = TransformUtils::FindAll("part", t, true).value_or(TransformUtils::TransformArray{});
  pool->AnimTransformArr = TransformUtils::FindAll("anim", t, false).value_or(TransformUtils::TransformArray{});
  pool->AnimTransform = TransformUtils::Find("anim", t);
  pool->AltAnimTransform = TransformUtils::Find("altAnim", t);
  pool->ShadowTransform = TransformUtils::Find("shadow", t);
  pool->ShadowAltTransform = TransformUtils::Find("shadowAlt", t);
  pool->PickupTransform = TransformUtils::Find("pickup", t);
  const int name = static_cast<int>(prefabId.prefabName);
  // Compares enum values, so EnemyExtendTile1 to EnemyExtendTile4 have to stay adjacent in
  // PrefabName; a name inserted between them would be treated as one of them.
  if (name >= static_cast<int>(PrefabName::EnemyExtendTile1) && name <= static_cast<int>(PrefabName::EnemyExtendTile4)) {
    pool->ParticeSystems = TransformUtils::FindAll("tx_shensuo", t, false).value_or(TransformUtils::TransformArray{});
  }
  // By name over the whole copy; of two objects with one name the later one visited wins.
  const engine::UINameMap named = engine::CollectObjectsByName(t->GetGameObject());
  if (auto it = named.find("part1"); it != named.end()) pool->newAnimTrasFromAnimation = it->second->GetComponent<engine::Animation>();
  // The names match exactly: "particles" and "Particle" are different objects and fill different
  // fields. A name that is absent leaves its field untouched.
  if (auto it = named.find("particles"); it != named.end()) pool->AnimParticleSystem = it->second->GetComponent<engine::ParticleSystem>();
  if (auto it = named.find("Particle"); it != named.end()) pool->TileParticle = it->second->GetComponent<engine::ParticleSystem>();
  TilePool::additionDic[AdditionTransform] = std::move(pool);
}

void BufferManager::RemoveFromTilePool(engine::Transform* key) {
  // The key is an address, so the record has to go when the copy is destroyed, as GeoBuffer::Reset
  // does; a later copy at that address would be denied its own record.
  if (key) TilePool::additionDic.erase(key);
}
