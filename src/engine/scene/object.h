#pragma once
// The base of everything the scene owns (game objects and their components): a weak-handle record,
// an instance id, and the two ways of destroying (at the end of the frame, or at once).

#include <cstdint>

#include "engine/scene/handle.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // A number unique within the process, never reused.
  uint64_t InstanceId() const { return m_instanceId; }

  // True from the moment destruction was asked for (Destroy) until the object is gone; handles still read
  // the object as alive in between, as the object still takes part in the rest of the frame.
  bool IsDestroying() const { return m_destroying; }

  // Destroys a game object (with its children and components) or a single component at the end of the
  // current frame; with a positive delay, at the end of the frame in which that much game time has passed.
  // Null is ignored; asking twice is harmless.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  // Destroys at once: on-disable and on-destroy run before this returns and handles read as gone.
  static void DestroyImmediate(Object* object);

  // The handle record; used by Handle<T>.
  LifeBlock* LifeRecord() const { return m_life; }

 protected:
  friend class Scene;
  // Marks the object dead for every handle. Called by the owner just before the C++ object goes away.
  void MarkGone();

  bool m_destroying = false;

 private:
  LifeBlock* m_life;
  uint64_t m_instanceId;
};

}  // namespace engine
