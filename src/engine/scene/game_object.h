#pragma once
// Scene objects.
//
// Naming in the whole engine: types, functions and methods are PascalCase (GameObject::Find,
// GetComponent<T>(), AddComponent<T>(), SetActive); accessors read as nouns or questions without a "Get"
// (Name(), ActiveSelf(), ActiveInHierarchy(), Enabled(), IsDestroying()), setters start with "Set"
// (SetName, SetParent(parent, worldPositionStays)); "Get" is kept for searches and for the owner links
// (GetComponent, GetTransform, GetGameObject, GetScene) so that they never clash with a type name.
// Member fields are m_camelCase. Nothing here throws: bad calls log through engine/log.h and answer null,
// false or an empty list.
//
// Ownership: a Scene owns its game objects; an object owns its components, its Transform first. Game code
// holds raw pointers for the current frame and Handle<T> (engine/scene/handle.h) across frames.
// The order of the lifecycle calls is in engine/scene/lifecycle.h.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
 public:
  // Creates an active object at the root of the active scene (see Scene::Active) with a Transform at the
  // origin. Same as Scene::Active()->CreateObject(name).
  static GameObject* Create(std::string name = "GameObject");
  // Creates it as a child of `parent` (its local pose is the identity). A null parent means the root.
  static GameObject* Create(std::string name, Transform* parent);

  ~GameObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // Untagged objects carry "Untagged".
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  // The object's own flag, and whether it and all its parents are active.
  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  // Activation runs awake (first time) and on-enable of the object's enabled components and of its newly
  // active children, depth first, before returning; deactivation runs on-disable and stops the routines
  // hosted on the objects that become inactive.
  void SetActive(bool active);

  Transform* GetTransform() const { return m_transform; }
  Scene* GetScene() const { return m_scene; }

  // The "kept across scene loads" flag. It applies to root objects: an object kept this way is moved to
  // the root when it has a parent. Scene::Load keeps these objects and their children.
  static void DontDestroyOnLoad(GameObject* object);
  bool IsKeptAcrossLoads() const { return m_keptAcrossLoads; }

  // Adds a component; on an active object its awake and on-enable run before this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  // Takes ownership of a component made elsewhere (the template loader's registry uses this).
  Component* AddComponent(std::unique_ptr<Component> component);

  // The first component of type T (or derived from it), null when none.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its children depth first in child order. Inactive objects are skipped unless
  // asked for (this object is searched even when inactive only with includeInactive).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parent, and so on up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  // Every component, the Transform first, in the order they were added; destroyed ones are left out.
  std::vector<Component*> AllComponents() const;
  int ComponentCount() const { return static_cast<int>(m_components.size()); }
  Component* ComponentAt(int index) const;

  // Finds an active object by name in the active scene, in hierarchy order (roots in creation order, each
  // depth first). A name with '/' is a path: its first part is found as above (a leading '/' means the
  // first part must be a root), the rest is followed through children as Transform::Find does.
  static GameObject* Find(std::string_view nameOrPath);
  // The first active object with the tag, and all active objects with the tag, in hierarchy order.
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Offers a message by method name to every enabled component of this object, in the order they were
  // added (Component::OnMessage). Answers whether one handled it; an unhandled message, or one sent to an
  // inactive object, is logged as a warning.
  bool SendMessage(std::string_view method, std::string_view argument = {});

  // The hierarchy seen from the object (the same as through its Transform).
  GameObject* ParentObject() const;
  int ChildCount() const;
  GameObject* ChildAt(int index) const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  GameObject(Scene* scene, std::string name);

  void RemoveComponentNow(Component* component);

  Scene* m_scene;
  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_keptAcrossLoads = false;
  Transform* m_transform = nullptr;
  std::vector<std::unique_ptr<Component>> m_components;
  int m_sceneIndex = -1;  // slot in the scene's object list
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : m_components) {
    if (c->IsDestroying()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : m_components) {
    if (c->IsDestroying()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !m_activeInHierarchy) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (int i = 0, n = ChildCount(); i < n; ++i) {
    if (T* found = ChildAt(i)->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !m_activeInHierarchy) return out;
  for (T* own : GetComponents<T>()) out.push_back(own);
  for (int i = 0, n = ChildCount(); i < n; ++i) {
    for (T* c : ChildAt(i)->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->ParentObject()) {
    if (!includeInactive && !o->m_activeInHierarchy) continue;
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (const GameObject* o = this; o; o = o->ParentObject()) {
    if (!includeInactive && !o->m_activeInHierarchy) continue;
    for (T* c : o->GetComponents<T>()) out.push_back(c);
  }
  return out;
}


template <class T>
T* Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return m_gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return m_gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return m_gameObject->GetComponentsInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/scene/transform.h"
