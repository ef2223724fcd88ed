/*
 * Runs one pooled text through its rise and fade. Initialize records the pose, size and colours,
 * places the text at the target and starts the timer; Update moves and fades it each frame, then
 * restores what was recorded and gives the object back to its pool. Until the next Initialize,
 * Update does nothing.
 */
#include "ball/collection_text_animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/component_registry.h"
#include "render/pools/buffer_manager.h"
#include "util/math/math_utils.h"
#include "util/scene/float_anim.h"

TR_REGISTER_COMPONENT(CollectionTextAnimator, "CollectionTextAnimator");

void CollectionTextAnimator::Initialize(engine::Transform* target, const PrefabID& id, int oneUpAmmount,
                                        float oneUpExtraScale) {
  engine::Transform* self = GetTransform();
  prefabId = id;
  // Recorded before the move to the target, since this is the pose Update puts back at the end.
  onEndPosition = self->Position();
  onEndRotation = self->Rotation();
  if (target) self->SetPosition(target->Position());
  startPosition = self->Position();
  endPosition = startPosition;
  endPosition.z -= riseDistance;
  riseTimer = TimePeices::Timer(riseTime);
  collectionText = GetComponentInChildren<engine::TextMesh>(true);
  if (collectionText) {
    collectionTextColor = collectionText->GetColor();
    collectionTextColor.a = 1.0f;
    collectionText->SetColor(collectionTextColor);
    collectionText->SetText(fmt::format("+{0}", oneUpAmmount));
  }
  // One parent serves all the texts; whichever text finds the handle empty creates it.
  if (!collectionTextParent) {
    collectionTextParent = engine::GameObject::Create(collectionTextParentName)->GetTransform();
  }
  self->SetParent(collectionTextParent.Get(), true);
  if (collectionText) {
    // The size must be read before it is enlarged, or the template's own size could not be
    // restored.
    startingCharacterSize = collectionText->CharacterSize();
    collectionText->SetCharacterSize(MathUtils::FromPercent(oneUpExtraScale, startingCharacterSize, maxCharacterSize));
  }
  // The plate under the text (any other renderer of the object) starts in its own colour each time.
  if (!platesFound) {
    platesFound = true;
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
      if (renderer != collectionText) plates.emplace_back(renderer, renderer->AnimatedColor());
    }
  }
  for (const auto& [plate, colour] : plates) plate->SetAnimatedColor(colour);
  state = State::Activated;
  if (engine::Camera* camera = engine::Camera::Main()) mTransform = camera->GetTransform();
}

void CollectionTextAnimator::Update() {
  if (state != State::Activated) return;
  riseTimer.Update();
  engine::Transform* self = GetTransform();
  if (!riseTimer.HasElapsed) {
    // At s = 0.5 the text is 1.25 units up with alpha 0.5, and a plate of alpha 0.8 shows at 0.4.
    const float s = FloatAnim::Smooth(riseTimer.PercentElapsed(), false, true);
    self->SetPosition(startPosition + (endPosition - startPosition) * std::clamp(s, 0.0f, 1.0f));
    if (collectionText) {
      collectionText->SetColor({collectionTextColor.r, collectionTextColor.g, collectionTextColor.b, 1.0f - s});
    }
    for (const auto& [plate, colour] : plates) plate->SetAnimatedColor({colour.r, colour.g, colour.b, colour.a * (1.0f - s)});
    return;
  }
  self->SetPosition(onEndPosition);
  self->SetRotation(onEndRotation);
  // The text's alpha is not restored here; Initialize sets it to 1 on the next use.
  if (collectionText) collectionText->SetCharacterSize(startingCharacterSize);
  for (const auto& [plate, colour] : plates) plate->SetAnimatedColor(colour);
  state = State::DeActivated;
  // Comes last, because from here on the object belongs to the pool.
  BufferManager::GiveGeo(self, prefabId, false);
}
