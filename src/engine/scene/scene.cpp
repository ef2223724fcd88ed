#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <exception>

#include "engine/log.h"
#include "engine/routines/detail/routine_scheduler.h"
#include "engine/scene/object_path.h"
#include "engine/time/time.h"

namespace engine {

namespace {
Scene* g_active = nullptr;
Scene::Loader g_loader;

// The list of Scene::m_hookSlots that holds a frame hook's slots (the hook bits are 1, 2, 4 and 8).
size_t HookList(uint8_t frameHook) { return static_cast<size_t>(std::countr_zero(frameHook)); }

// The default scene is never torn down by static destruction: its components' on-destroy hooks could
// otherwise run after the game's own statics are gone. The frame loop's owner clears it at quit.
Scene& DefaultScene() {
  static Scene* scene = new Scene("Main");
  return *scene;
}

// Depth first over active objects, in child order; `visit` answers true to stop.
template <class Visit>
bool WalkActive(Transform* t, Visit&& visit) {
  GameObject* go = t->GetGameObject();
  if (!go->ActiveInHierarchy() || go->IsDestroying()) return false;
  if (visit(go)) return true;
  for (int i = 0; i < t->ChildCount(); ++i) {
    if (WalkActive(t->GetChild(i), visit)) return true;
  }
  return false;
}
}  // namespace

Scene::Scene(std::string name) : m_name(std::move(name)), m_routines(std::make_unique<detail::RoutineScheduler>()) {}

Scene::~Scene() {
  Clear();
  FreeGraveyard();
  m_routines.reset();
  if (g_active == this) g_active = nullptr;
}

Scene* Scene::Active() { return g_active ? g_active : &DefaultScene(); }
void Scene::SetActive(Scene* scene) { g_active = scene; }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  if (parent && parent->GetGameObject()->GetScene() != this) {
    LogError(fmt::format(
        "CreateObject: parent \"{0}\" belongs to another scene; \"{1}\" is made at the root",
        parent->Name(), name));
    parent = nullptr;
  }
  auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
  GameObject* go = owned.get();
  go->m_sceneIndex = static_cast<int>(m_objects.size());
  m_objects.push_back(std::move(owned));
  ++m_objectCount;
  Transform* t = go->GetTransform();
  if (parent) {
    t->m_parent = parent;
    parent->AddChild(t);
    parent->HierarchyChanged(t);  // a path search from it may now find the new child
  } else {
    AddRoot(t);
  }
  if (!parent || parent->GetGameObject()->ActiveInHierarchy()) Activate(go);
  return go;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  out.reserve(m_roots.size());
  for (Transform* t : m_roots) out.push_back(t->GetGameObject());
  return out;
}

void Scene::AddRoot(Transform* t) { m_roots.push_back(t); }

void Scene::RemoveRoot(Transform* t) {
  // From the back: clearing a scene removes the newest roots first.
  auto it = std::find(m_roots.rbegin(), m_roots.rend(), t);
  if (it != m_roots.rend()) m_roots.erase(std::next(it).base());
}

template <class Fn>
void Scene::CallHook(Component* c, const char* hook, Fn&& fn) {
  ++m_callDepth;
  try {
    fn();
  } catch (const std::exception& e) {
    LogError(fmt::format("{0} of a component on \"{1}\" failed: {2}", hook, c->Name(), e.what()));
  } catch (...) {
    LogError(fmt::format("{0} of a component on \"{1}\" failed", hook, c->Name()));
  }
  --m_callDepth;
}

void Scene::AwakeComponent(Component* c) {
  if (c->m_awoken) return;
  c->m_awoken = true;
  CallHook(c, "Awake", [c] { c->Awake(); });
}

void Scene::EnableComponent(Component* c) {
  if (c->m_onEnableCalled || dynamic_cast<Transform*>(c)) return;
  AwakeComponent(c);
  // Awake may have disabled or destroyed it, or deactivated its object.
  if (!c->m_enabled || c->IsDestroying() || !c->m_gameObject->ActiveInHierarchy() || c->m_onEnableCalled) return;
  c->m_onEnableCalled = true;
  c->m_liveIndex = static_cast<int>(m_live.size());
  for (auto& slots : m_hookSlots) slots.push_back(static_cast<uint32_t>(m_live.size()));
  m_live.push_back(c);
  m_liveHooks.push_back(Component::kAllFrameHooks);
  if (!c->m_started) {
    c->m_startIndex = static_cast<int>(m_pendingStart.size());
    m_pendingStart.push_back(c);
  }
  CallHook(c, "OnEnable", [c] { c->OnEnable(); });
}

