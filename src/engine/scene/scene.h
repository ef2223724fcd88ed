#pragma once
// The scene: owns every game object, runs the per-frame calls (engine/scene/lifecycle.h), carries out
// deferred destruction and scene loads, and hosts the routine scheduler.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

namespace detail {
class RoutineScheduler;
}

class Scene {
 public:
  explicit Scene(std::string name = "Main");
  // Destroys every object at once (on-disable and on-destroy run).
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that GameObject::Create, GameObject::Find and friends use. There is always one: a default
  // scene is made on first use and lives for the process (clear it at quit; it is not torn down by
  // static destruction). SetActive(nullptr) goes back to the default scene.
  static Scene* Active();
  static void SetActive(Scene* scene);

  const std::string& Name() const { return m_name; }

  // Creates an active object with a Transform, at the root or under `parent`.
  GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);

  // Root objects in the order they became roots.
  const std::vector<Transform*>& Roots() const { return m_roots; }
  std::vector<GameObject*> RootObjects() const;
  // Live objects (destroyed ones are gone from the count at the end of the frame).
  int ObjectCount() const { return m_objectCount; }

  // Searches, as GameObject::Find and friends describe.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // Every component of type T on active objects (all objects with includeInactive), in hierarchy order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Transform* r : m_roots) {
      for (T* c : r->GetGameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Destruction, see Object::Destroy and Object::DestroyImmediate.
  void Destroy(Object* object, float delaySeconds = 0.0f);
  void DestroyImmediate(Object* object);

  // Scene loading. The loader fills the scene with the named scene's objects (the boot scene comes from a
  // template); it answers false when it does not know the name.
  using Loader = std::function<bool(Scene& scene, std::string_view sceneName)>;
  static void SetLoader(Loader loader);
  // Destroys every root object not kept across loads (with its children) at once, then runs the loader.
  // Asked for during a frame, the load happens at the end of the frame. Answers false (with an error line)
  // when no loader is set or the loader does not know the name; the scene is then left empty except for
  // kept objects.
  bool Load(std::string_view sceneName);
  // Destroys every object at once, kept ones too.
  void Clear();
  const std::string& LoadedSceneName() const { return m_loadedSceneName; }

  // --- Frame loop side: the steps of one frame in lifecycle.h order ---
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunRoutinesAfterUpdate();
  void RunLateUpdate();
  void RunGui();
  void RunRoutinesEndOfFrame();
  void RunEndOfFrame();
  // True between the start of RunStarts and the end of RunEndOfFrame.
  bool InFrame() const { return m_inFrame; }

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  detail::RoutineScheduler& Routines() { return *m_routines; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  // Object bookkeeping.
  void AddRoot(Transform* t);
  void RemoveRoot(Transform* t);
  void Activate(GameObject* object);            // object became active in hierarchy
  void Deactivate(GameObject* object);          // object became inactive in hierarchy
  void EnableComponent(Component* component);   // awake if needed, on-enable, lists
  void DisableComponent(Component* component);  // on-disable, lists
  void ResumeFrameHook(Component* component, uint8_t frameHook);  // see Component::ResumeFrameHook
  void AwakeComponent(Component* component);
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void CompactLists();
  // Keeps destroyed objects' memory until no hook or routine step that may still use them is running.
  void Bury(std::unique_ptr<Object> object);
  void FreeGraveyard();
  template <class Fn>
  void CallHook(Component* component, const char* hook, Fn&& fn);
  void CarryOutLoad();
  // Calls fn on each live component, in order; with a frame-hook bit, only on those not marked as leaving
  // that hook empty.
  template <class Fn>
  void ForEachLive(const char* hook, Fn&& fn, bool startedOnly = true, uint8_t frameHook = 0);

  std::string m_name;
  std::vector<std::unique_ptr<GameObject>> m_objects;  // owner; index kept in GameObject::m_sceneIndex
  std::vector<Transform*> m_roots;
  int m_objectCount = 0;
  std::vector<Component*> m_live;     // enabled components of active objects, in the order they were enabled
  std::vector<uint8_t> m_liveHooks;   // per slot of m_live: the frame hooks that are still called
  // Per frame hook (FixedUpdate, Update, LateUpdate, OnGui): the slots of m_live whose component may still
  // have it, in ascending order, so that a hook's pass visits those alone and not the many pooled pieces
  // that have none. Empty slots and skipped hooks stay listed (a pass steps over them) until they add up
  // to a good part of their list; then the lists are compacted.
  std::array<std::vector<uint32_t>, 4> m_hookSlots;
  std::array<size_t, 4> m_hookStale{};  // per hook list: entries of empty slots or skipped hooks
  std::array<size_t*, 4> m_hookCursors{};  // per hook, the place of its pass while one runs
  std::vector<int32_t> m_slotMoves;   // scratch of CompactLists: each old slot's new one, or -1
  std::vector<Component*> m_pendingStart;
  size_t m_liveHoles = 0;             // empty slots of m_live
  bool m_startHasHoles = false;
  struct PendingDestroy {
    Handle<Object> object;
    double at;
  };
  std::vector<PendingDestroy> m_pendingDestroy;
  std::string m_pendingLoad;
  bool m_loadRequested = false;
  std::string m_loadedSceneName;
  bool m_inFrame = false;
  int m_callDepth = 0;  // hooks running now
  std::vector<std::unique_ptr<Object>> m_graveyard;
  std::unique_ptr<detail::RoutineScheduler> m_routines;
};

}  // namespace engine
