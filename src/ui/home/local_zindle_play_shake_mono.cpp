/*
 * Turns an accumulated frame time into a rotation: a sine wiggle, then rest, then a restart.
 */
#include "ui/home/local_zindle_play_shake_mono.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/time/time.h"

void LocalZindlePlayShakeMono::Awake() { mTransform = GetTransform(); }

void LocalZindlePlayShakeMono::Update() {
  engine::Transform* t = mTransform.Get();
  if (!t) return;
  mShakeTime += engine::Time::DeltaTime();
  if (mShakeTime < kShakeSeconds) {
    t->SetLocalEulerAngles({0, 0, 5.0f * std::sin(40.0f * mShakeTime)});
  } else if (mShakeTime < kCycleSeconds) {
    // The last wiggling frame can leave a tilt, so rest sets the rotation outright.
    t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  } else {
    mShakeTime = 0.0f;
  }
}
