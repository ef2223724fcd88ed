#include "render/look/material_manager.h"

#include "engine/scene/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"

TR_REGISTER_COMPONENT(MaterialManager, "MaterialManager");

void MaterialManager::Properties(engine::PropertyIO& io) {
  io.Field("generalMasterMaterial", generalMasterMaterial);
  io.Field("fragileMasterMaterial", fragileMasterMaterial);
  io.Field("fragileActiveMasterMaterial", fragileActiveMasterMaterial);
  io.Field("moverMasterMaterial", moverMasterMaterial);
  io.Field("moverAutoMasterMaterial", moverAutoMasterMaterial);
  io.Field("enemyMasterMaterial", enemyMasterMaterial);
  io.Field("ballMaterial", ballMaterial);
  io.Field("ballQuadMaterial", ballQuadMaterial);
  io.Field("ballTrailMaterial", ballTrailMaterial);
  io.Field("ballInnerMaterial", ballInnerMaterial);
  io.Field("pickupMaterial", pickupMaterial);
  io.Field("laserMaterial", laserMaterial);
  io.Field("portalMaterial", portalMaterial);
  io.Field("particleMaterial", particleMaterial);
  io.Field("finishMaterial", finishMaterial);
  io.Field("midgroundMaterial", midgroundMaterial);
  io.Field("backgroundMaterial", backgroundMaterial);
  io.Field("hudForegroundMaterial", hudForegroundMaterial);
  io.Field("hudBackgroundMaterial", hudBackgroundMaterial);
  io.Field("inGameHudMaterial", inGameHudMaterial);
  io.Field("menuOverlayMaterial", menuOverlayMaterial);
  io.Field("nextWorldRevealMaterial", nextWorldRevealMaterial);
  io.Field("propMaterial", propMaterial);
  io.Field("displayDefaultBallMaterial", displayDefaultBallMaterial);
}

const std::string& MaterialManager::MaterialAssetFor(MaterialName name) const {
  static const std::string kNone;
  switch (name) {
    case MaterialName::General: return generalMasterMaterial;
    case MaterialName::Fragile: return fragileMasterMaterial;
    case MaterialName::FragileActive: return fragileActiveMasterMaterial;
    case MaterialName::Mover: return moverMasterMaterial;
    case MaterialName::MoverAuto: return moverAutoMasterMaterial;
    case MaterialName::Enemy: return enemyMasterMaterial;
    case MaterialName::Ball: return ballMaterial;
    case MaterialName::BallQuad: return ballQuadMaterial;
    case MaterialName::BallTrail: return ballTrailMaterial;
    case MaterialName::BallInner: return ballInnerMaterial;
    case MaterialName::Pickup: return pickupMaterial;
    case MaterialName::Laser: return laserMaterial;
    case MaterialName::LaserSafe: return kNone;
    case MaterialName::Portal: return portalMaterial;
    case MaterialName::Particle: return particleMaterial;
    case MaterialName::Finish: return finishMaterial;
    case MaterialName::Midground: return midgroundMaterial;
    case MaterialName::Background: return backgroundMaterial;
    case MaterialName::HudForeground: return hudForegroundMaterial;
    case MaterialName::HudBackground: return hudBackgroundMaterial;
    case MaterialName::InGameHud: return inGameHudMaterial;
    case MaterialName::MenuOverlay: return menuOverlayMaterial;
    case MaterialName::NextWorldReveal: return nextWorldRevealMaterial;
    case MaterialName::Props: return propMaterial;
    case MaterialName::DisplayDefaultBall: return displayDefaultBallMaterial;
  }
  return kNone;
}

void MaterialManager::OnEnable() {
  if (m_materialManager && m_materialManager != this) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  m_materialManager = this;
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  TrySetup();
}

void MaterialManager::OnDestroy() {
  if (m_materialManager == this) m_materialManager = nullptr;
}

void MaterialManager::TrySetup() {
  if (isSetup) return;
  MaterialRegistry registry(false);
  for (MaterialName name : kSetupOrder) {
    // A missing asset is logged by the engine and left out; its lookups then warn.
    if (auto material = engine::Material::Find(MaterialAssetFor(name))) registry.Add(name, material);
  }
  Materials = std::move(registry);
  currentBallIndex = 0;
  isSetup = true;
}
