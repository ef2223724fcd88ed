/*
 * Keeps an object's flags and component list, and leaves lifecycle hooks, searches by name or tag
 * and deferred deletion to the owning Scene. Creation goes through the scene, which constructs the
 * object inactive and then activates it if its parent is active or absent. SetActive and
 * AddComponent change the local fields first and then call the scene, whose hooks may change this
 * object again before they return.
 */
#include "engine/scene/game_object.h"

#include <fmt/format.h>

#include <exception>

#include "engine/log.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : m_scene(scene), m_name(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->m_gameObject = this;
  // Marked as awoken from the start, so the scene's AwakeComponent returns early for the
  // Transform.
  transform->m_awoken = true;
  m_transform = transform.get();
  m_components.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Marks all components gone before the vector frees the first one, so a handle to a sibling
  // reads null while destructors run.
  for (auto& c : m_components) c->MarkGone();
}

GameObject* GameObject::Create(std::string name) { return Scene::Active()->CreateObject(std::move(name)); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Scene* scene = parent && parent->GetGameObject() ? parent->GetGameObject()->GetScene() : Scene::Active();
  return scene->CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active || IsDestroying()) {
    m_activeSelf = active;
    return;
  }
  m_activeSelf = active;
  GameObject* parent = ParentObject();
  const bool parentActive = parent ? parent->m_activeInHierarchy : true;
  // Under an inactive parent only the flag changes; when the parent is activated, Scene::Activate
  // descends into children whose own flag is set.
  if (!parentActive) return;
  if (active) {
    m_scene->Activate(this);
  } else {
    m_scene->Deactivate(this);
  }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // A scene load checks the flag on roots only, so a child must be detached first to survive its
  // parent.
  if (object->m_transform->Parent()) object->m_transform->SetParent(nullptr, true);
  object->m_keptAcrossLoads = true;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) {
    LogError(fmt::format("AddComponent: null component on \"{0}\"", m_name));
    return nullptr;
  }
  if (dynamic_cast<Transform*>(component.get())) {
    LogError(fmt::format("AddComponent: \"{0}\" already has its Transform", m_name));
    return nullptr;
  }
  if (IsDestroying()) {
    LogWarning(fmt::format("AddComponent: \"{0}\" is being destroyed", m_name));
  }
  Component* c = component.get();
  c->m_gameObject = this;
  m_components.push_back(std::move(component));
  if (m_activeInHierarchy) {
    m_scene->AwakeComponent(c);
    // Awake may have disabled or destroyed the component or deactivated this object, so all three
    // are checked again.
    if (c->m_enabled && m_activeInHierarchy && !c->IsDestroying()) m_scene->EnableComponent(c);
  }
  return c;
}

std::vector<Component*> GameObject::AllComponents() const {
  std::vector<Component*> out;
  out.reserve(m_components.size());
  for (const auto& c : m_components) {
    if (!c->IsDestroying()) out.push_back(c.get());
  }
  return out;
}

Component* GameObject::ComponentAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_components.size())) {
    LogError(fmt::format("ComponentAt: index {0} out of range on \"{1}\"", index, m_name));
    return nullptr;
  }
  return m_components[index].get();
}

void GameObject::RemoveComponentNow(Component* component) {
  for (auto it = m_components.begin(); it != m_components.end(); ++it) {
    if (it->get() == component) {
      // The scene holds the component until no hook or routine step is running, since it may be
      // removing itself from its own call.
      m_scene->Bury(std::move(*it));
      m_components.erase(it);
      return;
    }
  }
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
  if (!m_activeInHierarchy || IsDestroying()) {
    LogWarning(fmt::format("SendMessage {0}: \"{1}\" is inactive", method, m_name));
    return false;
  }
  bool handled = false;
  // Walks by index because OnMessage may add components, which can reallocate the vector; those
  // added also get the message.
  for (size_t i = 0; i < m_components.size(); ++i) {
    Component* c = m_components[i].get();
    if (!c->Enabled() || c->IsDestroying()) continue;
    try {
      // The call stands left of the ||, so later components still receive the message after one
      // has handled it.
      handled = c->OnMessage(method, argument) || handled;
    } catch (const std::exception& e) {
      LogError(fmt::format("SendMessage {0} on \"{1}\" failed: {2}", method, m_name, e.what()));
    }
    if (!m_activeInHierarchy) break;
  }
  if (!handled) LogWarning(fmt::format("SendMessage {0} has no receiver on \"{1}\"", method, m_name));
  return handled;
}

GameObject* GameObject::ParentObject() const {
  Transform* p = m_transform->Parent();
  return p ? p->GetGameObject() : nullptr;
}

int GameObject::ChildCount() const { return m_transform->ChildCount(); }

GameObject* GameObject::ChildAt(int index) const {
  Transform* t = m_transform->GetChild(index);
  return t ? t->GetGameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return Scene::Active()->Find(nameOrPath); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return Scene::Active()->FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Scene::Active()->FindGameObjectsWithTag(tag);
}

}  // namespace engine