void Scene::DisableComponent(Component* c) {
  if (!c->m_onEnableCalled) return;
  c->m_onEnableCalled = false;
  if (c->m_liveIndex >= 0) {
    const size_t slot = static_cast<size_t>(c->m_liveIndex);
    m_live[slot] = nullptr;
    // The hook lists that still call it keep an entry for the empty slot until they are compacted.
    for (size_t list = 0; list < m_hookStale.size(); ++list) {
      if ((m_liveHooks[slot] & (1u << list)) != 0) ++m_hookStale[list];
    }
    m_liveHooks[slot] = 0;
    c->m_liveIndex = -1;
    ++m_liveHoles;
  }
  if (c->m_startIndex >= 0) {
    m_pendingStart[c->m_startIndex] = nullptr;
    c->m_startIndex = -1;
    m_startHasHoles = true;
  }
  CallHook(c, "OnDisable", [c] { c->OnDisable(); });
}

void Scene::ResumeFrameHook(Component* c, uint8_t frameHook) {
  const int slot = c->m_liveIndex;
  if (slot < 0 || static_cast<size_t>(slot) >= m_live.size() || m_live[static_cast<size_t>(slot)] != c) return;
  uint8_t& hooks = m_liveHooks[static_cast<size_t>(slot)];
  if ((hooks & frameHook) != 0) return;
  hooks |= frameHook;
  // A hook skipped since the last compaction is still listed; else the slot goes back into its place.
  const size_t list = HookList(frameHook);
  std::vector<uint32_t>& slots = m_hookSlots[list];
  const auto at = std::lower_bound(slots.begin(), slots.end(), static_cast<uint32_t>(slot));
  if (at != slots.end() && *at == static_cast<uint32_t>(slot)) {
    --m_hookStale[list];  // its entry counts again
    return;
  }
  const size_t place = static_cast<size_t>(at - slots.begin());
  slots.insert(at, static_cast<uint32_t>(slot));
  // Inserted at or before the running pass's place, it moves that place on by one: the component is left
  // for the next frame, as its turn in this one has gone; inserted after it, its turn is still to come.
  if (size_t* cursor = m_hookCursors[list]; cursor && place <= *cursor) ++*cursor;
}

void Scene::Activate(GameObject* go) {
  if (go->m_activeInHierarchy || go->IsDestroying()) return;
  go->m_activeInHierarchy = true;
  // By index: hooks may add components.
  for (size_t i = 0; i < go->m_components.size(); ++i) {
    Component* c = go->m_components[i].get();
    if (c->IsDestroying()) continue;
    AwakeComponent(c);
    if (!go->m_activeInHierarchy) return;
    if (c->m_enabled && !c->IsDestroying()) EnableComponent(c);
    if (!go->m_activeInHierarchy) return;
  }
  Transform* t = go->GetTransform();
  for (size_t i = 0; i < t->Children().size(); ++i) {
    GameObject* child = t->Children()[i]->GetGameObject();
    if (child->m_activeSelf) Activate(child);
    if (!go->m_activeInHierarchy) return;
  }
}

void Scene::Deactivate(GameObject* go) {
  if (!go->m_activeInHierarchy) return;
  go->m_activeInHierarchy = false;
  for (size_t i = 0; i < go->m_components.size(); ++i) {
    Component* c = go->m_components[i].get();
    if (!c->m_routines.empty()) m_routines->StopAll(c, false);
    DisableComponent(c);
  }
  Transform* t = go->GetTransform();
  for (size_t i = 0; i < t->Children().size(); ++i) Deactivate(t->Children()[i]->GetGameObject());
}

// ---- Searches ----

GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') == std::string_view::npos) {
    GameObject* found = nullptr;
    for (Transform* r : m_roots) {
      if (WalkActive(r, [&](GameObject* go) {
            if (go->Name() != nameOrPath) return false;
            found = go;
            return true;
          }))
        break;
    }
    return found;
  }
  const bool fromRoot = nameOrPath.front() == '/';
  const std::vector<std::string_view> parts = SplitObjectPath(nameOrPath);
  if (parts.empty()) return nullptr;
  GameObject* found = nullptr;
  auto tryFrom = [&](GameObject* go) {
    if (go->Name() != parts[0]) return false;
    Transform* end = FindObjectPath(go->GetTransform(), parts, 1, true);
    found = end ? end->GetGameObject() : nullptr;
    return found != nullptr;
  };
  for (Transform* r : m_roots) {
    if (fromRoot) {
      if (r->GetGameObject()->ActiveInHierarchy() && tryFrom(r->GetGameObject())) break;
    } else if (WalkActive(r, tryFrom)) {
      break;
    }
  }
  return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  for (Transform* r : m_roots) {
    if (WalkActive(r, [&](GameObject* go) {
          if (!go->CompareTag(tag)) return false;
          found = go;
          return true;
        }))
      break;
  }
  return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (Transform* r : m_roots) {
    WalkActive(r, [&](GameObject* go) {
      if (go->CompareTag(tag)) out.push_back(go);
      return false;
    });
  }
  return out;
}

// ---- Destruction ----

void Scene::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0.0f) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
      go->m_destroying = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
      if (dynamic_cast<Transform*>(c)) {
        LogError(fmt::format(
            "Destroy: a Transform cannot be destroyed on its own; destroy \"{0}\" instead",
            c->Name()));
        return;
      }
      c->m_destroying = true;
      // Searches for components on the object skip it from now on.
      c->GetTransform()->NoteComponentsChanged();
    }
  }
  m_pendingDestroy.push_back({Handle<Object>(object), Time::TimeSinceStart() + std::max(0.0f, delaySeconds)});
}

void Scene::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  }
  FreeGraveyard();
}

void Scene::DestroyObjectNow(GameObject* go) {
  if (!go->LifeRecord()->alive) return;
  go->m_destroying = true;
  Transform* t = go->GetTransform();
  // Children first, last child first so that the list shrinks from the end.
  while (!t->Children().empty()) DestroyObjectNow(t->Children().back()->GetGameObject());

  go->m_activeInHierarchy = false;
  for (size_t i = 0; i < go->m_components.size(); ++i) {
    Component* c = go->m_components[i].get();
    c->m_destroying = true;
    m_routines->StopAll(c, true);
    DisableComponent(c);
  }
  for (size_t i = 0; i < go->m_components.size(); ++i) {
    Component* c = go->m_components[i].get();
    if (c->m_awoken && !dynamic_cast<Transform*>(c)) CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Routines started by OnDestroy must not outlive the component.
    if (!c->m_routines.empty()) m_routines->StopAll(c, true);
  }
  // OnDestroy may have attached new children; they go too.
  while (!t->Children().empty()) DestroyObjectNow(t->Children().back()->GetGameObject());

  if (t->m_parent) {
    t->m_parent->RemoveChild(t);
    t->m_parent = nullptr;
  } else {
    RemoveRoot(t);
  }
  for (auto& c : go->m_components) c->MarkGone();
  go->MarkGone();

  const int index = go->m_sceneIndex;
  std::unique_ptr<GameObject> owned = std::move(m_objects[index]);
  if (index != static_cast<int>(m_objects.size()) - 1) {
    m_objects[index] = std::move(m_objects.back());
    m_objects[index]->m_sceneIndex = index;
  }
  m_objects.pop_back();
  --m_objectCount;
  Bury(std::move(owned));
}

void Scene::DestroyComponentNow(Component* c) {
  if (!c->LifeRecord()->alive) return;
  if (dynamic_cast<Transform*>(c)) {
    LogError(fmt::format(
        "DestroyImmediate: a Transform cannot be destroyed on its own; destroy \"{0}\" instead",
        c->Name()));
    return;
  }
  c->m_destroying = true;
  m_routines->StopAll(c, true);
  DisableComponent(c);
  if (c->m_awoken) CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
  if (!c->m_routines.empty()) m_routines->StopAll(c, true);
  c->MarkGone();
  c->m_gameObject->RemoveComponentNow(c);
}

void Scene::Bury(std::unique_ptr<Object> object) { m_graveyard.push_back(std::move(object)); }

void Scene::FreeGraveyard() {
  if (m_callDepth > 0 || m_routines->InStep()) return;
  while (!m_graveyard.empty()) {
    std::vector<std::unique_ptr<Object>> dead = std::move(m_graveyard);
    m_graveyard.clear();
    dead.clear();
  }
}

