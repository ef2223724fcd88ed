/*
 * Lends out wall objects from one pool for each kind and reuses those that come back.
 * PoolManager::GetPool builds a pool's object on first request and names it after its kind;
 * PoolItem reads that name back to find its kind and, through the kKinds table, its template. Out
 * moves a wall to the active list and In returns it to the inactive one. Both lists hold handles,
 * so a wall destroyed elsewhere shows up as an empty entry.
 */
#include "ball/pool_manager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"

namespace {
struct PoolKind {
  EPoolName pool;
  std::string_view name;
  std::string_view templatePath;
};
// Rows must stand in the enum's order, because KindOf uses the enum value as the index.
constexpr std::array<PoolKind, pool_names::Count> kKinds = {{
    {EPoolName::ArchiveWall, "ArchiveWall", "Base/World/Explosions/archivingGameobject"},
    {EPoolName::LevelFragWall, "LevelFragWall", "Base/World/Explosions/suipian0001"},
    {EPoolName::ClimbTowerWall, "ClimbTowerWall", "Base/World/Explosions/PercentageWall"},
}};
// Ties the count to the last row's pool, but does not notice rows that are swapped.
static_assert(static_cast<int>(EPoolName::ClimbTowerWall) + 1 == pool_names::Count);

const PoolKind* KindOf(EPoolName poolName) {
  // The unsigned cast lets one comparison refuse both ends: a negative value turns into a huge
  // index.
  const auto i = static_cast<size_t>(poolName);
  return i < kKinds.size() ? &kKinds[i] : nullptr;
}
}  // namespace

std::string_view pool_names::Name(EPoolName poolName) {
  const PoolKind* kind = KindOf(poolName);
  return kind ? kind->name : std::string_view{};
}

std::optional<EPoolName> pool_names::Parse(std::string_view name) {
  for (const PoolKind& kind : kKinds) {
    if (kind.name == name) return kind.pool;
  }
  return std::nullopt;
}

std::string_view pool_names::TemplatePath(EPoolName poolName) {
  const PoolKind* kind = KindOf(poolName);
  return kind ? kind->templatePath : std::string_view{};
}

void PoolItem::Awake() { Configure(); }

// Runs once, from Awake or the first Out, whichever comes first. The flag is set before the
// checks, so a name that matches no kind is reported once and not tried again.
void PoolItem::Configure() {
  if (m_configured) return;
  m_configured = true;
  std::string_view name = GetGameObject()->Name();
  // "ArchiveWallPool" is looked up as "ArchiveWall"; a name without the suffix is looked up whole.
  if (name.size() >= poolSuffix.size() && name.substr(name.size() - poolSuffix.size()) == poolSuffix) {
    name.remove_suffix(poolSuffix.size());
  }
  const std::optional<EPoolName> kind = pool_names::Parse(name);
  if (!kind) {
    Debuger::LogError(fmt::format("POOL: ERROR: \"{0}\" names no wall pool", GetGameObject()->Name()));
    return;
  }
  poolName = *kind;
  // The walls' lines are scale tweens of the widget toolkit.
  engine::RegisterUIComponents();
  auto& resources = engine::Resources::Instance();
  const std::string_view path = pool_names::TemplatePath(poolName);
  // A missing template is not reported here; Out logs it when it has to build a wall.
  if (resources.Exists(path)) prefab = resources.Load<engine::TemplateAsset>(path);
}

engine::GameObject* PoolItem::Out() {
  Configure();
  engine::GameObject* obj = nullptr;
  // Objects destroyed behind the pool's back (a scene cleared) are dropped on the way.
  while (!mInactiveList.empty() && !obj) {
    // Taken from the front, so the wall that has rested longest goes out first.
    obj = mInactiveList.front().Get();
    mInactiveList.erase(mInactiveList.begin());
  }
  if (obj) {
    obj->SetActive(true);
  } else {
    if (!prefab) {
      Debuger::LogError(fmt::format("POOL: ERROR: no template at \"{0}\" for the {1} pool",
                                    pool_names::TemplatePath(poolName), pool_names::Name(poolName)));
      return nullptr;
    }
    obj = engine::Instantiate(*prefab);
    if (!obj) return nullptr;
    // Only a new wall needs this, as a reused one was put under the pool by In.
    obj->GetTransform()->SetParent(GetTransform(), true);
  }
  mActiveList.emplace_back(obj);
  return obj;
}

void PoolItem::In(engine::GameObject* gameObj) {
  if (!gameObj) return;
  // The same pass sweeps out emptied handles, so walls destroyed while on loan do not pile up in
  // the active list.
  std::erase_if(mActiveList, [gameObj](const auto& h) { return h.Get() == gameObj || !h.Get(); });
  gameObj->GetTransform()->SetParent(GetTransform(), true);
  gameObj->SetActive(false);
  // A wall handed in twice is listed once; a second entry would let Out lend it to two callers at
  // the same time.
  if (std::none_of(mInactiveList.begin(), mInactiveList.end(), [gameObj](const auto& h) { return h.Get() == gameObj; })) {
    mInactiveList.emplace_back(gameObj);
  }
}

PoolItem* PoolManager::GetPool(EPoolName poolName) {
  const auto i = static_cast<size_t>(poolName);
  if (i >= mPools.size()) return nullptr;
  // An empty handle means the pool was not made yet or its object was destroyed; either way a new,
  // empty pool takes the slot.
  if (PoolItem* pool = mPools[i].Get()) return pool;
  // The name has to be right from creation, since PoolItem works out its kind from it and does so
  // only once.
  engine::GameObject* obj = engine::GameObject::Create(std::string(pool_names::Name(poolName)) + "Pool");
  obj->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
  PoolItem* pool = obj->AddComponent<PoolItem>();
  mPools[i] = pool;
  return pool;
}
