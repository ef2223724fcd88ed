#pragma once
// The scene components of which one serves the whole process (the bridges to the platform and to the
// services): the first one enabled is kept across scene changes, and a later copy, as another scene that
// holds one is loaded, destroys its own object.

#include "engine/scene/game_object.h"

// Called from the component's OnEnable: makes self the live one when there is none, keeps its object across
// scene changes and answers true. A copy destroys its object, and the live one enabled again changes
// nothing; both answer false.
template <class T>
bool KeepFirstComponent(T* self, T*& live) {
  if (live == self) return false;
  if (live) {
    engine::Object::Destroy(self->GetGameObject());
    return false;
  }
  live = self;
  if (engine::GameObject* object = self->GetGameObject()) engine::GameObject::DontDestroyOnLoad(object);
  return true;
}