void Scene::Clear() {
  while (!m_roots.empty()) DestroyObjectNow(m_roots.back()->GetGameObject());
  m_pendingDestroy.clear();
  CompactLists();
  FreeGraveyard();
}

// ---- Loading ----

void Scene::SetLoader(Loader loader) { g_loader = std::move(loader); }

bool Scene::Load(std::string_view sceneName) {
  if (m_inFrame) {
    m_pendingLoad = std::string(sceneName);
    m_loadRequested = true;
    return static_cast<bool>(g_loader);
  }
  m_pendingLoad = std::string(sceneName);
  CarryOutLoad();
  return m_loadedSceneName == sceneName && static_cast<bool>(g_loader);
}

void Scene::CarryOutLoad() {
  m_loadRequested = false;
  const std::string name = std::move(m_pendingLoad);
  m_pendingLoad.clear();
  std::vector<Transform*> roots = m_roots;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    GameObject* go = (*it)->GetGameObject();
    if (!go->IsKeptAcrossLoads()) DestroyObjectNow(go);
  }
  FreeGraveyard();
  if (!g_loader) {
    LogError(fmt::format("Scene load: no scene loader is set; cannot load \"{0}\"", name));
    m_loadedSceneName.clear();
    return;
  }
  bool known = false;
  try {
    known = g_loader(*this, name);
  } catch (const std::exception& e) {
    LogError(fmt::format("Scene load: loading \"{0}\" failed: {1}", name, e.what()));
    m_loadedSceneName.clear();
    return;
  }
  if (!known) {
    LogError(fmt::format("Scene load: unknown scene \"{0}\"", name));
    m_loadedSceneName.clear();
    return;
  }
  m_loadedSceneName = name;
}

// ---- Frame steps ----

template <class Fn>
void Scene::ForEachLive(const char* hook, Fn&& fn, bool startedOnly, uint8_t frameHook) {
  static_assert(Component::kAllFrameHooks == 15, "one list of m_hookSlots per hook bit");
  const auto call = [&](Component* c) {
    try {
      fn(c);
    } catch (const std::exception& e) {
      LogError(fmt::format("{0} of a component on \"{1}\" failed: {2}", hook, c->Name(), e.what()));
    } catch (...) {
      LogError(fmt::format("{0} of a component on \"{1}\" failed", hook, c->Name()));
    }
  };
  ++m_callDepth;
  if (frameHook == 0) {
    const size_t n = m_live.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = m_live[i];
      if (c && (!startedOnly || c->m_started)) call(c);
    }
  } else {
    // Components enabled during the pass take slots past the end of m_live as it was at its start: their
    // first call of the hook comes in the next frame. The list is read by index, as it may grow.
    const size_t list = HookList(frameHook);
    const std::vector<uint32_t>& slots = m_hookSlots[list];
    const uint32_t liveAtStart = static_cast<uint32_t>(m_live.size());
    size_t k = 0;
    size_t* const outer = m_hookCursors[list];
    m_hookCursors[list] = &k;  // a hook resumed during the pass may move the place on (ResumeFrameHook)
    for (; k < slots.size() && slots[k] < liveAtStart; ++k) {
      const uint32_t i = slots[k];
      if ((m_liveHooks[i] & frameHook) == 0) continue;
      Component* c = m_live[i];
      if (c && (!startedOnly || c->m_started)) call(c);
    }
    m_hookCursors[list] = outer;
  }
  --m_callDepth;
  FreeGraveyard();
}

void Scene::RunStarts() {
  m_inFrame = true;
  // The list may grow while it runs: components enabled by a Start start in this pass.
  for (size_t i = 0; i < m_pendingStart.size(); ++i) {
    Component* c = m_pendingStart[i];
    if (!c) continue;
    m_pendingStart[i] = nullptr;
    c->m_startIndex = -1;
    c->m_started = true;
    CallHook(c, "Start", [c] { c->Start(); });
  }
  m_pendingStart.clear();
  m_startHasHoles = false;
  FreeGraveyard();
}

void Scene::RunFixedUpdate() {
  ForEachLive("FixedUpdate", [](Component* c) { c->FixedUpdate(); }, true, Component::kFixedUpdateHook);
}
void Scene::RunUpdate() { ForEachLive("Update", [](Component* c) { c->Update(); }, true, Component::kUpdateHook); }

