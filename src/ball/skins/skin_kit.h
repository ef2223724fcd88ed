#pragma once
// What the ball skins share beyond BallBase: finding a template's parts by name (a part the template lacks
// is logged once, when the skin is built, and the steps that use it are skipped), playing role clips,
// particles and sounds, reading curve holders, and reporting a death with a skin on trial.

#include <string>
#include <string_view>

#include "app/framework/view_tools.h"
#include "ball/ball_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class AnimationCurveForBall;

namespace skin_kit {

// The name map of one tree (the tree's root and every descendant), for one build of a skin.
class Parts {
 public:
  // `owner` names the skin in the log lines.
  Parts(engine::GameObject* root, std::string owner);

  // The object of that name, or null (logged once per name for this map).
  engine::GameObject* Object(const std::string& name);
  // The first T on the object of that name, or null (logged when the object or the component is missing).
  template <class T>
  T* Get(const std::string& name) {
    engine::GameObject* object = Object(name);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) Missing(name + " (component)");
    return component;
  }
  // The object at a slash-separated path below the root, or null (logged).
  engine::GameObject* Path(const std::string& path);
  bool Empty() const { return m_map.empty(); }

 private:
  void Missing(const std::string& what);
  ViewTools::NameMap m_map;
  engine::GameObject* m_root = nullptr;
  std::string m_owner;
};

// Activates or deactivates a part; nothing for none.
void SetShown(engine::GameObject* object, bool shown);
inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) { SetShown(object.Get(), shown); }
// Sets the clip's wrap mode and plays it; nothing without a player (an unknown clip is logged by it).
void PlayClip(engine::Animation* animation, std::string_view clip, engine::WrapMode wrap);
inline void PlayOnce(engine::Animation* animation, std::string_view clip) {
  PlayClip(animation, clip, engine::WrapMode::Once);
}
inline void PlayLoop(engine::Animation* animation, std::string_view clip) {
  PlayClip(animation, clip, engine::WrapMode::Loop);
}
// Shows the particle system's object and plays it; stops it.
void PlayParticles(engine::ParticleSystem* particles);
void StopParticles(engine::ParticleSystem* particles);
// A skin's sound plays while sound effects are on and the run has not switched its sounds off.
bool SkinSoundsOn();
void PlaySkinSound(engine::AudioSource* source);
// Plays on the player's sound switch alone (the shield-break sounds of the shield and song balls).
void PlayIfSoundOn(engine::AudioSource* source);
// The holder's curve at t; 0 without one.
float CurveAt(const AnimationCurveForBall* holder, float t);
// The death report of a skin on trial: CC_RECORD_TEST_BALL with the type as an integer.
void ReportDeath(BallManager::BallType type);

}  // namespace skin_kit
