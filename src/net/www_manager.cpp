/*
 * Routes each HTTP call to the WWWScript host of its integer key, creating the host when there is
 * none. The hosts are children of one parent object that outlives scene changes, and m_wwwScripts
 * finds them by key. Calls with the same key share a host, which is why UnLoad ends them together.
 */
#include "net/www_manager.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

WWWScript* WWWManager::CreateWWWScript(int key) {
  if (auto it = m_wwwScripts.find(key); it != m_wwwScripts.end()) {
    if (WWWScript* host = it->second.Get()) return host;
    m_wwwScripts.erase(it);  // its object went with a scene change it should have survived
  }
  if (!m_wwwParent) {
    m_wwwParent = engine::GameObject::Create(kParentName);
    engine::GameObject::DontDestroyOnLoad(m_wwwParent.Get());
  }
  // The parent is set before the component is added, so WWWScript::Awake finds one and leaves the
  // host where it is. Key 7 gives the name "wwwscript7".
  engine::GameObject* object = engine::GameObject::Create(fmt::format("{0}{1}", kScriptPrefix, key), m_wwwParent->GetTransform());
  WWWScript* host = object->AddComponent<WWWScript>();
  m_wwwScripts[key] = host;
  return host;
}

void WWWManager::Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error, int key) {
  CreateWWWScript(key)->Load(wwwPath, std::move(wwwEvent), std::move(error));
}

void WWWManager::Load(const std::vector<std::string>& wwwPaths, WWWEvents wwwEvents, ProgressEvents progress, Error errorEvent,
                      int key) {
  CreateWWWScript(key)->Load(wwwPaths, std::move(wwwEvents), std::move(progress), std::move(errorEvent));
}

void WWWManager::Send(const std::string& wwwPath, WWWForm form, WWWEvent wwwEvent, Error error, int key) {
  CreateWWWScript(key)->Send(wwwPath, std::move(form), std::move(wwwEvent), std::move(error));
}

void WWWManager::SendHeaders(const std::string& wwwPath, std::vector<std::uint8_t> bytes, std::map<std::string, std::string> headers,
                             WWWEvent wwwEvent, Error error, int key) {
  CreateWWWScript(key)->SendHeaders(wwwPath, std::move(bytes), std::move(headers), std::move(wwwEvent), std::move(error));
}

void WWWManager::UnLoad(int key) {
  auto it = m_wwwScripts.find(key);
  if (it == m_wwwScripts.end()) return;
  Debuger::Log(fmt::format("www manger 卸载{0}", key));
  if (WWWScript* host = it->second.Get()) {
    // Stopping the routines prevents the callbacks; the transfers themselves are cancelled in
    // WWWScript::OnDestroy.
    host->StopAllRoutines();  // each abandons its request: no callback runs
    engine::Object::Destroy(host->GetGameObject());
  }
  // With the entry gone, the next call for this key builds a new host.
  m_wwwScripts.erase(it);
}

void WWWManager::UnLoad(const std::vector<int>& keys) {
  for (int key : keys) UnLoad(key);
}
