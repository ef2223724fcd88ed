/*
 * Fires pooled bursts and sees them home again. Every Detonate form ends in DetonateExplosion,
 * which borrows a burst, places it, arms the ParticleRecycler on it and starts its effects. From
 * then on the manager keeps no hold on the burst: the recycler's own Update watches it and returns
 * it to its pool. ParticleManager::Initialize has to run before the first detonation.
 */
#include "ball/particle_manager.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "ball/firework.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "render/pools/buffer_manager.h"
#include "util/math/error_strings.h"
#include "util/scene/transform_utils.h"

void ParticleManager::Initialize(engine::Transform* target) {
  defaultTarget = target;
  initialized = true;
}

// The default target is held by handle, so once that object is gone this passes null and the burst
// goes off unaligned.
void ParticleManager::Detonate(PrefabName explosionType) { DetonateExplosion(explosionType, defaultTarget.Get(), std::nullopt); }

void ParticleManager::Detonate(PrefabName explosionType, engine::GameObject* target) {
  if (!target) return;
  DetonateExplosion(explosionType, target->GetTransform(), std::nullopt);
}

// A null transform does not stop the burst, unlike a null object in the overload above; it only
// skips the alignment.
void ParticleManager::Detonate(PrefabName explosionType, engine::Transform* target) {
  DetonateExplosion(explosionType, target, std::nullopt);
}

void ParticleManager::Detonate(PrefabName explosionType, const engine::Color& explosionColor) {
  DetonateExplosion(explosionType, defaultTarget.Get(), explosionColor);
}

void ParticleManager::Detonate(PrefabName explosionType, engine::GameObject* target, const engine::Color& explosionColor) {
  if (!target) return;
  DetonateExplosion(explosionType, target->GetTransform(), explosionColor);
}

void ParticleManager::Detonate(PrefabName explosionType, engine::Transform* target, const engine::Color& explosionColor) {
  DetonateExplosion(explosionType, target, explosionColor);
}

bool ParticleManager::ExplosionIsValid(PrefabName explosionType) {
  const BufferManager::PrefabGroup* group = BufferManager::FindGroup(PrefabType::Particles);
  return group && group->count(explosionType) > 0;
}

void ParticleManager::DetonateExplosion(PrefabName explosionType, engine::Transform* target,
                                        std::optional<engine::Color>) {
  if (!initialized) {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized("Detonate", "ParticleManager"));
    return;
  }
  if (!ExplosionIsValid(explosionType)) {
    std::string message = fmt::format("Error DTN_UFE - attempt to detonate undefined explosion type: {0}",
                                      prefab_names::Name(explosionType));
    if (target) message += fmt::format(" at {0}", target->GetGameObject()->Name());
    Debuger::LogError(message);
    return;
  }
  engine::Transform* burst = BufferManager::GetGeo(PrefabType::Particles, explosionType);
  if (!burst) return;
  if (target) TransformUtils::Align(burst, target);
  engine::GameObject* object = burst->GetGameObject();
  // A burst on its first loan gets its recycler here, and later loans find it already attached and
  // only arm it again.
  auto* recycler = object->GetComponent<ParticleRecycler>();
  if (!recycler) recycler = object->AddComponent<ParticleRecycler>();
  recycler->Initialize(explosionType);
  // The parent is made on first use, and made again if its handle has emptied because the object
  // was destroyed.
  if (!explosionsParent) {
    explosionsParent = engine::GameObject::Create(explosionsParentName)->GetTransform();
  }
  burst->SetParent(explosionsParent.Get(), true);
  // The burst's particles start afresh, and each burst sprite fires once.
  for (auto* particles : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->Stop(false);
    particles->Clear(false);
    particles->Play(false);
  }
  for (Firework* firework : object->GetComponentsInChildren<Firework>(true)) firework->emit(true);
}


// Arms the recycler for one loan. The name is kept because Update needs it to build the id of the
// pool that the burst goes back to.
void ParticleRecycler::Initialize(PrefabName mPrefabName) {
  prefabName = mPrefabName;
  initialized = true;
  destructionOrdered = false;
  m_gathered = false;  // a burst taken from its pool again may have been changed meanwhile
  destructionTimer.ResetAll();
}

// Children destroyed since they were gathered read as empty handles and count as finished, so they
// cannot hold the burst back.
bool ParticleRecycler::HasPlayedOut() {
  if (!m_gathered) {
    m_gathered = true;
    m_particles.clear();
    m_fireworks.clear();
    for (auto* particles : GetComponentsInChildren<engine::ParticleSystem>(true)) m_particles.emplace_back(particles);
    for (Firework* firework : GetComponentsInChildren<Firework>(true)) m_fireworks.emplace_back(firework);
  }
  for (const auto& particles : m_particles) {
    if (particles && particles->IsAlive()) return false;
  }
  for (const auto& firework : m_fireworks) {
    if (firework && firework->emitting) return false;
  }
  return true;
}

void ParticleRecycler::Update() {
  if (!initialized) return;
  // The first frame after a detonation only starts the count: the burst has not been seen yet.
  if (!destructionOrdered) {
    destructionOrdered = true;
    // Restarting here leaves the time between the detonation and this first update out of the
    // count.
    destructionTimer.ResetAll();
    return;
  }
  // The time limit wins over effects that are still running. A looping particle system goes back
  // this way, and so does a Firework with its default times, which needs 1 + 3 = 4 seconds against
  // the default limit of 3.
  const bool timeUp = destructionTimer.Tick() || destructionTimer.Ticks > 0;
  if (!timeUp && !HasPlayedOut()) return;
  // Disarmed before the return, so a further Update cannot give the same burst back twice; the
  // next detonation arms it again.
  initialized = false;
  BufferManager::GiveGeo(GetTransform(), PrefabID(PrefabType::Particles, prefabName), true);
}
