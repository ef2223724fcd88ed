#pragma once
// LocalZindlePlayShakeMono: shakes the button it sits on to draw the eye. Each 2 s cycle is five full wiggles
// of ±5 degrees about the object's Z axis in its first π/4 s (5·sin(40·t) degrees, which ends exactly at rest),
// then the object stays at rest. Runs on the frame time.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Transform;
}

class LocalZindlePlayShakeMono : public engine::Component {
 public:
  static constexpr float kShakeSeconds = 0.7853982f;  // π/4
  static constexpr float kCycleSeconds = 2.0f;

  void Awake() override;
  void Update() override;
  float ShakeTime() const { return mShakeTime; }

 private:
  engine::Handle<engine::Transform> mTransform;
  float mShakeTime = 0.0f;
};
