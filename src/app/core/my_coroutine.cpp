/*
 * Starts each routine on a host found by type and key, going down from the kept parent to the
 * type's record to the host and remaking whatever has gone on the way. The manager's static handle
 * and map are the shared state. Removal takes entries out of the maps before destroying what they
 * held, so a routine that removes itself leaves no stale entry behind.
 */
#include "app/core/my_coroutine.h"

#include <utility>

#include "engine/scene/game_object.h"

namespace MyCoroutine {

namespace {

// An object marked for destruction still answers through its handle until the frame ends, so the
// handle alone does not prove it usable.
bool Alive(const engine::Handle<engine::GameObject>& object) { return object && !object->IsDestroying(); }

}  // namespace

void CoroutineScript::DestroyCoroutine() {
  // Stopping first ends the routines now rather than at the end of the frame, when the object goes.
  StopAllRoutines();
  engine::Object::Destroy(GetGameObject());
}

CoroutineScript* CoroutineData::GetCoroutineScript(int key) {
  auto it = m_coroutinesScript.find(key);
  if (it != m_coroutinesScript.end() && it->second && !it->second->IsDestroying() &&
      !it->second->GetGameObject()->IsDestroying()) {
    return it->second.Get();
  }
  if (!Alive(m_gameObject)) {
    // The type's object went by other means: remake it, and forget the hosts that went with it.
    engine::GameObject* parent = Alive(m_parent) ? m_parent.Get() : nullptr;
    m_gameObject = engine::GameObject::Create("Coroutine_" + std::to_string(m_type),
                                              parent ? parent->GetTransform() : nullptr);
    m_coroutinesScript.clear();
  }
  // Type 3 with key 7 gives "Coroutine_3_7" under "Coroutine_3".
  engine::GameObject* host =
      engine::GameObject::Create("Coroutine_" + std::to_string(m_type) + "_" + std::to_string(key),
                                 m_gameObject->GetTransform());
  CoroutineScript* script = host->AddComponent<CoroutineScript>();
  // Assignment also overwrites a dead handle still stored under this key.
  m_coroutinesScript[key] = script;
  return script;
}

void CoroutineData::DestroyAllCoroutine() {
  std::map<int, engine::Handle<CoroutineScript>> hosts = std::exchange(m_coroutinesScript, {});
  for (auto& [key, host] : hosts) {
    if (host) host->DestroyCoroutine();
  }
}

void CoroutineManager::CreateParent() {
  if (Alive(m_gameObject)) return;
  engine::GameObject* parent = engine::GameObject::Create("CoroutinesParent");
  engine::GameObject::DontDestroyOnLoad(parent);
  m_gameObject = parent;
  // Everything below the old parent went with it.
  m_coroutineDatas.clear();
}

// The reference stays good while other types are added, but not once this type is removed or the
// parent is remade.
CoroutineData& CoroutineManager::GetCoroutineData(int type) {
  CreateParent();
  CoroutineData& data = m_coroutineDatas[type];
  // A record just made by the lookup holds a null handle, so new types and types whose object died
  // are both set up here.
  if (!Alive(data.m_gameObject)) {
    data.m_type = type;
    data.m_parent = m_gameObject;
    data.m_gameObject = engine::GameObject::Create("Coroutine_" + std::to_string(type), m_gameObject->GetTransform());
    data.m_coroutinesScript.clear();
  }
  return data;
}

CoroutineScript* CoroutineManager::GetCoroutineScript(int type, int key) {
  return GetCoroutineData(type).GetCoroutineScript(key);
}

engine::RoutineHandle CoroutineManager::CreateCoroutine(int type, int key, engine::Routine routine) {
  return GetCoroutineScript(type, key)->StartRoutine(std::move(routine));
}

void CoroutineManager::DestroyCoroutine(int type, int key) {
  if (!Alive(m_gameObject)) return;
  auto data = m_coroutineDatas.find(type);
  if (data == m_coroutineDatas.end()) return;
  auto host = data->second.m_coroutinesScript.find(key);
  if (host == data->second.m_coroutinesScript.end()) return;
  // The handle is moved out first because erasing the entry would otherwise lose the host still to
  // be destroyed.
  engine::Handle<CoroutineScript> script = std::move(host->second);
  data->second.m_coroutinesScript.erase(host);
  if (script) script->DestroyCoroutine();
}

void CoroutineManager::DestroyCoroutine(int type) {
  auto it = m_coroutineDatas.find(type);
  if (it == m_coroutineDatas.end()) return;
  CoroutineData data = std::move(it->second);
  m_coroutineDatas.erase(it);
  // Hosts go before the type's object so that their routines stop now, not when the object goes at
  // the end of the frame.
  data.DestroyAllCoroutine();
  if (data.m_gameObject) engine::Object::Destroy(data.m_gameObject.Get());
}

// Leaves the parent object standing, so the next start builds under it again.
void CoroutineManager::DestroyAllCoroutine() {
  std::map<int, CoroutineData> all = std::exchange(m_coroutineDatas, {});
  for (auto& [type, data] : all) {
    data.DestroyAllCoroutine();
    if (data.m_gameObject) engine::Object::Destroy(data.m_gameObject.Get());
  }
}

}  // namespace MyCoroutine
