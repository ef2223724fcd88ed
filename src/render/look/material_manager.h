#pragma once
// The keeper of the world's look. Everything in the world draws with a small set of shared master materials
// (tiles, enemies, pickups, scenery, the ball, the background, the HUD plates); this component registers
// them under their `MaterialName` once, gives them the shaders of the device's tier, and recolours them
// with the colour themes. It is one component on one process-long scene object; all its state is static.
//
// The registry `Materials` is the door the rest of the game reads: `Materials[MaterialName::Enemy]` is the
// shared material every enemy draws with. It lives in this header alone, so the track below can read it
// without linking the look.

#include <memory>
#include <string>

#include "collections/smart_dict.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "render/material_name.h"

namespace engine {
class PropertyIO;
}

class MaterialManager : public engine::Component {
 public:
  using MaterialRegistry = ArrayUtils::SmartDict<MaterialName, std::shared_ptr<engine::Material>>;

  // The one live instance; null until the component is enabled.
  static inline MaterialManager* m_materialManager = nullptr;
  // Set-up has run; the loading controller clears it to repeat set-up after a content check.
  static inline bool isSetup = false;
  // The master-material registry, no duplicate keys. `LaserSafe` is never registered: looking it up logs
  // the registry's missing-key warning and answers no material.
  static inline MaterialRegistry Materials{false};

  // The master materials in the order set-up registers them (every `MaterialName` but `LaserSafe`).
  static constexpr MaterialName kSetupOrder[] = {
      MaterialName::General,       MaterialName::Fragile,       MaterialName::FragileActive,
      MaterialName::Mover,         MaterialName::MoverAuto,     MaterialName::Enemy,
      MaterialName::Midground,     MaterialName::Background,    MaterialName::Pickup,
      MaterialName::Finish,        MaterialName::Laser,         MaterialName::Portal,
      MaterialName::Particle,      MaterialName::HudForeground, MaterialName::HudBackground,
      MaterialName::InGameHud,     MaterialName::MenuOverlay,   MaterialName::NextWorldReveal,
      MaterialName::Ball,          MaterialName::BallQuad,      MaterialName::BallTrail,
      MaterialName::BallInner,     MaterialName::Props,         MaterialName::DisplayDefaultBall,
  };

  // The registry built from the material assets "Materials/<name>" of the package, each under the
  // `MaterialName` of the same spelling, in set-up order. An asset that is missing is logged by the
  // engine and left out. Without a scene object (tests, tools) this is the whole set-up.
  static MaterialRegistry RegistryFromAssets() {
    MaterialRegistry registry(false);
    for (MaterialName name : kSetupOrder) {
      if (auto material = engine::Material::Find(material_names::Name(name))) registry.Add(name, material);
    }
    return registry;
  }

  // ---- scene configuration: the material asset registered under each name -----------------------------
  std::string generalMasterMaterial = "General";
  std::string fragileMasterMaterial = "Fragile";
  std::string fragileActiveMasterMaterial = "FragileActive";
  std::string moverMasterMaterial = "Mover";
  std::string moverAutoMasterMaterial = "MoverAuto";
  std::string enemyMasterMaterial = "Enemy";
  std::string ballMaterial = "Ball";
  std::string ballQuadMaterial = "BallQuad";
  std::string ballTrailMaterial = "BallTrail";
  std::string ballInnerMaterial = "BallInner";
  std::string pickupMaterial = "Pickup";
  std::string laserMaterial = "Laser";
  std::string portalMaterial = "Portal";
  std::string particleMaterial = "Particle";
  std::string finishMaterial = "Finish";
  std::string midgroundMaterial = "Midground";
  std::string backgroundMaterial = "Background";
  std::string hudForegroundMaterial = "HudForeground";
  std::string hudBackgroundMaterial = "HudBackground";
  std::string inGameHudMaterial = "InGameHud";
  std::string menuOverlayMaterial = "MenuOverlay";
  std::string nextWorldRevealMaterial = "NextWorldReveal";
  std::string propMaterial = "Props";
  std::string displayDefaultBallMaterial = "DisplayDefaultBall";

  void Properties(engine::PropertyIO& io);

  // The first enabled instance becomes the live one, survives scene changes and sets up; a second one
  // destroys its own object.
  void OnEnable() override;
  // The live instance leaves with its object (the end of the process, or a test's scene).
  void OnDestroy() override;
  // The one-time set-up; nothing while `isSetup` is true. A repeated set-up builds a new registry over
  // the same material assets.
  void TrySetup();
  // The material asset configured for a name; "" for `LaserSafe`.
  const std::string& MaterialAssetFor(MaterialName name) const;

  // Downloaded-content mode (not in use in this build).
  bool IsReadVxr() const { return false; }
  void SetinitialTextures(bool) {}

  // ---- the menu's recolouring and cross-fade, not yet driving the materials ------------------------------
  static inline bool bIgnoreApplyTexture = false;
  static inline int m_startingColor = 0;
  static inline float m_recolorPercent = 0.0f;
  static inline float m_lerpAmount = 0.0f;
  static inline int m_recolorFrom = 0, m_recolorTo = 0;

  static void Initialize(int startingColorNumber) { m_startingColor = startingColorNumber; }
  static void StartSmartRecolor(int fromWorldIndex, int toWorldIndex) {
    m_recolorFrom = fromWorldIndex;
    m_recolorTo = toWorldIndex;
  }
  static void Recolor(float percent) { m_recolorPercent = percent; }
  static void MenuEndRecolor() { m_recolorPercent = 1.0f; }
  static void StartSmartLerping(int fromWorldIndex, int toWorldIndex, bool) {}
  static void UpdateLerping(float amount) { m_lerpAmount = amount; }

  // The ball's regular look: the world texture set of its textured material and the colour "_ColorD" of its
  // material; the shield blink changes the look and puts these back.
  static inline int currentBallIndex = 0;
  static inline engine::Color currentBallColor{1.0f, 1.0f, 1.0f, 1.0f};
  static inline int m_ballIndex = 0;
  static inline engine::Color m_ballColor{1.0f, 1.0f, 1.0f, 1.0f};
  static void SetBallIndex(int i) { m_ballIndex = i; }
  static void setBallColor(float r, float g, float b, float a) { m_ballColor = engine::Color(r, g, b, a); }
};
