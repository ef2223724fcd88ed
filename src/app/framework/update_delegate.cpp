/*
 * Finds or adds an object's delegate and passes the frame calls on to the callbacks that are set;
 * calling an empty std::function would throw.
 */
#include "app/framework/update_delegate.h"

#include "engine/templates/component_registry.h"


UpdateDelegate* UpdateDelegate::Get(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* existing = object->GetComponent<UpdateDelegate>()) return existing;
  return object->AddComponent<UpdateDelegate>();
}

void UpdateDelegate::Update() {
  if (m_onUpdate) m_onUpdate();
}

void UpdateDelegate::LateUpdate() {
  if (m_onLateUpdate) m_onLateUpdate();
}
