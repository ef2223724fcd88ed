#pragma once
// TilePool: the named parts of one pooled addition copy (an enemy, prop or pickup model placed on tiles),
// found once when the pools make the copy and kept in TilePool::additionDic under the copy's root
// transform. Binding a tile's animation rig copies these fields into the tile instead of searching the
// copy again. A plain record: the pools fill it, the animation engine reads it, neither owns the parts.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class TilePool {
 public:
  // The named parts of every pooled addition copy, under the copy's root transform; the pools fill it when
  // they make a copy, the binding of a tile's animation rig reads it.
  static inline std::unordered_map<engine::Transform*, std::shared_ptr<TilePool>> additionDic;

  TilePool() = default;

  std::map<std::string, engine::GameObject*> m_gameobjectDic;
  engine::Transform* RootTransform = nullptr;
  engine::Transform* GeoTransform = nullptr;
  engine::Transform* AdditionTransform = nullptr;
  engine::Transform* AnimTransform = nullptr;                  // the first child named with "anim"
  std::vector<engine::Transform*> AnimTransformArr;            // every child named with "anim"
  engine::Animation* newAnimTrasFromAnimation = nullptr;       // the clip player on the child "part1"
  engine::Transform* AltAnimTransform = nullptr;               // the child "altAnim"
  std::vector<engine::Transform*> AnimPartTransforms;          // the children named with "part", as found
  std::vector<engine::Transform*> AnimPartTransformsSortByNum;  // the same, by the number after "part"
  engine::Transform* ShadowTransform = nullptr;
  engine::Transform* ShadowAltTransform = nullptr;
  engine::Transform* SliderTransform = nullptr;
  engine::Transform* PickupTransform = nullptr;
  engine::AudioSource* AudioPlayer = nullptr;
  engine::AudioSource* AltAudioPlayer = nullptr;
  engine::ParticleSystem* TileParticle = nullptr;        // on the child "Particle"
  engine::ParticleSystem* AnimParticleSystem = nullptr;  // on the child "particles"
  std::vector<engine::Transform*> ParticeSystems;        // the children "tx_shensuo" (extend tiles)
};
