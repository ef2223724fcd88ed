/*
 * Ties each object's lifetime to its handle record and forwards destruction to the scene that owns
 * the object. Where no scene is found, as for a component not yet added to an object, both destroy
 * calls do nothing.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
uint64_t g_nextInstanceId = 1;

Scene* SceneOf(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetScene();
  if (auto* c = dynamic_cast<Component*>(object)) return c->GetGameObject() ? c->GetGameObject()->GetScene() : nullptr;
  return nullptr;
}
}  // namespace

Object::Object() : m_life(new LifeBlock()), m_instanceId(g_nextInstanceId++) {}

Object::~Object() {
  // Must precede Release, which may delete the record; handles that outlive the object keep it and
  // read null.
  MarkGone();
  LifeBlock::Release(m_life);
}

void Object::MarkGone() { m_life->alive = false; }

void Object::Destroy(Object* object, float delaySeconds) {
  if (!object) return;
  if (Scene* scene = SceneOf(object)) scene->Destroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  if (Scene* scene = SceneOf(object)) scene->DestroyImmediate(object);
}

}  // namespace engine
