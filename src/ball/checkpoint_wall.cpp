/*
 * Restarts a wall's line tweens as the ball comes near, and plays its effect, sparks and sound as
 * the ball goes through. Both routines look the parts up by name on each call and keep no state
 * between calls. The wall itself must not be null.
 */
#include "ball/checkpoint_wall.h"

#include <cmath>

#include "ball/ball.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/tweens.h"
#include "runstate/run_state.h"
#include "save/records/user_settings.h"
#include "util/scene/transform_utils.h"

namespace checkpoint_wall {

namespace {
constexpr const char* kLines[] = {"line (1)", "line (2)"};
}  // namespace

void RewindLines(engine::GameObject* wall, bool play) {
  for (const char* name : kLines) {
    engine::Transform* line = TransformUtils::FindChild(wall->GetTransform(), name);
    if (!line) continue;
    for (engine::TweenScale* tween : line->GetGameObject()->GetComponents<engine::TweenScale>()) {
      tween->ResetToBeginning();
      if (play) tween->PlayForward();
    }
  }
}

void PlayPass(engine::GameObject* wall, bool runStarted) {
  engine::Transform* root = wall->GetTransform();
  if (engine::Transform* effect = TransformUtils::FindChild(root, "tx_chenkpoint_after")) {
    engine::Vector3 p = effect->LocalPosition();
    // The fraction is dropped towards zero before the shift: x 3.7 gives 3 - 2 = 1, and x -0.5
    // gives 0 - 2 = -2. The effect's own y and z stay as they are.
    p.x = std::trunc(Ball::Position.x) - 2.0f;
    effect->SetLocalPosition(p);
  }
  if (engine::Transform* sparks = TransformUtils::FindChild(root, "lizi")) {
    if (auto* particles = sparks->GetGameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  if (engine::Transform* sound = TransformUtils::FindChild(root, "sound")) {
    auto* source = sound->GetGameObject()->GetComponent<engine::AudioSource>();
    if (source && UserSettings::IsSoundOn() && !RunView::DisableSounds() && runStarted) source->Play();
  }
}

}  // namespace checkpoint_wall
