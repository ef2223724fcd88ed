#pragma once
// The base of every scene component. A component lives on exactly one game object and receives the
// lifecycle calls described in engine/scene/lifecycle.h; override the hooks you need.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* GetGameObject() const { return m_gameObject; }
  Transform* GetTransform() const;
  // The owning object's name and tag.
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // A disabled component gets no per-frame calls; its routines keep running.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Searches on the owning object, see GameObject.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // Starts a routine hosted by this component. Its first step runs before this returns. A component whose
  // object is inactive cannot host routines: the call logs a warning and answers an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  // Stops one routine of this host (an empty or finished handle is ignored) or all of them. Stopping the
  // routine that is running now takes effect when its current step ends.
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();
  // Number of routines currently hosted (running or waiting).
  int RoutineCount() const { return static_cast<int>(m_routines.size()); }

  // Lifecycle hooks, in the order engine/scene/lifecycle.h documents.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The four per-frame hooks: a component that leaves one as it is here is marked at its first call, and
  // the scene stops calling that hook of it while it stays enabled (most pooled pieces have none).
  virtual void FixedUpdate() { SkipFrameHook(kFixedUpdateHook); }
  virtual void Update() { SkipFrameHook(kUpdateHook); }
  virtual void LateUpdate() { SkipFrameHook(kLateUpdateHook); }
  virtual void OnGui() { SkipFrameHook(kOnGuiHook); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  // Whether the object lies under a parked transform (Transform::InParkedSubtree) may have changed.
  virtual void OnParkedChanged() {}

  // A message by method name with one text argument (empty when none), as platform bridges deliver them
  // through GameObject::SendMessage. Answer true when this component handles the method.
  virtual bool OnMessage(std::string_view method, std::string_view argument) { return false; }

 protected:
  static constexpr uint8_t kFixedUpdateHook = 1;
  static constexpr uint8_t kUpdateHook = 2;
  static constexpr uint8_t kLateUpdateHook = 4;
  static constexpr uint8_t kOnGuiHook = 8;
  static constexpr uint8_t kAllFrameHooks = 15;
  // A hook whose call has nothing to do for a while (a particle system with no particles that is not
  // playing) leaves the scene's pass for it until ResumeFrameHook brings it back, from the moment the
  // component has work again: resumed during that hook's pass, it is called in the pass when its place in
  // the order is still to come. Both do nothing while the component is not enabled and active.
  void SkipFrameHook(uint8_t hook);
  void ResumeFrameHook(uint8_t hook);

 private:
  friend class GameObject;
  friend class Scene;
  friend class detail::RoutineScheduler;

  GameObject* m_gameObject = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_onEnableCalled = false;  // between OnEnable and OnDisable
  int m_liveIndex = -1;           // slot in the scene's per-frame list while enabled and active
  int m_startIndex = -1;          // slot in the scene's start list while start is pending
  std::vector<detail::RoutineState*> m_routines;
};

}  // namespace engine

// The search templates of Component are defined in game_object.h, once GameObject is complete.
#include "engine/scene/game_object.h"
