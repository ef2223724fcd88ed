/*
 * Maps slot numbers to host components on one scene object that is made when first needed.
 * Starting a routine finds or makes the slot's host and hands the routine to it; destroying a slot
 * takes the host out of the map and then stops it. The map and the object's handle are static, so
 * all callers share them.
 */
#include "app/core/coroutine_manager.h"

#include <utility>

#include "engine/scene/game_object.h"

void CoroutineScript::DestroyCoroutine() {
  StopAllRoutines();
  engine::Object::Destroy(this);
}

engine::RoutineHandle CoroutineManager::CreateCoroutine(CoroutineManagerType slot, engine::Routine routine) {
  engine::GameObject* target = m_target.Get();
  // An object already being destroyed counts as gone, because a host added to it would go with it.
  if (!target || target->IsDestroying()) {
    target = engine::GameObject::Create("CoroutineManager");
    engine::GameObject::DontDestroyOnLoad(target);
    m_target = target;
    // Hosts on an object that is gone went with it.
    m_dic.clear();
  }
  const int key = static_cast<int>(slot);
  CoroutineScript* host = nullptr;
  auto it = m_dic.find(key);
  // An entry can outlast its host, so a dead or dying one is replaced under the same key.
  if (it != m_dic.end() && it->second && !it->second->IsDestroying()) {
    host = it->second.Get();
  } else {
    host = target->AddComponent<CoroutineScript>();
    m_dic[key] = host;
  }
  host->m_type = slot;
  return host->StartRoutine(std::move(routine));
}

void CoroutineManager::DestroyCoroutine(CoroutineManagerType slot) {
  auto it = m_dic.find(static_cast<int>(slot));
  if (it == m_dic.end()) return;
  // Forget the slot before stopping, so anything that runs while the routines end sees a free slot.
  engine::Handle<CoroutineScript> host = std::move(it->second);
  m_dic.erase(it);
  if (host) host->DestroyCoroutine();
}

void CoroutineManager::DestroyCoroutine(std::span<const CoroutineManagerType> slots) {
  for (CoroutineManagerType slot : slots) DestroyCoroutine(slot);
}

void CoroutineManager::DestroyAllCoroutine() {
  // The loop walks a local copy, so a routine that starts or destroys a slot while it ends cannot
  // invalidate the iteration.
  std::map<int, engine::Handle<CoroutineScript>> hosts = std::exchange(m_dic, {});
  for (auto& [slot, host] : hosts) {
    if (host) host->DestroyCoroutine();
  }
}

CoroutineScript* CoroutineManager::HostOf(CoroutineManagerType slot) {
  auto it = m_dic.find(static_cast<int>(slot));
  return it == m_dic.end() ? nullptr : it->second.Get();
}