void Scene::RunRoutinesAfterUpdate() {
  m_routines->ResumeAfterUpdate(Time::FrameCount(), Time::TimeSinceStart(), Time::RealtimeSinceStartup());
  FreeGraveyard();
}

void Scene::RunLateUpdate() {
  ForEachLive("LateUpdate", [](Component* c) { c->LateUpdate(); }, true, Component::kLateUpdateHook);
}
void Scene::RunGui() { ForEachLive("OnGui", [](Component* c) { c->OnGui(); }, true, Component::kOnGuiHook); }

void Scene::RunRoutinesEndOfFrame() {
  m_routines->ResumeEndOfFrame();
  FreeGraveyard();
}

void Scene::RunEndOfFrame() {
  // Destruction asked for during the frame, including by on-destroy hooks of this pass.
  const double now = Time::TimeSinceStart();
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (auto& p : m_pendingDestroy) (p.at <= now + 1e-9 ? due : later).push_back(std::move(p));
  m_pendingDestroy = std::move(later);
  while (!due.empty()) {
    for (auto& p : due) {
      Object* o = p.object.Get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyObjectNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
      }
    }
    due.clear();
    std::vector<PendingDestroy> keep;
    for (auto& p : m_pendingDestroy) (p.at <= now + 1e-9 ? due : keep).push_back(std::move(p));
    m_pendingDestroy = std::move(keep);
  }
  if (m_loadRequested) CarryOutLoad();
  CompactLists();
  FreeGraveyard();
  m_inFrame = false;
}

namespace {
// Empty entries of a list are compacted away once they are many and a good part of it: a frame that
// disables a few pooled pieces then costs nothing more than their entries, and a pass over a list steps
// over at most a third as many empty entries as live ones.
bool HolesAddUp(size_t holes, size_t size) { return holes == size || (holes >= 64 && holes * 4 >= size); }
}  // namespace

void Scene::CompactLists() {
  if (m_callDepth > 0) return;  // a pass over the lists is running
  if (m_liveHoles > 0 && HolesAddUp(m_liveHoles, m_live.size())) {
    m_slotMoves.assign(m_live.size(), -1);
    size_t out = 0;
    for (size_t i = 0; i < m_live.size(); ++i) {
      Component* c = m_live[i];
      if (!c) continue;
      m_slotMoves[i] = static_cast<int32_t>(out);
      c->m_liveIndex = static_cast<int>(out);
      m_liveHooks[out] = m_liveHooks[i];
      m_live[out++] = c;
    }
    m_live.resize(out);
    m_liveHooks.resize(out);
    // Each list keeps the slots still filled and still calling its hook, in their order.
    for (size_t h = 0; h < m_hookSlots.size(); ++h) {
      const uint8_t bit = static_cast<uint8_t>(1u << h);
      std::vector<uint32_t>& slots = m_hookSlots[h];
      size_t kept = 0;
      for (const uint32_t slot : slots) {
        const int32_t moved = m_slotMoves[slot];
        if (moved >= 0 && (m_liveHooks[static_cast<size_t>(moved)] & bit) != 0) slots[kept++] = static_cast<uint32_t>(moved);
      }
      slots.resize(kept);
      m_hookStale[h] = 0;
    }
    m_liveHoles = 0;
  }
  for (size_t h = 0; h < m_hookSlots.size(); ++h) {
    if (m_hookStale[h] == 0 || !HolesAddUp(m_hookStale[h], m_hookSlots[h].size())) continue;
    const uint8_t bit = static_cast<uint8_t>(1u << h);
    std::erase_if(m_hookSlots[h], [&](uint32_t slot) { return (m_liveHooks[slot] & bit) == 0; });
    m_hookStale[h] = 0;
  }
  if (m_startHasHoles) {
    size_t out = 0;
    for (Component* c : m_pendingStart) {
      if (!c) continue;
      c->m_startIndex = static_cast<int>(out);
      m_pendingStart[out++] = c;
    }
    m_pendingStart.resize(out);
    m_startHasHoles = false;
  }
}

void Scene::SendApplicationPause(bool paused) {
  ForEachLive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); }, false);
}
void Scene::SendApplicationFocus(bool focused) {
  ForEachLive("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); }, false);
}
void Scene::SendApplicationQuit() {
  ForEachLive("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); }, false);
}

}  // namespace engine
