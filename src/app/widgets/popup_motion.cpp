/*
 * Both motions go through one clip player, which is stopped before the next clip starts. Hiding
 * measures the hide clip and passes that length to a routine that outlasts the clip and then
 * destroys the object.
 */
#include "app/widgets/popup_motion.h"

#include "engine/render/animation.h"
#include "engine/templates/component_registry.h"


void PopupMotion::OnEnable() { PlayShow(); }

void PopupMotion::PlayShow() {
  engine::Animation* player = animationController.Get();
  if (!player) return;
  player->Stop();
  player->Play(animationShow);
}

void PopupMotion::PlayHide() {
  engine::Animation* player = animationController.Get();
  if (!player) return;
  player->Stop();
  player->Play(animationHide);
  StartRoutine(ClosePopUP(TimeHide()));
}

float PopupMotion::TimeHide() const {
  engine::Animation* player = animationController.Get();
  engine::AnimationState* state = player ? player->GetState(animationHide) : nullptr;
  // With a player but no such state PlayHide still starts ClosePopUP, with a wait of 0 seconds, so
  // the object goes away without a motion.
  return state ? state->Length() : 0.0f;
}

engine::Routine PopupMotion::ClosePopUP(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  engine::Object::Destroy(GetGameObject());
}

void PopupMotion::Properties(engine::PropertyIO& io) {
  io.Field("animationController", animationController);
  io.Field("animationShow", animationShow);
  io.Field("animationHide", animationHide);
}
