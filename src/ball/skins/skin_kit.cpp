/*
 * Finds a skin's parts and wraps the engine calls made on them. A missing part is logged and
 * returned as null, and the helpers skip null, so a skin with an incomplete model still runs.
 */
#include "ball/skins/skin_kit.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "ball/ball_base.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "save/records/user_settings.h"

namespace skin_kit {

Parts::Parts(engine::GameObject* root, std::string owner) : m_root(root), m_owner(std::move(owner)) {
  // The map is collected once, so Object does not see children added later; a null root leaves it
  // empty.
  if (root) m_map = ViewTools::CollectAllGameObjects(root);
}

void Parts::Missing(const std::string& what) {
  Debuger::LogWarning(fmt::format("BALL: {0}: the template has no part \"{1}\"; its steps are skipped", m_owner, what));
}

engine::GameObject* Parts::Object(const std::string& name) {
  if (engine::GameObject* found = ViewTools::FindObject(m_map, name)) return found;
  Missing(name);
  return nullptr;
}

engine::GameObject* Parts::Path(const std::string& path) {
  // Path searches the live hierarchy from the root, not the collected map.
  if (m_root) {
    if (engine::Transform* found = m_root->GetTransform()->Find(path)) return found->GetGameObject();
  }
  Missing(path);
  return nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlayClip(engine::Animation* animation, std::string_view clip, engine::WrapMode wrap) {
  if (!animation) return;
  if (engine::AnimationState* state = animation->GetState(clip)) state->SetWrap(wrap);
  animation->Play(clip);
}

void PlayParticles(engine::ParticleSystem* particles) {
  if (!particles) return;
  // Shows the object first, because a skin may have hidden it, as ShieldTwin does with its star.
  particles->GetGameObject()->SetActive(true);
  particles->Play();
}

void StopParticles(engine::ParticleSystem* particles) {
  if (particles) particles->Stop();
}

bool SkinSoundsOn() { return UserSettings::IsSoundOn() && !RunView::DisableSounds(); }

void PlaySkinSound(engine::AudioSource* source) {
  if (source && SkinSoundsOn()) source->Play();
}

// Unlike PlaySkinSound, this ignores RunView::DisableSounds.
void PlayIfSoundOn(engine::AudioSource* source) {
  if (source && UserSettings::IsSoundOn()) source->Play();
}

// A missing curve reads as 0: the shield's grow-in then stays at power 0 and scale 0, while its
// burst stays at power 2 and scale 1 until hidden.
float CurveAt(const AnimationCurveForBall* holder, float t) { return holder ? holder->mAnimationCurve.Evaluate(t) : 0.0f; }

void ReportDeath(BallManager::BallType type) {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_RECORD_TEST_BALL, static_cast<int>(type));
}

}  // namespace skin_kit
