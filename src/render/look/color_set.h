#pragma once
// One colour theme of the world: the interface colours of the menus and the HUD, the ball's, the enemies'
// and the pickups' colours and shading, the two fogs with their distances, the camera background, the
// score colour and the colours of the ball's glowing inside. A theme never changes after construction; it
// is shared as a `ColorSetPtr`, and within it `Camera` is the `BackgroundFog` object itself and
// `EnergyParticles` is the `EnergyColors` array itself.

#include <array>
#include <memory>

#include "render/look/smart_color.h"

class ColorSet;
using ColorSetPtr = std::shared_ptr<const ColorSet>;

class ColorSet {
 public:
  using Value = SmartColor::Value;
  using ColorArray = std::array<Value, 5>;

  // The score colour is the foreground fog blended this far toward white.
  static constexpr float ScoreBrightness = 0.65f;
  // The alphas of the energy particle entries, high to low energy.
  static constexpr std::array<float, 5> EnergyParticleAlphas = {0.0f, 1.0f, 0.6666f, 0.3333f, 0.0f};
  // The alpha bytes of the pickup particle entries.
  static constexpr std::array<int, 5> PickupParticleAlphaBytes = {0, 128, 128, 128, 0};

  // Every colour is three bytes R, G, B, named after its property.
  ColorSet(int primaryR, int primaryG, int primaryB, int secondaryR, int secondaryG, int secondaryB,
           int guiLightR, int guiLightG, int guiLightB, int guiLightAltR, int guiLightAltG, int guiLightAltB,
           int guiMidR, int guiMidG, int guiMidB, int guiMidAltR, int guiMidAltG, int guiMidAltB, int guiDarkR,
           int guiDarkG, int guiDarkB, int guiButtonTextR, int guiButtonTextG, int guiButtonTextB, int guiRevealR,
           int guiRevealG, int guiRevealB, int guiOverlayR, int guiOverlayG, int guiOverlayB, float guiOverlayAlpha,
           int energyHighR, int energyHighG, int energyHighB, int energyR, int energyG, int energyB, int energyLowR,
           int energyLowG, int energyLowB, int pickupDiffR, int pickupDiffG, int pickupDiffB, int pickupReflR,
           int pickupReflG, int pickupReflB, int pickupParticles0R, int pickupParticles0G, int pickupParticles0B,
           int pickupParticles1R, int pickupParticles1G, int pickupParticles1B, int pickupParticles2R,
           int pickupParticles2G, int pickupParticles2B, int pickupParticles3R, int pickupParticles3G,
           int pickupParticles3B, int pickupParticles4R, int pickupParticles4G, int pickupParticles4B, int ballDiffR,
           int ballDiffG, int ballDiffB, int ballSpecR, int ballSpecG, int ballSpecB, int ballSpecAmbiR,
           int ballSpecAmbiG, int ballSpecAmbiB, int backgroundFogR, int backgroundFogG, int backgroundFogB,
           int foregroundFogR, int foregroundFogG, int foregroundFogB, int enemySpecR, int enemySpecG, int enemySpecB,
           float enemySpecular, float enemyGloss, int fogStart, int fogEnd);

  SmartColorPtr Primary, Secondary, GuiLight, GuiLightAlt, GuiMid, GuiMidAlt, GuiDark, GuiButtonText, GuiReveal,
      GuiOverlay;
  float GuiOverlayAlpha;
  SmartColorPtr BallDiff, BallSpec, BallSpecAmbi, EnemySpec;
  float EnemySpecAmnt, EnemyGloss;
  SmartColorPtr PickupDiff, PickupSpec, PickupRefl;
  SmartColorPtr BackgroundFog, ForegroundFog, Camera, Score;
  int FogStart, FogEnd;
  SmartColorPtr EnergyHigh, EnergyMidHigh, Energy, EnergyMidLow, EnergyLow;
  std::shared_ptr<ColorArray> EnergyColors;
  std::shared_ptr<ColorArray> EnergyParticles;
  std::shared_ptr<ColorArray> PickupParticles;
};

namespace color_sets {
inline constexpr int Count = 75;
// The catalogue of themes, built once: entry i is theme number i + 1.
const std::array<ColorSetPtr, Count>& Catalogue();
}  // namespace color_sets
