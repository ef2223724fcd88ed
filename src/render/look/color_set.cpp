/*
 * Turns a long row of colour channels into the colours of one palette. The initialiser list wraps
 * the triples that stand alone, and the constructor body then derives the colours that depend on
 * others, such as Camera, Score and the steps between the energy colours. The body reads members
 * through their pointers, so whatever a statement uses must have been set by the list or by an
 * earlier statement. The particle arrays hold plain colour values instead of wrapped colours.
 */
#include "render/look/color_set.h"

#include <array>

// Nearly all parameters are ints, so two swapped arguments still compile. Callers must follow the
// order given here, which differs from that of the initialisers: the energy triples, for example,
// come before the ball's here and after them below. Members are initialised in the order the class
// declares them, which does no harm because each initialiser reads nothing but parameters.
ColorSet::ColorSet(int primaryR, int primaryG, int primaryB, int secondaryR, int secondaryG, int secondaryB,
                   int guiLightR, int guiLightG, int guiLightB, int guiLightAltR, int guiLightAltG, int guiLightAltB,
                   int guiMidR, int guiMidG, int guiMidB, int guiMidAltR, int guiMidAltG, int guiMidAltB, int guiDarkR,
                   int guiDarkG, int guiDarkB, int guiButtonTextR, int guiButtonTextG, int guiButtonTextB,
                   int guiRevealR, int guiRevealG, int guiRevealB, int guiOverlayR, int guiOverlayG, int guiOverlayB,
                   float guiOverlayAlpha, int energyHighR, int energyHighG, int energyHighB, int energyR, int energyG,
                   int energyB, int energyLowR, int energyLowG, int energyLowB, int pickupDiffR, int pickupDiffG,
                   int pickupDiffB, int pickupReflR, int pickupReflG, int pickupReflB, int pickupParticles0R,
                   int pickupParticles0G, int pickupParticles0B, int pickupParticles1R, int pickupParticles1G,
                   int pickupParticles1B, int pickupParticles2R, int pickupParticles2G, int pickupParticles2B,
                   int pickupParticles3R, int pickupParticles3G, int pickupParticles3B, int pickupParticles4R,
                   int pickupParticles4G, int pickupParticles4B, int ballDiffR, int ballDiffG, int ballDiffB,
                   int ballSpecR, int ballSpecG, int ballSpecB, int ballSpecAmbiR, int ballSpecAmbiG,
                   int ballSpecAmbiB, int backgroundFogR, int backgroundFogG, int backgroundFogB, int foregroundFogR,
                   int foregroundFogG, int foregroundFogB, int enemySpecR, int enemySpecG, int enemySpecB,
                   float enemySpecular, float enemyGloss, int fogStart, int fogEnd)
    : Primary(SmartColor::Make(primaryR, primaryG, primaryB)),
      Secondary(SmartColor::Make(secondaryR, secondaryG, secondaryB)),
      GuiLight(SmartColor::Make(guiLightR, guiLightG, guiLightB)),
      GuiLightAlt(SmartColor::Make(guiLightAltR, guiLightAltG, guiLightAltB)),
      GuiMid(SmartColor::Make(guiMidR, guiMidG, guiMidB)),
      GuiMidAlt(SmartColor::Make(guiMidAltR, guiMidAltG, guiMidAltB)),
      GuiDark(SmartColor::Make(guiDarkR, guiDarkG, guiDarkB)),
      GuiButtonText(SmartColor::Make(guiButtonTextR, guiButtonTextG, guiButtonTextB)),
      GuiReveal(SmartColor::Make(guiRevealR, guiRevealG, guiRevealB)),
      GuiOverlay(SmartColor::Make(guiOverlayR, guiOverlayG, guiOverlayB)),
      GuiOverlayAlpha(guiOverlayAlpha),
      BallDiff(SmartColor::Make(ballDiffR, ballDiffG, ballDiffB)),
      BallSpec(SmartColor::Make(ballSpecR, ballSpecG, ballSpecB)),
      BallSpecAmbi(SmartColor::Make(ballSpecAmbiR, ballSpecAmbiG, ballSpecAmbiB)),
      EnemySpec(SmartColor::Make(enemySpecR, enemySpecG, enemySpecB)),
      EnemySpecAmnt(enemySpecular),
      EnemyGloss(enemyGloss),
      PickupDiff(SmartColor::Make(pickupDiffR, pickupDiffG, pickupDiffB)),
      PickupRefl(SmartColor::Make(pickupReflR, pickupReflG, pickupReflB)),
      BackgroundFog(SmartColor::Make(backgroundFogR, backgroundFogG, backgroundFogB)),
      ForegroundFog(SmartColor::Make(foregroundFogR, foregroundFogG, foregroundFogB)),
      FogStart(fogStart),
      FogEnd(fogEnd),
      EnergyHigh(SmartColor::Make(energyHighR, energyHighG, energyHighB)),
      Energy(SmartColor::Make(energyR, energyG, energyB)),
      EnergyLow(SmartColor::Make(energyLowR, energyLowG, energyLowB)) {
  // Assigns the pointer, so Camera and BackgroundFog refer to one colour object; PickupSpec below
  // goes through GetCopy instead.
  Camera = BackgroundFog;
  Score = ForegroundFog->GetBlendedCopy(*SmartColor::White(), ScoreBrightness);
  PickupSpec = BallSpec->GetCopy();
  // Both in-between steps must exist before EnergyColors is built, since it dereferences them for
  // its second and fourth entries.
  EnergyMidHigh = Energy->GetBlendedCopy(*EnergyHigh, 0.5f);
  EnergyMidLow = Energy->GetBlendedCopy(*EnergyLow, 0.5f);
  // Runs from high energy at index 0 to low at index 4. The entries are values taken now, so
  // pointing Energy or its neighbours at another colour later does not change the array.
  EnergyColors = std::make_shared<ColorArray>(
      ColorArray{EnergyHigh->Get(), EnergyMidHigh->Get(), Energy->Get(), EnergyMidLow->Get(), EnergyLow->Get()});
  EnergyParticles = EnergyColors;
  // The loop is bounded by the alpha list, which therefore must not be longer than the colour
  // array. Index 0 pairs the first alpha with the high-energy colour.
  for (size_t i = 0; i < EnergyParticleAlphas.size(); ++i) (*EnergyParticles)[i].a = EnergyParticleAlphas[i];
  // The five pickup particle colours, each a byte triple, with their fixed alphas.
  const std::array<int, 3> pickupParticles0{pickupParticles0R, pickupParticles0G, pickupParticles0B};
  const std::array<int, 3> pickupParticles1{pickupParticles1R, pickupParticles1G, pickupParticles1B};
  const std::array<int, 3> pickupParticles2{pickupParticles2R, pickupParticles2G, pickupParticles2B};
  const std::array<int, 3> pickupParticles3{pickupParticles3R, pickupParticles3G, pickupParticles3B};
  const std::array<int, 3> pickupParticles4{pickupParticles4R, pickupParticles4G, pickupParticles4B};
  // Pointers to the local triples let one loop handle all five without copying them; they stay
  // valid until the constructor returns.
  const std::array<const std::array<int, 3>*, 5> particles{&pickupParticles0, &pickupParticles1, &pickupParticles2,
                                                           &pickupParticles3, &pickupParticles4};
  PickupParticles = std::make_shared<ColorArray>();
  // PickupParticleAlphaBytes is indexed by the same i, so it needs an entry for each of the five
  // triples.
  for (size_t i = 0; i < particles.size(); ++i) {
    // For i = 2 the channels come from pickupParticles2 and the alpha from
    // PickupParticleAlphaBytes[2]. That alpha goes through SmartColor together with the channels,
    // whereas the energy alphas above are written straight into the finished colour.
    const std::array<int, 3>& bytes = *particles[i];
    (*PickupParticles)[i] = SmartColor(bytes[0], bytes[1], bytes[2], PickupParticleAlphaBytes[i]).Get();
  }
}
