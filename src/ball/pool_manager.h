#pragma once
// The pools of the walls placed along the track at the start of every run and after every revive: the
// checkpoint walls, the level-fragment walls and the tower walls. They are whole scene objects outside the
// track's geometry pools. Each kind has one growable pool (PoolItem) on a scene object of its own, named
// after the kind followed by "Pool": it lends a free object when it has one and makes a new one from the
// kind's template otherwise, and takes objects back by deactivating them. Objects are reused in the order
// they were given back and are never destroyed by the pool. Main thread only.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class TemplateAsset;
}  // namespace engine

enum class EPoolName : int {
  ArchiveWall = 0,
  LevelFragWall = 1,
  ClimbTowerWall = 2,
};

namespace pool_names {
inline constexpr int Count = 3;
// The kind's name ("ArchiveWall"), and the kind a name stands for.
std::string_view Name(EPoolName poolName);
std::optional<EPoolName> Parse(std::string_view name);
// The resource path of the kind's template.
std::string_view TemplatePath(EPoolName poolName);
}  // namespace pool_names

class PoolItem : public engine::Component {
 public:
  static constexpr std::string_view poolSuffix = "Pool";

  // Reads the kind from the object's name (the kind's name followed by "Pool") and loads its template.
  void Awake() override;

  // Lends an object, active: the first free one, or a new copy of the template parented under the pool's
  // object. Nothing (logged) when the kind's template is missing. The caller places it.
  engine::GameObject* Out();
  // Takes an object back: parented under the pool's object, deactivated, appended to the free list. An
  // object that was never lent joins the free list too; a missing object changes nothing.
  void In(engine::GameObject* gameObj);

  EPoolName poolName = EPoolName::ArchiveWall;
  std::shared_ptr<engine::TemplateAsset> prefab;
  std::vector<engine::Handle<engine::GameObject>> mActiveList;
  std::vector<engine::Handle<engine::GameObject>> mInactiveList;

 private:
  bool m_configured = false;
  void Configure();
};

class PoolManager {
 public:
  // The pool of that kind, created with its scene object at the world origin on first use (and again when
  // the scene that held it is gone).
  PoolItem* GetPool(EPoolName poolName);

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  std::array<engine::Handle<PoolItem>, pool_names::Count> mPools{};
};

// A recycling list of plain objects: New hands out the items in order, reusing those a ResetAll made
// available again (after the reset callback) before making new ones (after the one-time callback).
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(int initialBufferSize, Action ResetAction = {}, Action OnetimeInitAction = {})
      : m_resetAction(std::move(ResetAction)), m_onetimeInitAction(std::move(OnetimeInitAction)) {
    m_objectList.reserve(static_cast<size_t>(initialBufferSize > 0 ? initialBufferSize : 0));
  }

  T& New() {
    T* item;
    if (m_nextAvailableIndex < static_cast<int>(m_objectList.size())) {
      item = m_objectList[static_cast<size_t>(m_nextAvailableIndex)].get();
      if (m_resetAction) m_resetAction(*item);
    } else {
      m_objectList.push_back(std::make_unique<T>());
      item = m_objectList.back().get();
      if (m_onetimeInitAction) m_onetimeInitAction(*item);
    }
    ++m_nextAvailableIndex;
    return *item;
  }

  // Every item becomes available again, in the same order; none is reset until New hands it out.
  void ResetAll() { m_nextAvailableIndex = 0; }

  int Count() const { return static_cast<int>(m_objectList.size()); }

 private:
  // Items are held by pointer so the references New hands out stay valid as the list grows.
  std::vector<std::unique_ptr<T>> m_objectList;
  int m_nextAvailableIndex = 0;
  Action m_resetAction;
  Action m_onetimeInitAction;
};
