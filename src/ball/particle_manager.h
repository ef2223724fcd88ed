#pragma once
// ParticleManager: the bursts that mark what happens on the track (a gem, crown or box taken, a death, a
// finish). A burst is a pooled template of the kind `PrefabType::Particles`, lent from its pool, put on the
// target under the scene object "_Explosions", its particles and burst sprites (Firework) fired once.
// ParticleRecycler, on every burst, gives it back to its pool, hidden, once it has played out, and at the
// latest defaultDestructionTime seconds after its detonation. All state is class-wide.

#include <optional>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "track/prefab_name.h"
#include "util/scene/time_peices.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class Firework;

class ParticleManager : public engine::Component {
 public:
  static constexpr const char* explosionsParentName = "_Explosions";

  // Where explosions go when no target is given: the run sets it to the ball.
  static void Initialize(engine::Transform* target);

  static void Detonate(PrefabName explosionType);
  // At an object; nothing when the object is missing.
  static void Detonate(PrefabName explosionType, engine::GameObject* target);
  static void Detonate(PrefabName explosionType, engine::Transform* target);
  // The colour is accepted and has no effect.
  static void Detonate(PrefabName explosionType, const engine::Color& explosionColor);
  static void Detonate(PrefabName explosionType, engine::GameObject* target, const engine::Color& explosionColor);
  static void Detonate(PrefabName explosionType, engine::Transform* target, const engine::Color& explosionColor);

  // The common step: refused with an error before Initialize or for a name without a particle template.
  static void DetonateExplosion(PrefabName explosionType, engine::Transform* target,
                                std::optional<engine::Color> explosionColor);
  // Whether the geometry pools hold a particle template under that name.
  static bool ExplosionIsValid(PrefabName explosionType);

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

  static inline engine::Handle<engine::Transform> defaultTarget;
  static inline engine::Handle<engine::Transform> explosionsParent;
  static inline bool initialized = false;
};

class ParticleRecycler : public engine::Component {
 public:
  // The longest a burst stays out of its pool, in seconds.
  static inline float defaultDestructionTime = 3.0f;

  void Initialize(PrefabName mPrefabName);
  void Update() override;

  TimePeices::Ticker destructionTimer{defaultDestructionTime};
  bool initialized = false;
  bool destructionOrdered = false;
  PrefabName prefabName = PrefabName::Null;

 private:
  // No particle system of the burst is alive and no burst sprite is still showing.
  bool HasPlayedOut();

  // The burst's particle systems and burst sprites, gathered at its first check after a detonation
  // rather than searched for among its children on every frame it is out.
  std::vector<engine::Handle<engine::ParticleSystem>> m_particles;
  std::vector<engine::Handle<Firework>> m_fireworks;
  bool m_gathered = false;
};
