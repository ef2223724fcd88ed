/*
 * Plays a burst as two stages that share one countdown, animTimer: Emit loads it with the burst
 * time, Update reloads it with the fade time when the burst ends, and Reset closes the cycle after
 * the fade. The emitting flag gates the whole cycle, while exploding and fading choose the stage.
 */
#include "ball/firework.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"
#include "util/scene/float_anim.h"

TR_REGISTER_COMPONENT(Firework, "Firework");

void Firework::Properties(engine::PropertyIO& io) {
  io.Field("explodeTime", explodeTime);
  io.Field("growRate", growRate);
  io.Field("fadeTime", fadeTime);
}

void Firework::OnEnable() {
  explodeSize = GetTransform()->LocalScale().x;
  if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->GetMaterial();
  Reset();
}

void Firework::emit(bool on) {
  if (on) {
    Emit();
  } else {
    Reset();
  }
}

void Firework::Reset() {
  // The zero scale is what hides the sprite, since the alpha goes back to 1 here for the next
  // burst.
  GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  if (material) {
    material->SetFloat(explodeFloatName, 0.0f);
    material->SetFloat(fadeFloatName, 1.0f);
  }
  emitting = false;
  exploding = false;
  growing = false;
  fading = false;
}

void Firework::Emit() {
  if (emitting) return;
  emitting = exploding = growing = true;
  fading = false;
  animTimer = explodeTime;
  if (engine::Camera* camera = engine::Camera::Main()) {
    GetTransform()->LookAt(camera->GetTransform());
    GetTransform()->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), 180.0f);
  }
}

void Firework::Update() {
  if (!emitting) return;
  float t = 0.0f;
  if (exploding) {
    const bool done = FloatAnim::AnimElapsed(&animTimer, explodeTime, &t);
    const float e = std::sin(t * FloatAnim::HalfPi);
    if (material) material->SetFloat(explodeFloatName, done ? 1.0f : e);
    if (growing) {
      // Growth follows the eased value, not time: with growRate 0.5, e = 0.25 gives half of
      // explodeSize, and the size is full at e = 0.5, which the sine reaches a third of the way
      // through. A growRate of zero or less gives full size at once and avoids the division.
      float g = growRate > 0.0f ? e / growRate : 1.0f;
      if (g >= 1.0f) {
        growing = false;
        g = 1.0f;
      }
      GetTransform()->SetLocalScale(engine::Vector3(g * explodeSize));
    }
    if (done) {
      exploding = false;
      fading = true;
      animTimer = fadeTime;
    }
    // The fade waits for the next frame, so it starts on a full countdown.
    return;
  }
  if (fading) {
    const bool done = FloatAnim::AnimElapsed(&animTimer, fadeTime, &t);
    const float e = std::sin(t * FloatAnim::HalfPi);
    if (material) material->SetFloat(fadeFloatName, 1.0f - e);
    if (done) Reset();
  }
}
